// One of the seven buttons that summon the player's unit of a class for energy. Its origin is its centre.
#pragma once

#include <string>

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"
#include "templates/TemplateFwd.h"

class UnitFace;

class GameUIUnitButton : public engine::Node {
public:
    /// `slot` is the hero class, from 1.
    GameUIUnitButton(int slot, GameUILayer& hud, SceneGame& scene);

    /// Carries out a tap, so that every summon falls within a step, and cools down.
    void update(float dt) override;
    /// Shows whether there is energy for it.
    void refresh();
    void useUnit(bool tapped);

    /// What a tap does: the summon waits for the next step.
    void onUnit() { m_tapped = true; }

    /// Null while its class is locked.
    UnitFace* face() const { return m_face; }
    void enableBtn();
    /// Without `grey` it only stops taking taps.
    void disableBtn(bool grey);
    bool isEnabledBtn() const;
    /// Lit while auto battle is about to press it.
    void selectedBtn();
    void unselectedBtn();
    void playBtnEnableAction();

    /// The frame of the energy piece that shows `piece` of `cost` cells; empty past the cost.
    static std::string getEnergyFilename(int cost, int piece);

    bool canAutoUsable() const { return m_autoUsable; }
    void setAutoMode(bool on);
    /// Its place in the automatic summon order, from 1.
    void setAutoOrder(int place);

    bool isTutorialUse() const { return m_tutorialUsed; }
    /// It has a hero, of the party or lent by a lesson, that the stage allows.
    bool hasUsableUnit() const { return m_face && m_usable; }

private:
    void initBtn(int tier);
    void initLesson();
    void initTutorialPoint();
    void finishLesson();
    void showEnergy(int cells);
    bool pay();
    double cooldown() const;
    void spawn();

    const int m_slot;
    const int m_costInCells;
    GameUILayer& m_hud;
    SceneGame& m_scene;
    const CharacterTemplate* m_unit = nullptr;
    const bool m_lent;

    UnitFace* m_face = nullptr;
    engine::Sprite* m_energy = nullptr;
    engine::Sprite* m_orderFlag = nullptr;
    engine::Node* m_tutorialHint = nullptr;

    bool m_usable = true;  // The stage, or the lesson, allows its class.
    bool m_autoUsable = false;
    bool m_tapped = false;
    bool m_tutorialUsed = false;
};
