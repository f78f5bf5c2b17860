// What a battle has brought: the rewards on the title plate, a stage's stars, and the roulette.
#include "battle/results/GameUIResultLayer.h"
#include "battle/results/ResultHeader.h"
#include "battle/results/ResultMotion.h"
#include "battle/results/RewardIcons.h"
#include "battle/results/RewardRoulette.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/rewards/EventManager.h"
#include "data/social/ChatManager.h"
#include "data/stage/StageManager.h"
#include "net/commands/ReplyNotifications.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"

using namespace engine;
using enum ResultType;

namespace {

using Reward = ResultData::Reward;

constexpr TextId kRewards{303};
constexpr TextId kGoldEvent{20227};
constexpr TextId kNextStar{720000013};
constexpr TextId kHeartsReturned{720000363};
constexpr TextId kPlayReturned{720000862};

constexpr int kHonorItem = 160609001;
constexpr int kSiegePlayItem = 160612001;
constexpr int kUnitItemType = 1;

// The reward row on the title plate
constexpr float kRowY = 78;
// A lone icon stands midway between the places of a pair: (132 + 168) / 2 = 150.
constexpr float kAloneX = 150;
constexpr float kFirstX = 132;
constexpr float kSecondX = 168;
// The caption stands by the one icon of a defeat or a short row, further left by the two of a win.
constexpr float kCaptionAloneX = 120;
constexpr float kCaptionFirstX = 104;
// The caption of what a defeat gives back ends here.
constexpr float kReturnedCaptionRight = 130;
constexpr float kIconScale = 0.7f;
constexpr Vec2 kBandAt{144, 80};

// Also the bound for indexing star_rewards and the star pictures, so those need at least this many
// entries.
constexpr int kStars = 3;

const StageManager& stage() {
    return *StageManager::getInstance();
}
const EventManager& events() {
    return *EventManager::sharedEventManager();
}

Reward gold(int amount) {
    return {RewardKind::Gold, 0, amount};
}

Vec2 placeOfStar(int star) {
    // Stars count from 0 and stand 46 points apart, at x 104, 150 and 196.
    return {104.0f + 46.0f * static_cast<float>(star), 167};
}

// Resource items become the currency they stand for. An unknown id, or a resource that is neither
// gold nor diamond, gives None.
RewardKind kindOfItem(int itemId) {
    const ItemTemplate* item = TemplateManager::sharedTemplateManager()->findItemTemplate(itemId);
    if (!item) return RewardKind::None;
    if (item->isResourceType())
        return item->isGold() ? RewardKind::Gold : item->isDiamond() ? RewardKind::Diamond : RewardKind::None;
    return item->type == kUnitItemType ? RewardKind::Unit : RewardKind::Item;
}

// singleReward gives this name to the coin icon, and initTagGoldEvent finds the icon by it.
constexpr std::string_view kGoldIconName = "rewardGold";

void initTagGoldEvent(Node* plate) {
    Node* goldIcon = plate->getChildByName(kGoldIconName);
    // A battle that showed no coins has no icon of this name, and then the event tag is left out
    // too.
    if (!goldIcon || !events().isPlayingEvent(EventType::BonusGold)) return;
    auto* tag = kit::image(goldIcon, "ui_nonpack/result_unit_xp_bonus_bg.png",
                           {.at = {22, 0}, .anchor = anchor::kLeft, .scale = 1.5f});
    kit::image(tag, "ui_nonpack/icon_event_05_01.png", {.at = {12, 14}, .scale = 0.5f});
    kit::label(tag, kGoldEvent, {.at = {22, 19}, .size = 7, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    kit::label(tag, fmt::format("+{}%", events().getRateBonusGold()),
               {.at = {22, 10}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    // singleReward has already done this for the coins, but the tag's pictures and labels were
    // added since, so it is done again to take them in.
    resultMotion::fadeAsOne(goldIcon);
}

void initNextRewardChallengeMark(Node* plate, int star) {
    Node* mark = kit::group(plate, placeOfStar(star), 2);
    kit::image(mark, "ui_nonpack/result_starreward_selected.png");
    kit::label(mark, kNextStar, {.at = {0, -20}, .size = 8, .color = palette::kDarkBrown});
    resultMotion::enter(mark, 0);
}

}  // namespace

void GameUIResultLayer::initReward() {
    switch (m_resultType) {
        case Single:
        // The tag hangs on the coin icon, so the rewards have to be laid out first.
        case Temple: singleReward(); return initTagGoldEvent(m_titlePlate);
        case Arena: return arenaReward();
        case Siege: return multiReward();
        case DayBoss: return dayBossReward();
        case WorldBoss: return worldBossReward();
        // The guild raid's end keeps its gold with the chapter boss's.
        case ChapterBoss:
        case GuildRaid: return chapterBossReward();
        default: return;
    }
}

void GameUIResultLayer::worldBossReward() {
    const Reward& prize = result().firstReward;
    // An empty prize becomes nullopt, not an icon of kind None, so that showRewards moves the gold
    // to the middle.
    showRewards(gold(WorldBossManager::getInstance()->getAddGold()),
                prize.kind == RewardKind::None ? std::nullopt : std::optional(prize), true);
}

void GameUIResultLayer::chapterBossReward() {
    // Without gold nothing is added, not even the band behind the row.
    if (const int amount = BigBossManager::getInstance()->getAddGold(); amount > 0)
        showRewards(gold(amount), {}, isWon());
}

// A defeat with something to give back shows just the refund. Otherwise the row holds a prize, if
// there is one, and the stage's coins.
void GameUIResultLayer::singleReward() {
    const ResultData& outcome = result();
    const bool freeEntry = events().isPlayingEvent(EventType::FreeEnergy);
    // During the free entry event the refund is skipped and a defeat goes on to the ordinary row.
    if (!outcome.win && !freeEntry && outcome.returnResourceType != ResourceType::None) {
        return showRefund(kHeartsReturned, {RewardKind::Heart, 0, outcome.returnResourceAmount});
    }

    Reward prize = outcome.firstReward;
    // The count of stars held is also the index of the next star to win; a temple floor uses the
    // first entry.
    const int star = is({Temple}) ? 0 : stage().getStarCount();
    // With 1 star held and a result of 2, star_rewards[1] is the prize. With 3 held nothing is
    // new, and the test against kStars keeps the index inside the row.
    const bool newStar = is({Temple}) ? outcome.stars == 1 : star < outcome.stars && star < kStars;
    // A first reward sent with the result comes before the star's own reward from the table.
    if (prize.kind == RewardKind::None && newStar && stage().getStageTemplate())
        prize = rewardIcons::ofStar(stage().getStageTemplate()->star_rewards[star]);

    const bool hasPrize = prize.kind != RewardKind::None;
    // A single stage lost during the free entry event gets no caption.
    if (!freeEntry || outcome.win || is({Temple}))
        addRewardCaption(kRewards, outcome.win ? kCaptionFirstX : kCaptionAloneX, outcome.win);
    if (hasPrize) addRewardIcon(prize, kFirstX, outcome.win);
    if (outcome.stageRewardAmount <= 0) return;
    // The coins move to the second place when a prize fills the first. The icon can be null, so it
    // is named only after the test.
    if (Node* coins = addRewardIcon(gold(outcome.stageRewardAmount), hasPrize ? kSecondX : kAloneX, outcome.win)) {
        coins->setName(kGoldIconName);
        resultMotion::fadeAsOne(coins);
    }
}

void GameUIResultLayer::arenaReward() {
    const ArenaManager& arena = *ArenaManager::sharedInstance();
    Reward pay;
    if (arena.getAddDiamond() > 0) pay = {RewardKind::Diamond, 0, arena.getAddDiamond()};
    // Gold comes second and so replaces the diamonds when both amounts are above zero.
    if (arena.getAddGold() > 0) pay = gold(arena.getAddGold());
    // The first reward is shown only for an encounter that was won.
    showRewards(pay, isWon() && arena.isEncounterMode() ? std::optional(result().firstReward) : std::nullopt, isWon());
}

void GameUIResultLayer::multiReward() {
    if (!isWon()) {
        // A lost siege gives back a play, and the amount shown is the use_value of the stage row
        // that the globals point to, or 0 if that row is missing.
        const StageTemplate* siege = TemplateManager::sharedTemplateManager()->findStageTemplate(
            TemplateManager::sharedTemplateManager()->globals().m_multiRewardValue);
        return showRefund(kPlayReturned, {RewardKind::Item, kSiegePlayItem, siege ? siege->use_value : 0});
    }
    const int honor = MultiGameManager::sharedInstance()->getAddHonorPoint();
    showRewards(honor > 0 ? Reward{RewardKind::Item, kHonorItem, honor} : Reward{}, {}, true);
}

void GameUIResultLayer::dayBossReward() {
    auto* bosses = DayBossDataManager::getInstance();
    // won is a copy, so resetting the manager on the next line does not empty it. The reset keeps
    // these rewards from being shown again for a later battle.
    const DayBossRewardData won = bosses->getRewardData();
    bosses->resetRewardData();
    const Reward item{kindOfItem(won.m_itemId), won.m_itemId, won.m_itemCount};
    // The resource appears after a defeat too, the item only after a win.
    showRewards({RewardKind{won.m_resourceType}, 0, won.m_resourceAmount}, isWon() ? std::optional(item) : std::nullopt,
                isWon());
}

// Whether a second reward is given decides the whole layout: two icons stand at 132 and 168 with
// the caption at 104, one stands at 150 with the caption at 120.
void GameUIResultLayer::showRewards(const Reward& first, const std::optional<Reward>& second, bool animate) {
    addRewardCaption(kRewards, second ? kCaptionFirstX : kCaptionAloneX, animate);
    addRewardIcon(first, second ? kFirstX : kAloneX, animate);
    if (second) addRewardIcon(*second, kSecondX, animate);
}

// A refund appears without the entrance used for a win. Its caption is anchored on the right, so a
// longer text grows away from the icon.
void GameUIResultLayer::showRefund(TextId caption, const Reward& refund) {
    addRewardBand();
    runActionRewardIcon(
        kit::label(
            m_titlePlate, caption,
            {.at = {kReturnedCaptionRight, kRowY}, .size = 8, .color = palette::kTaupe, .anchor = anchor::kRight}),
        false);
    kit::rewardGlow(addRewardIcon(refund, kAloneX, false), {.z = -2});
}

// The dark band behind the reward row, on the plate only when the battle has a row to show.
void GameUIResultLayer::addRewardBand() {
    // Each caption and icon asks for the band, and this test makes sure that only the first
    // request adds one.
    if (m_rewardBand) return;
    m_rewardBand = kit::image(m_titlePlate, "result_reward_bg.png", kBandAt);
    runActionResultBG(m_rewardBand, false);
}

Node* GameUIResultLayer::addRewardIcon(const Reward& reward, float x, bool animate) {
    addRewardBand();
    Node* icon = m_titlePlate->addChild(rewardIcons::getRewardIcon(reward), 1);
    // A reward without a picture leaves the row without that icon, and callers that use the result
    // must allow for null.
    if (!icon) return nullptr;
    icon->setPosition(x, kRowY);
    icon->setScale(kIconScale);
    runActionRewardIcon(icon, animate);
    return icon;
}

void GameUIResultLayer::addRewardCaption(TextId text, float x, bool animate) {
    addRewardBand();
    runActionRewardIcon(kit::label(m_titlePlate, text, {.at = {x, kRowY}, .size = 8, .color = palette::kTaupe}),
                        animate);
}

void GameUIResultLayer::runActionRewardIcon(Node* node, bool animate) const {
    if (!animate) return resultMotion::enter(node, 0);
    // Temple rewards come in with the smaller value, 0.4 against 0.7 for the other modes.
    resultMotion::enter(node, is({Temple}) ? 0.4f : 0.7f, resultMotion::kQuick, {20, 0});
}

// Lays out the three star places: the face of an item or unit reward where there is one, and over
// it the state drawn by addStar.
void GameUIResultLayer::initClearReward() {
    const StageTemplate* row = stage().getStageTemplate();
    if (!row) return;
    // The stars held do not include the one just won, which is why addStar treats the star at this
    // index as the new one.
    const int held = stage().getStarCount();
    runActionResultBG(kit::image(m_titlePlate, "result_starreward_bg.png", placeOfStar(1)), false);
    for (int star = 0; star < kStars; ++star) {
        const Reward reward = rewardIcons::ofStar(row->star_rewards[star]);
        // Other kinds of reward get no face here, and addStar alone fills their place.
        if (reward.kind == RewardKind::Item || reward.kind == RewardKind::Unit) {
            // A star's unit stands at the star panel's own scale, not shrunk again as in a slot, and a star's
            // gear lies on the panel without the slot's tier colour.
            const rewardIcons::FaceLayout layout{
                .countSize = 10, .itemTierGround = false, .unitScale = 1, .unitStarsOnFrame = true, .unitStarY = 44};
            Node* face = m_titlePlate->addChild(rewardIcons::makeFace(reward, layout), 1);
            face->setPosition(placeOfStar(star));
            face->setScale(kIconScale);
            runActionResultBG(face, false);
        }
        addStar(star, held);
    }
    // True while a star is still to be won after this battle: 1 held and a win make 2, which is
    // below 3; 2 held and a win make 3, and the flag is false.
    m_unlockRewardAction = held + (result().win ? 1 : 0) < kStars;
}

// With 1 star held, a win draws star 0 as owned, star 1 as just gained, and opens the lock on star
// 2. After a defeat star 1 shows the missed label and star 2 stays locked.
void GameUIResultLayer::addStar(int star, int held) {
    constexpr std::array kWonStars{"ui_nonpack/result_starreward_star_1st.png",
                                   "ui_nonpack/result_starreward_star_2nd.png",
                                   "ui_nonpack/result_starreward_star_3rd.png"};
    const Vec2 at = placeOfStar(star);
    const bool cleared = result().win;
    if (star > held) {
        Node* lock =
            kit::image(m_titlePlate, "ui_nonpack/stageinfo_star_locked.png", {.at = at, .scale = 0.85f, .z = 1});
        runActionResultBG(lock, false);
        // Only the star straight after the new one unlocks. The mark for the next challenge is
        // added by the callback, which keeps its own copies of the layer pointer and the star
        // index.
        if (cleared && star == held + 1)
            resultMotion::runActionUnlockReward(lock,
                                                [this, star] { initNextRewardChallengeMark(m_titlePlate, star); });
    } else if (star < held) {
        runActionResultBG(kit::image(m_titlePlate, kWonStars[star], {.at = at, .z = 1}), false);
    } else if (cleared) {
        // The new star lies one level above the others, at z 2.
        resultMotion::runActionGainIcon(kit::image(m_titlePlate, kWonStars[star], {.at = at, .z = 2}));
    } else {
        runActionResultBG(kit::label(m_titlePlate, resultMotion::kStarMissed,
                                     {.at = {at.x, 147}, .size = 8, .color = palette::kRed, .z = 1}),
                          false);
    }
}

void GameUIResultLayer::initRandomReward() {
    // Input is blocked before anything is built, and a price of 0 leaves the diamond display
    // alone. The first onIdle hands input back.
    onRouletteBusy(0);
    initBrightBG();
    initResultInfoBG();
    m_roulette = m_plateLayer->addChild(
        make<RewardRoulette>(m_infoBoard, result().plusRewards,
                             RewardRoulette::Hooks{.onBusy = [this](int price) { onRouletteBusy(price); },
                                                   .onIdle = [this] { onRouletteIdle(); }}));
    // A refused request sends no reward, so the roulette is told through refuse() instead of
    // setResponsePlusReward.
    onRefusal(this, Command::PlusReward, [this] { enableBottomMenuExceptRewardMenu(); });
    // The first turn waits for the info panel's delay and a little more: 0.3 in the temple, 0.2
    // elsewhere.
    scheduleOnce(getInfoDelay() + (is({Temple}) ? 0.3f : 0.2f), [this] { m_roulette->firstRandomReward(); });
}

// The chat and the banners would give the prize away before the marker stops.
void GameUIResultLayer::onRouletteBusy(int price) {
    disableLayer();
    ChatManager::sharedChatManager()->PauseChat();
    SceneManager::sharedSceneManager()->PauseEvent();
    // Paid turns lower the diamonds in the header at once; onRouletteIdle later refreshes the
    // resources.
    if (price > 0) m_header->showDiamondsLess(price);
}

void GameUIResultLayer::onRouletteIdle() {
    refreshResource();
    // The first idle builds the bottom row, which enables the layer itself; later ones only enable
    // the layer again.
    m_hasBottomButtons ? checkEnableLayer() : initBottomButtons();
    // These two calls undo the pauses of onRouletteBusy, so each busy turn has to end in an idle
    // one or chat and events stay paused.
    ChatManager::sharedChatManager()->ResumeChat();
    SceneManager::sharedSceneManager()->ResumeEvent();
}

void GameUIResultLayer::setResponsePlusReward(bool arrived) {
    // Only initRandomReward makes a roulette, so this and the methods below do nothing, or answer
    // false, on a result screen without one.
    if (m_roulette) m_roulette->setResponsePlusReward(arrived);
}

bool GameUIResultLayer::isGetAllState() const {
    return m_roulette && m_roulette->isGetAllState();
}

void GameUIResultLayer::responseGetAllReward() {
    if (m_roulette) m_roulette->responseGetAllReward();
}

void GameUIResultLayer::enableBottomMenuExceptRewardMenu() {
    if (m_roulette) m_roulette->refuse();
}
