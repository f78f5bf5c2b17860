// One battle of the base's attack or defence log: the opponent, the outcome and what changed hands.
#pragma once

#include "engine/widgets/TableView.h"

class BattleLogTableViewCell : public engine::TableViewCell {
public:
    /// Rebuilt from battle `index` of the log of that type: 0 the defences, 1 the attacks.
    void refreshCell(int type, int index);
};
