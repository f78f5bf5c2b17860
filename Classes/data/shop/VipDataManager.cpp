/*
 * Holds the player's VIP level and diamond counter, derives benefits from the table row of that
 * level, and carries a level rise through to its announcement. A server reply enters through
 * refreshVipInfo, which stores the numbers, refreshes the screens and, on a rise, sets flags.
 * Later calls to checkVipLevelUp and showVipLevelUpEffect consume those flags, so the announcement
 * can wait for a suitable scene. Benefit getters look the row up afresh on each call, so they
 * follow a level change at once but depend on init having collected the rows.
 */
#include "data/shop/VipDataManager.h"

#include <algorithm>
#include <ranges>

#include "data/Lookup.h"
#include "data/modes/DayBossDataManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "templates/BuffTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/DayBossTemplate.h"
#include "templates/shop/VipEffectTemplate.h"
#include "templates/shop/VipTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

namespace {

constexpr int kCaveWelcomeDialogue = 610108002;
constexpr int kVillageWelcomeDialogue = 610108000;
constexpr int kDialogueZ = 99;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// Guards the methods that store server values or raise the level-up flags. The getters do not ask,
// and go on answering from the level held.
bool isVipOn() {
    return tables().globals().m_vipOpen != 0;
}

/// `base` raised by a column of the row; 0 without a row.
int benefit(const VipTemplate* row, int VipTemplate::*column, int base = 0) {
    // The base is lost along with the row: a base of 5 and a column of 2 give 7, but a null row
    // gives 0, not 5.
    return row ? base + row->*column : 0;
}

// Here the column is subtracted: a base of 30 and a column of 5 give 25. Nothing clamps the
// result, so the table has to keep the column within the base.
float shortenedTime(const VipTemplate* row, int VipTemplate::*column, float base) {
    return row ? base - static_cast<float>(row->*column) : 0;
}

}  // namespace

VipDataManager* VipDataManager::sharedVipDataManager() {
    static VipDataManager instance;
    return &instance;
}

void VipDataManager::init() {
    // Without this, a second init would append every row again and the benefit lines would appear
    // twice.
    removeAll();
    for (const VipTemplate* level : tables().getVipTemplates() | std::views::values) addVipData(level);
    for (const VipEffectTemplate* effect : tables().getVipEffectTemplates() | std::views::values) {
        addVipEffectData(effect);
    }
}

// Drops the collected rows only. The player's level, diamond counter and pending announcement
// flags survive, so init can run again without losing them.
void VipDataManager::removeAll() {
    m_levels.clear();
    m_effects.clear();
    m_benefits.clear();
}

void VipDataManager::refreshVipInfo(const Json::Value& reply) {
    if (!isVipOn()) return;
    // Taken before the reply is applied, since it is the only record of the level to compare with
    // and later becomes m_previousLevel.
    const int oldLevel = m_level;
    // A reply without either, or with one of another kind or below zero, says nothing of it: the value held stands.
    const auto readNumber = [&reply](std::string_view key, int& held) {
        const Json::Value& value = UtilJson::member(reply, key);
        if (ReplySteps::isOfKind(value, ReplySteps::Kind::Number) && UtilJson::asInt(value) >= 0) {
            held = UtilJson::asInt(value);
        }
    };
    readNumber("vip_level", m_level);
    readNumber("vip_counter", m_diamondCount);
    // Withdraws an effect still waiting from an earlier reply; only a rise in this one sets it
    // again. The refreshes below run before the new flags are set, so screens redraw with the new
    // level while the effect is still off.
    m_showLevelUpEffect = false;
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::VipChangedForScene);
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::VipChangedForPopups);
    if (m_level <= oldLevel) return;

    m_previousLevel = oldLevel;
    m_levelUp = true;
    m_showLevelUpEffect = true;
    // A jump from 0 straight to 3 counts as the first level too, because only the old level is
    // tested.
    if (oldLevel == 0) firstVipLevelUp();
}

void VipDataManager::setVipLevel(int level) {
    if (isVipOn()) m_level = level;
}

void VipDataManager::setDiamondBuyCount(int count) {
    if (isVipOn()) m_diamondCount = count;
}

