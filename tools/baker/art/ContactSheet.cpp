/*
 * Renders each exhibit and its caption to bitmaps, and places them in rows from left to right,
 * starting a new row when the page width is used up. The bitmaps wait in a list with their
 * corners, since the background can only be made once the last one has settled the page size.
 */
#include "baker/art/ContactSheet.h"

#include "baker/art/Gallery.h"
#include "baker/raster/Bitmap.h"

namespace baker {
namespace {

constexpr int kPageWidth = 1600;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 16;
constexpr double kCaptionSize = 11;
constexpr Color kBackground = Color::rgb(0x4a5560);

Bitmap captionOf(const std::string& caption, const Typeface& typeface) {
    Drawing drawing({std::ceil(typeface.measure(caption).right() * kCaptionSize) + 1, kCaptionHeight});
    drawing.fill(typeface.outline(caption, {0, kCaptionSize}, Point(kCaptionSize)), kBackground.lit(0.8));
    return Bitmap::render(drawing.toSvg(), drawing.size());
}

}  // namespace

std::string drawContactSheet(const std::vector<Exhibit>& exhibits, const Typeface& typeface, double pixelsPerPoint) {
    std::vector<std::pair<Bitmap, glm::ivec2>> placed;
    glm::ivec2 pen(kGap);
    // The far corner of all cells so far, with the gap after them included.
    glm::ivec2 page(kGap);
    for (const Exhibit& exhibit : exhibits) {
        const Point size = exhibit.drawing.size();
        // Shrinks a picture wider than the 1576 pixels between the margins: 2000 points get a
        // scale of at most 0.788. Such a picture still fits, as 12 + 1576 + 12 is exactly the page
        // width.
        const double scale = std::min(pixelsPerPoint, (kPageWidth - 2 * kGap) / size.x);
        const Bitmap picture = Bitmap::render(exhibit.drawing.toSvg(), pixelSize(size, scale));
        const Bitmap caption = captionOf(exhibit.caption, typeface);
        const glm::ivec2 cell(std::max(picture.size().x, caption.size().x), picture.size().y + kCaptionHeight);

        // The new row starts below the tallest cell so far, as page.y already includes the gap.
        if (pen.x + cell.x + kGap > kPageWidth) pen = {kGap, page.y};
        placed.emplace_back(caption, pen);
        placed.emplace_back(picture, pen + glm::ivec2(0, kCaptionHeight));
        page = glm::max(page, pen + cell + kGap);
        pen.x += cell.x + kGap;
    }

    Drawing background(page);
    background.fill(Path::rectangle(background.bounds()), kBackground);
    Bitmap sheet = Bitmap::render(background.toSvg(), page);
    for (const auto& [bitmap, corner] : placed) sheet.draw(bitmap, corner);
    return sheet.toPng();
}

}  // namespace baker
