// Acquisition entries: the one form in which replies hand over units, war machines, items, resources and buffs.
#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "net/commands/SharedSteps.h"
#include "templates/BuffTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace UtilJson;

namespace {

constexpr TextId kItemsReceived{720000028};

// The elements of a resource's "variation".
constexpr int kVariationChange = 1;
constexpr int kVariationTotal = 2;

/// Units of this kind are left out of a visited village.
constexpr int kHiddenUnitKind = 1;

constexpr std::pair<ResourceType, const char*> kRegenerationKeys[] = {
    {ResourceType::Heart, "heart_time"},
    {ResourceType::BattlePoint, "battlepoint_time"},
    {ResourceType::ArenaPoint, "arenapoint_time"},
};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

ItemCategory categoryOf(const Json::Value& entry) {
    return ItemCategory{asInt(entry, "type")};
}

ItemDataUnit::Equipment readEquipment(const Json::Value& entry) {
    ItemDataUnit::Equipment items;
    for (int slot = 0; ItemDataItem & item : items) {
        const Json::Value& worn = element(member(entry, "item"), slot++);
        item.m_uniqueId = asString(worn, "unique_id");
        item.m_templateId = asInt(worn, "template_id");
        item.m_category = categoryOf(worn);
        item.m_class = asInt(worn, "class");
        item.m_strengthenLevel = asInt(worn, "enchant_level");
        item.m_enchantPoint = asDouble(worn, "enchant_point");
    }
    return items;
}

/// `create` is the operation of ItemDataManager that files it as the player's own, or as a visited player's.
void createUnit(auto create, const Json::Value& entry, const CharacterTemplate& unit) {
    (owned().*create)(categoryOf(entry), unit.class_, asString(entry, "unique_id"), unit.id, asInt(entry, "level"),
                      asInt(entry, "exp"), asInt(entry, "enchant_level"), asDouble(entry, "enchant_point"),
                      asInt(entry, "transcendence_level"), readEquipment(entry));
}

void createTank(auto create, const Json::Value& entry, const TankTemplate& tank) {
    ItemDataTank::SkillLevels skillLevels{};
    for (int skill = ItemDataTank::kFirstSkill; skill <= ItemDataTank::kLastSkill; ++skill) {
        skillLevels[skill] = asInt(element(member(entry, "skill_level"), skill - ItemDataTank::kFirstSkill));
    }
    (owned().*create)(categoryOf(entry), tank.class_, asString(entry, "unique_id"), tank.id, asInt(entry, "level"),
                      skillLevels);
}

/// The first numen, and the first hero of each class, join the party by themselves.
void selectIfFirst(const std::string& uniqueId, const CharacterTemplate& unit) {
    if (unit.isBossType() && !owned().HasNumenBucket()) {
        CookieManager::sharedCookieManager()->SetNewBucketData(true);
        owned().setSelectedNumenItemData(uniqueId);
    } else if (unit.isHumanType() && !owned().HasUnitBucket(unit.class_)) {
        CookieManager::sharedCookieManager()->SetNewBucketData(true);
        owned().setSelectedUnitItemData(unit.class_, uniqueId);
    }
}

/// Whether an entry to be stored names its unique id. A thing without one could be found by no screen, and the next
/// one would take its place.
bool isStorable(const Json::Value& entry, const TemplateRecord& thing) {
    if (!asString(entry, "unique_id").empty()) return true;
    engine::logError("[GameDataManager::ProcessAcquire] {} comes without a unique id and is not stored", thing.id);
    return false;
}

/// Whether an entry tells `figure` as a number not below zero, when it tells it at all.
bool isFigure(const Json::Value& value) {
    return value.isNull() || (ReplySteps::isOfKind(value, ReplySteps::Kind::Number) && asDouble(value) >= 0);
}

/// What an entry is filed as, for the figures that it must tell.
enum class Filed { Unit, Tank, Item, Other };

/// Whether a piece worn in one of a hero's slots can be told: an empty slot is null, a worn piece names its template
/// and tells its figures as the entry of an item does.
bool isWornPiece(const Json::Value& worn) {
    if (worn.isNull()) return true;
    if (!worn.isObject() || !ReplySteps::isOfKind(member(worn, "template_id"), ReplySteps::Kind::Number)) return false;
    for (const std::string_view figure : {"type", "class", "enchant_level", "enchant_point"}) {
        if (!isFigure(member(worn, figure))) return false;
    }
    return true;
}

/// The figure of an entry that cannot be taken; empty when it can. A hero's or a war machine's level is always told
/// and is at least 1: one of 0 would file a thing that was never had; so is an item's count, which the server always
/// sends. Any other figure that it tells is a number not below zero; one left out is a fresh thing's 0. A hero's
/// worn pieces and a war machine's skill levels that it tells are lists of those.
std::string_view unreadableFigure(const Json::Value& entry, Filed filed) {
    using ReplySteps::Kind;
    const bool levelled = filed == Filed::Unit || filed == Filed::Tank;
    if (levelled && !(ReplySteps::isOfKind(member(entry, "level"), Kind::Number) && asInt(entry, "level") >= 1)) {
        return "level";
    }
    if (filed == Filed::Item && member(entry, "count").isNull()) return "count";
    for (const std::string_view figure :
         {"level", "count", "exp", "enchant_level", "enchant_point", "transcendence_level"}) {
        if (!isFigure(member(entry, figure))) return figure;
    }
    const Json::Value& worn = member(entry, "item");
    if (filed == Filed::Unit && !worn.isNull() && !(worn.isArray() && std::ranges::all_of(worn, isWornPiece))) {
        return "item";
    }
    const Json::Value& skills = member(entry, "skill_level");
    if (filed == Filed::Tank && !skills.isNull() && !(skills.isArray() && std::ranges::all_of(skills, isFigure))) {
        return "skill_level";
    }
    return {};
}

/// Whether an entry can be taken. One that cannot is neither stored nor shown, and what the player holds stays.
bool isReadable(const Json::Value& entry, const TemplateRecord& thing, Filed filed) {
    const std::string_view wrong = unreadableFigure(entry, filed);
    if (wrong.empty()) return true;
    engine::logError("[GameDataManager::ProcessAcquire] {} comes with an unreadable {} and is not taken", thing.id,
                     wrong);
    return false;
}

/// Leaves the thing where the acquisition popups look for it.
void recordResult(const Json::Value& entry, const TemplateRecord& thing, int level) {
    CookieManager::sharedCookieManager()->addGachaResultInfo(
        asInt(entry, "type"), thing.class_, thing.id, asInt(entry, "count"), level, asInt(entry, "enchant_level"));
}

void acquireUnit(const Json::Value& entry, const CharacterTemplate& unit, bool create, bool show) {
    if (create && isStorable(entry, unit)) {
        createUnit(&ItemDataManager::createItemDataUnit, entry, unit);
        selectIfFirst(asString(entry, "unique_id"), unit);
    }
    if (!show) return;

    recordResult(entry, unit, asInt(entry, "level"));
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (scenes->getCurrentSceneType() == SceneType::Shop) {
        scenes->RefreshScene(RefreshCode::Summoned);
    } else {
        PopupManager::sharedPopupManager()->showPopup(PopupType::Acquire);
    }
}

void acquireTank(const Json::Value& entry, const TankTemplate& tank, bool create, bool show) {
    if (create && isStorable(entry, tank)) createTank(&ItemDataManager::createItemDataTank, entry, tank);
    if (!show) return;

    recordResult(entry, tank, asInt(entry, "level"));
    PopupManager::sharedPopupManager()->showPopup(PopupType::TankAcquire);
}

bool isKeptInInventory(const ItemTemplate& item) {
    switch (ItemCategory{item.type}) {
        case ItemCategory::Equipment:
        case ItemCategory::Misc:
        case ItemCategory::Consumable:
        case ItemCategory::Immediate:
        case ItemCategory::Etc: return true;
        default: return false;
    }
}

void acquireItem(const Json::Value& entry, const ItemTemplate& item, bool create, bool show) {
    const int count = asInt(entry, "count");
    if (create && isStorable(entry, item)) {
        owned().createItemDataItem(categoryOf(entry), item.class_, asString(entry, "unique_id"), item.id,
                                   asInt(entry, "enchant_level"), asDouble(entry, "enchant_point"), item.stackable,
                                   count);
    }
    if (!show) return;

    PopupManager* popups = PopupManager::sharedPopupManager();
    if (item.isConsumeItemType() && popups->isOpenPopup(PopupType::StageInfo)) {
        const std::string message = formatText(kItemsReceived, formatText(item.text1_id), count);
        SceneManager::sharedSceneManager()->showSystemMessage(message);
    } else {
        recordResult(entry, item, 1);
        popups->showPopup(PopupType::Acquire);
    }
}

void restartRegeneration(ResourceType type, double start) {
    if (start == 0) start = GameDataManager::sharedGameDataManager()->getServerTime();
    ResourceManager* resources = ResourceManager::getInstance();
    resources->SetLastGenTime(type, start);
    resources->SetNextGenTime(type, resources->GetLastGenTime(type) + resources->GetBaseGenTime(type));
}

void acquireResource(const Json::Value& entry, ResourceType type, RewardDataOut* out) {
    ResourceManager* resources = ResourceManager::getInstance();
    if (type == ResourceType::Gold && has(entry, "bonus_gold_time")) {
        const Json::Value& period = member(entry, "bonus_gold_time");
        resources->setRichKingStartTime(asDouble(period, "start"));
        resources->setRichKingEndTime(asDouble(period, "end"));
    }
    for (const auto& [regenerating, key] : kRegenerationKeys) {
        if (type == regenerating) restartRegeneration(type, asDouble(member(entry, key), "start"));
    }

    const Json::Value& variation = member(entry, "variation");
    const Json::Value& total = has(entry, "variation") ? element(variation, kVariationTotal) : member(entry, "count");
    // A total that cannot be read, or one below zero that nobody can hold, is no amount: what the player holds stays.
    if ((total.isNumeric() || (total.isString() && std::to_string(asInt(total)) == total.asString())) &&
        asInt(total) >= 0) {
        resources->SetResource(type, asInt(total));
    } else {
        engine::logError("[GameDataManager::ProcessAcquire] resource {} without a readable total",
                         static_cast<int>(type));
    }
    if (out) *out = {static_cast<int>(type), asInt(element(variation, kVariationChange))};
}

void acquireBuff(const Json::Value& entry, const BuffTemplate& buff, bool show) {
    if (buff.is(BuffType::Buff)) {
        const Json::Value& variation = member(entry, "variation");
        GameDataManager::sharedGameDataManager()->UpdateBuff(
            buff.class_, {buff.id, asDouble(variation, "end_time"), asDouble(variation, "value")});
    }
    if (!show) return;

    constexpr int kShownAs = static_cast<int>(ItemCategory::Immediate);
    CookieManager::sharedCookieManager()->addGachaResultInfo(kShownAs, buff.class_, buff.id, 1, 1, 0);
    PopupManager::sharedPopupManager()->showPopup(PopupType::Acquire);
}

}  // namespace

