/*
 * Builds the siege line and the tier emblem purely from the values passed in, keeping no state.
 * The label wraps the same text that standingText() returns.
 */
#include "data/siege/TierBadge.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/Fonts.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "templates/modes/WarfareTemplate.h"

namespace {

constexpr TextId kRankUnit{8803};
constexpr TextId kPointUnit{8804};

// The placing of the marks takes grade 3 as the middle, so this count and that number belong
// together.
constexpr int kGrades = 5;

}  // namespace

std::string TierBadge::standingText(const Standing& standing) {
    // Both points and a place are needed: 0 points at rank 7 shows "-" and 0.0%.
    const bool ranked = standing.points > 0 && standing.rank >= 1;
    return formatPattern("%d%s / %s%s (%0.1f%%)", standing.points, formatText(kPointUnit),
                         ranked ? UtilString::getOrdinalString(standing.rank) : "-", formatText(kRankUnit),
                         ranked ? standing.ratio : 0.0f);
}

engine::Label* TierBadge::createLabel(const Standing& standing) {
    if (standing.points == 0 && standing.rank == 0 && standing.total == 0) return nullptr;
    auto* label = engine::Label::create(standingText(standing), kGameFont, 8);
    if (!label) return nullptr;
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(13, 6);
    return label;
}

engine::Sprite* TierBadge::createIcon(const WarfareTemplate* tier, float iconScale, float markScale,
                                      engine::Vec2 step) {
    if (!tier) return nullptr;
    // An empty parent, so that emblem and marks can be scaled independently.
    auto* icon = engine::make<engine::Sprite>();
    const auto add = [icon](std::string_view file, float scale, engine::Vec2 at, int z) {
        if (auto* sprite = icon->addChild(engine::Sprite::create(file), z)) {
            sprite->setScale(scale);
            sprite->setPosition(at);
        }
    };
    add(formatPattern("ui_nonpack/multi_tiericon_0%d.png", tier->type), iconScale, {}, 0);
    // Grade 5 stands leftmost; a grade is lit when the tier's grade is that good or better.
    for (int grade = kGrades; grade >= 1; --grade) {
        // With a step.x of 10, grade 5 stands at -20, grade 3 at 0 and grade 1 at 20.
        const engine::Vec2 at{static_cast<float>(3 - grade) * step.x, step.y};
        add("ui_nonpack/multi_tiericon_grade_bg.png", markScale, at, 0);
        // A tier of class 3 lights grades 5, 4 and 3.
        if (grade >= tier->class_) add("ui_nonpack/multi_tiericon_grade_icon.png", markScale, at, grade);
    }
    return icon;
}
