/*
 * Builds a row of chapter buttons between two arrows and keeps it in line with the player's
 * current chapter. A tap on a chapter or an arrow changes nothing in the bar itself: it hands a
 * chapter number to the callback given at construction. The owner makes the change and then calls
 * refreshChapterLayer, which reads the current chapter and the furthest stage from the player's
 * data. Both numbers are counted from 1, while the list of buttons is counted from 0.
 */
#include "scenes/lobby/worldmap/ChapterBar.h"

#include <algorithm>

#include "data/player/GameDataManager.h"
#include "foundation/Text.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/worldmap/WorldMapDataManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr TextId kChapterPrefix{584};
constexpr float kRowY = 258;
constexpr float kButtonStep = 36;

const WorldMapDataManager& map() {
    return *WorldMapDataManager::sharedWorldMapDataManager();
}

}  // namespace

ChapterBar::ChapterBar(std::function<void(int)> onChosen) : m_onChosen(std::move(onChosen)) {
    const int count = map().getMaxChapter();
    kit::image(this, "chapter_title_line.png", {0, 244});
    m_title = kit::label(this, "", {.at = {-72, 234}, .size = 12, .anchor = anchor::kLeft});
    kit::image(this, "worldmap_star.png", {38, 234});
    m_stars = kit::label(this, "", {.at = {72, 234}, .size = 9, .anchor = anchor::kRight});
    kit::image(this, fmt::format("chapter_button_bar_{}.png", count), {0, kRowY});

    for (int chapter = 1; chapter <= count; ++chapter) {
        // Centres the row on x 0. With six chapters the middle is 3.5, so chapter 1 stands at 36 *
        // -2.5 = -90 and chapter 6 at 90.
        addChapter(chapter, kButtonStep * (static_cast<float>(chapter) - static_cast<float>(count + 1) / 2));
    }
    // The arrows move out by 14 for each chapter above six: 128 with six chapters, 156 with eight.
    const float arrowX = 128 + static_cast<float>(count - 6) * 14;
    m_previous = addArrow(-arrowX, [this] { onChapterLeft(); });
    m_next = addArrow(arrowX, [this] { onChapterRight(); });
    // Both arrows use the picture that points to the previous chapter, so this one is mirrored.
    m_next->setScaleX(-1);
    // Must come last, as it uses both arrows, the labels and the filled list of chapters.
    refreshChapterLayer();
}

// Measures to the outer edge of the left arrow, whose x is negative, hence the minus sign. If that
// reach is 148 and 74 is allowed, the scale is 0.5. The bar then moves up by 258 * 0.5 = 129, and
// the row, now 129 above the bar's origin, is at 258 as before. A bar that already fits keeps
// scale 1.
void ChapterBar::fitWithin(float halfWidth) {
    const float reach = -m_previous->getPositionX() + m_previous->getContentWidth() / 2;
    const float scale = reach > halfWidth ? halfWidth / reach : 1;
    setScale(scale);
    setPositionY(kRowY * (1 - scale));
}

// Has to be called in rising order from chapter 1, because refreshChapterLayer finds a chapter at
// its number minus one.
void ChapterBar::addChapter(int chapter, float x) {
    const std::string held = fmt::format("chapter_button_tap_0{}.png", chapter);
    auto* button = kit::faceButton(this, kit::sprite(fmt::format("chapter_button_normal_0{}.png", chapter)),
                                   kit::sprite(held), {x, kRowY}, [this, chapter] { onSelectedChapter(chapter); });
    button->setDisabledImage(kit::sprite(fmt::format("chapter_button_lock_0{}.png", chapter)));
    Node* marker = kit::image(this, held, {x, kRowY});
    marker->setVisible(false);
    m_chapters.push_back({button, marker});

    const ChapterMapData* data = map().getChapterMapDataByChapter(chapter);
    // The mark for a chapter with all its stars is decided here, at construction;
    // refreshChapterLayer does not add it later.
    if (data && data->getGiveStarCount() == data->getTotalStarCount())
        kit::image(this, "chapter_master.png", {x, kRowY - 8});
}

void ChapterBar::onSelectedChapter(int chapter) {
    m_onChosen(chapter);
}

kit::Button* ChapterBar::addArrow(float x, kit::Button::TapHandler onTap) {
    return kit::button(this, {.image = "chapter_button_prev_normal.png", .pressed = "chapter_button_prev_tap.png"},
                       {x, kRowY}, std::move(onTap));
}

void ChapterBar::onChapterLeft() {
    const int current = GameDataManager::sharedGameDataManager()->getCurChapter();
    if (current >= 2) m_onChosen(current - 1);
}

void ChapterBar::onChapterRight() {
    const int current = GameDataManager::sharedGameDataManager()->getCurChapter();
    const int count = static_cast<int>(m_chapters.size());
    // An arrow leads one chapter on and stops at the last button. Whether that chapter is open is
    // not tested here: refreshChapterLayer hides the arrow at the furthest chapter reached.
    if (current < count) m_onChosen(std::min(count, current + 1));
}

void ChapterBar::refreshChapterLayer() {
    const auto* player = GameDataManager::sharedGameDataManager();
    const int current = player->getCurChapter();
    const int reached = player->getChapter(player->getMaxStage());
    const int count = static_cast<int>(m_chapters.size());
    const ChapterMapData* data = map().getChapterMapDataByChapter(current);
    // A current chapter outside the row, or one without map data, leaves the bar as it was.
    if (current < 1 || current > count || !data) return;

    m_previous->setVisible(current > 1);
    m_next->setVisible(current < count && current < reached);
    for (int chapter = 1; chapter <= count; ++chapter) {
        const auto [button, marker] = m_chapters[chapter - 1];
        // A chapter beyond the furthest stage shows its lock and takes no taps.
        button->setEnabled(chapter <= reached);
        button->setBright(chapter <= reached);
        // Button and marker share one place, so exactly one of them is visible: the marker for the
        // current chapter, the button for the rest.
        button->setVisible(chapter != current);
        marker->setVisible(chapter == current);
    }
    // The title borrows the name of the chapter's last stage. If that stage has no template, the
    // former title stays.
    if (const StageTemplate* last =
            TemplateManager::sharedTemplateManager()->findStageTemplateByStage(data->getLastStageIndex())) {
        kit::setFittedText(*m_title,
                           fmt::format("{}{}. {}", formatText(kChapterPrefix), current, formatText(last->text_ids[0])),
                           12, 102);
    }
    m_stars->setText(fmt::format("{}/{}", data->getGiveStarCount(), data->getTotalStarCount()));
}
