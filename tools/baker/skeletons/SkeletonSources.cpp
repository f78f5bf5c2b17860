/*
 * Turns the JSON entries under "skeletons" into finished Skeleton values. readSkeletons first
 * collects all sources by name and only then builds each, because "from" may point to any other
 * source. A build works on the whole lineage, oldest first; without a plan, it lays each source
 * over the result so far, so that a later line replaces an earlier one of the same name.
 * forEachLine fills in placeholders, expands families and adds the name and line to a Mistake.
 * Tracks may name unknown bones or parts while they are read, as validate checks the names at the
 * end.
 */
#include "baker/skeletons/SkeletonSources.h"

#include "baker/figures/Effect.h"
#include "baker/figures/Figure.h"
#include "baker/figures/Landscape.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

// The most ancestors a source may have. A circle is noticed by passing this number, not by
// comparing names.
constexpr int kLongestAncestry = 16;

const std::map<std::string, Easing> kEasings{
    {"linear", Easing::Linear}, {"step", Easing::Step},  {"in", Easing::In},
    {"out", Easing::Out},       {"ease", Easing::InOut},
};

// A long line can be written as a list of shorter ones.
std::string textOf(const Entry& entry) {
    // The blank after each line keeps its last word from running into the first word of the next.
    if (entry.json().isArray()) {
        std::string joined;
        for (const Entry& line : entry.elements()) joined += line.text() + ' ';
        return joined;
    }
    return entry.json().isNumeric() ? entry.json().asString() : entry.text();
}

// A replaced item keeps its index and a new one goes to the end. For slots the index is the
// drawing order, and for bones it keeps parents before children. The item is replaced whole: what
// the new line leaves out goes back to its default.
template <typename Named>
void addOrReplace(std::vector<Named>& list, Named item) {
    const auto found = std::ranges::find(list, item.name, &Named::name);
    if (found == list.end()) {
        list.push_back(std::move(item));
    } else {
        *found = std::move(item);
    }
}

// The root's line has no parent word and starts with its options; on other lines the parent comes
// first.
Bone readBone(const std::string& name, const std::string& text) {
    Words line(words(text));
    Bone bone{.name = name, .parent = name == Skeleton::kRoot ? "" : line.takeFirst("the parent")};
    bone.position = line.takePair("at").value_or(Point(0));
    bone.rotation = line.takeNumber("rotate", 0);
    bone.scale = line.takePair("scale").value_or(Point(1));
    line.expectEnd();
    return bone;
}

Slot readSlot(const std::string& name, const std::string& text) {
    Words line(words(text));
    Slot slot{.name = name, .bone = line.takeFirst("the bone")};
    slot.color = Color::parse(line.takeOption("color").value_or("white"));
    // Read after the color, so that "alpha" overrides the color's own alpha and its absence keeps
    // it.
    slot.color.a = line.takeNumber("alpha", slot.color.a);
    slot.additive = line.takeFlag("additive");
    slot.hidden = line.takeFlag("hidden");
    line.expectEnd();
    return slot;
}

// A name is "slot/part" or the slot alone. In the second case front and back are the same word,
// which makes the key of the slot's own part.
void readParts(Parts& parts, const std::optional<Entry>& section, const FamilyMember& member, const Studio& studio) {
    forEachLine(section, member, [&](const std::string& name, std::string recipe) {
        Part part;
        const size_t blank = recipe.find(' ');
        // Only an @ in the first word gives the center; a later one stays in the recipe. In
        // "disc@3,4 red" the @ is at 4 and the blank at 8, so toPair gets "3,4" and "disc red" is
        // left to draw. A search that finds nothing gives the largest size_t, so a recipe without
        // a blank or an @ needs no case of its own.
        if (const size_t at = recipe.find('@'); at < blank) {
            part.center = toPair(recipe.substr(at + 1, blank - at - 1));
            recipe.erase(at, blank - at);
        }
        part.drawing = studio.draw(recipe);
        const auto path = split(name, "/");
        parts[{path.front(), path.back()}] = std::move(part);
    });
}

// "time:value" and an optional ":easing", key after key.
template <typename Parse>
auto readTrack(const std::string& text, const Parse& parse) {
    Track<std::invoke_result_t<Parse, std::string>> track;
    for (const std::string& word : words(text)) {
        const auto fields = split(word, ":");
        if (fields.size() < 2 || fields.size() > 3 || (fields.size() == 3 && !kEasings.contains(fields[2]))) {
            throw Mistake("\"{}\" is not a key", word);
        }
        // "0.5:10:out" gives time 0.5, value 10 and easing Out. Keys stay in the order written;
        // nothing is sorted here.
        track.push_back(
            {toNumber(fields[0]), parse(fields[1]), fields.size() == 3 ? kEasings.at(fields[2]) : Easing::Linear});
    }
    return track;
}

