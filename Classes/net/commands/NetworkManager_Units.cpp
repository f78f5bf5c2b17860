// The commands that make heroes, war machines and towers stronger, and the two that a running battle sends.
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

using namespace ReplySteps;
using namespace UtilJson;

namespace {

/// The global table gives the charge as the HUD shows it, in tens.
constexpr int kEnergyPerPoint = 10;

TeamUIManager& selections() {
    return *TeamUIManager::sharedTeamUIManager();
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
    if (has(data, "bucket")) owned().setBucketData(member(data, "bucket"));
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
    const Json::Value* data = takeData(reply, {{"unit", Kind::Object}});
    if (!data) return;
    // The gauge plays up to the level and experience said here; without them it would play to whatever the last
    // feeding left.
    const Json::Value& unit = member(*data, "unit");
    if (refuseLacking(reply, unit, {{"level", Kind::Number}, {"exp", Kind::Number}}, "the unit's")) return;
    applyAlarms(*data);
    applyResources(*data);
    reloadInventory(*data);
    cookies().setToLevel(asInt(unit, "level"));
    cookies().setToExp(asInt(unit, "exp"));
    refreshScene(RefreshCode::ExpItemUsed);
}

void responseUnitPromotion(const Json::Value& reply) {
    // The show presents the promoted hero, which only this reply names.
    const Json::Value* data = takeData(reply, {{"upgrade", Kind::Object}});
    if (!data) return;
    takePromotion(*data);
    refreshScene(RefreshCode::UnitPromoted);
}

void responseUnitEnchant(const Json::Value& reply) {
    if (!accept(reply)) return refreshPopupsThenScene(RefreshCode::UnitEnchanted);
    // The altar replaces the hero with the record said here, and tells the outcome by "result".
    if (!hasData(reply)) return refuseUnreadable(reply, "its data");
    if (refuseLacking(reply, dataOf(reply), {{"result", Kind::Flag}, {"item", Kind::Object}})) return;
    if (refuseLacking(reply, member(dataOf(reply), "item"), {{"unique_id", Kind::Text}, {"template_id", Kind::Number}},
                      "the hero's"))
        return;
    applyAlarms(dataOf(reply));
    applyResources(dataOf(reply));

    const UnitEnchantSet* choice = selections().GetUnitEnchantSet();
    if (!choice) return;
    std::ranges::for_each(choice->materialIds, removeFromParties);
    const RefreshData text(dataText(reply));
    refreshPopups(RefreshCode::UnitEnchanted, text);
    refreshScene(RefreshCode::UnitEnchanted, text);
}

void responeseUnitTranscendence(const Json::Value& reply) {
    // The ceremony replaces the hero with the record said here.
    const Json::Value* data = takeData(reply, {{"item", Kind::Object}});
    if (!data) return;
    if (refuseLacking(reply, member(*data, "item"), {{"unique_id", Kind::Text}, {"template_id", Kind::Number}},
                      "the hero's"))
        return;
    applyAlarms(*data);
    applyResources(*data);

    const UnitTranscendenceSet* choice = selections().GetUnitTranscendenceSet();
    if (!choice) return;
    removeFromParties(choice->materialId);
    refreshScene(RefreshCode::UnitPromoted, RefreshData(dataText(reply)));
}

void responseCharacterCombine(const Json::Value& reply) {
    const Json::Value* found = takeData(reply, {{"soulstone", Kind::Object}});
    if (!found) return;
    const Json::Value& data = *found;
    if (refuseLacking(reply, member(data, "soulstone"), {{"unique_id", Kind::Text}, {"template_id", Kind::Number}},
                      "the pieces'"))
        return;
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
    if (refuseLacking(reply, item, {{"unique_id", Kind::Text}, {"template_id", Kind::Number}, {"level", Kind::Number}},
                      "the record's"))
        return;
    applyAlarms(dataOf(reply));
    applyResources(dataOf(reply));
    replaceOwned(item);
    refreshScene(RefreshCode::LevelledUp, RefreshData(asInt(item, "level")));
}

void responseTankSkillLevelUp(const Json::Value& reply) {
    // The skill's new level is in the inventory that comes with it.
    const Json::Value* data = takeData(reply, {{"inven", Kind::Array}});
    if (!data) return;
    applyAlarms(*data);
    applyResources(*data);
    reloadInventory(*data);
    refreshPopups(RefreshCode::TankSkillLevelledUp);
}

void responseTowerUpgrade(const Json::Value& reply) {
    // The towers' levels are in their decks; emptied without them, the castle would stand unmanned.
    const Json::Value* data = takeData(reply, {{"defense_unit_data", Kind::Array}});
    if (!data) return;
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
