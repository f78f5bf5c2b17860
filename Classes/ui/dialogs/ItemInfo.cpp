#include "ui/dialogs/ItemInfo.h"

#include "foundation/Text.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"

namespace {

using Row = ItemAttribute::Kind;

constexpr TextId kLevelUpTitle{7996};
constexpr std::array kTankRowNames{TextId{8614}, TextId{8601}, TextId{8616}};

constexpr std::array kHarmlessGimmicks{1, 11, 13};
constexpr std::array kHarmfulGimmicks{2, 10, 12, 14};
constexpr std::array kShootingTowers{1, 2, 3};

template <auto getter>
int valueAt(const TowerTemplate& tower, int level) {
    return static_cast<int>((tower.*getter)(level));
}

struct TowerRow {
    Row kind;
    TextId name;
    int (*value)(const TowerTemplate&, int level);
};

constexpr std::array kTowerRows{
    TowerRow{Row::Tier, TextId{8614}, [](const TowerTemplate& tower, int) { return tower.getTier(); }},
    TowerRow{Row::Level, TextId{10}, [](const TowerTemplate&, int level) { return level; }},
    TowerRow{Row::HP, TextId{7941}, valueAt<&TowerTemplate::getHP>},
    TowerRow{Row::AttackMin, TextId{8625}, valueAt<&TowerTemplate::getAttackMin>},
    TowerRow{Row::AttackMax, TextId{8624}, valueAt<&TowerTemplate::getAttackMax>},
    TowerRow{Row::AttackScope, TextId{8410}, valueAt<&TowerTemplate::getAttackScope>},
    TowerRow{Row::RangeMin, TextId{7807}, valueAt<&TowerTemplate::getAttackRangeMin>},
    TowerRow{Row::RangeMax, TextId{7808}, valueAt<&TowerTemplate::getAttackRangeMax>},
    TowerRow{Row::GoldCapacity, TextId{8518}, valueAt<&TowerTemplate::getmanufactureGoldCapacity>},
    TowerRow{Row::KeyCapacity, TextId{8519}, valueAt<&TowerTemplate::getmanufactureKeyCapacity>},
};

TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

std::vector<Row> rowsOf(const TowerTemplate& tower) {
    const auto isAmong = [&](const auto& classes) { return std::ranges::count(classes, tower.class_) > 0; };
    switch (tower.towerType()) {
        case TowerType::Gimmick:
            if (isAmong(kHarmlessGimmicks)) return {Row::HP, Row::Level, Row::Tier};
            if (!isAmong(kHarmfulGimmicks)) return {};
            return {Row::AttackScope, Row::AttackMax, Row::AttackMin, Row::HP, Row::Level, Row::Tier};
        case TowerType::Tower:
            if (!isAmong(kShootingTowers)) return {};
            return {Row::RangeMax, Row::RangeMin, Row::AttackMax, Row::AttackMin, Row::HP, Row::Level, Row::Tier};
        case TowerType::Control: return {Row::KeyCapacity, Row::GoldCapacity, Row::HP, Row::Level};
        case TowerType::Gate:
        case TowerType::Cage:
        case TowerType::Guild:
        case TowerType::Temple: return {Row::HP, Row::Level, Row::Tier};
        default: return {};
    }
}

void makeAttributeTower(ItemInfo& info, const TowerTemplate& tower) {
    const int nextLevel = std::min(info.level + 1, info.maxLevel);
    for (const Row kind : rowsOf(tower)) {
        if (kind == Row::Tier && info.isLevelUp()) continue;
        const TowerRow& row = *std::ranges::find(kTowerRows, kind, &TowerRow::kind);
        info.attributes.push_back(
            {kind, formatText(row.name), row.value(tower, info.level), row.value(tower, nextLevel)});
    }
}

void makeAttributeTank(ItemInfo& info) {
    for (const TextId name : kTankRowNames) info.attributes.push_back({.name = formatText(name)});
}

void setName(ItemInfo& info, TextId name) {
    info.name = info.isLevelUp() ? formatText(kLevelUpTitle, formatText(name)) : formatText(name);
}

/// What a unit and a war machine have in common.
template <class Fighter>
bool describeFighter(ItemInfo& info, const Fighter* fighter, std::string icon, int maxLevel) {
    if (!fighter) return false;
    setName(info, fighter->text1_id);
    info.icons[0] = std::move(icon);
    info.description = formatText(fighter->text1_id);
    info.costType = ResourceType::Gold;
    info.cost = fighter->getUpgradeGold(info.level + 1);
    info.maxLevel = maxLevel;
    return true;
}

bool describeTower(ItemInfo& info, const TowerTemplate* tower) {
    if (!tower) return false;
    setName(info, tower->text1_id);
    info.icons = {tower->icon_name1, tower->icon_name2, tower->icon_name3};
    info.description = formatText(tower->text2_id);
    info.costType = tower->upgrade_type;
    info.cost = tower->getUpgradeCost(info.level + 1);
    info.maxLevel = templates().globals().m_maxTowerLevel;
    makeAttributeTower(info, *tower);
    return true;
}

bool describe(ItemInfo& info) {
    switch (info.kind) {
        case ItemInfo::Kind::Unit:
            return describeFighter(info, templates().findCharacterTemplate(info.templateId), "cc_unit_archer01.png",
                                   templates().getMaxUnitLevel());
        case ItemInfo::Kind::Tank:
            makeAttributeTank(info);
            return describeFighter(info, templates().findTankTemplate(info.templateId), "ui_nonpack/popup_audhumla.png",
                                   templates().getMaxTankLevel());
        case ItemInfo::Kind::Tower: return describeTower(info, templates().findTowerTemplate(info.templateId));
        case ItemInfo::Kind::Item: return templates().findItemTemplate(info.templateId) != nullptr;
    }
    return false;
}

}  // namespace

std::optional<ItemInfo> makeItemInfo(PopupType popupType, ItemInfo::Kind kind, int templateId, int level) {
    ItemInfo info{.popupType = popupType, .kind = kind, .templateId = templateId, .level = level};
    if (!describe(info)) return std::nullopt;
    return info;
}
