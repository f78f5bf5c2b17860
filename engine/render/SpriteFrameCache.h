// The frames of the sprite sheets that have been added, by name. Removing a sheet leaves living sprites intact.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& get();

    /// Adds the frames of a plist file; harmless when they are there. The image is the one that the sheet names, or
    /// else the sheet's name with ".png". False, and logged, when either file is missing or damaged.
    bool addSheet(std::string_view plistFile);
    bool hasSheet(std::string_view plistFile) const;
    /// The image file that `addSheet` would load for the sheet; empty when the sheet is missing or damaged.
    static std::string getSheetImage(std::string_view plistFile);
    void removeSheet(std::string_view plistFile);
    void removeAll();

    /// Null, and logged, when no sheet has the frame.
    SpriteFrame* getFrame(std::string_view name) const;
    bool hasFrame(std::string_view name) const;

private:
    using Frames = std::vector<RefPtr<SpriteFrame>>;

    std::map<std::string, Frames, std::less<>> m_sheets;  // By full path.
    std::map<std::string, Frames, std::less<>> m_frames;  // By name; of sheets that share one, the latest wins.
};

}  // namespace engine
