/*
 * Fills and animates three strips that start hidden. The chat preview rebuilds its labels for each
 * line, appending pieces from left to right with m_lineEnd as the pen position, and then stays
 * visible. The system message and the notice bar keep their labels and share one pattern: reset,
 * fill, then run a timed sequence that resets them again at its end. The leading reset also stops
 * a sequence still running, so an old one cannot hide a newer text.
 */
#include "ui/frame/Tickers.h"

#include <optional>

#include "data/social/ChatSet.h"
#include "engine/actions/Actions.h"
#include "foundation/Text.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/screens/ChatTemplate.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr TextId kHasAcquired{58007};
constexpr TextId kHasLoggedIn{58011};
constexpr TextId kTierSuffix{58015};
constexpr TextId kAcquiredEnding{58111};
constexpr TextId kRaisedEnding{58114};

constexpr float kChatLineY = 6;
constexpr Color3 kNoticeColor{251, 255, 98};

struct Acquisition {
    int tier;
    TextId name;
};

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

const ChatTemplate* findStyle(EChatStyle style) {
    return templates().findChatTemplate(static_cast<int>(style));
}

bool hasIcon(const ChatTemplate* style) {
    return style && !style->icon.empty() && style->icon != "empty";
}

// Two styles look the id up among the items or the tanks; Acquisition1 and Acquisition4 both fall
// through to the characters. Without a row the result is nullopt.
std::optional<Acquisition> findAcquisition(const ChatSet& line) {
    const auto of = [](const auto* row) {
        return row ? std::optional(Acquisition{row->tier, row->text1_id}) : std::nullopt;
    };
    if (line.m_style == EChatStyle::Acquisition2) return of(templates().findItemTemplate(line.m_itemId));
    if (line.m_style == EChatStyle::Acquisition3) return of(templates().findTankTemplate(line.m_itemId));
    return of(templates().findCharacterTemplate(line.m_itemId));
}

}  // namespace

ChatPreview::ChatPreview() {
    setImage("ui_nonpack/chat_preview_bg.png");
    setAnchorPoint(anchor::kLeft);
    setVisible(false);
}

void ChatPreview::show(EChatType type, const ChatSet& line) {
    removeAllChildren();
    const ChatTemplate* style = findStyle(line.m_style);
    // Under EChatType::All a line takes the colour of its own style; under any other type it takes
    // that of guild talk.
    const ChatTemplate* colorStyle = type == EChatType::All ? style : findStyle(EChatStyle::GuildTalk);
    if (!style || !colorStyle) return;

    const Color3 color = colorStyle->name_color;
    if (hasIcon(style)) kit::image(this, kit::uiFile(style->icon), {13, kChatLineY})->setColor(color);
    m_lineEnd = 22;
    append(line.m_senderName, color);

    using enum EChatStyle;
    switch (line.m_style) {
        case Talk:
        case GuildTalk:
        case GameMaster:
        case RepeatingNotice:
            append(" : ", color);
            append(line.m_text, color);
            break;
        case Acquisition1:
        case Acquisition2:
        case Acquisition3:
        case Acquisition4:
            if (!appendAcquisition(line, color)) return;
            break;
        case UserLogin: append(formatText(kHasLoggedIn), color); break;
        default: break;
    }
    setVisible(true);
}

void ChatPreview::append(const std::string& text, Color3 color) {
    // Each piece starts where the one before ended: from 22, a sender's name 40 wide puts the next
    // piece at 62.
    m_lineEnd +=
        kit::label(this, text, {.at = {m_lineEnd, kChatLineY}, .size = 8, .color = color, .anchor = anchor::kLeft})
            ->getContentWidth();
}

bool ChatPreview::appendAcquisition(const ChatSet& line, Color3 color) {
    const std::optional<Acquisition> thing = findAcquisition(line);
    if (!thing) return false;
    append(formatText(kHasAcquired) + " ", color);
    // The name starts where the line so far ends: placing it by the byte count of its text would run it into
    // the words before it.
    append(fmt::format("{}{} {}", thing->tier, formatText(kTierSuffix), formatText(thing->name)),
           TeamUIManager::getTierColor(thing->tier));
    append(line.m_style == EChatStyle::Acquisition4 ? " " + formatText(kRaisedEnding) + " "
                                                    : " " + formatText(kAcquiredEnding),
           color);
    return true;
}

SystemMessage::SystemMessage()
    : NineSlice(kit::sprite("ui_nonpack/sysmsg_completetext_bg.png")),
      m_text(kit::label(this, "", {.size = 15, .color = palette::kBrown})) {
    setCascadeOpacityEnabled(true);
    resetSystemMessage();
}

void SystemMessage::show(const std::string& text) {
    constexpr std::size_t kLongText = 32;
    resetSystemMessage();
    m_text->setText(text);
    // The frame grows with the text, and short texts get relatively more room: a width of 200
    // gives 301 below 32 bytes and 261 from there on. size() counts bytes, not letters.
    setContentSize({m_text->getContentWidth() * (text.size() < kLongText ? 1.45f : 1.25f) + 11, 64});
    m_text->setPosition(getContentCenter());
    runActionSystemMessage();
}

void SystemMessage::runActionSystemMessage() {
    constexpr float kFadeSeconds = 0.15f;
    using namespace act;
    setVisible(true);
    // Fades in while shrinking from twice its size to 1, holds for a second and fades out, 1.3
    // seconds in all.
    runAction(sequence(spawn(fadeIn(kFadeSeconds), scaleTo(kFadeSeconds, 1)), delay(1), fadeOut(kFadeSeconds),
                       call([this] { resetSystemMessage(); })));
}

// Scale 2 and opacity 0 are where the next run starts from, so show() needs this before its
// sequence as well as after it.
void SystemMessage::resetSystemMessage() {
    stopAllActions();
    setVisible(false);
    setScale(2);
    setOpacity(0);
}

NoticeBar::NoticeBar() {
    setImage("ui_nonpack/notice_preview_bg.png");
    setCascadeOpacityEnabled(true);
    setVisible(false);
    m_icon = addChild(make<Sprite>());
    m_icon->setAnchorPoint(anchor::kRight);
    m_icon->setColor(kNoticeColor);
    m_text = kit::label(this, "", {.at = getContentCenter(), .color = kNoticeColor});
}

void NoticeBar::show(int style, const std::string& text) {
    constexpr float kMargins = 48;
    resetNoticeMessage();
    // The text is set first, because the icon's place below is worked out from its width.
    kit::setFittedText(*m_text, text, 12, getContentWidth() - kMargins);
    const ChatTemplate* look = templates().findChatTemplate(style);
    // Shown only when the style has an icon and setImage() returns true; hasIcon() also keeps a
    // null look from being dereferenced.
    m_icon->setVisible(hasIcon(look) && m_icon->setImage(kit::uiFile(look->icon)));
    // The icon is anchored at its right edge and ends 2 units left of the centred text: for a text
    // 100 wide, 52 left of the centre.
    m_icon->setPosition(getContentCenter() - Vec2{m_text->getContentWidth() / 2 + 2, 0});
    runActionNoticeMessage();
}

void NoticeBar::runActionNoticeMessage() {
    using namespace act;
    setVisible(true);
    runAction(sequence(fadeIn(0.3f), delay(3), fadeOut(0.15f), call([this] { resetNoticeMessage(); })));
}

void NoticeBar::resetNoticeMessage() {
    stopAllActions();
    setOpacity(0);
    setVisible(false);
    m_text->setText("");
    m_icon->setVisible(false);
}
