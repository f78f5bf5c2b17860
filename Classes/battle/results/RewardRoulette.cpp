/*
 * Runs the draw of the five bonus rewards, from shuffled boxes to the marker that stops on a win.
 * m_pick is the next pick, 1 to 5, and 6 once nothing is left; it decides the price, the reward
 * and the winning box. selectRandomReward starts a draw and sends the request, then
 * updateRandomRewardRoulette, called every frame, turns the marker until setResponsePlusReward has
 * marked the answer. endRoulette, responseGetAllReward or refuse closes the draw, clears its busy
 * flag and calls onIdle.
 */
#include "battle/results/RewardRoulette.h"

#include "battle/results/ResultMotion.h"
#include "battle/results/RewardIcons.h"
#include "data/player/ResourceManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/SoundManager.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr TextId kGetAll{9103};
constexpr TextId kWon{81113};
constexpr TextId kOneMore{81116};

constexpr float kBoxWidth = 44;
constexpr float kFaceScale = 0.85f;
constexpr float kFastHop = 0.05f;
constexpr float kFirstSlowStep = 0.01f;
constexpr float kSlowing = 0.02f;
constexpr float kSlowest = 0.2f;
constexpr int kBusyOpacity = 100;

Vec2 centreOf(int box) {
    return {30 + kBoxWidth * static_cast<float>(box), 34};
}

int priceOf(int pick) {
    return TemplateManager::sharedTemplateManager()->globals().getRewardAgainRequireDia(pick);
}

/// A paid pick stops a repeat battle, even one that the player turns out to be too poor for.
bool mayBuy(int price) {
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::StopContinueBattleConfirmed);
    return ResourceManager::getInstance()->IsEnough(ResourceType::Diamond, price, true);
}

void offer(kit::Button* button, Label* cost, bool offered, int price) {
    button->setVisible(true);
    button->setEnabled(offered);
    // A fade still running would go on lowering the opacity set below, so it is stopped first.
    button->stopAllActions();
    if (!offered) return button->runAction(act::fadeOut(1));
    button->setOpacity(255);
    cost->setText(UtilString::getNumberString(price));
}

}  // namespace

RewardRoulette::RewardRoulette(Node* board, const std::array<ResultData::Reward, kBoxes>& rewards, Hooks hooks)
    : m_hooks(std::move(hooks)), m_board(board), m_rewards(rewards) {
    // The shuffle comes first because the loop reads each box's pick: a box with pick 3 shows
    // rewards[2].
    mixRandomRewardIndex();
    for (int index = 0; index < kBoxes; ++index) {
        addRandomRewardIcon(index, rewards[m_boxes[index].pick - 1]);
        addSelectedRandomRewardIcon(index, rewards[m_boxes[index].pick - 1]);
    }
    m_marker = kit::image(m_board, "ui_nonpack/result_luckyspin_marker01.png", {.z = 3});
    kit::image(m_marker, "ui_nonpack/result_luckyspin_marker02.png", m_marker->getContentCenter() + Vec2{0, 23});
    m_marker->setVisible(false);
    initMoreRewardButton();
    initGetAllRewardButton();
}

void RewardRoulette::mixRandomRewardIndex() {
    for (int index = 0; index < kBoxes; ++index) {
        int pick = 0;
        // Draws again until the number is unused. Boxes not yet filled hold 0, which matches no
        // draw, so the picks end up as 1 to 5 in some order.
        do {
            pick = Util::getRandom(kBoxes) + 1;
        } while (std::ranges::count(m_boxes, pick, &Box::pick) > 0);
        m_boxes[index].pick = pick;
        log("[GameUIResultLayer::mixRandomRewardIndex] [{}] : random [{}]", index, pick - 1);
    }
}

namespace {

// Items and resources stand at 0.85 in a box, units at 0.8, with their stars closer together than elsewhere.
void addFace(Node* parent, const ResultData::Reward& reward) {
    // The whole face is scaled by 0.85 below, so the unit's own scale is divided by that: about
    // 0.94 times 0.85 gives the 0.8 wanted.
    constexpr float kUnitScale = 0.8f;
    const rewardIcons::FaceLayout layout{.countSize = 8,
                                         .countY = -14,
                                         .unitScale = kUnitScale / kFaceScale,
                                         .itemStarStep = 5,
                                         .unitStarsOnFrame = true,
                                         .unitStarY = 46,
                                         .unitStarStep = 6};
    parent->addChild(rewardIcons::makeFace(reward, layout), 1)->setScale(kFaceScale);
}

void hideUntilShown(Node* button) {
    // Cascading reaches only the children already present, so this runs after the button's picture
    // and texts are added. Without it, dimming the button would leave its price at full strength.
    resultMotion::fadeAsOne(button);
    button->setVisible(false);
}

}  // namespace

