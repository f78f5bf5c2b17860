// The resource packages that the local server's update service offers: each folder content/patches/<resolution>/
// <version> becomes the zip archive server/patches/<resolution>/<version>.zip, holding the folder's files under the
// same names.
#pragma once

#include <filesystem>

#include "baker/output/Plan.h"

namespace baker {

void planResourcePackages(const std::filesystem::path& content, Plan& plan, Problems& problems);

}  // namespace baker
