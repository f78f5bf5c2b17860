// A card of the deck bar. A tap only queues an input, so that a replay can repeat it. Its origin is its centre.
#pragma once

#include <string>

#include "data/items/ItemDataFwd.h"
#include "engine/scene/Node.h"
#include "templates/TemplateFwd.h"

class UnitFace;

class MultiUnitButton : public engine::Node {
public:
    MultiUnitButton(const ItemDataUnit& unit, const CharacterTemplate& row);

    void update(float dt) override;
    UnitFace& face() const { return *m_face; }

    /// What a tap does.
    void onUse();
    /// Its input has been queued.
    bool isUsed() const { return m_used; }
    /// Summons its unit, then fades away and removes itself.
    void doUse();
    /// Taps are ignored while it travels.
    bool isMoving() const { return m_moving; }
    void setMoving(bool moving) { m_moving = moving; }

    /// The look of the next card, on top of the deck.
    void showAsPreview();
    void playScaleUpAndMove(engine::Vec2 place);
    void playMoveToDest(engine::Vec2 place);

private:
    void clickUse();
    void disableButton();
    void playEnableAction();
    void setColorButton(engine::Color3 color);
    void travel(const engine::Action& motion);
    void onEndMove() { setMoving(false); }
    void playFadeOut();
    void onDelete();

    std::string m_uniqueId;
    UnitFace* m_face;
    bool m_tapped = false;
    bool m_used = false;
    bool m_moving = false;
};
