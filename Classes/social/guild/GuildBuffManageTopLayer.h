// The header of the guild's buff shop: the player's gold and diamonds, each a shortcut to the resource store.
#pragma once

#include "engine/scene/Layer.h"
#include "foundation/vocabulary/ResourceType.h"

namespace engine {
class Label;
}
namespace kit {
class Button;
}

class GuildBuffManageTopLayer : public engine::Layer {
public:
    GuildBuffManageTopLayer() { initLayer(); }

    void refreshResource();
    void enableLayer();
    void disableLayer();

private:
    void initLayer();
    kit::Button* initCounter(ResourceType type, engine::Vec2 at, bool wide, engine::Label*& label);
    void onGold();
    void onDiamond();

    std::vector<kit::Button*> m_menu;
    engine::Label* m_goldLabel = nullptr;
    engine::Label* m_diamondLabel = nullptr;
};
