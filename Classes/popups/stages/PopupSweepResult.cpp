/*
 * Plays a sweep's outcome as a timed sequence. initWindow builds the title, icons, bonus rows and
 * gauges with delayed actions, two of which hand over to update by setting m_counting and
 * m_filling. From then on update drives the floor's counter and the gauges frame by frame.
 * m_columns and the gains in m_result are both indexed by unit class, and initUnitIcons must fill
 * the columns before initGauges draws on them. The gauges run from the values in m_result to what
 * the item data now holds; endFilling then arms m_closeIn, and the timer or a touch leads to
 * close.
 */
#include "popups/stages/PopupSweepResult.h"

#include <fmt/format.h>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/EventManager.h"
#include "data/shop/VipDataManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/SoundManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "templates/BuffTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/rewards/EventTypeTemplate.h"
#include "templates/shop/VipTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Window.h"

using namespace engine;

namespace {

const PopupRow<PopupSweepResult> kRow{PopupType::SweepResult};

constexpr TextId kBonuses{588};
constexpr std::string_view kExpIcon = "ui_nonpack/common_icon_rsc_xp.png";
constexpr float kColumnStep = 56;
constexpr float kBarWidth = 25;
constexpr float kBarHeight = 4;
constexpr double kHurriedPace = 1'000'000;
constexpr int kTitleZ = 1;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// The percentage is kept beside the buff because it doesn't always come from the buff's value: the
// event brings its own rate.
struct Bonus {
    const BuffTemplate* buff;
    int percent;
};

// Turns a multiplier into its gain in percent: 1.25 becomes 125 and then 25. The cast drops a
// fraction of a percent.
int percentOf(double value) {
    return static_cast<int>(value * 100) - 100;
}

/// In the order the rows stand, from the bottom: the VIP level's, the guild's, the player's own and the event's.
std::vector<Bonus> bonuses() {
    std::vector<Bonus> rows;
    // When no percentage is given, it is worked out from the buff's own value. An id without a
    // template adds no row, so callers needn't check their ids first.
    const auto add = [&rows](int buffId, std::optional<int> percent = {}) {
        const BuffTemplate* buff = tables().findBuffTemplate(buffId);
        if (buff) rows.push_back({buff, percent.value_or(percentOf(buff->getValue(1, 0)))});
    };
    if (const VipTemplate* vip = VipDataManager::sharedVipDataManager()->findVipDataByVipLevel()) add(vip->buff_id);
    if (const GuildData* guild = GuildDataManager::sharedGuildDataManager()->getMyGuildData()) {
        // Looked up here as well as in `add`, because the guild's value is rounded to three places
        // before it becomes a percentage.
        const BuffTemplate* buff = tables().findBuffTemplate(guild->getPassiveBuff().templateId);
        if (buff) add(buff->id, percentOf(UtilMath::round(buff->getValue(1, 0), 3)));
    }
    GameDataManager* player = GameDataManager::sharedGameDataManager();
    if (player->hasBuffData(BuffData::kExpBoost)) add(player->GetBuffData(BuffData::kExpBoost).templateId);
    const EventManager* events = EventManager::sharedEventManager();
    const EventTypeTemplate* event = tables().findEventTypeTemplate(static_cast<int>(EventType::BonusExpHero));
    // The event's rate is already a percentage, so it goes in as it is, without percentOf.
    if (event && events->isPlayingEvent(EventType::BonusExpHero)) add(event->buff_id, events->getRateBonusExpHero());
    return rows;
}

}  // namespace

PopupSweepResult::PopupSweepResult() : m_winSize(Director::get().getWinSize()) {
    setActionType(OpenAction::None);
}

PopupSweepResult::~PopupSweepResult() = default;

