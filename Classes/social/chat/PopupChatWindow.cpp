/*
 * Shows the chat lines of the chosen tab in a scrolling list, sends what the player types and lets
 * them change channel. Lines live in ChatManager: a ChatList refresh or a tab change leads to
 * __RefreshList, which throws the rows away and builds them again through __CreateMessage. A row
 * is written from left to right, each piece returning the x where the next begins, and __AddText
 * wraps what does not fit. The title bar is driven by m_channelState, the list by m_tab and
 * m_keptOffset. initWindow must build the controls before it selects a tab, since the selection
 * touches all of them.
 */
#include "social/chat/PopupChatWindow.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "battle/session/GameManager.h"
#include "data/social/ChatManager.h"
#include "data/social/GuildData.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Font.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Fonts.h"
#include "foundation/Text.h"
#include "foundation/widgets/VHEditBox.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/screens/ChatTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupChatWindow> kRow{PopupType::Chat};

constexpr TextId kChannelSuffix{58001};
constexpr TextId kChangeChannel{58002};
constexpr TextId kCancel{58003};
constexpr TextId kChannelPlaceholder{58004};
constexpr TextId kAllTab{58005};
constexpr TextId kGuildTab{58006};
constexpr TextId kHasGained{58007};
constexpr TextId kGainedFrom{58008};
constexpr TextId kBuiltAt{58009};
constexpr TextId kChannelEntered{58010};
constexpr TextId kLoggedIn{58011};
constexpr TextId kMessagePlaceholder{58012};
constexpr TextId kStar{58015};
constexpr TextId kChange{58016};
constexpr TextId kHero{58101};
constexpr TextId kItem{58102};
constexpr TextId kWarMachine{58103};
constexpr TextId kPromoted{58114};
constexpr TextId kGameMaster{6980};
constexpr TextId kNoMachineInfo{100007};

// Children found by their tags.
constexpr int kCloseTag = 100;
constexpr int kChannelLabelTag = 101;
constexpr int kChannelBoxTag = 102;
constexpr int kChangeChannelTag = 103;
constexpr int kCancelTag = 104;
constexpr int kChangeTag = 105;
constexpr int kInputIconTag = 106;
constexpr int kAllLabelTag = 20;
constexpr int kGuildLabelTag = 21;
// Rows are tagged from here upwards in the order they are placed, so the first is 1000 and the
// second 1001.
constexpr int kLineTag = 1000;

constexpr float kPopupY = 147;
// The height is kRowsInView rows of kRowHeight: 9 * 24 = 216. Change the three together, because
// __RefreshList counts in rows when it decides whether the list must scroll.
constexpr Size kListSize{450, 216};
constexpr float kRowHeight = 24;
constexpr int kRowsInView = 9;
constexpr float kTextY = 12;
// Wrapping is measured in the row's own coordinates, so this equals the width of the list. Later
// rows of a wrapped text start at kWrappedX, the same x at which names start.
constexpr float kWrapAt = 450;
constexpr float kWrappedX = 32;
// Half of kRowHeight. The scroll test in __RefreshList counts two wrapped rows as one full row and
// depends on this ratio.
constexpr float kWrapStep = 12;
constexpr float kFontSize = 10;
// The box holds 128 characters; what it keeps of them is cut to a display width of 150, where Hangul counts twice.
constexpr int kLongestMessage = 128;
constexpr int kWidestMessage = 150;
constexpr int kWidestChannel = 4;
constexpr int kDimmedIcon = 75;

constexpr Color3 kTabGrey{100, 100, 100};
constexpr Color3 kTabPressed{135, 135, 135};

// The leading digits of a thing's id, as categoryOf cuts them out.
constexpr int kUnitCategory = 11;
constexpr int kMachineCategory = 12;
constexpr int kItemCategory = 16;

constexpr kit::ButtonLook kCloseLook{.image = "ui_nonpack/b_header_chat_normal.png",
                                     .overlay = "ui_nonpack/b_header_chat_tap.png"};
constexpr kit::ButtonLook kChangeChannelLook = kit::kSmallButton.captioned(10);
constexpr kit::ButtonLook kCancelLook = kit::kSmallRefuseButton;
constexpr kit::ButtonLook kChangeLook = kit::kSmallConfirmButton;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

