/*
 * Builds a figure in three stages: the plan with its ancestors, then the figure's own lineage,
 * then a finish that paints, prunes and resizes. The stages change one skeleton through
 * FigureBuilder, which also keeps a copy of it as the plan left it. That copy later tells which
 * slots and bones came from the plan, and it supplies the models for new moves. The finish steps
 * build on each other, so their order matters.
 */
#include "baker/figures/Figure.h"

#include "baker/figures/FigureKit.h"
#include "baker/figures/Moves.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

constexpr size_t kLongestAncestry = 16;

std::vector<SkeletonSource> planLineage(const std::string& name, const FigureKit& kit) {
    std::vector<SkeletonSource> lineage{{kit.plan(name)}};
    while (const auto from = lineage.front().entry.find("from")) {
        // A chain of 17 plans still passes; if the first of those names yet another, this throws.
        if (lineage.size() > kLongestAncestry) throw Mistake("the plan \"{}\" leads in a circle", name);
        // Ancestors go to the front, so that each plan later amends what it comes from.
        lineage.insert(lineage.begin(), {kit.plan(from->text())});
    }
    return lineage;
}

// Negative factors mirror. The pictures are redrawn rather than stretched, so a giant stays sharp.
void resize(Parts& parts, Point factor) {
    for (Part& part : parts | std::views::values) {
        // The picture's size follows factor.y alone, so both factors must have the same magnitude;
        // x adds the mirroring.
        Drawing resized(part.drawing.size() * factor.y);
        const Box box = resized.bounds();
        // A box that starts at the right edge and has a negative width draws the picture mirrored.
        resized.place(part.drawing, factor.x > 0 ? box : Box{box.width, 0, -box.width, box.height});
        part.drawing = std::move(resized);
        part.center *= factor;
        part.rotation *= glm::sign(factor.x);
    }
}

void resize(Skeleton& skeleton, Point factor) {
    // Mirroring reverses the sense of a turn: a factor of (-2, 2) takes position (10, 5) to (-20,
    // 10) and rotation 30 to -30. Scale tracks are ratios and stay as they are.
    const double turn = glm::sign(factor.x);
    for (Bone& bone : skeleton.bones) {
        bone.position *= factor;
        bone.rotation *= turn;
    }
    resize(skeleton.parts, factor);
    for (Parts& skin : skeleton.skins | std::views::values) resize(skin, factor);
    for (Animation& animation : skeleton.animations | std::views::values) {
        for (BoneTracks& tracks : animation.bones | std::views::values) {
            for (auto& key : tracks.move) key.value *= factor;
            for (auto& key : tracks.rotate) key.value *= turn;
        }
    }
}

// Call takePlan first, then take for each source from the oldest ancestor to the figure itself,
// then finish once. The skeleton and the studio are held by reference and must outlive the
// builder.
class FigureBuilder {
public:
    FigureBuilder(Skeleton& skeleton, const Studio& studio) : m_skeleton(skeleton), m_studio(studio) {}

    void takePlan(const std::string& name) {
        for (const SkeletonSource& source : planLineage(name, m_studio.kit())) {
            amendSkeleton(m_skeleton, source.entry, source.member, m_studio);
            takeOutfit(source);
            // Taken before the moves, so that a plan's moves can use the animations it has just
            // defined, whatever order its lines come in.
            m_planned = m_skeleton;
            takeMoves(source);
        }
        m_planned = m_skeleton;
    }

    void take(const SkeletonSource& source) {
        // A move replaces a whole animation, so moves come before the source's own amendments,
        // which would otherwise be overwritten.
        takeMoves(source);
        amendSkeleton(m_skeleton, source.entry, source.member, m_studio);
        takeOutfit(source);
    }

    void finish() {
        // A skin without a look of its own gets an empty one here and wears the common outfit.
        for (auto& [name, skin] : m_skeleton.skins) dress(skin, m_looks[name]);
        standInForMissingPictures();
        shareCommonParts();
        pinLengths();
        dropBareSlots();
        stillIdleBones();
        // Facing left, the default, is the mirrored case: size 2 gives factors of (-2, 2). This
        // comes last, so that the pictures, bones and tracks are all resized exactly once.
        resize(m_skeleton, {m_facesLeft ? -m_size : m_size, m_size});
    }

private:
    void takeOutfit(const SkeletonSource& source) {
        if (const auto size = source.find("size")) m_size = toNumber(*size);
        if (m_size <= 0) throw Mistake("the size must be above 0");
        if (const auto faces = source.find("faces")) {
            if (*faces != "left" && *faces != "right") throw Mistake("a figure faces left or right");
            m_facesLeft = *faces == "left";
        }
        // Changes pile up on one outfit, from the plan's oldest ancestor down to the figure.
        for (const auto key : {"wear", "palette"}) m_outfit.change(source.find(key).value_or(""));
        forEachLine(source.entry.find("looks"), source.member, [&](const std::string& skin, const std::string& text) {
            m_skeleton.skins[skin];
            // The words are appended, so a later source adds to a skin's look instead of replacing
            // it.
            m_looks[skin] += ' ' + text;
        });
    }

    void takeMoves(const SkeletonSource& source) {
        forEachLine(source.entry.find("moves"), source.member, [&](const std::string& name, const std::string& text) {
            Words line(words(text));
            const Animation& model = findModel(line.takeFirst("the plan's animation"));
            std::vector<double> impacts;
            if (const auto list = line.takeOption("impact")) {
                for (const std::string& time : split(*list, ",")) impacts.push_back(toNumber(time));
            }
            const auto length = line.takeIf([](const std::string& word) { return tryNumber(word).has_value(); });
            line.expectEnd();
            // Without a number in the line, the animation keeps its model's duration.
            m_skeleton.animations[name] = retimed(model, length ? toNumber(*length) : model.duration(), impacts);
        });
    }

