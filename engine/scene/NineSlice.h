// A picture that fills its content size by stretching its middle and keeping its corners. Anchored at its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class NineSlice : public Node {
public:
    /// `middle` is the part that stretches, in points from the picture's top left; an empty one is the middle third.
    /// Null when the picture is missing.
    static NineSlice* create(std::string_view file, const Rect& middle = {});
    static NineSlice* createWithFrameName(std::string_view name, const Rect& middle = {});

    /// Takes its picture, blend function and first size from `picture`, which needs no parent.
    explicit NineSlice(Sprite* picture, const Rect& middle = {});

    void setMiddle(const Rect& middle) { m_middle = middle; }
    Sprite* getSprite() const { return m_picture; }

protected:
    void draw(Renderer& renderer) override;

private:
    RefPtr<Sprite> m_picture;
    Rect m_middle;
};

}  // namespace engine
