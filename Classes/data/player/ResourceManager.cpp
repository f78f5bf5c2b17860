/*
 * Keeps one record per resource type and routes changes of an amount through store, which clamps
 * it and has the counters redrawn. Regeneration is computed on demand: IsEnough first calls
 * IsGenResource, which turns the server time passed since the last gain into whole units and moves
 * both timestamps on. Two caps work side by side: regenerationCap stops the growth over time,
 * while displayCap limits what is stored and shown. Init leaves the regeneration caps at 0, so
 * nothing grows until RefreshResourceMax has run.
 */
#include "data/player/ResourceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/Durations.h"
#include "data/Lookup.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Palette.h"
#include "templates/GlobalData.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/UserLevelTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace engine;
using enum ResourceType;

namespace {

constexpr TextId kFreeSummonNotReady{7652};
constexpr TextId kDiamondPrice{7667};
constexpr TextId kRealMoneyPrice{7668};
/// Plus the resource's type.
constexpr int kFirstShortageText = 330;
// The row is this number plus the resource's type: type 3 reads row 990000083.
constexpr int kFirstDisplayCapRow = 990000080;

constexpr float kDiamondSparklePause = 3;

/// A cap that the player's level sets, and that the counter shows after the amount.
struct LevelCap {
    ResourceType type;
    // A pointer to member, so that RefreshResourceMax can read a different column for each
    // resource in one loop.
    int UserLevelTemplate::*column;
    int withoutLevelRow;
};

// The table has two uses: RefreshResourceMax takes the caps from it, and GetResourceToString
// appends "/cap" for the types listed here. A new row changes both.
constexpr std::array kLevelCaps{
    LevelCap{Heart, &UserLevelTemplate::save_heart, 99'999},
    LevelCap{BattlePoint, &UserLevelTemplate::save_battlepoint, 99'999},
    LevelCap{FriendPoint, &UserLevelTemplate::max_friendpoint, 99'999'999},
    LevelCap{ArenaPoint, &UserLevelTemplate::save_arenapoint, 999},
};

struct Icon {
    ResourceType type;
    const char* stem;
};

// iconName gives an empty string for a type that has no row here.
constexpr std::array kIcons{
    Icon{Gold, "common_icon_rsc_gold"},
    Icon{Diamond, "common_icon_rsc_dia"},
    Icon{Heart, "common_icon_rsc_heart"},
    Icon{BattlePoint, "common_icon_rsc_bp"},
    Icon{FriendPoint, "common_icon_rsc_fp"},
    Icon{HonorPoint, "common_icon_rsc_honorpoint"},
    Icon{ArenaPoint, "common_icon_rsc_ap"},
    Icon{GuildPoint, "common_icon_guildpoint"},
    Icon{SweepTicket, "common_icon_rsc_mopupticket"},
};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

double serverTime() {
    return GameDataManager::sharedGameDataManager()->getServerTime();
}

std::string iconName(ResourceType type, const char* suffix) {
    const Icon* icon = elementWith(kIcons, &Icon::type, type);
    return icon ? fmt::format("ui_nonpack/{}{}.png", icon->stem, suffix) : "";
}

void showShortage(ResourceType type) {
    PopupManager* popups = PopupManager::sharedPopupManager();
    // A lambda, so the text is looked up only in the cases that show it. Type 2 would use text
    // 332.
    const auto message = [type] { return formatText(TextId{kFirstShortageText + static_cast<int>(type)}); };
    switch (type) {
        case Gold: popups->showOkCancelPopup(PopupType::NotEnoughGold, message()); break;
        case Diamond: popups->showOkCancelPopup(PopupType::NotEnoughDiamonds, message()); break;
        case Heart: popups->showPopup(PopupType::BuyHearts); break;
        case BattlePoint: popups->showPopup(PopupType::BuyBattlePoints); break;
        case ArenaPoint: popups->showPopup(PopupType::BuyArenaPoints); break;
        case Trophy:
        case Key:
        case FriendPoint:
        case HonorPoint:
        case GuildPoint: popups->showOkPopup(PopupType::Message, message()); break;
        default: break;
    }
}

}  // namespace

ResourceManager* ResourceManager::getInstance() {
    static ResourceManager instance;
    return &instance;
}

// The constructor calls this, so the first getInstance already reads the global table. The item
// ids noted by SetResourceTemplate are not cleared here.
void ResourceManager::Init() {
    log("[ResourceManager::Init] start");
    m_resources = {};
    m_richKingStartTime = 0;
    m_richKingEndTime = 0;
    m_multiPlayCount = 0;
    m_multiPlayCountResetTime = 0;

    initResourceGenTime();
    for (int type = 0; type < kTypeCount; ++type) {
        const GlobalData* row = tables().findGlobalData(kFirstDisplayCapRow + type);
        // Without a row the cap is 0, and store then keeps no more than 1.
        m_resources[type].displayCap = row ? row->m_value : 0;
    }
    log("[ResourceManager::Init] end");
}

// The table gives minutes. Types not set here keep a base time of 0, which IsGenResource takes as
// no regeneration.
void ResourceManager::initResourceGenTime() {
    log("[ResourceManager::__InitResourceGenTime]");
    resource(Heart).baseGenTime = tables().getHeartTime() * kMinuteMs;
    resource(BattlePoint).baseGenTime = tables().getBattlePointTime() * kMinuteMs;
    resource(ArenaPoint).baseGenTime = tables().getArenaTicketTime() * kMinuteMs;
}

void ResourceManager::SetResource(ResourceType type, int value) {
    log("[ResourceManager::SetResource] _type : {}, val : {}", static_cast<int>(type), value);
    store(type, value);
    if (type == ArenaPoint) NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::ArenaPoint, value);
}

void ResourceManager::AddResource(ResourceType type, int count) {
    // Widened before adding, because two large int amounts could overflow; store then brings the
    // sum back into range.
    store(type, static_cast<long long>(GetResource(type)) + count);
}

void ResourceManager::SubResource(ResourceType type, int count) {
    // Taking 50 from 30 leaves 0, not -20.
    store(type, std::max(static_cast<long long>(GetResource(type)) - count, 0LL));
}

void ResourceManager::store(ResourceType type, long long amount) {
    // The one unit above the cap marks an overflow for IsNeedMaxUI. With a cap of 999, an amount
    // of 1,500 is stored as 1,000 and shown as "999+". Whatever lies beyond that is dropped, so a
    // later subtraction starts from 1,000.
    resource(type).amount = static_cast<int>(std::min(amount, GetUIMax(type) + 1LL));
    RefreshResource();
}

// Cash has no balance to test here, and the free summon depends on a time, so `need` is ignored
// for both.
bool ResourceManager::IsEnough(ResourceType type, int need, bool showPopup) {
    if (type == Cash) return true;
    if (type == FreeHeroSummon) return isFreeSummonReady(showPopup);

    // Units that came due since the last check have to be added before the comparison, or the
    // player could be told of a shortage that time has already filled. This may change the amount
    // and redraw the counters.
    IsGenResource(type);
    if (GetResource(type) >= need) return true;
    if (showPopup) showShortage(type);
    return false;
}

bool ResourceManager::isFreeSummonReady(bool showPopup) const {
    const double remaining = GetNextGenTime(FreeHeroSummon) - serverTime();
    // Strictly below 0: at the exact millisecond of the next time the summon is still not ready.
    if (remaining < 0) return true;
    if (showPopup) {
        const std::string message = formatText(kFreeSummonNotReady, UtilString::getRestTime(remaining, true));
        PopupManager::sharedPopupManager()->showOkPopup(PopupType::Message, message);
    }
    return false;
}

void ResourceManager::RefreshResource() {
    SceneManager::sharedSceneManager()->refreshResource();
    PopupManager::sharedPopupManager()->refreshResource();
}

void ResourceManager::RefreshResourceMax() {
    const UserLevelTemplate* level = GameDataManager::sharedGameDataManager()->getLevelTemplate();
    for (const LevelCap& cap : kLevelCaps) {
        resource(cap.type).regenerationCap = level ? level->*cap.column : cap.withoutLevelRow;
    }
    resource(Gold).regenerationCap = tables().getMaxGold();
    resource(Diamond).regenerationCap = tables().getMaxDiamond();
    resource(HonorPoint).regenerationCap = tables().getMaxHonorPoint();
    resource(GuildPoint).regenerationCap = tables().getMaxGuildPoint();
}

bool ResourceManager::IsGenResource(ResourceType type) {
    Resource& growing = resource(type);
    // At or above the cap the timestamps stay as they are too.
    if (growing.amount >= growing.regenerationCap) return false;
    const double now = serverTime();
    const double period = std::trunc(growing.baseGenTime);
    // A period of 0 also has to stop here, since the steps below divide by it.
    if (now < growing.nextGenTime || period <= 0) return false;

    // The game data may give only the next time, or none. Counting from 0 would pay out for all the years since 1970.
    double last = growing.lastGenTime;
    // With a next time of 900,000 and a period of 300,000, the last gain counts as 600,000. With
    // neither time known, counting starts now: nothing is due, and the next time becomes one
    // period ahead.
    if (last <= 0) last = growing.nextGenTime > 0 ? growing.nextGenTime - period : now;

    // With last 600,000, period 300,000 and now 1,250,000, two units are due. The last time
    // becomes 1,200,000 and the next 1,500,000, so the 50,000 ms already waited count towards the
    // next unit. The lower bound of 0 covers a last time that lies ahead of the clock.
    const double due = std::max(std::floor((now - last) / period), 0.0);
    growing.nextGenTime = last + period * (due + 1);
    SetLastGenTime(type, last + period * due);
    // Limited while still a double, because converting a value too large for int is undefined;
    // store would keep no more than this anyway. It comes after both timestamps are set, so the
    // redraw it sets off finds the new times.
    AddResource(type, static_cast<int>(std::min(due, growing.displayCap + 1.0)));
    return true;
}

void ResourceManager::SetLastGenTime(ResourceType type, double time) {
    Resource& growing = resource(type);
    // At or above the cap a 0 stays 0, and GetGenTimeToString then shows no countdown.
    growing.lastGenTime = time <= 0 && growing.amount < growing.regenerationCap ? serverTime() : time;
}

std::string ResourceManager::GetResourceToString(ResourceType type, bool forCharMap) const {
    // An amount of 1,000 with a display cap of 999 and a level cap of 20 reads "999+/20".
    std::string text = UtilString::getNumberString(std::min(GetResource(type), GetUIMax(type)), forCharMap);
    if (IsNeedMaxUI(type)) text += '+';
    if (elementWith(kLevelCaps, &LevelCap::type, type)) {
        text += '/' + UtilString::getNumberString(resource(type).regenerationCap, forCharMap);
    }
    return text;
}

std::string ResourceManager::GetGenTimeToString(ResourceType type) const {
    const Resource& growing = resource(type);
    const double remaining = growing.nextGenTime - serverTime();
    if (growing.amount >= growing.regenerationCap || growing.lastGenTime <= 0 || remaining <= 0) return " ";
    // Both parts are floored because the format would round: 299,500 ms is 4 minutes and 59.5
    // seconds, which must read "04:59", not "05:60". There is no hour part, so 65 minutes read
    // "65:00".
    return fmt::format("{:02.0f}:{:02.0f}", std::floor(remaining / kMinuteMs),
                       std::floor(std::fmod(remaining, kMinuteMs) / kSecondMs));
}

std::string ResourceManager::getResourceIconName(ResourceType type) {
    return iconName(type, "_b");
}

std::string ResourceManager::getSmallResourceIconName(ResourceType type) {
    return iconName(type, "");
}

Color3 ResourceManager::getResourceValueColor(ResourceType type) {
    if (type == Gold || type == Trophy) return palette::kGold;
    return type == Diamond ? palette::kDiamond : palette::kWhite;
}

std::string ResourceManager::getBuyButtonImageName(ResourceType type) {
    return type == Diamond ? "ui_nonpack/b_big_256px_dia_normal.png" : "ui_nonpack/b_big_256px_positive_normal.png";
}

std::string ResourceManager::getPriceString(PriceKind kind, double price) {
    switch (kind) {
        case PriceKind::RealMoney: return formatText(kRealMoneyPrice, price);
        // The cast cuts off any fraction: a diamond price of 12.9 shows as 12.
        case PriceKind::Diamond: return formatText(kDiamondPrice, UtilString::getNumberString(static_cast<int>(price)));
    }
    return "";
}

void ResourceManager::setAniDiamond(Sprite* sprite) {
    if (!sprite) return;
    const Animation sparkle = AnimationResourceManager::sharedInstance()->getAniDiamond();
    // Without frames the sprite keeps its present picture and no endless action is started.
    if (sparkle.frames.empty()) return;
    sprite->runAction(act::repeatForever(act::sequence(act::animate(sparkle), act::delay(kDiamondSparklePause))));
}

void ResourceManager::setAniContinueBattleButton(Sprite* sprite) {
    if (!sprite) return;
    const Animation turning = AnimationResourceManager::sharedInstance()->getAniContinueBattleButton();
    if (!turning.frames.empty()) sprite->runAction(act::repeatForever(act::animate(turning)));
}

// By id, because the item table is loaded anew at each return to the title.
void ResourceManager::SetResourceTemplate(ResourceType type, const ItemTemplate* item) {
    m_templateIds[slotOf(type)] = item ? item->id : 0;
}

// Looks the item up at each call. Callers should not keep the pointer past a reload of the item
// table.
const ItemTemplate* ResourceManager::GetResourceTemplate(ResourceType type) const {
    return tables().findItemTemplate(m_templateIds[slotOf(type)]);
}

void ResourceManager::setRichKingStartTime(double time) {
    log("[ResourceManager::setRichKingStartTime] time : {:f}", time);
    m_richKingStartTime = time;
}