const VipTemplate* VipDataManager::findVipDataByVipLevel(int level) const {
    const auto found = std::ranges::find(m_levels, level, &VipTemplate::type);
    return found == m_levels.end() ? nullptr : *found;
}

float VipDataManager::getVipGagePercent() const {
    const VipTemplate* row = findVipDataByVipLevel();
    if (!row) return 0;
    // Returning a full gauge here also keeps a zero threshold out of the division. Below the top
    // level, 250 diamonds against a buy_dia_max of 1000 give 0.25.
    if (m_level == kMaxVipLevel || row->buy_dia_max <= 0) return 1;
    return static_cast<float>(m_diamondCount) / static_cast<float>(row->buy_dia_max);
}

// Gives the whole threshold of the current level, not what is still missing: with 250 of 1000
// diamonds counted it returns 1000.
int VipDataManager::getNeedNextVipLevelDiamond() const {
    const VipTemplate* row = findVipDataByVipLevel();
    return row ? row->buy_dia_max : -1;
}

int VipDataManager::getVipBuffPercent() const {
    const VipTemplate* row = m_level > 0 ? findVipDataByVipLevel() : nullptr;
    const BuffTemplate* buff = row ? tables().findBuffTemplate(row->buff_id) : nullptr;
    if (!buff) return 0;
    // 1.15 times 100 is a hair below 115.
    constexpr double kRoundingSlack = 1e-6;
    // The buff value is a multiplier, and the cast cuts off decimals. For 1.15 the slack lifts the
    // product past 115, giving 15; without it the cast would yield 114 and the result would be 14.
    return static_cast<int>(buff->getValue(1, 0) * 100 + kRoundingSlack) - 100;
}

void VipDataManager::setVipBenefitData(int level) {
    if (!isVipOn()) return;
    // Filters a copy, so m_effects stays complete for the next level asked for. The lines keep
    // their order, and a level without lines leaves the list empty.
    m_benefits = m_effects;
    std::erase_if(m_benefits, [level](const VipEffectTemplate* effect) { return effect->type != level; });
}

const VipEffectTemplate* VipDataManager::getVipBenefitData(int index) const {
    const auto* effect = elementAt(m_benefits, index);
    return effect ? *effect : nullptr;
}

int VipDataManager::getBenefitMagicShopRefreshCount() const {
    return benefit(findVipDataByVipLevel(), &VipTemplate::mshop_normal_refresh);
}

int VipDataManager::getBenefitVipMagicShopRefreshCount() const {
    return benefit(findVipDataByVipLevel(), &VipTemplate::mshop_vip_refresh);
}

int VipDataManager::getBenefitActingPowerBuyCount(int shopClass) const {
    const VipTemplate* row = findVipDataByVipLevel();
    const GlobalTemplate& globals = tables().globals();
    switch (shopClass) {
        case shop_class::kHeart: return benefit(row, &VipTemplate::add_buy_count_food, globals.m_actingPowerBuyCount);
        case shop_class::kBattlePoint:
            return benefit(row, &VipTemplate::add_buy_count_battlepoint, globals.m_actingPowerBuyCount);
        case shop_class::kArenaPoint:
            return benefit(row, &VipTemplate::add_buy_count_arenapoint, globals.m_actingPowerBuyCount2);
        default: return 0;
    }
}

int VipDataManager::getBenefitManufacturePrice(int price) const {
    const VipTemplate* row = findVipDataByVipLevel();
    // The cast rounds toward zero: a price of 101 at a rate of 0.5 becomes 50. Without a row the
    // result is 0, not the price passed in.
    return row ? static_cast<int>(price * row->manufacture_resource_rate) : 0;
}

int VipDataManager::getBenefitWarfarePlayCount() const {
    return benefit(findVipDataByVipLevel(), &VipTemplate::add_warfare_playcount);
}

int VipDataManager::getSiegePlayAllowance() const {
    // The global count is added outside the benefit lookup, so it still stands when the level has
    // no row.
    return TemplateManager::sharedTemplateManager()->globals().m_warfarePlayCount + getBenefitWarfarePlayCount();
}

