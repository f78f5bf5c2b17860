// The large buttons along the bottom of a lobby.
#include <optional>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "foundation/CookieManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/SceneBase.h"
#include "ui/frame/MenuMarks.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kTankCaption{3};
constexpr TextId kHeroesCaption{4};
constexpr TextId kShopCaption{5};
constexpr TextId kArenaCaption{12};
constexpr TextId kTempleCaption{13};
constexpr TextId kStartCaption{16};
constexpr TextId kBossCaption{403};
constexpr TextId kSiegeCaption{63207};
constexpr TextId kAltarCaption{720000087};
constexpr TextId kSiegeRewardsPending{720000018};

constexpr int kBottomLayerZ = 85;
constexpr float kRowY = 38;
// Shared by the start button's row and pointNewcomerToStart, so that the finger lands on the
// button.
constexpr float kStartX = 204;
constexpr int kFirstStage = 1;
constexpr int kSiegeAdventureGrade = 31;

// A plate without an image means the button has no caption; addNamePlate then adds nothing.
struct NamePlate {
    std::string_view image{};
    TextId text{};
    Color3 color{};
    float size = 10;
};

// One button's fixed data. The handler is a member pointer, called on the screen that built the
// button. A row without a badge kind gets no first badge.
struct BottomRow {
    kit::ButtonLook look;
    float x;  // From the window's centre.
    NamePlate plate;
    void (SceneBase::*handler)();
    std::optional<BadgeKind> badge{};
};

// The home buttons share one overlay picture, while each battle button names a pressed picture of
// its own.
constexpr kit::ButtonLook homeLook(std::string_view image) {
    return {.image = image, .overlay = "ui_nonpack/b_menu_b_tap.png"};
}

constexpr kit::ButtonLook battleLook(std::string_view image, std::string_view pressed) {
    return {.image = image, .pressed = pressed};
}

constexpr NamePlate homePlate(TextId text) {
    return {"ui_nonpack/b_menu_name_bg.png", text, palette::kWhite};
}

constexpr NamePlate battlePlate(TextId text, float size = 10) {
    return {"ui_nonpack/b_battlemenu_name_bg.png", text, palette::kGold, size};
}

constexpr auto kSiegeLook = battleLook("ui_nonpack/b_menu_multi_normal.png", "ui_nonpack/b_menu_multi_tab.png");

/// By `BottomButton`.
constexpr std::array kRows{
    BottomRow{homeLook("ui_nonpack/b_menu_unit_normal.png"), -203, homePlate(kHeroesCaption), &SceneBase::onBottomInven,
              BadgeKind::New},
    BottomRow{homeLook("ui_nonpack/b_menu_shop_normal.png"), -143, homePlate(kShopCaption), &SceneBase::onBottomShop},
    BottomRow{homeLook("ui_nonpack/b_menu_tank_normal.png"), -83, homePlate(kTankCaption), &SceneBase::onBottomTank,
              BadgeKind::New},
    BottomRow{homeLook("ui_nonpack/b_menu_alter_normal.png"), -23, homePlate(kAltarCaption), &SceneBase::onBottomAltar,
              BadgeKind::Notification},
    BottomRow{kSiegeLook, 140, battlePlate(kSiegeCaption), &SceneBase::onBottomMulti, BadgeKind::Notification},
    BottomRow{battleLook("ui_nonpack/b_menu_start_normal.png", "ui_nonpack/b_menu_start_tap.png"), kStartX,
              battlePlate(kStartCaption), &SceneBase::onBottomWorldmap},
    BottomRow{battleLook("ui_nonpack/b_menu_arena_normal.png", "ui_nonpack/b_menu_arena_tap.png"), 206,
              battlePlate(kArenaCaption), &SceneBase::onBottomArena, BadgeKind::Notification},
    BottomRow{battleLook("ui_nonpack/b_menu_boss_normal.png", "ui_nonpack/b_menu_boss_tap.png"), 94,
              battlePlate(kBossCaption), &SceneBase::onBottomBoss, BadgeKind::Notification},
    BottomRow{battleLook("ui_nonpack/b_menu_sanctuary_normal.png", "ui_nonpack/b_menu_sanctuary_tap.png"), 150,
              battlePlate(kTempleCaption, 9), &SceneBase::onBottomTemple, BadgeKind::Notification},
    BottomRow{battleLook("ui_nonpack/common_b_start_normal.png", "ui_nonpack/common_b_start_tap.png"), 170, NamePlate{},
              &SceneBase::onBottomMultiStart, BadgeKind::Notification},
    BottomRow{kSiegeLook, 38, battlePlate(kSiegeCaption), &SceneBase::onBottomMultiWorldMap, BadgeKind::Notification},
};

