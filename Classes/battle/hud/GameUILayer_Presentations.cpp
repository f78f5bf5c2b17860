/*
 * Plays the HUD's big announcements: stage title, start, victory, double KO with its rematch, and
 * the blinking corner lines. Each is a node with a timed action sequence that removes the node at
 * its end, unless the corner lines are given a layer of their own. Where play must go on
 * afterwards, the sequence or a timer calls the next method, so the durations also set the pace of
 * the game.
 */
#include "battle/hud/GameUILayer.h"

#include "battle/hud/HudParts.h"
#include "battle/hud/TopDisplays.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "data/modes/ArenaManager.h"
#include "engine/scene/LayerColor.h"
#include "foundation/SoundManager.h"
#include "templates/TemplateManager.h"

using namespace engine;
using namespace hud;
using namespace engine::act;

namespace {

constexpr TextId kRematchNote{8830};

// Fading and scaling run side by side, so the whole takes half a second.
Action popIn(float scale) {
    return spawn(fadeIn(0.5f), easeOut(scaleTo(0.5f, scale), 3));
}

// Lasts 0.5 + 0.5 + 0.25 = 1.25 seconds, after which the node removes itself and must not be used
// again.
Action popInAndBurst() {
    return sequence(popIn(1), delay(0.5f), spawn(easeIn(scaleTo(0.25f, 2), 3), fadeOut(0.25f)), removeSelf());
}

/// Readies a node to pop in: unseen, and three times its size.
Node* loom(Node* node) {
    fadeAsOne(node);
    node->setOpacity(0);
    node->setScale(3);
    return node;
}

/// The stage's title lands in full sight at three times its size, and shrinks into place.
void showTitlePart(Node* node, float scale = 1) {
    fadeAsOne(node);
    // The start is relative to the final scale: a part with scale 2 shrinks from 6 to 2.
    node->setScale(3 * scale);
    node->runAction(sequence(popIn(scale), delay(1.5f), fadeOut(0.25f), removeSelf()));
}

// In a replay both names come from the recording, since the current player need not be the one who
// attacked. The names are anchored towards the middle, 25 to each side, so long ones grow outwards
// and keep clear of the sign.
Node* addVersus(Node* parent) {
    const ReplayManager& replay = *ReplayManager::sharedInstance();
    const std::string attacker = isReplay() ? replay.getAttackerName() : player().getName();
    const std::string defender =
        isReplay() ? replay.getEnemyName() : MultiGameManager::sharedInstance()->getEnemyName();
    Node* versus = kit::group(parent, fromCenter(0, 162), 2);
    kit::image(versus, "ui_nonpack/common_sys_vs.png");
    kit::label(versus, attacker, {.at = {-25, 0}, .size = 24, .anchor = anchor::kRight});
    kit::label(versus, defender, {.at = {25, 0}, .size = 24, .anchor = anchor::kLeft});
    return versus;
}

}  // namespace

void GameUILayer::runActionGameStart() {
    log("[GameUILayer::runActionGameStart]");
    if (isArena()) return runActionGameStartText(1);
    const StageTemplate* row = stage().getStageTemplate();
    // Without a stage row or its map there is no title, and no start text or sound either.
    if (!row || !TemplateManager::sharedTemplateManager()->findMapTemplate(row->map)) return;

    const auto addLine = [this](const kit::Text& text, float y, float size) {
        return kit::label(this, text, {.at = fromCenter(0, y), .size = size, .z = 2});
    };
    const bool quest = stage().isStageTypeQuest();
    showTitlePart(kit::image(this, "ui_nonpack/ingame_text_stage.png", {.at = fromCenter(0, 170), .z = 1}), 2);
    // The large line is the title on quests and the second line elsewhere, hence the swapped sizes
    // 24 and 14.
    showTitlePart(quest ? addLine(stageTitle(*row), 184, 24) : addLine(stageTitle(*row), 188, 14));
    // A siege shows the two opponents in place of the second line.
    if (isSiege()) {
        showTitlePart(addVersus(this));
    } else if (row->text_ids[1] != TextId{}) {
        showTitlePart(quest ? addLine(row->text_ids[1], 162, 14) : addLine(row->text_ids[1], 166, 24));
    }
    // The title parts last 0.5 + 1.5 + 0.25 = 2.25 seconds, so even the shorter wait of 2.5 lets
    // them clear before the start text appears. Change these times together.
    runActionGameStartText(stage().isStageCameraTypeFix() ? 2.5f : 3.5f);
    SoundManager::getInstance()->playEffect(SoundId::BattleStart);
}

