/*
 * Lets the player buy a new nickname or a new guild name, in two panels of one window. The first
 * takes the name, and its OK button follows the state of the text from frame to frame. A name that
 * passes the checks leads to the second panel, which sets the old name beside the new one and
 * offers the purchase. The edit box holds the new name throughout and is read again when the
 * request is sent, so it must outlive the first panel's turn on screen.
 */
#include "scenes/lobby/options/PopupChangeNamePermission.h"

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/widgets/VHEditBox.h"
#include "net/NetworkManager.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// Both popup types open this same class, and isNickname() tells them apart.
const PopupRow<PopupChangeNamePermission> kNicknameRow{PopupType::ChangeNickname};
const PopupRow<PopupChangeNamePermission> kGuildNameRow{PopupType::ChangeGuildName};

constexpr TextId kNicknameTitle{7629};
constexpr TextId kNicknamePlaceholder{7630};
constexpr TextId kGuildNameTitle{7634};
constexpr TextId kGuildNamePlaceholder{7635};
constexpr TextId kNameRule{51053};
constexpr TextId kFilteredWord{670};
constexpr TextId kOldNickname{7631};
constexpr TextId kNewNickname{7632};
constexpr TextId kNicknameQuestion{7633};
constexpr TextId kOldGuildName{7636};
constexpr TextId kNewGuildName{7637};
constexpr TextId kGuildNameQuestion{7638};
constexpr TextId kNicknameItem{607040010};
constexpr TextId kGuildNameItem{607040020};
constexpr TextId kCancel{607};
constexpr TextId kOk{610};

// Rows of the shop table. Price, currency and count are taken from there, not from this code.
constexpr int kNicknameShopRow = 200040012;
constexpr int kGuildNameShopRow = 200040013;
// The offer's class that marks a nickname; initBuyButton() captions an offer of another class as a
// guild name.
constexpr int kNicknameClass = 2;

constexpr int kNarrowestName = 4;
constexpr int kWidestName = 16;
// More than the widest name allowed, so the box can hold a text that the width check then judges.
constexpr int kLongestInput = 20;
constexpr int kDisabledOpacity = 100;
constexpr Color3 kNewNameColor{207, 121, 0};

constexpr kit::ButtonLook kCancelButton = kit::kPlainButton;
constexpr kit::ButtonLook kOkButton = kit::kConfirmButton;
constexpr kit::ButtonLook kBuyButton = kit::plainLook("ui_nonpack/b_big_256px_dia_normal.png", kit::kWideButtonTap, 14);

const ShopTemplate* offerOf(int shopId) {
    return TemplateManager::sharedTemplateManager()->findShopTemplate(shopId);
}

}  // namespace

void PopupChangeNamePermission::initWindow() {
    PopupBaseWindow::initWindow();
    // Both panels have to exist before the title, rule and edit box are put on the input panel.
    initBG();
    initChangeConfirmBG();
    if (isNickname()) {
        initChangeNickName();
    } else {
        initChangeGuildName();
    }
}

void PopupChangeNamePermission::initBG() {
    m_inputPanel = kit::image(this, "ui_nonpack/common_systempopups_bg.png");
    m_buttons.push_back(kit::button(m_inputPanel, kCancelButton, kCancel, {68, 51}, [this] { onCancle(); }));
    m_okButton = kit::button(m_inputPanel, kOkButton, kOk, {206, 51}, [this] { onOk(); });
    // Lets the fading in update() reach the caption as well as the button's picture.
    m_okButton->setCascadeOpacityEnabled(true);
    // Every button goes into m_buttons, because disableWindow() and enableWindow() reach them only
    // through that list.
    m_buttons.push_back(m_okButton);
}

void PopupChangeNamePermission::initChangeConfirmBG() {
    m_confirmPanel = kit::image(this, "ui_nonpack/common_systempopups_bg.png");
    // Stays hidden until onOk() accepts a name.
    m_confirmPanel->setVisible(false);
    m_buttons.push_back(kit::button(m_confirmPanel, kCancelButton, kCancel, {68, 51}, [this] { onCancle(); }));
}

