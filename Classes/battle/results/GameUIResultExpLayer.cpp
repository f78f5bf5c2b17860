/*
 * Counts up the experience that a victory gave the selected units and, outside the temple, the
 * player. initLayer builds a gauge per unit from the figures before and after the battle, then
 * brings in the icons and the left panel, which picks its unit from m_heroes and so must come
 * after them. A timer starts the count, updateLayer moves the gauges until all are done, and doEnd
 * tells the HUD to delete the layer. m_phase guards that order: the units' labels and bars are
 * made only as counting begins, so an earlier step must do nothing.
 */
#include "battle/results/GameUIResultExpLayer.h"

#include "battle/hud/GameUILayer.h"
#include "battle/results/ResultMotion.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/EventManager.h"
#include "data/shop/VipDataManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"
#include "templates/BuffTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/UnitKinds.h"
#include "templates/progress/UserLevelTemplate.h"
#include "templates/rewards/EventTypeTemplate.h"
#include "templates/shop/VipTemplate.h"
#include "ui/kit/Gauge.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr TextId kBonusTitle{588};

constexpr std::string_view kExpIcon = "ui_nonpack/common_icon_rsc_xp.png";
// Outlasts the entrances that initLayer begins: the icons bounce for 0.45 second, and the bonus
// lines, starting at 0.3, have slid in by 0.6.
constexpr float kIntroSeconds = 0.7f;
// Seven places lie evenly around the middle: the first at -168, the seventh at -168 + 6 * 56 =
// 168.
constexpr float kHeroStep = 56;
constexpr float kHeroY = 34;
constexpr float kPlayerBarWidth = 138;
// Paces are in experience per second. At 10000 a step of 0.016 second is worth 160.
constexpr double kSkippingPlayerPace = 100000;
constexpr double kSkippingHeroPace = 10000;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

/// Slides in from `offset` above or below, a little too far and back.
void bounceIn(Node* layer, float offset) {
    // From -90 the layer goes to 5, -5 and 0; from 90 to -5, 5 and 0. It rests at the origin, so
    // its children are placed where they will finally stand.
    const float overshoot = offset < 0 ? 5 : -5;
    layer->setPosition(0, offset);
    layer->runAction(act::sequence(act::easeOut(act::moveTo(0.3f, {0, overshoot}), 3),
                                   act::moveTo(0.1f, {0, -overshoot}), act::moveTo(0.05f, {})));
}

// `x` is the resting place. The height is kept, so a caller chooses only a starting x further
// left.
void slideInFromLeft(Node* node, float x, float rate) {
    resultMotion::fadeAsOne(node);
    node->setOpacity(0);
    node->runAction(act::spawn(act::fadeIn(0.3f), act::easeIn(act::moveTo(0.3f, {x, node->getPositionY()}), rate)));
}

struct Bonus {
    const BuffTemplate* buff;
    int percent;
};

// The order here is the order of the lines on screen, from the lowest up. A source whose buff has
// no row is left out, so `buff` is never null in the list.
std::vector<Bonus> activeBonuses() {
    std::vector<Bonus> bonuses;
    const auto add = [&bonuses](const BuffTemplate* buff, int percent) {
        if (buff) bonuses.push_back({buff, percent});
    };
    if (player().hasBuffData(BuffData::kExpBoost)) {
        const BuffTemplate* boost = tables().findBuffTemplate(player().GetBuffData(BuffData::kExpBoost).templateId);
        add(boost, boost ? bonusPercent(boost->getValue(1, 0)) : 0);
    }
    if (const GuildData* guild = GuildDataManager::sharedGuildDataManager()->getMyGuildData()) {
        const BuffTemplate* passive = tables().findBuffTemplate(guild->getPassiveBuff().templateId);
        // Rounding to three decimals removes float noise before the percentage is made: 0.0499999
        // becomes 0.05.
        add(passive, passive ? bonusPercent(std::round(passive->getValue(1, 0) * 1000) / 1000) : 0);
    }

    const auto* vip = VipDataManager::sharedVipDataManager();
    // A VIP level can lack a row, so the row is tested before its buff_id is read.
    if (vip->getVipLevel() > 0 && vip->findVipDataByVipLevel())
        add(tables().findBuffTemplate(vip->findVipDataByVipLevel()->buff_id), vip->getVipBuffPercent());

    const auto* events = EventManager::sharedEventManager();
    const EventTypeTemplate* event = tables().findEventTypeTemplate(static_cast<int>(EventType::BonusExpHero));
    if (event && !events->isEndEvent(EventType::BonusExpHero))
        add(tables().findBuffTemplate(event->buff_id), events->getRateBonusExpHero());
    return bonuses;
}

}  // namespace

