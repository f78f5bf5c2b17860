// Keeps each floating number for one second, so that whoever showed it can push it up while it lasts.
#pragma once

#include <map>

#include "battle/BattleFwd.h"
#include "engine/core/Ref.h"

class DamageManager {
public:
    static DamageManager* sharedInstance();

    /// Answers the number's id.
    int addData(engine::Node* number);
    bool isData(int id) const;
    /// Forgets the number and leaves its node where it is.
    void delData(int id) { m_numbers.erase(id); }
    int getCount() const { return static_cast<int>(m_numbers.size()); }
    void update(float dt);
    void delAll();
    /// `delAll`, and the ids start again.
    void reset();
    int generateUniqueID() { return ++m_lastId; }
    void clearUniqueID() { m_lastId = 0; }

private:
    struct DamageNumberData {
        float life = 0;
        engine::WeakPtr<engine::Node> node;
    };

    std::map<int, DamageNumberData> m_numbers;
    int m_lastId = 0;
};