void PopupSweepResult::initWindow() {
    PopupBaseWindow::initWindow();
    kit::veil(this);
    // Must come before the builders below: initStageExp and initGauges read the gains from it.
    m_result = TempleManager::sharedInstance()->getSweepResultData();
    // The popup's origin is the middle of the screen. The layers are lowered by half its height,
    // so heights within them count from the bottom edge.
    const Vec2 bottom{0, -m_winSize.height / 2};
    m_titleLayer = kit::group(this, bottom, 1);
    m_iconLayer = kit::group(this, bottom, 1);
    m_bonusLayer = kit::group(this, bottom, 1);
    m_gaugeLayer = kit::group(this, bottom, 1);
    initTitle();
    initUnitIcons();
    initStageExp();
    // Built before the gauges, which wait longer when there are bonus rows to slide in first.
    const int rows = initBonusRows();
    initGauges(rows > 0);
}

void PopupSweepResult::initTitle() {
    // Starts at four times its size and drops to 0.95 before settling at 1. The sound sits between
    // the two scalings so that it falls on the impact, 0.1 seconds in.
    Sprite* title = kit::image(m_titleLayer, "sanc_text_mopup_kr.png", {.at = {0, 170}, .scale = 4, .z = kTitleZ});
    title->runAction(act::sequence(act::scaleTo(0.1f, 0.95f),
                                   act::call([] { SoundManager::getInstance()->playEffect(SoundId::LevelUp); }),
                                   act::scaleTo(0.05f, 1), act::delay(1), act::fadeOut(0.3f)));
}

void PopupSweepResult::initUnitIcons() {
    int placed = 0;
    // Classes count from 1, so m_columns[0] stays empty. Its null members, like those of a class
    // without a unit, are what the later loops test for.
    for (int unitClass = 1; unitClass < kClasses; ++unitClass) {
        const ItemDataUnitPtr owned = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(unitClass);
        const CharacterTemplate* unit = owned ? tables().findCharacterTemplate(owned->m_templateId) : nullptr;
        if (!unit) continue;
        Column& column = m_columns[unitClass];
        column.unit = unit;
        column.transcendence = owned->m_transcendenceLevel;
        // `placed` counts the units shown, not the classes, so a missing class leaves no gap. The
        // first stands at -168, the second at -112, and a full row of seven ends at 168.
        column.x = -168 + kColumnStep * static_cast<float>(placed++);
        Sprite* icon = kit::image(m_iconLayer, UtilGame::getTierUnitBGSpriteName(unit->tier), {column.x, 34});
        icon->setTag(unitClass);
        kit::overlay(icon, UtilString::getUnitIconFilename(unit->resource_name), 1);
    }
    // Lowered by 90 and raised again by 92 - 3 + 1 = 90, so the layer ends where it began after a
    // small bounce. A change to one of the moves must keep that sum.
    m_iconLayer->setPositionY(m_iconLayer->getPositionY() - 90);
    m_iconLayer->runAction(act::sequence(act::delay(0.2f), act::easeOut(act::moveBy(0.3f, {0, 92}), 3),
                                         act::moveBy(0.1f, {0, -3}), act::moveBy(0.05f, {0, 1})));
}

void PopupSweepResult::initStageExp() {
    const StageTemplate* stage = TempleManager::sharedInstance()->getStageTemplateOnStage();
    const float left = -m_winSize.width / 2;
    Sprite* plate = kit::image(this, "ui_nonpack/result_unit_xp_bg.png",
                               {.at = {left - 100, -m_winSize.height / 2 + 98}, .anchor = anchor::kLeft, .z = 1});
    m_stageExpPlate = plate;
    Sprite* icon =
        kit::image(plate, kExpIcon, {.at = {6, plate->getContentSize().height / 2}, .anchor = anchor::kLeft});
    m_stageExpLabel = kit::label(plate, fmt::format("+{}", stage ? stage->reward_unit_exp : 0),
                                 {.at = {icon->getBoundingBox().maxX() + 4, plate->getContentSize().height / 2},
                                  .size = 19,
                                  .color = palette::kGold,
                                  .anchor = anchor::kLeft});

    // The floor's figure counts up to the gain of the first class that has one. If none gained,
    // m_stageExp keeps its default values.
    for (int unitClass = 1; unitClass < kClasses; ++unitClass) {
        const SweepResultData::UnitGain& gain = m_result.m_units[unitClass];
        if (gain.m_gainedExp <= 0) continue;
        m_stageExp = {.target = static_cast<double>(gain.m_gainedExp), .pace = gain.m_expPerSecond};
        break;
    }
    // Slides in from 100 points beyond the left edge. Counting starts after 0.2 + 0.3 + 0.1 = 0.6
    // seconds, when the plate has come to rest.
    plate->runAction(act::sequence(act::delay(0.2f), act::moveTo(0.3f, {left, plate->getPositionY()}), act::delay(0.1f),
                                   act::call([this] { m_counting = true; })));
}