ChatManager& chat() {
    return *ChatManager::sharedChatManager();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

// Bytes from 0x80 up are passed through, so the parts of a multi-byte UTF-8 character stay whole.
// The lambda takes unsigned char because std::tolower is undefined for negative values.
std::string lowerAscii(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return text;
}

/// A text with at least one piece between spaces that is not blank.
bool hasWords(const std::string& text) {
    return std::ranges::any_of(text, [](unsigned char c) { return !std::isspace(c); });
}

std::string imageFile(const std::string& name) {
    return "ui_nonpack/" + name;
}

// Template columns mark a missing image either with an empty string or with the word "empty"; both
// must be caught before the name is turned into a file path.
bool names(const std::string& image) {
    return !image.empty() && image != "empty";
}

// Integer division drops the last seven digits: 120000345 / 10000000 gives 12, a machine.
int categoryOf(int thingId) {
    return thingId / 10000000;
}

/// What a link or a line says of a thing: its stars and its name.
struct ThingName {
    int tier = 0;
    std::string name;
};

// Gives nullopt both for a category it does not know and for an id that has no template, so
// callers must check before they use the name.
std::optional<ThingName> nameOfThing(int thingId) {
    switch (categoryOf(thingId)) {
        case kUnitCategory:
            if (const auto* unit = tables().findCharacterTemplate(thingId)) {
                return ThingName{unit->tier, formatText(unit->text1_id)};
            }
            break;
        case kMachineCategory:
            if (const auto* machine = tables().findTankTemplate(thingId)) {
                return ThingName{machine->tier, formatText(machine->text1_id)};
            }
            break;
        case kItemCategory:
            if (const auto* item = tables().findItemTemplate(thingId)) {
                return ThingName{item->tier, formatText(item->text1_id)};
            }
            break;
        default: break;
    }
    return std::nullopt;
}

std::string describe(const ThingName& thing) {
    return fmt::format("{}{} {}", thing.tier, formatText(kStar), thing.name);
}

kit::LabelStyle rowText(Color3 color, float x) {
    return {.at = {x, kTextY}, .size = kFontSize, .color = color, .anchor = anchor::kLeft};
}

}  // namespace

// The list is asked for as soon as the popup is made, before its controls exist; m_listReady keeps
// __RefreshList from running until they do.
PopupChatWindow::PopupChatWindow() {
    network().requestChatList();
}

// Undoes the pause that initWindow put on the scene. The text still in the box is handed to
// ChatManager, from which __InitMainWindow fills the box the next time the chat opens.
PopupChatWindow::~PopupChatWindow() {
    if (SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene()) scene->resumeListeners();
    if (m_editBox) chat().setNoSendMsg(m_editBox->getText());
    chat().ReadChatCommonly();
}

bool PopupChatWindow::isInBattle() const {
    return SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Game;
}

// The scene's listeners stay paused until the destructor, and the popup's own are resumed after
// that pause. m_listReady must be set before __SelectType, whose call to __RefreshList would
// otherwise return without drawing. The tab comes from ChatManager, so the chat opens on the one
// used last.
void PopupChatWindow::initWindow() {
    PopupBaseWindow::initWindow();
    if (SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene()) scene->pauseListeners();
    resumeListeners();
    setPositionY(kPopupY);
    __InitMainWindow();
    __InitTitle();
    __InitChatList();
    m_listReady = true;
    chat().OpenChatPopup();
    chat().ReadChatfrequently();
    SetChannel(chat().getChannel());
    __SelectType(chat().GetChatTabType());
}

// The touch that ends the hall's editing ends it before any button hears of it: when that touch is on "Change", the
// change is what the player asked for, and the field is given up only if the finger leaves the button.
void PopupChatWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    if (!m_channelLeft || !m_titleBar) return;
    const auto* confirm = m_titleBar->getChildByTag<kit::Button>(kChangeTag);
    if (confirm && confirm->isHighlighted()) return;
    // Cleared before the checks below, so one ended edit is handled once. While the finger holds
    // "Change" the flag stays set and is looked at again on the next frame; _onChageChannel clears
    // it if the tap goes through.
    m_channelLeft = false;
    if (!isEnable() || m_channelState != EChannelUIState::Editing) return;
    kit::playClick();
    _onCloseChannelUI();
}

// Layout

void PopupChatWindow::__InitMainWindow() {
    m_mainWindow = kit::image(this, "ui_nonpack/chat_window_bg.png");
    kit::button(m_mainWindow, kCloseLook, {455, 304}, [this] { _onClose(); })->setTag(kCloseTag);
    m_mainWindow->getChildByTag(kCloseTag)->setZOrder(4);

    kit::image(m_mainWindow, "ui_nonpack/chat_textfield_bg.png", {234, 32});
    // The icon is bright while the box is being edited or holds text, and dimmed otherwise. The
    // callbacks below keep a plain pointer to it, so it has to live as long as the box; both are
    // children of m_mainWindow.
    auto* icon = kit::image(m_mainWindow, "ui_nonpack/chat_textfield_icon.png", {34, 32});
    icon->setTag(kInputIconTag);
    icon->setOpacity(kDimmedIcon);

    m_editBox = m_mainWindow->addChild(VHEditBox::create(), 1);
    m_editBox->initEditBox("ui_nonpack/chat_textfield_bg_editarea.png", {.cutsToWidth = true,
                                                                         .size = {400, 28},
                                                                         .fontSize = 11,
                                                                         .textColor = palette::kDarkBrown,
                                                                         .placeholder = formatText(kMessagePlaceholder),
                                                                         .maxWidth = kWidestMessage,
                                                                         .maxLength = kLongestMessage,
                                                                         .position = {240, 32}});
    m_editBox->setReturnType(EditBox::ReturnType::Send);
    if (const std::string& unsent = chat().getNoSendMsg(); !unsent.empty()) {
        m_editBox->setText(unsent);
        icon->setOpacity(kOpaque);
    }
    m_editBox->setEditBeginCallback([icon](VHEditBox*) { icon->setOpacity(kOpaque); });
    m_editBox->setEditEndCallback([this, icon](VHEditBox*) {
        if (m_editBox->getText().empty()) icon->setOpacity(kDimmedIcon);
    });
    m_editBox->setReturnCallback([this](VHEditBox*) { _onChatReturn(); });
}

