/*
 * Asks for confirmation before a join request goes out. The guild in question isn't passed in:
 * PopupManager keeps its id, and each step that needs the guild looks it up afresh. The panel has
 * to be built first, because the buttons, emblem and texts are its children.
 */
#include "social/guild/PopupGuildJoin.h"

#include "data/social/GuildDataManager.h"
#include "net/NetworkManager.h"
#include "social/guild/GuildEmblem.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupGuildJoin> kRow{PopupType::GuildJoin};

constexpr TextId kCancel{607};
constexpr TextId kJoin{720000010};
constexpr TextId kAnyoneMayJoin{52601};
constexpr TextId kMasterDecides{52531};

constexpr Vec2 kEmblemAt{137, 150};

// Null when the guild manager has no record for the kept id. The popup then still opens with its
// two buttons, but without emblem, name or join rule.
const GuildData* keptGuild() {
    return GuildDataManager::sharedGuildDataManager()->getGuildData(
        PopupManager::sharedPopupManager()->getJoinGuildID());
}

}  // namespace

PopupGuildJoin::~PopupGuildJoin() {
    removeAll();
}

void PopupGuildJoin::initWindow() {
    PopupBaseWindow::initWindow();
    initBG();
    initButtons();
    initGuildEmblem();
    initText();
}

void PopupGuildJoin::initBG() {
    m_panel = kit::image(this, "ui_nonpack/common_systempopups_bg.png");
}

void PopupGuildJoin::initButtons() {
    kit::button(m_panel, kit::kPlainButton, kCancel, {68, 51}, [this] { onCancel(); });
    kit::button(m_panel, kit::kConfirmButton, kJoin, {206, 51}, [this] { onJoin(); });
}

void PopupGuildJoin::initGuildEmblem() {
    const GuildData* guild = keptGuild();
    if (!guild) return;
    // Half an emblem would show another guild's: without both rows the emblem stays out whole.
    const auto* tables = TemplateManager::sharedTemplateManager();
    if (!tables->findEmblemTemplate(guild->m_iconBack) || !tables->findEmblemTemplate(guild->m_iconFront)) return;
    GuildEmblem::create(m_panel, guild->m_iconBack, guild->m_iconFront, guild->m_level, kEmblemAt);
}

void PopupGuildJoin::initText() {
    const GuildData* guild = keptGuild();
    if (!guild) return;
    kit::label(m_panel, guild->m_name, {.at = {137, 120}, .size = 12, .color = palette::kDarkBrown});
    kit::label(m_panel, guild->m_freeJoin ? kAnyoneMayJoin : kMasterDecides,
               {.at = {137, 91}, .size = 15, .color = palette::kBrown});
}

void PopupGuildJoin::onCancel() {
    setDeleted(true);
}

// The guild is found through the managers and not through this popup, so the lookup still works
// after the popup is marked deleted. Without a record the popup just closes and no request is
// sent.
void PopupGuildJoin::onJoin() {
    // Closed first, so that a second tap cannot ask twice before the answer.
    setDeleted(true);
    if (const GuildData* guild = keptGuild()) NetworkManager::sharedNetworkManager()->requestGuildJoin(guild->m_uuid);
}

// The guard covers a popup destroyed before initWindow has made the panel.
void PopupGuildJoin::removeAll() {
    if (!m_panel) return;
    m_panel->removeAllChildren();
    removeAndClear(m_panel);
}
