#include "social/guild/TooltipGuildMember.h"

#include "foundation/NotBuiltYet.h"

void TooltipGuildMember::initTooltip() {
    NOT_BUILT_YET();
}

void TooltipGuildMember::setText(const std::string&) {
    NOT_BUILT_YET();
}
