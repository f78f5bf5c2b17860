// The commands that make heroes, war machines and towers stronger, and the two that a running battle sends.
#include <fmt/format.h>

#include <algorithm>

#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/shop/PackageManager.h"
#include "data/stage/StageManager.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/BattleSteps.h"
#include "net/protocol/ReplyTable.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"

using namespace ReplySteps;
using namespace UtilJson;

namespace {

/// The global table gives the charge as the HUD shows it, in tens.
constexpr int kEnergyPerPoint = 10;

TeamUIManager& selections() {
    return *TeamUIManager::sharedTeamUIManager();
}

/// Whether the member is a number not below `least`.
bool isAtLeast(const Json::Value& object, std::string_view key, double least) {
    return isOfKind(member(object, key), Kind::Number) && asDouble(object, key) >= least;
}

/// What a record of a hero or a war machine that a reply hands over lacks, for `refuseUnreadable`: empty when it
/// names a known template and holds every level that the record is stored with, none below its least. Stored as it
/// is, a record without them would be a hero at level 0 that wears nothing. `replaced` is the unique id of the one
/// that it takes the place of, which it must name, and whose template it keeps when that one is held; empty when no
/// one is known.
std::string lackingRecord(const Json::Value& record, const std::string& replaced = {}) {
    if (!record.isObject()) return "the record";
    const Json::Value& uniqueId = member(record, "unique_id");
    if (!uniqueId.isString() || uniqueId.asString().empty()) return "the record's \"unique_id\"";
    const int templateId = asInt(record, "template_id");
    const bool isUnit = templateTypeOf(templateId) == TemplateType::Character;
    const bool isKnown = isUnit ? tables().findCharacterTemplate(templateId) != nullptr
                                : tables().findTankTemplate(templateId) != nullptr;
    if (!isOfKind(member(record, "template_id"), Kind::Number) || !isKnown) return "the record's \"template_id\"";
    if (!replaced.empty()) {
        const ItemDataPtr held = owned().getItemData(replaced);
        if (uniqueId.asString() != replaced || (held && held->m_templateId != templateId))
            return fmt::format("a record of \"{}\"", replaced);
    }
    if (!isAtLeast(record, "level", 1)) return "the record's \"level\"";
    if (isUnit) {
        for (const std::string_view key : {"exp", "enchant_level", "enchant_point", "transcendence_level"}) {
            if (!isAtLeast(record, key, 0)) return fmt::format("the record's \"{}\"", key);
        }
        if (!member(record, "item").isArray()) return "the record's \"item\"";
    } else if (!member(record, "skill_level").isArray()) {
        return "the record's \"skill_level\"";
    }
    return {};
}

/// What a reply's "inven", which takes the place of all that the player owns, lacks: a list, never an empty one (the
/// war machine at least is always held), each of whose entries can be stored, or it would be lost with the rest. Empty
/// when it is fine, or left out where `required` is false.
std::string_view lackingInventory(const Json::Value& data, bool required = true) {
    const Json::Value& inventory = member(data, "inven");
    if (!required && inventory.isNull()) return {};
    if (!inventory.isArray() || inventory.empty()) return "\"inven\"";
    return unreadableEntry(inventory).empty() ? std::string_view{} : "an entry of \"inven\" that can be stored";
}

/// Whether "inven" holds a record of the unique id.
bool inventoryHolds(const Json::Value& data, const std::string& uniqueId) {
    return std::ranges::any_of(asArray(data, "inven"),
                               [&](const Json::Value& entry) { return asString(entry, "unique_id") == uniqueId; });
}

/// The promoted hero is a new unit, which takes the old one's place in every party.
void replaceInParties(const UnitPromotionSet& promotion, const std::string& promotedId) {
    const auto promoted = owned().find<ItemDataUnit>(promotedId);
    const CharacterTemplate* row = promoted ? tables().findCharacterTemplate(promoted->m_templateId) : nullptr;
    for (int party = 1; party <= GameDataManager::kPartyCount; ++party) {
        const DeckType deck = DeckManager::partyDeck(party);
        if (!decks().IsUseUnit(deck, promotion.unitId)) continue;
        decks().RemoveUnitToDeck(deck, promotion.unitId);
        if (!row) continue;
        UnitDeckData entry = UnitDeckData::of(promotedId, *row);
        entry.setId = 0;
        decks().AddUnitToDeck(deck, entry);
    }
    for (const std::string& material : promotion.materialIds) removeFromParties(material);
}

void takePromotion(const Json::Value& data) {
    applyAlarms(data);
    applyResources(data, Acquire::Show);
    cookies().resetGachaResultInfo();

    const Json::Value& promoted = member(data, "upgrade");
    const std::string promotedId = asString(promoted, "unique_id");
    if (!promoted.isNull()) {
        selections().SetMainUniqueId(promotedId);
        selections().setPromotionUnitUniqueID(promotedId);
        PackageManager::sharedPackageManager()->checkUnitPromotion(promoted);
    }
    reloadInventory(data);
    owned().setBucketData(member(data, "bucket"));
    if (const UnitPromotionSet* promotion = selections().GetUnitPromotionSet())
        replaceInParties(*promotion, promotedId);
    takeArenaDeck(data);
}

void refillEnergy() {
    const StageManager* stage = StageManager::getInstance();
    if (stage->isStageEnergyTypeFix()) {
        game().addCurEnergy(kEnergyPerPoint * globals().m_chargeEnergyAmount);
    } else if (HumanTank* tank = battleScene()->getHumanTank(); tank && stage->isStageEnergyTypeCharge()) {
        tank->setEnergyCur(tank->getEnergyMax());
    }
}

void responseUseUnitExpItem(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"unit", Kind::Object}, {"resources", Kind::Array}});
    if (!data) return;
    // The gauge plays up to the level and experience said here; without them it would play to whatever the last
    // feeding left.
    const Json::Value& unit = member(*data, "unit");
    if (refuseLacking(reply, unit, {{"level", Kind::Number}, {"exp", Kind::Number}}, "the unit's")) return;
    if (!isAtLeast(unit, "level", 1) || !isAtLeast(unit, "exp", 0)) return refuseUnreadable(reply, "the unit's growth");
    // The fed hero and the items used up are stored from the inventory, which the gauge is then played over.
    if (const std::string_view missing = lackingInventory(*data); !missing.empty())
        return refuseUnreadable(reply, missing);
    applyAlarms(*data);
    applyResources(*data);
    reloadInventory(*data);
    cookies().setToLevel(asInt(unit, "level"));
    cookies().setToExp(asInt(unit, "exp"));
    refreshScene(RefreshCode::ExpItemUsed);
}

