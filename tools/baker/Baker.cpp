#include "baker/Baker.h"

#include <regex>

#include "baker/art/Catalogue.h"
#include "baker/art/ContactSheet.h"
#include "baker/art/Particles.h"
#include "baker/output/Package.h"
#include "baker/sound/SoundSources.h"
#include "baker/source/Files.h"
#include "baker/tables/ReferenceCheck.h"
#include "baker/tables/TableSources.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr auto kPackagedFont = "common/font/NanumBarunGothicBold.otf";

void planCopies(const fs::path& content, const std::string& folder, const fs::path& destination, Plan& plan,
                Problems& problems) {
    for (const fs::path& file : listFiles(content / folder)) {
        const Origin origin{.file = file.lexically_relative(content), .line = 1};
        problems.guard(origin, [&] {
            plan.addFile(origin, destination / file.lexically_relative(content / folder), readFile(file));
        });
    }
}

// The whole content folder, read and checked.
struct Sources {
    explicit Sources(const Settings& settings);

    Problems problems;
    Studio studio;
    Gallery gallery;
    Plan plan;
};

Sources::Sources(const Settings& settings) : studio(settings.content / "art", settings.icons, settings.font) {
    const fs::path& content = settings.content;
    plan.addFile({}, kPackagedFont, readFile(settings.font));
    planCopies(content, "shaders", "common/shader", plan, problems);
    planCopies(content, "files", "common", plan, problems);
    planSounds(content, plan, problems);

    Assets assets;
    readCatalogues(content, studio, gallery, problems);
    planParticles(content, studio, gallery, plan, problems);
    gallery.planInto(plan, problems);
    for (const Picture& picture : gallery.pictures()) assets.frames.insert(picture.name);

    const Tables tables = readTables(content, problems);
    planTables(tables, plan);
    // A source that could not be read would make everything that names its entries look dangling.
    if (problems.lines().empty()) checkReferences(tables, plan, assets, problems);
}

}  // namespace

Report bake(const Settings& settings) {
    Sources sources(settings);
    Report report;
    if (sources.problems.lines().empty()) {
        report.written = Package(settings.package, settings.code).update(sources.plan, sources.problems);
    }
    report.problems = sources.problems.lines();
    return report;
}

Report check(const Settings& settings) {
    return {.problems = Sources(settings).problems.lines()};
}

Report look(const Settings& settings, const std::string& pattern, const fs::path& file, double pixelsPerPoint) {
    const Sources sources(settings);
    const std::regex regex(pattern);
    const auto matches = [&](const std::string& name) { return std::regex_search(name, regex); };

    std::vector<Exhibit> exhibits;
    for (const Picture& picture : sources.gallery.pictures()) {
        if (matches(picture.name) || matches(picture.sheet) || matches(picture.origin.file)) {
            exhibits.push_back({fs::path(picture.name).stem(), picture.drawing});
        }
    }
    Report report{.problems = sources.problems.lines()};
    if (exhibits.empty()) {
        report.problems.push_back("nothing matches " + pattern);
    } else {
        writeFile(file, drawContactSheet(exhibits, sources.studio.typeface(), pixelsPerPoint));
    }
    return report;
}

}  // namespace baker
