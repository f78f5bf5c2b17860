// The side columns of a lobby, and the side layer of the other screens.
#include <optional>

#include "data/marks/NewObjectManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/EventManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/shop/PackageManager.h"
#include "data/social/FriendManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/actions/Actions.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kFriendCaption{17};
constexpr TextId kMailCaption{18};
constexpr TextId kOptionCaption{316};
constexpr TextId kSpecialSaleCaption{519};
constexpr TextId kQuestCaption{562};
constexpr TextId kCollectionCaption{563};
constexpr TextId kGuildCaption{565};
constexpr TextId kEventCaption{566};
constexpr TextId kLimitedSaleCaption{7655};
constexpr TextId kAchievementCaption{61005};
constexpr TextId kMissionCaption{61006};
constexpr TextId kRewardCaption{720000324};
constexpr TextId kAdventureCaption{720000600};
constexpr TextId kHotTimeCaption{720000726};

constexpr int kColumnsZ = 85;
constexpr int kSideLayerZ = 103;
// Doubles as the number of shortcuts per group in the side layer, so only the first four rows of
// each table appear there.
constexpr int kColumnLength = 4;
constexpr float kRowStep = 50;
constexpr float kColumnStep = 42;
constexpr float kEdgeDistance = 26;
constexpr float kColumnTop = 250;

// Serves as the pressed and as the disabled image, so the button keeps its pressed look while it
// is switched off.
constexpr std::string_view kMorePressed = "ui_nonpack/b_header_more_tap.png";
constexpr kit::ButtonLook kMoreLook{.image = "ui_nonpack/b_header_more_normal.png", .pressed = kMorePressed};

// Describes one side entry. The position of a row in its table is the index of the button, so the
// rows must keep the order of the enum.
struct SideRow {
    std::string_view image;
    TextId caption;
    void (SceneBase::*handler)();
    // Empty for entries that get no badge from the table. Adventure is empty too, because
    // addSideEntry picks its badge kind itself.
    std::optional<BadgeKind> badge{};
    // Also the image that addPulse fades in and out for the entries that pulse.
    std::string_view overlay = "ui_nonpack/b_menu_s_tap.png";
    Color3 color = palette::kWhite;
};

/// By `LeftButton`.
constexpr std::array kLeftRows{
    SideRow{"ui_nonpack/b_menu_mission_normal.png", kMissionCaption, &SceneBase::onSideDailyMission,
            BadgeKind::Receivable},
    SideRow{"ui_nonpack/b_menu_achievement_normal.png", kAchievementCaption, &SceneBase::onSideAchievement,
            BadgeKind::Receivable},
    SideRow{"ui_nonpack/b_menu_quest_normal.png", kQuestCaption, &SceneBase::onSideQuest, BadgeKind::Notification},
    SideRow{"ui_nonpack/b_menu_collection_normal.png", kCollectionCaption, &SceneBase::onSideCollection,
            BadgeKind::Receivable},
    SideRow{"ui_nonpack/b_menu_hottimeevent_normal.png", kHotTimeCaption, &SceneBase::onSideHotTime, std::nullopt,
            "ui_nonpack/b_menu_hottimeevent_effect01.png"},
    SideRow{"ui_nonpack/b_menu_beginnerquest_normal.png", kAdventureCaption, &SceneBase::onSideAdventure},
};

/// By `RightButton`.
constexpr std::array kRightRows{
    SideRow{"ui_nonpack/b_menu_mailbox_normal.png", kMailCaption, &SceneBase::onSideMailbox, BadgeKind::Receivable},
    SideRow{"ui_nonpack/b_menu_friend_normal.png", kFriendCaption, &SceneBase::onSideFriend, BadgeKind::Notification},
    SideRow{"ui_nonpack/b_menu_guild_normal.png", kGuildCaption, &SceneBase::onSideGuild, BadgeKind::Notification},
    SideRow{"ui_nonpack/b_menu_settings_normal.png", kOptionCaption, &SceneBase::onSideOption},
    SideRow{"ui_nonpack/b_menu_totalreward_normal.png", kRewardCaption, &SceneBase::onSideReward, BadgeKind::Receivable,
            "ui_nonpack/b_menu_totalreward_effect01.png"},
    SideRow{"ui_nonpack/b_menu_event_normal.png", kEventCaption, &SceneBase::onSideEvent, std::nullopt,
            "ui_nonpack/b_menu_event_effect01.png", palette::kGold},
    SideRow{"ui_nonpack/b_menu_specialsale_normal.png", kSpecialSaleCaption, &SceneBase::onSideSpecialSell,
            std::nullopt, "ui_nonpack/b_menu_specialsale_effect01.png", palette::kGold},
    SideRow{"ui_nonpack/b_menu_limitedsale_normal.png", kLimitedSaleCaption, &SceneBase::onSideLimitedSale,
            std::nullopt, "ui_nonpack/b_menu_limitedsale_effect01.png", palette::kGold},
};

