// What the boxes that show a text over one or two buttons have in common.
#pragma once

#include <string>
#include <utility>

#include "ui/PopupBaseWindow.h"
#include "ui/kit/Button.h"

class MessageBox : public PopupBaseWindow {
public:
    static constexpr std::string_view kBackground = "ui_nonpack/common_systempopups_bg.png";
    static constexpr TextId kCancel{607};
    static constexpr TextId kPurchase{608};
    static constexpr TextId kOk{610};

    /// Before the box is placed.
    void setText(std::string text) { m_text = std::move(text); }
    const std::string& getText() const { return m_text; }

protected:
    /// The title has pictures of its own, which are there before any patch has been installed.
    enum class Art { OfCurrentScreen, OfTitle };

    void addMessage(float fontSize, float height, Art art = Art::OfCurrentScreen);
    void addOnlyButton(kit::Button::TapHandler onOk);
    struct TwoButtons {
        kit::Button* cancel;
        kit::Button* ok;
    };
    TwoButtons addTwoButtons(kit::Button::TapHandler onCancel, TextId okCaption, kit::Button::TapHandler onOk);

    engine::Node* m_background = nullptr;

private:
    std::string m_text;
    bool m_titleArt = false;
};