int VipDataManager::getBenefitBonusGold() const {
    return benefit(findVipDataByVipLevel(), &VipTemplate::add_bonus_gold);
}

int VipDataManager::getBenefitBonusGoldMax() const {
    return benefit(findVipDataByVipLevel(), &VipTemplate::add_bonus_gold_max);
}

int VipDataManager::getBenefitBonusDiamond() const {
    return benefit(findVipDataByVipLevel(), &VipTemplate::add_bonus_dia);
}

float VipDataManager::getBenefitBonusExpChangeTime() const {
    const float base = tables().globals().m_vipBonusExpChangeTime;
    return shortenedTime(findVipDataByVipLevel(), &VipTemplate::bonus_exp_change_time, base);
}

float VipDataManager::getBenefitBonusExpFullTime() const {
    const float base = tables().globals().m_vipBonusExpFullTime;
    return shortenedTime(findVipDataByVipLevel(), &VipTemplate::bonus_exp_full_time, base);
}

int VipDataManager::getBenefitDayBossRespawnMaxCount() const {
    const DayBossData* boss = DayBossDataManager::getInstance()->getSelectedBossData();
    const DayBossTemplate* day = boss ? boss->getTemplate() : nullptr;
    // The base comes from the boss currently selected, so the answer changes with the selection
    // and is 0 while there is none.
    return day ? benefit(findVipDataByVipLevel(), &VipTemplate::add_buy_count_dayboss, day->max_count) : 0;
}

int VipDataManager::getBenefitTempleRechargeMaxCount() const {
    const int base = tables().globals().m_templeRechargeMaxCount;
    return benefit(findVipDataByVipLevel(), &VipTemplate::add_buy_count_sanctuary, base);
}

void VipDataManager::setVipLevelUp(bool levelUp) {
    if (isVipOn()) m_levelUp = levelUp;
}

void VipDataManager::setFirstVipLevelUp(bool first) {
    if (isVipOn()) m_firstLevelUp = first;
}

// The VIP shop opens with the first level, and its badge with it.
void VipDataManager::firstVipLevelUp() {
    setFirstVipLevelUp(true);
    NetworkManager::sharedNetworkManager()->requestBadgeInfo(false);
}

void VipDataManager::checkVipLevelUp() {
    if (!m_levelUp) return;
    if (m_firstLevelUp) announceFirstLevel();

    const MagicShop& vipShop = MagicShopDataManager::sharedMagicShopDataManager()->shop(MagicShopType::Vip);
    if (vipShop.isOpen() && hasShopGradeRisen()) {
        // Returns without clearing m_levelUp. Unless the first-level announcement has just cleared
        // it, a later call gets here again until setVipLevelUp(false) is called.
        vipShop.requestInfo();
        return;
    }
    m_levelUp = false;
}

void VipDataManager::announceFirstLevel() {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    const bool inVillage = scenes->getCurrentSceneType() == SceneType::MainLobbyVillage;
    // Outside the two lobbies the first-level flag is kept, so the dialogue is not used up on a
    // scene that cannot show it.
    if (!inVillage && scenes->getCurrentSceneType() != SceneType::MainLobbyCave) return;

    m_firstLevelUp = false;
    m_levelUp = false;
    scenes->showDialogue(inVillage ? kVillageWelcomeDialogue : kCaveWelcomeDialogue, false, kDialogueZ);
    if (inVillage) scenes->RefreshScene(RefreshCode::VipShopOpened);
}

// Compares shop grades, not levels: a rise between two levels that both have grade 2 answers
// false. A missing row on either side also counts as no rise.
bool VipDataManager::hasShopGradeRisen() const {
    const VipTemplate* before = findVipDataByVipLevel(m_previousLevel);
    const VipTemplate* now = findVipDataByVipLevel();
    return before && now && before->mshop_vip_grade < now->mshop_vip_grade;
}

void VipDataManager::showVipLevelUpEffect() {
    if (!m_showLevelUpEffect) return;
    // Cleared before the popup opens, so one rise shows the effect once however often this is
    // called.
    m_showLevelUpEffect = false;
    PopupManager::sharedPopupManager()->showPopup(PopupType::VipLevelUp);
}
