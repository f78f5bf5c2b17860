// A premultiplied picture for the graphics card. It goes there when it is first drawn, so making one needs no view.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Ref {
public:
    explicit Texture(Image image, std::string name = {});
    ~Texture() override;

    /// The file it was asked for by; empty for a texture made in memory.
    const std::string& getName() const { return m_name; }
    Size getSizeInPixels() const { return m_pixelSize; }
    /// In points: its pixels over the content scale.
    Size getContentSize() const;

    /// Linear filtering, which is the default, or the nearest pixel.
    void setAntiAliased(bool smooth);

    /// Replaces the pixels from (x, y), counted from the top left. The patch must fit.
    void write(int x, int y, Image patch);

    /// Binds the texture and answers its GL name. Needs a GL context.
    unsigned bind();
    /// Made in memory and uploaded for a view that has gone, which took its pixels along: the next `bind` makes it
    /// anew, transparent, for its owner to fill again.
    bool isLost() const;

private:
    std::string m_name;
    Size m_pixelSize;
    Image m_pending;  // Emptied by the upload.
    unsigned m_handle = 0;
    unsigned m_context = 0;  // That of the handle.
    bool m_smooth = true;
    bool m_filterChanged = true;
};

}  // namespace engine
