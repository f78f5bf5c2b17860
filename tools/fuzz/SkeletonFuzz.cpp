// Feeds the skeleton reader any bytes, and plays whatever it accepts: a file that is read must also be safe to pose.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "rig/RigSkeleton.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigSkeletonBinary.h"

namespace {

void play(RigSkeletonData& data) {
    RigSkeleton skeleton(&data);
    for (const RigSkin& skin : data.skins) skeleton.setSkin(skin.getName());
    for (const auto& [name, animation] : data.animations) {
        float last = 0;
        for (const float share : {0.f, 0.3f, 1.f, 1.7f}) {
            const float time = animation.getDuration() * share;
            animation.apply(skeleton, last, time, true);
            skeleton.updateWorldTransform();
            last = time;
        }
        skeleton.setToBindPose();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    try {
        const auto data = RigSkeletonBinary().parse({reinterpret_cast<const char*>(bytes), size});
        play(*data);
    } catch (const std::runtime_error&) {
        // Refused, as a damaged file should be.
    }
    // Each input stands for a frame of its own, at whose end what nothing holds goes.
    engine::releaseFrameHolds();
    return 0;
}
