// The three strips on which a screen reports things in passing. Each starts hidden, and what it is given next replaces
// what it is showing.
#pragma once

#include <string>

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

struct ChatSet;
enum class EChatType;

namespace engine {
class Label;
}

/// The latest line of chat, under the header.
class ChatPreview : public engine::Sprite {
public:
    ChatPreview();

    /// Stays until it is hidden.
    void show(EChatType type, const ChatSet& line);

private:
    void append(const std::string& text, engine::Color3 color);
    bool appendAcquisition(const ChatSet& line, engine::Color3 color);

    float m_lineEnd = 0;
};

/// A short confirmation in the middle of the screen.
class SystemMessage : public engine::NineSlice {
public:
    SystemMessage();

    void show(const std::string& text);
    void resetSystemMessage();

private:
    void runActionSystemMessage();

    engine::Label* m_text;
};

/// An announcement across the top of the screen.
class NoticeBar : public engine::Sprite {
public:
    NoticeBar();

    /// The chat style gives the icon.
    void show(int style, const std::string& text);

private:
    void runActionNoticeMessage();
    void resetNoticeMessage();

    engine::Sprite* m_icon;
    engine::Label* m_text;
};