void PopupChatWindow::__InitTitle() {
    m_titleBar = kit::image(m_mainWindow, "ui_nonpack/chat_window_title_bg.png", {.at = {234, 260}, .z = 2});

    kit::label(m_titleBar, "Channel", {.at = {11, 20}, .size = 18, .color = palette::kGold, .anchor = anchor::kLeft})
        ->setTag(kChannelLabelTag);
    auto* change = kit::button(m_titleBar, kChangeChannelLook, kChangeChannel, {0, 20}, [this] { _onOpenChannelUI(); });
    change->setTag(kChangeChannelTag);
    change->setZOrder(1);

    // Cancel, Change and the channel box start hidden, and __OnChannelUIState shows them while the
    // channel is being edited. The return key of the box and the Change button lead to the same
    // method.
    auto* cancel = kit::button(m_titleBar, kCancelLook, kCancel, {135, 20}, [this] { _onCloseChannelUI(); });
    cancel->setTag(kCancelTag);
    cancel->setName("Cancel");
    cancel->setVisible(false);
    auto* confirm = kit::button(m_titleBar, kChangeLook, kChange, {195, 20}, [this] { _onChageChannel(); });
    confirm->setTag(kChangeTag);
    confirm->setName("Change");
    confirm->setVisible(false);

    m_channelBox = m_titleBar->addChild(VHEditBox::create(), 1, kChannelBoxTag);
    m_channelBox->initEditBox("ui_nonpack/chat_channel_textfield_bg.png",
                              {.cutsToWidth = true,
                               .size = {100, 20},
                               .fontSize = 11,
                               .placeholder = formatText(kChannelPlaceholder),
                               .maxWidth = kWidestChannel,
                               .position = {55, 20},
                               .anchor = anchor::kLeft});
    m_channelBox->setInputMode(EditBox::InputMode::Numeric);
    m_channelBox->setReturnType(EditBox::ReturnType::Send);
    m_channelBox->setReturnCallback([this](VHEditBox*) { _onChageChannel(); });
    // Leaving the box without its return key gives the change up, as "Later" does. Hidden under another popup, the
    // box ends its editing too, and the controls stay as they were for when the chat comes back.
    m_channelBox->setEditEndCallback([this](VHEditBox*) { m_channelLeft = isEnable(); });
    m_channelBox->setVisible(false);

    auto* tabs = kit::image(m_titleBar, "ui_nonpack/common_popup_tab_bg.png", {381, 20});
    // Builds one tab button: index 0 is the tab for all, 1 the guild's, and the left one is the
    // same picture mirrored. The captions are children of the title bar and not of the buttons,
    // because __SelectType hides the button of the selected tab and its caption has to remain.
    const auto tab = [&](Vec2 at, bool mirrored, int index) {
        auto* normal = kit::sprite("ui_nonpack/common_popup_tab_normal.png");
        auto* pressed = kit::sprite("ui_nonpack/common_popup_tab_normal.png");
        normal->setFlippedX(mirrored);
        pressed->setFlippedX(mirrored);
        pressed->setColor(kTabPressed);
        return kit::faceButton(tabs, normal, pressed, at, [this, index] { __SelectType(index); });
    };
    m_allTab = tab({33, 13}, true, 0);
    m_guildTab = tab({97, 13}, false, 1);
    kit::label(m_titleBar, kAllTab, {.at = {349, 20}, .size = 12, .color = palette::kGold, .z = 4})
        ->setTag(kAllLabelTag);
    kit::label(m_titleBar, kGuildTab, {.at = {413, 20}, .size = 12, .color = palette::kGold, .z = 4})
        ->setTag(kGuildLabelTag);
}

