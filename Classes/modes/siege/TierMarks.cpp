/*
 * Turns a tier row into pictures: its type picks the emblem file and its class_ decides how many
 * marks are lit. addIcon makes the emblem and passes it to addMarks, which also serves callers
 * that made the icon themselves.
 */
#include "modes/siege/TierMarks.h"

#include <fmt/format.h>

#include "templates/modes/WarfareTemplate.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace TierMarks {
namespace {

constexpr std::string_view kMarkFrame = "ui_nonpack/multi_tiericon_grade_bg.png";
constexpr std::string_view kLitMark = "ui_nonpack/multi_tiericon_grade_icon.png";
constexpr float kMarkOverlap = 5;

}  // namespace

std::string iconFile(const WarfareTemplate& tier) {
    return fmt::format("ui_nonpack/multi_tiericon_0{}.png", tier.type);
}

int litMarks(const WarfareTemplate& tier) {
    // A class_ of 2 lights 4 marks, and one of 6 lights none.
    return kMarks + 1 - tier.class_;
}

void addMarks(Node* icon, const WarfareTemplate& tier, float y, float scale) {
    const float step = kit::sprite(kMarkFrame)->getContentWidth() - kMarkOverlap;
    const float middle = icon->getContentWidth() / 2;
    for (int k = 0; k < kMarks; ++k) {
        // k - kMarks / 2 runs from -2 to 2, so the third mark stands on the icon's middle. The
        // step ignores `scale`, which resizes the marks without spreading them.
        const Vec2 at{middle + static_cast<float>(k - kMarks / 2) * step, y};
        kit::image(icon, kMarkFrame, {.at = at, .scale = scale});
        if (k < litMarks(tier)) kit::image(icon, kLitMark, {.at = at, .scale = scale, .z = 1});
    }
}

Sprite* addIcon(Node* parent, const WarfareTemplate& tier, Vec2 at, float iconScale, float marksBelow,
                float markScale) {
    auto* icon = kit::image(parent, iconFile(tier), {.at = at, .scale = iconScale});
    addMarks(icon, tier, icon->getContentHeight() / 2 - marksBelow, markScale);
    return icon;
}

}  // namespace TierMarks