void GameUIResultExpLayer::Meter::show(float ratio) const {
    level->setText(std::to_string(gauge.level));
    bar->setRatio(ratio);
    // Read back from the bar, so that text and bar agree: a held ratio of 0.256 gives 25.6%.
    percent->setText(fmt::format("{:.1f}%", bar->getRatio() * 100));
}

void GameUIResultExpLayer::initLayer(GameUILayer* hud) {
    m_hud = hud;
    m_middle = winSize().width / 2;
    // Stands 90 off its place until playExpGageUp bounces it in.
    m_playerPanel = kit::group(this, {0, 90});
    showHeroIcon();
    showLeftExpInfo();
    initUserExp();
    scheduleOnce(kIntroSeconds, [this] { playExpGageUp(); });
}

void GameUIResultExpLayer::showHeroIcon() {
    const ResultData& before = m_hud->getResultData();
    Node* icons = kit::group(this);
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        const ItemDataUnitPtr unit = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(unitClass);
        const CharacterTemplate* row = unit ? tables().findCharacterTemplate(unit->m_templateId) : nullptr;
        // A class without a selected unit or a row takes no place.
        if (!row) continue;

        // Counts the units already added, not the classes, so no gap is left: if class 2 is
        // skipped, class 3 stands second, at -112 from the middle.
        const float x = m_middle - 168 + kHeroStep * static_cast<float>(m_heroes.size());
        const ExpGauge gauge(before.unitLevels[unitClass], before.unitExps[unitClass], unit->m_level, unit->m_exp);
        m_heroes.push_back({{gauge}, row, unit->getMaxUnitLevelInTranscendenceLevel(), x});
        kit::overlay(kit::image(icons, UtilGame::getTierUnitBGSpriteName(row->tier), {x, kHeroY}),
                     kit::uiFile(row->cha_icon));
    }
    bounceIn(icons, -90);
}

void GameUIResultExpLayer::initUserExp() {
    // m_player then stays empty, and the later steps pass over the player.
    if (StageManager::getInstance()->isStageTypeTemple()) return;
    const ResultData& before = m_hud->getResultData();
    auto* panel = kit::image(m_playerPanel, "result_user_xp_bg.png", {m_middle, 278});
    kit::label(panel, player().getName(), {.at = {113, 50}, .size = 11, .box = {100, 0}});
    // Without a row for the old level the panel shows the name alone and has no gauge to wait for.
    if (!tables().findUserLevelTemplate(before.playerLevel)) return;

    Meter& meter =
        m_player.emplace(Meter{ExpGauge(before.playerLevel, before.playerExp, player().getLevel(), player().getExp())});
    meter.level = kit::label(panel, "", {.at = {40, 47}, .size = 21, .color = palette::kGold});
    meter.bar = kit::gauge(panel, "result_user_xp_gauge_bg.png", "ui_nonpack/result_user_xp_gauge_bar.png", {89, 20});
    m_playerMarker = kit::image(meter.bar, "result_user_xp_gauge_marker.png", {.anchor = anchor::kBottomLeft, .z = 3});
    meter.percent =
        kit::label(meter.bar, "", {.at = meter.bar->getContentCenter(), .size = 9, .outline = true, .z = 4});
    // A step of zero seconds, made for its drawing: it fills in the labels and sets the marker
    // before the count.
    stepPlayer(0);
}

void GameUIResultExpLayer::showLeftExpInfo() {
    playHeroExpInfo();
    // By then the gain panel has finished its own slide of 0.3 second.
    scheduleOnce(0.3f, [this] { showBonusLines(); });
}