const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}

int countOf(BadgeSlot slot) {
    return NewObjectManager::sharedInstance()->GetBadgeInfo(slot);
}

/// Some entries come and go even once they are unlocked.
bool isOnOffer(MenuButton which) {
    // Hot time is offered only while at least one such event is running.
    if (which == LeftButton::HotTime) return EventManager::sharedEventManager()->getHottimeEventCount() > 0;
    if (which == LeftButton::Adventure) {
        const auto* adventure = AdventureDataManager::sharedAdventureDataManager();
        // Adventure stays until it is both completed and rewarded, and even then for as long as
        // its finishing effect is due. With completed and rewarded true and the effect false, it
        // disappears.
        return !adventure->isFinishComplete() || !adventure->isFinishReward() || adventure->isFinishEffect();
    }
    if (which == RightButton::Event) return globals().m_enableEvent;
    if (which == RightButton::SpecialSale) return globals().m_enableSpecialPackage;
    if (which == RightButton::LimitedSale) return globals().m_enableLimitedPackage;
    return true;
}

// The pressed image gets a steady overlay, the normal one a light that starts invisible and
// repeats every 2.4 seconds: 1 in, 0.2 hold, 1 out, 0.2 dark.
void addPulse(kit::Button& button, std::string_view image) {
    using namespace act;
    kit::overlay(button.getPressedImage(), image);
    Sprite* light = kit::overlay(button.getNormalImage(), image);
    light->setOpacity(0);
    light->runAction(repeatForever(sequence(fadeIn(1), delay(0.2f), fadeOut(1), delay(0.2f))));
}

// Without friends the requests tab opens. A full list opens the friends tab even if requests are
// waiting: at a limit of 50, the 50th friend settles it before the badge is looked at. In between,
// the badge count decides.
int chooseFriendTab() {
    constexpr int kFriendsTab = 0;
    constexpr int kRequestsTab = 1;
    const int friends = FriendManager::sharedFriendManager()->getFriendCount();
    if (friends == 0) return kRequestsTab;
    if (friends >= globals().m_maxFriendCount) return kFriendsTab;
    return countOf(BadgeSlot::Friend) > 0 ? kRequestsTab : kFriendsTab;
}

// The order of the list is the priority: the first tab that reports a reward wins, and Attendance
// is also the fallback when none does.
IntegratedRewardType chooseRewardTab() {
    using enum IntegratedRewardType;
    for (const IntegratedRewardType tab : {Attendance, LevelUp, IdunTree, Diamond, RichKing}) {
        if (IntegratedRewardDataManager::sharedIntegratedRewardDataManager()->IsIntergatedReward(tab)) return tab;
    }
    return Attendance;
}

/// The screen opens the popup when the reply comes.
void requestSale(PackagePopup sale) {
    // The flag and the popup type are set before the request goes out, so they are in place
    // whenever the reply arrives. Both sales send the same request and differ only in this type.
    PackageManager::sharedPackageManager()->setOpenPopupPackage(true);
    PackageManager::sharedPackageManager()->setOpenPopupType(sale);
    NetworkManager::sharedNetworkManager()->requestPackagePurchaseInfo();
}

}  // namespace

