// The strokes that the whole look is made of: bevelled metal, wood grain, rivets and knotwork, all lit from above.
#pragma once

#include <functional>

#include "baker/art/Drawing.h"

namespace baker {

// An outline that can be drawn so many points inside its own edge.
using Shape = std::function<Path(double inset)>;

Shape roundedShape(Box box, double radius);
Shape chamferedShape(Box box, double cut);

// The width of the dark line around a thing of this size.
double outlineFor(Box box);

Paint metal(Drawing& drawing, Box box, Color color);
Paint softlyLit(Drawing& drawing, Box box, Color color);

// Fills the path and lights its upper edges and shades its lower ones, `depth` points deep.
void emboss(Drawing& drawing, const Path& path, const Paint& paint, Color color, double depth);

// A dark outline, a metal band and a dark line within it. Answers the inset at which the middle begins.
double drawRim(Drawing& drawing, const Shape& shape, Box box, Color color, double width);

// The shadow that a rim casts on what it holds.
void drawInnerShadow(Drawing& drawing, const Path& path, Color color, double depth);

// Textures over what is there already; the caller clips them.
void drawGrain(Drawing& drawing, Box box, Color wood);
void drawPlanks(Drawing& drawing, Box box, Color wood);
void drawMasonry(Drawing& drawing, Box box, Color stone);
void drawStains(Drawing& drawing, Box box, Color paper);

void drawRivet(Drawing& drawing, Point center, double radius, Color color);

// Two strands that twist over and under each other along the box's longer side.
void drawBraid(Drawing& drawing, Box box, Color strand, Color gap);

// A pointed metal mount with a looped knot over each corner of the box.
void drawCornerMounts(Drawing& drawing, Box box, double size, Color color);

}  // namespace baker
