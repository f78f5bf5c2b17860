#include "social/guild/TooltipGuildMaster.h"

#include "foundation/NotBuiltYet.h"

void TooltipGuildMaster::initTooltip() {
    NOT_BUILT_YET();
}

void TooltipGuildMaster::setText(const std::string&) {
    NOT_BUILT_YET();
}
