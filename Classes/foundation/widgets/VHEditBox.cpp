/*
 * Wraps an engine edit box and keeps its own copy of the text, which changes only through setText
 * and when editing ends or returns. The box's events pass through the private handlers, which
 * update that copy and the editing flag before calling the screen's callback. initEditBox has to
 * come first, as it creates the box and wires the events.
 */
#include "foundation/widgets/VHEditBox.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/NineSlice.h"
#include "foundation/UtilString.h"

using namespace engine;

void VHEditBox::initEditBox(std::string_view backgroundImage, const EditTextInfo& info) {
    const auto fontSize = static_cast<float>(info.fontSize);
    // Drops the box of an earlier call, so the field can be set up again with other settings.
    removeAndClear(m_box);
    m_box = addChild(make<EditBox>(fontSize, info.size, NineSlice::create(backgroundImage)));
    m_box->setFont(info.fontName, fontSize);
    m_box->setFontColor(info.textColor);
    m_box->setPlaceHolder(info.placeholder);
    m_box->setPlaceholderFontColor(info.placeholderColor);
    m_box->setPlaceholderFontSize(fontSize);
    m_box->setAlignment(info.horizontalAlignment, info.verticalAlignment);
    m_box->setAnchorPoint(info.anchor);
    m_box->setPosition(info.position);
    m_box->setMaxLength(info.maxLength);
    m_box->setReturnType(EditBox::ReturnType::Done);
    m_box->setInputFlag(info.inputFlag);
    m_box->setInputMode(EditBox::InputMode::SingleLine);
    m_box->setKeyboardEnable(true);

    m_box->editBoxEditingDidBegin = whileAlive(this, [this] { editBoxEditingDidBegin(); });
    m_box->editBoxTextChanged = whileAlive(this, [this](const std::string&) { editBoxTextChanged(); });
    m_box->editBoxEditingDidEnd = whileAlive(this, [this] { editBoxEditingDidEnd(); });
    m_box->editBoxReturn = whileAlive(this, [this] { editBoxReturn(); });

    // Starting with the placeholder makes getText report an empty string until a text is set.
    m_text = info.placeholder;
    setContentSize(m_box->getContentSize());
    m_cutsToWidth = info.cutsToWidth;
    // Despite its name this sets a display width, applied when editing ends, whereas maxLength
    // limits the typing itself. A width of 20 holds 20 ASCII characters or 10 others.
    setMaxCodePoint(info.maxWidth);
}

void VHEditBox::setText(std::string_view text) {
    if (!m_box) return;
    m_text = text;
    m_box->setText(m_text);
}

// A text identical to the placeholder also reads as empty, even if the player typed it.
std::string VHEditBox::getText() const {
    return m_text == getPlaceHolder() ? "" : m_text;
}

std::string VHEditBox::getPlaceHolder() const {
    return m_box ? m_box->getPlaceHolder() : "";
}

void VHEditBox::setPosition(Vec2 position) {
    if (m_box) m_box->setPosition(position);
}

void VHEditBox::setInputMode(EditBox::InputMode mode) {
    if (m_box) m_box->setInputMode(mode);
}

void VHEditBox::setReturnType(EditBox::ReturnType type) {
    if (m_box) m_box->setReturnType(type);
}

void VHEditBox::setPlaceHolderFontSize(int size) {
    if (m_box) m_box->setPlaceholderFontSize(static_cast<float>(size));
}

void VHEditBox::setKeyboardEnable(bool enabled) {
    if (m_box) m_box->setKeyboardEnable(enabled);
}

void VHEditBox::openKeyboard() {
    if (m_box) m_box->openKeyboard();
}

float VHEditBox::getAdjustHeight() const {
    return m_box ? m_box->getAdjustHeight() : 0;
}

// Coupon codes are typed here too, so the log gets the length of a text and never the text.

void VHEditBox::editBoxEditingDidBegin() {
    log("[VHEditBox::editBoxEditingDidBegin]");
    log("editBox {} DidBegin !", fmt::ptr(m_box));
    m_editing = true;
    m_onBegin.call(this);
}

// The stored text is not updated here, so getText called from the change callback still returns
// the earlier value.
void VHEditBox::editBoxTextChanged() {
    log("[VHEditBox::editBoxTextChanged] text : ({} bytes)", m_box->getText().size());
    m_onChange.call(this);
}

void VHEditBox::editBoxEditingDidEnd() {
    log("[VHEditBox::editBoxEditingDidEnd]");
    m_editing = false;
    // Stored before the callback, so that getText there returns the final, cut text; the cut
    // version also replaces what the field shows.
    setText(getCodePointString());
    m_onEnd.call(this);
}

void VHEditBox::editBoxReturn() {
    m_editing = false;
    const std::string text = getCodePointString();
    log("[VHEditBox::editBoxReturn] strText : ({} bytes)", text.size());
    setText(text);
    m_onReturn.call(this);
}

// Uses the box without a null check, because it is reached only from the events that initEditBox
// wires to an existing box.
std::string VHEditBox::getCodePointString() const {
    const std::string typed = m_box->getText();
    return m_cutsToWidth ? std::string(UtilString::cutToWidth(typed, m_maxWidth)) : typed;
}
