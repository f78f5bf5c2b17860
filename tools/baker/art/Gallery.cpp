/*
 * Collects pictures under unique names and turns them into jobs that render them at both
 * resolutions, one job per loose image and one per sheet. Planning renders nothing: a job carries
 * a digest of the markup as its input, and the rendering waits in its make function. Those
 * functions refer to pictures held by the gallery, which must therefore outlive the plan and stay
 * unchanged.
 */
#include "baker/art/Gallery.h"

#include "baker/raster/Sheet.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr auto kRasterCode = "raster";

struct Resolution {
    std::string_view folder;
    double pixelsPerPoint;
};

// Outputs and the files made for them are matched by position, and both follow the order of this
// array.
constexpr std::array kResolutions{Resolution{"hd", kHdPixelsPerPoint}, Resolution{"sd", 1}};

Bitmap render(const Picture& picture, const Resolution& resolution) {
    return Bitmap::render(picture.drawing.toSvg(), pixelSize(picture.drawing.size(), resolution.pixelsPerPoint));
}

// The reference captured by make must be to the gallery's own element, not to a temporary copy.
Job imageJob(const Picture& picture) {
    Job job{.origin = picture.origin, .inputs = picture.drawing.digest(), .codeFolder = kRasterCode};
    for (const Resolution& resolution : kResolutions) job.outputs.push_back(fs::path(resolution.folder) / picture.name);
    job.make = [&picture] {
        std::vector<std::string> files;
        for (const Resolution& resolution : kResolutions) {
            const Bitmap bitmap = render(picture, resolution);
            files.push_back(picture.name.ends_with(".jpg") ? bitmap.toJpeg() : bitmap.toPng());
        }
        return files;
    };
    return job;
}

// Needs at least one picture, whose origin stands for the whole sheet. For "ui/ui_game.plist" the
// outputs are the plist and "ui/ui_game.png" under hd, then the same two under sd; make must
// return its files in that order.
Job sheetJob(const std::string& sheet, const std::vector<const Picture*>& pictures) {
    const fs::path texture = fs::path(sheet).replace_extension(".png");
    Job job{.origin = pictures.front()->origin, .codeFolder = kRasterCode};
    for (const Resolution& resolution : kResolutions) {
        job.outputs.push_back(fs::path(resolution.folder) / sheet);
        job.outputs.push_back(resolution.folder / texture);
    }
    // Names count as input too, so renaming a picture changes the job even if its markup stays the
    // same.
    for (const Picture* picture : pictures) job.inputs += picture->name + picture->drawing.digest();
    // The list of pointers is copied, because the map it comes from is gone once planInto()
    // returns.
    job.make = [pictures, texture] {
        std::vector<std::string> files;
        for (const Resolution& resolution : kResolutions) {
            std::vector<SheetFrame> frames;
            for (const Picture* picture : pictures) frames.push_back({picture->name, render(*picture, resolution)});
            PackedSheet packed = packSheet(frames, texture.filename());
            files.push_back(std::move(packed.plist));
            files.push_back(std::move(packed.png));
        }
        return files;
    };
    return job;
}

}  // namespace

glm::ivec2 pixelSize(Point size, double pixelsPerPoint) {
    // At least one pixel each way: 0.2 points at a scale of 1 would otherwise round to 0.
    return glm::max(glm::ivec2(glm::round(size * pixelsPerPoint)), 1);
}

void Gallery::add(Picture picture) {
    if (!picture.name.ends_with(".png") && !picture.name.ends_with(".jpg")) {
        throw Mistake("the name of an image ends in .png or .jpg");
    }
    if (!picture.sheet.empty() && !picture.sheet.ends_with(".plist"))
        throw Mistake("the name of a sheet ends in .plist");
    // The size before the push is the index that the new picture will get. The key includes the
    // sheet, so two sheets may each hold an image of the same name.
    const auto [first, added] = m_bySheetAndName.emplace(std::pair(picture.sheet, picture.name), m_pictures.size());
    if (!added) throw Mistake("{} is already drawn by {}", picture.name, m_pictures[first->second].origin.place());
    m_pictures.push_back(std::move(picture));
}

void Gallery::planInto(Plan& plan, Problems& problems) const {
    std::map<std::string, std::vector<const Picture*>> sheets;
    // Walking the map gives pictures in order of sheet and name, so a sheet's input does not
    // depend on the order in which they were added.
    for (const size_t index : m_bySheetAndName | std::views::values) {
        sheets[m_pictures[index].sheet].push_back(&m_pictures[index]);
    }
    // Indexing creates the empty key if there were no loose images; erasing it keeps an empty list
    // from reaching front() below.
    const std::vector<const Picture*> loose = std::move(sheets[""]);
    sheets.erase("");

    // Sheets take longest, so they start first.
    for (const auto& [sheet, pictures] : sheets) {
        problems.guard(pictures.front()->origin, [&] { plan.add(sheetJob(sheet, pictures)); });
    }
    for (const Picture* picture : loose) problems.guard(picture->origin, [&] { plan.add(imageJob(*picture)); });
}

}  // namespace baker
