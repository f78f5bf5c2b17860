// The jeweller's boxes and the rich king's wheel.
#include <fmt/format.h>

#include <cmath>

#include "data/rewards/IntegratedRewardDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "popups/rewards/PopupIntegratedRewardWindow.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kJewellerTitle{720000322};
constexpr TextId kJewellerNote{720000361};
constexpr TextId kSeriesBefore{720000350};
constexpr TextId kSeriesAfter{720000351};
constexpr TextId kOpenBoxes{720000338};
constexpr TextId kOpened{720000345};
constexpr TextId kLockedDay{720000337};
constexpr TextId kComeBack{720000727};

constexpr TextId kRichKingTitle{720000323};
constexpr TextId kRichKingNote{720000362};
constexpr TextId kSpin{720000340};
constexpr TextId kNoSpinsLeft{720000341};
constexpr TextId kNextSpin{720000343};
constexpr TextId kSpinsCaption{720000371};
constexpr TextId kSpinsLeft{720000372};

// Divided by kIdsPerCategory this gives 16, so addToAcquired records the diamonds as an item.
constexpr int kDiamondItem = 160602001;
constexpr float kBoxStep = 89;
constexpr float kAmountsAt = 1.11f;  // Into the boxes' "unlock", when the gems fly out.

constexpr int kSlotCount = 5;
// Five slots of 72 degrees make the full circle, so this has to change together with kSlotCount.
constexpr float kSlotDegrees = 72;
constexpr float kSlotRadius = 55;
// Degrees per update, not per second: a full turn takes 60 updates whatever their length.
constexpr float kSpinStep = 6;
constexpr int kSlotZ = 10;
constexpr int kUnitCategory = 11;
constexpr int kItemCategory = 16;
constexpr int kIdsPerCategory = 10'000'000;

using State = RichKingState;

IntegratedRewardDataManager& rewards() {
    return *IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
}

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

RigSkeletonData* jewelBoxData() {
    return SkeletonDataResourceManager::sharedInstance()->createSkeletonData("rig/jewelbox_001.skel",
                                                                             "effect/jewelbox_001.plist");
}

/// Turned clockwise from straight up.
Vec2 onWheel(float degrees) {
    // Sine gives x and cosine gives y, so 0 degrees is (0, 55) at the top and 90 degrees is (55,
    // 0) on the right.
    const float radians = degrees * static_cast<float>(M_PI) / 180;
    return {kSlotRadius * std::sin(radians), kSlotRadius * std::cos(radians)};
}

// Takes off one turn at most, so 366 becomes 6 but the input must stay below 720. The callers keep
// to this: the largest slot angle, 288, plus a wheel angle under 360 stays under 648.
float wrapped(float degrees) {
    return degrees >= 360 ? degrees - 360 : degrees;
}

/// Puts a prize in the acquired-goods list: units by their class, items by their type and class.
void addToAcquired(int templateId, int count) {
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    CookieManager& cookies = *CookieManager::sharedCookieManager();
    // Whole-number division leaves the leading digits of the id. Other categories, and ids without
    // a template, are skipped silently.
    const int category = templateId / kIdsPerCategory;
    if (category == kUnitCategory) {
        if (const CharacterTemplate* unit = tables.findCharacterTemplate(templateId))
            cookies.addGachaResultInfo(1, unit->class_, templateId, count, 1, 0);
    } else if (category == kItemCategory) {
        if (const ItemTemplate* item = tables.findItemTemplate(templateId))
            cookies.addGachaResultInfo(item->type, item->class_, templateId, count, 1, 0);
    }
}

}  // namespace

// The jeweller