void GameUIResultExpLayer::playHeroExpInfo() {
    auto* panel = kit::image(this, "ui_nonpack/result_unit_xp_bg.png", {-50, 98});
    kit::image(panel, kExpIcon, {18, 12});
    m_gainLabel = kit::label(
        panel, "", {.at = {28, 12}, .size = 19, .color = palette::kGold, .anchor = anchor::kLeft, .outline = true});
    setLeftExpInfo();
    // The count starts from the stage's own experience and climbs by what the bonuses added: with
    // 100 from the stage and a gain of 130 it runs from +100 to +130.
    m_gainShown = m_largestGain >= 1 ? static_cast<float>(StageManager::getInstance()->getStageUnitExp()) : 0;
    refreshLeftExpInfo(0);
    slideInFromLeft(panel, 50, 3);
}

// The first unit with the largest gain keeps the place, so the count follows its gauge, skipped or not.
void GameUIResultExpLayer::setLeftExpInfo() {
    m_largestGain = 0;
    m_bestHero = -1;
    for (std::size_t index = 0; index < m_heroes.size(); ++index) {
        // The first unit is taken whatever its gain; later ones must exceed it. Gains of 40, 70
        // and 70 choose index 1.
        if (m_bestHero >= 0 && m_heroes[index].gauge.gain <= m_largestGain) continue;
        m_bestHero = static_cast<int>(index);
        m_largestGain = m_heroes[index].gauge.gain;
    }
}

void GameUIResultExpLayer::refreshLeftExpInfo(float dt) {
    if (m_bestHero >= 0) m_gainShown += dt * static_cast<float>(m_heroes[m_bestHero].gauge.pace);
    // m_gainShown keeps the fraction between steps, while the text cuts it off and stops at the
    // largest gain.
    m_gainLabel->setText(fmt::format("+{}", std::min(static_cast<int>(m_gainShown), m_largestGain)));
}

