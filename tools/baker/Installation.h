// Where this build keeps the content, the package and the baker's materials.
#pragma once

#include "baker/Baker.h"

namespace baker {

Settings installedSettings();

}  // namespace baker
