/*
 * Plans one sound file for each family member of each entry: an object is music, a string is the
 * recipe of an effect. Notation is parsed while planning, so that mistakes surface under the
 * entry's guard, while the costly synthesis waits in a closure until the plan calls make.
 */
#include "baker/sound/SoundSources.h"

#include "baker/sound/Encoding.h"
#include "baker/sound/Score.h"
#include "baker/source/Entry.h"
#include "baker/source/Family.h"

namespace baker {
namespace {

constexpr float kEffectPeak = 0.7f;
constexpr float kMusicPeak = 0.75f;

struct Sound {
    std::string notation;
    std::function<Samples()> perform;
};

Sound readEffect(const std::string& recipe) {
    // The score is built as the closure is created, not when it runs.
    const auto perform = [score = Score::ofEffect(recipe)] {
        Samples samples = synthesize(score.voices);
        normalize(samples, kEffectPeak);
        return samples;
    };
    return {recipe, perform};
}

// One text, or a list of its lines.
std::string readTrack(const Entry& track) {
    if (!track.json().isArray()) return track.text();
    std::string text;
    // The space keeps the last word of a line apart from the first of the next.
    for (const Entry& line : track.elements()) text += line.text() + ' ';
    return text;
}

Sound readMusic(const Entry& entry) {
    entry.allowOnly({"tempo", "tracks", "loop"});
    // Music loops unless told otherwise.
    const bool loops = !entry.find("loop") || entry.at("loop").flag();
    std::vector<std::string> tracks;
    for (const Entry& track : entry.at("tracks").elements()) tracks.push_back(readTrack(track));

    const auto perform = [score = Score::ofMusic(tracks, entry.at("tempo").number()), loops] {
        Samples samples = synthesize(score.voices);
        // The order matters: the hall lengthens the samples, wrapping folds that tail into the
        // start, and both change the peak that is then set.
        addHall(samples);
        if (loops) wrapAround(samples, score.length);
        normalize(samples, kMusicPeak);
        return samples;
    };
    return {entry.json().toStyledString(), perform};
}

}  // namespace

void planSounds(const std::filesystem::path& content, Plan& plan, Problems& problems) {
    Entry::forEachIn(content, "sounds", problems, [&](const Entry& entry) {
        for (const FamilyMember& member : expandFamily(entry.key())) {
            const bool isMp3 = member.name.ends_with(".mp3");
            if (!isMp3 && !member.name.ends_with(".wav")) throw Mistake("the name of a sound ends in .wav or .mp3");
            // Placeholders are filled in for effects only.
            const Sound sound = entry.json().isObject() ? readMusic(entry) : readEffect(member.fill(entry.text()));
            plan.add({
                .origin = entry.origin(),
                .outputs = {"common/" + member.name},
                .inputs = sound.notation,
                .codeFolder = "sound",
                .make = [sound, isMp3] { return std::vector{(isMp3 ? toMp3 : toWav)(sound.perform())}; },
            });
        }
    });
}

}  // namespace baker
