/*
 * Expands the entries under "art" into one line per image, then draws those lines into the gallery
 * in a second pass. Reading has to finish first, because a recipe may refer to another by name and
 * the studio must know them all before it draws the first.
 */
#include "baker/art/Catalogue.h"

#include "baker/source/Entry.h"
#include "baker/source/Family.h"

namespace baker {
namespace {

// The frames of a family of sheets vary with the sheet, and can then form no families of their own.
void readLine(const Entry& entry, const FamilyMember& sheet, std::vector<CatalogueLine>& lines) {
    // The sheet's value goes into the key before the key is expanded, and into the text before the
    // image's own value does.
    for (const FamilyMember& image : expandFamily(sheet.fill(entry.key()))) {
        lines.push_back({entry.origin(), sheet.name, image.name, image.fill(sheet.fill(entry.text()))});
    }
}

}  // namespace

std::vector<CatalogueLine> readCatalogues(const std::filesystem::path& content, Studio& studio, Problems& problems) {
    std::vector<CatalogueLine> lines;
    Entry::forEachIn(content, "art", problems, [&](const Entry& entry) {
        // An entry that is no object is an image itself, so it gets a default sheet member.
        if (!entry.json().isObject()) return readLine(entry, {}, lines);
        for (const FamilyMember& sheet : expandFamily(entry.key())) {
            for (const Entry& frame : entry.members()) {
                problems.guard(frame.origin(), [&] { readLine(frame, sheet, lines); });
            }
        }
    });
    for (const CatalogueLine& line : lines) studio.remember(line.name, line.recipe);
    return lines;
}

void drawCatalogues(const std::vector<CatalogueLine>& lines, const Studio& studio, Gallery& gallery,
                    Problems& problems) {
    for (const CatalogueLine& line : lines) {
        problems.guard(line.origin, [&] {
            gallery.add({line.origin, line.sheet, line.name, studio.draw(line.recipe)});
        });
    }
}

}  // namespace baker
