/*
 * Turns written notation into a Score of voices for the synthesizer. Both entry points read notes
 * into Note lists with times in seconds, then hand them to takeVoice, which reads the remaining
 * settings and applies delay, volume and echo. An effect's layers all start together and each
 * plays its pitches in sequence. Music is read in two passes, because the longest track sets the
 * length up to which shorter ones repeat. Bad notation is thrown as a Mistake.
 */
#include "baker/sound/Score.h"

#include "baker/source/Problems.h"
#include "baker/source/Text.h"
#include "baker/source/Words.h"

namespace baker {
namespace {

constexpr double kConcertPitch = 440;
// A4 counted in semitones from C0, which makes 57.
constexpr int kConcertNote = 4 * 12 + 9;
constexpr double kLongestSeconds = 600;
constexpr double kEpsilon = 1e-6;
constexpr int kEchoes = 3;
constexpr double kEchoStrength = 0.4;

// Hertz, or a note such as "F#4" or "Bb2".
double toPitch(std::string_view word) {
    if (const auto hertz = tryNumber(word); hertz && *hertz > 0) return *hertz;
    // A letter's place here is its distance above C in semitones, the dots standing for the notes
    // between. "F#4" gives 4 * 12 + 5 + 1 = 54, three below concert pitch, so 440 * 2^(-3/12),
    // about 370 Hz.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    if (word.size() < 2 || word[0] == '.' || kScale.find(word[0]) == kScale.npos) {
        throw Mistake("\"{}\" is not a pitch", word);
    }
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const double octave = toNumber(word.substr(accidental ? 2 : 1));
    return kConcertPitch * std::exp2((octave * 12 + kScale.find(word[0]) + accidental - kConcertNote) / 12);
}

double toLength(std::string_view word, double secondsPerUnit) {
    const double seconds = toNumber(word) * secondsPerUnit;
    if (seconds <= 0 || seconds > kLongestSeconds) throw Mistake("the length {} is out of bounds", word);
    return seconds;
}

// "C4+E4" sounds together and "880>220" slides; "-" is a rest.
void addChord(std::vector<Note>& notes, std::string_view chord, double start, double length) {
    // A rest leaves no note, but the callers still move their time on by its length.
    if (chord == "-") return;
    for (const std::string& slide : split(chord, "+")) {
        Note note{.start = start, .length = length};
        for (const std::string& pitch : split(slide, ">")) note.pitches.push_back(toPitch(pitch));
        notes.push_back(std::move(note));
    }
}

Voice takeVoice(const std::string& name, Words& words, const std::vector<Note>& notes) {
    Voice voice{Instrument::named(name)};
    Instrument& instrument = voice.instrument;
    instrument.attack = words.takeNumber("attack", instrument.attack);
    instrument.ring = words.takeNumber("ring", instrument.ring);
    instrument.vibrato = words.takeNumber("vibrato", instrument.vibrato);
    instrument.lowpass = words.takeNumber("lowpass", instrument.lowpass);
    // The word can only switch holding on; an instrument that already holds keeps doing so.
    instrument.holds |= words.takeFlag("hold");

    const double delay = words.takeNumber("at", 0);
    const double volume = words.takeNumber("volume", 1);
    const double echo = words.takeNumber("echo", 0);
    if (delay < 0) throw Mistake("a voice cannot start before the beginning");
    for (Note note : notes) {
        note.start += delay;
        note.volume = volume;
        // Without an echo this runs once. With one, three fainter copies follow: at volume 1 and
        // echo 0.25 they start 0.25, 0.5 and 0.75 seconds later, at volumes 0.4, 0.16 and 0.064.
        for (int heard = 0; heard <= (echo > 0 ? kEchoes : 0); ++heard) {
            voice.notes.push_back(note);
            note.start += echo;
            note.volume *= kEchoStrength;
        }
    }
    words.expectEnd();
    return voice;
}

// Writes out every "(...)x3", innermost first.
std::string withoutRepeats(std::string notes) {
    // The first ")" and the last "(" before it enclose no other pair, so each pass removes exactly
    // one pair and the loop ends. "(C4 D4)x2" becomes C4 D4 C4 D4.
    for (size_t close; (close = notes.find(')')) != notes.npos;) {
        const size_t open = notes.rfind('(', close);
        const size_t end = std::min(notes.find_first_not_of("0123456789", close + 2), notes.size());
        if (open == notes.npos || notes.compare(close, 2, ")x") != 0) throw Mistake("a repeat is written (notes)x2");
        std::string written;
        for (int turn = 0; turn < toNumber(notes.substr(close + 2, end - close - 2)); ++turn) {
            // The spaces keep the last note of one turn from running into the first of the next.
            written += ' ' + notes.substr(open + 1, close - open - 1) + ' ';
        }
        notes.replace(open, end - open, written);
    }
    return notes;
}

struct Track {
    std::string head;
    std::vector<Note> notes;
    double length = 0;
};

Track readTrack(const std::string& text, double secondsPerBeat) {
    const size_t colon = text.find(':');
    if (colon == text.npos) throw Mistake("a track is written \"instrument: notes\"");
    Track track{.head = text.substr(0, colon)};
    // "C4:2" lasts two beats, which is one second at 120 beats per minute; without a number a note
    // lasts one beat.
    for (const std::string& word : words(withoutRepeats(text.substr(colon + 1)))) {
        if (word == "|") continue;
        const auto parts = split(word, ":");
        const double length = toLength(parts.size() > 1 ? parts[1] : "1", secondsPerBeat);
        addChord(track.notes, parts[0], track.length, length);
        track.length += length;
    }
    // ofMusic steps forward by this length when it repeats a track, so a zero would never let it
    // finish.
    if (track.length == 0) throw Mistake("the track \"{}\" has no notes", track.head);
    return track;
}

}  // namespace

