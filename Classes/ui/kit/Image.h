// Pictures, and the plain nodes that group them. A name with a folder is a file, one without is a frame of a loaded
// sheet. Nothing here answers null: a missing picture is logged and leaves an empty node, so layout code needs no
// checks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

namespace kit {

struct Placement {
    engine::Vec2 at{};
    engine::Vec2 anchor = engine::anchor::kCenter;
    float scale = 1;
    bool flipped = false;
    int z = 0;
};

/// The file of an interface picture that a table row names.
std::string uiFile(std::string_view name);

/// A picture without a parent.
engine::Sprite* sprite(std::string_view name);

engine::Sprite* image(engine::Node* parent, std::string_view name, engine::Vec2 at);
engine::Sprite* image(engine::Node* parent, std::string_view name, const Placement& placement = {});
/// In the middle of its parent.
engine::Sprite* overlay(engine::Node* parent, std::string_view name, int z = 0);

/// A picture stretched to a size, its corners kept.
engine::NineSlice* nineSlice(engine::Node* parent, std::string_view name, engine::Size size,
                             const Placement& placement = {});

/// An empty node, to move, hide or clear several things together.
engine::Node* group(engine::Node* parent, engine::Vec2 at = {}, int z = 0);
/// A group on a popup whose children are placed in the window's coordinates.
engine::Node* screenGroup(engine::Node* popup, int z = 0);

/// Sets nodes side by side, their middles at `at.y`. The row starts at `at.x`, is centred on it or ends there, by
/// `anchor.x`. Null nodes are passed over. Answers the row's width.
float lineUp(std::initializer_list<engine::Node*> nodes, engine::Vec2 at, engine::Vec2 anchor = engine::anchor::kLeft,
             float gap = 0);

}  // namespace kit
