/*
 * Turns a written recipe into an animation on a skeleton. Each layer of the recipe names a
 * function from a table, which hands the emitter pieces with a size, a start, a span and a
 * function that gives place, scale, turn and alpha for an age from 0 to 1. The small curves at the
 * top shape those functions. Recipes ask the emitter whether the effect loops: a looping one must
 * end as it began, while a single one appears, fades and has to fit its pieces into the length.
 * All layers write to one animation, which is stored once the last has succeeded.
 */
#include "baker/figures/Effect.h"

#include <numbers>

#include "baker/figures/Emitter.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

constexpr bool kLight = true;
constexpr bool kMatter = false;

// Shapes of a life, from an age of 0 to 1.
double rush(double age) {
    // Fast at first and slow at the end: half way through the life it has already reached 0.875.
    return 1 - std::pow(1 - age, 3);
}

double swell(double age) {
    // Is 0 at both ends and 1 in the middle, so a piece scaled by it needs no fade.
    return std::sin(age * std::numbers::pi);
}

double fadeAfter(double age, double start) {
    // Stays at 1 up to the start and then falls evenly to 0. With a start of 0.6, an age of 0.8
    // gives 0.5. The start must be below 1.
    return std::min(1.0, (1 - age) / (1 - start));
}

double pulse(double age, int beats) {
    // Whole beats bring the value back to 0 at the end of the life, so a loop has no jump.
    return std::sin(age * beats * 2 * std::numbers::pi);
}

// Stays lit through a loop; otherwise comes quickly and fades.
double presence(const Emitter& emitter, double age) {
    // A single effect is fully there after a twelfth of its life and begins to fade at 0.65.
    return emitter.loops() ? 1 : std::min(age * 12, fadeAfter(age, 0.65));
}

