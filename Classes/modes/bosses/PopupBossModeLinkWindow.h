// The hub from which the player enters the chapter boss, the world boss and the day boss. Each tile is locked, plays
// its unlock animation once, or shows the live state of its mode; below them is the party shared by the boss modes.
#pragma once

#include <array>
#include <string>

#include "foundation/vocabulary/TextId.h"
#include "modes/bosses/BossModeLinkData.h"
#include "ui/PopupBaseWindow.h"

class RigAniNode;

namespace engine {
class Label;
}
namespace kit {
class Button;
}

class PopupBossModeLinkWindow : public PopupBaseWindow {
public:
    enum class Tile { Chapter = 0, World = 1, Day = 2 };
    static constexpr int kTileCount = 3;

    PopupBossModeLinkWindow();
    ~PopupBossModeLinkWindow() override;

    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void update(float dt) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;

    void refreshMain(const BossModeLinkData& data);
    void refreshPartyMenu();

    /// How many tiles are locked or open for good.
    int getSettledTileCount() const { return m_settledTiles; }
    bool isUnlocking(Tile tile) const { return m_tiles[index(tile)].unlock != nullptr; }

    /// The rank line of the world tile: "-" without a score, and the share of players ranked above.
    static std::string worldBossRankLine(int rank, int users, std::int64_t score);
    /// The name text of a week day, 1 being the seventh.
    static TextId dayNameText(int weekDay);
    /// Minutes and seconds within the hour of what is left of the reward-reset window.
    static std::string resetCountdown(double remainingMs);

private:
    struct TileNodes {
        engine::Node* menu = nullptr;
        kit::Button* item = nullptr;
        RigAniNode* unlock = nullptr;
    };
    static int index(Tile tile) { return static_cast<int>(tile); }

    void initFrame();
    void initPartyRow();
    void onPartySelect(int party);

    kit::Button* newTile(Tile tile, std::string_view background, bool locked);
    void __InitBossLockInfo(Tile tile, bool locked);
    void __InitChapterBossInfo();
    void __InitDayBossinfo();
    void __InitWorldBossinfo();
    void startUnlock(Tile tile);
    void buildOpenTile(Tile tile);
    void settleTile();
    void updateUnlocks(float dt);
    void updateRewardResetLabel();
    void updateFingerRig();

    void onChapterTile();
    void onWorldTile();
    void onDayTile();
    void handOverAdventurePoint();

    engine::Vec2 tilePosition(Tile tile) const;

    std::array<TileNodes, kTileCount> m_tiles{};
    BossModeLinkData m_data;
    int m_settledTiles = 0;
    engine::Node* m_container = nullptr;
    kit::Button* m_partyEdit = nullptr;
    std::array<kit::Button*, 3> m_partyItems{};
    engine::Label* m_rewardResetLabel = nullptr;
};
