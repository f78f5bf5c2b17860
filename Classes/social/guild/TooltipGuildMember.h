// The tooltip of a guild member's row, as an ordinary member sees it: the member's name and a visit button.
#pragma once

#include "foundation/widgets/TooltipBase.h"

namespace engine {
class Label;
}

class TooltipGuildMember : public TooltipBase {
public:
    static constexpr engine::Size kSize{101, 70};

    void initTooltip() override;
    void setText(const std::string& text) override;
    void onVisit();

private:
    engine::Label* m_name = nullptr;
};
