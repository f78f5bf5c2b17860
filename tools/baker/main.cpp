#include <fmt/format.h>

#include "baker/Installation.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: baker VERB

  bake             bring the package up to date
  check            read and check the sources, and write nothing
)";

int finish(const baker::Report& report) {
    for (const std::string& problem : report.problems) fmt::print(stderr, "{}\n", problem);
    if (!report.written.empty()) fmt::print("Baked {} files\n", report.written.size());
    return report.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(const std::vector<std::string>& arguments) {
    const baker::Settings settings = baker::installedSettings();
    const std::string verb = arguments.empty() ? "" : arguments[0];
    if (verb == "bake") return finish(baker::bake(settings));
    if (verb == "check") return finish(baker::check(settings));
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "baker: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
