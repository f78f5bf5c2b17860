/*
 * Holds the parts of the shared scratch pad that need more than a plain assignment: taking results
 * out of the acquisition list, reserving a popup or a stage, and queueing finished collections.
 * The acquisition list is drained through one private helper, whichever way the entry was picked.
 * Stage limits, collection records and gauge settings come from the game data and template
 * singletons.
 */
#include "foundation/CookieManager.h"

#include <algorithm>
#include <iterator>

#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"

using namespace engine;

CookieManager* CookieManager::sharedCookieManager() {
    static CookieManager instance;
    return &instance;
}

C_BuyResultInfo CookieManager::getBuyResultInfo() {
    // Type 0 marks the slot as empty, so a record parked with that type is passed over in favour
    // of the list.
    if (m_buyResult.type != 0) return std::exchange(m_buyResult, {});
    // The flag is set beforehand because taking an entry keeps the caller's value. With an empty
    // list the caller gets this record back, its type still 0.
    C_BuyResultInfo next{.fromResultList = true};
    getGachaResultWithErase(next);
    return next;
}

void CookieManager::addGachaResultInfo(int type, int classType, int templateId, int count, int level,
                                       int enchantLevel) {
    // The values follow the field order of the record, where both levels come before the count,
    // unlike the parameters.
    m_gachaResults.push_back({type, classType, templateId, level, enchantLevel, {}, count, true});
}

bool CookieManager::getGachaResultWithErase(C_BuyResultInfo& info) {
    if (m_gachaResults.empty()) return false;
    // Shuffling happens here, by a fresh draw at each take; the list itself stays in the order of
    // arrival.
    const int index = m_gachaResultType == GachaResultType::Shuffled ? Util::getRandom(getGachaResultInfoCount()) : 0;
    takeGachaResult(static_cast<std::size_t>(index), info);
    return true;
}

bool CookieManager::takeLastGachaResultOf(TemplateType category, C_BuyResultInfo& info) {
    const auto newest = std::ranges::find_if(m_gachaResults.rbegin(), m_gachaResults.rend(), [&](const auto& result) {
        return templateTypeOf(result.templateId) == category;
    });
    if (newest == m_gachaResults.rend()) return false;
    // The base of a reverse iterator lies one past its element: for a match at index 3 it points
    // to index 4, hence the minus one.
    takeGachaResult(static_cast<std::size_t>(std::distance(m_gachaResults.begin(), newest.base()) - 1), info);
    return true;
}

// The index must be valid, as the callers ensure. The entry is copied out before the erase
// destroys it, and the caller's extra values and list flag survive the overwrite.
void CookieManager::takeGachaResult(std::size_t index, C_BuyResultInfo& info) {
    C_BuyResultInfo taken = m_gachaResults[index];
    m_gachaResults.erase(m_gachaResults.begin() + static_cast<std::ptrdiff_t>(index));
    taken.extra = info.extra;
    taken.fromResultList = info.fromResultList;
    info = taken;
}

// Looks at the oldest entry even when the order is shuffled. Tier 4 and above counts as rare; an
// id without a character template does not.
bool CookieManager::getFirstGachaResultByRareUnit() const {
    constexpr int kHighestCommonTier = 3;
    if (m_gachaResults.empty()) return false;
    const auto* unit = TemplateManager::sharedTemplateManager()->findCharacterTemplate(m_gachaResults[0].templateId);
    return unit && unit->tier > kHighestCommonTier;
}

C_BuyResultInfo CookieManager::getLastGachaResultInfo() const {
    return m_gachaResults.empty() ? C_BuyResultInfo{} : m_gachaResults.back();
}

// The order falls back to shuffled too, so a caller that wants the list in order must choose that
// again after a reset.
void CookieManager::resetGachaResultInfo() {
    m_gachaResults.clear();
    m_gachaResultType = GachaResultType::Shuffled;
}

void CookieManager::setFirstBuyDiamondState(int packIndex, bool state) {
    m_diamondPack = packIndex;
    m_diamondPackFirstBuy = state;
}

void CookieManager::setItemInfo(std::string uniqueId, int kind, int value, int templateId, int level) {
    m_itemInfo = {std::move(uniqueId), kind, value, templateId, level};
}

void CookieManager::setReservePopup(PopupType type) {
    log("[CookieManager::setReservePopup] type : {}", static_cast<int>(type));
    m_reservedPopup = type;
}

void CookieManager::resetReservePopup() {
    log("[CookieManager::resetReservePopup]");
    m_reservedPopup.reset();
}

void CookieManager::setReservedStage(int stage) {
    log("[CookieManager::setReservedStage] stage : {}", stage);
    setReservePopup(PopupType::StageInfo);
    // The lower bound is applied last, so the result is at least 1 even if the highest stage is 0.
    // With a highest stage of 12, 40 becomes 12 and -3 becomes 1.
    m_reservedStage = std::max(1, std::min(stage, GameDataManager::sharedGameDataManager()->getMaxStage()));
}

// Drops whatever popup is reserved at the time, even one that was set after the stage.
void CookieManager::resetReservedStageInfo() {
    m_reservedStage = 0;
    resetReservePopup();
}

void CookieManager::setUnlockStageInfo(bool unlocked, int stage) {
    m_unlockStage.unlocked = unlocked;
    if (stage <= 0) return;
    m_unlockStage.hasStage = true;
    m_unlockStage.stage = stage;
}

void CookieManager::AddCompleteTankCollection(int id) {
    // An id is queued once: it is skipped while it waits here and also when the player's data
    // already has it.
    const bool known = std::ranges::count(m_completeTankCollections, id) ||
                       GameDataManager::sharedGameDataManager()->IsUseTankCollection(id);
    if (!known) m_completeTankCollections.push_back(id);
}

int CookieManager::GetCompleteTankCollection() {
    if (m_completeTankCollections.empty()) return 0;
    const int id = m_completeTankCollections.front();
    m_completeTankCollections.pop_front();
    GameDataManager::sharedGameDataManager()->pushTankCollectionData(id);
    return id;
}

void CookieManager::setAdventurePoint(Vec2 point, int slot) {
    if (isAdventureSlot(slot)) m_adventurePoints[slot] = point;
}

Vec2 CookieManager::getAdventurePoint(int slot) const {
    return isAdventureSlot(slot) ? m_adventurePoints[slot] : Vec2{};
}

void CookieManager::setToLevel(int level) {
    // An empty value shuts out every level but 0. A 7 set first is dropped and the getter still
    // gives 1; after a 0, the 7 is kept.
    if (m_toLevel || level == 0) m_toLevel = level;
}

// Uses the experience values as they stand, so both must be set before. The division drops the
// remainder: a gain of 250 over 60 steps gives 4, a gain of 50 gives 0. A divisor below 1 counts
// as 1.
void CookieManager::CalcExpAniInterval() {
    const int steps = TemplateManager::sharedTemplateManager()->globals().m_expAniDivisor;
    m_expAniInterval = (m_toExp - m_fromExp) / std::max(steps, 1);
}

void CookieManager::setDebateSortBy(int order) {
    m_debateSortBy = std::clamp(order, 0, 1);
}

void CookieManager::SetBlockInfo(int kind, std::string heading, std::string caption, std::string message,
                                 std::string period) {
    m_block = {kind, std::move(heading), std::move(caption), std::move(message), std::move(period)};
}

void CookieManager::setplatformLoginInfo(int type, std::string platformId, bool initSet) {
    m_platformLogin = {initSet, type, std::move(platformId)};
}

void CookieManager::resetLogout() {
    log("[CookieManager::resetLogout]");
    m_logout = false;
}