// Returns false, with nothing created, if the entry is locked or not on offer. Callers then keep
// their position, so the next entry moves up and leaves no gap.
bool SceneBase::addSideEntry(Node* parent, MenuButton which, Vec2 at) {
    constexpr Vec2 kBadgePlace{30, 30};
    if (getButtonState(which) == ContentsButtonState::Locked || !isOnOffer(which)) return false;

    const SideRow& row = which.group == MenuGroup::Left ? kLeftRows[which.index] : kRightRows[which.index];
    // The handler may hold the row by reference because the tables are constants that live as long
    // as the program.
    auto* button = make<kit::Button>(kit::ButtonLook{.image = row.image, .overlay = row.overlay},
                                     [this, &row] { (this->*row.handler)(); });
    // The tag carries the index back to the unlock handlers, which receive nothing but the node.
    addSharedButton(parent, button, at, 1)->setTag(which.index);
    kit::label(button, row.caption, {.at = {19, 4}, .size = 8, .color = row.color, .outline = true});
    if (which == RightButton::Reward || which == RightButton::Event) addPulse(*button, row.overlay);

    // The lobby columns and the side layer write to the same slots, so a slot refers to the button
    // that was built last for that entry.
    const MenuEntry entry = entryOf(which);
    entry.button = button;
    if (which == LeftButton::Adventure) {
        // The badge kind is settled once, when the entry is built, and the badge is shown directly
        // without going through updateBadgesOf.
        const bool rewardWaiting = countOf(BadgeSlot::Adventure) > 0;
        entry.badge = addBadge(button, rewardWaiting ? BadgeKind::Receivable : BadgeKind::Notification, kBadgePlace);
        if (entry.badge) entry.badge->setVisible(true);
    } else if (row.badge) {
        entry.badge = addBadge(button, *row.badge, kBadgePlace);
        // Called after the badge is stored in its slot, because it is told only which entry to
        // update and not which badge.
        updateBadgesOf(which);
    }
    return true;
}

// Indices 0 to 3 go into the outer column and the rest into the inner one, each starting at y 250
// and stepping down by 50. If index 1 is locked, index 2 takes its place at y 200.
void SceneBase::addSideColumns(Node* layer, MenuGroup group, float outerX, float innerX) {
    Vec2 at{outerX, kColumnTop};
    for (int index = 0; index < countButtons(group); ++index) {
        // Tested before the entry is added, so the inner column begins at index 4 even when
        // entries of the outer one were left out.
        if (index == kColumnLength) at = {innerX, kColumnTop};
        if (!addSideEntry(layer, {group, index}, at)) continue;
        presentButton({group, index});
        at.y -= kRowStep;
    }
}

void SceneBase::InitSideMenu() {
    __initSideLeft();
    __initSideRight();
}

void SceneBase::__initSideLeft() {
    addSideColumns(needLayer(m_sideLeftLayer, kColumnsZ), MenuGroup::Left, kEdgeDistance, kEdgeDistance + kColumnStep);
}

// Mirrors the left side: the outer column stands 26 from the right edge and the inner one 68.
void SceneBase::__initSideRight() {
    const float outerX = m_winSize.width - kEdgeDistance;
    addSideColumns(needLayer(m_sideRightLayer, kColumnsZ), MenuGroup::Right, outerX, outerX - kColumnStep);
}

// Moves the two lobby columns out to opposite sides; the panel made by createSideLayer isn't
// touched. Missing layers are created, so the columns can be hidden before they are filled.
void SceneBase::HideSideLayer() {
    needLayer(m_sideLeftLayer, kColumnsZ)->setPosition(-kOutOfView, 0);
    needLayer(m_sideRightLayer, kColumnsZ)->setPosition(kOutOfView, 0);
}

void SceneBase::AppearSideLayer() {
    slideIntoView(m_sideLeftLayer);
    slideIntoView(m_sideRightLayer);
}

// Releases any earlier button first, so repeated calls leave one. The button lives on the top
// layer and goes away with the resource bar in releaseTopMenu.
void SceneBase::createSideButton() {
    releaseSideButton();
    auto* button = make<kit::Button>(kMoreLook, [this] { onSide(); });
    button->setDisabledImage(kit::sprite(kMorePressed));
    m_sideButton =
        addSharedButton(needLayer(m_topLayer, kHeaderZ), button, {m_winSize.width / 2 + 186, m_winSize.height - 14});
    placeBtnAdviceAlways();
}

void SceneBase::releaseSideButton() {
    removeAndClear(m_sideButton);
}

// Works as a toggle. The button is switched off before the layer is built, and releaseSideLayer
// switches it on again.
void SceneBase::onSide() {
    if (!acceptTap("onSide")) return;
    if (isVisibleSideLayer()) return releaseSideLayer();
    setSideButtonUsable(false);
    createSideLayer();
}

