/*
 * Keeps parsed skeletons by file name, so that a file is parsed once until the cache is emptied. A
 * request looks in the map first; only a miss adds the sheet, parses the file and stores the
 * result.
 */
#include "rig/SkeletonDataResourceManager.h"

#include "engine/core/Immortal.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigSkeletonBinary.h"

using namespace engine;

SkeletonDataResourceManager* SkeletonDataResourceManager::sharedInstance() {
    return &immortal<SkeletonDataResourceManager>();
}

RigSkeletonData* SkeletonDataResourceManager::createSkeletonData(std::string_view skeletonFile,
                                                                 std::string_view sheetFile) {
    // A hit returns before the sheet is looked at, so a sheet released on its own does not come
    // back through this call.
    if (RigSkeletonData* cached = findSkeletonData(skeletonFile)) return cached;

    // The sheet goes first, because parsing creates sprites from its frames by name.
    if (!sheetFile.empty()) addPlist(sheetFile);
    const RefPtr<RigSkeletonData> data = RigSkeletonBinary().readSkeletonData(skeletonFile);
    if (data) addSkeletonData(skeletonFile, data);
    // The map's reference keeps the returned pointer alive, so whoever needs it past a release
    // must hold a reference.
    return data;
}

RigSkeletonData* SkeletonDataResourceManager::findSkeletonData(std::string_view skeletonFile) const {
    const auto found = m_skeletons.find(skeletonFile);
    return found == m_skeletons.end() ? nullptr : found->second.get();
}

void SkeletonDataResourceManager::addSkeletonData(std::string_view skeletonFile, RefPtr<RigSkeletonData> data) {
    m_skeletons.insert_or_assign(std::string(skeletonFile), std::move(data));
}

void SkeletonDataResourceManager::releaseSkeletonData() {
    releaseSkeletonDatas();
    releasePlists();
}
