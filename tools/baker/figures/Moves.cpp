/*
 * Replays an animation's keys once for each impact, bending time so that the middle of the
 * original falls on the impact. The impacts first divide the new length into swings that touch end
 * to end. The tracks are then rebuilt from their old keys, swing after swing, so that times keep
 * rising.
 */
#include "baker/figures/Moves.h"

namespace baker {
namespace {

// Where two swings meet, the last key of one and the first of the next get the same time; only the
// earlier is kept.
constexpr double kShortestGap = 0.0005;

struct Swing {
    double begin, impact, end;

    double timeAt(double along) const {
        return along <= 0.5 ? std::lerp(begin, impact, along * 2) : std::lerp(impact, end, along * 2 - 1);
    }
};

std::vector<Swing> swingsFor(double length, const std::vector<double>& impacts) {
    std::vector<Swing> swings;
    for (size_t i = 0; i < impacts.size(); ++i) {
        if (impacts[i] <= (i == 0 ? 0 : impacts[i - 1]) || impacts[i] > length) {
            throw Mistake("the impact at {} s is out of order or past the end", impacts[i]);
        }
        // With length 2 and impacts at 0.5 and 1.5, the swings are 0 to 1 and 1 to 2, parting
        // midway between the impacts.
        const double begin = swings.empty() ? 0 : swings.back().end;
        swings.push_back(
            {begin, impacts[i], i + 1 < impacts.size() ? std::midpoint(impacts[i], impacts[i + 1]) : length});
    }
    return swings;
}

}  // namespace

Animation retimed(const Animation& animation, double length, std::vector<double> impacts) {
    const double oldLength = animation.duration();
    if (length <= 0 || oldLength <= 0) throw Mistake("a move needs a length");
    if (impacts.empty()) impacts = {length / 2};
    const std::vector<Swing> swings = swingsFor(length, impacts);

    const auto retime = [&](auto& track) {
        const auto original = std::exchange(track, {});
        for (const Swing& swing : swings) {
            for (auto key : original) {
                key.time = swing.timeAt(key.time / oldLength);
                if (track.empty() || key.time > track.back().time + kShortestGap) track.push_back(key);
            }
        }
    };
    Animation result = animation;
    result.length = length;
    for (BoneTracks& tracks : result.bones | std::views::values) {
        retime(tracks.move);
        retime(tracks.rotate);
        retime(tracks.scale);
    }
    for (SlotTracks& tracks : result.slots | std::views::values) {
        retime(tracks.color);
        retime(tracks.show);
    }
    retime(result.sounds);
    retime(result.order);
    return result;
}

}  // namespace baker
