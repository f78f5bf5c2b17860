// A money bag or a potion that a slain unit leaves. It bounces, lies for a second, and pays out as its amount fades.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"
#include "templates/TemplateFwd.h"

class DropItem : public engine::Node {
public:
    void initDropItem(const ItemTemplate& item, engine::Vec2 position);
    void update(float dt) override;

    void setDeleted(bool deleted) { m_deleted = deleted; }
    bool isDeleted() const { return m_deleted; }
    /// Whether it has paid out.
    bool isDie() const { return m_finished; }
    float getHeight() const { return getRect().height; }
    engine::Rect getRect() const;
    /// Lets go of its picture before the item leaves the layer.
    void releaseDropItem();

private:
    void playEndAction(int amount);
    void onEndAction() { setDeleted(true); }

    const ItemTemplate* m_item = nullptr;
    RigAniNode* m_picture = nullptr;
    float m_timeLeft = 1;
    bool m_finished = false;
    bool m_deleted = false;
};
