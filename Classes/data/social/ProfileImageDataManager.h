// Makes the round portraits of players. A player's level chooses the picture.
#pragma once

#include <map>
#include <string>

struct UserLevelTemplate;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class VhProfileSprite;

enum class EProfileType { Small = 0, SmallOwn = 1, Large = 2, Bare = 3 };

/// A photo that is fetched from an address.
struct ProfileImageData {
    std::string url;
    std::string filePath;
    bool downloaded = false;
};

class ProfileImageDataManager {
public:
    static ProfileImageDataManager* sharedProfileImageDataManager();

    void init();
    void removeAll() { m_levels.clear(); }

    // Both answer null for a level without a row or a picture.
    engine::Node* getMaskedProfileSprite(EProfileType type, int level) const;
    engine::Sprite* getProfileImage(int level) const;

    // The two parts of a portrait.
    static engine::Sprite* getProfileBackground(const engine::Node* portrait);
    static engine::Sprite* getMaskedProfileSprite(const engine::Node* portrait);

    void addProfileImageData(const std::string& url) { m_photos.try_emplace(url, ProfileImageData{url}); }
    ProfileImageData* getProfileImageData(const std::string& url);
    /// The photo from that address once it has been fetched and kept, else the stand-in picture. Either way the
    /// sprite keeps the address, so that the photo can be found for it later. Null when neither picture loads.
    VhProfileSprite* getProfilePhotoSprite(const std::string& url);

private:
    std::map<std::string, ProfileImageData> m_photos;
    std::map<int, const UserLevelTemplate*> m_levels;
};
