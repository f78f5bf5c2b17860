#include "battle/session/MultiGameManager.h"

#include <algorithm>

#include "battle/session/ReplayManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/player/GameDataManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/WarfareTemplate.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;
using namespace UtilJson;

namespace {

constexpr TextId kRankSuffix{8803};
constexpr TextId kScoreSuffix{8804};
constexpr int kGrades = 5;
constexpr int kMostRedraws = 100;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

MultiAttackerInfo describePlayer() {
    const GameDataManager* player = GameDataManager::sharedGameDataManager();
    MultiAttackerInfo attacker;
    attacker.m_uuid = NetworkManager::sharedNetworkManager()->getUUID();
    attacker.m_level = player->getLevel();
    attacker.m_name = player->getName();
    attacker.m_photoUrl = player->getProfileUrl();

    const DeckManager* decks = DeckManager::sharedDeckManager();
    for (const UnitDeckData& card : decks->GetDeckList(decks->GetUsingDeckIndex())) {
        if (const auto unit = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(card.uniqueId)) {
            attacker.m_units[card.uniqueId] = *unit;
            attacker.m_deck.push_back(card.uniqueId);
        }
    }
    if (const GuildData* guild = GuildDataManager::sharedGuildDataManager()->getMyGuildData()) {
        for (const BuffData& buff : guild->getActiveBuffs()) {
            if (buff.templateId > 0) attacker.m_buffs.push_back(buff.templateId);
        }
    }
    return attacker;
}

int energyOfGarrison(const MultiTowerData& tower, const MultiEnemyInfo& defender) {
    int energy = 0;
    for (const std::string& uniqueId : tower.m_unitIds) {
        const ItemDataUnit* unit = defender.getItemDataUnit(uniqueId);
        if (unit) energy += tables().getRequireEnergyClass(unit->m_class);
    }
    return energy;
}

/// A tier that has no row is worth nothing.
int pointsOfTier(int tierId) {
    const WarfareTemplate* tier = tables().findWarfareTemplate(tierId);
    return tier ? tier->reward_warfare_point : 0;
}

}  // namespace

MultiGameManager* MultiGameManager::sharedInstance() {
    static MultiGameManager instance;
    return &instance;
}

void MultiGameManager::initMulti() {
    ReplayManager* replay = ReplayManager::sharedInstance();
    replay->reset();
    const ItemDataTankPtr tank = ItemDataManager::sharedItemDataManager()->getSelectedTankItemData();
    if (!tank) return;

    replay->setTankInfo({.m_type = tank->m_class, .m_level = tank->m_level, .m_skillLevels = tank->m_skillLevels});
    replay->setAttackerInfo(describePlayer());
    initUnitDeckCount();
}

void MultiGameManager::setEnemyInfo(const Json::Value& match) {
    m_enemy.reset();
    m_enemy.m_uuid = asString(match, "uuid");
    m_enemy.m_name = asString(match, "name");
    m_enemy.m_photoUrl = asString(match, "photo_url");
    m_enemy.m_level = asInt(match, "level");
    m_enemy.m_score = asInt(match, "score");
    m_enemy.m_totalUsers = asInt(match, "total_user");
    m_enemy.m_warfareId = asInt(match, "warfare_id");
    m_enemy.m_rank = asInt(match, "rank");

    for (const Json::Value& entry : asArray(match, "units")) {
        if (entry.isNull()) continue;
        ItemDataUnit unit;
        setJsonToUnitData(entry, unit);
        m_enemy.m_units[unit.m_uniqueId] = unit;
    }
    for (const Json::Value& entry : asArray(match, "defense_unit_data")) {
        if (entry.isNull()) continue;
        MultiTowerData& tower = m_enemy.m_towers.emplace_back();
        setJsonToMultiTowerData(entry, tower);
        tower.m_deckCost = energyOfGarrison(tower, m_enemy);
    }
    std::ranges::stable_sort(m_enemy.m_towers, compareEnemyTower);

    for (const auto& [buffId, endTime] : numberedMembers(member(match, "guild_buff")))
        m_enemy.m_buffs.push_back(buffId);
    m_enemy.m_guildName = asString(match, "guild_name");
    m_enemy.m_guildLevel = asInt(match, "guild_level");
    m_enemy.m_guildIconBack = asInt(match, "guild_icon_b");
    m_enemy.m_guildIconFront = asInt(match, "guild_icon_f");
}

float MultiGameManager::getEnemyRankingRatio() const {
    if (m_enemy.m_rank <= 0 || m_enemy.m_totalUsers < m_enemy.m_rank) return 0;
    return static_cast<float>(m_enemy.m_rank) / static_cast<float>(m_enemy.m_totalUsers) * 100;
}

