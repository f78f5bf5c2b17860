/*
 * Runs the baker's three jobs, each of which begins by reading the whole content folder into a
 * Sources. Baking writes the plan into the package and seals it with a digest of all inputs, so
 * that an unchanged run can stop early. Checking only returns the problems found. Looking draws
 * matching skeletons, wardrobe pieces and pictures onto one contact sheet.
 */
#include "baker/Baker.h"

#include <regex>

#include "baker/Sources.h"
#include "baker/art/ContactSheet.h"
#include "baker/output/Package.h"
#include "baker/skeletons/Pose.h"
#include "baker/source/Digest.h"
#include "baker/source/Files.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr int kStripFrames = 8;

// The poses side by side, each through the same window so that movement shows.
Drawing drawStrip(const std::vector<Pose>& poses) {
    // Starting from the origin rather than the first pose's bounds keeps the origin inside the
    // window, so the ground line below falls within the strip.
    Point low(0);
    Point high(0);
    for (const Pose& pose : poses) {
        const Box bounds = pose.bounds();
        low = glm::min(low, bounds.at(0, 0));
        high = glm::max(high, bounds.at(1, 1));
    }
    const Box window = Box::around((low + high) / 2.0, high - low);
    Drawing strip({window.width * poses.size(), window.height});
    // The window's top is at window.y, so a pose's y = 0 lands at -window.y in the strip. The
    // faint line marks that height.
    strip.stroke(Path::line({0, -window.y}, {strip.size().x, -window.y}), colors::kWhite.withAlpha(0.2), 0.5);
    for (size_t i = 0; i < poses.size(); ++i) {
        strip.place(poses[i].draw(window), {window.width * i, 0, window.width, window.height});
    }
    return strip;
}

// Adds those of the skeleton's skins at rest and animations as strips whose "skeleton/name" is wanted.
void exhibitSkeleton(const Skeleton& skeleton, const std::function<bool(const std::string&)>& wanted,
                     std::vector<Exhibit>& exhibits) {
    for (const std::string& skin : skeleton.skins | std::views::keys) {
        const std::string caption = skeleton.name + '/' + skin;
        if (wanted(caption)) exhibits.push_back({caption, drawStrip({Pose(skeleton, skin)})});
    }
    for (const auto& [name, animation] : skeleton.animations) {
        const std::string caption = skeleton.name + '/' + name;
        if (!wanted(caption)) continue;
        std::vector<Pose> poses;
        for (int frame = 0; frame < kStripFrames; ++frame) {
            // Dividing by one less than the frame count includes both ends: an animation of 1.4 s
            // is shown at 0, 0.2 and so on up to 1.4. The pose wears the first skin, so a skeleton
            // with animations needs at least one.
            poses.emplace_back(skeleton, skeleton.skins.begin()->first, name,
                               animation.duration() * frame / (kStripFrames - 1));
        }
        exhibits.push_back({fmt::format("{} ({:g} s)", caption, animation.duration()), drawStrip(poses)});
    }
}

// Includes the baker's own code and executable, because a changed baker can give a different
// package from the same content. An input left out here would not break the seal when it changes.
std::string digestOfEverything(const Settings& settings) {
    std::string all = digestOfFolder(settings.content) + digestOfFolder(settings.code);
    for (const fs::path& file : {settings.icons, settings.font, settings.program}) all += digest(readFile(file));
    return digest(all);
}

}  // namespace

Report bake(const Settings& settings) {
    Package package(settings.package, settings.code);
    const std::string everything = digestOfEverything(settings);
    if (package.isSealed(everything)) return {};

    Sources sources(settings);
    Report report;
    // The update may add problems of its own, so they are collected after it, and the seal is set
    // only if there are still none. A failed bake stays unsealed, and the next run tries again.
    if (sources.problems.lines().empty()) report.written = package.update(sources.plan, sources.problems);
    report.problems = sources.problems.lines();
    if (report.problems.empty()) package.seal(everything);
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
    for (const Skeleton& skeleton : sources.skeletons) {
        // A match on the source file brings in all skins and animations of the skeleton. Otherwise
        // each "skeleton/name" has to match by itself.
        const bool whole = matches(skeleton.origin.file);
        exhibitSkeleton(
            skeleton, [&](const std::string& name) { return whole || matches(name); }, exhibits);
    }
    for (const auto& [name, piece] : sources.kit.wardrobe().pieces()) {
        // Wardrobe pieces appear only when the pattern literally begins with "wardrobe", so a
        // general pattern does not pull them in.
        if (!pattern.starts_with("wardrobe") || !matches("wardrobe/" + name)) continue;
        exhibits.push_back({name, sources.kit.wardrobe().paint(name, {}).drawing});
    }
    for (const Picture& picture : sources.gallery.pictures()) {
        // Frames drawn for a skeleton are left out here, since the strips above already show them
        // assembled.
        if (picture.origin.file.starts_with("skeletons/")) continue;
        if (matches(picture.name) || matches(picture.sheet) || matches(picture.origin.file)) {
            exhibits.push_back({fs::path(picture.name).stem(), picture.drawing});
        }
    }
    Report report{.problems = sources.problems.lines()};
    if (exhibits.empty()) {
        // Without exhibits no file is written. Problems in the sources alone do not prevent a
        // sheet.
        report.problems.push_back("nothing matches " + pattern);
    } else {
        writeFile(file, drawContactSheet(exhibits, sources.studio.typeface(), pixelsPerPoint));
    }
    return report;
}

}  // namespace baker