void GameDataManager::ProcessAcquire(const Json::Value& entry, bool create, bool show, RewardDataOut* out) {
    const int id = asInt(entry, "template_id");
    switch (templateTypeOf(id)) {
        case TemplateType::Character:
            if (const auto* unit = tables().findCharacterTemplate(id); unit && isReadable(entry, *unit, Filed::Unit)) {
                acquireUnit(entry, *unit, create, show);
            }
            break;
        case TemplateType::Tank:
            if (const auto* tank = tables().findTankTemplate(id); tank && isReadable(entry, *tank, Filed::Tank)) {
                acquireTank(entry, *tank, create, show);
            }
            break;
        case TemplateType::Item:
            if (const auto* item = tables().findItemTemplate(id)) {
                if (item->isResourceType()) acquireResource(entry, ResourceType{item->class_}, out);
                if (isKeptInInventory(*item) && isReadable(entry, *item, Filed::Item))
                    acquireItem(entry, *item, create, show);
            }
            break;
        case TemplateType::Buff:
            if (const auto* buff = tables().findBuffTemplate(id)) acquireBuff(entry, *buff, show);
            break;
        default: break;
    }
}

std::string_view GameDataManager::unreadableFigureOf(const Json::Value& entry) {
    const int id = asInt(entry, "template_id");
    switch (templateTypeOf(id)) {
        case TemplateType::Character: return unreadableFigure(entry, Filed::Unit);
        case TemplateType::Tank: return unreadableFigure(entry, Filed::Tank);
        case TemplateType::Item: {
            // Only what is kept on a shelf has a count of its own; a resource tells its total.
            const ItemTemplate* item = tables().findItemTemplate(id);
            return unreadableFigure(entry, item && isKeptInInventory(*item) ? Filed::Item : Filed::Other);
        }
        default: return {};
    }
}

bool GameDataManager::isShownThing(const Json::Value& entry) {
    const int id = asInt(entry, "template_id");
    const TemplateManager& known = tables();
    const bool named = [&] {
        switch (templateTypeOf(id)) {
            case TemplateType::Character: return known.findCharacterTemplate(id) != nullptr;
            case TemplateType::Tank: return known.findTankTemplate(id) != nullptr;
            case TemplateType::Item: {
                const ItemTemplate* item = known.findItemTemplate(id);
                return item && isKeptInInventory(*item);
            }
            case TemplateType::Buff: return known.findBuffTemplate(id) != nullptr;
            default: return false;
        }
    }();
    return named && unreadableFigureOf(entry).empty();
}

void GameDataManager::addVisiterInvenInfo(const Json::Value& entry) {
    const int id = asInt(entry, "template_id");
    if (const CharacterTemplate* unit = tables().findCharacterTemplate(id)) {
        if (unit->kind != kHiddenUnitKind) createUnit(&ItemDataManager::createVisiterItemDataUnit, entry, *unit);
    } else if (const TankTemplate* tank = tables().findTankTemplate(id)) {
        createTank(&ItemDataManager::createVisiterItemDataTank, entry, *tank);
    }
}