// Rows go into m_listLayer and not straight into the scroll view's container, so that a rebuild
// can clear them all at once. Both sizes are set again by every rebuild.
void PopupChatWindow::__InitChatList() {
    m_scrollView = m_mainWindow->addChild(make<ScrollView>(kListSize));
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setPosition(0, 50);
    m_listLayer = m_scrollView->getContainer()->addChild(make<Layer>());
    m_listLayer->setContentSize(kListSize);
    m_listLayer->setPosition(0, 0);
    m_scrollView->setContainerSize(kListSize);
}

// State

void PopupChatWindow::SetChannel(int channel) {
    if (!m_titleBar) return;
    auto* label = m_titleBar->getChildByTag<Label>(kChannelLabelTag);
    if (!label) return;
    label->setText(fmt::format("{}{}", channel, formatText(kChannelSuffix)));
    if (Node* change = m_titleBar->getChildByTag(kChangeChannelTag)) {
        const float right = label->getPositionX() + label->getContentWidth() * label->getScaleX();
        change->setPosition(right + 30, 20);
    }
}

// The offset is read before the rebuild, which puts it back at the end, so a new line does not
// move the player away from what they are reading.
void PopupChatWindow::refreshPopup(RefreshCode code, RefreshData*) {
    if (code != RefreshCode::ChatList) return;
    if (m_scrollView) m_keptOffset = m_scrollView->getContentOffset();
    __RefreshList();
}

void PopupChatWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_editBox) m_editBox->setVisible(false);
    if (m_channelBox) m_channelBox->setVisible(false);
    community().disablePopup();
    pauseListeners();
}

// The channel box is not simply shown again: the controls are set from m_channelState, so the box
// returns only if the channel was being edited when the window was disabled.
void PopupChatWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_editBox) m_editBox->setVisible(true);
    __OnChannelUIState(m_channelState);
    community().initCommunityPopupByPopup(PopupType::Chat, 0);
    resumeListeners();
}

// _onPopup hands m_touch to the community popup as its position. An empty list of touches leaves
// the last position in place.
void PopupChatWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!touches.empty()) m_touch = touches.front().location;
}

void PopupChatWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    community().disablePopup();
}

void PopupChatWindow::onEndAction() {
    if (m_mainWindow) {
        if (Node* close = m_mainWindow->getChildByTag(kCloseTag)) close->setVisible(true);
    }
    m_enable = true;
}

// Selects a tab, with 1 meaning the guild's and anything else the tab for all. A player without a
// guild is sent from 1 to 0, which also covers a remembered guild tab after the guild is gone. The
// selected tab is shown by hiding its button and darkening its caption, so it cannot be tapped
// again.
void PopupChatWindow::__SelectType(int tab) {
    auto* allLabel = m_titleBar->getChildByTag<Label>(kAllLabelTag);
    auto* guildLabel = m_titleBar->getChildByTag<Label>(kGuildLabelTag);
    m_allTab->setVisible(true);
    m_guildTab->setVisible(true);
    allLabel->setColor(palette::kGold);
    guildLabel->setColor(palette::kGold);
    const bool hasGuild = GuildDataManager::sharedGuildDataManager()->hasGuild();
    if (!hasGuild) {
        guildLabel->setColor(kTabGrey);
        m_guildTab->setColor(kTabGrey);
        m_guildTab->setEnabled(false);
        if (tab == 1) tab = 0;
    }
    m_tab = tab == 1 ? EChatType::Guild : EChatType::All;
    (m_tab == EChatType::Guild ? m_guildTab : m_allTab)->setVisible(false);
    (m_tab == EChatType::Guild ? guildLabel : allLabel)->setColor(palette::kDarkBrown);

    chat().SetChatTabType(static_cast<int>(m_tab));
    __OnChannelUIState(m_tab == EChatType::Guild ? EChannelUIState::GuildName : EChannelUIState::Channel);
    // ChangeTab has to come before __RefreshList, which draws nothing unless ChatManager reports a
    // new line. The offset is reset because one kept from the other tab's list means nothing here.
    chat().ChangeTab();
    m_keptOffset = {};
    __RefreshList();
}

// The one place that decides what the title bar shows. Channel has the label and the change
// button, GuildName the label alone, and Editing the box with Cancel and Change. The label serves
// both for the channel and for the guild's name, so its text is written anew on entering either
// state; without guild data it is left blank.
void PopupChatWindow::__OnChannelUIState(EChannelUIState state) {
    m_channelState = state;
    Node* label = m_titleBar->getChildByTag(kChannelLabelTag);
    Node* change = m_titleBar->getChildByTag(kChangeChannelTag);
    Node* cancel = m_titleBar->getChildByTag(kCancelTag);
    Node* confirm = m_titleBar->getChildByTag(kChangeTag);
    const bool editing = state == EChannelUIState::Editing;
    label->setVisible(!editing);
    change->setVisible(state == EChannelUIState::Channel);
    cancel->setVisible(editing);
    confirm->setVisible(editing);
    m_channelBox->setVisible(editing);
    if (state == EChannelUIState::Channel) SetChannel(chat().getChannel());
    if (state == EChannelUIState::GuildName) {
        const GuildData* guild = GuildDataManager::sharedGuildDataManager()->getMyGuildData();
        static_cast<Label*>(label)->setText(guild ? guild->m_name : std::string{});
    }
}

