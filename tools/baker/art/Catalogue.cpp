#include "baker/art/Catalogue.h"

#include "baker/source/Entry.h"
#include "baker/source/Family.h"

namespace baker {
namespace {

struct Line {
    Origin origin;
    std::string sheet;
    std::string name;
    std::string recipe;
};

// The frames of a family of sheets vary with the sheet, and can then form no families of their own.
void readLine(const Entry& entry, const FamilyMember& sheet, std::vector<Line>& lines) {
    for (const FamilyMember& image : expandFamily(sheet.fill(entry.key()))) {
        lines.push_back({entry.origin(), sheet.name, image.name, image.fill(sheet.fill(entry.text()))});
    }
}

}  // namespace

void readCatalogues(const std::filesystem::path& content, Studio& studio, Gallery& gallery, Problems& problems) {
    std::vector<Line> lines;
    Entry::forEachIn(content, "art", problems, [&](const Entry& entry) {
        if (!entry.json().isObject()) return readLine(entry, {}, lines);
        for (const FamilyMember& sheet : expandFamily(entry.key())) {
            for (const Entry& frame : entry.members()) {
                problems.guard(frame.origin(), [&] { readLine(frame, sheet, lines); });
            }
        }
    });
    for (const Line& line : lines) studio.remember(line.name, line.recipe);
    for (const Line& line : lines) {
        problems.guard(line.origin, [&] {
            gallery.add({line.origin, line.sheet, line.name, studio.draw(line.recipe)});
        });
    }
}

}  // namespace baker
