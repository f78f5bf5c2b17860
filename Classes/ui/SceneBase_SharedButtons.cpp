// What the buttons of the bar and the menus have in common: their layers, their guard and their unlocking.
#include "data/marks/NewObjectManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSlice.h"
#include "foundation/SoundManager.h"
#include "templates/TemplateManager.h"
#include "ui/SceneBase.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

// Marks the glow among the children of a button, so that UpdateSideButtonState can find it without
// a pointer of its own.
constexpr int kGlowTag = 300;
// An unlock takes about 2 seconds in all: this delay of 1, then 0.4 for the shrinking and 0.6 of
// rest in onUnlockButton.
constexpr float kUnlockDelay = 1;
constexpr float kUnlockScale = 3;

NewObjectManager& marks() {
    return *NewObjectManager::sharedInstance();
}

int findUnlockDialogueId(MenuButton which) {
    return TemplateManager::sharedTemplateManager()->getButtonOpenDialogueId(static_cast<int>(which.group),
                                                                             which.index);
}

}  // namespace

// Takes the member pointer by reference and fills it on first use. The z matters only for the call
// that creates the layer.
Layer* SceneBase::needLayer(Layer*& layer, int z) {
    if (!layer) layer = addChild(make<Layer>(), z);
    return layer;
}

// Moves the layer back to the origin within one second, from wherever a hide method has put it. A
// layer that was never created is ignored.
void SceneBase::slideIntoView(Node* layer) {
    if (layer) layer->runAction(act::easeOut(act::moveTo(1, {}), 2));
}

kit::Button* SceneBase::addSharedButton(Node* parent, kit::Button* button, Vec2 at, int z) {
    // The handlers of these buttons do their own guarding and play their own click, so the
    // button's built-in guard and sound are switched off to keep them from acting twice.
    button->setGuarded(false);
    button->setSound(SoundId::None);
    button->setPosition(at);
    return parent->addChild(button, z);
}

// A refused tap leaves no trace, neither log nor click. Handlers must therefore test their
// conditions before they call this or pass them in as the allowed argument.
bool SceneBase::acceptTapIf(bool allowed, std::string_view handler) {
    if (!allowed) return false;
    log("[SceneBase::{}]", handler);
    kit::playClick();
    return true;
}

// The entry holds references to the scene's own slots, so writing through it, even through a const
// MenuEntry, changes the members. The index isn't checked here and must lie within countButtons of
// the group.
SceneBase::MenuEntry SceneBase::entryOf(MenuButton which) {
    const int i = which.index;
    if (which.group == MenuGroup::Left) return {m_sideLeftButtons[i], m_sideLeftBadges[i], m_leftUnlockEvent[i]};
    if (which.group == MenuGroup::Right) return {m_sideRightButtons[i], m_sideRightBadges[i], m_rightUnlockEvent[i]};
    return {m_bottomButtons[i], m_bottomBadges[i], m_bottomUnlockEvent[i]};
}

int SceneBase::countButtons(MenuGroup group) {
    switch (group) {
        case MenuGroup::Bottom: return kBottomButtonCount;
        case MenuGroup::Left: return kLeftButtonCount;
        case MenuGroup::Right: return kRightButtonCount;
    }
    // Reached for a number that is no MenuGroup. The count of 0 makes the range check in
    // UpdateSideButtonState turn down every index of such a group.
    return 0;
}

ContentsButtonState SceneBase::getButtonState(MenuButton which) {
    return marks().GetContentsButtonStatus(static_cast<int>(which.group), which.index);
}

void SceneBase::setButtonState(MenuButton which, ContentsButtonState state) {
    marks().SetContentsButtonStatus(static_cast<int>(which.group), which.index, state);
}

void SceneBase::addUnvisitedGlow(Node* button) {
    kit::rewardGlow(button, {.at = button->getContentCenter(), .scale = 0.85f, .z = -1})->setTag(kGlowTag);
}

// Group and index come in as plain numbers, so they are checked before entries are looked up. The
// glow is hidden and not removed, and a missing button or glow is ignored.
void SceneBase::UpdateSideButtonState(int group, int index) {
    if (index < 0 || index >= countButtons(MenuGroup{group})) return;
    const Widget* button = getMenuButton({MenuGroup{group}, index});
    if (Node* glow = button ? button->getChildByTag(kGlowTag) : nullptr) glow->setVisible(false);
}

