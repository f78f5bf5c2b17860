/*
 * Builds the pause panel, with resume, give-up and options buttons, and a summon order and an
 * advice button where they apply. Options open on a separate layer held in m_options, where each
 * switch changes the player data and saves at once, so its OK button merely closes the layer.
 * Resume and give-up both go through close, which marks the panel for deletion and tells the HUD
 * to resume, and give-up then also ends the game.
 */
#include "battle/hud/GameUIPauseLayer.h"

#include "battle/hud/GameUILayer.h"
#include "battle/hud/HudParts.h"
#include "battle/session/SceneGame.h"
#include "data/decks/DeckManager.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/LayerColor.h"
#include "foundation/SoundManager.h"
#include "templates/screens/ScreenDefinitionTemplate.h"
#include "ui/PopupManager.h"
#include "ui/guidance/AdviceButtons.h"

using namespace engine;
using namespace hud;

namespace {

constexpr TextId kTitle{1007};
constexpr TextId kResume{1008};
constexpr TextId kGiveUp{1011};
constexpr TextId kOptions{316};
constexpr TextId kSummonOrder{720000310};
constexpr TextId kOk{610};
constexpr TextId kOff{5006};
constexpr TextId kOn{5007};

constexpr Color3 kOffColor{102, 102, 102};

void switchMusic(bool on) {
    SoundManager& sounds = *SoundManager::getInstance();
    if (!on) return sounds.stopBgm();
    // Sieges are checked first, so a boss stage gets its own music only outside them.
    sounds.playBgm(isSiege() ? MusicId::Multi : stage().hasStageBoss() ? MusicId::MultiAlternate : MusicId::Single);
}

// Ties a heading to its getter and setter in the player data, so addSetting can serve any of them.
// onSwitched may be null, for settings that need no further step.
struct Setting {
    TextId heading;
    float headingSize;
    bool (GameDataManager::*isOn)() const;
    void (GameDataManager::*set)(bool);
    void (*onSwitched)(bool) = nullptr;
};

/// Vibration comes last, since some stages leave it out.
constexpr std::array kSettings{
    Setting{TextId{5001}, 12, &GameDataManager::isSoundBgm, &GameDataManager::setSoundBgm, switchMusic},
    Setting{TextId{5004}, 12, &GameDataManager::isSoundEffect, &GameDataManager::setSoundEffect},
    Setting{TextId{720000009}, 10, &GameDataManager::isVibration, &GameDataManager::setVibration,
            [](bool) { log("GameUIPauseLayer::onVibration"); }},
};

void addSetting(Node* box, const Setting& setting, float x) {
    kit::label(box, setting.heading, {.at = {x, 145}, .size = setting.headingSize, .color = palette::kBrown});
    // One switch for each state, in the same place, so that each shows its own press.
    const auto addSwitch = [box, x](bool on) {
        const kit::ButtonLook look{
            .image = on ? "ui_nonpack/toggle_small_100px_on.png" : "ui_nonpack/toggle_small_100px_off.png",
            .overlay = "ui_nonpack/toggle_small_100px_tap.png"};
        // Made without a handler, because flip needs both buttons and can be set only after they
        // exist.
        kit::Button* button = kit::button(box, look, {x, 117}, {});
        kit::label(button, on ? kOn : kOff,
                   {.at = {on ? 20.0f : 40.0f, 17},
                    .size = 11,
                    .color = on ? palette::kWhite : kOffColor});
        button->setGuarded(false);
        return button;
    };
    kit::Button* on = addSwitch(true);
    kit::Button* off = addSwitch(false);
    // The handlers outlive this call, so the button pointers are copied into them. The setting may
    // be held by reference, since it lies in the constant table kSettings.
    const auto refresh = [on, off, &setting] {
        const bool isOn = (player().*setting.isOn)();
        on->setVisible(isOn);
        off->setVisible(!isOn);
    };
    const auto flip = [refresh, &setting] {
        // Both buttons share this handler. It reads the stored state again instead of relying on
        // which one was tapped, so the picture and the data can't drift apart.
        const bool nowOn = !(player().*setting.isOn)();
        (player().*setting.set)(nowOn);
        player().saveClientData();
        if (setting.onSwitched) setting.onSwitched(nowOn);
        refresh();
    };
    on->setTapHandler(flip);
    off->setTapHandler(flip);
    refresh();
}

void addRoundButton(Node* panel, std::string_view image, TextId caption, Color3 color, float x,
                    kit::Button::TapHandler onTap) {
    Node* button =
        kit::button(panel, {.image = image, .overlay = "result_b_tap.png"}, fromCenter(x, 54), std::move(onTap));
    kit::label(button, caption, {.at = {28, 0}, .size = 9, .color = color});
}

void onAutoSetting() {
    log("[GameUIPauseLayer::onAutoSetting]");
    DeckManager::sharedDeckManager()->ShowDeck(autoOrderDeck(), false);
}

}  // namespace

