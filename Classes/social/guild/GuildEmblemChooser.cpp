/*
 * Sorts the emblem rows into two kinds and keeps for each its strip, its chosen index and its
 * preview. init has to run first, since the strips and previews need its nodes and rows;
 * initEmblemScroll then builds a strip, and refreshBigEmblem draws the picture of the chosen row.
 * A tap does not change the choice by itself: it reaches the owner's handler, and onEmblem moves
 * the mark, stores the index and redraws the preview. Indices, item tags and getEmblemTemplate all
 * count in the sorted rows.
 */
#include "social/guild/GuildEmblemChooser.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/widgets/ScrollMenu.h"
#include "templates/TemplateManager.h"
#include "templates/progress/EmblemTemplate.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr int kBackgroundType = 1;
constexpr int kMarkType = 2;

constexpr std::string_view kFolder = "guild_emblem/";
constexpr std::string_view kSelectedFrame = "guild_edit_emblem_selected.png";
constexpr std::string_view kSeparator = "ui_nonpack/guild_list_line.png";

constexpr float kItemPitch = 49;
constexpr float kFirstItemX = 26;
constexpr float kStripHeight = 46;
constexpr Size kStripView{187, 46};
// From the popup's centre: the backgrounds' strip lies below the marks'.
constexpr std::array kStripAt{Vec2{7, -84}, Vec2{7, -40}};
// Both strip windows, from the screen's centre, outside which a tap chooses nothing.
constexpr Vec2 kStripsWindowAt{6, -83};
constexpr Size kStripsWindow{190, 98};

constexpr Vec2 kPreviewAt{338, 212};
constexpr int kBorderZ = 2;

// Backgrounds use the small picture in the strip, marks the large one.
std::string imageOf(int kind, const EmblemTemplate& row) {
    return std::string(kFolder) + (kind == GuildEmblemChooser::Background ? row.emblem_name : row.emblem_b_name);
}

/// The emblem on the selection frame, sized as the emblem alone so that the menu item keeps its size.
Node* chosenFace(const std::string& image) {
    Sprite* emblem = kit::sprite(image);
    kit::image(emblem, kSelectedFrame,
               {.at = {emblem->getContentWidth() / 2, emblem->getContentHeight() / 2}, .z = -1});
    return emblem;
}

}  // namespace

bool compareEmblemOrder(const EmblemTemplate* first, const EmblemTemplate* second) {
    return first->order < second->order;
}

void GuildEmblemChooser::init(Node* popup, Node* panel, Order order, std::array<Handler, kKinds> onTapped) {
    m_popup = popup;
    m_onTapped = std::move(onTapped);
    m_panel = panel;
    for (const auto& [id, row] : TemplateManager::sharedTemplateManager()->getEmblemTemplates()) {
        if (!row) continue;
        // Rows of any other type belong to neither strip and are left out.
        if (row->type == kBackgroundType) m_kinds[Background].rows.push_back(row);
        if (row->type == kMarkType) m_kinds[Mark].rows.push_back(row);
    }
    // Sorted before a strip is built, because item tags are positions in this list. std::sort may
    // put rows of equal order in any sequence.
    for (KindSet& set : m_kinds) std::sort(set.rows.begin(), set.rows.end(), order);
}

void GuildEmblemChooser::initEmblemScroll(int kind) {
    buildStrip(kind, 0);
}

void GuildEmblemChooser::initEmblemScroll(int kind, int currentId) {
    const auto& rows = m_kinds[kind].rows;
    const auto current = std::ranges::find(rows, currentId, [](const EmblemTemplate* row) { return row->id; });
    buildStrip(kind, current == rows.end() ? -1 : static_cast<int>(current - rows.begin()));
}

