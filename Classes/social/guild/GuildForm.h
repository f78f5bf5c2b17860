// What the two guild forms, founding and settings, draw and check alike: the areas of the name, the introduction,
// the free join and the emblem with their captions, the introduction's box, and the rule its text is held to.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class VHEditBox;

namespace guild_form {

/// The four areas with their captions; the introduction's area is as high as the form wants it.
void initAreas(engine::Node* panel, engine::Size introArea);

/// The introduction's box in its area. `maxWidth` is the display width that it may hold.
VHEditBox* initIntroBox(engine::Node* panel, engine::Size introArea, const std::string& placeholder, int maxWidth);

/// On return from the introduction's box: a text with an emoji of the emoji table is emptied, with a message; any
/// other comes back with its forbidden words starred.
void filterIntroduction(VHEditBox& box);

}  // namespace guild_form