GameUIPauseLayer::GameUIPauseLayer(GameUILayer& hud)
    : m_hud(hud), m_enabled(PopupManager::sharedPopupManager()->getPopupCount() == 0) {
    // The popup count is looked at once, when the panel is made: with a popup already open,
    // m_enabled starts as false.
    kit::label(this, kTitle, {.at = fromCenter(0, 272), .size = 36, .color = palette::kGold});
    Node* resume = kit::button(this, {.image = "pause_btn_resume_normal.png", .pressed = "pause_btn_resume_tap.png"},
                               fromCenter(0, 164), [this] { onResume(); });
    kit::label(resume, kResume, {.at = {49, 0}, .size = 14});
    initLowerRow();
    initBtnAdviceAlways();
}

void GameUIPauseLayer::initLowerRow() {
    const bool hasSummonOrder = stage().isStageTypeSingle() || autoOrderDeck() != DeckType::AutoSingle;
    // Keeps the row centred with a spacing of 60: three buttons stand at -60, 0 and 60, two at -30
    // and 30.
    const float left = hasSummonOrder ? -60 : -30;
    addRoundButton(this, "ui_nonpack/pause_btn_quit_normal.png", kGiveUp, palette::kRed, left, [this] { onGiveUp(); });
    addRoundButton(this, "pause_btn_options_normal.png", kOptions, palette::kWhite, left + 60, [this] { onOption(); });
    if (!hasSummonOrder) return;
    addRoundButton(this, "pause_btn_autosetting_normal.png", kSummonOrder, palette::kWhite, left + 120,
                   [] { onAutoSetting(); });
}

void GameUIPauseLayer::initBtnAdviceAlways() {
    const SceneGame* scene = SceneGame::current();
    const SceneDefinitionTemplate* row = scene ? scene->getSceneDefinitionTemplate() : nullptr;
    // No button appears without a running scene, without a definition for it, or when the
    // definition doesn't ask for advice.
    if (!row || !row->always_advice_check) return;
    kit::button(this, {.image = "ui_nonpack/b_help_normal.png", .pressed = "ui_nonpack/b_help_tap.png"},
                {winSize().width - 15, 282}, [row] { openAdviceBook(row->always_advice_id, false); });
}

bool GameUIPauseLayer::isVisibleVibration() {
    return stage().isStageTypeSingle() || stage().isStageTypeTemple();
}

/// The options stand on a dim layer, which keeps the panel's own buttons from taps.
void GameUIPauseLayer::onOption() {
    m_options = addChild(make<LayerColor>(Color4(kBlack, 200)), 100);
    // Needs m_options from the line above, as the box is built on that layer.
    createOptionUI();
}

void GameUIPauseLayer::createOptionUI() {
    Node* box = kit::image(m_options, "ui_nonpack/common_systempopups_bg.png", winSize().center());

    const bool vibrates = isVisibleVibration();
    // Headings are 72 apart and centred on 137, where the OK button stands: three at 65, 137 and
    // 209, two at 101 and 173.
    float x = vibrates ? 65 : 101;
    // Leaving out vibration drops the last entry of the table, so a new setting must go before it.
    for (const Setting& setting : std::span(kSettings).first(kSettings.size() - (vibrates ? 0 : 1))) {
        addSetting(box, setting, x);
        x += 72;
    }
    kit::button(box, kit::kConfirmButton, kOk, {137, 51}, [this] { onOptionOk(); })->setGuarded(false);
}

void GameUIPauseLayer::onOptionOk() {
    removeOptionUI();
}

void GameUIPauseLayer::removeOptionUI() {
    removeAndClear(m_options);
}

// Closes one level at a time: with the options open, only they go and the game stays paused. The
// click is played by hand, since no button was tapped.
void GameUIPauseLayer::onBackKey() {
    if (isOptionUI()) return removeOptionUI();
    if (!acceptsTaps()) return;
    kit::playClick();
    onResume();
}

void GameUIPauseLayer::onResume() {
    log("[GameUIPauseLayer::onResume]");
    close();
}

void GameUIPauseLayer::onGiveUp() {
    log("[GameUIPauseLayer::onGiveUp]");
    // The panel is only marked here and not destroyed, so the steps below can still run.
    close();
    // The give-up goes into the scene's input events before the game is told to end; without a
    // scene only the second step happens.
    if (SceneGame* scene = SceneGame::current()) scene->addInputEventData(InputEventType::GiveUp);
    game().GiveUpGame();
}

// Runs inside the tap handler of a button that belongs to this panel. Setting m_delete rather than
// removing the panel keeps that button alive until its handler has returned.
void GameUIPauseLayer::close() {
    Scheduler::get().setTimeScale(1);
    m_delete = true;
    m_hud.setReservedResume(true);
}
