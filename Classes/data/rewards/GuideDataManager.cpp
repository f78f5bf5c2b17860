/*
 * Picks the first guide row that suits the battle just fought and records that it was shown.
 * getGuide stores the situation, then runs checkGuideData over the rows in table order; that
 * applies the cheap filters first and leaves the test of what the player owns to checkClass. A
 * match goes to setGuideDataWrite, which marks the whole class and saves the client data. The rows
 * must have been loaded by init beforehand, or no guide is ever found.
 */
#include "data/rewards/GuideDataManager.h"

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "foundation/Util.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalData.h"
#include "templates/TemplateManager.h"
#include "templates/UnitKinds.h"
#include "templates/screens/GuideTemplate.h"

namespace {

// The values of a row's type, matched against the battle's result in checkGuideData.
constexpr int kAfterWin = 100;
constexpr int kAfterLoss = 101;

/// A guide row's "class".
enum class GuideTest {
    UnitLevelUp = 1,
    UnitPromotion = 2,
    UnitEnchant = 3,
    TankUpgrade = 4,
    TankSkillLevelUp = 5,
    Equipment = 6,
    AtStage = 7,
    AtStageAlternate = 8,
};

/// Points the inventory at the first unit that an owned item could level.
bool guideToUnitLevelUp() {
    // Classes are searched in ascending order and the search stops at the first match, so a lower
    // class wins over a higher one.
    auto* owned = ItemDataManager::sharedItemDataManager();
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        for (const auto& unit : owned->getUnitItemDataList(unitClass)) {
            const auto* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit->m_templateId);
            // The null test has to come before row->tier is read. A unit at the top level is
            // passed over even when a fitting item is owned.
            if (unit->m_level == TemplateManager::sharedTemplateManager()->getMaxUnitLevel() || !row ||
                !owned->HasLevelUpItem(row->tier))
                continue;
            // A side effect of a successful test: the unit and its class are selected together, so
            // that the inventory opens on the right page.
            TeamUIManager::sharedTeamUIManager()->setGuideUnitId(unit->m_uniqueId);
            TeamUIManager::sharedTeamUIManager()->setSelectedTeamSettingUnitCategory(unitClass);
            return true;
        }
    }
    return false;
}

}  // namespace

GuideDataManager* GuideDataManager::sharedGuideDataManager() {
    static GuideDataManager instance;
    return &instance;
}

// The list is emptied first because initData only appends; a second load would otherwise hold each
// row twice.
void GuideDataManager::init() {
    m_guides.clear();
    initData();
}

void GuideDataManager::initData() {
    for (const auto& [id, row] : TemplateManager::sharedTemplateManager()->getGuideTemplates())
        m_guides.push_back({row, GameDataManager::sharedGameDataManager()->getGuideSatateByID(id)});
}

const GuideData* GuideDataManager::getGuide(bool won, int value, int stage, int kind) {
    // Stored before the loop, because checkGuideData and checkClass read the situation from the
    // member.
    m_situation = {won, value, stage, kind};
    for (const GuideData& guide : m_guides) {
        if (!checkGuideData(guide)) continue;
        setGuideDataWrite(guide);
        // Points into m_guides, so it is valid only until the list is next loaded.
        return &guide;
    }
    return nullptr;
}

void GuideDataManager::setGuideDataWrite(const GuideData& shown) {
    auto* player = GameDataManager::sharedGameDataManager();
    for (GuideData& guide : m_guides) {
        // Marking goes by class and not by id: if three rows share class 4, showing one of them
        // marks all three.
        if (guide.m_template->class_ != shown.m_template->class_) continue;
        guide.m_state = GuideData::kShown;
        player->setGuideStateData(guide.m_template->id, guide.m_state);
    }
    // Saved once after the loop rather than once for each row.
    player->saveClientData();
}

bool GuideDataManager::checkGuideData(const GuideData& guide) const {
    const GuideTemplate& row = *guide.m_template;
    if (row.kind != m_situation.kind) return false;
    if (row.loop != 0 && guide.m_state == GuideData::kShown) return false;
    if (GameDataManager::sharedGameDataManager()->getLevel() < row.end_lv) return false;
    if (row.type != (m_situation.won ? kAfterWin : kAfterLoss)) return false;
    // The class test comes first, so the roll is made only for a row that otherwise fits. A rate
    // below 1 means no roll at all, and the row passes.
    return checkClass(row) && (row.rate < 1 || Util::getRandom(100) <= row.rate);
}

bool GuideDataManager::checkClass(const GuideTemplate& row) const {
    auto* owned = ItemDataManager::sharedItemDataManager();
    // A class number without an enumerator is still a valid value of the enum; it matches no case
    // and ends at the final return as false.
    switch (GuideTest{row.class_}) {
        case GuideTest::UnitLevelUp: return guideToUnitLevelUp();
        case GuideTest::UnitPromotion: return owned->isEnableGuideUnitPromotion();
        case GuideTest::UnitEnchant: return owned->isEnableGuideUnitEnchant();
        case GuideTest::TankUpgrade: return owned->isEnableGuideTankUpgrade();
        case GuideTest::TankSkillLevelUp: return owned->isEnableGuideTankSkillLevelUp();
        // A single piece of equipment is not enough; it takes at least two.
        case GuideTest::Equipment: return owned->getEquipItemDataList().size() > 1;
        case GuideTest::AtStage:
        case GuideTest::AtStageAlternate: {
            // The row's stage is not a stage number but the id of a global data row, whose value
            // is the stage to compare.
            const GlobalData* stage = TemplateManager::sharedTemplateManager()->findGlobalData(row.stage);
            return stage && stage->m_value == m_situation.stage;
        }
    }
    return false;
}