int PopupSweepResult::initBonusRows() {
    const std::vector<Bonus> rows = bonuses();
    const float left = -m_winSize.width / 2;
    // Row 0 is the lowest, at 126, and the next ones stand 24 apart. The heading goes to 126 + 22
    // times the count: above two rows, at 126 and 150, it stands at 170.
    for (int row = 0; row < std::ssize(rows); ++row) {
        const Bonus& bonus = rows[row];
        Sprite* line = kit::image(m_bonusLayer, "ui_nonpack/result_unit_xp_bonus_bg.png",
                                  {.at = {left, 126 + 24 * static_cast<float>(row)}, .anchor = anchor::kLeft});
        kit::image(line, kit::uiFile(bonus.buff->buff_icon), {.at = {18, 14}, .scale = 0.5f});
        kit::label(line, bonus.buff->text3_id,
                   {.at = {28, 19}, .size = 7, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
        kit::label(line, fmt::format("+{}%", bonus.percent),
                   {.at = {28, 10}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    }
    if (!rows.empty()) {
        kit::label(m_bonusLayer, kBonuses,
                   {.at = {5 + left, 126 + 22 * static_cast<float>(rows.size())},
                    .size = 9,
                    .color = palette::kGold,
                    .anchor = anchor::kLeft});
    }
    // The resting place is saved before the shift, as the slide returns to that absolute point. It
    // gets there after 0.6 + 0.2 = 0.8 seconds, before the gauges start to rise at 1.0.
    const Vec2 place = m_bonusLayer->getPosition();
    m_bonusLayer->setPosition(place - Vec2{100, 0});
    m_bonusLayer->runAction(act::sequence(act::delay(0.6f), act::moveTo(0.2f, place)));
    return static_cast<int>(rows.size());
}

void PopupSweepResult::initGauges(bool withBonuses) {
    for (int unitClass = 1; unitClass < kClasses; ++unitClass) {
        Column& column = m_columns[unitClass];
        if (!column.unit) continue;
        const Color3 tierColor = UtilGame::getTierColor(column.unit->tier);
        Sprite* plate = kit::image(m_gaugeLayer, "ui_nonpack/unit_lvl_l_bg.png", {column.x, 59});
        plate->setColor(tierColor);
        column.level =
            kit::label(plate, "", {.at = {7, plate->getContentSize().height / 2}, .size = 7, .color = tierColor});
        column.bar = kit::image(plate, "ui_nonpack/unit_lvl_l_bar.png", {.at = {13, 4}, .anchor = anchor::kBottomLeft});
        column.percent = kit::label(m_gaugeLayer, "", {.at = {column.x, 68}, .size = 9});
        // Filled in by showGauge right away but kept transparent until showGains fades it in.
        column.percent->setOpacity(0);

        const SweepResultData::UnitGain& gain = m_result.m_units[unitClass];
        column.shownLevel = gain.m_level;
        // A running total from before the sweep to after it: 1200 held and 300 gained runs from
        // 1200 to 1500. The max keeps a negative gain from setting a target below the start.
        column.exp = {.value = static_cast<double>(gain.m_exp),
                      .target = static_cast<double>(gain.m_exp + std::max(gain.m_gainedExp, 0)),
                      .pace = gain.m_expPerSecond};
        if (gain.m_gainedExp > 0) {
            Sprite* icon = kit::image(m_gaugeLayer, kExpIcon, {.at = {column.x - 12, 69}, .scale = 1.1f, .z = 2});
            Label* added = kit::label(icon, fmt::format("+{}", gain.m_gainedExp),
                                      {.at = {icon->getContentSize().width + 2, icon->getContentSize().height / 2},
                                       .size = 10,
                                       .color = palette::kGold,
                                       .anchor = anchor::kLeft});
            icon->setOpacity(0);
            added->setOpacity(0);
            // The name under which showGains finds this label again.
            added->setName("gain");
            column.expIcon = icon;
        }
        // Draws the state before the sweep. It writes to the level, bar and percentage, so these
        // must have been created above.
        showGauge(column, gain.m_level, gain.m_exp);
    }

    // Lowered by 90, then moved by 95 - 10 + 5 = 90 back up. With bonuses the gauges land after
    // 1.35 seconds and begin to fill at 2.05; without them both come 0.4 seconds earlier.
    m_gaugeLayer->setPositionY(m_gaugeLayer->getPositionY() - 90);
    m_gaugeLayer->runAction(act::sequence(act::delay(withBonuses ? 1.0f : 0.6f),
                                          act::easeOut(act::moveBy(0.2f, {0, 95}), 3), act::moveBy(0.1f, {0, -10}),
                                          act::moveBy(0.05f, {0, 5}), act::call([this] { showGains(); }),
                                          act::delay(0.7f), act::call([this] { m_filling = true; })));
}

/// Once the gauges have landed: the experience each hero gained rises off its gauge, and the percentages appear.
void PopupSweepResult::showGains() {
    for (const Column& column : m_columns) {
        // Takes 0.6 + 0.1 = 0.7 seconds, the same as the delay before m_filling is set in
        // initGauges, so the percentage is fully visible when the filling begins.
        if (column.percent) column.percent->runAction(act::sequence(act::delay(0.6f), act::fadeIn(0.1f)));
        if (!column.expIcon) continue;
        column.expIcon->runAction(
            act::sequence(act::fadeIn(0.3f), act::spawn(act::moveBy(0.2f, {0, 10}), act::fadeOut(0.4f))));
        // The label was made transparent separately from its icon, so it gets its own fade, in
        // step with the icon's.
        if (Node* gain = column.expIcon->getChildByName("gain"))
            gain->runAction(act::sequence(act::fadeIn(0.3f), act::fadeOut(0.4f)));
    }
}

void PopupSweepResult::showGauge(const Column& column, int level, int exp) const {
    column.level->setText(fmt::format("{}", level));
    const GlobalTemplate& globals = tables().globals();
    // Transcendence raises the cap: with a base of 60 and 5 levels a step, two steps give 70. At
    // the cap or above it the bar is full and reads MAX, whatever `exp` is.
    const int cap = globals.m_maxUnitLevel + column.transcendence * globals.m_transcendenceUnitLevel;
    float fraction = 1;
    if (level < cap) {
        fraction = UtilGame::getUnitExpPercentage(column.unit, level, exp);
        column.percent->setText(fmt::format("{:.1f}%", fraction * 100));
    } else {
        column.percent->setText("MAX");
    }
    // The bar is cropped, not scaled: a fraction of 0.5 shows the left 12.5 of its 25 points.
    column.bar->setTextureRect({0, 0, kBarWidth * fraction, kBarHeight});
}

void PopupSweepResult::playLevelUp(const Column& column) {
    Sprite* mark = kit::image(m_gaugeLayer, "ui_nonpack/result_levelup_text.png", {.at = {column.x, 34}, .z = 3});
    mark->setOpacity(0);
    // Gone after 0.1 + 0.5 + 0.2 + 0.1 = 0.9 seconds. It removes itself, so callers keep no
    // pointer to it.
    mark->runAction(act::sequence(act::fadeIn(0.1f), act::moveBy(0.5f, {0, 60}), act::delay(0.2f), act::fadeOut(0.1f),
                                  act::removeSelf()));
}

void PopupSweepResult::update(float dt) {
    PopupBaseWindow::update(dt);
    if (m_counting) {
        const bool reached = m_stageExp.advance(dt);
        // On arrival the target itself is written, so the final figure doesn't depend on the size
        // of the last time step.
        m_stageExpLabel->setText(
            fmt::format("+{}", reached ? static_cast<int>(m_stageExp.target) : m_stageExp.shown()));
        if (reached) m_counting = false;
    }
    if (m_filling) updateFilling(dt);
    // A negative m_closeIn means that no timer is running. endFilling arms it and close sets it
    // back to -1.
    if (m_closeIn >= 0) {
        m_closeIn -= dt;
        if (m_closeIn < 0) close();
    }
}

void PopupSweepResult::updateFilling(float dt) {
    bool anyLeft = false;
    for (int unitClass = 1; unitClass < kClasses; ++unitClass) {
        Column& column = m_columns[unitClass];
        if (!column.unit || m_result.m_units[unitClass].m_gainedExp <= 0) continue;
        const ItemDataUnitPtr owned = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(unitClass);
        // The end is read afresh from the item data in each frame, so a unit updated while its
        // gauge runs still fills to its current total. Without a selected unit the target stays as
        // it was.
        const int stored = owned ? owned->m_exp : static_cast<int>(column.exp.target);
        column.exp.target = stored;
        if (column.exp.advance(dt)) {
            m_finished = true;
        } else {
            anyLeft = true;
        }
        const int storedLevel = owned ? owned->m_level : column.shownLevel;
        // A loop, because one frame can pass several thresholds. The experience isn't reset at a
        // level-up but compared as a running total with getMaxExp of the level shown. storedLevel
        // bounds the loop, so the gauge can't run ahead of the unit's level.
        while (column.shownLevel < storedLevel && column.exp.shown() >= column.unit->getMaxExp(column.shownLevel)) {
            ++column.shownLevel;
            playLevelUp(column);
        }
        showGauge(column, column.shownLevel, column.exp.shown());
    }
    // anyLeft also stays false when no unit shown has gained experience; the filling then ends on
    // its first frame.
    if (m_finished || !anyLeft) endFilling();
}

/// Every gauge ends on what its unit now holds, whichever reached its end first.
void PopupSweepResult::endFilling() {
    m_filling = false;
    m_finished = true;
    for (int unitClass = 1; unitClass < kClasses; ++unitClass) {
        Column& column = m_columns[unitClass];
        const ItemDataUnitPtr owned = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(unitClass);
        if (!column.unit || !owned) continue;
        // Levels the gauge hadn't reached yet get one mark between them, however many they are.
        if (owned->m_level > column.shownLevel) playLevelUp(column);
        column.shownLevel = owned->m_level;
        column.exp.value = column.exp.target = owned->m_exp;
        showGauge(column, owned->m_level, owned->m_exp);
    }
    // How long the finished gauges stay on screen before update closes the popup.
    m_closeIn = static_cast<float>(tables().globals().m_expPercentTime);
}

void PopupSweepResult::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    // A touch during the filling just hurries it, and the return keeps that same touch from
    // closing the popup. Before the filling has begun both tests fail, and a touch does nothing
    // here.
    if (m_filling) {
        for (Column& column : m_columns) column.exp.pace = kHurriedPace;
        return;
    }
    if (m_finished) close();
}

void PopupSweepResult::close() {
    // The timer and a touch can both lead here; the check keeps the reward popup from being opened
    // twice.
    if (isDeleted()) return;
    m_finished = false;
    m_closeIn = -1;
    setDeleted(true);
    PopupManager::sharedPopupManager()->showPopup(PopupType::SweepResultReward, false);
}