// Actions

void PopupChatWindow::_onClose() {
    // Only marks the popup as deleted. The community's values are left alone in battle, where
    // _onPopup never sets them.
    setDeleted(true);
    if (!isInBattle()) community().initValue();
}

// The box is filled with the present channel before it is shown, so confirming it unchanged sends
// no request.
void PopupChatWindow::_onOpenChannelUI() {
    m_channelBox->setText(fmt::format("{}", chat().getChannel()));
    __OnChannelUIState(EChannelUIState::Editing);
}

void PopupChatWindow::_onCloseChannelUI() {
    __OnChannelUIState(EChannelUIState::Channel);
}

// Reached from the Change button and from the box's return key. Clearing m_channelLeft keeps
// update from treating the end of this edit as a cancellation.
void PopupChatWindow::_onChageChannel() {
    if (!isEnable()) return;
    m_channelLeft = false;
    const std::string typed = m_channelBox->getText();
    int channel = 0;
    // Reads the leading digits and stops at the first other character, so "12a" gives 12. An empty
    // text, one that starts with something else or a number too large for int gives 0.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), channel);
    if (error != std::errc{}) channel = 0;
    if (channel == chat().getChannel()) return;
    network().requestChangeChatChannel(channel);
    __OnChannelUIState(EChannelUIState::Channel);
}

void PopupChatWindow::_onChatReturn() {
    if (Node* icon = m_mainWindow->getChildByTag(kInputIconTag)) icon->setOpacity(kDimmedIcon);
    const std::string text = m_editBox->getText();
    if (text.empty()) return;
    // The box is emptied before the text is examined, so commands, blank lines and lines that may
    // not be sent all vanish from it too.
    m_editBox->setText("");

    // The developers' words, which the box takes for commands rather than lines.
    const std::string word = lowerAscii(text);
    GameManager* game = GameManager::sharedGameManager();
    if (word == "enable cheat") {
        if (game->isEnableCheat()) game->setCheatVersion(true);
        return;
    }
    if (word == "disable cheat") return game->setCheatVersion(false);
    if (word == "btn frz") {
        if (SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene()) scene->addChatEventState();
        return;
    }

    if (!hasWords(text)) return;
    // What goes to the server is the text the filter returns, not what was typed. A false answer
    // from CheckBlocked is the one that stops the sending.
    const std::string line = tables().ExchangeFilterChat(text);
    if (!chat().CheckBlocked()) return;
    if (m_tab == EChatType::Guild) {
        network().requestSendGuildMsg(line);
    } else {
        network().requestSendGlobalMsg(line);
    }
    m_keptOffset = {};
}

// The index was fixed when the row was built, while the list is fetched afresh here, so it is
// checked against the present size. The user and the position are set before the popup is enabled.
void PopupChatWindow::_onPopup(int index) {
    if (isInBattle()) return;
    const std::vector<ChatSet> lines = chat().getChatList(m_tab);
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    const ChatSet& line = lines[index];
    community().setTouchUserInfo(line.m_senderUuid, line.m_senderName, line.m_stage);
    community().setPopupTouchPos(m_touch, PopupType::Chat);
    community().enablePopup(false);
}

// The thing's id is put into CookieManager before the popup is opened. Units take the default
// case, since __CreateInfoButton makes links for units, machines and items alone.
void PopupChatWindow::_onViewItemInfo(int thingId) {
    switch (categoryOf(thingId)) {
        case kMachineCategory: kit::showMessage(kNoMachineInfo); break;
        case kItemCategory:
            CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, thingId);
            kit::open(PopupType::ItemInfo);
            break;
        default:
            CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, thingId);
            kit::open(PopupType::UnitInfo);
            break;
    }
}

// The list

