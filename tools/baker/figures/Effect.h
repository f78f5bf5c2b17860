// Turns an effect's recipe, such as "0.7 burst orange size=80 + ring yellow", into bones, slots and an animation.
#pragma once

#include "baker/figures/Wardrobe.h"

namespace baker {

void addEffect(Skeleton& skeleton, const std::string& animation, const std::string& recipe, const Wardrobe& wardrobe);

}  // namespace baker
