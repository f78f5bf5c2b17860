/*
 * Builds the option panel in one pass and then answers its taps: six switches, a row of platform
 * sign-ins, and buttons that open other popups, scenes or web pages. The switches share one index,
 * which selects caption, position, stored value and handler, and the bottom buttons work the same
 * way by tag. A switch is redrawn first, then its new state goes to the player data and is saved.
 * The two push switches are also sent to the server, and the previous setting is kept so that a
 * refusal can undo the change. The shown name is read again each frame.
 */
#include "scenes/lobby/options/PopupOptionWindow.h"

#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/social/ChatManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/Url.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PlatformManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupOptionWindow> kRow{PopupType::Option};

constexpr TextId kTitle{316};
constexpr TextId kOn{5007};
constexpr TextId kOff{5006};
constexpr TextId kNoPushToken{5108};
constexpr TextId kChangeName{607040011};
constexpr TextId kChangeServer{9405};
constexpr TextId kHelp{1010};
constexpr TextId kCoupon{325};
constexpr TextId kAccountId{326};
constexpr TextId kVersion{327};
constexpr TextId kLeaveGame{5021};
constexpr TextId kLeaveGameQuestion{51068};
constexpr TextId kSignIn{720000800};
constexpr TextId kSignedIn{5009};

// The shop row that supplies the price and the currency icon on the name button.
constexpr int kNameChangeShopRow = 200040012;

constexpr int kGameCode = 27;
constexpr int kPlatformCode = 12;

constexpr Color3 kOffColor = palette::kTaupe;
constexpr Color3 kInkColor = palette::kBrown;
constexpr Color3 kDarkInk = palette::kDarkBrown;
constexpr Color3 kSignInColor = palette::kGrey;
constexpr int kOffOpacity = 178;

// The order is shared with `kToggleNames`, the handlers in `onToggleButton` and the getters in
// `initToggleState`. A new switch, or a changed order, has to be carried through all of them.
enum Toggle { Music, Push, Effects, NightPush, Vibration, AdviceButtons };

constexpr std::array<TextId, 6> kToggleNames{TextId{5001}, TextId{321}, TextId{5004},
                                             TextId{376},  TextId{320}, TextId{720000741}};

constexpr Vec2 kFirstToggle{104, 214};
constexpr float kToggleColumns = 132;
constexpr float kToggleRows = 34;

// Fills two columns row by row, even indices on the left. Index 3 gives x = 104 + 132 * 1 = 236
// and y = 214 - 34 * 1 = 180.
Vec2 toggleAt(int index) {
    return {kFirstToggle.x + kToggleColumns * (index % 2), kFirstToggle.y - kToggleRows * (index / 2)};
}

/// By tag; each button's operation is chosen by its tag in `onBottomButton`.
constexpr std::array kBottomCaptions{TextId{323},       TextId{1105}, TextId{324},
                                     TextId{720000745}, TextId{328},  TextId{720000744}};
// The index of the last caption above; `initBottomButtons` leaves this button out when the event
// constant is off.
constexpr int kCombinedPageTag = 5;

// The name is the part of the button's image file names that differs between platforms.
struct PlatformRow {
    PlatformType type;
    std::string_view name;
};
// The position in this table is also the index into the two button arrays and decides the place in
// the row, from left to right.
constexpr std::array kPlatformRows{PlatformRow{PlatformType::GooglePlay, "google"},
                                   PlatformRow{PlatformType::Facebook, "facebook"},
                                   PlatformRow{PlatformType::Naver, "naver"}};

constexpr kit::ButtonLook kToggleLook{.image = "ui_nonpack/toggle_small_100px_off.png",
                                      .overlay = "ui_nonpack/toggle_small_100px_tap.png"};
constexpr kit::ButtonLook kNameButton{.image = "ui_nonpack/b_small_124px_dia_normal.png",
                                      .overlay = "ui_nonpack/b_small_124px_tap.png",
                                      .captionSize = 10,
                                      .captionColor = palette::kBlack};
constexpr kit::ButtonLook kRightButton = kit::kWideButton.captioned(14);
constexpr kit::ButtonLook kCouponButton =
    kit::confirmingLook("ui_nonpack/b_big_256px_positive_normal.png", "ui_nonpack/b_big_256px_tap.png", 14)
        .captioned(14, kDarkInk);
