/*
 * Collects what is needed to found a guild and checks it on the device before anything is sent.
 * The name goes through local rules and then a server check, whose positive answer stores it in
 * m_confirmedName. onOk compares the box with that stored name, parks the whole form in
 * CookieManager and opens the confirmation popup. The answers come back through
 * responseGuildOverlap and responseGuildCreate, and the second closes the window. Emblem choice
 * and the free join switch are left to their own helper objects.
 */
#include "social/guild/PopupGuildCreateWindow.h"

#include "social/guild/GuildForm.h"
#include "social/guild/GuildFormLayout.h"

#include "data/player/ResourceManager.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/widgets/VHEditBox.h"
#include "net/NetworkManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace guild_form;

namespace {

const PopupRow<PopupGuildCreateWindow> kRow{PopupType::GuildCreate};

constexpr TextId kTitle{52102};
constexpr TextId kNamePlaceholder{52308};
constexpr TextId kCheck{52301};
constexpr TextId kIntroPlaceholder{52309};
constexpr TextId kBorderBefore{52313};
constexpr TextId kBorderLevel{52314};
constexpr TextId kBorderAfter{52315};
constexpr TextId kFirstLevelName{52701};
constexpr TextId kPriceCaption{52311};
constexpr TextId kNameTaken{52606};
constexpr TextId kNameFree{52662};
constexpr TextId kNoName{52620};
constexpr TextId kNameRule{51053};
constexpr TextId kForbiddenWord{670};
constexpr TextId kNameNotChecked{720000032};
constexpr TextId kNoIntro{52621};
constexpr TextId kAskFound{52623};
constexpr TextId kFounded{52605};

// The narrowest and widest values are the range tested when the name is checked; kLongestName is a
// separate limit, set on the text box itself.
constexpr int kNarrowestName = 4;
constexpr int kWidestName = 16;
constexpr int kLongestName = 20;
constexpr int kIntroBytes = 512;

constexpr Size kIntroArea{kIntroWidth, 114};
constexpr Vec2 kGoldIconAt{192, 46};
constexpr float kPriceShift = 12;
constexpr float kPriceCaptionShift = 76;

constexpr kit::ButtonLook kCheckButton = kit::kSmallButton.captioned(11);
constexpr kit::ButtonLook kCreateLook{.overlay = kit::kWideButtonTap};

}  // namespace

// The sheet is loaded in the constructor so that its frames are there before initWindow builds
// anything.
PopupGuildCreateWindow::PopupGuildCreateWindow() : m_windowSize(winSize()) {
    SpriteFrameCache::get().addSheet(kGuildSheet);
}

void PopupGuildCreateWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_layer = kit::group(this);
    m_panel = kit::image(m_layer, kPanel);
    m_panel->setScale(kPanelScale);
    kit::label(m_panel, kTitle, {.at = kTitleAt, .size = 22, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::button(m_panel, kit::kCloseButton, kCloseAt, [this] { onClose(); });

    initAreas();
    initEditBox(Name);
    initEditBox(Introduction);
    initFreeJoin();
    // The chooser has to be initialised before the preview, the strips and the big emblems, which
    // all work through it. The two handlers are given in the order background, mark.
    m_emblems.init(this, m_panel, compareEmblemOrder,
                   {[this](MenuItem* item) { onEmblemBg(item); }, [this](MenuItem* item) { onEmblemMark(item); }});
    initPreview();
    initEmblemScroll(GuildEmblemChooser::Background);
    initEmblemScroll(GuildEmblemChooser::Mark);
    refreshBigEmblem(GuildEmblemChooser::Background);
    refreshBigEmblem(GuildEmblemChooser::Mark);
    initCreateButton();

    // Has to agree with the initial value of m_freeJoin, which is true; otherwise the switch would
    // show the opposite of what is parked until the first tap.
    refreshFreeJoin(true);
    refreshPriceColor(true);
}

void PopupGuildCreateWindow::initAreas() {
    guild_form::initAreas(m_panel, kIntroArea);
    m_checkButton = kit::button(m_panel, kCheckButton, kCheck, kNameButtonAt, [this] { onGuildNameOverlap(); });
}

// The name box only checks its text on return, whereas the introduction box also does so when
// editing ends in another way. The name can do without that because onOk accepts none but a
// confirmed one.
void PopupGuildCreateWindow::initEditBox(int which) {
    if (which == Name) {
        m_nameBox = m_panel->addChild(VHEditBox::create());
        m_nameBox->initEditBox(kEditField, {.size = {150, 20},
                                            .fontSize = 11,
                                            .placeholder = formatText(kNamePlaceholder),
                                            .placeholderColor = kPlaceholderColor,
                                            .maxLength = kLongestName,
                                            .position = kNameAreaAt + Vec2{kNameArea.width / 2, kNameArea.height / 2}});
        m_nameBox->setReturnCallback([this] { onEditGuildCreateNameReturn(); });
        return;
    }
    m_introBox = guild_form::initIntroBox(m_panel, kIntroArea, formatText(kIntroPlaceholder), kIntroBytes);
    m_introBox->setReturnCallback([this] { _onGuildIntroReturn(); });
    // Nothing tests the introduction again before it is sent, so an edit ended by a tap elsewhere is filtered too.
    m_introBox->setEditEndCallback([this] { _onGuildIntroReturn(); });
}

void PopupGuildCreateWindow::initFreeJoin() {
    m_freeJoinToggle = m_freeJoinSwitch.init(m_panel, kToggleAt, [this] { onFreeJoin(); });
}

void PopupGuildCreateWindow::initPreview() {
    m_emblems.setBorder("guild_emblem/guild_emblem_border_grade01_b.png");
    kit::label(m_panel, kBorderBefore, {.at = {310, 177}, .size = 9, .color = palette::kGrey});
    kit::label(m_panel, formatText(kBorderLevel, formatText(kFirstLevelName)), {.at = {368, 177}, .size = 9});
    kit::label(m_panel, kBorderAfter, {.at = {398, 177}, .size = 9, .color = palette::kGrey});
    kit::image(m_panel, kDivider, kFirstDividerAt);
    kit::image(m_panel, kDivider, kSecondDividerAt);
}

// The picture depends on the currency, so it is put into a copy of the constant look. The icon,
// the price and the caption are children of the panel, not of the button, and z 2 keeps them above
// it.
void PopupGuildCreateWindow::initCreateButton() {
    const std::string image = UtilString::getBuyTypeSpriteName_Button(ResourceType::Gold);
    kit::ButtonLook look = kCreateLook;
    look.image = image;
    m_createButton = kit::button(m_panel, look, kMainButtonAt, [this] { onOk(); });
    m_goldIcon =
        kit::image(m_panel, ResourceManager::getSmallResourceIconName(ResourceType::Gold), {.at = kGoldIconAt, .z = 2});
    m_priceLabel = kit::label(m_panel, UtilString::getNumberString(price()),
                              {.at = kGoldIconAt + Vec2{kPriceShift, 0},
                               .size = 14,
                               .color = palette::kDarkBrown,
                               .anchor = anchor::kLeft,
                               .z = 2});
    m_priceCaption = kit::label(m_panel, kPriceCaption,
                                {.at = kGoldIconAt + Vec2{kPriceCaptionShift, 0},
                                 .size = 14,
                                 .color = palette::kDarkBrown,
                                 .anchor = anchor::kLeft,
                                 .z = 2});
}

int PopupGuildCreateWindow::price() const {
    return TemplateManager::sharedTemplateManager()->globals().m_guildCreateCost;
}

// Exactly the price counts as enough: with a price of 1000, 1000 gold shows dark brown and 999
// red. Passing false compares the balance directly and leaves IsEnough out, which suits a refresh
// that the player did not ask for.
void PopupGuildCreateWindow::refreshPriceColor(bool mayShowShortage) {
    const bool enough = mayShowShortage ? ResourceManager::getInstance()->IsEnough(ResourceType::Gold, price(), true)
                                        : ResourceManager::getInstance()->GetResource(ResourceType::Gold) >= price();
    const Color3 color = enough ? palette::kDarkBrown : palette::kRed;
    m_priceLabel->setColor(color);
    m_priceCaption->setColor(color);
}

void PopupGuildCreateWindow::refreshResource() {
    // A refresh may arrive before initCreateButton has run. Testing the price label covers the
    // caption too, since both are made there together.
    if (m_priceLabel) refreshPriceColor(false);
}

void PopupGuildCreateWindow::refreshFreeJoin(bool on) {
    m_freeJoinSwitch.refresh(on);
}

// The text boxes are hidden rather than just disabled, and enableWindow shows the same ones again.
// The null tests cover a call that comes before initWindow has made them.
void PopupGuildCreateWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    m_emblems.setEnabled(false);
    if (m_nameBox) m_nameBox->setVisible(false);
    if (m_introBox) m_introBox->setVisible(false);
}

void PopupGuildCreateWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    m_emblems.setEnabled(true);
    if (m_nameBox) m_nameBox->setVisible(true);
    if (m_introBox) m_introBox->setVisible(true);
}

void PopupGuildCreateWindow::onClose() {
    setDeleted(true);
}

// The tests run from cheap to costly and stop at the first failure, so the player sees one message
// at a time and the server is asked only about a name that passes them all: not empty, width from
// 4 to 16, permitted characters, no forbidden word.
void PopupGuildCreateWindow::onGuildNameOverlap() {
    const std::string name = m_nameBox->getText();
    if (name.empty()) return kit::showMessage(kNoName);
    // The test may cut what it measures; the server is asked about the name as it was typed.
    if (std::string measured = name; !UtilString::checkStringLenth(measured, kNarrowestName, kWidestName)) {
        return kit::showMessage(kNameRule);
    }
    if (!UtilString::checkNameFilter(name)) return kit::showMessage(kNameRule);
    if (TemplateManager::sharedTemplateManager()->IsContainFilterText(name)) return kit::showMessage(kForbiddenWord);
    NetworkManager::sharedNetworkManager()->requestGuildNameCheckOverlap(name);
}

// A taken name leaves m_confirmedName as it was; only a free one replaces it.
void PopupGuildCreateWindow::responseGuildOverlap(bool overlap) {
    if (overlap) return kit::showMessage(kNameTaken);
    m_confirmedName = m_nameBox->getText();
    kit::showMessage(kNameFree);
}

// The member is what gets parked and the switch only displays it, so both change together here.
void PopupGuildCreateWindow::onFreeJoin() {
    m_freeJoin = !m_freeJoin;
    refreshFreeJoin(m_freeJoin);
}

// A name with characters that the filter rejects is wiped entirely, not trimmed, so the player
// starts over from an empty box.
void PopupGuildCreateWindow::onEditGuildCreateNameReturn() {
    if (UtilString::checkNameFilter(m_nameBox->getText())) return;
    kit::showMessage(kNameRule);
    m_nameBox->setText("");
}

void PopupGuildCreateWindow::_onGuildIntroReturn() {
    guild_form::filterIntroduction(*m_introBox);
}

// Gold comes first, then the name, its confirmation and the introduction; the first one lacking
// ends the attempt with nothing parked.
void PopupGuildCreateWindow::onOk() {
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, price(), true)) return;
    const std::string name = m_nameBox->getText();
    if (name.empty()) return kit::showMessage(kNoName);
    // Any edit after the check breaks this match and calls for a new check. A form never checked
    // fails too: m_confirmedName starts empty, and an empty name has been turned away just above.
    if (name != m_confirmedName) return kit::showMessage(kNameNotChecked);
    const std::string intro = m_introBox->getText();
    if (intro.empty()) return kit::showMessage(kNoIntro);

    // The form has to be parked before the confirmation opens, since that popup is given only a
    // type and a text and not the entered values.
    CookieManager::sharedCookieManager()->setGuildCreateInfo({
        .name = name,
        .introduction = intro,
        .backgroundEmblemId = m_emblems.getSelectedId(GuildEmblemChooser::Background),
        .markEmblemId = m_emblems.getSelectedId(GuildEmblemChooser::Mark),
        .freeJoin = m_freeJoin,
    });
    kit::ask(PopupType::AskGuildCreate, kAskFound);
}

// Runs on the server's answer, not on the confirmation, so the form stays in place until the guild
// exists.
void PopupGuildCreateWindow::responseGuildCreate() {
    kit::showMessage(kFounded);
    setDeleted(true);
}

void PopupGuildCreateWindow::onEmblemBg(MenuItem* item) {
    kit::playClick();
    m_emblems.onEmblem(GuildEmblemChooser::Background, item);
}

void PopupGuildCreateWindow::onEmblemMark(MenuItem* item) {
    kit::playClick();
    m_emblems.onEmblem(GuildEmblemChooser::Mark, item);
}
