/*
 * Gives each new scene the window's size as its content.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene::Scene() {
    setContentSize(winSize());
}

}  // namespace engine
