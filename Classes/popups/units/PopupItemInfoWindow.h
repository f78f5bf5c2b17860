// The details of one item: its name and enchant level, its icon and kind, and either its description or, for
// equipment, its main option with the enchant bonus and its further options. The opener parks the item in
// `CookieManager`'s item info; the unique id may be empty for an item that is shown without being owned.
#pragma once

#include <functional>
#include <string>

#include "data/items/ItemDataFwd.h"
#include "ui/PopupBaseWindow.h"

struct ItemTemplate;
namespace kit {
class Button;
}

namespace engine {
class Sprite;
}  // namespace engine

class PopupItemInfoWindow : public PopupBaseWindow {
public:
    using Callback = std::function<void()>;

    void initWindow() override;

    // Four buttons along the bottom, hidden until an opener asks for them.
    void setButton1Callback(Callback callback) { setButtonCallback(0, std::move(callback)); }
    void setButton2Callback(Callback callback) { setButtonCallback(1, std::move(callback)); }
    void setButton3Callback(Callback callback) { setButtonCallback(2, std::move(callback)); }
    void setButton4Callback(Callback callback) { setButtonCallback(3, std::move(callback)); }
    void setButton1State(const std::string& text, bool visible, bool dimmed) {
        setButtonState(0, text, visible, dimmed);
    }
    void setButton2State(const std::string& text, bool visible, bool dimmed) {
        setButtonState(1, text, visible, dimmed);
    }
    void setButton3State(const std::string& text, bool visible, bool dimmed) {
        setButtonState(2, text, visible, dimmed);
    }
    void setButton4State(const std::string& text, bool visible, bool dimmed) {
        setButtonState(3, text, visible, dimmed);
    }
    void showSellValue();

private:
    static constexpr int kButtons = 4;

    void __InitMainWindow();
    void __Refresh();
    void showEquipment(const ItemTemplate& item, int level);
    void setButtonCallback(int button, Callback callback);
    void setButtonState(int button, const std::string& text, bool visible, bool dimmed);

    int m_templateId = 0;
    int m_level = 0;
    ItemDataItemPtr m_owned;
    engine::Sprite* m_background = nullptr;
    std::array<kit::Button*, kButtons> m_buttons{};
    std::array<Callback, kButtons> m_callbacks;
};
