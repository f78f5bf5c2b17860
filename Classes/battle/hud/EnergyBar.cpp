/*
 * Builds one of two displays at construction, a row of cells or a long bar, and never switches
 * between them. `setEnergy` redraws it by cutting the fill pictures to width. `isFixed` tells the
 * two apart by `m_fill`, which only `initFixedBar` sets.
 */
#include "battle/hud/EnergyBar.h"

#include "battle/hud/HudParts.h"

using namespace engine;
using namespace hud;

namespace {

constexpr int kMostCells = 16;
constexpr float kBarHeight = 8;
constexpr float kFixedBarWidth = 332;

float cellWidth(int cell) {
    return cell == 0 ? 27 : 28;
}

}  // namespace

EnergyBar::EnergyBar(bool fixed, double maximum) : m_maximum(maximum) {
    setPosition(fromCenter(-231, 8));
    if (fixed) {
        initFixedBar();
    } else {
        initCells();
    }
}

void EnergyBar::initCells() {
    // The division drops any remainder, so a part of a cell at the end of the maximum gets no
    // cell.
    const int count = std::min(static_cast<int>(m_maximum) / kEnergyPerCell, kMostCells);
    float panX = 0;
    float cellX = 1;
    for (int cell = 0; cell < count; ++cell) {
        // The first test wins, so a lone cell takes the left picture.
        const std::string_view part = cell == 0 ? "left" : cell == count - 1 ? "right" : "center";
        kit::image(this, fmt::format("energy_pan_{}.png", part), {.at = {panX, 0}, .anchor = anchor::kLeft});
        m_cells.push_back(kit::image(this, fmt::format("ui_nonpack/energy_bar_blue_{}.png", part),
                                     {.at = {cellX, 0}, .anchor = anchor::kLeft, .z = 1}));
        panX += cell == 0 ? 29 : 28;
        // The fills start at 1, 28 and 56, each where the one before it ends.
        cellX += cellWidth(cell);
    }
}

void EnergyBar::initFixedBar() {
    kit::image(this, "ingame_mana_bar_bg.png", {.anchor = anchor::kLeft});
    m_fill = kit::image(this, "ui_nonpack/ingame_mana_bar.png", {.at = {1, 0}, .anchor = anchor::kLeft});
    kit::image(this, "ingame_icon_mana.png", {341, 0});
    m_count = kit::label(this, "", {.at = {347, 0}, .size = 10, .anchor = anchor::kLeft});
}

void EnergyBar::setEnergy(double energy) {
    if (isFixed()) {
        m_count->setText(fmt::format("x{}", static_cast<int>(energy)));
        // A maximum of zero shows an empty bar instead of dividing by zero.
        const double share = m_maximum > 0 ? std::min(energy / m_maximum, 1.0) : 0;
        cutBar(m_fill, static_cast<float>(share) * kFixedBarWidth, kBarHeight);
    }
    // With energy for 2.5 cells, cells 0 and 1 are full, cell 2 is cut to 14 of its 28, and later
    // ones are hidden.
    const int fullCells = static_cast<int>(energy) / kEnergyPerCell;
    for (int cell = 0; cell < std::ssize(m_cells); ++cell) {
        const double share = std::clamp(energy / kEnergyPerCell - cell, 0.0, 1.0);
        cutBar(m_cells[cell], static_cast<float>(share) * cellWidth(cell), kBarHeight);
        m_cells[cell]->setVisible(cell <= fullCells);
    }
}

void EnergyBar::hideCells() {
    for (Sprite* cell : m_cells) cell->setVisible(false);
}
