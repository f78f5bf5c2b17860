/*
 * Remembers sheet names in a set, so a sheet added twice is removed once; after a release the
 * object can be filled again.
 */
#include "foundation/SheetSet.h"

#include "engine/render/SpriteFrameCache.h"

using engine::SpriteFrameCache;

void SheetSet::add(std::string_view sheetFile) {
    SpriteFrameCache::get().addSheet(sheetFile);
    m_files.emplace(sheetFile);
}

void SheetSet::release() {
    for (const std::string& file : m_files) SpriteFrameCache::get().removeSheet(file);
    m_files.clear();
}
