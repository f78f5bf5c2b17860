// A bare layer to hang a main menu's controls on.
#pragma once

#include "engine/scene/Layer.h"

class MainMenuUILayer : public engine::Layer {};
