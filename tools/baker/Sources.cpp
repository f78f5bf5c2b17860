/*
 * Reads the whole content folder in one constructor and turns it into a plan of package files,
 * noting problems along the way. Plain files and sounds are planned first, then skeletons and
 * images, which feed a shared gallery, and finally the tables. The order matters because later
 * steps look up what earlier ones have put into the plan, the kit or the gallery.
 */
#include "baker/Sources.h"

#include "baker/art/Catalogue.h"
#include "baker/art/Particles.h"
#include "baker/output/ResourcePackages.h"
#include "baker/skeletons/SkeletonSources.h"
#include "baker/skeletons/SkeletonWriter.h"
#include "baker/sound/SoundSources.h"
#include "baker/source/Files.h"
#include "baker/tables/Emoji.h"
#include "baker/tables/ReferenceCheck.h"
#include "baker/tables/TableSources.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

// The font is packaged under this fixed name, whatever the file in the settings is called.
constexpr auto kPackagedFont = "common/font/NanumBarunGothicBold.otf";

void planCopies(const fs::path& content, const std::string& folder, const fs::path& destination, Plan& plan,
                Problems& problems) {
    for (const fs::path& file : listFiles(content / folder)) {
        const Origin origin{.file = file.lexically_relative(content), .line = 1};
        // Each file has a guard of its own, so a failure is noted against that file and the rest
        // are still planned. The folder's name is replaced by the destination: files/a/b.txt
        // becomes common/a/b.txt.
        problems.guard(origin, [&] {
            plan.addFile(origin, destination / file.lexically_relative(content / folder), readFile(file));
        });
    }
}

// Must run after the sounds are planned, since it asks the plan for every sound that an animation
// names and throws a Mistake for the first one absent.
void planSkeleton(const Skeleton& skeleton, Gallery& gallery, Plan& plan) {
    WrittenSkeleton written = writeSkeleton(skeleton);
    plan.addFile(skeleton.origin, "common/" + skeleton.fileName(), std::move(written.bytes));
    for (const auto& [name, drawing] : written.frames) {
        gallery.add({skeleton.origin, skeleton.sheet, name, *drawing});
        // Shared sheets receive the same frames again under the same names, beside the skeleton's
        // own sheet.
        for (const std::string& sheet : skeleton.sharedSheets) gallery.add({skeleton.origin, sheet, name, *drawing});
    }

    for (const auto& [name, animation] : skeleton.animations) {
        for (const auto& key : animation.sounds) {
            if (!plan.provides("sound/" + key.value.file)) {
                throw Mistake("in the animation \"{}\", there is no sound/{}", name, key.value.file);
            }
        }
    }
}

// Collects the names that tables may refer to. The gallery has to be complete by then, or existing
// frames would look unknown.
Assets listAssets(const Gallery& gallery, const std::vector<Skeleton>& skeletons) {
    Assets assets;
    for (const Picture& picture : gallery.pictures()) assets.frames.insert(picture.name);
    for (const Skeleton& skeleton : skeletons) {
        SkeletonContents& contents = assets.skeletons[skeleton.fileName()];
        for (const std::string& skin : skeleton.skins | std::views::keys) contents.skins.insert(skin);
        for (const auto& [name, animation] : skeleton.animations)
            contents.animationLengths[name] = animation.duration();
    }
    return assets;
}

}  // namespace

Sources::Sources(const Settings& settings)
    : kit(settings.content, problems), studio(settings.content / "art", settings.icons, settings.font) {
    const fs::path& content = settings.content;
    plan.addFile({}, kPackagedFont, readFile(settings.font));
    planCopies(content, "shaders", "common/shader", plan, problems);
    planCopies(content, "files", "common", plan, problems);
    planSounds(content, plan, problems);
    planEmoji(content, plan, problems);
    planResourcePackages(content, plan, problems);

    // Skeletons may borrow an image's recipe, and images may portray a skeleton.
    studio.setKit(kit);
    // Catalogues are read here but drawn only after setSitters, because a picture may need a
    // skeleton that has not been read yet.
    const std::vector<CatalogueLine> catalogues = readCatalogues(content, studio, problems);
    skeletons = readSkeletons(content, studio, problems);
    kit.setSitters(skeletons);
    drawCatalogues(catalogues, studio, gallery, problems);
    planParticles(content, studio, gallery, plan, problems);
    for (const Skeleton& skeleton : skeletons) {
        problems.guard(skeleton.origin, [&] { planSkeleton(skeleton, gallery, plan); });
    }
    // Comes after the catalogues, particles and skeletons have added their pictures; one added
    // later would be missing from the plan.
    gallery.planInto(plan, problems);

    const Tables tables = readTables(content, problems);
    planTables(tables, plan);
    // A source that could not be read would make everything that names its entries look dangling.
    if (problems.lines().empty()) checkReferences(tables, plan, listAssets(gallery, skeletons), problems);
}

}  // namespace baker
