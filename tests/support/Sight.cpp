/*
 * Finds things on the running scene as a player would see them, by text, text id or picture. A
 * target becomes a matcher, which is run over the shown nodes in drawing order; what is clipped,
 * transparent or off the screen drops out, and findReachable also drops what is covered.
 * Visibility is judged by a node's middle point, not by its whole area. The results point into the
 * live scene, so they hold only while its nodes do.
 */
#include "support/Sight.h"

#include <fnmatch.h>

#include <algorithm>
#include <regex>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "foundation/Text.h"
#include "support/Player.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"

using namespace engine;

namespace {

/// From back to front.
std::vector<Node*> shownNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = Director::get().getRunningScene()) {
        scene->forEachInDrawingOrder([&](Node& node) {
            if (node.isShown()) nodes.push_back(&node);
        });
    }
    return nodes;
}

// The search starts at the node itself and climbs to the root; null when nothing fits.
template <class Predicate>
const Node* findAbove(const Node& node, Predicate fits) {
    const Node* above = &node;
    while (above && !fits(*above)) above = above->getParent();
    return above;
}

bool isWithin(const Node& node, const Node& ancestor) {
    return findAbove(node, [&](const Node& above) { return &above == &ancestor; }) != nullptr;
}

// The middle must lie on the screen and inside each clipping ancestor, so a row scrolled more than
// half out of its list does not count.
bool isInSight(const Node& node) {
    const Vec2 middle = sight::middleOf(node);
    const auto clipsItAway = [&](const Node& above) {
        return above.isClippingEnabled() && !above.containsWorldPoint(middle);
    };
    return node.getDisplayedOpacity() > 0 && Rect({}, winSize()).contains(middle) && !findAbove(node, clipsItAway);
}

// Only nodes drawn from this one onwards can cover it. The node and its ancestors are skipped, so
// a popup does not cover its own contents, while a popup drawn later covers everything before it.
// Another control covers only a node that belongs to a control, and only if it takes touches at
// that node's middle.
bool isCovered(const Node& node, const std::vector<Node*>& shown) {
    const Node* button = findAbove(node, [](const Node& above) { return dynamic_cast<const Control*>(&above); });
    const Vec2 middle = sight::middleOf(node);
    return std::any_of(std::ranges::find(shown, &node), shown.end(), [&](const Node* front) {
        if (isWithin(node, *front)) return false;
        if (dynamic_cast<const PopupBaseWindow*>(front)) return true;
        // A caption that is no part of a button is meant to be tapped through whatever button lies over it.
        const auto* control = dynamic_cast<const Control*>(front);
        return button && control && control->takesTouchAt(middle);
    });
}

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getText();
    if (const auto* digits = dynamic_cast<const CharMapLabel*>(&node)) return digits->getText();
    return {};
}

/// A text of the table as a shell pattern in which each placeholder matches anything.
std::string wildcardsOf(TextId id) {
    static const std::regex special(R"([*?\[\\])");
    static const std::regex placeholder(R"(%[-+0-9.$]*l*[dfisu])");
    static const std::regex percent("%%");
    // Shell specials are escaped first, or the stars put in below would be escaped too. A double
    // percent then becomes a bracket, so its sign cannot be taken for the start of a placeholder.
    // "%d%%" ends up as a star followed by the bracketed percent, which matches "50%".
    const std::string escaped = std::regex_replace(formatText(id), special, R"(\$&)");
    return std::regex_replace(std::regex_replace(escaped, percent, "[\\%]"), placeholder, "*");
}

std::function<bool(const Node&)> matcherOf(const std::string& text) {
    return [text](const Node& node) { return textOf(node) == text; };
}

std::function<bool(const Node&)> matcherOf(TextId id) {
    return [pattern = wildcardsOf(id)](const Node& node) {
        const std::string text = textOf(node);
        // Nodes without text are ruled out first, since a text that is one placeholder becomes a
        // lone star and would match them all.
        return !text.empty() && fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
    };
}

std::function<bool(const Node&)> matcherOf(const Picture& picture) {
    return [name = picture.name](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite && sprite->getImageName().ends_with(name);
    };
}

}  // namespace

// Returns a changed copy; the target it is called on keeps its own choice.
Target Target::nth(int index) const {
    Target chosen = *this;
    chosen.m_index = index;
    return chosen;
}