    const Animation& findModel(const std::string& name) const {
        // The plan's version wins over the current one. If a figure remakes "walk" and then bases
        // "run" on "walk", "run" still starts from the plan's "walk".
        for (const Skeleton* owner : {&m_planned, &std::as_const(m_skeleton)}) {
            if (const auto found = owner->animations.find(name); found != owner->animations.end()) return found->second;
        }
        throw Mistake("there is no animation \"{}\"", name);
    }

    // Parts that the source draws by hand take the place of the wardrobe's.
    void dress(Parts& skin, const std::string& look) const {
        // A copy, so that one skin's look does not leak into the next.
        Outfit outfit = m_outfit;
        outfit.change(look);
        for (const auto& [key, strokes] : m_studio.kit().wardrobe().strokesFor(outfit)) {
            const bool hasSlot = std::ranges::count(m_skeleton.slots, key.slot, &Slot::name) > 0;
            const PartKey own{key.slot, key.slot};
            // A part under the slot's own name keeps out all of the wardrobe's pictures for that
            // slot, not just the one with the same key.
            if (hasSlot && !m_skeleton.parts.contains(key) && !m_skeleton.parts.contains(own)) {
                skin.try_emplace(key, paintStrokes(strokes, outfit.palette));
            }
        }
    }

    // A plan asks for a shouting face or a drawn bow. A piece without that picture keeps its usual one.
    void standInForMissingPictures() {
        std::set<PartKey> asked;
        for (const Animation& animation : m_planned.animations | std::views::values) {
            for (const auto& [slot, tracks] : animation.slots) {
                for (const auto& key : tracks.show) asked.insert({slot, key.value});
            }
        }
        for (auto& [name, skin] : m_skeleton.skins) {
            for (const PartKey& key : asked) {
                const Part* usual = m_skeleton.findPart(name, {key.slot, key.slot});
                if (usual && !key.name.empty() && !m_skeleton.findPart(name, key)) skin[key] = *usual;
            }
        }
    }

    // What all skins agree on needs no skin to be seen.
    void shareCommonParts() {
        const auto skins = m_skeleton.skins | std::views::values;
        // Loops over a copy, because the body erases from the skins, the first one included. With
        // a single skin, every part becomes common.
        for (const auto& [key, part] : Parts(skins.front())) {
            const auto agrees = [&](const Parts& skin) {
                const auto same = skin.find(key);
                // Parts agree when their drawings give the same SVG; the common part takes its
                // centre and rotation from the first skin.
                return same != skin.end() && same->second.drawing.toSvg() == part.drawing.toSvg();
            };
            if (!std::ranges::all_of(skins, agrees)) continue;
            m_skeleton.parts[key] = part;
            for (Parts& skin : skins) skin.erase(key);
        }
    }

    // An animation may owe its length to a track that is about to be dropped: a flag that this building lacks.
    void pinLengths() {
        for (Animation& animation : m_skeleton.animations | std::views::values) animation.length = animation.duration();
    }

    void dropBareSlots() {
        std::set<std::string> bare;
        // Only the plan's slots can be dropped; one that the figure adds itself stays even without
        // a picture.
        for (const Slot& slot : m_planned.slots) bare.insert(slot.name);
        for (const PartKey& key : m_skeleton.parts | std::views::keys) bare.erase(key.slot);
        for (const Parts& skin : m_skeleton.skins | std::views::values) {
            for (const PartKey& key : skin | std::views::keys) bare.erase(key.slot);
        }
        std::erase_if(m_skeleton.slots, [&](const Slot& slot) { return bare.contains(slot.name); });
        for (Animation& animation : m_skeleton.animations | std::views::values) {
            for (const std::string& slot : bare) animation.slots.erase(slot);
        }
    }

    // The plans move wings and tails that most figures lack, and the game should not spend time on those.
    void stillIdleBones() {
        std::set<std::string> needed;
        for (const Slot& slot : m_skeleton.slots) needed.insert(slot.bone);
        // Relies on the figure's bones being appended after the plan's. They keep their tracks
        // even if no slot hangs on them.
        for (const Bone& bone : m_skeleton.bones | std::views::drop(m_planned.bones.size())) needed.insert(bone.name);
        // Parents come before their children in the list, so going backwards marks a parent as
        // needed before its turn comes. Idle bones stay in the skeleton and lose just their
        // tracks.
        for (const Bone& bone : m_skeleton.bones | std::views::reverse) {
            if (needed.contains(bone.name)) {
                needed.insert(bone.parent);
                continue;
            }
            for (Animation& animation : m_skeleton.animations | std::views::values) animation.bones.erase(bone.name);
        }
    }

    Skeleton& m_skeleton;
    const Studio& m_studio;
    Skeleton m_planned;  // as the plan left it
    Outfit m_outfit;
    std::map<std::string, std::string> m_looks;  // by skin
    double m_size = 1;
    bool m_facesLeft = true;
};

}  // namespace

void buildFigure(Skeleton& skeleton, const std::vector<SkeletonSource>& lineage, const Studio& studio) {
    std::string plan;
    // The last source that names a plan decides, so a figure can override its ancestors' choice.
    for (const SkeletonSource& source : lineage) plan = source.find("plan").value_or(plan);

    FigureBuilder builder(skeleton, studio);
    builder.takePlan(plan);
    for (const SkeletonSource& source : lineage) builder.take(source);
    builder.finish();
}

}  // namespace baker