void GameUIResultExpLayer::showBonusLines() {
    constexpr float kLineStep = 24;
    const std::vector<Bonus> bonuses = activeBonuses();
    // One step low, because each line adds the step before it is placed: 126, 150, 174. The title
    // then goes 18 above the last one.
    float y = 126 - kLineStep;
    for (const Bonus& bonus : bonuses) {
        auto* line = kit::image(this, "ui_nonpack/result_unit_xp_bonus_bg.png", {-50, y += kLineStep});
        kit::image(line, kit::uiFile(bonus.buff->buff_icon), {.at = {18, 14}, .scale = 0.5f});
        kit::label(line, bonus.buff->text3_id,
                   {.at = {28, 19}, .size = 7, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
        kit::label(line, fmt::format("+{}%", bonus.percent),
                   {.at = {28, 10}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
        slideInFromLeft(line, 44, 6);
    }
    if (bonuses.empty()) return;
    slideInFromLeft(
        kit::label(
            this, kBonusTitle,
            {.at = {-100, y + 18}, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft, .outline = true}),
        10, 6);
}

// Makes the units' labels and bars, which stepHero needs. It runs once, from the timer in
// initLayer.
void GameUIResultExpLayer::playExpGageUp() {
    m_phase = Phase::Counting;
    bounceIn(m_playerPanel, 90);
    if (m_player) playAddExp({m_middle - 15, 253}, m_player->gauge.gain);

    Node* gauges = kit::group(this);
    for (Hero& hero : m_heroes) {
        const Color3 color = UtilGame::getTierColor(hero.row->tier);
        auto* plate = kit::image(gauges, "ui_nonpack/unit_lvl_l_bg.png", {hero.x, 59});
        plate->setColor(color);
        hero.level = kit::label(plate, "", {.at = {7, 6}, .size = 7, .color = color});
        hero.bar = kit::gauge(plate, "", "ui_nonpack/unit_lvl_l_bar.png", {25.5f, 6});
        hero.percent = kit::label(gauges, "", {.at = {hero.x, 68}, .size = 9, .z = 2});
        stepHero(hero, 0);
        playAddExp({hero.x - 20, 68}, hero.gauge.gain);
    }
    bounceIn(gauges, -90);
}

// The floating amount removes itself after half a second; a gain of zero or less shows none.
void GameUIResultExpLayer::playAddExp(Vec2 at, int amount) {
    if (amount <= 0) return;
    Node* gain = kit::group(this, at, 5);
    kit::image(gain, kExpIcon);
    kit::label(gain, fmt::format("+{}", amount),
               {.at = {10, 0}, .size = 14, .color = palette::kGold, .anchor = anchor::kLeft, .outline = true});
    resultMotion::fadeAsOne(gain);
    gain->runAction(act::sequence(act::spawn(act::fadeOut(0.5f), act::moveBy(0.5f, {0, 10})), act::removeSelf()));
}

/// It grows in over half a second.
Node* GameUIResultExpLayer::addLevelUpMark(Vec2 at) {
    // Callers run a second action on the returned mark, delayed by 0.5 second so that it begins
    // when this growth ends.
    Node* mark = kit::image(this, "ui_nonpack/result_levelup_text.png", {.at = at, .scale = 0, .z = 10});
    mark->setOpacity(0);
    mark->runAction(act::spawn(act::fadeIn(0.5f), act::scaleTo(0.5f, 1.2f)));
    return mark;
}

void GameUIResultExpLayer::updateLayer(float dt) {
    if (!isCounting()) return;
    refreshLeftExpInfo(dt);
    for (Hero& hero : m_heroes) stepHero(hero, dt);
    if (m_player) stepPlayer(dt);
    // An empty list counts as done, so with no units and no player gauge the first counting step
    // ends the screen.
    if (std::ranges::all_of(m_heroes, &ExpGauge::isDone, &Hero::gauge) && (!m_player || m_player->gauge.isDone()))
        doEnd();
}

void GameUIResultExpLayer::stepHero(Hero& hero, float dt) {
    // The order of the test matters: `celebrated` is set only when a level is gained, so a unit
    // that gains several gets one mark.
    if (hero.gauge.advance(dt, hero.row->getMaxExp(hero.gauge.level)) && !std::exchange(hero.celebrated, true)) {
        addLevelUpMark({hero.x, kHeroY})
            ->runAction(act::sequence(act::delay(0.5f), act::scaleTo(0.25f, 1),
                                      act::spawn(act::scaleTo(0.5f, 0.8f), act::moveBy(0.5f, {0, 55}))));
    }
    // Judged after the advance, since the level may just have risen to the cap.
    const bool capped = hero.gauge.level >= hero.levelCap;
    hero.show(capped ? 1
                     : UtilGame::getUnitExpPercentage(hero.row, hero.gauge.level, static_cast<int>(hero.gauge.exp)));
    // Must follow show(), which has just written a percentage into the same label.
    if (capped) hero.percent->setText("MAX");
}

void GameUIResultExpLayer::stepPlayer(float dt) {
    ExpGauge& gauge = m_player->gauge;
    const UserLevelTemplate* row = tables().findUserLevelTemplate(gauge.level);
    // Unlike a unit, the player gets a mark each time advance reports a level. A level without a
    // row passes 0 as its need.
    if (gauge.advance(dt, row ? row->max_exp : 0)) {
        addLevelUpMark({m_middle - 50, 278})
            ->runAction(act::sequence(act::delay(0.5f), act::spawn(act::fadeOut(0.25f), act::scaleTo(0.25f, 0))));
    }
    m_player->show(player().getExpPercentage(gauge.level, static_cast<int>(gauge.exp)));
    // The marker follows the bar's end: at a ratio of 0.5 it stands at 69.
    m_playerMarker->setPositionX(m_player->bar->getRatio() * kPlayerBarWidth);
}

void GameUIResultExpLayer::skip() {
    // Taking the larger pace means a skip never slows a gauge that is already faster. The count
    // still runs to its end through updateLayer, so marks and final figures appear as usual.
    if (m_player) m_player->gauge.pace = std::max(m_player->gauge.pace, kSkippingPlayerPace);
    for (Hero& hero : m_heroes) hero.gauge.pace = std::max(hero.gauge.pace, kSkippingHeroPace);
}

void GameUIResultExpLayer::doEnd() {
    log("[GameUIResultExpLayer::doEnd]");
    // Leaving Counting first makes later updates return at once, so the deletion is scheduled only
    // once.
    m_phase = Phase::Finished;
    // The running count may end a little short through its cut fractions, so the exact gain is
    // written here.
    m_gainLabel->setText(fmt::format("+{}", m_largestGain));
    scheduleOnce(static_cast<float>(tables().globals().m_expPercentTime), [this] { m_hud->setDeleteExpLayer(true); });
}