void responseUnitPromotion(const Json::Value& reply) {
    // The show presents the promoted hero, which only this reply names.
    const Json::Value* data =
        takeData(reply, {{"upgrade", Kind::Object}, {"resources", Kind::Array}, {"deck_arena", Kind::Array}});
    if (!data) return;
    // The promoted hero takes the old one's places in the parties from the inventory, and the party from "bucket":
    // without them, or without the hero in them, the parties would lose the hero.
    const Json::Value& promoted = member(*data, "upgrade");
    if (const std::string missing = lackingRecord(promoted); !missing.empty()) return refuseUnreadable(reply, missing);
    if (const std::string_view missing = lackingInventory(*data); !missing.empty())
        return refuseUnreadable(reply, missing);
    if (!inventoryHolds(*data, asString(promoted, "unique_id")))
        return refuseUnreadable(reply, "the promoted hero in \"inven\"");
    if (asArray(*data, "bucket").empty()) return refuseUnreadable(reply, "\"bucket\"");
    takePromotion(*data);
    refreshScene(RefreshCode::UnitPromoted);
}

void responseUnitEnchant(const Json::Value& reply) {
    if (!accept(reply)) return refreshPopupsThenScene(RefreshCode::UnitEnchanted);
    // The altar replaces the hero with the record said here, and tells the outcome by "result".
    if (!hasData(reply)) return refuseUnreadable(reply, "its data");
    if (refuseLacking(reply, dataOf(reply),
                      {{"result", Kind::Flag}, {"item", Kind::Object}, {"resources", Kind::Array}}))
        return;
    if (const Json::Value& result = member(dataOf(reply), "result");
        !result.isBool() && asInt(result) != 0 && asInt(result) != 1)
        return refuseUnreadable(reply, "an outcome of success or failure");
    // The altar puts the record in the place of the hero that it enchanted, and of no other.
    const UnitEnchantSet* choice = selections().GetUnitEnchantSet();
    const std::string chosen = choice ? choice->unitId : std::string{};
    if (const std::string missing = lackingRecord(member(dataOf(reply), "item"), chosen); !missing.empty())
        return refuseUnreadable(reply, missing);
    applyAlarms(dataOf(reply));
    applyResources(dataOf(reply));
    if (!choice) return;

    std::ranges::for_each(choice->materialIds, removeFromParties);
    const RefreshData text(dataText(reply));
    refreshPopups(RefreshCode::UnitEnchanted, text);
    refreshScene(RefreshCode::UnitEnchanted, text);
}

