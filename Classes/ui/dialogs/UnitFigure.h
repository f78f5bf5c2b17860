// A living unit outside a battle. It steps itself, and stands again when it has finished cheering.
#pragma once

#include "engine/scene/Node.h"

class CharacterBase;

class UnitFigure : public engine::Node {
public:
    /// Empty when no figure can be made of the template.
    explicit UnitFigure(int characterId, bool humanTeam = true);

    /// On a dialog's frame, in front of the glow, at the size that suits its class.
    static UnitFigure* present(engine::Node* frame, int characterId, int unitClass, engine::Vec2 feet);

    void cheer();
    /// Shows what it does in a fight.
    void preview();
    /// Whether its body covers that point of the window.
    bool standsAt(engine::Vec2 point) const;
    /// Before scaling; 0 when the figure is empty.
    float getUnitHeight() const;
    /// Null when the figure is empty.
    CharacterBase* getUnit() const { return m_unit; }

    void update(float dt) override;

private:
    CharacterBase* m_unit;
};
