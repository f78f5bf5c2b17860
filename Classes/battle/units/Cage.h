// The cage at the enemy's end of some stages. It breaks after a win, and its prisoner leads into the clear dialogue.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"
#include "templates/TemplateFwd.h"

class Cage : public engine::Node {
public:
    ~Cage() override;

    /// Builds the cage and the prisoner of the current stage.
    void initCage();
    void update(float dt) override;
    void reset();
    void playBreak();

    /// A stage may have the ending of a cage without showing one.
    bool isCageVisible() const { return m_cageVisible; }
    void setClearDialogue(bool showing) { m_clearDialogue = showing; }
    bool isClearDialogue() const { return m_clearDialogue; }

    // The prisoner; false or 0 without one.
    bool isNpcGold() const;
    bool isNpcDiamond() const;
    bool isNpcSmithy() const;
    bool isNpcMagicShop() const;
    bool IsThreeStarUnit() const;
    int getUnitId() const;
    int getUnitClass() const;

private:
    void createCage(int kind);
    void createPrisoner(int templateId);
    void playNormal();
    void checkEndAni(float dt);
    void showDialogue();
    const CharacterTemplate& prisonerRow() const;

    RigAniNode* m_bars = nullptr;
    engine::RefPtr<CharacterBase> m_prisoner;  // A child of the unit layer.
    float m_breakTime = 0;
    bool m_breaking = false;
    bool m_ended = false;
    bool m_cageVisible = false;
    bool m_clearDialogue = false;
};