void PopupChatWindow::__RefreshList() {
    if (!m_listReady || !chat().hasNewLine()) return;
    m_listLayer->removeAllChildren();
    const std::vector<ChatSet> lines = chat().getChatList(m_tab);
    const int count = static_cast<int>(lines.size());

    // Empty layers fill the space above a short list so that its rows sit at the bottom. With 3
    // lines the height is 216, 6 spacers bring y down to 72, and the rows stand at 48, 24 and 0.
    // With 20 lines the height is 504, one spacer leaves 480, and the rows run from 456 down to 0.
    const float height = static_cast<float>(std::max(count + 1, kRowsInView)) * kRowHeight;
    const int spacers = count > kRowsInView - 1 ? 1 : kRowsInView - count;
    float y = height;
    for (int spacer = 0; spacer < spacers; ++spacer) {
        y -= kRowHeight;
        m_listLayer->addChild(make<Layer>())->setPosition(0, y);
    }

    std::vector<Node*> placed;
    int extraRows = 0;
    for (int index = 0; index < count; ++index) {
        ChatMessage message;
        message.Init();
        // A line that cannot be drawn takes no row, which is why the tags and the sizes below
        // count the placed rows and not the lines.
        if (!__CreateMessage(message, lines[index], index)) continue;
        if (message.m_lineCount > 1) {
            // A wrapped message grows upwards from its place, so everything already placed above
            // it is lifted by the height it gained. Three text rows lift the earlier messages by
            // 24.
            const float rise = kWrapStep * static_cast<float>(message.m_lineCount - 1);
            for (Node* earlier : placed) earlier->setPositionY(earlier->getPositionY() + rise);
            extraRows += message.m_lineCount - 1;
        }
        Layer* layer = m_listLayer->addChild(message.m_layer, 0, kLineTag + static_cast<int>(placed.size()));
        layer->setContentSize({kListSize.width, kRowHeight});
        layer->setPosition(0, y - kRowHeight);
        y -= kRowHeight;
        placed.push_back(layer);
    }

    const int shown = static_cast<int>(placed.size());
    // Two wrapped rows weigh as much as one message. With 6 messages and 4 wrapped rows, 2 + 6 is
    // over 7 and the content becomes 48 + 144 + 24 = 216, exactly the view; one more wrapped row
    // makes it 228. Below that limit the content keeps the size of the view.
    const bool scrolls = extraRows / 2 + shown > kRowsInView - 2;
    const Size content = scrolls ? Size{kListSize.width, kWrapStep * static_cast<float>(extraRows) +
                                                             kRowHeight * static_cast<float>(shown) + kRowHeight}
                                 : kListSize;
    m_listLayer->setContentSize(content);
    m_scrollView->setContainerSize(content);
    // The new content may be shorter than the old one, so the kept offset is clamped, and this has
    // to follow setContainerSize.
    m_scrollView->setContentOffset(m_scrollView->clampOffset(m_keptOffset));
    chat().PopupRefreshed();
}

// Picks the builder by the line's style. False means that no row is to be added: the style has no
// template, it is not one drawn here, or the builder refused the line.
bool PopupChatWindow::__CreateMessage(ChatMessage& message, const ChatSet& set, int index) {
    const ChatTemplate* style = tables().findChatTemplate(static_cast<int>(set.m_style));
    if (!style) return false;
    using enum EChatStyle;
    switch (set.m_style) {
        case Talk:
        case GuildTalk: __CreateTalkMessage(message, set, *style, index); return true;
        case GameMaster:
        case RepeatingNotice: __CreateGMMessage(message, set, *style); return true;
        case Acquisition1:
        case Acquisition2:
        case Acquisition3:
        case Acquisition4: return __CreateAcquireMessage(message, set, *style, index);
        case UserLogin: __CreateUserLoginMessage(message, set, *style, index); return true;
        case ChannelChange:
        case GuildSystem:
        case System: __CreateSystemMessage(message, set, *style); return true;
        default: return false;
    }
}

// Draws the icon and the sender's name and returns the x where the text goes on. Names start at
// 32, so one 60 wide is centred at 62 and ends at 92. The player's own name is plain; anyone
// else's becomes a button that leads to _onPopup, with an underline and a marker whose width is
// added to the result.
float PopupChatWindow::__CreateHeader(ChatMessage& message, const ChatSet& set, const ChatTemplate& style,
                                      Color3 nameColor, int index) {
    if (names(style.icon)) {
        auto* icon = kit::image(message.m_layer.get(), imageFile(style.icon), {23, kTextY});
        icon->setColor(nameColor);
    }
    Node* face = names(style.name_back_img) ? __CreateImageNickname(set.m_senderName, style.name_back_img, nameColor)
                                            : __CreateNickname(set.m_senderName, nameColor);
    const float width = face->getContentWidth();
    const Vec2 at{32 + width / 2, kTextY};
    if (set.IsMyText()) {
        message.addChild(face, 1);
        face->setPosition(at);
        return 32 + width;
    }
    auto* name = kit::faceButton(message.m_layer.get(), face, nullptr, at, [this, index] { _onPopup(index); });
    name->setTag(index);
    name->setName(fmt::format("{} {}", set.m_senderUuid, set.m_senderName));
    // The popup's own touch handler reads where the finger was.
    name->setPassesTouchesOn(true);
    auto* underline = kit::image(message.m_layer.get(), "ui_nonpack/chat_user_underline.png",
                                 {.at = {32, 6}, .anchor = anchor::kLeft, .z = 2});
    // Stretches the picture to the name's width and to a height of 1: a 4 by 2 picture under a
    // name 60 wide is scaled by 15 and 0.5. The lower bound of 1 avoids a division by zero when
    // the picture has no size.
    underline->setScale(width / std::max(underline->getContentWidth(), 1.f),
                        1 / std::max(underline->getContentHeight(), 1.f));
    underline->setColor(nameColor);
    auto* marker = kit::image(message.m_layer.get(), "ui_nonpack/common_pc_moremenu.png",
                              {.at = {32 + width, kTextY}, .anchor = anchor::kLeft});
    return 32 + width + marker->getContentWidth();
}