void PopupChangeNamePermission::initChangeNickName() {
    kit::label(m_inputPanel, kNicknameTitle, {.at = {137, 159}, .size = 19, .color = palette::kDarkBrown});
    kit::label(m_inputPanel, kNameRule, {.at = {137, 100}, .size = 10, .color = palette::kBrown, .box = {235, 50}});
    initEditBox(kNicknamePlaceholder);
    // Only the nickname is checked as soon as editing ends; a guild name is first checked against
    // the name rule in onOk().
    m_editBox->setReturnCallback([this] { onEditChangeNamePermissionReturn(); });
}

void PopupChangeNamePermission::initChangeGuildName() {
    kit::label(m_inputPanel, kGuildNameTitle, {.at = {137, 159}, .size = 19, .color = palette::kDarkBrown});
    kit::label(m_inputPanel, kNameRule, {.at = {137, 100}, .size = 10, .color = palette::kBrown, .box = {214, 50}});
    initEditBox(kGuildNamePlaceholder);
}

void PopupChangeNamePermission::initEditBox(TextId placeholder) {
    m_editBox = m_inputPanel->addChild(VHEditBox::create());
    m_editBox->initEditBox("ui_nonpack/common_textfield_380px.png", {.size = {184, 24},
                                                                     .fontSize = 12,
                                                                     .placeholder = formatText(placeholder),
                                                                     .maxLength = kLongestInput,
                                                                     .position = {137, 131}});
}

void PopupChangeNamePermission::update(float dt) {
    PopupBaseWindow::update(dt);
    if (!m_editBox) return;
    const bool valid = checkStringLenth();
    // The button is touched only when its state differs from the verdict, not in every frame.
    if (valid != m_okButton->isEnabled()) {
        m_okButton->setEnabled(valid);
        m_okButton->setOpacity(valid ? kOpaque : kDisabledOpacity);
    }
}

// True whenever there is no finished name to judge: the box is empty, shows its placeholder or is
// still being edited. A name that equals the placeholder therefore counts as none.
bool PopupChangeNamePermission::isTyping() const {
    const std::string text = m_editBox->getText();
    return text.empty() || text == m_editBox->getPlaceHolder() || m_editBox->isEditing();
}

// Drives the OK button, which stays grey until editing has ended and the width lies within the
// limits.
bool PopupChangeNamePermission::checkStringLenth() {
    if (isTyping()) return false;
    std::string name = m_editBox->getText();
    const bool valid = UtilString::checkStringLenth(name, kNarrowestName, kWidestName);
    // The check may alter the name it is given. The altered text is written back only if it
    // differs, so the box is not set again in every frame.
    if (name != m_editBox->getText()) m_editBox->setText(name);
    return valid;
}

// Fails as well while isTyping() holds, so a true result always means a finished name that passes
// both the name rule and the word filter.
bool PopupChangeNamePermission::checkExceptionName() const {
    if (isTyping()) return false;
    const std::string name = m_editBox->getText();
    return UtilString::checkNameFilter(name) && !TemplateManager::sharedTemplateManager()->IsContainFilterText(name);
}

void PopupChangeNamePermission::onEditChangeNamePermissionReturn() {
    // Only the name rule is tested at this point; forbidden words wait for onOk().
    if (UtilString::checkNameFilter(m_editBox->getText())) return;
    kit::showMessage(kNameRule);
    m_editBox->setText("");
}

void PopupChangeNamePermission::onOk() {
    const std::string name = m_editBox->getText();
    if (name.empty()) return;
    // Tested before checkExceptionName(), which would also refuse such a word but leave the player
    // with the general message about the name rule.
    if (TemplateManager::sharedTemplateManager()->IsContainFilterText(name)) {
        kit::showMessage(kFilteredWord);
        return m_editBox->setText("");
    }
    // What is left to fail here is the name rule or an edit that has not ended.
    if (!checkExceptionName()) {
        kit::showMessage(kNameRule);
        return m_editBox->setText("");
    }
    // The second panel is filled only now, because the new name was not known before. Its cancel
    // button closes the whole window instead of leading back, so this is done once.
    if (isNickname()) {
        initChangeNickNameConfirm();
        initBuyButton(kNicknameShopRow);
    } else {
        initChangeGuildNameConfirm();
        initBuyButton(kGuildNameShopRow);
    }
    // Hidden, not removed: the edit box on this panel is still read by onBuy().
    m_inputPanel->setVisible(false);
    m_confirmPanel->setVisible(true);
}