constexpr kit::ButtonLook kBottomButton = kit::kMediumButton.captioned(12, palette::kGold);

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

void save() {
    player().saveClientData();
}

// Tells the player why nothing happens when there is no token, so a caller can simply return on
// false.
bool hasPushToken() {
    if (!GameManager::sharedGameManager()->isEmptyDevicePushToken()) return true;
    kit::showMessage(kNoPushToken);
    return false;
}

/// A web or store address from the settings; any other counts as none.
void openSetting(std::string_view key) {
    const std::string address = settings::get(key);
    if (isWebOrStoreLink(address)) openUrl(address);
}

}  // namespace

std::string PopupOptionWindow::helpDeskLink(const std::string& accountId, const std::string& nickname) {
    const auto* device = GameManager::sharedGameManager();
    // The values that vary by player or device are percent-encoded, since a nickname containing
    // `&` or a space would otherwise break up the query. The base address is inserted as it
    // stands, so whoever opens the link has to check the finished result.
    return fmt::format("{}?game_cd={}&user_app_id={}&user_nickname={}&device_info={}&game_ver={}&os_ver={}&platform={}",
                       settings::get("help_desk_url"), kGameCode, percentEncode(accountId), percentEncode(nickname),
                       percentEncode(device->getDeviceName()), percentEncode(device->getDeviceClientVersion()),
                       percentEncode(device->getDeviceOSVersion()), kPlatformCode);
}

void PopupOptionWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    // Asking for the name each frame means that a rename made in the popup opened from here shows
    // up without any notice being sent.
    updateNickName();
}

void PopupOptionWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // The sheet is added before the steps that create images, so that its frames are there when
    // they are looked up.
    SpriteFrameCache::get().addSheet("ui/ui_option.plist");
    initBG();
    initMyInfo();
    initText();
    initToggleButtons();
    initBottomButtons();
    initRightButtons();
    initCloseButton();
    initPlatformButtons();
    // The switches turn at the tap; a change that the server did not take turns them back.
    onRefusal(this, Command::SetPushNotification, [this] { restorePushOption(); });
}

