// The words and numbers over one unit. Numbers that follow each other quickly push the earlier ones up.
#pragma once

#include <array>
#include <string_view>

#include "battle/BattleFwd.h"
#include "battle/DamageData.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "foundation/vocabulary/TextId.h"

class Buff;
struct FloatingNumber;

/// What a unit may shrug off.
enum class Resist { Poison, Fire, Charm, Fetter, Stun, Freeze, Slow, AttackSlow, Knockback, Push, Count };

class UnitTexts {
public:
    explicit UnitTexts(CharacterBase& unit) : m_unit(unit) {}

    void playDamageNumber(int amount, HitKind kind);
    /// Not again for the same thing until a cool-down has passed.
    void playResistText(Resist resist, TextId text);
    void playActiveBuffName(TextId text);
    // These two draw from the shared generator.
    void playBuffDamageNumber(int amount, const Buff& buff);
    void playBuffText(TextId text);
    void updateDamageNumber(float dt);
    void clearDamageNumber() { m_stack.clear(); }

    /// Type 1 is a small bubble, type 3 a picture without words, and any other a large bubble.
    void showSpeechBubble(int type, float duration, TextId text, std::string_view imageName);
    void updateSpeechBubble(float dt);
    void hideSpeechBubble();
    void removeSpeechBubble();

private:
    struct Stacked {
        int id = 0;
        engine::WeakPtr<engine::Node> node;
        float life = 0;
    };

    engine::Vec2 overhead() const;
    void stack(const FloatingNumber& number, float height);

    CharacterBase& m_unit;
    std::vector<Stacked> m_stack;
    float m_stackTime = 0;
    float m_lastHeight = 0;
    std::array<float, static_cast<std::size_t>(Resist::Count)> m_resistCooldowns{};

    engine::Node* m_bubble = nullptr;
    float m_bubbleTime = 0;
};
