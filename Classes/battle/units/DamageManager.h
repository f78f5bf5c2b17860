// Keeps each floating number for one second, so that whoever showed it can push it up while it lasts.
#pragma once

#include "battle/BattleFwd.h"

class DamageManager {
public:
    static DamageManager* sharedInstance();

    /// Answers the number's id.
    int addData(engine::Node* number);
    bool isData(int id) const;
    void update(float dt);
    void delAll();
    /// `delAll`, and the ids start again.
    void reset();
};