void RewardRoulette::addRandomRewardIcon(int index, const ResultData::Reward& reward) {
    addFace(kit::group(m_board, centreOf(index), 1), reward);
    m_boxes[index].templateId = reward.templateId;
}

void RewardRoulette::addSelectedRandomRewardIcon(int index, const ResultData::Reward& reward) {
    // The won mark carries a second copy of the face, at z 2 over the plain one at z 1, so winning
    // only has to make it visible.
    Node* mark = m_boxes[index].wonMark = kit::group(m_board, centreOf(index), 2);
    kit::image(mark, "ui_nonpack/result_luckyspin_got.png");
    addFace(mark, reward);
    mark->setVisible(false);
    // Over the marker, which stays blinking on the box last won.
    Node* caption = m_boxes[index].wonCaption =
        kit::label(m_board, kWon,
                   {.at = centreOf(index) + Vec2{0, -27}, .size = 7, .color = palette::kGold, .outline = true, .z = 4});
    caption->setVisible(false);
}

void RewardRoulette::initMoreRewardButton() {
    const Vec2 centre = winSize().center();
    m_more = kit::button(this, {.image = "ui_nonpack/b_circle_100px_dia_normal.png", .overlay = "result_b_tap.png"},
                         centre + Vec2{150, -68}, [this] { onMoreReward(); });
    kit::image(m_more, ResourceManager::getSmallResourceIconName(ResourceType::Diamond), {28, 35});
    m_moreCost = kit::label(m_more, "", {.at = {28, 20}, .size = 11, .color = palette::kBlack});
    kit::label(m_more, kOneMore, {.at = {28, 5}, .size = 9, .outline = true});
    hideUntilShown(m_more);
}

void RewardRoulette::initGetAllRewardButton() {
    const Vec2 centre = winSize().center();
    m_getAll = kit::button(
        this, {.image = "ui_nonpack/b_circle_64px_dia_normal.png", .overlay = "ui_nonpack/b_menu_s_tap.png"},
        centre + Vec2{-140, -68}, [this] { onGetAllReward(); });
    kit::image(m_getAll, ResourceManager::getSmallResourceIconName(ResourceType::Diamond),
               {.at = {19, 24}, .scale = 0.7f});
    m_getAllCost = kit::label(m_getAll, "", {.at = {19, 12}, .size = 11, .color = palette::kBlack});
    kit::label(m_getAll, kGetAll, {.at = {19, 0}, .size = 9});
    hideUntilShown(m_getAll);
}

void RewardRoulette::refreshButtons() {
    // After the last pick m_pick is 6, for which no price is asked.
    const bool anyLeft = m_pick <= kBoxes;
    offer(m_more, m_moreCost, anyLeft, anyLeft ? priceOf(m_pick) : 0);
    // Taking all needs at least two picks left; with one left it would do the same as the other
    // button.
    offer(m_getAll, m_getAllCost, m_pick < kBoxes, priceOfRest());
}

int RewardRoulette::priceOfRest() const {
    int sum = 0;
    // At pick 3 this adds the prices of picks 3, 4 and 5; at 6 the loop does not run and the sum
    // is 0.
    for (int pick = m_pick; pick <= kBoxes; ++pick) sum += priceOf(pick);
    return sum;
}

void RewardRoulette::firstRandomReward() {
    log("[GameUIResultLayer::firstRandomReward] : 1st Plus Reward");
    selectRandomReward(0);
}

void RewardRoulette::onMoreReward() {
    if (!mayBuy(priceOf(m_pick))) return;
    m_more->setOpacity(kBusyOpacity);
    // From pick 4 on, at most one reward remains after this one, so the offer to take all fades
    // out now instead of only dimming.
    m_pick < kBoxes - 1 ? m_getAll->setOpacity(kBusyOpacity) : m_getAll->runAction(act::fadeOut(1));
    selectRandomReward(priceOf(m_pick));
}

void RewardRoulette::onGetAllReward() {
    if (!mayBuy(priceOfRest())) return;
    // Set before the request, since refuse ignores a refusal when neither busy flag is up.
    m_takingAll = true;
    m_hooks.onBusy(0);
    NetworkManager::sharedNetworkManager()->requestPlusReward(true);
}