void PopupChangeNamePermission::initChangeNickNameConfirm() {
    initConfirmTexts(kOldNickname, GameDataManager::sharedGameDataManager()->getName(), kNewNickname,
                     kNicknameQuestion);
}

void PopupChangeNamePermission::initChangeGuildNameConfirm() {
    initConfirmTexts(kOldGuildName, GuildDataManager::sharedGuildDataManager()->getMyGuildName(), kNewGuildName,
                     kGuildNameQuestion);
}

void PopupChangeNamePermission::initConfirmTexts(TextId oldHeading, const std::string& oldName, TextId newHeading,
                                                 TextId question) {
    const float middle = m_confirmPanel->getContentWidth() / 2;
    kit::label(m_confirmPanel, oldHeading, {.at = {middle, 172}, .size = 9, .color = palette::kBrown});
    kit::label(m_confirmPanel, oldName, {.at = {middle, 158}, .size = 11, .color = palette::kDarkBrown});
    kit::label(m_confirmPanel, newHeading, {.at = {middle, 140}, .size = 9, .color = palette::kBrown});
    // A label made from the text at this moment; the request itself reads the edit box again.
    kit::label(m_confirmPanel, m_editBox->getText(), {.at = {middle, 124}, .size = 14, .color = kNewNameColor});
    kit::label(m_confirmPanel, question, {.at = {middle, 97}, .size = 15, .color = palette::kBrown});
}

void PopupChangeNamePermission::initBuyButton(int shopId) {
    // Wider than the OK button it replaces, so it stands further in to keep clear of the frame.
    auto* buy = kit::button(m_confirmPanel, kBuyButton, {198, 51}, [this, shopId] { onBuy(shopId); });
    buy->setTag(shopId);
    // Added late, but from here on it is switched on and off with the others.
    m_buttons.push_back(buy);
    const ShopTemplate* offer = offerOf(shopId);
    // Without a row in the shop table the button stays blank, and onBuy() does nothing when it is
    // tapped.
    if (!offer) return;
    const float middle = buy->getContentHeight() / 2;
    auto* icon = kit::image(buy, ResourceManager::getSmallResourceIconName(offer->buy_type), {14, middle});
    auto* price = kit::label(buy, UtilString::getNumberString(static_cast<int>(offer->buy_value)),
                             {.size = 14, .color = palette::kDarkBrown});
    // The caption follows the class in the shop row, not isNickname(), so it names what that row
    // sells.
    auto* item = kit::label(buy, offer->class_ == kNicknameClass ? kNicknameItem : kGuildNameItem,
                            {.size = 14, .color = palette::kDarkBrown});
    // The three parts are centred on the button as one row, so a longer price shifts its
    // neighbours instead of running into them.
    kit::lineUp({icon, price, item}, {buy->getContentWidth() / 2, middle}, anchor::kCenter, 4);
}

void PopupChangeNamePermission::onCancle() {
    setDeleted(true);
}

// The row is looked up again by its id, so the button needs to hold nothing but the number.
void PopupChangeNamePermission::onBuy(int shopId) {
    const ShopTemplate* offer = offerOf(shopId);
    if (!offer) return;
    // If the player cannot afford it, the window stays open with the name kept, and nothing is
    // sent.
    if (!ResourceManager::getInstance()->IsEnough(offer->buy_type, static_cast<int>(offer->buy_value), true)) return;
    // Set before the request goes out, so that it is in place by the time a reply can arrive.
    ShopItemDataManager::sharedShopItemDataManager()->setSelectedFunctionItemClass(offer->class_);
    NetworkManager::sharedNetworkManager()->requestItem(offer->id, offer->count, m_editBox->getText());
    // The window closes without waiting for the reply, so the outcome has to be dealt with
    // elsewhere.
    setDeleted(true);
}

void PopupChangeNamePermission::disableWindow() {
    PopupBaseWindow::disableWindow();
    for (kit::Button* button : m_buttons) button->setEnabled(false);
    // The edit box is not in m_buttons and listens for touches by itself, so it has to be paused
    // separately.
    if (m_editBox) m_editBox->pauseListeners();
}

void PopupChangeNamePermission::enableWindow() {
    PopupBaseWindow::enableWindow();
    // This also switches on OK while the name is still invalid; the next update() sees the
    // difference and greys it again.
    for (kit::Button* button : m_buttons) button->setEnabled(true);
    if (m_editBox) m_editBox->resumeListeners();
}
