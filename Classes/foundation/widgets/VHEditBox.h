// The game's one text input. It sets the engine's edit box up in one step, and can cut what was typed to a display
// width when the editing ends.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"
#include "foundation/Fonts.h"

/// `{.cutsToWidth = true, .size = {120, 20}, .maxWidth = 20}`
struct EditTextInfo {
    bool cutsToWidth = false;
    engine::Size size;
    int fontSize = 10;
    engine::Color3 textColor = engine::kWhite;
    std::string placeholder;
    engine::Color3 placeholderColor{166, 166, 166};
    /// Not read: the placeholder takes the font size.
    int placeholderFontSize = 10;
    /// A display width: ASCII counts 1, anything else 2.
    int maxWidth = 128;
    /// The most code points that can be typed.
    int maxLength = 128;
    std::string fontName{kGameFont};
    engine::Vec2 position;
    engine::Vec2 anchor = engine::anchor::kCenter;
    engine::EditBox::InputFlag inputFlag = engine::EditBox::InputFlag::Sensitive;
    engine::HAlign horizontalAlignment = engine::HAlign::Left;
    engine::VAlign verticalAlignment = engine::VAlign::Center;

    void setInputFlag(engine::EditBox::InputFlag flag) { inputFlag = flag; }
};

class VHEditBox : public engine::Layer {
public:
    using Callback = engine::Handler<VHEditBox>;

    static VHEditBox* create() { return engine::make<VHEditBox>(); }

    /// Until this is called the box is empty, and the operations below do nothing.
    void initEditBox(std::string_view backgroundImage, const EditTextInfo& info);

    void setText(std::string_view text);
    /// The text as of the last end of editing; empty while that is the placeholder.
    std::string getText() const;
    std::string getPlaceHolder() const;
    void setMaxCodePoint(int width) { m_maxWidth = width; }
    /// True while the keyboard is open: from the beginning of the editing until its end or its return. The screens
    /// that hold their OK back while a name is typed would otherwise wait for a return key that a tap elsewhere
    /// never brings.
    bool isEditing() const { return m_editing; }

    /// Moves the field; the layer stays.
    void setPosition(engine::Vec2 position) override;
    using Layer::setPosition;

    void setInputMode(engine::EditBox::InputMode mode);
    void setReturnType(engine::EditBox::ReturnType type);
    void setPlaceHolderFontSize(int size);
    void setKeyboardEnable(bool enabled);
    void openKeyboard();
    /// The keyboard closes by itself.
    void closeKeyboard() {}
    float getAdjustHeight() const;

    void setEditBeginCallback(Callback callback) { m_onBegin = std::move(callback); }
    void setEditEndCallback(Callback callback) { m_onEnd = std::move(callback); }
    void setTextChangeCallback(Callback callback) { m_onChange = std::move(callback); }
    void setReturnCallback(Callback callback) { m_onReturn = std::move(callback); }

private:
    void editBoxEditingDidBegin();
    void editBoxTextChanged();
    void editBoxEditingDidEnd();
    void editBoxReturn();
    /// What is typed, cut to the width if the box does so.
    std::string getCodePointString() const;

    engine::EditBox* m_box = nullptr;
    std::string m_text;
    bool m_cutsToWidth = false;
    int m_maxWidth = 128;
    bool m_editing = false;
    Callback m_onBegin;
    Callback m_onEnd;
    Callback m_onChange;
    Callback m_onReturn;
};
