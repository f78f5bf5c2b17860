/*
 * Files resources under template ids in one shared map, for one chosen category at a time. An id
 * is turned into a SaveType by its category and, for characters, by the type in their template
 * row. insertData drops ids that are not of the chosen type, while insertDataAllType may first
 * switch the choice to suit the id. Both go through recordForSaveType, which stores the resource
 * through record and then fills in details from the template.
 */
#include "foundation/debug/EffectInfoDataManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "templates/CharacterTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "templates/TowerTemplate.h"

namespace {

using SaveType = EffectInfoDataManager::SaveType;

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

// Every character answers UnitType1 here, whatever its kind; getSaveType looks at the row to tell
// them apart.
SaveType categorySaveType(int templateId) {
    switch (TemplateType{TemplateManager::getCategoryByTemplateID(templateId)}) {
        case TemplateType::Character: return SaveType::UnitType1;
        case TemplateType::Tank: return SaveType::Tank;
        case TemplateType::Tower: return SaveType::Tower;
        case TemplateType::Missile: return SaveType::Missile;
        case TemplateType::Stage: return SaveType::Stage;
        default: return SaveType::None;
    }
}

SaveType unitSaveType(const CharacterTemplate* unit) {
    // A missing row counts as type 0 and so ends as None, like a type that is not listed.
    switch (unit ? unit->type : 0) {
        case 1: return SaveType::UnitType1;
        case 2: return SaveType::UnitType2;
        case 3: return SaveType::UnitType3;
        case 11:
        case 12:
        case 13: return SaveType::OtherUnit;
        default: return SaveType::None;
    }
}

std::string nameOf(const auto* row) {
    return row ? formatText(row->text1_id) : "";
}

// Being no template, this overload is preferred for a stage row, which keeps its texts in an
// array.
std::string nameOf(const StageTemplate* stage) {
    return stage ? formatText(stage->text_ids[0]) : "";
}

}  // namespace

EffectInfoDataManager* EffectInfoDataManager::sharedEffectInfoDataManager() {
    static EffectInfoDataManager instance;
    return &instance;
}

SaveType EffectInfoDataManager::getSaveType(int templateId) {
    const SaveType type = categorySaveType(templateId);
    // A character of type 12 is UnitType1 by category and ends as OtherUnit; a tank stays Tank
    // without a lookup.
    return type == SaveType::UnitType1 ? unitSaveType(templates().findCharacterTemplate(templateId)) : type;
}

std::string EffectInfoDataManager::getDetailName(int templateId) {
    switch (getSaveType(templateId)) {
        case SaveType::None:
        case SaveType::Missile: return "";
        case SaveType::Tank: return nameOf(templates().findTankTemplate(templateId));
        case SaveType::Tower: return nameOf(templates().findTowerTemplate(templateId));
        case SaveType::Stage: return nameOf(templates().findStageTemplate(templateId));
        // The three numbered unit types and OtherUnit all have their rows among the characters.
        default: return nameOf(templates().findCharacterTemplate(templateId));
    }
}

void EffectInfoDataManager::insertData(int templateId, const std::string& key, const std::string& value) {
    if (m_collecting && getSaveType(templateId) == m_saveType) recordForSaveType(templateId, {key, value});
}

void EffectInfoDataManager::insertDataAllType(int templateId, const std::string& key, const std::string& value) {
    // An id of 0 or less is collected under the category chosen before.
    const SaveType type = templateId > 0 ? categorySaveType(templateId) : SaveType::None;
    // The choice outlasts this call: later insertData calls are compared with it.
    if (type != SaveType::None && type != SaveType::Stage) m_saveType = type;

    recordForSaveType(templateId, {key, value});
    // Stores the resource even where recordForSaveType turned it away. If that call did store it,
    // the key is found and nothing is added twice.
    record(templateId, {key, value});
}

void EffectInfoDataManager::recordForSaveType(int templateId, const ResourceData& resource) {
    using enum SaveType;
    if (m_saveType == None || m_saveType == UnitType2 || m_saveType == OtherUnit || m_saveType == Stage) return;
    // Collecting the third kind of unit, another unit is not one of them.
    if (m_saveType == UnitType3 && unitSaveType(templates().findCharacterTemplate(templateId)) != UnitType3) return;
    EffectInfoData* entry = record(templateId, resource);
    if (!entry) return;

    if (m_saveType == Tank) {
        entry->m_name = nameOf(templates().findTankTemplate(templateId));
    } else if (m_saveType == Tower) {
        if (templates().findTowerTemplate(templateId) && entry->m_name.empty()) {
            engine::log("pEffectInfoData->m_name.empty()");
        }
    } else if (const auto* unit = m_saveType == Missile ? nullptr : templates().findCharacterTemplate(templateId)) {
        entry->m_setId = unit->set_id;
        entry->m_tier = unit->tier;
        entry->m_name = nameOf(unit);
    }
}

EffectInfoData* EffectInfoDataManager::record(int templateId, const ResourceData& resource) {
    EffectInfoData& entry = m_entries[templateId];
    // The first value of a key stays: reporting 1 and then 2 under one key leaves 1. A new id has
    // no keys yet, so the entry just made for it does not stay empty.
    if (std::ranges::count(entry.m_resources, resource.key, &ResourceData::key)) return nullptr;
    entry.m_resources.push_back(resource);
    // Map elements do not move when others are added, so the address stays good until the entries
    // are cleared.
    return &entry;
}