void PopupOptionWindow::initBG() {
    m_panel = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    const float top = m_panel->getContentHeight();
    kit::image(m_panel, "options_title_icon.png", {26, top - 20});
    kit::label(m_panel, kTitle, {.at = {48, top - 20}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::nineSlice(m_panel, "ui_nonpack/common_area_bg_sp9_bg.png", {262, 225})->setPosition(143, 123);
    kit::image(m_panel, "options_desc_bg.png", {368, 141});
}

void PopupOptionWindow::initMyInfo() {
    const int level = player().getLevel();
    const auto* portraits = ProfileImageDataManager::sharedProfileImageDataManager();
    // Without a portrait the level badge is left out too, as it is a child of the portrait.
    if (Node* portrait = m_panel->addChild(portraits->getMaskedProfileSprite(EProfileType::Small, level))) {
        portrait->setPosition(36, 252);
        m_profile = portrait;
        // The portrait is a plain node round its middle, so the corner comes from its frame; the badge is drawn
        // over the picture.
        const Sprite* frame = ProfileImageDataManager::getProfileBackground(portrait);
        // Places the badge 6 units in from the upper left corner, measured from the middle. A
        // frame of 40 by 40 gives x = 6 - 20 = -14 and y = 20 - 6 = 14. Without a frame the size
        // counts as zero and the badge sits near the middle.
        const Size ground = frame ? frame->getContentSize() : Size{};
        auto* badge = kit::image(portrait, "ui_nonpack/common_pc_lvl_bg.png",
                                 {.at = {6 - ground.width / 2, ground.height / 2 - 6}, .z = 2});
        kit::label(badge, fmt::format("{}", level),
                   {.at = badge->getContentCenter(), .size = 7, .color = palette::kGold});
    }
    m_nickName = kit::label(m_panel, player().getName(),
                            {.at = {60, 259}, .size = 10, .color = palette::kGold, .anchor = anchor::kLeft});

    auto* servers = ServerInfoDataManager::sharedServerInfoDataManager();
    const ServerInfoData* last = servers->getServerInfoData(servers->getLastConnectServerIndex());
    // The server may be unknown, in which case the line stays empty.
    kit::label(m_panel, last ? last->m_name : std::string(),
               {.at = {60, 245}, .size = 8, .color = kOffColor, .anchor = anchor::kLeft});

    auto* change = kit::button(m_panel, kNameButton, kChangeName, {232, 252}, [this] { onChangeNickName(); });
    auto* tag = kit::image(change, "ui_nonpack/common_texttag_bg.png", {-26, change->getContentHeight() / 2});
    // The icon is the resource that the price is paid in, as on the purchase itself; the diamond while no price is
    // known.
    const ShopTemplate* row = TemplateManager::sharedTemplateManager()->findShopTemplate(kNameChangeShopRow);
    const ResourceType paidIn = row ? row->buy_type : ResourceType::Diamond;
    auto* icon = kit::image(tag, ResourceManager::getSmallResourceIconName(paidIn), {.scale = 0.85f});
    // Stays null when there is no shop row, and is passed to `lineUp` in that state.
    Label* price = nullptr;
    if (row) {
        price = kit::label(tag, UtilString::getNumberString(static_cast<int>(row->buy_value)),
                           {.size = 8, .color = Util::getBuyTypeColor(row->buy_type)});
    }
    kit::lineUp({icon, price}, tag->getContentCenter(), anchor::kCenter, 2);
}

void PopupOptionWindow::initText() {
    for (int index = 0; index < kToggles; ++index) {
        const Vec2 at = toggleAt(index);
        // Anchored at its right edge, 30 left of the switch's centre, so captions of different
        // length end at the same distance from their switches.
        kit::label(m_panel, kToggleNames[index],
                   {.at = {at.x - 30, at.y}, .size = 10, .color = palette::kWhite, .anchor = anchor::kRight});
    }
}

void PopupOptionWindow::initToggleButtons() {
    for (int index = 0; index < kToggles; ++index) {
        auto* toggle = kit::button(m_panel, kToggleLook, toggleAt(index), [this, index] { onToggleButton(index); });
        toggle->setTag(index);
        // The marker and the caption must exist before `initToggleState`, which goes on to
        // `refreshMenu` and changes both.
        m_onMarkers[index] = kit::image(toggle, "ui_nonpack/toggle_small_100px_on.png", toggle->getContentCenter());
        m_toggleCaptions[index] = kit::label(toggle, kOn, {.at = toggle->getContentCenter(), .size = 11});
        initToggleState(index);
    }
}

void PopupOptionWindow::initCloseButton() {
    const Size size = m_panel->getContentSize();
    kit::button(m_panel, kit::kCloseButton, {size.width - 14, size.height - 14}, [this] { onClose(); });
}

void PopupOptionWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    // The panel's listeners are paused and resumed in step with the window, so the two overrides
    // have to stay a pair.
    if (m_panel) m_panel->pauseListeners();
}

void PopupOptionWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_panel) m_panel->resumeListeners();
}

void PopupOptionWindow::refreshPopup(RefreshCode code, RefreshData*) {
    // The second half of `onChangeServer`: the server popup opens when the refreshed list is
    // reported, not at the tap.
    if (code == RefreshCode::ServerListRefreshed) kit::open(PopupType::ServerInfo);
}

void PopupOptionWindow::onKeyReleased(KeyCode key) {
    // Back counts as the close button, but not while the window takes no taps.
    if (key != KeyCode::Back || !acceptsTaps()) return;
    kit::playClick();
    onClose();
}

void PopupOptionWindow::updateNickName() {
    if (m_nickName) m_nickName->setText(player().getName());
}

void PopupOptionWindow::onClose() {
    setDeleted(true);
}

void PopupOptionWindow::onToggleButton(int index) {
    static constexpr std::array kHandlers{
        &PopupOptionWindow::onBGM,       &PopupOptionWindow::onPushAndSMS,     &PopupOptionWindow::onEffectMusic,
        &PopupOptionWindow::onPushNight, &PopupOptionWindow::onAlramEndBattle, &PopupOptionWindow::onVisibleAdvice};
    // The index is used to pick a member function from the table, so a value outside it must not
    // get through.
    if (index < 0 || index >= kToggles) return;
    (this->*kHandlers[index])();
}

