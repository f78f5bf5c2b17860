/*
 * Builds the portraits shown for players, either from the picture that a level's template names or
 * from a photo stored under its url. init() must have filled the level table first, since a level
 * without a row gives null. getMaskedProfileSprite(type, level) stacks a background, a masked
 * picture and, for the small own portrait, a badge on one node. The two getters that take a
 * portrait find the background and the picture again by the tags given there.
 */
#include "data/social/ProfileImageDataManager.h"

#include "data/Lookup.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "foundation/Fonts.h"
#include "foundation/Text.h"
#include "foundation/UtilGraphic.h"
#include "foundation/VhProfileSprite.h"
#include "templates/TemplateManager.h"
#include "templates/progress/UserLevelTemplate.h"

using namespace engine;

namespace {

constexpr TextId kMe{63305};
constexpr std::string_view kStandInPhoto = "image/default_photo.png";

constexpr int kBackgroundTag = 0;
constexpr int kPictureTag = 1;
constexpr float kPlainPictureScale = 0.85f;

struct Style {
    std::string_view background;
    float pictureScale;
};

// By EProfileType.
constexpr std::array kStyles{
    Style{"ui_nonpack/common_pc_img_mask_56_bg.png", 0.51f},
    Style{"ui_nonpack/common_pc_img_mask_56_bg.png", 0.51f},
    Style{"ui_nonpack/common_pc_img_mask_72_bg.png", 0.72f},
    Style{"", 0.5f},
};

std::string pictureOf(const UserLevelTemplate& level) {
    return "ui_nonpack/" + level.profile_image;
}

void addOwnBadge(Node* portrait, float backgroundHeight) {
    auto* badge = portrait->addChild(Sprite::create("ui_nonpack/common_pc_img_mask_56_me.png"), 2);
    if (!badge) return;
    badge->setAnchorPoint({0.5f, 0});
    // The anchor is the badge's bottom centre, so with a background 56 high its lower edge lies at
    // y -28, half the height below the portrait's origin.
    badge->setPosition(0, -backgroundHeight * 0.5f);
    if (auto* label = badge->addChild(Label::create(formatText(kMe), kGameFont, 7))) {
        label->setPosition(badge->getContentCenter());
    }
}

}  // namespace

ProfileImageDataManager* ProfileImageDataManager::sharedProfileImageDataManager() {
    static ProfileImageDataManager instance;
    return &instance;
}

void ProfileImageDataManager::init() {
    removeAll();
    // Keyed by the row's type and not by the template key, because the lookups below search by
    // level.
    for (const auto& [key, row] : TemplateManager::sharedTemplateManager()->getUserLevelTemplates())
        m_levels.emplace(row->type, row);
}

Node* ProfileImageDataManager::getMaskedProfileSprite(EProfileType type, int level) const {
    const Style& style = kStyles[static_cast<int>(type)];
    const UserLevelTemplate* row = valueOr(m_levels, level);
    Sprite* picture = row ? VhProfileSprite::create(pictureOf(*row)) : nullptr;
    if (!picture) return nullptr;
    // A style without a background still gets an empty sprite, so the child under the background
    // tag exists for every type.
    Sprite* background = style.background.empty() ? make<Sprite>() : Sprite::create(style.background);
    Sprite* mask = Sprite::create("ui_nonpack/common_pc_img_mask_110.png");
    // Checked before the portrait is made: a missing image gives null and not a half-built node.
    if (!background || !mask) return nullptr;

    auto* portrait = make<Node>();
    portrait->addChild(background, 0, kBackgroundTag);
    // Lines up the two centres: with the mask's at (55, 55) and the picture's at (60, 60) the
    // offset is (-5, -5).
    const Vec2 offset = mask->getContentCenter() - picture->getContentCenter();
    // If masking fails, the portrait is returned with its background alone, and looking up its
    // picture later gives null.
    if (auto* masked = UtilGraphic::maskedSpriteWithVhProfileSprite(picture, mask, offset)) {
        masked->getTexture()->setAntiAliased(true);
        masked->setScale(style.pictureScale);
        portrait->addChild(masked, 1, kPictureTag);
    }
    if (type == EProfileType::SmallOwn) addOwnBadge(portrait, background->getContentHeight());
    return portrait;
}

// The plain picture without mask or background; null when the level has no row or the image cannot
// be made.
Sprite* ProfileImageDataManager::getProfileImage(int level) const {
    const UserLevelTemplate* row = valueOr(m_levels, level);
    Sprite* picture = row ? Sprite::create(pictureOf(*row)) : nullptr;
    if (picture) picture->setScale(kPlainPictureScale);
    return picture;
}

Sprite* ProfileImageDataManager::getProfileBackground(const Node* portrait) {
    return portrait ? portrait->getChildByTag<Sprite>(kBackgroundTag) : nullptr;
}

Sprite* ProfileImageDataManager::getMaskedProfileSprite(const Node* portrait) {
    return portrait ? portrait->getChildByTag<Sprite>(kPictureTag) : nullptr;
}

ProfileImageData* ProfileImageDataManager::getProfileImageData(const std::string& url) {
    return valueAt(m_photos, url);
}

VhProfileSprite* ProfileImageDataManager::getProfilePhotoSprite(const std::string& url) {
    const ProfileImageData* record = getProfileImageData(url);
    VhProfileSprite* photo = record && record->downloaded ? VhProfileSprite::create(record->filePath) : nullptr;
    const bool applied = photo != nullptr;
    if (!photo) photo = VhProfileSprite::create(kStandInPhoto);
    if (!photo) return nullptr;
    photo->setApply(applied);
    photo->setImageUrl(url);
    return photo;
}
