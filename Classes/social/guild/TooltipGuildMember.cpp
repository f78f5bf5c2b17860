/*
 * Builds a framed panel with the member's name and a single button, whose press marks the tooltip
 * deleted.
 */
#include "social/guild/TooltipGuildMember.h"

#include "social/guild/GuildTooltipFrame.h"

namespace {

constexpr TextId kVisit{8807};

}  // namespace

void TooltipGuildMember::initTooltip() {
    TooltipBase::initTooltip();
    m_name = GuildTooltipFrame::build(this, kSize);
    GuildTooltipFrame::addButton(this, kSize, kVisit, -7, [this] { onVisit(); });
}

void TooltipGuildMember::setText(const std::string& text) {
    // The label exists only once initTooltip has run.
    if (m_name) m_name->setText(text);
}

void TooltipGuildMember::onVisit() {
    setDeleted(true);
}
