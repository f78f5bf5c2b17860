/*
 * Caches skeletons under their art name, so that the first request loads from disk and later ones
 * are answered from the map. The map holds the references that keep the returned pointers alive,
 * until `release` drops them or a forced load of the same name replaces them.
 */
#include "rig/CharacterResourceManager.h"

#include <fmt/format.h>

#include "engine/core/Immortal.h"
#include "engine/render/SpriteFrameCache.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigSkeletonBinary.h"

using namespace engine;

CharacterResourceManager* CharacterResourceManager::getInstance() {
    return &immortal<CharacterResourceManager>();
}

std::string CharacterResourceManager::getSkeletonFilename(std::string_view name) {
    return fmt::format("rig/{}.skel", name);
}

std::string CharacterResourceManager::getPlistFilename(std::string_view name) {
    return fmt::format("cha/{}.plist", name);
}

std::string CharacterResourceManager::getPngFilename(std::string_view name) {
    return fmt::format("cha/{}.png", name);
}

RigSkeletonData* CharacterResourceManager::findSkeletonData(std::string_view name) {
    const auto found = m_characters.find(name);
    return found == m_characters.end() ? addSkeletonData(name) : found->second.get();
}

// The sheet goes in first, as it must be loaded when the skeleton is read.
RigSkeletonData* CharacterResourceManager::addSkeletonData(std::string_view name) {
    SpriteFrameCache::get().addSheet(getPlistFilename(name));
    const RefPtr<RigSkeletonData> data = RigSkeletonBinary().readSkeletonData(getSkeletonFilename(name));
    m_characters.insert_or_assign(std::string(name), data);
    return data;
}

void CharacterResourceManager::release() {
    // The keys name the sheets, so these go before the map is cleared.
    for (const auto& [name, data] : m_characters) SpriteFrameCache::get().removeSheet(getPlistFilename(name));
    m_characters.clear();
}