void SceneBase::setSideButtonUsable(bool usable) {
    if (!m_sideButton) return;
    m_sideButton->setEnabled(usable);
    // Disabling and dimming go together: the one stops touches, the other brings up the disabled
    // image.
    m_sideButton->setBright(usable);
}

void SceneBase::createSideLayer() {
    // A second panel on the same layer would take over the button slots of the first, so an open
    // layer is left alone.
    if (isVisibleSideLayer()) return;
    Sprite* panel = kit::image(needLayer(m_sideLayer, kSideLayerZ), "ui_nonpack/common_shortcutmenu_bg.png",
                               {m_winSize.width / 2 + 170, 175});
    addShortcutColumn(panel, MenuGroup::Left, {40, 196});
    addShortcutColumn(panel, MenuGroup::Right, {92, 196});
    // Sent last, so that the screen finds the panel and its buttons complete when it reacts.
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::SideLayerOpened);
}

void SceneBase::addShortcutColumn(Node* panel, MenuGroup group, Vec2 at) {
    for (int index = 0; index < kColumnLength; ++index) {
        const MenuButton which{group, index};
        if (!addSideEntry(panel, which, at)) continue;
        // The unlock animation isn't played here. An entry in any state but Open just gets the
        // glow, and locked ones never come this far.
        if (getButtonState(which) != ContentsButtonState::Open) addUnvisitedGlow(getMenuButton(which));
        at.y -= kRowStep;
    }
}

// Doesn't remove the layer itself but sets m_releaseSideLayer to ask for it. The scene and the
// side button are usable again before the screen is told of the closing.
void SceneBase::releaseSideLayer() {
    m_releaseSideLayer = true;
    enableScene();
    setSideButtonUsable(true);
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::SideLayerClosed);
}

void SceneBase::onSideDailyMission() {
    if (acceptTap("onSideDailyMission")) kit::open(PopupType::Mission);
}

void SceneBase::onSideAchievement() {
    if (acceptTap("onSideAchievement")) kit::open(PopupType::Achievement);
}

void SceneBase::onSideQuest() {
    if (acceptTap("onSideQuest")) kit::open(PopupType::Quest);
}

void SceneBase::onSideCollection() {
    if (acceptTap("onSideCollection")) kit::open(PopupType::Collection);
}

// Hot time and adventure are tied to isIdle instead of the usual acceptTap, and a tap at any other
// moment is dropped without a click.
void SceneBase::onSideHotTime() {
    if (acceptTapIf(isIdle(), "onSideHotTime")) kit::open(PopupType::HotTime);
}

void SceneBase::onSideAdventure() {
    if (!acceptTapIf(isIdle(), "onSideAdventure")) return;
    // The request goes out before the popup is opened, but nothing here waits for the reply.
    NetworkManager::sharedNetworkManager()->requestAdventureInfo();
    kit::open(PopupType::Adventure);
}

void SceneBase::onSideMailbox() {
    if (acceptTap("onSideMailbox")) kit::open(PopupType::Mailbox);
}

void SceneBase::onSideFriend() {
    if (!acceptTap("onSideFriend")) return;
    // The tab is chosen afresh on every tap and handed over before the popup is opened.
    PopupManager::sharedPopupManager()->setFriendWindowTap(chooseFriendTab());
    kit::open(PopupType::Friend);
}

void SceneBase::onSideGuild() {
    if (!acceptTap("onSideGuild")) return;
    // Puts the guild window back on its first tab, whichever one was selected last.
    GuildDataManager::sharedGuildDataManager()->setGuildWindowSelectedTap(0);
    NetworkManager::sharedNetworkManager()->requestGuildMyInfo();
    kit::open(PopupType::Guild);
}

void SceneBase::onSideOption() {
    if (acceptTap("onSideOption")) kit::open(PopupType::Option);
}

void SceneBase::onSideReward() {
    if (!acceptTap("onSideReward")) return;
    PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(static_cast<int>(chooseRewardTab()));
    kit::open(PopupType::IntegratedReward);
}

void SceneBase::onSideEvent() {
    if (acceptTap("onSideEvent")) kit::open(PopupType::WebCombinedNotice);
}

void SceneBase::onSideSpecialSell() {
    if (acceptTap("onSideSpecialSell")) requestSale(PackagePopup::SpecialSale);
}

void SceneBase::onSideLimitedSale() {
    if (acceptTap("onSideLimitedSale")) requestSale(PackagePopup::LimitedSale);
}