void GameUILayer::runActionGameStartText(float wait) {
    log("[GameUILayer::runActionGameStartText] delayTime : {:f}", wait);
    // The text stays unseen during the wait, and the sound plays just as it begins to pop in.
    loom(kit::image(this, "ui_nonpack/ingame_text_start.png", winSize().center()))
        ->runAction(sequence(after(wait, [this] { onBattleStartSound(); }), popInAndBurst()));
}

void GameUILayer::onBattleStartSound() {
    log("[GameUILayer::onBattleStartSound]");
    SoundManager::getInstance()->playEffect(SoundId::Alert);
}

// Drops the text in from the given scale and calls next after 0.2 + 0.1 + 1 + 0.3 = 1.6 seconds.
// The result screens hang on that call, so next also runs, at once, when the picture cannot be
// made.
void GameUILayer::playVictoryText(float fromScale, std::function<void()> next) {
    Sprite* text =
        kit::image(this, "ui_nonpack/ingame_text_victory.png", {.at = winSize().center(), .scale = fromScale});
    if (!text) return next();
    text->runAction(
        sequence(scaleTo(0.2f, 0.95f), scaleTo(0.1f, 1), delay(1), fadeOut(0.3f), call(std::move(next)), removeSelf()));
}

// First step of the double KO chain: text for two seconds, a black flash, the reset in
// onEndDoubleKOFadeInOut, and play again from onStartRematch.
void GameUILayer::playDoubleKO() {
    loom(kit::image(this, "ui_nonpack/ingame_text_doubleko_kr.png", winSize().center()))
        ->runAction(
            sequence(popIn(1), delay(1), easeIn(fadeOut(0.5f), 3), call([this] { onEndDoubleKO(); }), removeSelf()));
}

/// The screen goes black for an instant.
void GameUILayer::onEndDoubleKO() {
    addChild(make<LayerColor>(Color4(kBlack, 0)), kBlackZ)
        ->runAction(sequence(fadeIn(0.2f), fadeOut(0.2f), call([this] { onEndDoubleKOFadeInOut(); }), removeSelf()));
}

// The arena, its wave and the play time are reset first, so the bars and the clock refreshed after
// them show the new round.
void GameUILayer::onEndDoubleKOFadeInOut() {
    ArenaManager& arena = *ArenaManager::sharedInstance();
    arena.reset();
    arena.initWave();
    game().resetPlayTime();
    refreshTopMyHP();
    refreshTopEnemyHP();
    if (m_topDisplays) m_topDisplays->refreshTime();

    const Action show = sequence(delay(1), popInAndBurst());
    loom(kit::image(this, "ui_nonpack/ingame_text_rematch_kr.png", winSize().center()))->runAction(show);
    if (!arena.isEncounterMode()) {
        Node* note = kit::label(this, kRematchNote, {.at = fromCenter(0, 110), .size = 18});
        // The note is hidden but not enlarged, so it fades in at its normal size and then bursts
        // together with the word.
        note->setOpacity(0);
        note->runAction(show);
    }
    // The word waits 1 second and pops in for 0.5, so play resumes as it reaches full size.
    scheduleOnce(1.5f, [this] { onStartRematch(); });
}

void GameUILayer::onStartRematch() {
    game().setGameState(GameState::Play);
}

// Given a layer, the lines blink on it without end and go when the layer does. Without one they
// sit on the HUD, blink three times for 3 * 0.05 = 0.15 seconds in all, and remove themselves.
void GameUILayer::playDLine(Node* layer) {
    const auto blinkOnce = [](float phase) { return sequence(fadeIn(0), delay(phase), fadeOut(0), delay(phase)); };
    for (const Vec2 corner : {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft}) {
        // One picture serves all four corners: it is mirrored across for the right side and upside
        // down for the bottom, so it is used unflipped at the top left.
        Sprite* lines = kit::image(
            layer ? layer : this, "dline.png",
            {.at = winSize().at(corner), .anchor = corner, .flipped = corner.x > 0, .z = layer ? 0 : kIndicatorZ});
        lines->setFlippedY(corner.y == 0);
        lines->setBlendFunc(blend::kAdditive);
        lines->runAction(layer ? repeatForever(blinkOnce(0.05f))
                               : sequence(repeat(blinkOnce(0.025f), 3), removeSelf()));
    }
}