void PopupIntegratedRewardWindow::initLayerDiamond(Node* layer) {
    // Kept for later redraws. onDiamondRefused also uses it to tell whether this page has been
    // built.
    m_diamondLayer = layer;
    const float w = m_winSize.width;
    addTitle(layer, kJewellerTitle, kJewellerNote);
    kit::image(layer, "ui_nonpack/jeweller_title.png", {w / 2, 240});
    kit::label(layer, kSeriesBefore, {.at = {w / 2 - 24, 243}, .size = 15, .anchor = anchor::kRight, .z = 1});
    m_diamondSeries = kit::label(layer, "0", {.at = {w / 2 - 13, 243}, .size = 15, .color = palette::kGold, .z = 1});
    m_diamondSeries->setName("diaAttendance");
    kit::label(layer, kSeriesAfter, {.at = {w / 2 - 8, 243}, .size = 15, .anchor = anchor::kLeft, .z = 1});

    // The button and the info line share nearly the same spot; refreshDiamond shows one and hides
    // the other.
    m_diamondButton = kit::button(layer, kit::kWideConfirmButton.captioned(15), kOpenBoxes, {w / 2, 83},
                                  [this] { onDiamondReward(); });
    m_diamondInfo = kit::label(layer, "", {.at = {w / 2, 74}, .size = 9});

    // An attendance of 0 is treated as not loaded, so no boxes are drawn yet; the page waits for a
    // later refreshDiamond.
    if (rewards().getDiamondAttendance() == 0) {
        NetworkManager::sharedNetworkManager()->requestDiamondRewardInfo();
    } else {
        refreshDiamond();
    }
}

// Redraws the boxes, locks and amounts from the manager's data. It can be called again at any time
// after initLayerDiamond, since it first removes what the previous call added.
void PopupIntegratedRewardWindow::refreshDiamond() {
    const float w = m_winSize.width;
    const int series = rewards().getDiamondAttendance();
    const int boxes = rewards().getDiamondRewardMaxCount();
    const bool waiting = rewards().IsIntergatedReward(IntegratedRewardType::Diamond);
    m_diamondSeries->setText(std::to_string(series));

    // The list holds plain pointers to nodes that belong to the layer, so they are taken off the
    // layer before the list forgets them.
    for (RigAniNode* box : m_diamondBoxes) box->removeFromParent();
    m_diamondBoxes.clear();
    for (int i = 0; i < boxes; ++i) {
        // The captions and locked boxes are not kept in a list. They are found again by the names
        // given below, so both places must build the names alike.
        m_diamondLayer->removeChildByName(fmt::format("complete{}", i));
        m_diamondLayer->removeChildByName(fmt::format("lockedBox{}", i));
    }

    // The series may run past the last box: a series of 7 with 5 boxes opens 5.
    const int opened = std::min(series, boxes);
    for (int i = 0; i < boxes; ++i) {
        // With a step of 89, box 0 stands 178 left of the middle, box 2 on it and box 4 178 right
        // of it, so five boxes are centred.
        const Vec2 at{w / 2 - 178 + kBoxStep * i, 162};
        if (i < opened) {
            // While a reward is waiting, the reached boxes stand ready for runDiamondBoxOpen to
            // play their opening. Otherwise they are shown in the pose that follows it.
            RigAniNode* box = RigAniNode::create(jewelBoxData(), waiting ? "stand" : "unlock_stand", true);
            if (box) {
                box->setSkin("001_01");
                box->setPosition(at);
                m_diamondLayer->addChild(box, 1);
                m_diamondBoxes.push_back(box);
            }
            if (!waiting) {
                kit::label(m_diamondLayer, kOpened, {.at = at - Vec2{0, 62}, .size = 11, .color = palette::kGrey})
                    ->setName(fmt::format("complete{}", i));
            }
        } else {
            auto* locked = kit::image(m_diamondLayer, "ui_nonpack/jeweller_jewelbox_lock.png", at);
            locked->setName(fmt::format("lockedBox{}", i));
            kit::label(locked, formatText(kLockedDay, i + 1),
                       {.at = locked->getContentCenter(), .size = 9, .color = palette::kGrey});
        }
    }
    setDiamondRewardCount(true);

    m_diamondButton->setVisible(waiting);
    m_diamondButton->setUsable(waiting);
    m_diamondInfo->setVisible(!waiting);
    // Names the next box, held at the last one: with 2 of 5 opened it gives 3, with all 5 opened
    // it stays 5.
    if (!waiting) m_diamondInfo->setText(formatText(kComeBack, std::min(boxes, opened + 1)));
}

