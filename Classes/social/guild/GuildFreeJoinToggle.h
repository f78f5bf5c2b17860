// The free-join switch of the guild forms: a toggle whose "on" pictures show or hide, and the state's word beside it.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}
namespace kit {
class Button;
}

class GuildFreeJoinToggle {
public:
    /// The toggle stands at `at` on the panel; a tap runs `onTap`, which decides and calls `refresh`.
    kit::Button* init(engine::Node* panel, engine::Vec2 at, std::function<void()> onTap);
    void refresh(bool on);

private:
    engine::Vec2 m_at;
    std::array<engine::Node*, 2> m_onSprites{};
    engine::Label* m_state = nullptr;
};
