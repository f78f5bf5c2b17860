// A player's profile picture. It remembers the picture's address, so that a download that ends later can find it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"

class VhProfileSprite : public engine::Sprite {
public:
    /// The factories answer null when the picture is missing.
    static VhProfileSprite* create(std::string_view file);
    static VhProfileSprite* createWithTexture(engine::Texture* texture);
    static VhProfileSprite* createWithSpriteFrameName(std::string_view name);

    /// Whether it shows the player's own picture, not the stand-in.
    void setApply(bool applied) { m_applied = applied; }
    bool isApply() const { return m_applied; }
    void setImageUrl(std::string_view url) { m_imageUrl = url; }
    const std::string& getImageUrl() const { return m_imageUrl; }

private:
    bool m_applied = false;
    std::string m_imageUrl;
};
