// The skeletons of effects, interface animations and towers, by file name, with the sheets that hold their pictures.
// Screens that load many of them empty it when they are torn down.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "foundation/SheetSet.h"

class RigSkeletonData;

class SkeletonDataResourceManager {
public:
    static SkeletonDataResourceManager* sharedInstance();

    /// There is nothing to prepare: the cache fills on demand.
    void initSkeletonData() {}

    /// Loads the sheet (if one is named) and the skeleton unless it is cached, and answers it. A missing or damaged
    /// file is logged, answers null, and is tried again by the next call.
    RigSkeletonData* createSkeletonData(std::string_view skeletonFile, std::string_view sheetFile);
    /// Null when it is not cached.
    RigSkeletonData* findSkeletonData(std::string_view skeletonFile) const;
    void addSkeletonData(std::string_view skeletonFile, engine::RefPtr<RigSkeletonData> data);
    void addPlist(std::string_view sheetFile) { m_sheets.add(sheetFile); }

    /// Lets go of the skeletons and the sheets.
    void releaseSkeletonData();
    void releaseSkeletonDatas() { m_skeletons.clear(); }
    void releasePlists() { m_sheets.release(); }

private:
    std::map<std::string, engine::RefPtr<RigSkeletonData>, std::less<>> m_skeletons;
    SheetSet m_sheets;
};