Track<SoundCue> readSounds(const std::string& text) {
    Track<SoundCue> track;
    for (const std::string& word : words(text)) {
        const auto fields = split(word, ":");
        // A time and a file, or both with an id and a cool-down. The short form leaves those two
        // at 0.
        if (fields.size() != 2 && fields.size() != 4) throw Mistake("\"{}\" is not a sound key", word);
        SoundCue cue{.file = fields[1]};
        if (fields.size() == 4) cue = {fields[1], static_cast<int>(toNumber(fields[2])), toNumber(fields[3])};
        track.push_back({toNumber(fields[0]), cue});
    }
    return track;
}

// Each line assigns a whole track. Over a copied animation it therefore replaces that track and
// leaves the others as they were.
void readAnimationLine(Animation& animation, const Skeleton& skeleton, const std::string& key,
                       const std::string& text) {
    const auto path = split(key, ".");
    const std::string& target = path.front();
    const std::string property = path.size() == 2 ? path.back() : "";
    if (key == "length") {
        animation.length = toNumber(text);
    } else if (key == "sound") {
        animation.sounds = readSounds(text);
    } else if (key == "order") {
        animation.order = readTrack(text, [](const std::string& list) { return split(list, ","); });
    } else if (property == "move") {
        animation.bones[target].move = readTrack(text, toPair);
    } else if (property == "rotate") {
        animation.bones[target].rotate = readTrack(text, toNumber);
    } else if (property == "scale") {
        animation.bones[target].scale = readTrack(text, toPair);
    } else if (property == "color") {
        animation.slots[target].color = readTrack(text, Color::parse);
    } else if (property == "alpha") {
        // Alpha has no track of its own: each key becomes the slot's rest color with another
        // alpha. "color" and "alpha" of one slot thus fill the same track and the later line wins.
        // The slot must be in the skeleton by now.
        const Color rest = skeleton.slots[skeleton.slotIndex(target)].color;
        animation.slots[target].color =
            readTrack(text, [&](const std::string& a) { return rest.withAlpha(toNumber(a)); });
    } else if (property == "show") {
        animation.slots[target].show =
            readTrack(text, [](const std::string& part) { return part == "none" ? "" : part; });
    } else {
        throw Mistake("unknown track");
    }
}

// An animation is a list of tracks, or the name of an earlier one to repeat. With "over", its tracks are added to a
// copy of an earlier one.
Animation readAnimation(const Entry& source, const Skeleton& skeleton, const FamilyMember& member) {
    if (source.json().isString()) {
        const auto same = skeleton.animations.find(source.text());
        if (same == skeleton.animations.end()) throw Mistake("there is no animation \"{}\"", source.text());
        return same->second;
    }
    Animation animation;
    if (const auto over = source.find("over")) {
        const auto base = skeleton.animations.find(member.fill(over->text()));
        if (base == skeleton.animations.end()) throw Mistake("there is no animation \"{}\" to add to", over->text());
        animation = base->second;
    }
    forEachLine(source, member, [&](const std::string& key, const std::string& text) {
        if (key != "over") readAnimationLine(animation, skeleton, key, text);
    });
    return animation;
}

// The source, after all those that it comes from.
std::vector<SkeletonSource> lineageOf(const SkeletonSource& source,
                                      const std::map<std::string, SkeletonSource>& sources) {
    // Grows at the front, so the oldest ancestor ends up first and the source itself last, as
    // build expects.
    std::vector<SkeletonSource> lineage{source};
    while (const auto from = lineage.front().find("from")) {
        const auto parent = sources.find(*from);
        if (parent == sources.end()) throw Mistake("there is no skeleton \"{}\" to start from", *from);
        // Tested before an ancestor is added, so 16 are accepted and a 17th is refused.
        if (std::ssize(lineage) > kLongestAncestry) throw Mistake("\"from\" leads in a circle");
        lineage.insert(lineage.begin(), parent->second);
    }
    return lineage;
}

