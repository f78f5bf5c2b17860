/*
 * Builds the strip once, picking names, portraits, captions and counters by the kind of battle,
 * and then repaints it through the `refresh` methods. These read HP, gains and play time afresh
 * from the session's shared objects; what is kept here is mainly the nodes and whether the clock
 * has turned red. The scene itself is asked for the enemy's portal and told to start the warning.
 * The bars come first in the constructor, and the clock must exist before its first refresh.
 */
#include "battle/hud/TopDisplays.h"

#include "battle/hud/HealthBar.h"
#include "battle/hud/HudParts.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/modes/ArenaManager.h"
#include "data/player/ResourceManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace hud;

namespace {

constexpr TextId kRankSuffix{8803};
constexpr TextId kChapterBossName{14};
constexpr TextId kWorldBossName{15};
constexpr TextId kDayBossName{19};
constexpr TextId kGuildRaidName{52645};

constexpr StageType kGuildRaidStage{14};
// The strip starts at the full stop and follows the ASCII order: full stop, slash, then 0 to 9,
// which makes twelve. A colon would come just after the 9 and so has no picture.
constexpr int kTimeGlyphs = 12;
constexpr int kChatZ = 2;
constexpr kit::ButtonLook kChatLook{.image = "ui_nonpack/b_header_chat_normal.png",
                                    .pressed = "ui_nonpack/b_header_chat_tap.png"};

ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}
MultiGameManager& siege() {
    return *MultiGameManager::sharedInstance();
}
ReplayManager& replay() {
    return *ReplayManager::sharedInstance();
}
const CharacterBase* boss() {
    return CharacterManager::sharedCharacterManager()->getBossCharacter();
}

std::string rankText(int rank, int points) {
    // Either number below 1 counts as unranked: rank 3 with 0 points gives a dash. The suffix
    // follows in both cases.
    return (rank < 1 || points < 1 ? "-" : UtilString::getOrdinalString(rank)) + formatText(kRankSuffix);
}

int tankKind(const HumanTank* tank) {
    // Without a tank in the battle, the selected one decides the portrait. 0 means that there is
    // none, and the bar then gets no picture.
    if (tank) return static_cast<int>(tank->getType());
    const auto selected = ItemDataManager::sharedItemDataManager()->getSelectedTankItemData();
    return selected ? selected->m_class : 0;
}

float siegeTowerRatio() {
    // This also guards the division below; the bar reads full as long as no total is known.
    if (siege().getTowerTotalHP() <= 0) return 1;
    const TowerManager& towers = *TowerManager::sharedTowerManager();
    double hp = 0;
    // A tower that is absent adds nothing but still counts in the total: with 1000 in all, one
    // gone and the other at 400, the result is 0.4.
    for (const TowerBase* tower : {towers.getMultiArrow(), towers.getMultiCannon()}) hp += tower ? tower->getHP() : 0;
    return static_cast<float>(hp / siege().getTowerTotalHP());
}

std::string stageName(const StageTemplate& row) {
    if (row.stageType() == kGuildRaidStage) return formatText(kGuildRaidName);
    switch (row.stageType()) {
        case StageType::Single: return stageTitle(row);
        case StageType::ChapterBoss: return formatText(kChapterBossName);
        case StageType::Temple: return formatText(row.text_ids[1]);
        case StageType::WorldBoss: return formatText(kWorldBossName);
        case StageType::DayBoss: return formatText(kDayBossName);
        // An empty name tells `initStageName` to draw neither the plate nor the text.
        default: return {};
    }
}

}  // namespace

TopDisplays::TopDisplays(SceneGame& scene, const HumanTank* tank) : m_scene(scene) {
    const Size window = winSize();
    kit::image(this, "ui_nonpack/common_header_bg.png", {.at = window.at(anchor::kTop), .anchor = anchor::kTop})
        ->setScaleX(window.width / 34);
    initTopMyHP(tank);
    initTopEnemyHP();
    initGold();
    initDiamond();
    initTime("ui_nonpack/ingamehud_timenum_normal.png");
    // This gives the clock its first text, and may at once exchange its glyphs for the red ones.
    refreshTime();
    initStageName();
    initChatMenu();
}

void TopDisplays::initChatMenu() {
    releaseChatMenu();
    m_chat = kit::button(this, kChatLook, fromCenter(220, winSize().height - 15), [] { kit::open(PopupType::Chat); });
    // Above the HP bars and the clock, which are added at 1.
    m_chat->setZOrder(kChatZ);
}

void TopDisplays::releaseChatMenu() {
    removeAndClear(m_chat);
}

