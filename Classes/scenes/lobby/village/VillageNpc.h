// One villager who keeps a shop or a reward: the figure, or a banner while it is locked, and the button above.
#pragma once

#include <span>

#include "engine/scene/Node.h"

class CharacterBase;

namespace engine {
class NineSlice;
}
namespace kit {
class Button;
}

struct VillageNpc {
    enum class Role { Jeweller, RichKing, Smith, MagicShop, VipShop };

    struct Row {
        Role role;
        int figureId;
        engine::Vec2 at;
        bool facesLeft;
        int buildingId;  // Its tower row has the dialogue for while it is locked.
        std::string_view banner;
        std::string_view button;
        engine::Vec2 buttonAt;
    };

    static std::span<const Row> rows();

    bool isUnlocked() const;
    /// Whether its button has a badge to show.
    bool hasNews() const;
    void pauseAtRandom();
    /// Fidgets now and then.
    void idle(float dt);

    const Row* row = nullptr;
    CharacterBase* figure = nullptr;
    engine::Node* banner = nullptr;
    kit::Button* button = nullptr;
    engine::NineSlice* badge = nullptr;
    float idleTime = 0;
};