void responeseUnitTranscendence(const Json::Value& reply) {
    // The ceremony replaces the hero with the record said here.
    const Json::Value* data = takeData(reply, {{"item", Kind::Object}, {"resources", Kind::Array}});
    if (!data) return;
    const UnitTranscendenceSet* choice = selections().GetUnitTranscendenceSet();
    const std::string chosen = choice ? choice->unitId : std::string{};
    if (const std::string missing = lackingRecord(member(*data, "item"), chosen); !missing.empty())
        return refuseUnreadable(reply, missing);
    applyAlarms(*data);
    applyResources(*data);
    if (!choice) return;

    removeFromParties(choice->materialId);
    refreshScene(RefreshCode::UnitPromoted, RefreshData(dataText(reply)));
}

void responseCharacterCombine(const Json::Value& reply) {
    const Json::Value* found = takeData(reply, {{"soulstone", Kind::Object}, {"resources", Kind::Array}});
    if (!found) return;
    const Json::Value& data = *found;
    // The pieces left are stored by their count, and the hero made comes in "rewards".
    if (refuseLacking(reply, member(data, "soulstone"),
                      {{"unique_id", Kind::Text}, {"template_id", Kind::Number}, {"count", Kind::Number}},
                      "the pieces'"))
        return;
    if (!isAtLeast(member(data, "soulstone"), "count", 0)) return refuseUnreadable(reply, "the pieces' count");
    if (asArray(data, "rewards").empty()) return refuseUnreadable(reply, "\"rewards\"");
    applyAlarms(data);
    applyResources(data);
    addRewards(data);

    const Json::Value& pieces = member(data, "soulstone");
    owned().remove(asString(pieces, "unique_id"));
    if (asInt(pieces, "count") > 0) acquire(pieces);
    marks().AddNewObject(pieces);
    refreshScene(RefreshCode::HeroCombined, RefreshData(asInt(pieces, "template_id")));
}

void responseItemDataLevelUp(const Json::Value& reply) {
    logNetworkCall();
    if (showPlainError(reply)) return refreshScene(RefreshCode::LevelledUp);
    // The badge and the sound say the level given here, so a reply without the record is no level-up.
    const Json::Value& item = member(dataOf(reply), "item");
    if (!hasData(reply)) return refuseUnreadable(reply, "its data");
    if (refuseLacking(reply, dataOf(reply), {{"resources", Kind::Array}})) return;
    if (const std::string missing = lackingRecord(item, asString(item, "unique_id")); !missing.empty())
        return refuseUnreadable(reply, missing);
    applyAlarms(dataOf(reply));
    applyResources(dataOf(reply));
    replaceOwned(item);
    refreshScene(RefreshCode::LevelledUp, RefreshData(asInt(item, "level")));
}

void responseTankSkillLevelUp(const Json::Value& reply) {
    // The skill's new level is in the inventory that comes with it.
    const Json::Value* data = takeData(reply, {{"inven", Kind::Array}, {"resources", Kind::Array}});
    if (!data) return;
    if (const std::string_view missing = lackingInventory(*data); !missing.empty())
        return refuseUnreadable(reply, missing);
    applyAlarms(*data);
    applyResources(*data);
    reloadInventory(*data);
    refreshPopups(RefreshCode::TankSkillLevelledUp);
}

