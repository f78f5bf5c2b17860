// The strokes that a piece of the wardrobe is written in, and the painter who gives them their outline, light and
// shade.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/figures/Outline.h"
#include "baker/skeletons/Skeleton.h"
#include "baker/source/Words.h"

namespace baker {

// The colours of a figure, by what they are for.
class Palette {
public:
    Palette();

    // False if there is no such role.
    bool set(const std::string& role, const std::string& color);

    // Takes a recipe's role=colour words, and a bare colour for "magic".
    void take(Words& words);

    // Mixes every colour, the ink too, with that of the air between.
    void veil(Color air, double amount) { m_veil = air.withAlpha(amount); }
    Color veiled(Color color) const { return color.mixed(m_veil.withAlpha(color.a), m_veil.a); }

    // A role or a plain colour, lighter for each trailing + and darker for each -.
    Color operator[](std::string word) const;

private:
    std::map<std::string, Color> m_colors;
    Color m_veil{.a = 0};
};

struct Stroke {
    enum class Manner { Solid, Flat, Inked, Line, Rod, Glow };

    std::string color;
    Manner manner = Manner::Solid;
    double width = 0;
    double alpha = 1;
    bool onLastSolid = false;
    std::vector<Point> copies{Point(0)};
    Outline outline;

    static Stroke parse(const std::string& text);
};

using Strokes = std::vector<Stroke>;

// The part is just large enough for the strokes, and lies on its bone where they say.
Part paintStrokes(const Strokes& strokes, const Palette& palette);

}  // namespace baker