Point toward(double degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

void flash(Emitter& emitter, double width, double span) {
    emitter.emit({"mote/glow", width, 0, span, kLight, [](double age) {
                      return Moment{.scale = Point(0.5 + rush(age) / 2), .alpha = fadeAfter(age, 0.3)};
                  }});
}

void halo(Emitter& emitter, Point at, double width) {
    // The function refers to this call's parameters, so it may be used only until the call
    // returns. The same holds for the other functions here that capture by reference.
    emitter.emit({"mote/glow", width, 0, 1, kLight, [&](double age) {
                      return Moment{at, Point(1 + 0.07 * pulse(age, 2)), 0, 0.7 * presence(emitter, age)};
                  }});
}

void burst(Emitter& emitter) {
    flash(emitter, 1.4, 0.6);
    for (int i = 0; i < 6; ++i) {
        // The six fireballs start 60 degrees apart and are shifted by at most 40, so they spread
        // to all sides without changing their order.
        const Point way = toward(i * 60 + emitter.random(0, 40)) * 0.27;
        emitter.emit(
            {"mote/fireball", emitter.random(0.36, 0.46), 0.03, emitter.random(0.55, 0.8), kMatter, [&](double age) {
                 // Grows to full size in the first third and then shrinks, slowly at first: at an
                 // age of 0.5 the size is 0.875.
                 const double size = rush(std::min(1.0, age * 3)) * (1 - std::pow(age, 3));
                 return Moment{way * rush(age) + Point(0, 0.1 * age), Point(size), i * 60 + 50 * age,
                               fadeAfter(age, 0.7)};
             }});
    }
    emitter.emit({"mote/blast", 0.95, 0, 0.36, kMatter, [](double age) {
                      return Moment{.scale = Point(0.3 + 0.7 * rush(age)), .alpha = fadeAfter(age, 0.5)};
                  }});
    emitter.forEach(8, [&](double place) {
        const double angle = place * 360 + emitter.random(-15, 15);
        const double reach = emitter.random(0.5, 0.75);
        emitter.emit(
            {"mote/streak", 0.25, 0.04, 0.7, kLight, [&](double age) {
                 return Moment{toward(angle) * reach * rush(age), Point(1 - age * 0.8), angle, fadeAfter(age, 0.6)};
             }});
    });
}

void ring(Emitter& emitter) {
    emitter.forEach(2, [&](double place) {
        // In a loop the starts are spread over the whole length. Otherwise they are drawn together
        // so that the ring can finish: a place of 0.5 starts at 0.175 and ends at 0.975.
        emitter.emit({"mote/ring", 1, emitter.loops() ? place : place * 0.35, 0.8, kLight, [](double age) {
                          return Moment{.scale = Point(0.15 + 0.85 * rush(age)), .alpha = fadeAfter(age, 0.3)};
                      }});
    });
}

void slash(Emitter& emitter) {
    flash(emitter, 0.8, 0.6);
    emitter.forEach(1, [&](double place) {
        emitter.emit({"mote/crescent", 1, place * 0.6, 0.8, kMatter, [&](double age) {
                          // Sweeps from 60 to -30 degrees, most of it early. Further strokes are
                          // turned by their place, so they cross the first.
                          return Moment{Point(0), Point(0.7 + 0.3 * rush(age)), 60 - 90 * rush(age) + place * 100,
                                        fadeAfter(age, 0.4)};
                      }});
    });
}

void beam(Emitter& emitter) {
    emitter.emit({"mote/beam", 1, 0, 1, kLight, [&](double age) {
                      // Presence scales the thickness here and not the alpha, so a single beam
                      // opens and closes like a slit while its length stays the same.
                      return Moment{.scale = {1, presence(emitter, age) * (1 + 0.2 * pulse(age, 3))}};
                  }});
    halo(emitter, {0, 0}, 0.3);
    halo(emitter, {1, 0}, 0.4);
}

void bolt(Emitter& emitter) {
    emitter.forEach(3, [&](double place) {
        // Every second bolt is mirrored, so one image gives different shapes. Rounding is needed
        // because a third times three may fall just short of 1.
        const double side = emitter.random(0.8, 1.2) * (std::lround(place * 3) % 2 == 0 ? 1 : -1);
        emitter.emit({"mote/bolt", 1, place * (emitter.loops() ? 1 : 0.7), 0.42, kMatter, [&](double age) {
                          return Moment{.scale = {side, 1}, .alpha = fadeAfter(age, 0.5)};
                      }});
    });
    halo(emitter, {0, 0}, 0.6);
}

void flame(Emitter& emitter) {
    halo(emitter, {0, 0.3}, 1.4);
    emitter.forEach(9, [&](double place) {
        const double x = emitter.random(-0.26, 0.26);
        emitter.emit(
            {"mote/flame", 0.95 - std::abs(x) * 1.3, emitter.loops() ? place : place * 0.45, 0.6, kMatter,
             [&](double age) {
                 const double size = swell(std::pow(age, 0.6));
                 return Moment{
                     {x * (1 - age / 2), 0.6 * std::pow(age, 2.5)}, Point(size), 7 * pulse(age + place, 1), size * 4};
             }});
    });
}

void cloud(Emitter& emitter) {
    emitter.forEach(8, [&](double place) {
        // Steps of an eighth in place are 135 degrees apart, so puffs that follow each other
        // appear on different sides. The second factor flattens the circle.
        const Point way = toward(place * 1080 + 20) * Point(0.36, 0.2) * emitter.random(0.5, 1);
        const double spin = emitter.random(-30, 30);
        const double begin = emitter.stagger(place, 0.15);
        emitter.emit({"mote/puff", emitter.random(0.4, 0.55), begin, 0.88, kMatter, [&](double age) {
                          return Moment{way * rush(age) + Point(0, 0.28 * age), Point(0.3 + 0.7 * rush(age)),
                                        spin * age, std::min(age * 10, fadeAfter(age, 0.45))};
                      }});
    });
}

void splash(Emitter& emitter) {
    const std::string piece = emitter.takePiece("mote/drop");
    emitter.forEach(10, [&](double place) {
        // A place of 0.45 goes straight up, 0 lands at -0.54 and 0.9 at 0.54.
        const double reach = (place - 0.45) * 1.2;
        const double height = emitter.random(0.25, 0.7);
        const double spin = emitter.random(-400, 400);
        const double begin = emitter.stagger(place, 0.1);
        emitter.emit({piece, emitter.random(0.1, 0.18), begin, 0.88, kMatter, [&](double age) {
                          // The height is a parabola that starts and ends at 0 and reaches its
                          // full value at an age of 0.5.
                          return Moment{{reach * age, 4 * height * age * (1 - age)},
                                        Point(1 - 0.3 * age),
                                        spin * age,
                                        fadeAfter(age, 0.8)};
                      }});
    });
}

void sparkle(Emitter& emitter) {
    const std::string piece = emitter.takePiece("mote/twinkle");
    emitter.forEach(9, [&](double place) {
        const Point at = toward(place * 1440 + 30) * emitter.random(0.15, 0.48);
        emitter.emit(
            {piece, emitter.random(0.2, 0.34), emitter.loops() ? place : place * 0.55, 0.5, kMatter, [&](double age) {
                 return Moment{at + Point(0, 0.14 * age), Point(swell(age)), 60 * age};
             }});
    });
}

void trail(Emitter& emitter) {
    emitter.forEach(7, [&](double place) {
        const double drift = emitter.random(-0.12, 0.12);
        emitter.emit(
            {"mote/fireball", 0.3, place, 0.9, kLight, [&](double age) {
                 // The embers fall back along x and shrink to a fifth, which makes the comet seem
                 // to move although it stays in place.
                 return Moment{{-0.9 * age, drift * age}, Point(1 - 0.8 * age), 120 * age, std::min(age * 12, 1 - age)};
             }});
    });
    halo(emitter, {0, 0}, 0.7);
    emitter.emit({"mote/comet", 0.85, 0, 1, kMatter, [&](double age) {
                      // One axis grows as the other shrinks, 1.08 against 0.92, so the comet
                      // wobbles without seeming to change its bulk.
                      return Moment{.scale = {1 + 0.08 * pulse(age, 2), 1 - 0.08 * pulse(age, 2)},
                                    .alpha = presence(emitter, age)};
                  }});
}

void aura(Emitter& emitter) {
    emitter.emit({"mote/bubble", 1, 0, 1, kMatter, [&](double age) {
                      return Moment{.scale = 1.0 + Point(0.03, -0.03) * pulse(age, 1), .alpha = presence(emitter, age)};
                  }});
}

void orbit(Emitter& emitter) {
    constexpr Point kRadii{0.42, 0.14};
    const std::string piece = emitter.takePiece("mote/star");
    emitter.forEach(3, [&](double place) {
        emitter.emit({piece, 0.3, 0, 1, kMatter, [&](double age) {
                          // The pieces all live for the whole length and differ only in angle. Age
                          // adds one full turn, so each ends where it began.
                          const Point way = toward((place + age) * 360);
                          // Pieces low on the path are larger, up to 1.05, and those high on it
                          // smaller, down to 0.65, which makes the flat ellipse look like a circle
                          // seen from the side.
                          return Moment{way * kRadii, Point(0.85 - 0.2 * way.y), 15 * way.x, presence(emitter, age)};
                      }});
    });
}

void spikes(Emitter& emitter) {
    const std::string piece = emitter.takePiece("mote/spike");
    // Sides alternate while the distance shrinks: places 0, 0.2, 0.4, 0.6 and 0.8 give x of 0.336,
    // -0.33, 0.168, -0.11 and 0. Size falls with distance, from 0.9 in the middle to about 0.53 at
    // the outermost.
    emitter.forEach(5, [&](double place) {
        // From the outside in, so that the tallest stands in front.
        const double x = (0.8 - place) * (std::lround(place * 5) % 2 == 0 ? 0.42 : -0.55);
        emitter.emit({piece, 0.9 - std::abs(x) * 1.1, 0, 1, kMatter, [&](double age) {
                          // A loop has the spikes at full height throughout, as growing would show
                          // at each repeat. Otherwise they are up after a quarter of the life.
                          const double grown = emitter.loops() ? 1 : rush(std::min(1.0, age * 4));
                          return Moment{{x, 0}, {1, grown}, -x * 60, presence(emitter, age)};
                      }});
    });
}

void show(Emitter& emitter) {
    const double turns = emitter.words().takeNumber("spin", 0);
    emitter.emit({emitter.takePiece("mote/rune"), 1, 0, 1, kMatter, [&](double age) {
                      const double size = emitter.loops() ? 1 : rush(std::min(1.0, age * 4));
                      // Only a whole number of turns ends at the angle it started from, so a
                      // looping effect needs one to repeat without a jump.
                      return Moment{Point(0), Point(size), -360 * turns * age, presence(emitter, age)};
                  }});
}

const std::map<std::string, void (*)(Emitter&)> kRecipes{
    {"burst", burst}, {"ring", ring},   {"slash", slash},   {"beam", beam},       {"bolt", bolt},
    {"flame", flame}, {"cloud", cloud}, {"splash", splash}, {"sparkle", sparkle}, {"trail", trail},
    {"aura", aura},   {"orbit", orbit}, {"spikes", spikes}, {"show", show},
};

}  // namespace

void addEffect(Skeleton& skeleton, const std::string& name, const std::string& recipe, const Wardrobe& wardrobe) {
    std::vector<Words> layers = Words::layersOf(recipe);
    // The length and "loop" stand in the first layer but hold for all. They must be taken before
    // the loop below, which expects each layer to begin with its recipe.
    Animation animation{.length = toNumber(layers.front().takeFirst("the length"))};
    const bool loops = layers.front().takeFlag("loop");
    for (Words& words : layers) {
        const std::string kind = words.takeFirst("a recipe");
        if (!kRecipes.contains(kind)) throw Mistake("unknown recipe \"{}\"", kind);
        Emitter emitter(skeleton, animation, wardrobe, words, loops);
        kRecipes.at(kind)(emitter);
        // Checked after the recipe has run, because recipes take their own words, such as "spin".
        words.expectEnd();
    }
    // Comes last, so a mistake in any layer leaves no half-made animation under this name. An
    // animation that already has the name is replaced.
    skeleton.animations[name] = std::move(animation);
}

}  // namespace baker