// Expects the button to be in its slot already. Announced adds the glow at once, while JustOpened
// hides the button and starts the unlock: runUnlockStep, onUnlockButton, runUnlockStep again,
// onEndUnlockButton.
void SceneBase::presentButton(MenuButton which) {
    const ContentsButtonState state = getButtonState(which);
    const MenuEntry entry = entryOf(which);
    // Written for every state, so an old pending mark is cleared when the button turns out not to
    // be newly opened.
    entry.unlockPending = state == ContentsButtonState::JustOpened;
    if (state == ContentsButtonState::Announced) addUnvisitedGlow(entry.button);
    if (!entry.unlockPending) return;

    Node* button = entry.button;
    // Starting at three times its size, the button shrinks to normal once onUnlockButton makes it
    // visible.
    button->setScale(kUnlockScale);
    button->setVisible(false);
    button->runAction(act::after(kUnlockDelay, [this, which, button] { runUnlockStep(which.group, button, false); }));
}

void SceneBase::runUnlockStep(MenuGroup group, Node* button, bool ending) {
    switch (group) {
        case MenuGroup::Bottom: return ending ? onEndUnlockBottomButton(button) : onUnlockBottomButton(button);
        case MenuGroup::Left: return ending ? onEndUnlockLeftButton(button) : onUnlockLeftButton(button);
        case MenuGroup::Right: return ending ? onEndUnlockRightButton(button) : onUnlockRightButton(button);
    }
}

// The group handlers recover the index from the button's tag, so a button has to be tagged with
// its index in the group, as addSideEntry does.
void SceneBase::onUnlockBottomButton(Node* button) {
    if (button) onUnlockButton({MenuGroup::Bottom, button->getTag()});
}

void SceneBase::onEndUnlockBottomButton(Node* button) {
    if (button) onEndUnlockButton({MenuGroup::Bottom, button->getTag()});
}

void SceneBase::onUnlockLeftButton(Node* button) {
    if (button) onUnlockButton({MenuGroup::Left, button->getTag()});
}

void SceneBase::onEndUnlockLeftButton(Node* button) {
    if (button) onEndUnlockButton({MenuGroup::Left, button->getTag()});
}

void SceneBase::onUnlockRightButton(Node* button) {
    if (button) onUnlockButton({MenuGroup::Right, button->getTag()});
}

void SceneBase::onEndUnlockRightButton(Node* button) {
    if (button) onEndUnlockButton({MenuGroup::Right, button->getTag()});
}

void SceneBase::onUnlockButton(MenuButton which) {
    const MenuEntry entry = entryOf(which);
    if (!entry.button) return;
    // The flag is taken before the sound starts, so buttons that open at the same moment needn't
    // each play it.
    if (!marks().IsContentsOpenSound()) {
        marks().UseContentsOpenSound();
        SoundManager::getInstance()->playEffect(SoundId::Encounter);
    }

    // Only bottom buttons have a second badge; for the side groups the loop simply skips the null.
    NineSlice* secondBadge = which.group == MenuGroup::Bottom ? m_bottomSubBadges[which.index] : nullptr;
    for (NineSlice* badge : {entry.badge, secondBadge}) {
        if (badge) badge->setVisible(false);
    }
    entry.button->setVisible(true);
    // Stays disabled until onEndUnlockButton, so that the player can't open the entry in the
    // middle of its animation.
    entry.button->setEnabled(false);
    Node* button = entry.button;
    button->runAction(act::sequence(act::easeOut(act::scaleTo(0.4f, 1), 2), act::after(0.6f, [this, which, button] {
                                        runUnlockStep(which.group, button, true);
                                    })));
}

void SceneBase::onEndUnlockButton(MenuButton which) {
    const MenuEntry entry = entryOf(which);
    if (!entry.button) return;
    // Stored before anything else, so the next presentButton shows just the glow and doesn't
    // repeat the animation.
    setButtonState(which, ContentsButtonState::Announced);
    updateBadgesOf(which);
    entry.button->setEnabled(true);
    addUnvisitedGlow(entry.button);

    const int dialogueId = findUnlockDialogueId(which);
    // With a dialogue, the entry stays pending until endUnlockEventOf is called with the same id.
    // Without one, nothing would report an end, so the mark is cleared here and the enter event
    // runs at once.
    if (TemplateManager::sharedTemplateManager()->findDialogueTemplate(dialogueId)) {
        showDialogue(dialogueId);
    } else {
        entry.unlockPending = false;
        __DoSceneEnterEvent();
    }
    if (which.group == MenuGroup::Bottom) pointNewcomerToStart();
}

// Clears one entry per call, searching bottom, left, then right. If two pending entries share a
// dialogue, the second keeps its mark until the next call.
void SceneBase::endUnlockEventOf(int dialogueId) {
    for (const MenuGroup group : {MenuGroup::Bottom, MenuGroup::Left, MenuGroup::Right}) {
        for (int index = 0; index < countButtons(group); ++index) {
            bool& pending = entryOf({group, index}).unlockPending;
            if (!pending || findUnlockDialogueId({group, index}) != dialogueId) continue;
            pending = false;
            return;
        }
    }
}
