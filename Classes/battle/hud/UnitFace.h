// A unit's square button as both the row and the cards have it: its icon on its tier's ground, the cooldown, and the
// berserker look. Its origin is its centre.
#pragma once

#include <string>

#include "battle/BattleFwd.h"
#include "templates/TemplateFwd.h"
#include "ui/kit/Button.h"

class CooldownDial;

class UnitFace : public engine::Node {
public:
    UnitFace(const CharacterTemplate& unit, int tier, kit::Button::TapHandler onTap);

    kit::Button& button() const { return *m_button; }
    /// Steps its effects.
    void update(float dt) override;

    /// The dial takes the button's place until `endProgress`.
    void startProgress(float seconds, float elapsed = 0);
    void advanceCooldown(float dt);
    void endProgress();
    bool isCooltime() const;
    /// The dial stands in the button's place.
    bool isProgress() const { return !m_button->isVisible(); }

    /// Only an Einherjar changes. `aniTime` keeps its flames in step with the gauge's.
    void changeGameUIButtonEinherjarBerserker(float aniTime);
    void changeGameUIButtonEinherjarNormal();
    void OnSkillFastCooltime();

private:
    const CharacterTemplate& m_unit;
    kit::Button* m_button;
    engine::Sprite* m_icon;
    CooldownDial* m_dial;
    RigAniNode* m_berserkEffect = nullptr;
    RigAniNode* m_fastCooltimeEffect = nullptr;
    bool m_berserk = false;
    float m_cooltime = 0;
    float m_elapsed = 0;
};
