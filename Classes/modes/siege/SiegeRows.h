// The rows that the siege records list players in: a plate that opens the menu for the player, the player's tier,
// portrait, level and name.
#pragma once

#include <functional>
#include <string>

#include "ui/kit/Button.h"

struct WarfareTemplate;

namespace SiegeRows {

inline constexpr float kHeight = 44;

struct Person {
    int level = 1;
    bool own = false;       // The player's own portrait.
    int portraitLevel = 0;  // The level that chooses the portrait, when not `level`.
    std::string name;
    bool more = true;   // The mark that says a touch opens a menu.
    float nameFit = 0;  // The widest the name may stand, or 0 for its own width.
};

/// A row whose top edge stands at `top`, tagged with the index. It lets its touches on to the popup, which needs to
/// know that a row took them.
kit::Button* addRow(engine::Node* menu, float top, int index, std::function<void()> onPress);
/// The tier's emblem on its well, centred at x.
void addTier(engine::Node* row, const WarfareTemplate& tier, float x);
/// The portrait with its level, and the name beside it.
void addPlayer(engine::Node* row, const Person& person, engine::Vec2 portraitAt, engine::Vec2 nameAt);

}  // namespace SiegeRows