void TopDisplays::initTopMyHP(const HumanTank* tank) {
    m_ownBar = addChild(make<HealthBar>(false), 1);
    // Replay is tested first because the own side is then the recorded attacker, who need not be
    // the present player.
    if (isReplay()) {
        m_ownBar->showPlayer(replay().getAttackerName(), replay().getAttackerLevel());
    } else if (isArena() || isSiege()) {
        m_ownBar->showPlayer(player().getName(), player().getLevel());
    } else if (const int kind = tankKind(tank)) {
        m_ownBar->setPortrait(kit::sprite(UtilString::getTankIngameIconFilename(kind)));
    }

    if (isArena()) m_ownBar->setCaption(rankText(arena().getMyRanking(), arena().getMyArenaPoint()));
    if (isSiege() && !isReplay()) {
        const auto& standing = *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
        initTier(false, standing.createTierInfoLabel(), standing.createTierIconSprite(0.25f, 0.3f, {3, -8}));
    }
}

void TopDisplays::initTopEnemyHP() {
    m_enemyBar = addChild(make<HealthBar>(true), 1);
    // Here the arena is tested before the replay, so a battle that is both takes its enemy from
    // the arena manager.
    if (isArena()) {
        m_enemyBar->showPlayer(arena().getEnemyName(), arena().getEnemyLevel());
        m_enemyBar->setCaption(rankText(arena().getEnemyRanking(), arena().getEnemyScore()));
    } else if (isReplay()) {
        m_enemyBar->showPlayer(replay().getEnemyName(), replay().getEnemyLevel());
    } else if (isSiege()) {
        m_enemyBar->showPlayer(siege().getEnemyName(), siege().getEnemyLevel());
        initTier(true, siege().createTierInfoLabel(), siege().createTierIconSprite(0.25f, 0.3f, {3, -8}));
    } else {
        initStageEnemy();
    }
    if (!usesCards()) initEventMarks();
}

void TopDisplays::initStageEnemy() {
    const StageTemplate* row = stage().getStageTemplate();
    if (!row) return;

    const std::string& icon = row->ingame_icon_img;
    const bool isBoss = stage().isStageModeTypeBoss() || row->stageType() == kGuildRaidStage;
    Sprite* picture =
        icon.empty() ? nullptr : kit::sprite(isBoss || stage().isStageTypeQuest() ? kit::uiFile(icon) : icon);
    // The boss's caption is set further down, so it appears only together with a portrait.
    if (!picture) return;
    picture->setFlippedX(isBoss);
    picture->setScale(isBoss ? 0.65f : 1);
    m_enemyBar->setPortrait(picture);
    if (!stage().hasStageBoss()) return;
    if (const auto* unit = TemplateManager::sharedTemplateManager()->findCharacterTemplate(row->boss_id)) {
        m_enemyBar->setCaption(formatText(unit->text1_id));
    }
}

void TopDisplays::initEventMarks() {
    const StageTemplate* row = stage().getStageTemplate();
    if (!row) return;
    // Gravestones and castles alike: the marks stand where the enemy's bar will be when each event strikes.
    const bool defended = m_scene.getUndeadPortal() != nullptr;
    for (const StageTemplate::Event& event : row->events) {
        if (event.type < 1) continue;
        // Without a portal the marks refer to the boss's HP; as long as there is no boss with a
        // positive maximum, they are put at 0. With a portal, events of negative value get no
        // mark.
        if (!defended) {
            m_enemyBar->addMark(boss() && boss()->getHPMax() > 0 ? event.value : 0);
        } else if (event.value >= 0) {
            m_enemyBar->addMark(event.value);
        }
    }
}

void TopDisplays::initTier(bool enemy, Node* label, Node* icon) {
    // The two plates mirror each other about the centre, and so do the label's anchor, its inset
    // of 13 and the icon's end.
    Node* plate = kit::image(this, "ui_nonpack/header_desc_bg_multi.png",
                             {.at = fromCenter(enemy ? 102 : -102, 292), .flipped = enemy});
    if (!label) return;
    const float width = plate->getContentWidth();
    label->setAnchorPoint(enemy ? anchor::kRight : anchor::kLeft);
    label->setColor(palette::kWhite);
    plate->addChild(label)->setPosition(enemy ? width - 13 : 13, 6);
    if (icon) plate->addChild(icon)->setPosition(enemy ? width : 0, 6);
}

void TopDisplays::refreshMyHP(const HumanTank* tank) {
    // Under arena rules the manager's figure counts, even if a tank is given. With neither, the
    // bar keeps its last value.
    if (hasArenaRules()) {
        m_ownBar->setRatio(arena().getHPMePercentage(), false);
    } else if (tank) {
        m_ownBar->setRatio(tank->getHPPercentage(), true);
    }
}

void TopDisplays::refreshEnemyHP() {
    m_enemyBar->setRatio(enemyRatio(), stage().hasStageBoss());
}

float TopDisplays::enemyRatio() const {
    // The first match wins, so the order matters: siege towers, the enemy's team, all towers, the
    // boss, and last the castle. A boss or castle that is not there reads as full.
    if (isSiege()) return siegeTowerRatio();
    const bool bossless = !stage().hasStageBoss();
    // An arena stage with a boss does not stop here but goes on to the boss's HP.
    if (isArena() || stage().isStageModeTypeDieAllMonsters() || (stage().isStageModeTypeArena() && bossless)) {
        return arena().getHPEnemyPercentage();
    }
    if (stage().isStageModeTypeDestroyAllTower()) return game().getTowerHPPercentage();
    if (!bossless) return boss() ? boss()->getHPPercentage() : 1;
    const UndeadPortal* castle = m_scene.getUndeadPortal();
    return castle ? castle->getHPPercentage() : 1;
}

