/*
 * Runs one verb from the command line and turns the outcome into an exit code. The settings are
 * read before the verb is looked at, and exceptions thrown on the way end up in main, which prints
 * them.
 */
#include <fmt/format.h>

#include <regex>

#include "baker/Installation.h"
#include "baker/art/Gallery.h"
#include "baker/art/IconSet.h"
#include "baker/source/Text.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: baker VERB

  bake                      bring the package up to date
  check                     read and check the sources, and write nothing
  look FILE REGEX [ZOOM]    draw what matches on a contact sheet, at ZOOM pixels a point
  icons REGEX               list the icons whose name matches
)";

// A run that wrote files still fails if it met problems, so a script can go by the exit code.
int finish(const baker::Report& report) {
    for (const std::string& problem : report.problems) fmt::print(stderr, "{}\n", problem);
    if (!report.written.empty()) fmt::print("Baked {} files\n", report.written.size());
    return report.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int listIcons(const baker::Settings& settings, const std::regex& pattern) {
    for (const std::string& name : baker::IconSet(settings.icons).names()) {
        // The pattern may match anywhere in the name; ^ and $ tie it to the whole.
        if (std::regex_search(name, pattern)) fmt::print("{}\n", name);
    }
    return EXIT_SUCCESS;
}

int run(const std::vector<std::string>& arguments) {
    const baker::Settings settings = baker::installedSettings();
    const std::string verb = arguments.empty() ? "" : arguments[0];
    if (verb == "bake") return finish(baker::bake(settings));
    if (verb == "check") return finish(baker::check(settings));
    if (verb == "icons" && arguments.size() == 2) return listIcons(settings, std::regex(arguments[1]));
    if (verb == "look" && arguments.size() >= 3) {
        const double zoom = arguments.size() > 3 ? baker::toNumber(arguments[3]) : baker::kHdPixelsPerPoint;
        // The command line has the file first, baker::look the pattern.
        return finish(baker::look(settings, arguments[2], arguments[1], zoom));
    }
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Leaves out the program's own name, so that arguments[0] is the verb.
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "baker: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