Score Score::ofEffect(std::string_view recipe) {
    Score score;
    for (Words& words : Words::layersOf(recipe)) {
        const std::string name = words.takeFirst("the wave");
        // Silence is written without a pitch. It still needs one here, since a note must have a
        // pitch to be played.
        const std::string pitches = name == "silence" ? "A4" : words.takeFirst("the pitch");
        const std::string seconds = words.takeFirst("the length");
        if (!seconds.ends_with('s')) throw Mistake("\"{}\" is not a length such as 0.2s", seconds);
        const double length = toLength(seconds.substr(0, seconds.size() - 1), 1);

        std::vector<Note> notes;
        double time = 0;
        // Has to be taken before takeVoice, which ends by expecting no more words. A fraction
        // counts as a whole turn, so 2.5 plays three times.
        for (double turns = words.takeNumber("repeat", 1); turns > 0; --turns) {
            for (const std::string& chord : split(pitches, ",")) {
                addChord(notes, chord, time, length);
                time += length;
            }
        }
        score.voices.push_back(takeVoice(name, words, notes));
        score.length = std::max(score.length, time);
    }
    return score;
}

Score Score::ofMusic(const std::vector<std::string>& tracks, double beatsPerMinute) {
    if (tracks.empty() || beatsPerMinute <= 0) throw Mistake("music needs a tempo and tracks");
    Score score;
    std::vector<Track> read;
    for (const std::string& text : tracks) {
        read.push_back(readTrack(text, 60 / beatsPerMinute));
        score.length = std::max(score.length, read.back().length);
    }
    for (const Track& track : read) {
        std::vector<Note> notes;
        // A 4 second track under a 10 second one starts at 0, 4 and 8, and its notes from 10 on
        // are dropped. The epsilon keeps rounding in the summed lengths from adding one more turn
        // at the very end.
        for (double offset = 0; offset < score.length - kEpsilon; offset += track.length) {
            for (Note note : track.notes) {
                note.start += offset;
                if (note.start < score.length - kEpsilon) notes.push_back(std::move(note));
            }
        }
        Words head(words(track.head));
        const std::string name = head.takeFirst("the instrument");
        score.voices.push_back(takeVoice(name, head, notes));
    }
    return score;
}

}  // namespace baker
