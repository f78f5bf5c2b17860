/*
 * Reads property-list sprite sheets and hands out their frames by name. `addSheet` parses the
 * sheet, gets its image from the texture cache and files each frame twice, under the sheet's full
 * path and under the frame's own name. `removeSheet` uses the first map to find what to take out
 * of the second, so the two must change together. Sheets may share a frame name, which is why a
 * name leads to a list.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/Documents.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// What a sheet calls the fields of a frame. Rectangles read "{{x,y},{w,h}}" and pairs "{x,y}", in pixels.
struct FrameKeys {
    std::string_view rect;
    std::string_view rotated;
    std::string_view offset;
    std::string_view originalSize;
};

constexpr FrameKeys kFormat2{"frame", "rotated", "offset", "sourceSize"};
constexpr FrameKeys kFormat3{"textureRect", "textureRotated", "spriteOffset", "spriteSourceSize"};

Vec2 parsePair(const std::string& text, Vec2 fallback) {
    Vec2 pair;
    // Text with one number, such as "{3}", gives the fallback, not a half-filled pair.
    return std::sscanf(text.c_str(), " {%f ,%f", &pair.x, &pair.y) == 2 ? pair : fallback;
}

/// Null when the description is damaged.
RefPtr<SpriteFrame> readFrame(const std::string& name, const Json::Value& description, Texture* texture) {
    // Told for each frame by whether it has a "textureRect", not by the sheet's metadata.
    const FrameKeys& keys = memberOf(description, kFormat3.rect).isNull() ? kFormat2 : kFormat3;
    Rect rect;
    // "{{2,4},{60,30}}" gives x 2, y 4, width 60 and height 30. Blanks between the parts do not
    // matter.
    if (std::sscanf(textOf(description, keys.rect).c_str(), " { {%f ,%f } , {%f ,%f", &rect.x, &rect.y, &rect.width,
                    &rect.height) != 4) {
        return nullptr;
    }
    // A frame that states no original size counts as untrimmed.
    const Vec2 original = parsePair(textOf(description, keys.originalSize), {rect.width, rect.height});
    const float scale = Director::get().getContentScale();

    const RefPtr<SpriteFrame> frame = makeRef<SpriteFrame>();
    frame->name = name;
    frame->texture = texture;
    // At a content scale of 2, a picture of 60 by 30 pixels measures 30 by 15 points.
    frame->rect = rect / scale;
    frame->rotated = memberOf(description, keys.rotated) == Json::Value(true);
    frame->originalSize = Size{original.x, original.y} / scale;
    frame->offset = parsePair(textOf(description, keys.offset), {}) / scale;
    return frame;
}

std::string imageOfSheet(std::filesystem::path sheet, const Json::Value& root) {
    const std::string named = textOf(memberOf(root, "metadata"), "textureFileName");
    // The image is sought beside the sheet: "ui/a.plist" gives "ui/a.png", or "ui/b.png" when it
    // names "b.png".
    return named.empty() ? sheet.replace_extension(".png") : sheet.replace_filename(named);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::get() {
    return immortal<SpriteFrameCache>();
}

bool SpriteFrameCache::addSheet(std::string_view plistFile) {
    if (hasSheet(plistFile)) return true;
    const auto refuse = [&] {
        files::logUnreadable("sprite sheet", plistFile);
        return false;
    };
    const Json::Value root = parsePropertyList(files::read(plistFile));
    const Json::Value& descriptions = memberOf(root, "frames");
    if (!descriptions.isObject()) return refuse();
    Texture* texture = TextureCache::get().load(imageOfSheet(plistFile, root));
    // The texture cache has logged this failure already.
    if (!texture) return false;

    // Gathered here first, so that one damaged frame leaves both maps as they were.
    Frames frames;
    for (const std::string& name : descriptions.getMemberNames()) {
        frames.push_back(readFrame(name, descriptions[name], texture));
        if (!frames.back()) return refuse();
    }
    // Must come before `frames` is moved into `m_sheets`.
    for (SpriteFrame* frame : frames) m_frames[frame->name].emplace_back(frame);
    m_sheets.emplace(files::fullPath(plistFile), std::move(frames));
    return true;
}

std::string SpriteFrameCache::getSheetImage(std::string_view plistFile) {
    const Json::Value root = parsePropertyList(files::read(plistFile));
    return memberOf(root, "frames").isObject() ? imageOfSheet(plistFile, root) : std::string();
}

bool SpriteFrameCache::hasSheet(std::string_view plistFile) const {
    return m_sheets.contains(files::fullPath(plistFile));
}

void SpriteFrameCache::removeSheet(std::string_view plistFile) {
    // The extracted entry holds the frames to the end, so `frame->name` can be read after
    // `namesakes` lets go of its reference.
    const auto sheet = m_sheets.extract(files::fullPath(plistFile));
    if (!sheet) return;
    for (SpriteFrame* frame : sheet.mapped()) {
        Frames& namesakes = m_frames[frame->name];
        std::erase(namesakes, frame);
        // `getFrame` takes the last of whatever list it finds, so an empty one must not stay.
        if (namesakes.empty()) m_frames.erase(frame->name);
    }
}

void SpriteFrameCache::removeAll() {
    m_sheets.clear();
    m_frames.clear();
}

SpriteFrame* SpriteFrameCache::getFrame(std::string_view name) const {
    if (const auto found = m_frames.find(name); found != m_frames.end()) return found->second.back();
    logMissing("[SpriteFrameCache::getFrame] frame not found: {}", name);
    return nullptr;
}

bool SpriteFrameCache::hasFrame(std::string_view name) const {
    return m_frames.contains(name);
}

}  // namespace engine
