// The menu that opens on another player, and the visit to their base.
#pragma once

class OtherUserCommunityManager {
public:
    static OtherUserCommunityManager* sharedOtherUserCommunityManager();

    /// Whether the guild information popup was opened from this menu.
    bool getTouchForGuildInfo() const;
};
