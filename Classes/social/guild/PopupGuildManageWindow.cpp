/*
 * Builds a form from the player's guild record and keeps the edits local until the player confirms
 * them. The free-join switch, the emblem chooser and the introduction box each hold their own
 * state; onModify gathers them into the cookies and opens the question popup, so closing the form
 * discards them. Renaming runs through a popup of its own, and its result comes back through
 * refreshPopup. Without a guild record initWindow stops early, which is why later methods test the
 * box and the name label for null.
 */
#include "social/guild/PopupGuildManageWindow.h"

#include <fmt/printf.h>

#include "data/player/ResourceManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "foundation/widgets/VHEditBox.h"
#include "social/guild/GuildForm.h"
#include "social/guild/GuildFormLayout.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace guild_form;

namespace {

const PopupRow<PopupGuildManageWindow> kRow{PopupType::GuildManage};

constexpr TextId kTitle{52522};
constexpr TextId kRename{8210};
constexpr TextId kModify{52528};
constexpr TextId kDisband{52529};
constexpr TextId kAskModify{52626};
constexpr TextId kAskDisband{52610};
// Only reached when the guild's record has gone while the form was open.
constexpr std::string_view kIntroIsEmpty = "intro is empty";

constexpr int kRenameShopRow = 200040013;
constexpr int kIntroBytes = 128;

constexpr Size kIntroArea{kIntroWidth, 108};
constexpr Vec2 kDisbandAt{60, 46};
constexpr float kTagScale = 0.85f;

constexpr kit::ButtonLook kRenameLook =
    kit::plainLook("ui_nonpack/b_small_dia_normal.png", kit::kSmallButtonTap, 10).captioned(10, palette::kBlack);
constexpr kit::ButtonLook kDisbandLook = kit::kSmallRefuseButton.captioned(10, palette::kWhite);

// Looked up on each call and not kept, since the record can go while the form is open. Callers
// must test for null.
GuildData* myGuild() {
    return GuildDataManager::sharedGuildDataManager()->getMyGuildData();
}

}  // namespace

bool compareEmblemOrder1(const EmblemTemplate* first, const EmblemTemplate* second) {
    return compareEmblemOrder(first, second);
}

PopupGuildManageWindow::PopupGuildManageWindow() : m_windowSize(winSize()) {
    SpriteFrameCache::get().addSheet(kGuildSheet);
}

void PopupGuildManageWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_layer = kit::group(this);
    const GuildData* guild = myGuild();
    if (!guild) return;

    // From here on everything is a child of the scaled panel, so positions are in the panel's own
    // units and not the window's.
    m_panel = kit::image(m_layer, kPanel);
    m_panel->setScale(kPanelScale);
    kit::label(m_panel, kTitle, {.at = kTitleAt, .size = 22, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::button(m_panel, kit::kCloseButton, kCloseAt, [this] { onClose(); });

    initAreas(guild->m_name);
    initEditBox(guild->m_intro);
    // A working copy: the switch changes this field, and the guild's record stays as it is.
    m_freeJoin = guild->m_freeJoin;
    m_freeJoinToggle = m_freeJoinSwitch.init(m_panel, kToggleAt, [this] { onFreeJoin(); });

    // The chooser has to be set up with its parent, sort rule and tap handlers before the border,
    // the two lists and the large pictures are asked of it below.
    m_emblems.init(this, m_panel, compareEmblemOrder1,
                   {[this](MenuItem* item) { onEmblemBg(item); }, [this](MenuItem* item) { onEmblemMark(item); }});
    // The guild's level picks the border: level 3 gives
    // guild_emblem/guild_emblem_border_grade03_b.png.
    m_emblems.setBorder(fmt::sprintf("guild_emblem/guild_emblem_border_grade0%d_b.png",
                                     GuildDataManager::sharedGuildDataManager()->getMyGuildLevel()));
    kit::image(m_panel, kDivider, kFirstDividerAt);
    kit::image(m_panel, kDivider, kSecondDividerAt);
    // Both lists start from the emblem ids the guild has now, so an unchanged form sends the same
    // emblem back. The large pictures are refreshed only once both lists exist.
    initEmblemScroll(GuildEmblemChooser::Background, guild->m_iconBack);
    initEmblemScroll(GuildEmblemChooser::Mark, guild->m_iconFront);
    refreshBigEmblem(GuildEmblemChooser::Background);
    refreshBigEmblem(GuildEmblemChooser::Mark);

    initButtons();
    refreshFreeJoin(m_freeJoin);
}

void PopupGuildManageWindow::initAreas(const std::string& name) {
    // The qualified name is needed: inside the class a plain initAreas would find this member and
    // not the shared function.
    guild_form::initAreas(m_panel, kIntroArea);
    m_guildName = kit::label(m_panel, name, {.at = kNameAreaAt + Vec2{7, 14}, .size = 11, .anchor = anchor::kLeft});
    initRenameButton();
}

// Puts the price on the rename button, as children of it, so the tag moves with the button. The
// amount and its colour come from the shop row; if that row isn't found, the number is left out
// and the button still opens the rename popup.
void PopupGuildManageWindow::initRenameButton() {
    m_renameButton = kit::button(m_panel, kRenameLook, kRename, kNameButtonAt, [this] { onChangeGuildName(); });
    const float middle = m_renameButton->getContentWidth() / 2;
    kit::image(m_renameButton, "ui_nonpack/common_texttag_bg.png", {.at = {middle, 35}, .scale = kTagScale});
    kit::image(m_renameButton, ResourceManager::getSmallResourceIconName(ResourceType::Diamond),
               {.at = {18, 37}, .scale = kTagScale, .z = 1});
    if (const ShopTemplate* offer = TemplateManager::sharedTemplateManager()->findShopTemplate(kRenameShopRow)) {
        kit::label(m_renameButton, UtilString::getNumberString(static_cast<int>(offer->buy_value)),
                   {.at = {35, 37}, .size = 10, .color = Util::getBuyTypeColor(offer->buy_type), .z = 1});
    }
}

void PopupGuildManageWindow::initEditBox(const std::string& introduction) {
    // The current introduction stands as the placeholder, so that an untouched box reads as empty.
    m_introBox = guild_form::initIntroBox(m_panel, kIntroArea, introduction, kIntroBytes);
    m_introBox->setReturnCallback([this] { _onGuildIntroReturn(); });
    // Nothing tests the introduction again before it is sent, so an edit ended by a tap elsewhere is filtered too.
    m_introBox->setEditEndCallback([this] { _onGuildIntroReturn(); });
}

void PopupGuildManageWindow::initButtons() {
    // The look holds only a view of the image name, as the constexpr looks above show, so the
    // string stays in a local that outlives the call building the button.
    const std::string image = UtilString::getBuyTypeSpriteName_Button(ResourceType::Gold);
    const kit::ButtonLook modifyLook{
        .image = image, .overlay = kit::kWideButtonTap, .captionSize = 14, .captionColor = palette::kDarkBrown};
    kit::button(m_panel, modifyLook, kModify, kMainButtonAt, [this] { onModify(); });
    kit::button(m_panel, kDisbandLook, kDisband, kDisbandAt, [this] { onDestroy(); });
}

// A rename changes only the label. Rebuilding the form here would lose the introduction, emblems
// and switch the player has edited but not sent.
void PopupGuildManageWindow::refreshPopup(RefreshCode code, RefreshData*) {
    if (code == RefreshCode::GuildNameChanged) refreshGuildName();
}

void PopupGuildManageWindow::refreshGuildName() {
    if (m_guildName) m_guildName->setText(GuildDataManager::sharedGuildDataManager()->getMyGuildName());
}

// The introduction box is hidden along with the disabling and shown again by enableWindow. It is
// not rebuilt, so it goes on serving the same form.
void PopupGuildManageWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    m_emblems.setEnabled(false);
    if (m_introBox) m_introBox->setVisible(false);
}

void PopupGuildManageWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    m_emblems.setEnabled(true);
    if (m_introBox) m_introBox->setVisible(true);
}

void PopupGuildManageWindow::onClose() {
    setDeleted(true);
}

void PopupGuildManageWindow::onChangeGuildName() {
    kit::open(PopupType::ChangeGuildName);
}

// Flips the local copy and redraws the switch; nothing is sent until onModify.
void PopupGuildManageWindow::onFreeJoin() {
    m_freeJoin = !m_freeJoin;
    refreshFreeJoin(m_freeJoin);
}

// Runs only from the box's own callbacks, so the box exists and needs no null test.
void PopupGuildManageWindow::_onGuildIntroReturn() {
    guild_form::filterIntroduction(*m_introBox);
}

// An empty box means no change, so the guild's present introduction is sent in its place. For
// example, a guild with the text "Welcome" whose master changes only the emblem sends "Welcome"
// again. Clearing the box therefore keeps the old text too.
void PopupGuildManageWindow::onModify() {
    std::string intro = m_introBox ? m_introBox->getText() : "";
    if (intro.empty()) {
        const GuildData* guild = myGuild();
        if (!guild) return kit::showMessage(kIntroIsEmpty);
        intro = guild->m_intro;
    }
    // The form is parked in the cookies before the question opens, because the question popup is
    // given only its type and text. The name stays empty, as renaming is no part of this change.
    CookieManager::sharedCookieManager()->setGuildCreateInfo({
        .name = "",
        .introduction = intro,
        .backgroundEmblemId = m_emblems.getSelectedId(GuildEmblemChooser::Background),
        .markEmblemId = m_emblems.getSelectedId(GuildEmblemChooser::Mark),
        .freeJoin = m_freeJoin,
    });
    kit::ask(PopupType::AskGuildModify, kAskModify);
}

// Parks the guild's id before the question opens, since kit::ask carries no id. Without a record
// no question is asked.
void PopupGuildManageWindow::onDestroy() {
    const GuildData* guild = myGuild();
    if (!guild) return;
    CookieManager::sharedCookieManager()->setUniqueId(guild->m_uuid);
    kit::ask(PopupType::AskGuildDestroy, kAskDisband);
}

void PopupGuildManageWindow::onEmblemBg(MenuItem* item) {
    kit::playClick();
    m_emblems.onEmblem(GuildEmblemChooser::Background, item);
}

void PopupGuildManageWindow::onEmblemMark(MenuItem* item) {
    kit::playClick();
    m_emblems.onEmblem(GuildEmblemChooser::Mark, item);
}