Node* PopupChatWindow::__CreateNickname(const std::string& name, Color3 color) {
    auto* label = kit::label(nullptr, name, {.size = kFontSize, .color = color});
    return label;
}

Node* PopupChatWindow::__CreateImageNickname(const std::string& name, const std::string& image, Color3 color) {
    auto* plate = kit::sprite(imageFile(image));
    kit::label(plate, name, {.at = plate->getContentCenter(), .size = kFontSize, .color = color});
    return plate;
}

void PopupChatWindow::__CreateTalkMessage(ChatMessage& message, const ChatSet& set, const ChatTemplate& style,
                                          int index) {
    const float x = __CreateHeader(message, set, style, style.name_color, index);
    __AddText(message, x, " : " + set.m_text, style.name_color);
}

// The name shown is the fixed game master text and not the sender's, and it is not a button.
void PopupChatWindow::__CreateGMMessage(ChatMessage& message, const ChatSet& set, const ChatTemplate& style) {
    if (names(style.icon))
        kit::image(message.m_layer.get(), imageFile(style.icon), {23, kTextY})->setColor(style.name_color);
    auto* name = kit::label(message.m_layer.get(), kGameMaster, rowText(style.name_color, 32));
    __AddText(message, 32 + name->getContentWidth(), " : " + set.m_text, style.name_color);
}

bool PopupChatWindow::__CreateAcquireMessage(ChatMessage& message, const ChatSet& set, const ChatTemplate& style,
                                             int index) {
    // Looked up before anything is drawn, because Acquisition3 writes the name as plain text and
    // dereferences it below. The other styles go through __CreateInfoButton, and when that gives
    // no link the sentence is drawn without the thing.
    const std::optional<ThingName> thing = nameOfThing(set.m_itemId);
    if (set.m_style == EChatStyle::Acquisition3 && !thing) return false;
    Color3 color = style.name_color;
    // In the guild tab the line takes the colour of guild talk in place of its own style's; if
    // that template is missing, the style's colour stays.
    if (m_tab == EChatType::Guild) {
        if (const ChatTemplate* guild = tables().findChatTemplate(static_cast<int>(EChatStyle::GuildTalk))) {
            color = guild->name_color;
        }
    }
    float x = __CreateHeader(message, set, style, color, index);
    x = __AddText(message, x, formatText(kHasGained) + " ", color);
    if (set.m_style == EChatStyle::Acquisition3) {
        auto* label =
            kit::label(message.m_layer.get(), describe(*thing), rowText(TeamUIManager::getTierColor(thing->tier), x));
        x += label->getContentWidth();
    } else if (kit::Button* link = __CreateInfoButton(message, set.m_itemId, x)) {
        x += link->getContentWidth();
    }
    std::string suffix;
    switch (set.m_style) {
        case EChatStyle::Acquisition1: suffix = " " + formatText(kHero) + formatText(kGainedFrom) + " "; break;
        case EChatStyle::Acquisition2: suffix = " " + formatText(kItem) + formatText(kGainedFrom) + " "; break;
        case EChatStyle::Acquisition3: suffix = " " + formatText(kWarMachine) + formatText(kBuiltAt) + " "; break;
        case EChatStyle::Acquisition4: suffix = " " + formatText(kPromoted) + " "; break;
        default: break;
    }
    x = __AddText(message, x, suffix, color);
    // The source is itself the id of a text, and 0 or less means there is none to show.
    if (set.m_itemSource > 0) __AddText(message, x, formatText(TextId{set.m_itemSource}), palette::kGold);
    return true;
}

void PopupChatWindow::__CreateUserLoginMessage(ChatMessage& message, const ChatSet& set, const ChatTemplate& style,
                                               int index) {
    Color3 color = style.name_color;
    if (m_tab == EChatType::Guild) {
        if (const ChatTemplate* guild = tables().findChatTemplate(static_cast<int>(EChatStyle::GuildTalk))) {
            color = guild->name_color;
        }
    }
    const float x = __CreateHeader(message, set, style, color, index);
    __AddText(message, x, formatText(kLoggedIn), color);
}

