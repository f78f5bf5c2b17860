// The game's button: `kit::button(panel, kit::kConfirmButton, kOk, {206, 51}, [this] { onOk(); })`.
//
// It does what every handler would otherwise begin with: it takes no touch while its screen or popup accepts none, and
// plays the click. In a scroll view it lets the view be dragged, and cannot be pressed where it is out of sight; there
// it passes its touches on, as a scroll menu's item does, unless it keeps them.
#pragma once

#include <string_view>

#include "engine/widgets/Button.h"
#include "foundation/vocabulary/SoundId.h"
#include "ui/kit/Label.h"

namespace kit {

/// Pressed, a button shows `overlay` on its picture, or `pressed` in its place, or else the picture darkened.
struct ButtonLook {
    /// The same pictures with another caption style.
    constexpr ButtonLook captioned(float size, engine::Color3 color) const {
        return {image, overlay, pressed, size, color};
    }
    constexpr ButtonLook captioned(float size) const { return captioned(size, captionColor); }

    std::string_view image{};
    std::string_view overlay{};
    std::string_view pressed{};
    float captionSize = 15;
    engine::Color3 captionColor = palette::kGold;
};

constexpr ButtonLook plainLook(std::string_view image, std::string_view overlay, float captionSize) {
    return {.image = image, .overlay = overlay, .captionSize = captionSize};
}
constexpr ButtonLook confirmingLook(std::string_view image, std::string_view overlay, float captionSize) {
    return plainLook(image, overlay, captionSize).captioned(captionSize, palette::kDarkBrown);
}

inline constexpr std::string_view kButtonTap = "ui_nonpack/b_big_156px_tap.png";
inline constexpr ButtonLook kPlainButton = plainLook("ui_nonpack/b_big_156px_normal.png", kButtonTap, 15);
inline constexpr ButtonLook kConfirmButton =
    confirmingLook("ui_nonpack/b_big_156px_positive_normal.png", kButtonTap, 15);

inline constexpr std::string_view kWideButtonTap = "ui_nonpack/b_big_256px_tap.png";
inline constexpr ButtonLook kWideButton = plainLook("ui_nonpack/b_big_256px_general_normal.png", kWideButtonTap, 15);
inline constexpr ButtonLook kWideConfirmButton =
    confirmingLook("ui_nonpack/b_big_256px_positive_normal.png", kWideButtonTap, 15);

/// The header's way back to the screen before.
inline constexpr ButtonLook kBackButton{.image = "ui_nonpack/b_header_back_normal.png",
                                        .overlay = "ui_nonpack/b_menu_s_tap.png"};

inline constexpr std::string_view kMediumButtonTap = "ui_nonpack/b_small_148px_tap.png";
inline constexpr ButtonLook kMediumButton =
    plainLook("ui_nonpack/b_small_148px_general_normal.png", kMediumButtonTap, 12);
inline constexpr ButtonLook kMediumConfirmButton =
    confirmingLook("ui_nonpack/b_small_148px_positive_normal.png", kMediumButtonTap, 12);

inline constexpr std::string_view kSmallButtonTap = "ui_nonpack/b_small_tap.png";
inline constexpr ButtonLook kSmallButton = plainLook("ui_nonpack/b_small_general_normal.png", kSmallButtonTap, 12);
inline constexpr ButtonLook kSmallConfirmButton =
    confirmingLook("ui_nonpack/b_small_positive_normal.png", kSmallButtonTap, 12);
inline constexpr ButtonLook kSmallRefuseButton =
    plainLook("ui_nonpack/b_small_negative_normal.png", kSmallButtonTap, 12).captioned(12, palette::kWhite);

inline constexpr ButtonLook kCloseButton{.image = "ui_nonpack/b_menu_header_close_normal.png",
                                         .pressed = "ui_nonpack/b_menu_header_close_tap.png"};

class Button : public engine::Button {
public:
    using TapHandler = engine::Handler<Button>;

    explicit Button(const ButtonLook& look, TapHandler onTap = {});
    /// From any two nodes; without a pressed one the button does not change while it is held.
    Button(engine::Node* normal, engine::Node* pressed, TapHandler onTap = {});

    void setTapHandler(TapHandler onTap) { m_onTap = std::move(onTap); }
    /// What a tap does: the sound, then the handler.
    void tap();

    /// Centred, and shrunk to fit.
    void setCaption(const Text& text);
    /// Null until there is a caption.
    engine::Label* getCaption() const { return m_caption; }

    /// Off for a button that works even while its screen or popup accepts no taps, or whose handler decides. Once its
    /// screen has begun to fade out, no button takes a touch.
    void setGuarded(bool guarded) { m_guarded = guarded; }
    /// `None` for a button whose handler plays the sound, or none.
    void setSound(SoundId sound) { m_sound = sound; }
    /// Greys the button out and has it take no touches, or undoes that.
    void setUsable(bool usable);
    /// For a button in a scroll view that swallows its touches, as one outside does: only the view hears them too, so
    /// that it can still be dragged from the button.
    void setKeepsTouches(bool keeps) { m_keepsTouches = keeps; }

    bool takesTouchAt(engine::Vec2 worldPoint) const override;

protected:
    void onEnter() override;
    void onTouch(engine::TouchEventType event, const engine::Touch& touch) override;

private:
    TapHandler m_onTap;
    LabelStyle m_captionStyle;
    engine::Label* m_caption = nullptr;
    SoundId m_sound = SoundId::ButtonClick;
    bool m_guarded = true;
    bool m_keepsTouches = false;
    bool m_dragged = false;  // This touch has become a drag of the scroll view.
};

Button* button(engine::Node* parent, const ButtonLook& look, engine::Vec2 at, Button::TapHandler onTap);
Button* button(engine::Node* parent, const ButtonLook& look, const Text& caption, engine::Vec2 at,
               Button::TapHandler onTap);
/// With faces of the caller's making, such as a unit's icon and the same icon darkened.
Button* faceButton(engine::Node* parent, engine::Node* normal, engine::Node* pressed, engine::Vec2 at,
                   Button::TapHandler onTap);

/// For a tap that no kit button took.
void playClick();

}  // namespace kit
