// Every picture of the package, loose or in a sheet, whichever kind of source it came from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/art/Drawing.h"
#include "baker/output/Plan.h"

namespace baker {

struct Picture {
    Origin origin;
    std::string sheet;  // "ui/ui_game.plist"; empty for an image with a file of its own
    std::string name;
    Drawing drawing;
};

class Gallery {
public:
    // Throws a Mistake if the name is taken or is not that of an image.
    void add(Picture picture);

    const std::vector<Picture>& pictures() const { return m_pictures; }

    // Plans each image and sheet at both resolutions. The jobs point into the gallery, so add nothing afterwards.
    void planInto(Plan& plan, Problems& problems) const;

private:
    std::vector<Picture> m_pictures;
    std::map<std::pair<std::string, std::string>, size_t> m_bySheetAndName;
};

inline constexpr double kHdPixelsPerPoint = 2;

glm::ivec2 pixelSize(Point size, double pixelsPerPoint);

}  // namespace baker
