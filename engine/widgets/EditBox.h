// A field that the player types into. A tap begins the editing. Enter confirms it; the back key, a touch anywhere else,
// hiding the box or another box taking the keyboard only end it.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TextBuffer.h"

namespace engine {

class TextField;
class TextListener;

class EditBox : public Layout {
public:
    enum class InputMode { MultiLine = 0, Numeric = 2, SingleLine = 6 };
    /// A password shows as dots; sensitive text shows as it is, and only asks a keyboard not to remember it.
    enum class InputFlag { Password = 0, Sensitive = 1 };
    /// The caption of an on-screen keyboard's return key. In a multi-line box the default key starts a new line.
    enum class ReturnType { Default = 0, Done = 1, Send = 2 };

    std::function<void()> editBoxEditingDidBegin;
    /// The player has changed the text; `setText` does not report.
    std::function<void(const std::string& text)> editBoxTextChanged;
    /// The editing ended without the return key.
    std::function<void()> editBoxEditingDidEnd;
    /// The return key ended the editing. Each editing ends with one of the two reports, never both.
    std::function<void()> editBoxReturn;

    /// Anchored at its centre. The background is stretched to the size, and may be null.
    EditBox(float fontSize, Size size, Node* background);

    void setText(std::string_view text);
    std::string getText() const;
    /// The most code points that can be typed; 0 or less sets no limit.
    void setMaxLength(int length);

    void setFont(std::string_view file, float size);
    void setFontColor(Color3 color);
    /// Shown in the box's font while the text is empty.
    void setPlaceHolder(std::string_view text);
    const std::string& getPlaceHolder() const { return m_placeholder.text; }
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(Color3 color);
    /// Of the text and the placeholder alike.
    void setAlignment(HAlign horizontal, VAlign vertical);

    void setInputMode(InputMode mode);
    void setInputFlag(InputFlag flag);
    void setReturnType(ReturnType type) { m_returnType = type; }

    /// Whether a tap opens the keyboard.
    void setKeyboardEnable(bool enabled) { m_opensOnTap = enabled; }
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return m_editing; }
    /// How far the view is lifted to clear an on-screen keyboard. This engine never lifts it.
    float getAdjustHeight() const { return 0; }

    void setContentSize(Size size) override;

protected:
    void onTouch(TouchEventType event, const Touch& touch) override;
    void onExit() override;

private:
    class Watcher;

    struct Placeholder {
        std::string text;
        float fontSize = 0;
        Color3 color{166, 166, 166};
    };

    enum class Ending { Ended, Returned };

    bool canEdit() const;
    void finishEditing(Ending ending);
    void type(std::string_view text);
    void compose(std::string_view text);
    void pressKey(KeyCode key);
    void applyEditingKey(KeyCode key);
    void edit(const std::function<void()>& change);
    void refresh();

    RefPtr<TextListener> m_typing;
    TextField* m_field;
    TextBuffer m_buffer;
    std::string m_composition;
    Placeholder m_placeholder;
    float m_fontSize;
    Color3 m_fontColor;
    InputMode m_inputMode = InputMode::SingleLine;
    InputFlag m_inputFlag = InputFlag::Sensitive;
    ReturnType m_returnType = ReturnType::Default;
    bool m_opensOnTap = true;
    bool m_editing = false;
};

}  // namespace engine
