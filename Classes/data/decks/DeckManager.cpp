/*
 * Keeps the decks in one array indexed by type and edits them in two ways. Decks of units go
 * through AddUnitToDeck and InsertUnitToDeck, which test cost and duplicates before admit books
 * the unit, and dismiss takes that booking back. Automatic orders hold only classes and use the
 * order functions, which test nothing. A deck of units needs ResetDeck and then SetMaxCost before
 * it is filled, since the remaining cost decides what it accepts. LoadDeckData and SaveDeckData
 * share one file layout and must change together.
 */
#include "data/decks/DeckManager.h"

#include <json/value.h>

#include <algorithm>
#include <tuple>

#include "data/Lookup.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "foundation/UtilJson.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/UserLevelTemplate.h"
#include "ui/PopupManager.h"

using namespace engine;

namespace {

// KeepDefenceDecks and RestoreDefenceDecks match the slots of m_keptDefence to decks by this
// order.
constexpr std::array kDefenceDecks{DeckType::DefenceArrowTower, DeckType::DefenceCannonTower, DeckType::DefenceCastle};
/// In the order of the file.
constexpr std::array kOrderDecks{DeckType::AutoSingle, DeckType::AutoChapterBoss, DeckType::AutoDayBoss,
                                 DeckType::AutoWorldBoss};

// The range tests here and below rely on the order of the DeckType enumerators; a new type
// inserted between the bounds would join the group.
bool isSiegeDeck(DeckType type) {
    return type >= DeckType::SiegeAttack && type <= DeckType::DefenceCastle;
}

bool isDefenceDeck(DeckType type) {
    return isSiegeDeck(type) && type != DeckType::SiegeAttack;
}

bool isOrderDeck(DeckType type) {
    return type >= DeckType::AutoSingle && type <= DeckType::AutoWorldBoss;
}

/// The arena deck and the parties hold one unit of each class.
bool isPartyDeck(DeckType type) {
    return type >= DeckType::Arena && type <= DeckType::Party3;
}

bool takesOrderOfClasses(DeckType type) {
    return !isSiegeDeck(type) && type != DeckType::Arena;
}

// The name is appended directly, so the writable path has to end with a separator.
std::string filePath() {
    return files::writablePath() + "UserConfig.json";
}

const CharacterTemplate* findUnit(int templateId) {
    return TemplateManager::sharedTemplateManager()->findCharacterTemplate(templateId);
}

bool isEinherjar(const UnitDeckData& entry) {
    const CharacterTemplate* unit = findUnit(entry.templateId);
    return unit && unit->isEinherjarSeries();
}

void insertEntry(UnitDeckInfo& deck, int position, const UnitDeckData& entry) {
    // A position outside the list goes to the nearest end: in a deck of four, -1 becomes 0 and 9
    // becomes 4.
    const int index = std::clamp(position, 0, static_cast<int>(deck.entries.size()));
    deck.entries.insert(deck.entries.begin() + index, entry);
}

// Makes no checks itself. Cost, set id and entry are booked together, and dismiss relies on
// finding all three.
void admit(UnitDeckInfo& deck, int position, const UnitDeckData& entry) {
    deck.spend(entry.cost);
    deck.setIds.push_back(entry.setId);
    insertEntry(deck, position, entry);
}

void dismiss(UnitDeckInfo& deck, std::vector<UnitDeckData>::iterator entry) {
    // The end iterator means that the search found nothing, so removing an absent unit changes
    // nothing.
    if (entry == deck.entries.end()) return;
    deck.spend(-entry->cost);
    std::erase(deck.setIds, entry->setId);
    // Comes last, because the lines above still read the cost and the set id through the iterator.
    deck.entries.erase(entry);
}

/// The greater unit comes first.
auto rankOf(const ItemDataUnit& unit) {
    // The tuple is compared from left to right, so at equal transcendence a tier 5 unit of level 1
    // precedes a tier 4 unit of level 60. The class is negated to put the lower class number
    // first.
    const CharacterTemplate* row = findUnit(unit.m_templateId);
    check(row, "CharacterTemplate does not exist");
    return std::tuple(unit.m_transcendenceLevel, row ? row->tier : 0, unit.m_level, unit.m_strengthenLevel,
                      row ? -row->class_ : 0, unit.m_templateId);
}

}  // namespace

DeckManager* DeckManager::sharedDeckManager() {
    Scheduler::get();  // Made first, so that it outlives the manager.
    static DeckManager instance;
    return &instance;
}