void PopupOptionWindow::refreshMenu(int index) {
    // Flips the switch rather than setting it. Callers that need a certain state must check
    // `m_toggleOn` first, and those that store the new state must read it after this call.
    m_toggleOn[index] = !m_toggleOn[index];
    const bool on = m_toggleOn[index];
    m_onMarkers[index]->setVisible(on);
    Label* caption = m_toggleCaptions[index];
    caption->setText(kit::Text(on ? kOn : kOff).value);
    const Node* toggle = caption->getParent();
    // The caption sits on the side the knob leaves free and moves with the state: on a switch 100
    // wide it is centred at 32 when on and at 68 when off.
    caption->setPosition(toggle->getContentWidth() * (on ? 0.32f : 0.68f), toggle->getContentHeight() / 2);
    caption->setColor(on ? palette::kWhite : kOffColor);
    caption->setOpacity(on ? kOpaque : kOffOpacity);
}

void PopupOptionWindow::initToggleState(int index) {
    static constexpr std::array kStored{&GameDataManager::isSoundBgm,    &GameDataManager::isPushAndSMS,
                                        &GameDataManager::isSoundEffect, &GameDataManager::isPushNight,
                                        &GameDataManager::isVibration,   &GameDataManager::isVisibleAdvice};
    // Stores the opposite of the saved value because `refreshMenu` flips it back while drawing. A
    // saved true becomes false here and true again after the call, so the screen ends up matching
    // the data.
    m_toggleOn[index] = !(player().*kStored[index])();
    refreshMenu(index);
}

void PopupOptionWindow::onBGM() {
    refreshMenu(Music);
    // Uses the state after the flip, so `refreshMenu` has to run before this line.
    player().setSoundBgm(m_toggleOn[Music]);
    save();
    auto* sound = SoundManager::getInstance();
    if (m_toggleOn[Music]) {
        // Music starts or stops at once instead of waiting for the next scene.
        sound->playBgm(MusicId::Intro, true);
    } else {
        sound->stopBgm(false);
    }
}

void PopupOptionWindow::onEffectMusic() {
    refreshMenu(Effects);
    player().setSoundEffect(m_toggleOn[Effects]);
    save();
}

void PopupOptionWindow::onAlramEndBattle() {
    refreshMenu(Vibration);
    player().setVibration(m_toggleOn[Vibration]);
    save();
}

void PopupOptionWindow::onVisibleAdvice() {
    refreshMenu(AdviceButtons);
    player().setVisibleAdvice(m_toggleOn[AdviceButtons]);
    save();
}

void PopupOptionWindow::onPushAndSMS() {
    if (!hasPushToken()) return;
    // Taken before any setter runs, as this is the value that `restorePushOption` returns to if
    // the server refuses.
    m_pushBefore = player().getOptionPush();
    refreshMenu(Push);
    player().setPushAndSMS(m_toggleOn[Push]);
    auto* cookies = CookieManager::sharedCookieManager();
    if (m_toggleOn[Push]) {
        cookies->setOptionPushType(OptionPushType::PushOn);
    } else {
        cookies->setOptionPushType(OptionPushType::PushOff);
        // Night notices cannot stay on without the general ones. The check is needed because
        // `refreshMenu` flips: with night already off, the call would switch it on.
        if (m_toggleOn[NightPush]) {
            refreshMenu(NightPush);
            player().setPushNight(false);
        }
    }
    save();
    // Sent after both setters, so the one value holds the general and the night setting together.
    NetworkManager::sharedNetworkManager()->requestSetPushNotification(player().getOptionPush());
}

void PopupOptionWindow::onPushNight() {
    if (!hasPushToken()) return;
    m_pushBefore = player().getOptionPush();
    refreshMenu(NightPush);
    player().setPushNight(m_toggleOn[NightPush]);
    auto* cookies = CookieManager::sharedCookieManager();
    if (m_toggleOn[NightPush]) {
        cookies->setOptionPushType(OptionPushType::NightPushOn);
        // Switching night notices on brings the general switch along if it was off. Starting with
        // both off, one tap here leaves both on; switching night off again leaves the general one
        // on.
        if (!m_toggleOn[Push]) {
            refreshMenu(Push);
            player().setPushAndSMS(true);
        }
    } else {
        cookies->setOptionPushType(OptionPushType::NightPushOff);
    }
    save();
    NetworkManager::sharedNetworkManager()->requestSetPushNotification(player().getOptionPush());
}