// Only battles whose gains count show the purse.
void TopDisplays::initGold() {
    if (hasArenaRules() || usesCards()) return;
    m_gold = initCounter(ResourceType::Gold, "ui_nonpack/ingame_rsc_bg_gold.png", -128, palette::kGold);
    refreshGold();
}

void TopDisplays::initDiamond() {
    if (hasArenaRules() || usesCards()) return;
    m_diamonds = initCounter(ResourceType::Diamond, "ui_nonpack/ingame_rsc_bg_dia.png", -60, palette::kDiamond);
    refreshDiamond();
}

TopDisplays::Counter TopDisplays::initCounter(ResourceType type, std::string_view plateFile, float x, Color3 color) {
    Node* plate = kit::image(this, plateFile, fromCenter(x, 292));
    return {type, kit::image(plate, ResourceManager::getSmallResourceIconName(type), {.at = {0, 6}, .scale = 0.85f}),
            kit::label(plate, "", {.at = {10, 6}, .size = 9, .color = color, .anchor = anchor::kLeft})};
}

void TopDisplays::Counter::show(int gained) const {
    // In battles without a purse the counter was never built, so refreshing it there does nothing.
    if (!label) return;
    icon->runAction(skillPulse());
    const ResourceManager& resources = *ResourceManager::getInstance();
    // `gained` must be the battle's whole gain so far, as nothing is added up between calls. The
    // sum is widened first so that it cannot overflow an int.
    const long long amount = static_cast<long long>(resources.GetResource(type)) + gained;
    const long long most = resources.GetUIMax(type);
    // Above the maximum, the maximum is shown with a plus, in a smaller size to make room: 950
    // owned and 100 gained, with a most of 999, give 999+.
    label->setFontSize(amount > most ? 8 : 9);
    label->setText(UtilString::getLongLongNumberString(std::min(amount, most)) + (amount > most ? "+" : ""));
}

void TopDisplays::refreshGold() {
    m_gold.show(game().getGainGold());
}

void TopDisplays::refreshDiamond() {
    m_diamonds.show(game().getGainDiamond());
}

void TopDisplays::initTime(std::string_view glyphs) {
    // The new clock starts empty, so a text must be set after each call, as `refreshTime` does
    // after changing the glyphs.
    removeAndClear(m_time);
    const Size strip = kit::sprite(glyphs)->getContentSize();
    // A picture without width would give glyphs without width; there is then no clock, and
    // `refreshTime` skips its text.
    if (strip.width <= 0) return;
    m_time = addChild(CharMapLabel::create("", glyphs, {strip.width / kTimeGlyphs, strip.height}, '.'), 1);
    m_time->setPosition(fromCenter(0, winSize().height - 10));
}

void TopDisplays::refreshTime() {
    double shown = std::max(game().getPlayTime(), 0.0);
    const double countdown = stage().getStageTimeCountdown();
    // With a time limit the clock shows what is left, never below 0; without one it counts the
    // play time upward.
    if (Util::isOver(countdown, 0.0)) {
        shown = std::max(countdown - shown, 0.0);
        const double caution = stage().getCautionTime();
        // Comparing with the time left before this step makes the warning start only on crossing
        // the threshold. With a limit of 180 and a caution of 30, going from 149.9 to 150.1 played
        // starts it, and the next step does not.
        const bool wasShort = Util::isAbove(caution, countdown - game().getPrePlayTime());
        if (Util::isAbove(caution, shown) && !wasShort) m_scene.createCaution();
        // Rounding down turns the clock red up to a second before the warning: with a caution of
        // 30, already at 30.9 left. The exchange stands last, so the flag is raised only when the
        // other tests hold, and the glyphs change just once.
        if (shown < 60 && std::floor(shown) <= caution && !std::exchange(m_timeIsRed, true)) {
            initTime("ui_nonpack/ingamehud_timenum_red.png");
        }
    }
    const int seconds = static_cast<int>(shown);
    // 75 seconds read 1.15.
    if (m_time) m_time->setText(fmt::format("{}.{:02}", seconds / 60, seconds % 60));
}

void TopDisplays::initStageName() {
    const StageTemplate* row = stage().getStageTemplate();
    const std::string name = row ? stageName(*row) : "";
    if (name.empty()) return;
    const Vec2 at = fromCenter(0, winSize().height - 28);
    // Drawn before the name so that it lies beneath it, at 102 of 255, or 40 percent.
    kit::image(this, "ui_nonpack/common_texttag_bg.png", at)->setOpacity(102);
    kit::label(this, name, {.at = at, .size = 8});
}