DeckManager::DeckManager() : m_dragScheduler(makeRef<Node>()), m_dragScrollScheduler(makeRef<Node>()) {}

DeckManager::~DeckManager() {
    // Members are destroyed after this body, so the timers are dropped while their target nodes
    // still exist.
    Scheduler::get().unscheduleAll(m_dragScheduler.get());
    Scheduler::get().unscheduleAll(m_dragScrollScheduler.get());
}

UnitDeckInfo& DeckManager::deck(DeckType type) {
    // Casting const away is allowed here because this overload runs on a non-const manager; the
    // lookup stays in one place.
    return const_cast<UnitDeckInfo&>(std::as_const(*this).deck(type));
}

const UnitDeckInfo& DeckManager::deck(DeckType type) const {
    const UnitDeckInfo* found = elementAt(m_decks, static_cast<int>(type));
    // The thirteen entries cover types 0 to 12, so -1 or 13 ends up at entry 0.
    return found ? *found : m_decks.front();
}

bool DeckManager::AddUnitToDeck(DeckType type, const UnitDeckData& entry) {
    UnitDeckInfo& target = deck(type);
    // A unit that costs exactly what remains still fits.
    if (entry.cost > target.remainCost) return false;
    // Party decks are tested by class and the others by set.
    if (isPartyDeck(type) ? IsUseSameClass(type, entry.unitClass) : isSetTaken(type, entry.setId)) return false;
    admit(target, static_cast<int>(target.entries.size()), entry);
    return true;
}

bool DeckManager::InsertUnitToDeck(DeckType type, int position, const UnitDeckData& entry) {
    if (entry.cost > deck(type).remainCost || isSetTaken(type, entry.setId)) return false;
    admit(deck(type), position, entry);
    return true;
}

void DeckManager::RemoveUnitToDeck(DeckType type, const std::string& uniqueId) {
    log("[DeckManager::RemoveUnitToDeck] _type : {}", static_cast<int>(type));
    dismiss(deck(type), std::ranges::find(deck(type).entries, uniqueId, &UnitDeckData::uniqueId));
}

void DeckManager::RemoveUnitToDeck(DeckType type, int unitClass) {
    // Takes out the first entry of that class only.
    dismiss(deck(type), std::ranges::find(deck(type).entries, unitClass, &UnitDeckData::unitClass));
}

void DeckManager::setDeck(DeckType type, const Json::Value& uniqueIds) {
    bool hasEinherjar = false;
    for (const Json::Value& uniqueId : UtilJson::asArray(uniqueIds)) {
        const auto owned = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(UtilJson::asString(uniqueId));
        const CharacterTemplate* unit = owned ? findUnit(owned->m_templateId) : nullptr;
        // Ids that are not owned, have no row or belong to no human type are passed over, and the
        // rest still join.
        if (!unit || !unit->isHumanType()) continue;
        AddUnitToDeck(type, UnitDeckData::of(owned->m_uniqueId, *unit));
        hasEinherjar |= unit->isEinherjarSeries();
    }
    SetHasEinHerzar(type, hasEinherjar);
}

void DeckManager::AddOrderDeck(DeckType type, const UnitDeckData& entry) {
    UnitDeckInfo& order = deck(type);
    // Entries of an order carry no cost, so both cost figures are held at zero.
    order.remainCost = 0;
    order.usedShare = 0;
    order.entries.push_back(entry);
}

void DeckManager::InsertOrderDeck(DeckType type, int position, const UnitDeckData& entry) {
    insertEntry(deck(type), position, entry);
}

void DeckManager::RemoveOrderDeck(DeckType type, int unitClass) {
    std::vector<UnitDeckData>& entries = deck(type).entries;
    const auto found = std::ranges::find(entries, unitClass, &UnitDeckData::unitClass);
    if (found != entries.end()) entries.erase(found);
}

void DeckManager::SetDefaultOrder(DeckType type) {
    if (!takesOrderOfClasses(type)) return;
    // AddOrderDeck appends, so without the reset the default classes would follow the old ones.
    ResetDeck(type);
    for (const int unitClass : TemplateManager::sharedTemplateManager()->globals().m_defaultSummonOrder) {
        AddOrderDeck(type, {.unitClass = unitClass});
    }
}

void DeckManager::SetApplyAll(DeckType type) {
    if (!takesOrderOfClasses(type)) return;
    for (const DeckType other : kOrderDecks) {
        // Resetting the source deck would empty the very list that is being copied.
        if (other == type) continue;
        ResetDeck(other);
        for (const UnitDeckData& entry : GetDeckList(type)) AddOrderDeck(other, {.unitClass = entry.unitClass});
    }
}

