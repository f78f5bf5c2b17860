// The tooltip of a guild member's row, as the guild master sees it: the member's name, and buttons to hand the guild
// over and to expel the member whose id is parked.
#pragma once

#include "foundation/widgets/TooltipBase.h"

namespace engine {
class Label;
}

class TooltipGuildMaster : public TooltipBase {
public:
    static constexpr engine::Size kSize{101, 126};

    void initTooltip() override;
    void setText(const std::string& text) override;
    void onMasterChange();
    void onExpired();

private:
    engine::Label* m_name = nullptr;
};
