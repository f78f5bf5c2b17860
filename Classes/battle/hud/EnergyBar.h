// The summoning energy under the unit buttons: a row of cells where it regenerates, one long bar where it is fixed.
#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "engine/text/Label.h"

class EnergyBar : public engine::Node {
public:
    EnergyBar(bool fixed, double maximum);

    void setEnergy(double energy);
    /// Until the next `setEnergy`.
    void hideCells();
    bool isFixed() const { return m_fill != nullptr; }

private:
    void initCells();
    void initFixedBar();

    double m_maximum;
    std::vector<engine::Sprite*> m_cells;
    engine::Sprite* m_fill = nullptr;
    engine::Label* m_count = nullptr;
};
