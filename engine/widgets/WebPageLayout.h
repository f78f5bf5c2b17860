// Sets a web page in labels, line by line from the top, with a menu item for every stretch of a link.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/widgets/WebPage.h"

namespace engine {

class Font;
class Node;

struct WebPageFormat {
    float width = 0;
    float textScale = 1;
    std::function<void(const std::string& link)> onLinkTapped;
    /// Asked as a touch begins; a link that is scrolled out of sight must not take it.
    std::function<bool(Vec2 worldPoint)> isInSight;
};

/// A node as wide as the format says and as high as the page needs. Its links do not swallow touches.
Node* layOutWebPage(const WebPage& page, Font& font, const WebPageFormat& format);

}  // namespace engine
