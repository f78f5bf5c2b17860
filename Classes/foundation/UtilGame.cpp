/*
 * Answers small questions from constant tables and from the game's managers, keeping no state of
 * its own. Draw orders and line numbers convert into one another by arithmetic on the constants,
 * while tiers, buffs and numina go through array lookups with a fallback for unknown input. The
 * numen queries form a chain: selected item, character template, boss class, numen type, numen
 * template. Preloading runs down from the chosen units to their skills and on to missiles, ending
 * in the texture cache.
 */
#include "foundation/UtilGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/TempleManager.h"
#include "data/modes/WorldBossManager.h"
#include "engine/render/TextureCache.h"
#include "foundation/SoundManager.h"
#include "foundation/vocabulary/Palette.h"
#include "rig/CharacterResourceManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/battle/NumenTemplate.h"
#include "templates/modes/BossStageTemplate.h"

using namespace engine;

namespace {

/// What the tables say where they name no file.
constexpr std::string_view kNoFile = "empty";

// Each line has two draw orders: its units, then their effects.
constexpr int kFirstLineOrder = 57;
constexpr int kOrdersPerLine = 2;
// Indexed by line. The line count and the range of valid draw orders follow from this array's
// size, so adding a height adds a line.
constexpr std::array kLineHeights{80.f, 75.f, 70.f, 65.f};
constexpr int kLineCount = kLineHeights.size();

// Tier 1 sits at index 0, and the array's size is also the highest tier that knownTier accepts.
constexpr std::array kTierColors{palette::kGrey,   palette::kGreen, palette::kBlue,
                                 palette::kPurple, palette::kGold,  palette::kOrange};

// The defaults double as the "not found" answer: type 0, boss value 0 and an empty icon name.
struct Numen {
    int type = 0;
    BossClass boss{};
    std::string_view icon;
};

constexpr std::array kNumina{
    Numen{1, BossClass::Heimdallr, "ui_nonpack/b_skill_god_06.png"},
    Numen{2, BossClass::Freyja, "ui_nonpack/b_skill_god_02.png"},
    Numen{3, BossClass::Freyr, "ui_nonpack/b_skill_god_07.png"},
    Numen{4, BossClass::Elune, "ui_nonpack/b_skill_god_08.png"},
    Numen{5, BossClass::Tyr, "ui_nonpack/b_skill_god_09.png"},
    Numen{6, BossClass::Thor, "ui_nonpack/b_skill_god_01.png"},
};

struct BuffOption {
    int buffType;
    int itemOptionType;
};

constexpr std::array kBuffOptions{BuffOption{4, 1}, BuffOption{20, 2}, BuffOption{22, 6}, BuffOption{24, 8},
                                  BuffOption{25, 4}};

const TemplateManager& templates() {
    // Dereferenced without a test, so the template manager has to exist before any of the lookups
    // below run.
    return *TemplateManager::sharedTemplateManager();
}

bool isLineOrder(int order) {
    // With four lines the range is 57 to 64: the upper bound is the order that a fifth line would
    // start at, 65, and is itself excluded.
    return order >= kFirstLineOrder && order < UtilGame::getDrawOrderUnit(kLineCount);
}

/// Stage ids count a hundred to a chapter.
bool isChapterStage(int stageId, int numberInChapter) {
    constexpr int kLastChapter = 9;
    const int chapter = stageId / 100;
    // Stage 302 is chapter 3, number 2. Stage 1002 fails because its chapter would be 10, and ids
    // below 100 fail because their chapter is 0.
    return chapter >= 1 && chapter <= kLastChapter && stageId % 100 == numberInChapter;
}

int knownTier(int tier) {
    // Tiers outside 1 to 6 are shown as tier 1, which keeps the color index in bounds and the
    // sprite names within the known tiers.
    return tier >= 1 && tier <= std::ssize(kTierColors) ? tier : 1;
}

// Searches by whichever member `key` points to, so one table serves both directions of the
// conversion. The row is returned by value, and a miss gives a default Numen instead of an error.
template <class Key>
Numen findNumen(Key Numen::*key, Key value) {
    const auto found = std::ranges::find(kNumina, value, key);
    return found != kNumina.end() ? *found : Numen{};
}

void preloadEffect(std::string_view name) {
    TextureCache::get().load(fmt::format("effect/{}.png", name));
}

}  // namespace