void PopupChatWindow::__CreateSystemMessage(ChatMessage& message, const ChatSet& set, const ChatTemplate& style) {
    if (names(style.icon))
        kit::image(message.m_layer.get(), imageFile(style.icon), {23, kTextY})->setColor(style.name_color);
    if (set.m_style == EChatStyle::ChannelChange) {
        __AddText(message, 32, "< " + set.m_text + formatText(kChannelEntered) + " >", style.text_color);
    } else {
        __AddText(message, 32, set.m_text, palette::kRed);
    }
}

// Makes a tappable plate with the thing's stars and name, or returns nullptr when the id is of
// another category or has no template. The caller passes the left edge, and half the width is
// added because the button is placed by its centre.
kit::Button* PopupChatWindow::__CreateInfoButton(ChatMessage& message, int thingId, float x) {
    const int category = categoryOf(thingId);
    if (category != kUnitCategory && category != kMachineCategory && category != kItemCategory) return nullptr;
    const std::optional<ThingName> thing = nameOfThing(thingId);
    if (!thing) return nullptr;
    const bool isItem = category == kItemCategory;
    const std::string normalImage =
        isItem ? "ui_nonpack/chat_link_item_normal.png" : "ui_nonpack/chat_link_unit_normal.png";
    const std::string tapImage = isItem ? "ui_nonpack/chat_link_item_tap.png" : "ui_nonpack/chat_link_unit_tap.png";
    const Color3 tierColor = TeamUIManager::getTierColor(thing->tier);
    const std::string text = describe(*thing);

    // The plate is 10 wider than its text; without a font to measure with it is 60 wide.
    const float width = Font::get(kGameFont) ? Font::get(kGameFont)->getWidth(text, kFontSize) + 10 : 60;
    const auto face = [&](const std::string& image, bool tinted) {
        auto* plate = make<NineSlice>(kit::sprite(image));
        plate->setContentSize({width, 16});
        if (tinted) plate->setColor(tierColor);
        kit::label(plate, text, {.at = plate->getContentCenter(), .size = kFontSize, .color = tierColor});
        return plate;
    };
    auto* link = kit::faceButton(message.m_layer.get(), face(normalImage, true), face(tapImage, false),
                                 {x + width / 2, kTextY}, [this, thingId] { _onViewItemInfo(thingId); });
    link->setTag(thingId);
    return link;
}

// Cuts the text into m_lines, each with the x it starts at: the first at the given x, the later
// ones at kWrappedX. m_lines is overwritten by each call, so it has to be used up before the next.
// Text that is not valid UTF-8, or that cannot be measured for lack of a font, stays in one piece.
void PopupChatWindow::__SplitText(float x, const std::string& text) {
    m_lines.clear();
    std::u32string characters;
    try {
        utf8::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
    } catch (const utf8::exception&) {
        m_lines.push_back({text, x});
        return;
    }
    const Font* font = Font::get(kGameFont);
    if (!font) {
        m_lines.push_back({text, x});
        return;
    }
    MultiLineSet current{.x = x};
    float running = x;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        std::string encoded;
        utf8::append(c, std::back_inserter(encoded));
        if (c == U'\n') {
            current.text += encoded;
            // Marks the row as full, so the next character opens a new one. A line break at the
            // very end therefore adds no empty row.
            running = kWrapAt;
            continue;
        }
        float advance = font->getAdvance(c, kFontSize);
        if (i + 1 < characters.size()) advance += font->getKerning(c, characters[i + 1], kFontSize);
        // The limit itself is out of reach. With characters 8 wide starting at 434, the first ends
        // at 442 and stays; the second would end at 450, so it opens a new row at 32 and running
        // becomes 40.
        if (running + advance < kWrapAt) {
            current.text += encoded;
            running += advance;
            continue;
        }
        m_lines.push_back(current);
        current = {.text = encoded, .x = kWrappedX};
        running = kWrappedX + advance;
    }
    // The row in progress is always added, so m_lines is never empty after a call.
    m_lines.push_back(current);
}

// Writes the text from x on and returns the right end of its last row, where the next piece may
// follow; an empty text returns x unchanged.
float PopupChatWindow::__AddText(ChatMessage& message, float x, const std::string& text, Color3 color) {
    if (text.empty()) return x;
    __SplitText(x, text);
    float right = x;
    for (std::size_t row = 0; row < m_lines.size(); ++row) {
        if (row > 0) {
            // Everything already in the message moves up, so the newest row is always at kTextY
            // and the next piece can be placed there without knowing of the wrap. A text of three
            // rows ends with them at 36, 24 and 12 and adds 2 to m_lineCount, from which
            // __RefreshList works out how far to lift the earlier messages.
            for (Node* node : message.m_layer->getChildren()) node->setPositionY(node->getPositionY() + kWrapStep);
            ++message.m_lineCount;
        }
        auto* label = kit::label(message.m_layer.get(), m_lines[row].text, rowText(color, m_lines[row].x));
        right = m_lines[row].x + label->getContentWidth();
    }
    return right;
}
