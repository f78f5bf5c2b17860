/*
 * Builds a framed panel with two buttons, each of which puts a question through kit::ask and then
 * marks the tooltip deleted. The guild itself is not changed here: only a popup type and its text
 * are passed on.
 */
#include "social/guild/TooltipGuildMaster.h"

#include "data/social/GuildDataManager.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "social/guild/GuildTooltipFrame.h"
#include "ui/kit/Prompts.h"

namespace {

constexpr TextId kMakeMaster{52527};
constexpr TextId kExpel{52520};
constexpr TextId kAskMakeMaster{52628};
constexpr TextId kAskExpel{52609};

}  // namespace

void TooltipGuildMaster::initTooltip() {
    TooltipBase::initTooltip();
    m_name = GuildTooltipFrame::build(this, kSize);
    GuildTooltipFrame::addButton(this, kSize, kMakeMaster, 14, [this] { onMasterChange(); });
    GuildTooltipFrame::addButton(this, kSize, kExpel, -28, [this] { onExpired(); });
}

void TooltipGuildMaster::setText(const std::string& text) {
    // A text set before initTooltip has built the label is dropped.
    if (m_name) m_name->setText(text);
}

void TooltipGuildMaster::onMasterChange() {
    const std::string userId = CookieManager::sharedCookieManager()->getUniqueId();
    // The question names the member, so one who is no longer found ends the call here, with no
    // question asked and the tooltip left open.
    const GuildMemberData* member = GuildDataManager::sharedGuildDataManager()->getGuildMemberData(userId);
    if (!member) return;
    kit::ask(PopupType::AskGuildMasterChange, formatText(kAskMakeMaster, member->m_name));
    setDeleted(true);
}

void TooltipGuildMaster::onExpired() {
    kit::ask(PopupType::AskGuildBanish, kAskExpel);
    setDeleted(true);
}