// Makes the amounts anew from the manager's data, using the same x formula as the boxes so that
// each number sits on its box. Passing false creates them hidden, for updateDiamond to reveal.
void PopupIntegratedRewardWindow::setDiamondRewardCount(bool visible) {
    for (Label* amount : m_diamondAmounts) amount->removeFromParent();
    m_diamondAmounts.clear();
    const auto& amounts = rewards().getDiamondRewardState();
    for (int i = 0; i < static_cast<int>(amounts.size()); ++i) {
        Label* amount = kit::label(m_diamondLayer, std::to_string(amounts[i]),
                                   {.at = {m_winSize.width / 2 - 178 + kBoxStep * i, 140},
                                    .size = 15,
                                    .color = palette::kDiamond,
                                    .outline = true,
                                    .z = 2});
        amount->setName(fmt::format("diaCount{}", i));
        amount->setVisible(visible);
        m_diamondAmounts.push_back(amount);
    }
}

void PopupIntegratedRewardWindow::onDiamondReward() {
    // The window stays locked while the request is under way. It is released when a box finishes
    // opening in updateDiamond, or by onDiamondRefused.
    disableWindow();
    m_diamondButton->setUsable(false);
    m_diamondButton->setVisible(false);
    team().setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestDiamondReward();
}

void PopupIntegratedRewardWindow::onDiamondRefused() {
    team().setNetworkUse(false);
    enableWindow();
    // onDiamondReward has hidden the button, so this redraw is what brings it back if the reward
    // is still waiting.
    if (m_diamondLayer) refreshDiamond();
}

void PopupIntegratedRewardWindow::runDiamondBoxOpen() {
    setDiamondRewardCount(false);
    // Lets updateDiamond reveal the amounts once more for this opening.
    m_diamondShown = false;
    for (RigAniNode* box : m_diamondBoxes) box->playAni("unlock", false);
}

void PopupIntegratedRewardWindow::updateDiamond(float dt) {
    // The boxes are advanced here by hand. Those not playing "unlock" need nothing beyond that.
    for (RigAniNode* box : m_diamondBoxes) {
        box->update(dt);
        if (box->getAniName() != "unlock") continue;
        // The boxes open together, so several can pass this moment. The flag lets the first one
        // reveal the amounts and schedule the popup, and keeps the others from recording the
        // diamonds again.
        if (!m_diamondShown && Util::isAbove(box->getAniTime(), kAmountsAt)) {
            m_diamondShown = true;
            for (Label* amount : m_diamondAmounts) {
                amount->setVisible(true);
                amount->setOpacity(0);
                amount->runAction(act::fadeIn(0.5f));
            }
            // The total is read now and copied into the delayed call, so a change in the manager
            // during the half second does not alter what is recorded.
            const int total = rewards().getDiamondRewardTotal();
            m_diamondLayer->runAction(act::after(0.5f, [total] {
                addToAcquired(kDiamondItem, total);
                kit::open(PopupType::Acquire);
            }));
        }
        if (box->isEndAni()) {
            // Leaving "unlock" also makes the check above skip this box from the next update on,
            // so its end is handled once.
            box->playAni("unlock_stand", true);
            enableWindow();
        }
    }
}

// The rich king

