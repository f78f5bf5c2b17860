// The skeletons of units, by art name, and the names of the files that make up a unit's art.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

class RigSkeletonData;

class CharacterResourceManager {
public:
    static CharacterResourceManager* getInstance();

    static std::string getSkeletonFilename(std::string_view name);
    static std::string getPlistFilename(std::string_view name);
    static std::string getPngFilename(std::string_view name);

    /// Loads on the first request. A missing or damaged skeleton stays null until `release`, so that a wave of such
    /// units does not go to the disk for each of them.
    RigSkeletonData* findSkeletonData(std::string_view name);
    /// Loads the sheet and the skeleton, cached or not.
    RigSkeletonData* addSkeletonData(std::string_view name);
    /// Lets go of the skeletons and their sheets.
    void release();

private:
    std::map<std::string, engine::RefPtr<RigSkeletonData>, std::less<>> m_characters;
};
