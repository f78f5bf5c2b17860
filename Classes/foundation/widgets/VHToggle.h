// A menu item with neither a look nor a behaviour of its own.
#pragma once

#include "engine/widgets/MenuItem.h"

class VHToggle : public engine::MenuItem {};