// Puts the data back first and then redraws both push switches from it, since one tap may have
// changed the two of them. The result is saved locally and no new request is sent.
void PopupOptionWindow::restorePushOption() {
    player().setOptionPush(m_pushBefore);
    save();
    CookieManager::sharedCookieManager()->resetOptionPushType();
    initToggleState(Push);
    initToggleState(NightPush);
}

void PopupOptionWindow::initRightButtons() {
    constexpr float kColumn = 368;
    auto* server = kit::button(m_panel, kRightButton, kChangeServer, {kColumn, 238}, [this] { onChangeServer(); });
    kit::image(server, "options_icon_switchserver.png", {20, server->getContentHeight() / 2});
    auto* help = kit::button(m_panel, kRightButton, kHelp, {kColumn, 194}, [this] { onAdvice(); });
    kit::image(help, "ui_nonpack/options_icon_help.png", {20, help->getContentHeight() / 2});
    auto* coupon = kit::button(m_panel, kCouponButton, kCoupon, {kColumn, 150}, [this] { onCoupon(); });
    kit::image(coupon, "options_icon_coupon.png", {20, coupon->getContentHeight() / 2});

    const std::string accountId = NetworkManager::sharedNetworkManager()->getUUID();
    // A long account id is fitted into a width of 176 so that it stays within the right column.
    kit::label(m_panel, fmt::format("{} : {}", kit::Text(kAccountId).value, accountId),
               {.at = {kColumn, 108}, .size = 8, .color = kInkColor, .fit = 176});
    kit::label(
        m_panel,
        fmt::format("{}  {}", kit::Text(kVersion).value, GameManager::sharedGameManager()->getDeviceClientVersion()),
        {.at = {kColumn, 92}, .size = 8, .color = kInkColor});

    auto* leave = kit::label(m_panel, kLeaveGame, {.at = {kColumn, 58}, .size = 10, .color = kDarkInk});
    auto* underline = kit::image(m_panel, "ui_nonpack/chat_user_underline.png", {kColumn, 51});
    // Stretches the line to the width of the text and flattens it to a height of one unit. For a
    // text 60 wide and an image of 20 by 4 the factors are 3 and 0.25.
    underline->setScale(leave->getContentWidth() / underline->getContentWidth(), 1 / underline->getContentHeight());
    // The text and its line take no taps themselves, so a button is laid over them. It is made
    // fully transparent rather than hidden, to remain there for the finger.
    auto* cover = kit::button(m_panel, {.image = "ui_nonpack/b_big_112px_negative_normal.png"}, {kColumn, 56},
                              [this] { onLeavingGame(); });
    cover->setScale(0.75f);
    cover->setOpacity(0);
}

void PopupOptionWindow::initBottomButtons() {
    // The constants are missing while the title screen reloads them.
    const GlobalTemplate* globals = TemplateManager::sharedTemplateManager()->getGlobalTemplate();
    // Missing constants count as the event being off, and the combined page is then not offered.
    const bool combinedPage = globals && globals->m_enableEvent;
    for (int tag = 0; tag < static_cast<int>(kBottomCaptions.size()); ++tag) {
        if (tag == kCombinedPageTag && !combinedPage) continue;
        // Three to a row, placed by tag, so leaving one out does not move the others. Tag 4 lands
        // at x = 59 + 84 * 1 = 143 and y = 62 - 36 * 1 = 26.
        const Vec2 at{59.0f + 84 * (tag % 3), 62.0f - 36 * (tag / 3)};
        kit::button(m_panel, kBottomButton, kBottomCaptions[tag], at, [this, tag] {
            onBottomButton(tag);
        })->setTag(tag);
    }
}

// Each platform gets two buttons at the same spot, one that signs in and one that signs out.
// `onRefreshPlatformButtons` then shows one of the pair according to the login state.
void PopupOptionWindow::initPlatformButtons() {
    for (int index = 0; index < kPlatforms; ++index) {
        const PlatformRow& row = kPlatformRows[index];
        const Vec2 at{59.0f + 84 * index, 110};
        const std::string normal = fmt::format("ui_nonpack/b_small_account_148px_{}_normal.png", row.name);
        const std::string active = fmt::format("ui_nonpack/b_small_account_148px_{}_active.png", row.name);
        m_loginButtons[index] =
            kit::button(m_panel,
                        {.image = normal,
                         .overlay = "ui_nonpack/b_small_account_148px_tap.png",
                         .captionSize = 11,
                         .captionColor = kSignInColor},
                        kSignIn, at, [type = row.type] { PlatformManager::getInstance()->login_platform(type); });
        m_linkedButtons[index] =
            kit::button(m_panel, {.image = active, .captionSize = 11, .captionColor = palette::kWhite}, kSignedIn, at,
                        [type = row.type] { PlatformManager::getInstance()->logout_platform(type); });
    }
    refreshPlatformButtons(0);
}

