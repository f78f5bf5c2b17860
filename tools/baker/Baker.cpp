#include "baker/Baker.h"

#include "baker/output/Package.h"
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

Plan makePlan(const Settings& settings, Problems& problems) {
    Plan plan;
    Assets assets;
    plan.addFile({}, kPackagedFont, readFile(settings.font));
    planCopies(settings.content, "shaders", "common/shader", plan, problems);
    planCopies(settings.content, "files", "common", plan, problems);

    const Tables tables = readTables(settings.content, problems);
    planTables(tables, plan);
    // A source that could not be read would make everything that names its entries look dangling.
    if (problems.lines().empty()) checkReferences(tables, plan, assets, problems);
    return plan;
}

}  // namespace

Report bake(const Settings& settings) {
    Problems problems;
    const Plan plan = makePlan(settings, problems);
    Report report;
    if (problems.lines().empty()) report.written = Package(settings.package, settings.code).update(plan, problems);
    report.problems = problems.lines();
    return report;
}

Report check(const Settings& settings) {
    Problems problems;
    makePlan(settings, problems);
    return {.problems = problems.lines()};
}

}  // namespace baker
