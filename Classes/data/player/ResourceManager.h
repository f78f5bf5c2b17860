// The player's currencies and counters: their amounts and caps, their regeneration between replies, the test that a
// price can be paid, and how each is shown. Times are milliseconds of the server's clock.
#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "foundation/vocabulary/ResourceType.h"

struct ItemTemplate;

namespace engine {
class Sprite;
}

enum class PriceKind { RealMoney = 0, Diamond = 1 };

class ResourceManager {
public:
    ResourceManager() { Init(); }
    virtual ~ResourceManager() = default;
    static ResourceManager* getInstance();

    /// Zeroes the amounts and times, and reads the caps and regeneration times from the global table.
    void Init();

    // Amounts. None is stored higher than its display cap plus one.
    int GetResource(ResourceType type) const { return resource(type).amount; }
    void SetResource(ResourceType type, int value);
    void AddResource(ResourceType type, int count);
    void SubResource(ResourceType type, int count);
    /// With `showPopup`, a shortage opens the message or the offer that goes with it.
    bool IsEnough(ResourceType type, int need, bool showPopup);
    /// Has the scene and the popups redraw their counters.
    void RefreshResource();

    // Regeneration
    /// Recomputes the caps, after the level or the guild has changed.
    void RefreshResourceMax();
    /// Adds what has come back since the last time; true when any was due.
    bool IsGenResource(ResourceType type);
    double GetBaseGenTime(ResourceType type) const { return resource(type).baseGenTime; }
    double GetNextGenTime(ResourceType type) const { return resource(type).nextGenTime; }
    void SetNextGenTime(ResourceType type, double time) { resource(type).nextGenTime = time; }
    double GetLastGenTime(ResourceType type) const { return resource(type).lastGenTime; }
    /// Below the cap, a time of 0 stands for now.
    void SetLastGenTime(ResourceType type, double time);

    // Display
    int GetUIMax(ResourceType type) const { return resource(type).displayCap; }
    bool IsNeedMaxUI(ResourceType type) const { return GetResource(type) > GetUIMax(type); }
    /// "1,250", or "3/10" for a resource with a cap.
    std::string GetResourceToString(ResourceType type, bool forCharMap = false) const;
    /// "04:59" until the next one comes back, else a space.
    std::string GetGenTimeToString(ResourceType type) const;
    static std::string getResourceIconName(ResourceType type);
    static std::string getSmallResourceIconName(ResourceType type);
    static engine::Color3 getResourceValueColor(ResourceType type);
    static std::string getBuyButtonImageName(ResourceType type);
    static std::string getPriceString(PriceKind kind, double price);
    static void setAniDiamond(engine::Sprite* sprite);
    static void setAniContinueBattleButton(engine::Sprite* sprite);

    /// The item that stands for a resource; noted while the item table loads.
    void SetResourceTemplate(ResourceType type, const ItemTemplate* item);
    const ItemTemplate* GetResourceTemplate(ResourceType type) const;

    // The period of bonus gold
    void setRichKingStartTime(double time);
    double getRichKingStartTime() const { return m_richKingStartTime; }
    void setRichKingEndTime(double time) { m_richKingEndTime = time; }
    double getRichKingEndTime() const { return m_richKingEndTime; }

    // Siege plays
    void setMultiPlayCount(int count) { m_multiPlayCount = count; }
    int getMultiPlayCount() const { return m_multiPlayCount; }
    void setMultiPlayCountResetTime(double time) { m_multiPlayCountResetTime = time; }
    double getMultiPlayCountResetTime() const { return m_multiPlayCountResetTime; }

private:
    static constexpr int kTypeCount = 15;

    struct Resource {
        int amount = 0;
        int regenerationCap = 0;
        int displayCap = 0;
        double baseGenTime = 0;
        double nextGenTime = 0;
        double lastGenTime = 0;
    };

    /// A type that does not exist shares the unused slot 0.
    static std::size_t slotOf(ResourceType type) {
        return static_cast<unsigned>(type) < kTypeCount ? static_cast<std::size_t>(type) : 0;
    }
    Resource& resource(ResourceType type) { return m_resources[slotOf(type)]; }
    const Resource& resource(ResourceType type) const { return m_resources[slotOf(type)]; }
    void initResourceGenTime();
    void store(ResourceType type, long long amount);
    bool isFreeSummonReady(bool showPopup) const;

    std::array<Resource, kTypeCount> m_resources{};
    std::array<int, kTypeCount> m_templateIds{};
    double m_richKingStartTime = 0;
    double m_richKingEndTime = 0;
    int m_multiPlayCount = 0;
    double m_multiPlayCountResetTime = 0;
};
