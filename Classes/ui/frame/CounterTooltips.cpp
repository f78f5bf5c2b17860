/*
 * Builds two small cards as children of the given bar and hands each back to the caller, with the
 * texts filled in once, at creation.
 */
#include "ui/frame/CounterTooltips.h"

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "foundation/UtilString.h"
#include "ui/frame/TooltipCard.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr TextId kHonorTitle{606090010};
constexpr TextId kHonorSource{606090012};
constexpr TextId kSiegePlaysHelp{63400};
constexpr TextId kSiegePlaysRenewal{63222};

constexpr int kTooltipZ = 100;
constexpr int kLineZ = 2;

}  // namespace

Node* createHonorPointTooltip(Node* bar, Vec2 at) {
    Node* card = kit::nineSlice(bar, kTooltipImage, {120, 46}, {.at = at, .z = kTooltipZ});
    kit::label(card, kHonorTitle, {.at = {8, 36}, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(card, kHonorSource, {.at = {8, 18}, .size = 9, .anchor = anchor::kLeft});
    return card;
}

Node* createPlayCountTooltip(Node* bar, Vec2 at, float helpY) {
    const double timeLeft = ResourceManager::getInstance()->getMultiPlayCountResetTime() -
                            GameDataManager::sharedGameDataManager()->getServerCurTime();
    Node* card = kit::nineSlice(bar, kTooltipImage, {148, 58}, {.at = at, .z = kTooltipZ});
    kit::label(card, kSiegePlaysHelp, {.at = {74, helpY}, .size = 9, .box = {148, 32}, .z = kLineZ});
    // This line and the time below share the point (74, 16). One is anchored at its bottom and the
    // other at its top, so they meet at y = 16 without overlapping.
    kit::label(card, kSiegePlaysRenewal,
               {.at = {74, 16}, .size = 9, .color = palette::kGold, .anchor = anchor::kBottom, .z = kLineZ});
    // Past the reset time the difference is negative and is held at 0. The text shows the time
    // that was left when the card was made.
    kit::label(card, UtilString::getRestTime(std::max(0.0, timeLeft), true),
               {.at = {74, 16}, .size = 9, .color = palette::kGold, .anchor = anchor::kTop, .z = kLineZ});
    return card;
}
