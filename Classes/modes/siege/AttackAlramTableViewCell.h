// One attack on the base in the attack table: who, the trophies and how long ago.
#pragma once

#include <string>

#include "engine/widgets/TableView.h"

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
}  // namespace engine

class AttackAlramTableViewCell : public engine::TableViewCell {
public:
    static AttackAlramTableViewCell* create(int index);

    /// "2d 3h ago", "4h 10m ago" or "12m ago".
    static std::string getPassTime(int milliseconds);

    /// Makes what is missing, then shows attack `index`. An index without an attack leaves the cell as it was.
    void refreshCell(int index);

private:
    engine::Label* m_name = nullptr;
    engine::Sprite* m_trophyIcon = nullptr;
    engine::CharMapLabel* m_trophy = nullptr;
    engine::Label* m_time = nullptr;
};