void RewardRoulette::selectRandomReward(int price) {
    // The box is looked up for the log only; hop finds it again by its pick.
    const auto target = std::ranges::find(m_boxes, m_pick, &Box::pick);
    const ResultData::Reward& reward = m_rewards[m_pick - 1];
    log("[GameUIResultLayer::selectRandomReward] [{}]rewardType : {}, rewardTemplateID : {}, rewardCount : {}, "
        "randomIndex : {}",
        m_pick - 1, static_cast<int>(reward.kind), reward.templateId, reward.count, target - m_boxes.begin());
    setStartPositionRoulette();
    m_running = true;
    // Cleared before the request goes out, as clearing it later could wipe out an answer already
    // marked.
    m_replied = false;
    m_tick = kFastHop;
    m_slowStep = kFirstSlowStep;
    m_hooks.onBusy(price);
    NetworkManager::sharedNetworkManager()->requestPlusReward(false);
}

void RewardRoulette::setStartPositionRoulette() {
    // Starts on the first box not yet won. When one box is left this is the winning one, and
    // endRoulette relies on that, as no hop follows.
    const auto open = std::ranges::find(m_boxes, false, &Box::won);
    if (open == m_boxes.end()) return;
    m_markerBox = static_cast<int>(open - m_boxes.begin());
    m_marker->stopAllActions();
    m_marker->setOpacity(255);
    m_marker->setPosition(centreOf(m_markerBox));
    m_marker->setVisible(true);
}

bool RewardRoulette::isFinalRandomReward() const {
    return std::ranges::count(m_boxes, false, &Box::won) == 1;
}

// The last box is not shown as won before the server has granted it.
void RewardRoulette::updateRandomRewardRoulette(float dt) {
    if (!m_running) return;
    if (isFinalRandomReward()) {
        if (m_replied) endRoulette();
        return;
    }
    if (timers::countDown(m_tick, dt)) return hop();
    // The marker is not moved onto a box already won. The negative timer lets the next frame hop
    // on, so with box 1 won the marker is seen going from 0 to 2.
    if (m_boxes[m_markerBox].won) {
        m_tick = -1;
    } else {
        m_marker->setPosition(centreOf(m_markerBox));
    }
}

void RewardRoulette::hop() {
    // Until the answer comes a hop takes 0.05 seconds. After it the extra wait grows by 0.02 a
    // hop, from 0.01 to 0.21, so ten hops pass before the marker may stop.
    m_tick = kFastHop + (m_replied ? m_slowStep : 0);
    if (m_replied && m_slowStep < kSlowest) m_slowStep += kSlowing;
    m_markerBox = (m_markerBox + 1) % kBoxes;
    SoundManager::getInstance()->playEffect(SoundId::Slot);
    if (m_slowStep < kSlowest) return;
    // At full slowness the marker still goes on, 0.26 seconds a hop, until it reaches the box
    // whose pick is due.
    if (m_boxes[m_markerBox].pick == m_pick) return endRoulette();
    m_tick = kFastHop + m_slowStep;
}

void RewardRoulette::endRoulette() {
    SoundManager::getInstance()->playEffect(SoundId::LevelUp);
    win(m_boxes[m_markerBox]);
    m_marker->setPosition(centreOf(m_markerBox));
    m_marker->runAction(act::repeatForever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
    m_running = false;
    // The pick moves on before the refresh, because the buttons show the price of the next one.
    // onIdle comes last, when isRunning is already false.
    ++m_pick;
    refreshButtons();
    m_hooks.onIdle();
}

void RewardRoulette::responseGetAllReward() {
    SoundManager::getInstance()->playEffect(SoundId::LevelUp);
    // Winning a box a second time changes nothing, so earlier wins need no test.
    for (Box& box : m_boxes) win(box);
    m_takingAll = false;
    m_pick = kBoxes + 1;
    refreshButtons();
    m_hooks.onIdle();
}

void RewardRoulette::refuse() {
    // A refusal comes both through the screen and from the reply's handler: only the first undoes the draw.
    if (!m_running && !m_takingAll) return;
    if (m_running) m_marker->setVisible(false);
    m_running = m_takingAll = false;
    // The buttons are first offered after the free pick, so a refusal of that pick leaves them
    // hidden. A later refusal restores their opacity and prices.
    if (m_pick > 1) refreshButtons();
    m_hooks.onIdle();
}

void RewardRoulette::win(Box& box) {
    box.won = true;
    box.wonMark->setVisible(true);
    box.wonCaption->setVisible(true);
}

int RewardRoulette::getTouchRewardID(Vec2 point) const {
    const Vec2 onBoard = m_board->convertToNodeSpace(point);
    // Each box reaches 22 points either way from its centre: box 1, at x 74, covers 52 to 96. On
    // the shared edge at 52 box 0 is found first.
    for (int index = 0; index < kBoxes; ++index) {
        const Vec2 off = onBoard - centreOf(index);
        if (std::abs(off.x) <= kBoxWidth / 2 && std::abs(off.y) <= kBoxWidth / 2) return m_boxes[index].templateId;
    }
    return 0;
}
