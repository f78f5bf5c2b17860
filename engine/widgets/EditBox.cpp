#include "engine/widgets/EditBox.h"

#include <algorithm>
#include <limits>

#include "engine/core/Director.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/widgets/Notify.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

constexpr float kMargin = 5;
constexpr char32_t kPasswordDot = U'\u2022';

bool isPrintable(char32_t character) {
    return character >= ' ' && (character < 0x7F || character > 0x9F);
}

TextBuffer::Filter filterFor(EditBox::InputMode mode) {
    switch (mode) {
        case EditBox::InputMode::MultiLine: return [](char32_t c) { return c == '\n' || isPrintable(c); };
        case EditBox::InputMode::Numeric: return [](char32_t c) { return c >= '0' && c <= '9'; };
        default: return isPrintable;
    }
}

}  // namespace

// Stands in front of the whole scene while a box is edited, so that the editing has ended, and the text is settled,
// before any other control hears of a touch. It leaves by itself.
class EditBox::Watcher : public Node {
public:
    explicit Watcher(EditBox* box) : m_box(box) {
        scheduleUpdate();
        listen<TouchListener>()->onBegan = [this](const Touch& touch) {
            if (m_box && !m_box->containsWorldPoint(touch.location)) m_box->closeKeyboard();
            return false;
        };
    }

    void update(float) override {
        if (m_box && !m_box->canEdit()) m_box->closeKeyboard();
        if (!m_box || !m_box->isEditing()) removeFromParent();
    }

private:
    WeakPtr<EditBox> m_box;
};

EditBox::EditBox(float fontSize, Size size, Node* background)
    : Layout(size, background),
      m_typing(listen<TextListener>()),
      m_field(getSkin()->addChild(make<TextField>())),
      m_placeholder{.fontSize = fontSize},
      m_fontSize(fontSize) {
    setAnchorPoint(anchor::kCenter);
    setEnabled(true);
    setContentSize(size);

    m_typing->onText = [this](std::string_view text) { type(text); };
    m_typing->onComposition = [this](std::string_view text) { compose(text); };
    m_typing->onKey = [this](KeyCode key) { pressKey(key); };
    m_typing->onFocusLost = [this] { finishEditing(Ending::Ended); };
}

void EditBox::setText(std::string_view text) {
    m_buffer.assign(text);
    m_composition.clear();
    refresh();
}

std::string EditBox::getText() const {
    return encodeUtf8(m_buffer.getCodePoints());
}

void EditBox::setMaxLength(int length) {
    m_buffer.setMaxLength(length > 0 ? static_cast<size_t>(length) : TextBuffer::kUnlimited);
}

void EditBox::setFont(std::string_view file, float size) {
    if (Font* font = Font::get(file)) m_field->setFont(font);
    m_fontSize = size;
    refresh();
}

void EditBox::setFontColor(Color3 color) {
    m_fontColor = color;
    refresh();
}

void EditBox::setPlaceHolder(std::string_view text) {
    m_placeholder.text = text;
    refresh();
}

void EditBox::setPlaceholderFontSize(float size) {
    m_placeholder.fontSize = size;
    refresh();
}

void EditBox::setPlaceholderFontColor(Color3 color) {
    m_placeholder.color = color;
    refresh();
}

void EditBox::setAlignment(HAlign horizontal, VAlign vertical) {
    m_field->setAlignment(horizontal, vertical);
    refresh();
}

void EditBox::setInputMode(InputMode mode) {
    m_inputMode = mode;
    m_field->setWrapping(mode == InputMode::MultiLine);
    refresh();
}

void EditBox::setInputFlag(InputFlag flag) {
    m_inputFlag = flag;
    refresh();
}

void EditBox::setContentSize(Size size) {
    Layout::setContentSize(size);
    // A low box needs all its height for the one line.
    const Vec2 margin{kMargin, std::clamp(size.height / 2 - m_fontSize, 0.0f, kMargin)};
    m_field->setPosition(margin);
    m_field->setContentSize({size.width - 2 * margin.x, size.height - 2 * margin.y});
    refresh();
}

bool EditBox::canEdit() const {
    return isEnabled() && isShown() && isListening();
}