namespace UtilGame {

int getDrawOrderUnit(int line) {
    return kFirstLineOrder + kOrdersPerLine * line;
}

int getDrawOrderUnitEffect(int line) {
    return getDrawOrderUnit(line) + 1;
}

float getLineHeightByDrawOrder(int order) {
    return isLineOrder(order) ? getLineHeightByLineIndex(getLineIndexByDrawOrder(order)) : 0;
}

float getLineHeightByLineIndex(int line) {
    // A line outside the table, negative ones included, takes the last height, 65.
    return line >= 0 && line < kLineCount ? kLineHeights[line] : kLineHeights.back();
}

int getLineIndexByDrawOrder(int order) {
    // Integer division maps a line's unit order and its effect order to the same index: 59 and 60
    // both give 1.
    return isLineOrder(order) ? (order - kFirstLineOrder) / kOrdersPerLine : 0;
}

bool isStagePortal(int stageId) {
    return isChapterStage(stageId, 1);
}

bool isStageCastle(int stageId) {
    return isChapterStage(stageId, 2);
}

int getWorldBossCharacterID() {
    // Two lookups follow one another, from the boss stage to the ordinary stage that it names; if
    // either is missing the answer is 0.
    const auto* bossStage =
        templates().findBossStageTemplate(WorldBossManager::getInstance()->getWorldBossStageTemplateId());
    const auto* stage = bossStage ? templates().findStageTemplate(bossStage->stage_id) : nullptr;
    return stage ? stage->boss_id : 0;
}

float getUnitExpPercentage(const CharacterTemplate* unit, int level, int exp) {
    if (!unit || level <= 0) return 0;
    // getMaxExp is read as a running total, so the previous level's value is where this level
    // begins. With totals of 200 at level 2 and 300 at level 3, a level 3 unit with 250 exp is at
    // 0.5.
    const int lower = level > 1 ? unit->getMaxExp(level - 1) : 0;
    const int upper = unit->getMaxExp(level);
    // These two exits also protect the division: past them exp lies strictly between the bounds,
    // so the divisor is above zero.
    if (exp <= lower) return 0;
    if (exp >= upper) return 1;
    return static_cast<float>(exp - lower) / static_cast<float>(upper - lower);
}

Color3 getTierColor(int tier) {
    return kTierColors[knownTier(tier) - 1];
}

std::string getTierStarSpriteName(int tier) {
    return fmt::format("ui_nonpack/common_icon_tier{:02}.png", knownTier(tier));
}

std::string getTierUnitBGSpriteName(int tier) {
    return fmt::format("ui_nonpack/b_unit_bg_tier{:02}.png", knownTier(tier));
}

std::string getTranscendenceStarIconSpriteName(int level) {
    // The 0 before the number is literal text and not padding: level 3 ends in
    // "transcendence03.png".
    return fmt::format("ui_nonpack/common_icon_tier06_transcendence0{}.png", level);
}

std::string getTranscendenceStarIconSpriteName(std::string_view name) {
    return fmt::format("ui_nonpack/{}.png", name);
}

int convertBuffTypeToItemOptionType(int buffType) {
    const auto found = std::ranges::find(kBuffOptions, buffType, &BuffOption::buffType);
    return found != kBuffOptions.end() ? found->itemOptionType : 0;
}

void playSpawnUnitSound(const CharacterTemplate* unit) {
    if (!unit) return;
    // In these two modes the unit's own sound gives way to "empty.wav". That name differs from
    // kNoFile, so it still reaches playEffect.
    const bool silent =
        TempleManager::sharedInstance()->isTempleMode() || ArenaManager::sharedInstance()->isArenaMode();
    const std::string name = silent ? "empty.wav" : unit->sound_spawn;
    if (!name.empty() && name != kNoFile) SoundManager::getInstance()->playEffect(name, false);
}

int convertNumenTypeToBossType(int numenType) {
    return static_cast<int>(findNumen(&Numen::type, numenType).boss);
}

int convertBossTypeToNumenType(int bossType) {
    // A class that belongs to no numen finds no row and gives type 0.
    return findNumen(&Numen::boss, BossClass{bossType}).type;
}

std::string getNumenIconNameByNumenType(int numenType) {
    return std::string(findNumen(&Numen::type, numenType).icon);
}

std::string getNumenIconNameByBossType(int bossType) {
    return std::string(findNumen(&Numen::boss, BossClass{bossType}).icon);
}

int getNumenTypeAtGame() {
    const int templateId = getSelectedNumenCharacterTemplateIDAtStageInfo();
    const auto* numen = templateId ? templates().findCharacterTemplate(templateId) : nullptr;
    // The character's class number is its boss class, which is what links the selected item to a
    // row of kNumina.
    return numen ? convertBossTypeToNumenType(numen->class_) : 0;
}

const NumenTemplate* getNumenTemplateAtGame() {
    // The lookup is made even when no numen is selected, then with type 0.
    return templates().findNumenTemplateByType(getNumenTypeAtGame());
}

int getNumenTemplateIDAtGame() {
    const NumenTemplate* numen = getNumenTemplateAtGame();
    return numen ? numen->id : 0;
}

int getNumenNeedSummonItemCount() {
    const NumenTemplate* numen = getNumenTemplateAtGame();
    return numen ? numen->use_item_count : 0;
}

int getSelectedNumenCharacterTemplateIDAtStageInfo() {
    const auto numen = ItemDataManager::sharedItemDataManager()->getSelectedNumenItemData();
    return numen ? numen->m_templateId : 0;
}

int getNumenSummonItemCount() {
    const auto item = ItemDataManager::sharedItemDataManager()->getItemDataConsumeItemSummonNumen();
    return item ? item->m_itemCount : 0;
}

void doPreloadingMissile(int missileId) {
    constexpr int kDrawnBySkeleton = 2;
    const auto* missile = templates().findMissileTemplate(missileId);
    // Missiles of other resource types are passed over without loading anything.
    if (missile && missile->resource_type == kDrawnBySkeleton) preloadEffect(missile->resource_name);
}

void doPreloadingSkill(int skillId) {
    const auto* skill = templates().findSkillTemplate(skillId);
    if (!skill) return;
    // The table may leave the effect out in two ways, as an empty string or as the word "empty";
    // neither may become a file name.
    if (!skill->preload.empty() && skill->preload != kNoFile) preloadEffect(skill->preload);
    if (skill->missile_id > 0) doPreloadingMissile(skill->missile_id);
}

void doPreloadingCharacter(int characterId) {
    const auto* unit = templates().findCharacterTemplate(characterId);
    if (!unit) return;
    TextureCache::get().load(CharacterResourceManager::getPngFilename(unit->resource_name));
    // Repeats are not filtered, so a skill shared by several units is requested from the cache
    // once for each of them.
    for (const auto& skill : unit->skills) {
        if (skill.id > 0) doPreloadingSkill(skill.id);
    }
    if (unit->skill_appearance > 0) doPreloadingSkill(unit->skill_appearance);
}

void doPreloadingHumanCharacters() {
    constexpr int kLastSlot = 6;
    // Slots count from 1, and a slot without a unit is skipped without ending the loop.
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        const auto unit = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(slot);
        if (unit) doPreloadingCharacter(unit->m_templateId);
    }
}

}  // namespace UtilGame