void PopupIntegratedRewardWindow::initLayerRichKing(Node* layer) {
    m_richKingLayer = layer;
    if (rewards().getRichKingRemainCount() < 0) {
        // The same info request is used for opening the page and for a spin; the request type
        // tells them apart and so has to be set before sending.
        rewards().setRichKingRequestType(IntegratedRewardDataManager::kRichKingQuietRequest);
        NetworkManager::sharedNetworkManager()->requestRichKingRewardInfo();
    }
    const float w = m_winSize.width;
    const Vec2 centre = m_winSize.center();
    addTitle(layer, kRichKingTitle, kRichKingNote);
    m_millBack = kit::image(layer, "ui_nonpack/richking_millstone_back.png", centre);
    m_millFront = kit::image(layer, "ui_nonpack/richking_millstone_front.png", {.at = centre, .z = 1});
    m_richKingButton = kit::button(layer,
                                   kit::confirmingLook("ui_nonpack/richking_btn_getreward_normal.png",
                                                       "ui_nonpack/richking_btn_getreward_tab.png", 15),
                                   kSpin, centre, [this] { onRichKingReward(); });
    m_richKingButton->setZOrder(2);
    m_richKingCentre = kit::label(layer, "", {.at = centre, .size = 8, .align = HAlign::Center, .z = 2});
    kit::label(layer, kSpinsCaption, {.at = {w / 2 + 193, 72}, .size = 10, .anchor = anchor::kRight});
    m_richKingRemain = kit::label(layer, "", {.at = {w / 2 + 198, 72}, .size = 10, .anchor = anchor::kLeft});
    m_richKingRemain->setName("labelRemain");

    // Remembered so that the idle wheel in updateRichKing can notice a change, such as one brought
    // by the request above, and redraw the page.
    m_richKingState = static_cast<int>(rewards().getRichKingState());
    m_richKingRemainTime = rewards().getRichKingRemainTime();
    refreshRichKing();
}

// Brings the page in line with m_richKingState, which the caller must have updated first. The
// number of spins left is refreshed in every state.
void PopupIntegratedRewardWindow::refreshRichKing() {
    switch (static_cast<State>(m_richKingState)) {
        case State::Ready:
            // Needed because the tap animation in onRichKingReward fades the button out.
            m_richKingButton->setOpacity(255);
            m_richKingButton->setVisible(true);
            m_richKingButton->setUsable(true);
            m_richKingCentre->setVisible(false);
            // Taken by reference so that clearing reaches the member array; a leftover pointer
            // would be used again by placeRichKingSlots. The previous prizes stay on show until
            // the page is ready for another spin.
            for (Node*& slot : m_richKingSlots) {
                if (slot) slot->removeFromParent();
                slot = nullptr;
            }
            for (const RefPtr<RigAniNode>& effect : m_receiveEffects) effect->removeFromParent();
            m_receiveEffects.clear();
            SceneManager::sharedSceneManager()->hideToolTip();
            m_millFront->setRotation(0);
            break;
        case State::UsedUp:
            m_richKingButton->setVisible(false);
            m_richKingCentre->setVisible(true);
            m_richKingCentre->setText(formatText(kNoSpinsLeft));
            break;
        case State::CoolingDown:
        case State::None:
            m_richKingButton->setVisible(false);
            // The text itself is not set here: while cooling down, updateRichKing rewrites it on
            // each idle update to keep the time current.
            m_richKingCentre->setVisible(true);
            break;
    }
    refreshRichKingRemain(rewards().getRichKingRemainCount());
}

void PopupIntegratedRewardWindow::refreshRichKingRemain(int playsLeft) {
    // A negative count means the number is not known yet, and it is shown as 0 in red.
    const int shown = std::max(playsLeft, 0);
    m_richKingRemain->setText(formatText(kSpinsLeft, shown, rewards().getRichKingMaxCount()));
    m_richKingRemain->setColor(shown != 0 ? palette::kGold : palette::kRed);
}

