/*
 * Turns each entry of the particles content into a property list and a drawn texture. The table of
 * quantities drives most of the work: one loop reads each from the entry, or takes its default,
 * and writes it under two keys. Colours, blending and the texture's name follow by hand. The image
 * goes to the gallery and the text to the plan, under names that differ only in folder and
 * extension.
 */
#include "baker/art/Particles.h"

#include "baker/raster/Plist.h"
#include "baker/source/Entry.h"

namespace baker {
namespace {

// OpenGL's blend factors.
constexpr unsigned kOne = 1;
constexpr unsigned kOneMinusSourceAlpha = 0x303;

struct Quantity {
    const char* source;
    const char* first;
    const char* second;
    double otherwise = 0;
    const char* sameAs = nullptr;  // the quantity that stands in when this one is not given
};

// Mostly a value and its variance, but for area and gravity the two numbers are x and y, so a
// single number there leaves y at 0. A new key must also join the list in planParticles, or
// entries that use it are refused.
constexpr std::array kQuantities{
    Quantity{"life", "particleLifespan", "particleLifespanVariance", 1},
    Quantity{"speed", "speed", "speedVariance"},
    Quantity{"angle", "angle", "angleVariance", 90},
    Quantity{"size", "startParticleSize", "startParticleSizeVariance", 8},
    Quantity{"endSize", "finishParticleSize", "finishParticleSizeVariance", 8, "size"},
    Quantity{"spin", "rotationStart", "rotationStartVariance"},
    Quantity{"endSpin", "rotationEnd", "rotationEndVariance", 0, "spin"},
    Quantity{"radial", "radialAcceleration", "radialAccelVariance"},
    Quantity{"tangential", "tangentialAcceleration", "tangentialAccelVariance"},
    Quantity{"area", "sourcePositionVariancex", "sourcePositionVariancey"},
    Quantity{"gravity", "gravityx", "gravityy"},
};

Point readQuantity(const Entry& system, const Quantity& quantity) {
    auto given = system.find(quantity.source);
    if (!given && quantity.sameAs) given = system.find(quantity.sameAs);
    if (!given) return {quantity.otherwise, 0};
    if (!given->json().isArray()) return {given->number(), 0};
    const auto pair = given->elements();
    if (pair.size() != 2) throw Mistake("\"{}\" must be one number or two", quantity.source);
    return {pair[0].number(), pair[1].number()};
}

void setColor(Plist& plist, const std::string& prefix, Color color) {
    plist.setNumber(prefix + "Red", color.r);
    plist.setNumber(prefix + "Green", color.g);
    plist.setNumber(prefix + "Blue", color.b);
    plist.setNumber(prefix + "Alpha", color.a);
}

std::string describe(const Entry& system, const std::string& textureName) {
    Plist plist;
    for (const Quantity& quantity : kQuantities) {
        const Point values = readQuantity(system, quantity);
        plist.setNumber(quantity.first, values.x);
        plist.setNumber(quantity.second, values.y);
    }
    const auto start = system.find("color");
    const auto end = system.find("endColor");
    const Color color = start ? Color::parse(start->text()) : colors::kWhite;
    setColor(plist, "startColor", color);
    // Without an end colour a particle keeps its starting colour and fades out.
    setColor(plist, "finishColor", end ? Color::parse(end->text()) : color.withAlpha(0));

    const auto duration = system.find("duration");
    const auto additive = system.find("additive");
    plist.setNumber("maxParticles", system.at("count").number());
    plist.setNumber("duration", duration ? duration->number() : -1);
    plist.setInteger("blendFuncSource", kOne);
    // The source is added in full either way. The additive choice keeps all of what lies behind,
    // so overlaps brighten; the other lets the source's alpha cover it, which suits colours
    // already multiplied by their alpha.
    plist.setInteger("blendFuncDestination", additive && additive->flag() ? kOne : kOneMinusSourceAlpha);
    plist.setText("textureFileName", textureName);
    return plist.toXml();
}

}  // namespace

void planParticles(const std::filesystem::path& content, const Studio& studio, Gallery& gallery, Plan& plan,
                   Problems& problems) {
    Entry::forEachIn(content, "particles", problems, [&](const Entry& system) {
        system.allowOnly({"image", "count", "additive", "duration", "life", "speed", "angle", "size", "endSize", "spin",
                          "endSpin", "radial", "tangential", "area", "gravity", "color", "endColor"});
        if (!system.key().ends_with(".plist")) throw Mistake("the name of a particle file ends in .plist");
        // An entry "fire/smoke.plist" draws "fire/smoke.png", yet its text names only "smoke.png".
        const auto texture = std::filesystem::path(system.key()).replace_extension(".png");
        gallery.add({.origin = system.origin(), .name = texture, .drawing = studio.draw(system.at("image").text())});

        // Beside the image, which the game looks for in the same folder.
        const std::string file = describe(system, texture.filename());
        for (const std::string folder : {"hd/", "sd/"}) plan.addFile(system.origin(), folder + system.key(), file);
    });
}

}  // namespace baker