std::vector<Node*> Target::findAll() const {
    // The kind of target held in the variant picks the matcherOf overload.
    const auto matches = std::visit([](const auto& what) { return matcherOf(what); }, m_what);
    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [&](const Node* node) { return !matches(*node) || !isInSight(*node); });
    return nodes;
}

Node* Target::findReachable() const {
    const std::vector<Node*> shown = shownNodes();
    std::vector<Node*> nodes = findAll();
    std::erase_if(nodes, [&](const Node* node) { return isCovered(*node, shown); });
    // The nodes are in drawing order, so the last is the frontmost.
    if (!m_index) return nodes.empty() ? nullptr : nodes.back();

    std::ranges::stable_sort(nodes, {}, [](const Node* node) {
        const Vec2 middle = sight::middleOf(*node);
        // Y grows upwards, so it is negated to put the top row first. Rounding keeps nearly level
        // nodes in one row: middles at 300.2 and 299.8 both become 300 and are ordered by x.
        return std::pair(-std::round(middle.y), middle.x);
    });
    // Null when fewer nodes are reachable than the index asks for.
    return *m_index < std::ssize(nodes) ? nodes[*m_index] : nullptr;
}

std::string Target::describe() const {
    if (const auto* id = std::get_if<TextId>(&m_what)) {
        return fmt::format("text {} \"{}\"", static_cast<int>(*id), formatText(*id));
    }
    if (const auto* picture = std::get_if<Picture>(&m_what)) return "picture " + picture->name;
    return '"' + std::get<std::string>(m_what) + '"';
}

Vec2 sight::middleOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentCenter());
}

namespace {

// Works on findAll, so a covered node counts too. On a tie the one found first stays, which is the
// one furthest back.
template <class Before>
Vec2 firstInSight(const Target& target, Before before) {
    std::optional<Vec2> found;
    for (Node* node : target.findAll()) {
        const Vec2 middle = sight::middleOf(*node);
        if (!found || before(middle, *found)) found = middle;
    }
    if (!found) throw JourneyStopped("not in sight: " + target.describe());
    return *found;
}

}  // namespace

Vec2 sight::lowestOf(const Target& target) {
    return firstInSight(target, [](Vec2 one, Vec2 other) { return one.y < other.y; });
}

Vec2 sight::leftmostOf(const Target& target) {
    return firstInSight(target, [](Vec2 one, Vec2 other) { return one.x < other.x; });
}

Picture sight::iconOf(int templateId) {
    const ItemTemplate* row = TemplateManager::sharedTemplateManager()->findItemTemplate(templateId);
    // Stops the journey rather than returning an empty name, which every sprite's image name would
    // end with.
    if (!row) throw JourneyStopped("no item row");
    return Picture{row->icon};
}

bool sight::popupReads(PopupType type, const std::string& text) {
    const Node* popup = PopupManager::sharedPopupManager()->findPopup(type);
    return popup && std::ranges::any_of(Target(text).findAll(), [popup](const Node* node) {
               // Climbs from the text to the root, since the same words may also stand on the
               // screen beneath the popup.
               for (; node; node = node->getParent()) {
                   if (node == popup) return true;
               }
               return false;
           });
}

std::vector<std::string> sight::texts() {
    std::vector<std::string> found;
    for (const Node* node : shownNodes()) {
        if (std::string text = textOf(*node); !text.empty() && isInSight(*node)) found.push_back(std::move(text));
    }
    return found;
}

std::vector<std::string> sight::textsCutOff() {
    const Rect screen({}, winSize());
    std::vector<std::string> found;
    for (const Node* node : shownNodes()) {
        const auto* label = dynamic_cast<const Label*>(node);
        // Labels under a clipping node are left out, as scrolling lists cut their texts on
        // purpose.
        if (!label || findAbove(*node, std::mem_fn(&Node::isClippingEnabled))) continue;
        const auto& letters = label->getLayout().letters;
        const auto onScreen = std::ranges::count_if(
            letters, [&](const auto& letter) { return screen.contains(label->convertToWorldSpace(letter.pen)); });
        // Judged by where each letter's pen stands. With 7 of 10 letters on the screen the text is
        // reported; with all or none it is not, as a label wholly outside is not cut.
        if (onScreen > 0 && onScreen < std::ssize(letters)) found.push_back(label->getText());
    }
    return found;
}
