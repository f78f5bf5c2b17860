// One recipe of an effect at work: it sends out motes, each a picture with a bone of its own and a short life.
#pragma once

#include <functional>

#include "baker/figures/Wardrobe.h"
#include "baker/source/Scatter.h"
#include "baker/source/Words.h"

namespace baker {

// A mote at one moment. Lengths are fractions of the recipe's size.
struct Moment {
    Point at{0};
    Point scale{1};
    double rotation = 0;
    double alpha = 1;
};

struct Mote {
    std::string piece;
    double width = 1;  // at scale 1, as a fraction of the recipe's size
    double begin = 0;  // its life, in fractions of the recipe's time; in a loop it may run over the end
    double span = 1;
    bool additive = false;
    std::function<Moment(double age)> moment;  // age runs from 0 to 1
};

class Emitter {
public:
    // Takes the words that all recipes share.
    Emitter(Skeleton& skeleton, Animation& animation, const Wardrobe& wardrobe, Words& words, bool loops);

    Words& words() { return m_words; }
    bool loops() const { return m_loops; }
    double random(double low, double high) { return m_scatter.between(low, high); }

    std::string takePiece(const std::string& otherwise) { return m_words.takeOption("of").value_or(otherwise); }

    // Calls the action for each of count= motes, with its place among them from 0 up to 1.
    void forEach(int usualCount, const std::function<void(double place)>& action);

    // When a mote of a crowd starts: evenly spread in a loop, else at most this late.
    double stagger(double place, double latest) { return m_loops ? place : random(0, latest); }

    void emit(const Mote& mote);

private:
    Part paint(const Mote& mote) const;

    Skeleton& m_skeleton;
    Animation& m_animation;
    const Wardrobe& m_wardrobe;
    Words& m_words;
    bool m_loops;
    Scatter m_scatter;
    Palette m_palette;
    std::string m_bone;
    double m_size = 0;
    double m_from = 0;
    double m_to = 0;
};

}  // namespace baker