void GuildEmblemChooser::buildStrip(int kind, int chosenIndex) {
    KindSet& set = m_kinds[kind];
    if (set.rows.empty()) return;
    // An index of -1, for an id without a row, becomes 0 here but still matches no item in the
    // loop below, which compares with the index as passed in.
    set.selected = std::max(chosenIndex, 0);

    const int count = static_cast<int>(set.rows.size());
    set.container = make<Node>();
    set.container->setAnchorPoint(anchor::kBottomLeft);
    // Ten items make a strip 10 * 49 = 490 wide, seen through a window of 187.
    set.container->setContentSize({kItemPitch * static_cast<float>(count), kStripHeight});

    std::vector<MenuItem*> items;
    for (int i = 0; i < count; ++i) {
        const std::string image = imageOf(kind, *set.rows[i]);
        // The handler captures this, so the chooser must outlive the item.
        auto* item = make<MenuItemSprite>(kit::sprite(image), chosenFace(image),
                                          [this, kind](MenuItem* tapped) { m_onTapped[kind](tapped); });
        // The chosen item is the disabled one: that gives it the frame and keeps it from being
        // tapped again.
        item->setDisabledImage(chosenFace(image));
        item->setTag(i);
        const float x = kFirstItemX + kItemPitch * static_cast<float>(i);
        item->setPosition(x, kStripHeight / 2 - 1);
        kit::image(set.container, kSeparator, {x + item->getContentWidth() / 2, kStripHeight / 2 - 1});
        if (i == chosenIndex) {
            item->setEnabled(false);
            set.selectedItem = item;
        }
        items.push_back(item);
    }
    set.menu = set.container->addChild(ScrollMenu::createWithArray(items));
    set.menu->setPosition(0, 0);
    const Size screen = winSize();
    // The items move with the scrolled container while this window stays put, hence screen
    // coordinates.
    set.menu->setContentsRect({Vec2{screen.width / 2, screen.height / 2} + kStripsWindowAt, kStripsWindow});
    set.menu->setContentsRectEnabled(true);

    set.scrollView = m_popup->addChild(make<ScrollView>(kStripView, set.container));
    set.scrollView->setDirection(ScrollView::Direction::Horizontal);
    set.scrollView->setContentOffset({0, 0});
    set.scrollView->setPosition(kStripAt[kind]);
}

void GuildEmblemChooser::onEmblem(int kind, MenuItem* item) {
    KindSet& set = m_kinds[kind];
    // Null when no item was marked. Enabling the old item before disabling the new one keeps the
    // result right when both are the same.
    if (set.selectedItem) set.selectedItem->setEnabled(true);
    item->setEnabled(false);
    set.selectedItem = item;
    set.selected = item->getTag();
    refreshBigEmblem(kind);
}

void GuildEmblemChooser::refreshBigEmblem(int kind) {
    KindSet& set = m_kinds[kind];
    // The old preview goes before the lookup, so a kind without rows shows none.
    removeAndClear(set.preview);
    const EmblemTemplate* row = getEmblemTemplate(kind, set.selected);
    if (!row) return;
    // Uses the kind as z: background 0, mark 1, and the border above both at 2.
    set.preview = kit::image(m_panel, std::string(kFolder) + row->emblem_b_name, {.at = kPreviewAt, .z = kind});
}

void GuildEmblemChooser::setBorder(const std::string& file) {
    removeAndClear(m_border);
    m_border = kit::image(m_panel, file, {.at = kPreviewAt, .z = kBorderZ});
}

const EmblemTemplate* GuildEmblemChooser::getEmblemTemplate(int kind, int index) const {
    const auto& rows = m_kinds[kind].rows;
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : nullptr;
}

int GuildEmblemChooser::getSelectedId(int kind) const {
    const EmblemTemplate* row = getEmblemTemplate(kind, m_kinds[kind].selected);
    return row ? row->id : 0;
}

void GuildEmblemChooser::setEnabled(bool enabled) {
    for (KindSet& set : m_kinds) {
        // Null until the kind's strip is built, which does not happen for a kind without rows.
        if (set.menu) set.menu->setEnabled(enabled);
        if (set.scrollView) set.scrollView->setTouchEnabled(enabled);
    }
}
