// The emblem part of the guild forms: a strip of backgrounds and a strip of marks to choose from, and the large
// preview of the emblem they make under the border of a guild level. Both the founding and the settings form hold one.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {
class MenuItem;
class MenuItemSprite;
class ScrollView;
}  // namespace engine
class ScrollMenu;
struct EmblemTemplate;

/// True when the first row comes before the second: by "order", with no tie-break.
bool compareEmblemOrder(const EmblemTemplate* first, const EmblemTemplate* second);

class GuildEmblemChooser {
public:
    enum Kind { Background = 0, Mark = 1 };
    static constexpr int kKinds = 2;
    using Order = bool (*)(const EmblemTemplate*, const EmblemTemplate*);
    using Handler = std::function<void(engine::MenuItem*)>;

    /// Gathers the rows of both kinds and sorts them. The strips and previews go on `popup` and `panel`; a tapped
    /// item goes to the handler of its kind, which passes it to `onEmblem`.
    void init(engine::Node* popup, engine::Node* panel, Order order, std::array<Handler, kKinds> onTapped);

    /// Builds the kind's strip with its first item chosen.
    void initEmblemScroll(int kind);
    /// Builds the kind's strip with the item of that row chosen. Without such a row none is marked, and the first
    /// row counts as chosen.
    void initEmblemScroll(int kind, int currentId);
    /// The large picture of the kind's chosen row, or none without one.
    void refreshBigEmblem(int kind);
    /// The border over the previews.
    void setBorder(const std::string& file);
    /// Null when the index lies outside the kind's list.
    const EmblemTemplate* getEmblemTemplate(int kind, int index) const;
    /// The id of the chosen row, 0 without one.
    int getSelectedId(int kind) const;
    int getSelectedIndex(int kind) const { return m_kinds[kind].selected; }
    int getCount(int kind) const { return static_cast<int>(m_kinds[kind].rows.size()); }

    void onEmblem(int kind, engine::MenuItem* item);
    /// The strips take touches, or not.
    void setEnabled(bool enabled);

private:
    void buildStrip(int kind, int chosenIndex);

    struct KindSet {
        std::vector<const EmblemTemplate*> rows;
        int selected = 0;
        engine::Node* container = nullptr;
        engine::ScrollView* scrollView = nullptr;
        ScrollMenu* menu = nullptr;
        engine::MenuItem* selectedItem = nullptr;
        engine::Sprite* preview = nullptr;
    };

    engine::Node* m_popup = nullptr;
    engine::Node* m_panel = nullptr;
    engine::Sprite* m_border = nullptr;
    std::array<Handler, kKinds> m_onTapped;
    std::array<KindSet, kKinds> m_kinds;
};
