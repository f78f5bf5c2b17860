// What the acquisition, confirmation and result popups are made of. Places are on the frame, 340 points wide.
#pragma once

#include <string>

#include "ui/kit/Button.h"
#include "ui/kit/Label.h"

class ItemDataUnit;
struct CharacterTemplate;

namespace dialog {

inline constexpr float kMiddle = 170;
/// A value that has just been reached.
inline constexpr engine::Color3 kAmber{207, 121, 0};

enum class Banner { Plain, Festive };

/// The frame with its paper and title bar, to build on.
engine::Node* frame(engine::Node* popup, Banner banner);
void title(engine::Node* frame, const kit::Text& text, engine::Color3 color = palette::kGold);
kit::Button* okButton(engine::Node* frame, float x, kit::Button::TapHandler onTap);
/// The turning rays behind a picture.
void glow(engine::Node* frame, engine::Vec2 at);
/// Brown words, centred.
void note(engine::Node* frame, const kit::Text& text, engine::Vec2 at, float size);
/// The two lines at the foot of the paper: a small remark over the main sentence.
void remark(engine::Node* frame, const kit::Text& text);
void sentence(engine::Node* frame, const kit::Text& text);

const CharacterTemplate* characterOf(const ItemDataUnit* unit);

/// What a row of values is about. 1 to 13 are the `ItemOptionType`s.
enum class Attribute {
    Power = 1,
    Strength = 6,
    HP = 8,
    Level = 21,
    UnitEnchant = 22,
    ItemEnchant = 23,
    Tier = 24,
    Transcendence = 25,
    MaxLevel = 26,
    MaxEnchant = 27,
};

/// The rows of captions and values on the right of the paper, each added below the last.
class AttributeRows {
public:
    /// The stats of an item have other names than those of a unit.
    enum class Subject { Unit, Item };
    static constexpr float kRowStep = 16;

    AttributeRows(engine::Node* frame, float top, Subject subject = Subject::Unit)
        : m_frame(frame), m_y(top), m_subject(subject) {}

    void addValue(Attribute attribute, int value, engine::Color3 color, bool highlighted = false);
    void addValue(Attribute attribute, const std::string& value, engine::Color3 color, bool highlighted = false);
    void addChange(Attribute attribute, double before, double after, bool highlighted = false);
    void addChange(Attribute attribute, int before, int after, bool highlighted = false);
    void addChange(Attribute attribute, const std::string& before, const std::string& after, bool highlighted = false);

    // Power, strength and hit points, without equipment.
    void addStats(const ItemDataUnit& unit, engine::Color3 color);
    void addStatChanges(const ItemDataUnit& before, const ItemDataUnit& after);

private:
    /// Adds the caption and the line, and moves down.
    void finishRow(Attribute attribute);

    engine::Node* m_frame;
    float m_y;
    Subject m_subject;
};

}  // namespace dialog