Skeleton build(const std::vector<SkeletonSource>& lineage, const Studio& studio) {
    const auto has = [&](const std::string& key) {
        // A key counts if any source of the lineage has it, so whatever starts from a figure is
        // built as a figure too.
        return std::ranges::any_of(lineage,
                                   [&](const SkeletonSource& each) { return each.entry.find(key).has_value(); });
    };
    const SkeletonSource& own = lineage.back();
    Skeleton skeleton{.origin = own.entry.origin(), .name = own.member.name};
    if (has("plan")) {
        own.entry.allowOnly({"from", "sheet", "bones", "slots", "parts", "skins", "animations", "plan", "size", "faces",
                             "wear", "palette", "looks", "moves"});
        buildFigure(skeleton, lineage, studio);
    } else {
        own.entry.allowOnly(
            {"from", "sheet", "also_in", "bones", "slots", "parts", "skins", "animations", "effect", "scenery"});
        // Within each source the effect and scenery come first, so that its own sections can amend
        // what they made.
        for (const auto& [entry, member] : lineage) {
            forEachLine(entry.find("effect"), member, [&](const std::string& animation, const std::string& recipe) {
                addEffect(skeleton, animation, recipe, studio.kit().wardrobe());
            });
            if (const auto scenery = entry.find("scenery"))
                addScenery(skeleton, member.fill(scenery->text()), studio.kit());
            amendSkeleton(skeleton, entry, member, studio);
        }
    }
    // "sheet" and "also_in" are taken from the source alone, never from an ancestor. Without
    // "sheet", a skeleton "spark" gets "effect/spark.plist" if its lineage has an effect, and
    // "cha/spark.plist" if not.
    skeleton.sheet =
        own.find("sheet").value_or(fmt::format("{}/{}.plist", has("effect") ? "effect" : "cha", skeleton.name));
    if (const auto shared = own.find("also_in")) skeleton.sharedSheets.push_back(*shared);
    return skeleton;
}

}  // namespace

std::optional<std::string> SkeletonSource::find(const std::string& key) const {
    const auto value = entry.find(key);
    return value ? std::optional(member.fill(textOf(*value))) : std::nullopt;
}

void forEachLine(const std::optional<Entry>& section, const FamilyMember& member,
                 const std::function<void(const std::string&, const std::string&)>& visit) {
    if (!section) return;
    for (const Entry& entry : section->members()) {
        // The skeleton's words are filled into the key before it is expanded, so they can take
        // part in the names. The text gets the skeleton's words first and then those of the line.
        for (const FamilyMember& line : expandFamily(member.fill(entry.key()))) {
            const std::string text = textOf(entry);
            try {
                visit(line.name, line.fill(member.fill(text)));
            } catch (const Mistake& mistake) {
                throw Mistake("\"{}\" (line {}): {}", line.name, entry.origin().line, mistake.what());
            }
        }
    }
}

// Slots must be read before animations, because an "alpha" track looks up its slot's color while
// it is being read.
void amendSkeleton(Skeleton& skeleton, const Entry& source, const FamilyMember& member, const Studio& studio) {
    forEachLine(source.find("bones"), member, [&](const std::string& name, const std::string& text) {
        addOrReplace(skeleton.bones, readBone(name, text));
    });
    forEachLine(source.find("slots"), member, [&](const std::string& name, const std::string& text) {
        addOrReplace(skeleton.slots, readSlot(name, text));
    });
    readParts(skeleton.parts, source.find("parts"), member, studio);
    if (const auto skins = source.find("skins")) {
        for (const Entry& entry : skins->members()) {
            for (const FamilyMember& skin : expandFamily(member.fill(entry.key()))) {
                // The parts of a skin family are filled with the skin's words, those of a single
                // skin with the skeleton's. A skin that exists already is amended, not emptied.
                readParts(skeleton.skins[skin.name], entry, skin.words.empty() ? member : skin, studio);
            }
        }
    }
    if (const auto animations = source.find("animations")) {
        for (const Entry& entry : animations->members()) {
            // The right side is evaluated first. An animation can therefore name itself in "over"
            // to extend the inherited one, and if there is none, the lookup fails before
            // operator[] could make an empty entry.
            skeleton.animations[member.fill(entry.key())] = readAnimation(entry, skeleton, member);
        }
    }
}

std::vector<Skeleton> readSkeletons(const std::filesystem::path& content, const Studio& studio, Problems& problems) {
    std::map<std::string, SkeletonSource> sources;
    Entry::forEachIn(content, "skeletons", problems, [&](const Entry& entry) {
        for (const FamilyMember& member : expandFamily(entry.key())) {
            const auto [first, added] = sources.emplace(member.name, SkeletonSource{entry, member});
            if (!added) throw Mistake("{} is already made by {}", member.name, first->second.entry.origin().place());
        }
    });
    std::vector<Skeleton> skeletons;
    // Each skeleton is built anew from its sources, not from its parent's finished Skeleton. The
    // map makes them come out in order of name.
    for (const SkeletonSource& source : sources | std::views::values) {
        problems.guard(source.entry.origin(), [&] {
            Skeleton skeleton = build(lineageOf(source, sources), studio);
            // Stands before push_back, so that a throw from build or validate leaves the skeleton
            // out of the result.
            skeleton.validate();
            skeletons.push_back(std::move(skeleton));
        });
    }
    return skeletons;
}

}  // namespace baker