Node* MultiGameManager::createTierInfoLabel() const {
    if (m_enemy.m_score == 0 && m_enemy.m_rank == 0 && m_enemy.m_totalUsers == 0) return nullptr;

    const bool ranked = m_enemy.m_score > 0 && m_enemy.m_rank >= 1;
    const std::string text = formatPattern("%d%s / %s%s (%0.1f%%)", m_enemy.m_score, formatText(kScoreSuffix),
                                           ranked ? UtilString::getNumberString(m_enemy.m_rank) : "-",
                                           formatText(kRankSuffix), ranked ? getEnemyRankingRatio() : 0.0f);
    return kit::label(nullptr, text, {.at = {13, 6}, .size = 8, .anchor = anchor::kLeft});
}

Sprite* MultiGameManager::createTierIconSprite(float iconScale, float gradeScale, Vec2 step) const {
    const WarfareTemplate* tier = tables().findWarfareTemplate(m_enemy.m_warfareId);
    if (!tier) return nullptr;

    Sprite* badge = make<Sprite>();
    kit::image(badge, formatPattern("ui_nonpack/multi_tiericon_0%d.png", tier->type), {.scale = iconScale});
    Vec2 at{step.x * -2, step.y};
    for (int grade = kGrades; grade >= 1; --grade, at.x += step.x) {
        kit::image(badge, "ui_nonpack/multi_tiericon_grade_bg.png", {.at = at, .scale = gradeScale});
        if (grade < tier->class_) continue;
        kit::image(badge, "ui_nonpack/multi_tiericon_grade_icon.png", {.at = at, .scale = gradeScale, .z = grade});
    }
    return badge;
}

int MultiGameManager::getChangeScore(bool win) {
    if (!win && m_score == 0) return 0;

    const GlobalTemplate& globals = tables().globals();
    const int defendersLead = pointsOfTier(m_enemy.m_warfareId) - pointsOfTier(m_flagWarfareId);
    const int change = globals.m_changeScore1 + (win ? defendersLead : -defendersLead);
    return std::min(std::max(change, globals.m_changeScore2), globals.m_changeScore3);
}

void MultiGameManager::initUnitDeckCount() {
    m_deckTotal = m_deckRest = static_cast<int>(ReplayManager::sharedInstance()->getAttackerDecks().size());
    m_usedDeckIndexes.clear();
}

void MultiGameManager::minusUnitDeckRest() {
    m_deckRest = std::max(m_deckRest - 1, 0);
}

bool MultiGameManager::isUsedUnitDeck(int index) const {
    return std::ranges::find(m_usedDeckIndexes, index) != m_usedDeckIndexes.end();
}

int MultiGameManager::getNotUsedUnitDeckIndex(int count) const {
    for (int index = 0; index < count; ++index) {
        if (!isUsedUnitDeck(index)) return index;
    }
    return 0;
}

int MultiGameManager::generateUnitDeckIndex(int count) const {
    int index = randomInt(0, count - 1);
    int redraws = 0;
    for (; isUsedUnitDeck(index) && redraws < kMostRedraws; ++redraws) index = randomInt(0, count - 1);
    log("[MultiGameManager::generateUnitDeckIndex] whileCount : {}", redraws);
    return isUsedUnitDeck(index) ? getNotUsedUnitDeckIndex(count) : index;
}

const ItemDataUnit* MultiGameManager::generateUnitDeck() {
    const ReplayManager* replay = ReplayManager::sharedInstance();
    const std::vector<std::string>& deck = replay->getAttackerDecks();
    if (deck.empty()) return nullptr;

    const int index = generateUnitDeckIndex(static_cast<int>(deck.size()));
    log("[MultiGameManager::generateUnitDeck] count : {}, index : {}", m_usedDeckIndexes.size(), index);
    m_usedDeckIndexes.push_back(index);
    return replay->getAttackerItemDataUnit(deck[index]);
}

const ItemDataUnit* MultiGameManager::getRusalkaWarrior() const {
    const ReplayManager* replay = ReplayManager::sharedInstance();
    for (const std::string& uniqueId : replay->getAttackerDecks()) {
        const ItemDataUnit* unit = replay->getAttackerItemDataUnit(uniqueId);
        const CharacterTemplate* row = unit ? tables().findCharacterTemplate(unit->m_templateId) : nullptr;
        if (row && row->isRusalkaWarrior()) return unit;
    }
    return nullptr;
}
