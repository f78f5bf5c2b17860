// A bench for watching unit animations and effects outside a battle: a developer wires it in by hand, spawns a target
// that does not die and the heroes of one class, and watches them fight. It counts as the battle screen.
#pragma once

#include "ui/SceneBase.h"

class SceneEffectTest : public SceneBase {
public:
    /// Every class up to the sixth.
    static constexpr int kAllClasses = 8;

    SceneEffectTest();

    void initScene() override;
    void releaseScene() override;
    void update(float dt) override;

    void setClassFilter(int filter) { m_classFilter = filter; }
    /// One enemy target, unless one stands on the ground already.
    void createUndeadUnitOne();
    /// The heroes of the class filter, in one lane.
    void process();

private:
    engine::Size m_size;
    engine::Node* m_unitLayer = nullptr;
    int m_classFilter = 0;
};