void EditBox::openKeyboard() {
    if (m_editing || !canEdit()) return;
    const KeepAlive held(this);
    Input::get().beginTextInput(m_typing, getWorldBoundingBox());
    Director::get().getRunningScene()->addChild(make<Watcher>(this), std::numeric_limits<int>::max());
    m_editing = true;
    m_buffer.setCaret(m_buffer.getCodePoints().size());
    refresh();
    notify(editBoxEditingDidBegin);
}

void EditBox::closeKeyboard() {
    const KeepAlive held(this);
    finishEditing(Ending::Ended);
    Input::get().endTextInput(m_typing);
}

void EditBox::finishEditing(Ending ending) {
    if (!std::exchange(m_editing, false)) return;
    const KeepAlive held(this);
    // Finds the editing over when the keyboard's loss of focus comes back here.
    Input::get().endTextInput(m_typing);
    // The last syllable of a Hangul word is still being composed when the player turns to a button.
    edit([this] { m_buffer.insert(std::exchange(m_composition, {}), filterFor(m_inputMode)); });
    notify(ending == Ending::Returned ? editBoxReturn : editBoxEditingDidEnd);
}

// Without a word: whoever would hear of it is being taken down.
void EditBox::onExit() {
    Layout::onExit();
    m_editing = false;
    Input::get().endTextInput(m_typing);
}

void EditBox::onTouch(TouchEventType event, const Touch& touch) {
    if (event != TouchEventType::Ended) return;
    if (m_editing) {
        edit([&] { m_buffer.setCaret(m_field->findPosition(m_field->convertToNodeSpace(touch.location))); });
    } else if (m_opensOnTap) {
        openKeyboard();
    }
}

void EditBox::type(std::string_view text) {
    if (!canEdit()) return;
    m_composition.clear();
    edit([&] { m_buffer.insert(text, filterFor(m_inputMode)); });
}

void EditBox::compose(std::string_view text) {
    if (!canEdit()) return;
    m_composition = text;
    refresh();
}

void EditBox::pressKey(KeyCode key) {
    if (!canEdit()) return;
    const bool startsLine = m_inputMode == InputMode::MultiLine && m_returnType == ReturnType::Default;
    if (key == KeyCode::Enter && startsLine) {
        type(m_composition + '\n');
    } else if (key == KeyCode::Enter) {
        finishEditing(Ending::Returned);
    } else if (key == KeyCode::Back) {
        closeKeyboard();
    } else if (m_composition.empty()) {  // Otherwise the keys are the input method's.
        edit([&] { applyEditingKey(key); });
    }
}

void EditBox::applyEditingKey(KeyCode key) {
    const size_t caret = m_buffer.getCaret();
    switch (key) {
        case KeyCode::Backspace: m_buffer.eraseBeforeCaret(); break;
        case KeyCode::Delete: m_buffer.eraseAfterCaret(); break;
        case KeyCode::Left: m_buffer.setCaret(caret > 0 ? caret - 1 : 0); break;
        case KeyCode::Right: m_buffer.setCaret(caret + 1); break;
        case KeyCode::Up: m_buffer.setCaret(m_field->stepLines(caret, -1)); break;
        case KeyCode::Down: m_buffer.setCaret(m_field->stepLines(caret, 1)); break;
        case KeyCode::Home: m_buffer.setCaret(0); break;
        case KeyCode::End: m_buffer.setCaret(m_buffer.getCodePoints().size()); break;
        default: break;
    }
}

void EditBox::edit(const std::function<void()>& change) {
    const std::u32string before = m_buffer.getCodePoints();
    change();
    refresh();
    if (m_buffer.getCodePoints() != before) notify(editBoxTextChanged, getText());
}

void EditBox::refresh() {
    const std::u32string composition = decodeUtf8(m_composition);
    TextField::Content content{.text = m_buffer.getCodePoints(),
                               .fontSize = m_fontSize,
                               .color = m_fontColor,
                               .composing = composition.size(),
                               .caretColor = m_fontColor};
    content.text.insert(m_buffer.getCaret(), composition);
    if (m_editing) content.caret = m_buffer.getCaret() + composition.size();
    if (m_inputFlag == InputFlag::Password) content.text.assign(content.text.size(), kPasswordDot);

    if (content.text.empty()) {
        content.text = decodeUtf8(m_placeholder.text);
        content.fontSize = m_placeholder.fontSize;
        content.color = m_placeholder.color;
    }
    m_field->show(std::move(content));
}

}  // namespace engine
