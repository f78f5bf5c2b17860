// The HP bar over a unit, with its level plate and its guild's icon.
#pragma once

#include "battle/BattleFwd.h"

class UnitGauge {
public:
    explicit UnitGauge(CharacterBase& unit) : m_unit(unit) {}

    /// Hidden at first. An enemy boss gets none where the HUD shows its HP.
    void build();
    void show();
    void hide() { setVisible(false); }
    void refresh();

    void createHealHPEffect();
    void releaseHealHPEffect();
    void createGuildIcon(int iconId);
    void hideIcons();

private:
    void buildLevelPlate();
    void buildBar(float x, float y, bool friendly);
    void setVisible(bool visible);

    CharacterBase& m_unit;
    engine::Sprite* m_frame = nullptr;
    engine::Sprite* m_fill = nullptr;
    engine::Sprite* m_healGlow = nullptr;
    engine::Node* m_plate = nullptr;
    engine::Node* m_level = nullptr;
    engine::Sprite* m_guildIcon = nullptr;
};
