// What a player can see of the running scene, and how a test names one thing on it.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/TextId.h"

/// A picture, by the end of its file or frame name.
struct Picture {
    std::string name;
};

/// A text id (whatever fills its placeholders), an exact text, or a picture.
class Target {
public:
    Target(TextId text) : m_what(text) {}
    Target(std::string text) : m_what(std::move(text)) {}
    Target(const char* text) : m_what(std::string(text)) {}
    Target(Picture picture) : m_what(std::move(picture)) {}

    /// Of several that are not covered, the one at this place in reading order, from 0. Otherwise the frontmost.
    Target nth(int index) const;

    std::vector<engine::Node*> findAll() const;
    /// Null unless it is in sight and no popup or other button lies over it.
    engine::Node* findReachable() const;
    std::string describe() const;

private:
    std::variant<TextId, std::string, Picture> m_what;
    std::optional<int> m_index;
};

namespace sight {

engine::Vec2 middleOf(const engine::Node& node);
/// The middle of the lowest, or the leftmost, of all that the target finds; the journey stops when it finds none.
engine::Vec2 lowestOf(const Target& target);
engine::Vec2 leftmostOf(const Target& target);
/// The picture of an item's icon, once the tables are in.
Picture iconOf(int templateId);
/// Whether a text of the popup itself, not of the screens beneath it, reads so.
bool popupReads(PopupType type, const std::string& text);
/// The texts in sight, from back to front.
std::vector<std::string> texts();
/// The texts that the edge of the screen cuts off.
std::vector<std::string> textsCutOff();

}  // namespace sight
