// Makes, owns and steps the missiles of a battle, in the order of their making.
#pragma once

#include "battle/BattleFwd.h"
#include "battle/missiles/MissileOwnerData.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "templates/TemplateFwd.h"

class MissileManager {
public:
    MissileManager();
    ~MissileManager();
    static MissileManager* sharedMissileManager();

    void setMissileLayer(engine::Node* layer) { m_layer = layer; }
    engine::Node* getMissileLayer() const { return m_layer; }

    /// Null without a row or for a type that has no class. The shooter's record takes the draw order. A deferred
    /// missile, and any that is made while the missiles are being stepped, joins the list at the end of that update.
    MissileBase* createMissile(const MissileTemplate* row, MissileOwnerData& owner, engine::Vec2 position,
                               bool faceRight, int drawOrder, bool deferred = false);
    void update(float dt);
    void updateMissiles(float dt);
    void updateDelete();
    void updateReservedMissiles();

    void addMissile(MissileBase* missile);
    // While the missiles are being stepped, these two only flag them.
    void delMissile(MissileBase* missile);
    void delAll();

    const MissileList& getMissiles() const { return m_missiles; }

private:
    /// Only for a missile that has left both lists.
    void releaseMissile(MissileBase* missile);

    engine::Node* m_layer = nullptr;
    MissileList m_missiles;
    MissileList m_reserved;
    std::vector<engine::RefPtr<MissileBase>> m_held;  // Those of both lists.
    bool m_stepping = false;
};