// Places are in local coordinates: the board is centred across the button at height 8, and the
// text is centred on the board.
void addNamePlate(Node* button, const NamePlate& plate) {
    if (plate.image.empty()) return;
    Sprite* board = kit::image(button, plate.image, {.at = {button->getContentWidth() / 2, 8}, .z = 1});
    kit::label(board, plate.text, {.at = board->getContentCenter(), .size = plate.size, .color = plate.color});
}

/// The goal that the guide finger is leading to, if it is.
const AdventureTemplate* findGuidedAdventure(const SceneBase& screen) {
    const AdventureData* goal = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    return screen.hasFingerRig() && goal ? goal->m_template : nullptr;
}

// Stores the goal's second point in slot 1 of the cookies. A screen that then asks
// showFingerAtAdventurePoint for slot 1 points the finger there.
void leadOnToNextScreen(const AdventureTemplate& goal) {
    constexpr int kSecondPoint = 1;
    CookieManager::sharedCookieManager()->setAdventurePoint(goal.points[kSecondPoint], kSecondPoint);
}

/// Tells the player when they are not.
bool checkSiegesOpen() {
    const bool closed = MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->isRewardResetTime();
    if (closed) kit::showMessage(kSiegeRewardsPending);
    return !closed;
}

}  // namespace

// Builds the four home buttons. The battle buttons need an InitSingleBottomMenu call each.
void SceneBase::InitBaseBottomMenu() {
    using enum BottomButton;
    for (const BottomButton button : {Inventory, Shop, Tank, Altar}) InitSingleBottomMenu(button);
}

void SceneBase::InitSingleBottomMenu(BottomButton which) {
    const ContentsButtonState state = getButtonState(which);
    // A button that exists already is kept, so repeated calls add no second one. A locked button
    // is not built at all.
    if (getMenuButton(which) || state == ContentsButtonState::Locked) return;

    const int index = static_cast<int>(which);
    const BottomRow& row = kRows[index];
    // The tap handler holds a reference to the row. That is sound because kRows is a constant
    // table that outlives every button.
    auto* button = make<kit::Button>(row.look, [this, &row] { (this->*row.handler)(); });
    addSharedButton(needLayer(m_bottomLayer, kBottomLayerZ), button, {m_winSize.width / 2 + row.x, kRowY});
    // The dialogue box lies over this row, and a tap anywhere on it must move it on.
    button->setPassesTouchesOn(true);
    button->setTag(index);
    // The button and its badges must be stored before updateBadgesOf and presentButton run at the
    // end, since the badges are reached through these members.
    m_bottomButtons[index] = button;

    addNamePlate(button, row.plate);
    // The first badge, if the row asks for one, sits at 50, 50 in the button's coordinates.
    if (row.badge) m_bottomBadges[index] = addBadge(button, *row.badge, {50, 50});
    if (which == BottomButton::Shop) {
        addSaleFlag(button);
        // Shop's row names no first badge, so its second one can take the usual corner. Tank has
        // both, and its second badge moves left to 16 to stay clear of the first.
        m_bottomSubBadges[index] = addBadge(button, BadgeKind::Receivable, {50, 50});
    } else if (which == BottomButton::Tank) {
        // Brings the upgrade information up to date before updateBadgesOf reads it for the new
        // badge.
        NewObjectManager::sharedInstance()->UpdateUpgradeBadgeInfo();
        m_bottomSubBadges[index] = addBadge(button, BadgeKind::Upgradable, {16, 50});
    } else if (which == BottomButton::WorldMap && state != ContentsButtonState::JustOpened) {
        pointNewcomerToStart();
    }
    updateBadgesOf(which);
    presentButton(which);
}

