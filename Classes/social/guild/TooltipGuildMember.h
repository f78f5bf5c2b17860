// The tooltip of a guild member's row, as an ordinary member sees it.
#pragma once

#include "foundation/widgets/TooltipBase.h"

class TooltipGuildMember : public TooltipBase {
public:
    void initTooltip() override;
    void setText(const std::string& text) override;
};