void DeckManager::ResetDeck(DeckType type) {
    if (type == kAllDecks) {
        // Replaces the decks only; the kept defence units and the opened deck type stay.
        m_decks = {};
        return;
    }
    deck(type).Reset();
    SetHasEinHerzar(type, false);
}

void DeckManager::KeepDefenceDecks() {
    // Replaces whatever was kept before. Only the entries are stored, not cost limits or towers.
    m_keptDefence.emplace();
    for (std::size_t i = 0; i < kDefenceDecks.size(); ++i) (*m_keptDefence)[i] = deck(kDefenceDecks[i]).entries;
}

bool DeckManager::RestoreDefenceDecks() {
    if (!m_keptDefence) return false;
    for (std::size_t i = 0; i < kDefenceDecks.size(); ++i) {
        UnitDeckInfo& target = deck(kDefenceDecks[i]);
        target.entries.clear();
        target.setIds.clear();
        target.remainCost = target.maxCost;
        // A deck without kept units never reaches admit, so this is its only call of spend after
        // the remaining cost was set by hand.
        target.spend(0);
        for (const UnitDeckData& entry : (*m_keptDefence)[i]) {
            // Skips the rules on purpose. If the edit moved a set from the arrow deck to the
            // cannon deck, the cannon deck still holds it while the arrow deck is refilled, and
            // AddUnitToDeck would refuse it.
            admit(target, static_cast<int>(target.entries.size()), entry);
        }
    }
    m_keptDefence.reset();
    return true;
}

void DeckManager::SetMaxCost(DeckType type, int cost) {
    deck(type).maxCost = cost;
    // Entries already in the deck are not counted: with 10 of 30 spent, setting 30 again makes all
    // 30 available. Call it on an empty deck.
    deck(type).remainCost = cost;
}

void DeckManager::SetTowerInfo(DeckType type, int towerId, int level) {
    deck(type).towerId = towerId;
    deck(type).mTowerLev = level;
}

bool DeckManager::isFullDeck(DeckType type) const {
    // Siege decks are full by cost, party decks by number of units, and other decks never.
    if (isSiegeDeck(type)) return deck(type).remainCost <= 0;
    return isPartyDeck(type) && std::ssize(deck(type).entries) == kHeroClassCount;
}

bool DeckManager::IsUseUnit(DeckType type, const std::string& uniqueId) const {
    return elementWith(deck(type).entries, &UnitDeckData::uniqueId, uniqueId) != nullptr;
}

bool DeckManager::IsUseMultiDeck(const std::string& uniqueId) const {
    return IsUseUnit(DeckType::SiegeAttack, uniqueId) || isDefender(uniqueId);
}

bool DeckManager::IsUseSameGrade(DeckType type, int setId) const {
    return contains(deck(type).setIds, setId);
}

bool DeckManager::IsUseSameClass(DeckType type, int unitClass) const {
    return elementWith(deck(type).entries, &UnitDeckData::unitClass, unitClass) != nullptr;
}

// The three defence decks draw on one pool of sets and units.
bool DeckManager::isSetTaken(DeckType type, int setId) const {
    // A set in the arrow deck is thus barred from the cannon and castle decks too, while the siege
    // attack deck looks only at itself.
    if (!isDefenceDeck(type)) return IsUseSameGrade(type, setId);
    return std::ranges::any_of(kDefenceDecks, [&](DeckType defence) { return IsUseSameGrade(defence, setId); });
}

bool DeckManager::isDefender(const std::string& uniqueId) const {
    return std::ranges::any_of(kDefenceDecks, [&](DeckType defence) { return IsUseUnit(defence, uniqueId); });
}

std::vector<ItemDataUnitPtr> DeckManager::GetUseableUnitListByClass(DeckType type, int unitClass) const {
    const ItemDataManager* owned = ItemDataManager::sharedItemDataManager();
    auto units = unitClass == kAllClasses ? owned->getHeroItemDataList() : owned->getUnitItemDataList(unitClass);
    // Party decks keep their present members on offer. Other decks hide them, and a defence deck
    // also hides units placed in the other two.
    if (!isPartyDeck(type)) {
        std::erase_if(units, [&](const ItemDataUnitPtr& unit) {
            return isDefenceDeck(type) ? isDefender(unit->m_uniqueId) : IsUseUnit(type, unit->m_uniqueId);
        });
    }
    std::ranges::stable_sort(units, compareDeckUnit);
    return units;
}

