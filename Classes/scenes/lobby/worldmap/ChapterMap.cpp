/*
 * Draws one chapter as an animated picture with something on it for each stage: a rock for a stage
 * not yet reached, otherwise a button with its number, its stars and perhaps a boss. The whole is
 * built once in the constructor from the player's progress at that moment, so later progress shows
 * only on a new map. A tap passes the stage number to the callback, and update steps the picture
 * and the bosses.
 */
#include "scenes/lobby/worldmap/ChapterMap.h"

#include <fmt/format.h>

#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/text/CharMapLabel.h"
#include "templates/worldmap/ChapterMapData.h"
#include "templates/worldmap/WorldMapTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

constexpr int kMostStars = 3;

// From back to front.
constexpr int kButtonZ = 1;
// Bosses and rocks stand over the stage buttons, and captions and stars over the bosses.
constexpr int kFigureZ = 2;
constexpr int kCaptionZ = 3;

}  // namespace

ChapterMap::ChapterMap(const ChapterMapData& chapter, std::function<void(int)> onSelected)
    : m_onSelected(std::move(onSelected)) {
    const int number = chapter.getChapterIndex();
    const std::string skin = fmt::format("001_{:02}", number);
    m_picture = kit::skeleton(this, fmt::format("map_chapter_{:02}", number),
                              {.animation = "map", .loop = true, .folder = "bg", .skin = skin});
    for (const auto& [index, page] : chapter.getPageMapDatas()) {
        for (const WorldMapTemplate* row : page.getStages()) createObjectStage(*row);
    }
}

void ChapterMap::update(float dt) {
    if (m_picture) m_picture->update(dt);
    for (CharacterBase* boss : m_bosses) boss->update(dt);
}

Vec2 ChapterMap::getStageButtonPos(const WorldMapTemplate& row) {
    return {row.layer_pos_x, row.layer_pos_y};
}

bool ChapterMap::isStageCastle(const WorldMapTemplate& row) {
    // The kind of marker is known only by its picture, so a castle drawn with another file would
    // get the caption offset of a plain stage.
    return row.img_file == "worldmap_marker_01.png";
}

void ChapterMap::createObjectStage(const WorldMapTemplate& row) {
    const auto* player = GameDataManager::sharedGameDataManager();
    const Vec2 at = getStageButtonPos(row);
    // A stage beyond the furthest one gets its rock and nothing more: no button, so no tap can
    // choose it.
    if (row.stage > player->getMaxStage()) {
        kit::image(this, "worldmap_marker_rock.png", {.at = at, .z = kFigureZ});
        return;
    }

    // The furthest stage, the next one to beat, has a picture of its own and a pulsing effect. For
    // the marker worldmap_marker_01.png the button shows challenge_worldmap_marker_01.png.
    const bool frontier = row.stage == player->getMaxStage();
    const std::string normal = (frontier ? "challenge_" : "") + row.img_file;
    const std::string held = "tap_" + row.img_file;
    auto* pressed = kit::sprite(held);
    // Placed at -1, behind the held picture, so that a pressed button keeps its normal look under
    // the highlight.
    kit::overlay(pressed, normal, -1);
    // The stage number is copied into the handler, which therefore does not depend on the row
    // after this method returns.
    auto* button =
        kit::faceButton(this, kit::sprite(normal), pressed, at, [this, stage = row.stage] { m_onSelected(stage); });
    button->setZOrder(kButtonZ);
    if (frontier) playEffectOutScale(button, held);

    // A castle's caption hangs lower than that of a plain stage. With the marker at y 200, a
    // castle has its number at 177 and its stars at 167; a plain stage has them at 195 and 185.
    const Vec2 captionAt = at - Vec2{0, isStageCastle(row) ? 23.f : 5.f};
    const std::string number = fmt::format("{}.{}", row.class_, player->getCurStageInChapter(row.stage));
    if (auto* label = addChild(CharMapLabel::create(number, "ui_nonpack/worldmap_number_18pt_stroke.png", {7, 10}, '.'),
                               kCaptionZ)) {
        label->setAnchorPoint(anchor::kCenter);
        label->setPosition(captionAt);
    }
    addStars(player->getStar(row.stage), captionAt - Vec2{0, 10});
    if (row.boss_id > 0) addBoss(row);
}

void ChapterMap::addStars(int stars, Vec2 at) {
    // Full marks give one joint picture. Fewer give three separate stars at -10, 0 and 10, lit
    // from the left: two stars light the first two and leave the third locked.
    if (stars >= kMostStars) {
        kit::image(this, "worldmap_star_master.png", {.at = at + Vec2{0, 1}, .z = kCaptionZ});
        return;
    }
    for (int star = 0; star < kMostStars; ++star) {
        kit::image(this, star < stars ? "worldmap_star.png" : "worldmap_star_lock.png",
                   {.at = at + Vec2{10 * static_cast<float>(star - 1), 0}, .z = kCaptionZ});
    }
}

void ChapterMap::addBoss(const WorldMapTemplate& row) {
    auto* boss =
        addChild(CharacterManager::sharedCharacterManager()->createUnitNode(row.boss_id, 1, 0, false), kFigureZ);
    // Without a figure the stage keeps its button and caption, and m_bosses stays free of null
    // pointers, which update relies on.
    if (!boss) return;
    boss->setPosition(getStageButtonPos(row) - Vec2{0, 5});
    boss->setScale(row.boss_size);
    m_bosses.push_back(boss);
}

void ChapterMap::playEffectOutScale(Node* button, const std::string& heldPicture) {
    using namespace act;
    kit::overlay(button, heldPicture)->runAction(repeatForever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
    // Each round first resets the ring to normal size and full opacity in no time, then lets it
    // grow by half and fade for 0.5 seconds and rests for 0.7, so it repeats every 1.2 seconds.
    kit::overlay(button, "tap_worldmap_marker_effect.png")
        ->runAction(repeatForever(
            sequence(scaleTo(0, 1), fadeTo(0, kOpaque), spawn(scaleTo(0.5f, 1.5f), fadeOut(0.5f)), delay(0.7f))));
}