void responseTowerUpgrade(const Json::Value& reply) {
    // The towers' levels are in their decks; emptied without them, the castle would stand unmanned.
    const Json::Value* data = takeData(reply, {{"defense_unit_data", Kind::Array}, {"resources", Kind::Array}});
    if (!data) return;
    const Json::Value& towers = member(*data, "defense_unit_data");
    // A tower that the tables lack is passed over, as the popup of a newer tower expects; one of no id, level or
    // units is no tower.
    const auto isTower = [](const Json::Value& entry) {
        return isOfKind(member(entry, "tower_id"), Kind::Number) && isAtLeast(entry, "level", 1) &&
               member(entry, "units").isArray();
    };
    if (towers.empty() || !std::ranges::all_of(towers, isTower)) return refuseUnreadable(reply, "the towers");
    applyResources(*data);
    // The castle's deck is refilled over what it holds.
    decks().ResetDeck(DeckType::DefenceCannonTower);
    decks().ResetDeck(DeckType::DefenceArrowTower);
    takeDefenceDecks(*data, DefenceRefill::AfterUpgrade);
    refreshPopupsThenScene(RefreshCode::TowerUpgraded);
}

void responseChargeMana(const Json::Value& reply) {
    // A refusal gives the HUD's charge back, which listens for it; the price paid comes in "resources".
    const Json::Value* data = takeData(reply, {{"resources", Kind::Array}});
    if (!data) return;
    if (asArray(*data, "resources").empty()) return refuseUnreadable(reply, "the price paid");
    applyAlarms(*data);
    applyResources(*data);
    GameUILayer* hud = UtilGame::getGameUILayer();
    if (!hud) return;
    hud->refreshDiamond();
    refillEnergy();
    hud->runActionHideChargeEnergy();
}

void responseCallNumen(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    // The summon items used up come in the inventory, when they were what paid.
    if (const std::string_view missing = lackingInventory(*data, false); !missing.empty())
        return refuseUnreadable(reply, missing);
    applyAlarms(*data);
    reloadInventory(*data);
    applyResources(*data);
}

const ReplyRows kRows{
    {Command::UseExpItem, responseUseUnitExpItem},
    {Command::UnitUpgrade, responseUnitPromotion},
    {Command::UnitEnchant, responseUnitEnchant},
    {Command::UnitTranscendence, responeseUnitTranscendence},
    {Command::SoulstoneMake, responseCharacterCombine},
    {Command::LevelUp, responseItemDataLevelUp},
    {Command::TankSkillLevelUp, responseTankSkillLevelUp},
    {Command::WarfareTowerUpgrade, responseTowerUpgrade},
    {Command::ChargeMana, responseChargeMana},
    {Command::CallNumen, responseCallNumen},
};

}  // namespace

void NetworkManager::requestUseUnitExpItem(const Json::Value& data) {
    sendRequest(Command::UseExpItem, data);
}

void NetworkManager::requestUnitPromotion(const std::string& uniqueId, const std::vector<std::string>& materials) {
    std::vector<std::string> filled = materials;
    std::erase(filled, "");
    sendRequest(Command::UnitUpgrade, {{"unique_id", uniqueId}, {"materials", jsonArray(filled)}});
}

void NetworkManager::requestUnitEnchant() {
    if (const UnitEnchantSet* choice = selections().GetUnitEnchantSet()) {
        sendRequest(Command::UnitEnchant,
                    {{"unique_id", choice->unitId}, {"materials", jsonArray(choice->materialIds)}});
    }
}

void NetworkManager::requestUnitTranscendence(const std::string& target, const std::string& material) {
    sendRequest(Command::UnitTranscendence, {{"unique_id", jsonArray({target, material})}});
}

void NetworkManager::requestCharacterCombine(const std::string& combineId) {
    sendRequest(Command::SoulstoneMake, {{"combine_id", combineId}});
}

void NetworkManager::requestItemDataLevelUp(const std::string& uniqueId) {
    sendRequest(Command::LevelUp, {{"unique_id", uniqueId}});
}

void NetworkManager::requestTankSkillLevelUp(const std::string& uniqueId, int slot) {
    sendRequest(Command::TankSkillLevelUp, {{"unique_id", uniqueId}, {"slot_no", slot - 1}});
}

void NetworkManager::requestTowerUpgrade(int towerId) {
    sendRequest(Command::WarfareTowerUpgrade, {{"tower_id", towerId}});
}

void NetworkManager::requestChargeMana() {
    sendRequest(Command::ChargeMana);
}

void NetworkManager::requestCallNumen(int templateId) {
    sendRequest(Command::CallNumen, {{"template_id", templateId}});
}