void PopupIntegratedRewardWindow::onRichKingReward() {
    disableWindow();
    // Takes the spin off the display before the server has answered. setRichKingSelectedItemEffect
    // later writes the manager's count, and a refusal restores it through refreshRichKing.
    refreshRichKingRemain(rewards().getRichKingRemainCount() - 1);
    m_richKingButton->setUsable(false);
    // The wheel starts once the button has swollen and faded, 0.25 seconds after the tap.
    m_richKingButton->runAction(act::sequence(act::scaleTo(0.15f, 1.2f),
                                              act::spawn(act::scaleTo(0.1f, 1), act::fadeOut(0.1f)),
                                              act::call([this] { runMillStoneStart(); })));
    // Marks the spin as under way. runMillStoneStart and the delayed prize request both check it,
    // so a refusal in between stops them.
    m_richKingPlaying = true;
    team().setNetworkUse(true);
    rewards().setRichKingRequestType(2);
    NetworkManager::sharedNetworkManager()->requestRichKingRewardInfo();
}

void PopupIntegratedRewardWindow::shakeMillStone(float reach) {
    // An earlier shake has to end first, or two loops would pull the stone about at once.
    // Recentring discards the point at which it was caught.
    m_millBack->stopAllActions();
    const Vec2 at = m_winSize.center();
    m_millBack->setPosition(at);
    // Six moves of 0.1 seconds make a loop of 0.6 that ends at the centre, so the stone does not
    // drift.
    m_millBack->runAction(act::repeatForever(
        act::sequence(act::moveTo(0.1f, at + Vec2{-reach, 0}), act::moveTo(0.1f, at + Vec2{reach, reach}),
                      act::moveTo(0.1f, at + Vec2{-reach, reach}), act::moveTo(0.1f, at + Vec2{reach, 0}),
                      act::moveTo(0.1f, at + Vec2{-reach, -reach}), act::moveTo(0.1f, at))));
}

void PopupIntegratedRewardWindow::runMillStoneStart() {
    if (!m_richKingPlaying) return;  // Refused before the button had shrunk away.
    shakeMillStone(0.8f);
    m_wheelPhase = Wheel::Spinning;
    SoundManager::getInstance()->playEffect(SoundId::RichKing1);
}

void PopupIntegratedRewardWindow::setRichKingRewardItem() {
    const Vec2 centre = m_winSize.center();
    // The manager numbers slots from 1 and the array from 0: slot 3 is kept at index 2 and starts
    // at 144 degrees.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        Node*& item = m_richKingSlots[slot - 1];
        if (item) item->removeFromParent();
        item = nullptr;
        const RichKingRewardData* record = rewards().getRichKingRewardData(slot);
        // The place stays null when there is no record, which is why the other loops over the
        // slots test for null.
        if (!record) continue;
        auto* holder = kit::group(m_richKingLayer, centre + onWheel(kSlotDegrees * (slot - 1)), kSlotZ);
        // The face must be the holder's first child, because setRichKingSelectedItemEffect and
        // richKingSlotAt fetch it with front().
        auto* face = kit::button(holder, {.image = "ui_nonpack/richking_itemslot_normal.png"}, {}, {});
        face->setSound(SoundId::None);
        face->setPassesTouchesOn(true);
        face->setTag(record->m_itemId);
        // Disabled while the wheel turns; setRichKingSelectedItemEffect enables the faces once
        // they have stopped.
        face->setEnabled(false);
        // Both pictures start hidden and are found again by name when this slot wins.
        kit::image(face, "ui_nonpack/richking_itemslot_select.png", face->getContentCenter())->setName("selected");
        face->getChildByName("selected")->setVisible(false);
        kit::image(face, "ui_nonpack/richking_itemslot_light.png", face->getContentCenter())->setName("light");
        face->getChildByName("light")->setVisible(false);
        if (Node* icon = TeamUIManager::getRewardItemSprite(record->m_itemId, record->m_itemCount,
                                                            EItemBackgroundType::None, false)) {
            icon->setPosition(face->getContentCenter());
            face->addChild(icon);
        }
        holder->setTag(record->m_itemId);
        item = holder;
    }
    // The prize is asked for a second after the slots appear, unless the spin has been refused in
    // the meantime.
    m_richKingLayer->runAction(act::after(1.0f, [this] {
        if (m_richKingPlaying) NetworkManager::sharedNetworkManager()->requestRichKingReward();
    }));
}

