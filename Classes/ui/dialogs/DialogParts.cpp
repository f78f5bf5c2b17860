/*
 * Supplies the building blocks of the dialogs: free functions that put a frame, title, button and
 * texts at fixed places, and AttributeRows, which writes a column of values from the top down.
 * Callers make the frame first and pass it to everything else. Each row draws its value at the
 * current height m_y and then ends in finishRow, which adds the caption and moves m_y to the next
 * row. Rows therefore appear in the order of the calls.
 */
#include "ui/dialogs/DialogParts.h"

#include "data/items/ItemDataUnit.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace dialog {
namespace {

constexpr TextId kOk{610};

// A stat's name is its enum value added to one of these bases: HP is 8, so its text is 84008 for a
// unit and 84108 for an item.
constexpr int kUnitStatNames = 84000;
constexpr int kItemStatNames = 84100;
constexpr int kLastNamedStat = static_cast<int>(ItemOptionType::DebuffTimeReduction);

constexpr float kLineLength = 150;

// The order of the rows in addStats and addStatChanges.
constexpr std::array kMainStats{Attribute::Power, Attribute::Strength, Attribute::HP};

TextId nameOf(Attribute attribute, AttributeRows::Subject subject) {
    switch (attribute) {
        case Attribute::Level: return TextId{10};
        case Attribute::UnitEnchant: return TextId{6915};
        case Attribute::ItemEnchant: return TextId{7939};
        case Attribute::Tier: return TextId{8614};
        case Attribute::Transcendence: return TextId{720003000};
        case Attribute::MaxLevel: return TextId{720003005};
        case Attribute::MaxEnchant: return TextId{720003006};
        default: break;
    }
    const int stat = static_cast<int>(attribute);
    // Values outside the named stats get an empty text id. The attributes from Level on lie beyond
    // that range, so a new one needs its own case above.
    if (stat < 1 || stat > kLastNamedStat) return {};
    return TextId{stat + (subject == AttributeRows::Subject::Item ? kItemStatNames : kUnitStatNames)};
}

std::string write(Attribute attribute, int value) {
    const bool isEnchant = attribute == Attribute::UnitEnchant || attribute == Attribute::ItemEnchant;
    // An enchant of 5 reads "+5"; other values are written as plain numbers.
    return isEnchant ? fmt::format("+{}", value) : UtilString::getNumberString(value);
}

int statOf(const ItemDataUnit& unit, Attribute stat) {
    // The enum value is also the index into m_baseStats, so HP reads slot 8. Rounding comes before
    // the cast, which alone would turn 99.6 into 99.
    return static_cast<int>(UtilMath::round(unit.m_baseStats[static_cast<std::size_t>(stat)], 0));
}

}  // namespace

Node* frame(Node* popup, Banner banner) {
    // The paper and the title bar are children of this background, so they move with it, and later
    // parts are placed in its coordinates.
    Node* made = kit::image(popup, "ui_nonpack/common_new_systempopup_bg.png");
    kit::image(made, "ui_nonpack/common_systempopup_paper.png", {kMiddle, 132});
    const bool festive = banner == Banner::Festive;
    kit::image(made, festive ? "ui_nonpack/common_rewardpopup_title.png" : "ui_nonpack/generalpopup_title.png",
               {kMiddle, 237});
    return made;
}

void title(Node* frame, const kit::Text& text, Color3 color) {
    kit::label(frame, text, {.at = {kMiddle, 249}, .size = 22, .color = color});
}

kit::Button* okButton(Node* frame, float x, kit::Button::TapHandler onTap) {
    return kit::button(frame, kit::kPlainButton.captioned(14), kOk, {x, 28}, std::move(onTap));
}

void glow(Node* frame, Vec2 at) {
    kit::rewardGlow(frame, {.at = at, .scale = 1.5f});
}

void note(Node* frame, const kit::Text& text, Vec2 at, float size) {
    kit::label(frame, text, {.at = at, .size = size, .color = palette::kBrown});
}

void remark(Node* frame, const kit::Text& text) {
    note(frame, text, {kMiddle, 96}, 11);
}

void sentence(Node* frame, const kit::Text& text) {
    note(frame, text, {kMiddle, 79}, 16);
}

const CharacterTemplate* characterOf(const ItemDataUnit* unit) {
    // The result may be null for a missing unit and also for a template that is not found, so
    // callers must check it.
    return unit ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit->m_templateId) : nullptr;
}

void AttributeRows::addValue(Attribute attribute, int value, Color3 color, bool highlighted) {
    // A tier is drawn as stars and ignores the colour and the highlight. It does not pass through
    // the text version, so it has to finish the row itself.
    if (attribute != Attribute::Tier) return addValue(attribute, write(attribute, value), color, highlighted);
    kit::tierStars(m_frame, value, {.at = {203, m_y}, .anchor = anchor::kLeft});
    finishRow(attribute);
}

void AttributeRows::addValue(Attribute attribute, const std::string& value, Color3 color, bool highlighted) {
    kit::label(m_frame, value,
               {.at = {198, m_y},
                .size = highlighted ? 16.0f : 12.0f,
                .color = highlighted ? palette::kDarkBrown : color,
                .anchor = anchor::kLeft});
    finishRow(attribute);
}

void AttributeRows::addChange(Attribute attribute, double before, double after, bool highlighted) {
    addChange(attribute, UtilString::getDoubleString(before, 2), UtilString::getDoubleString(after, 2), highlighted);
}

void AttributeRows::addChange(Attribute attribute, int before, int after, bool highlighted) {
    addChange(attribute, write(attribute, before), write(attribute, after), highlighted);
}

void AttributeRows::addChange(Attribute attribute, const std::string& before, const std::string& after,
                              bool highlighted) {
    // The old value ends at 238, the arrow sits at 247 and the new value starts at 255, so numbers
    // of any length grow away from the arrow.
    kit::label(m_frame, before, {.at = {238, m_y}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    kit::image(m_frame, "ui_nonpack/common_upgrade_arrow.png", {247, m_y})->setRotation(90);
    kit::label(m_frame, after,
               {.at = {255, highlighted ? m_y + 2 : m_y},
                .size = highlighted ? 16.0f : 12.0f,
                .color = kAmber,
                .anchor = anchor::kLeft});
    finishRow(attribute);
}

// Takes up three rows, so what is added next stands 48 points lower.
void AttributeRows::addStats(const ItemDataUnit& unit, Color3 color) {
    for (const Attribute stat : kMainStats) addValue(stat, statOf(unit, stat), color);
}

void AttributeRows::addStatChanges(const ItemDataUnit& before, const ItemDataUnit& after) {
    for (const Attribute stat : kMainStats) addChange(stat, statOf(before, stat), statOf(after, stat));
}

// Has to be the last step of a row, and run once: the value is drawn at the same m_y before it
// changes. With a top of 200 the first line lies at 192 and the next row at 184.
void AttributeRows::finishRow(Attribute attribute) {
    kit::label(m_frame, nameOf(attribute, m_subject),
               {.at = {192, m_y}, .size = 10, .color = palette::kBrown, .anchor = anchor::kRight});
    Sprite* line = kit::image(m_frame, "ui_nonpack/common_rewardpopup_line.png", {230, m_y - 8});
    // Cuts the line picture to 150 points and keeps its height.
    line->setTextureRect({0, 0, kLineLength, line->getContentHeight()});
    m_y -= kRowStep;
}

}  // namespace dialog
