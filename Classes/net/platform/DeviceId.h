// Tells this device from others.
#pragma once

#include <string>

std::string computeSystemUniqueId();