void PopupIntegratedRewardWindow::setRichKingSelectedItem() {
    shakeMillStone(0.4f);
    // Turns the slot number into an array index. The spinning wheel starts looking for a place to
    // stop as soon as this is no longer negative.
    m_wheelTarget = rewards().getRichKingSelectedSlot() - 1;
}

void PopupIntegratedRewardWindow::placeRichKingSlots(float angle) {
    const Vec2 centre = m_winSize.center();
    for (int i = 0; i < kSlotCount; ++i) {
        // Slot 2 starts at 144 degrees, so at a wheel angle of 90 it stands at 234.
        if (m_richKingSlots[i]) m_richKingSlots[i]->setPosition(centre + onWheel(kSlotDegrees * i + angle));
    }
}

void PopupIntegratedRewardWindow::setRichKingSelectedItemEffect() {
    m_millBack->stopAllActions();
    m_millBack->setPosition(m_winSize.center());
    const Vec2 centre = m_winSize.center();
    for (int i = 0; i < kSlotCount; ++i) {
        Node* holder = m_richKingSlots[i];
        if (!holder) continue;
        // Sets the winner exactly at the top, removing the small error the wheel stopped with.
        // With target 3, slot 3 goes to 0 degrees, slot 4 to 72 and slot 2 to -72.
        holder->setPosition(centre + onWheel(kSlotDegrees * static_cast<float>(i - m_wheelTarget)));
        if (auto* face = dynamic_cast<kit::Button*>(holder->getChildren().front())) face->setEnabled(true);
    }
    // Without a valid winning slot no effect is created here, and the Showing phase need not wait
    // for one.
    if (m_wheelTarget >= 0 && m_wheelTarget < kSlotCount && m_richKingSlots[m_wheelTarget]) {
        Node* face = m_richKingSlots[m_wheelTarget]->getChildren().front();
        createReceiveEffect(face);
        face->getChildByName("selected")->setVisible(true);
        Node* light = face->getChildByName("light");
        light->setVisible(true);
        blinkForever(light);
    }
    SoundManager::getInstance()->playEffect(SoundId::RichKing2);
    refreshRichKingRemain(rewards().getRichKingRemainCount());
    m_wheelPhase = Wheel::Showing;
}

