// What the two manned towers of a siege base share. In a siege they shoot and send out their defence deck, one unit
// after another; elsewhere the deck stands beside them.
#pragma once

#include <array>
#include <vector>

#include "battle/towers/launchers/TowerLauncher.h"
#include "battle/towers/siege/Garrison.h"
#include "battle/units/UnitRecord.h"
#include "foundation/Util.h"

class SiegeTower : public TowerLauncher {
public:
    void releaseTower() override;
    void update(float dt) override;
    void setColor(engine::Color3 color) override;

    void refreshUnitDeckData() override { m_garrison.refreshUnitDeckData(); }
    void showTowerInfo() { m_garrison.setTowerInfoVisible(true); }
    void hideTowerInfo() { m_garrison.setTowerInfoVisible(false); }
    /// The tower popup's tower stands alone, without the defenders and the walk-in of the base's towers.
    void dismissGarrison() { m_garrison.dismiss(); }

protected:
    explicit SiegeTower(DeckType deck) : m_garrison(*this, deck), m_deck(deck) {}

    /// Mounts the barrel and the crew on the bones of `carrier`.
    void initCrew(RigAniNode* carrier, std::string_view crew, int crewZ);
    void initDestruction(std::string_view name, int z);
    void initDefenders();
    /// Shows the collapse, at whose end the tower goes.
    void startDie() override;
    /// Asked once in every step of a siege.
    virtual bool mayRelease(float dt) = 0;
    engine::Vec2 getShotStart() const override { return getPosition() + getMuzzle(); }
    /// A siege tower only rises for a shot that falls short by more than the shared tolerance.
    bool fallsShortOf(float aimX) const override { return Util::isOver(getLandingX(), aimX); }

    RigAniNode* m_base = nullptr;  // Behind the crew, where the body is in front of it.

private:
    std::array<RigAniNode*, 4> getLayers() const { return {m_base, m_crew, m_barrel, m_destruction}; }
    void playDamageEffect() override { startColor(); }
    /// The tower goes once its collapse has played.
    void checkEndAni_destroy();
    void updateMultiWave(float dt);
    void release(const UnitRecord& record) const;
    void releaseFirst(const UnitRecord& record, const CharacterTemplate* unit) const;

    Garrison m_garrison;
    DeckType m_deck;
    RigAniNode* m_crew = nullptr;
    RigAniNode* m_destruction = nullptr;
    std::vector<UnitRecord> m_defenders;
    std::size_t m_nextDefender = 0;
    float m_releaseTimer = 0;
};
