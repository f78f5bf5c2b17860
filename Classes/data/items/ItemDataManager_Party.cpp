/*
 * Keeps the chosen party in m_bucket as unique ids: one tank, one unit for each hero class and one
 * numen. The setters ignore an id that is not in m_owned, so a slot keeps its earlier choice.
 * setBucketData sorts a flat JSON list into these slots, and getBucketData writes them out again
 * as such a list.
 */
#include <json/value.h>

#include "data/items/ItemDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilJson.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"

void ItemDataManager::setSelectedUnitItemData(int unitClass, const std::string& uniqueId) {
    // The class test also guards the index into units. Whether the unit is really of that class is
    // left to the caller.
    if (isHeroClass(unitClass) && m_owned.contains(uniqueId)) m_bucket.units[unitClass] = uniqueId;
}

void ItemDataManager::setSelectedNumenItemData(const std::string& uniqueId) {
    if (m_owned.contains(uniqueId)) m_bucket.numen = uniqueId;
}

void ItemDataManager::setSelectedNumenItemData(bool selected, const std::string& uniqueId) {
    if (selected) {
        setSelectedNumenItemData(uniqueId);
    } else {
        m_bucket.numen.clear();
    }
}

void ItemDataManager::setSelectedTankItemData(const std::string& uniqueId) {
    if (m_owned.contains(uniqueId)) m_bucket.tank = uniqueId;
}

ItemDataUnitPtr ItemDataManager::getSelectedUnitItemData(int unitClass) const {
    // HasUnitBucket has to come first, since it keeps the index within the array.
    return HasUnitBucket(unitClass) ? getItemDataUnit(unitClass, m_bucket.units[unitClass]) : nullptr;
}

bool ItemDataManager::HasUnitBucket(int unitClass) const {
    return isHeroClass(unitClass) && !m_bucket.units[unitClass].empty();
}

void ItemDataManager::setBucketData(const Json::Value& uniqueIds) {
    // A party missing or of another kind is none said: the one held stays.
    if (!uniqueIds.isArray()) return;
    resetBucketData();
    CookieManager::sharedCookieManager()->SetNewBucketData(false);

    // The kind of each id decides its slot, not its place in the list. If two ids fit one slot the
    // later wins, and an id found as neither tank nor unit is dropped.
    for (const Json::Value& element : UtilJson::asArray(uniqueIds)) {
        const std::string uniqueId = UtilJson::asString(element);
        if (find<ItemDataTank>(uniqueId)) {
            setSelectedTankItemData(uniqueId);
        } else if (const ItemDataUnitPtr unit = find<ItemDataUnit>(uniqueId)) {
            const auto* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit->m_templateId);
            if (row && row->isBossType()) setSelectedNumenItemData(uniqueId);
            // The slot comes from the template's class, not from the one stored in the unit.
            if (row && row->isHumanType()) setSelectedUnitItemData(row->class_, uniqueId);
        }
    }
    updateBucket();
}

Json::Value ItemDataManager::getBucketData() const {
    Json::Value uniqueIds(Json::arrayValue);
    uniqueIds.append(m_bucket.tank);
    // A class without a unit still adds its empty entry, so heroes keep fixed places after the
    // tank. Only the numen at the end may be absent.
    for (int heroClass = 1; heroClass <= kHeroClassCount; ++heroClass) uniqueIds.append(m_bucket.units[heroClass]);
    if (HasNumenBucket()) uniqueIds.append(m_bucket.numen);
    engine::log("[ItemDataManager::getBucketData] bucketSize({})", uniqueIds.size());
    return uniqueIds;
}