bool DeckManager::compareDeckUnit(const ItemDataUnitPtr& a, const ItemDataUnitPtr& b) {
    // Strictly greater, as sorting requires: two units of equal rank must not each precede the
    // other.
    return rankOf(*a) > rankOf(*b);
}

void DeckManager::ShowDeck(DeckType type, bool animate) {
    // Set before the popup is shown, so that GetOpendDeckType already answers for it.
    m_openedDeck = type;
    if (isSiegeDeck(type)) PopupManager::sharedPopupManager()->showPopup(PopupType::SiegeDeck, animate);
    if (isOrderDeck(type)) PopupManager::sharedPopupManager()->showPopup(PopupType::AutoDeck, animate);
}

void DeckManager::SaveDeckData() {
    log("[DeckManager::SaveDeckData]");
    Json::Value file;

    const std::vector<UnitDeckData>& attackers = GetDeckList(DeckType::SiegeAttack);
    // The attack deck is wrapped in an outer array of one, and loading reads element 0 of it.
    Json::Value& attackDeck = file["AttackDeck"].append(Json::arrayValue);
    for (const UnitDeckData& entry : attackers) {
        Json::Value& unit = attackDeck.append(Json::objectValue);
        unit["uuid"] = entry.uniqueId;
        unit["templateId"] = entry.templateId;
    }
    SetHasEinHerzar(DeckType::SiegeAttack, std::ranges::any_of(attackers, isEinherjar));

    // The file stores no deck type, only the position in kOrderDecks; reordering that list would
    // give saved orders to other decks.
    for (const DeckType type : kOrderDecks) {
        Json::Value& order = file["AutoDeck"].append(Json::arrayValue);
        for (const UnitDeckData& entry : GetDeckList(type)) order.append(Json::objectValue)["class"] = entry.unitClass;
    }
    files::write(filePath(), file.toStyledString());
}

void DeckManager::LoadDeckData() {
    log("[DeckManager::LoadDeckData]");
    const std::string text = files::read(filePath());
    const Json::Value file = UtilJson::parse(text).value_or(Json::nullValue);
    check(text.empty() || file.isObject(), "UserConfig.json 읽기 실패!");

    // Without a usable file every member reads as null, which gives the defaults.
    loadAttackDeck(UtilJson::element(UtilJson::member(file, "AttackDeck"), 0));
    for (int index = 0; const DeckType type : kOrderDecks) {
        loadOrder(type, UtilJson::element(UtilJson::member(file, "AutoDeck"), index++));
    }
    // Writes the defaults out when the file was missing or unusable. A valid object that lacks a
    // member is left as it is.
    if (!file.isObject()) SaveDeckData();
}

void DeckManager::removeDeckData() {
    // The decks in memory are untouched, and a later SaveDeckData creates the file again.
    files::remove(filePath());
}

void DeckManager::loadAttackDeck(const Json::Value& entries) {
    constexpr DeckType type = DeckType::SiegeAttack;
    const UserLevelTemplate* level = GameDataManager::sharedGameDataManager()->getLevelTemplate();
    ResetDeck(type);
    // Has to precede the loop, because units are accepted against the remaining cost. Without a
    // level row the limit is 0 and any unit with a cost is refused.
    SetMaxCost(type, level ? level->unit_capacity : 0);

    for (const Json::Value& entry : UtilJson::asArray(entries)) {
        const std::string uniqueId = UtilJson::asString(entry, "uuid");
        const CharacterTemplate* unit = findUnit(UtilJson::asInt(entry, "templateId"));
        // A saved unit may no longer be owned or may have lost its row; it is skipped.
        if (!unit || !ItemDataManager::sharedItemDataManager()->getItemData(uniqueId)) continue;
        AddUnitToDeck(type, UnitDeckData::of(uniqueId, *unit));
        if (unit->isEinherjarSeries()) SetHasEinHerzar(type, true);
    }
}

void DeckManager::loadOrder(DeckType type, const Json::Value& entries) {
    if (entries.isNull()) {
        SetDefaultOrder(type);
        return;
    }
    ResetDeck(type);
    for (int position = 0; position < kHeroClassCount; ++position) {
        const int unitClass = UtilJson::asInt(UtilJson::element(entries, position), "class");
        // An entry without a valid hero class takes the class of its place, so a bad third entry
        // becomes class 3 and the order still has kHeroClassCount entries.
        AddOrderDeck(type, {.unitClass = isHeroClass(unitClass) ? unitClass : position + 1});
    }
}
