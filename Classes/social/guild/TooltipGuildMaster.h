// The tooltip of a guild member's row, with the guild master's actions.
#pragma once

#include "foundation/widgets/TooltipBase.h"

class TooltipGuildMaster : public TooltipBase {
public:
    void initTooltip() override;
    void setText(const std::string& text) override;
};
