// A map's scenery, built into the layers of a battle or a lobby and moved against the camera.
#pragma once

#include <map>
#include <string_view>

#include "battle/BattleFwd.h"
#include "engine/core/Geometry.h"
#include "templates/TemplateFwd.h"

class Background {
public:
    /// The keys of a battle's layers. A map has as many near and far skies as its row says, numbered on from the first.
    enum LayerId { kSky = 0, kBack = 1, kGround = 2, kFront = 3, kFirstSkyFront = 10, kFirstSkyBack = 20 };

    void initBackground(const std::map<int, engine::Layer*>& layers, const MapTemplate* map);
    void initBackground(engine::Layer* sky, engine::Layer* back, engine::Layer* ground, engine::Layer* front,
                        const MapTemplate* map);
    /// Empties the four layers and builds another map in them.
    void refreshMap(const MapTemplate* map);
    void update(float dt, engine::Vec2 cameraOffset);
    void releaseBackground();

    int getMapType() const;
    void playAniNidhoggBack(std::string_view animation, bool loop);
};