void PopupOptionWindow::refreshPlatformButtons(float delay) {
    log("PopupOptionWindow::refreshPlatformButtons");
    // Runs as an action of this popup, so the state is looked up after the delay and not when the
    // call is made.
    runAction(act::after(delay, [this] { onRefreshPlatformButtons(); }));
}

void PopupOptionWindow::onRefreshPlatformButtons() {
    const auto* platforms = PlatformManager::getInstance();
    for (int index = 0; index < kPlatforms; ++index) {
        const PlatformType type = kPlatformRows[index].type;
        // Google Play's session is asked live; the others keep what their last sign-in left.
        const bool linked =
            type == PlatformType::GooglePlay ? platforms->isLogined_gooleplus() : platforms->isPlatformLoginState(type);
        // The two calls take opposite values, so exactly one button of the pair is visible after
        // each pass.
        m_linkedButtons[index]->setVisible(linked);
        m_loginButtons[index]->setVisible(!linked);
    }
}

void PopupOptionWindow::onChangeNickName() {
    kit::open(PopupType::ChangeNickname);
}

void PopupOptionWindow::onChangeServer() {
    // The flag is set before the request goes out, so it is already in place when the answer is
    // handled.
    ServerInfoDataManager::sharedServerInfoDataManager()->setRefreshServerInfo(true);
    NetworkManager::sharedNetworkManager()->requestServerInfo();
}

void PopupOptionWindow::onAdvice() {
    // The advice record is reset before the popup opens, so that the popup starts from the cleared
    // state.
    CookieManager::sharedCookieManager()->resetAdviceInfo();
    kit::open(PopupType::Advice);
}

void PopupOptionWindow::onCoupon() {
    kit::open(PopupType::Coupon);
}

void PopupOptionWindow::onLeavingGame() {
    kit::ask(PopupType::AskLeaveGame, kLeaveGameQuestion);
}

void PopupOptionWindow::onBottomButton(int tag) {
    static constexpr std::array kHandlers{&PopupOptionWindow::onCredit,         &PopupOptionWindow::onPrologue,
                                          &PopupOptionWindow::onOfficialCafe,   &PopupOptionWindow::onBugReporting,
                                          &PopupOptionWindow::onCustomerCenter, &PopupOptionWindow::onWebviewCombine};
    // The table is indexed by tag and follows the order of `kBottomCaptions`; a tag outside it is
    // dropped.
    if (tag < 0 || tag >= static_cast<int>(kHandlers.size())) return;
    (this->*kHandlers[tag])();
}

void PopupOptionWindow::onCredit() {
    // Stops input on this window before the scene changes, so that another tap cannot start a
    // second change.
    disableWindow();
    ChatManager::sharedChatManager()->PauseChat();
    kit::goTo(SceneType::Credits);
}

void PopupOptionWindow::onPrologue() {
    disableWindow();
    // Both marks must be set before the scene change: the cookie manager is given this popup as
    // the reserved one, and the player data records that the prologue was asked for from the
    // options.
    CookieManager::sharedCookieManager()->setReservePopup(PopupType::Option);
    player().setOptionViewPrologue(true);
    kit::goTo(SceneType::Prologue);
}

void PopupOptionWindow::onOfficialCafe() {
    openSetting("community_url");
}

void PopupOptionWindow::onBugReporting() {
    openSetting("bug_board_url");
}

void PopupOptionWindow::onCustomerCenter() {
    const std::string link = helpDeskLink(NetworkManager::sharedNetworkManager()->getUUID(), player().getName());
    // Checks the finished link, because the base address comes from the settings and may be
    // absent; nothing is opened then.
    if (isWebOrStoreLink(link)) openUrl(link);
}

void PopupOptionWindow::onWebviewCombine() {
    kit::open(PopupType::WebCombinedNotice);
}
