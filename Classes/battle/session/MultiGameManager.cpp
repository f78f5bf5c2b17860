/*
 * Prepares a siege and deals out the attacker's units while it runs. initMulti writes the player's
 * war machine, deck and guild buffs into ReplayManager, and the draws read the deck back from
 * there, not from the player's own data. setEnemyInfo fills the defender from the server's match,
 * which the ranking, the tier badge and the score change then rely on. The draws share a list of
 * used deck indexes, which initUnitDeckCount clears.
 */
#include "battle/session/MultiGameManager.h"

#include <algorithm>

#include "battle/session/ReplayManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/player/GameDataManager.h"
#include "data/siege/TierBadge.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/WarfareTemplate.h"

using namespace engine;
using namespace UtilJson;

namespace {

// Bounds the random redraws; after that generateUnitDeckIndex searches in order.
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
        // A card whose unit is not found among the player's items is left out of both the deck and
        // the units, so each id in m_deck has its record in m_units.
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

// Sums the energy that the garrison's units require by class. Ids are looked up among the
// defender's units, so those must be read first; an id that is not found adds nothing.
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
    // Comes before the check for a war machine, so without one the replay is left reset and the
    // deck counts stay as they were.
    replay->reset();
    const ItemDataTankPtr tank = ItemDataManager::sharedItemDataManager()->getSelectedTankItemData();
    if (!tank) return;

    replay->setTankInfo({.m_type = tank->m_class, .m_level = tank->m_level, .m_skillLevels = tank->m_skillLevels});
    replay->setAttackerInfo(describePlayer());
    // Counts the deck held by the replay, so it must follow setAttackerInfo.
    initUnitDeckCount();
}

void MultiGameManager::setEnemyInfo(const Json::Value& match) {
    // The lists below are appended to, so the previous opponent has to be cleared first.
    m_enemy.reset();
    m_enemy.m_uuid = asString(match, "uuid");
    m_enemy.m_name = asString(match, "name");
    m_enemy.m_photoUrl = asString(match, "photo_url");
    m_enemy.m_level = asInt(match, "level");
    m_enemy.m_score = asInt(match, "score");
    m_enemy.m_totalUsers = asInt(match, "total_user");
    m_enemy.m_warfareId = asInt(match, "warfare_id");
    m_enemy.m_rank = asInt(match, "rank");

    // The units are read before the towers, because the cost of each garrison is worked out from
    // them.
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
    // Towers that compare equal keep the order in which the match lists them.
    std::ranges::stable_sort(m_enemy.m_towers, compareEnemyTower);

    // Only the ids of the buffs are kept; their end times are dropped.
    for (const auto& [buffId, endTime] : numberedMembers(member(match, "guild_buff")))
        m_enemy.m_buffs.push_back(buffId);
    m_enemy.m_guildName = asString(match, "guild_name");
    m_enemy.m_guildLevel = asInt(match, "guild_level");
    m_enemy.m_guildIconBack = asInt(match, "guild_icon_b");
    m_enemy.m_guildIconFront = asInt(match, "guild_icon_f");
}

float MultiGameManager::getEnemyRankingRatio() const {
    constexpr float kLast = 100;
    if (m_enemy.m_rank <= 0 || m_enemy.m_totalUsers <= 0) return 0;
    // A place past the count is among the last, not the first.
    if (m_enemy.m_rank > m_enemy.m_totalUsers) return kLast;
    // A percentage in which lower is better: place 25 of 200 gives 12.5. The casts avoid an
    // integer division, which would give 0 for every place but the last.
    return static_cast<float>(m_enemy.m_rank) / static_cast<float>(m_enemy.m_totalUsers) * 100;
}

Label* MultiGameManager::createTierInfoLabel() const {
    return TierBadge::createLabel({.points = m_enemy.m_score,
                                   .rank = m_enemy.m_rank,
                                   .total = m_enemy.m_totalUsers,
                                   .ratio = getEnemyRankingRatio()});
}

Sprite* MultiGameManager::createTierIconSprite(float iconScale, float gradeScale, Vec2 step) const {
    // The icon goes by the tier id sent with the match, while the label goes by score and rank.
    return TierBadge::createIcon(tables().findWarfareTemplate(m_enemy.m_warfareId), iconScale, gradeScale, step);
}

// Keeps the result in m_changeScore as well as returning it. A loss at a score of 0 changes
// nothing.
int MultiGameManager::getChangeScore(bool win) {
    if (!win && m_score == 0) return m_changeScore = 0;

    const GlobalTemplate& globals = tables().globals();
    const int defendersLead = pointsOfTier(m_enemy.m_warfareId) - pointsOfTier(m_flagWarfareId);
    // The defender's lead in tier points is added on a win and taken off on a loss. With a base of
    // 30, a defender worth 50 and a flag tier worth 40, a win gives 40 and a loss 20, before the
    // limits.
    const int change = globals.m_changeScore1 + (win ? defendersLead : -defendersLead);
    // The lower limit is applied first, so the upper one prevails should the two ever cross.
    m_changeScore = std::min(std::max(change, globals.m_changeScore2), globals.m_changeScore3);
    return m_changeScore;
}

void MultiGameManager::initUnitDeckCount() {
    m_deckTotal = m_deckRest = static_cast<int>(ReplayManager::sharedInstance()->getAttackerDecks().size());
    m_usedDeckIndexes.clear();
}

void MultiGameManager::minusUnitDeckRest() {
    // Drawing a unit does not lower the rest; that is done only by this call, which stops at 0.
    m_deckRest = std::max(m_deckRest - 1, 0);
}

bool MultiGameManager::isUsedUnitDeck(int index) const {
    return std::ranges::find(m_usedDeckIndexes, index) != m_usedDeckIndexes.end();
}

// Gives the lowest free index, and also 0 when every index is used, so a result of 0 alone does
// not show that a unit is left.
int MultiGameManager::getNotUsedUnitDeckIndex(int count) const {
    for (int index = 0; index < count; ++index) {
        if (!isUsedUnitDeck(index)) return index;
    }
    return 0;
}

// The count must be at least 1, which generateUnitDeck ensures by returning early on an empty
// deck. With 0 and 2 used out of 3, it redraws until 1 comes up, or finds 1 by the search after
// 100 redraws. Once all are used, it runs through all the redraws and gives 0.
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
    // Marked as used before the lookup, so an index is spent even if no record is found for it.
    m_usedDeckIndexes.push_back(index);
    return replay->getAttackerItemDataUnit(deck[index]);
}

// Takes the first match in deck order, whether or not that unit has been drawn, and marks nothing
// as used. Ids without a record or a template row are passed over.
const ItemDataUnit* MultiGameManager::getRusalkaWarrior() const {
    const ReplayManager* replay = ReplayManager::sharedInstance();
    for (const std::string& uniqueId : replay->getAttackerDecks()) {
        const ItemDataUnit* unit = replay->getAttackerItemDataUnit(uniqueId);
        const CharacterTemplate* row = unit ? tables().findCharacterTemplate(unit->m_templateId) : nullptr;
        if (row && row->isRusalkaWarrior()) return unit;
    }
    return nullptr;
}
