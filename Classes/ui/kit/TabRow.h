// A row or column of tabs, of which one is selected and takes no taps.
//
//     m_tabs = kit::tabRow(frame, kit::kWindowTab, {kMembers, kRanking}, {197, 290}, {80, 0}, [this](int tab) { ... });
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/kit/Button.h"

namespace kit {

struct TabLook {
    std::string_view image{};
    std::string_view overlay{};  // On the picture while the tab is held.
    std::string_view pressed{};  // In the picture's place while the tab is held.
    std::string_view selected{};
    float captionSize = 14;
    engine::Color3 captionColor = palette::kTaupe;
    engine::Color3 selectedColor = palette::kGold;
};

inline constexpr TabLook kWindowTab{.image = "ui_nonpack/common_popupmenu_tab_normal.png",
                                    .overlay = "ui_nonpack/common_popupmenu_tab_tap.png",
                                    .selected = "ui_nonpack/common_popupmenu_tab_selected.png"};
/// The small gold tabs over a ranking.
inline constexpr TabLook kRankTab{.image = "ui_nonpack/guild_rank_tab_normal.png",
                                  .overlay = "ui_nonpack/guild_rank_tab_tap.png",
                                  .selected = "ui_nonpack/guild_rank_tab_selected.png",
                                  .captionSize = 12,
                                  .captionColor = palette::kGold,
                                  .selectedColor = palette::kGold};

class TabRow : public engine::Node {
public:
    /// Hears of the player's choices, not of `select`.
    using Handler = std::function<void(int index)>;

    explicit TabRow(Handler onChosen) : m_onChosen(std::move(onChosen)) {}

    /// For tabs that differ in their pictures. Icons and badges go on the button that it answers.
    Button* addTab(const TabLook& look, const Text& caption, engine::Vec2 at);
    Button* getTab(int index) const { return m_tabs.at(index).button; }
    int getTabCount() const { return static_cast<int>(m_tabs.size()); }

    /// An index that no tab has selects none.
    void select(int index);
    int getSelected() const { return m_selected; }

private:
    struct Tab {
        Button* button;
        engine::Color3 captionColor;
        engine::Color3 selectedColor;
    };

    Handler m_onChosen;
    std::vector<Tab> m_tabs;
    int m_selected = 0;
};

/// Like tabs, the first of them selected and centred at `first`, each next one a `step` further.
TabRow* tabRow(engine::Node* parent, const TabLook& look, const std::vector<Text>& captions, engine::Vec2 first,
               engine::Vec2 step, TabRow::Handler onChosen);

}  // namespace kit