void SceneBase::pointNewcomerToStart() {
    // The finger shows while the highest stage is 1 or lower; from stage 2 on the player is left
    // alone.
    if (GameDataManager::sharedGameDataManager()->getMaxStage() > kFirstStage) return;
    // The finger goes on the bottom layer, like the button, so both move together when the layer
    // slides.
    createFingerRig(m_bottomLayer, {m_winSize.width / 2 + kStartX, kRowY}, kFingerZ);
}

// The stored point counts from the middle of the window's bottom edge. In a window 480 wide, a
// point of 100, 60 puts the finger at 340, 60.
bool SceneBase::showFingerAtAdventurePoint(int slot) {
    return showFingerAt(slot, this, {m_winSize.width / 2, 0});
}

// Here the stored point is taken as it is, in the coordinates of the given layer.
bool SceneBase::showFingerAtAdventurePoint(int slot, Node* layer) {
    return showFingerAt(slot, layer, {});
}

bool SceneBase::showFingerAt(int slot, Node* layer, Vec2 origin) {
    CookieManager* cookies = CookieManager::sharedCookieManager();
    const Vec2 point = cookies->getAdventurePoint(slot);
    // A point at zero stands for an empty slot, so the origin itself cannot serve as a target.
    if (point == Vec2{}) return false;
    createFingerRig(layer, origin + point, kFingerZ);
    // The slot is emptied once used, so a stored point brings up the finger one time. The result
    // tells the caller whether it did.
    cookies->resetAdventurePoint(slot);
    return true;
}

void SceneBase::HideBottomLayer() {
    // needLayer supplies the layer even if no button has been built yet, so buttons added later
    // also start out of view until AppearBottomLayer slides them in.
    needLayer(m_bottomLayer, kBottomLayerZ)->setPosition(0, -kOutOfView);
}

void SceneBase::AppearBottomLayer() {
    slideIntoView(m_bottomLayer);
}

void SceneBase::onBottomInven() {
    if (!acceptTap("onBottomInven")) return;
    // Set before the change of screen, so that the inventory finds its selected menu in place.
    TeamUIManager::sharedTeamUIManager()->setinventorySelectedMenu(0);
    kit::goTo(SceneType::Inventory);
}

void SceneBase::onBottomShop() {
    if (acceptTap("onBottomShop")) kit::goTo(SceneType::Shop);
}

void SceneBase::onBottomTank() {
    if (acceptTap("onBottomTank")) kit::goTo(SceneType::TeamSettingTank);
}

void SceneBase::onBottomAltar() {
    if (!acceptTap("onBottomAltar")) return;
    // The altar information is reset and the next point stored only while the finger is leading to
    // a goal. The change of screen happens either way.
    if (const AdventureTemplate* goal = findGuidedAdventure(*this)) {
        CookieManager::sharedCookieManager()->resetAltarInfo();
        leadOnToNextScreen(*goal);
    }
    kit::goTo(SceneType::AltarOfHeros);
}

void SceneBase::onBottomMulti() {
    // The tap is judged first, so a refused tap does not bring up the message about pending
    // rewards.
    if (!acceptTap("onBottomMulti") || !checkSiegesOpen()) return;
    const AdventureTemplate* goal = findGuidedAdventure(*this);
    // The finger leads on only if the goal it follows is of the siege grade; another goal keeps
    // its stored point untouched.
    if (goal && goal->grade == kSiegeAdventureGrade) leadOnToNextScreen(*goal);
    kit::goTo(SceneType::MultiCommandCenter);
}

void SceneBase::onBottomMultiWorldMap() {
    if (!acceptTap("onBottomMultiWorldMap") || !checkSiegesOpen()) return;
    // Going in sets the button's state to Open, whatever it was before, so a button that had just
    // opened no longer counts as such.
    setButtonState(BottomButton::SiegeOnMap, ContentsButtonState::Open);
    kit::goTo(SceneType::MultiCommandCenter);
}

void SceneBase::onBottomWorldmap() {
    if (acceptTap("onBottomWorldmap")) kit::goTo(SceneType::WorldMap);
}

void SceneBase::onBottomArena() {
    acceptTap("onBottomArena");
}

void SceneBase::onBottomBoss() {
    acceptTap("onBottomBoss");
}

void SceneBase::onBottomTemple() {
    acceptTap("onBottomTemple");
}

void SceneBase::onBottomMultiStart() {
    acceptTap("onBottomMultiStart");
}