void PopupIntegratedRewardWindow::updateRichKing(float dt) {
    // The phases run Idle, Spinning, Slowing, Showing and back to Idle; onRichKingRefused can cut
    // them short. The manager's state is compared in Idle alone, so a change that arrives during a
    // spin is drawn after the prize has been shown.
    switch (m_wheelPhase) {
        case Wheel::Idle: {
            const int state = static_cast<int>(rewards().getRichKingState());
            if (state != m_richKingState) {
                m_richKingState = state;
                refreshRichKing();
            }
            if (static_cast<State>(m_richKingState) == State::CoolingDown) {
                m_richKingCentre->setText(
                    fmt::format("{}\n{}", formatText(kNextSpin),
                                UtilString::getRestTime(rewards().getRichKingRemainTime(), false)));
            }
            break;
        }
        case Wheel::Spinning: {
            m_wheelAngle = wrapped(m_wheelAngle + kSpinStep);
            m_millFront->setRotation(m_wheelAngle);
            placeRichKingSlots(m_wheelAngle);
            if (m_wheelTarget >= 0) {
                // Where the winning slot stands now. Target 2 at a wheel angle of 216 gives 144 +
                // 216 = 360, which wraps to 0, the top.
                const float at = wrapped(kSlotDegrees * m_wheelTarget + m_wheelAngle);
                // The accepted arc runs from 355 through the top to 5. At 10 degrees it is wider
                // than the step of 6, so the wheel cannot jump over it.
                if ((at >= 0 && at <= 5) || (at >= 355 && at <= 360)) {
                    // One more full turn brings the winner back to the top, where it is now, while
                    // the wheel slows.
                    m_wheelStop = 360;
                    m_wheelSpeed = kSpinStep;
                    m_wheelTravelled = 0;
                    m_wheelPhase = Wheel::Slowing;
                }
            }
            break;
        }
        case Wheel::Slowing: {
            // At 60 updates a second the speed drops by 0.06 each time, reaching the floor of 1
            // after 84 updates and about 290 degrees. The floor keeps the wheel moving to the end
            // of its turn; a dt of 0 is left out because it divides.
            if (dt > 0) m_wheelSpeed = std::max(1.0f, m_wheelSpeed - 0.001f / dt);
            m_wheelAngle = wrapped(m_wheelAngle + m_wheelSpeed);
            m_millFront->setRotation(m_wheelAngle);
            placeRichKingSlots(m_wheelAngle);
            m_wheelTravelled += m_wheelSpeed;
            // The last step can carry the wheel slightly past the full turn, which the call
            // corrects by placing the slots exactly.
            if (Util::isAbove(m_wheelTravelled, m_wheelStop)) setRichKingSelectedItemEffect();
            break;
        }
        case Wheel::Showing: {
            // Resetting the angle moves nothing on screen, as this phase does not place the slots;
            // it prepares the next spin.
            m_wheelAngle = m_wheelSpeed = m_wheelStop = m_wheelTravelled = 0;
            updateReceiveEffects(dt);
            // The window stays in this phase until the receive effects have finished, and the
            // popup opens after that.
            if (!m_receiveEffects.empty()) break;
            team().setNetworkUse(false);
            enableWindow();
            m_richKingPlaying = false;
            m_wheelPhase = Wheel::Idle;
            // Uses the target before it is reset below, adding 1 to get back to the manager's slot
            // number.
            if (const RichKingRewardData* won = rewards().getRichKingRewardData(m_wheelTarget + 1)) {
                addToAcquired(won->m_itemId, won->m_itemCount);
                kit::open(PopupType::Acquire);
            }
            // Left in place, the old target would make the next spin stop before its own prize is
            // known.
            m_wheelTarget = -1;
            break;
        }
    }
}

void PopupIntegratedRewardWindow::onRichKingRefused() {
    // Makes a delayed prize request that is still pending do nothing when its second is up.
    m_richKingPlaying = false;
    m_millBack->stopAllActions();
    m_millBack->setPosition(m_winSize.center());
    m_wheelPhase = Wheel::Idle;
    m_wheelAngle = m_wheelSpeed = m_wheelStop = m_wheelTravelled = 0;
    m_wheelTarget = -1;
    // The refusal can arrive while the button is still swelling, so the animation is stopped and
    // its scale put back. The opacity is restored by refreshRichKing when the state is Ready.
    m_richKingButton->stopAllActions();
    m_richKingButton->setScale(1);
    team().setNetworkUse(false);
    enableWindow();
    m_richKingState = static_cast<int>(rewards().getRichKingState());
    // Cleared here as well, because refreshRichKing removes the slots in the Ready state alone and
    // a refusal may leave another one.
    for (Node*& slot : m_richKingSlots) {
        if (slot) slot->removeFromParent();
        slot = nullptr;
    }
    refreshRichKing();
}

// Ignores the point and relies on the touch highlight of the faces instead. Returns the item id of
// the first highlighted face, or 0 when there is none.
int PopupIntegratedRewardWindow::richKingSlotAt(Vec2) const {
    for (const Node* holder : m_richKingSlots) {
        if (!holder) continue;
        const auto* face = dynamic_cast<const kit::Button*>(holder->getChildren().front());
        if (face && face->isHighlighted()) return face->getTag();
    }
    return 0;
}
