// The VIP level that diamond purchases earn, its benefits, and the announcement of a new level. While the global table
// has VIP switched off, nothing here changes.
#pragma once

#include <json/forwards.h>

#include <vector>

struct VipEffectTemplate;
struct VipTemplate;

class VipDataManager {
public:
    static constexpr int kMaxVipLevel = 15;

    static VipDataManager* sharedVipDataManager();

    /// Collects the rows of both tables, in id order.
    void init();
    void removeAll();
    void addVipData(const VipTemplate* level) { m_levels.push_back(level); }
    void addVipEffectData(const VipEffectTemplate* effect) { m_effects.push_back(effect); }
    /// Applies the level and the diamond counter of a reply.
    void refreshVipInfo(const Json::Value& reply);

    void setVipLevel(int level);
    int getVipLevel() const { return m_level; }
    void setDiamondBuyCount(int count);
    int getDiamondBuyCount() const { return m_diamondCount; }
    const VipTemplate* findVipDataByVipLevel() const { return findVipDataByVipLevel(m_level); }
    const VipTemplate* findVipDataByVipLevel(int level) const;
    /// From 0 to 1.
    float getVipGagePercent() const;
    /// -1 when the level has no row.
    int getNeedNextVipLevelDiamond() const;
    int getVipBuffPercent() const;

    // The lines that describe one level
    void setVipBenefitData(int level);
    const VipEffectTemplate* getVipBenefitData(int index) const;
    int getVipBenefitDataCount() const { return static_cast<int>(m_benefits.size()); }

    // The benefits of the player's level; each is 0 when that has no row.
    int getBenefitMagicShopRefreshCount() const;
    int getBenefitVipMagicShopRefreshCount() const;
    int getBenefitActingPowerBuyCount(int shopClass) const;
    int getBenefitManufacturePrice(int price) const;
    int getBenefitWarfarePlayCount() const;
    /// The sieges of a day, with those that VIP adds.
    int getSiegePlayAllowance() const;
    int getBenefitBonusGold() const;
    int getBenefitBonusGoldMax() const;
    int getBenefitBonusDiamond() const;
    float getBenefitBonusExpChangeTime() const;
    float getBenefitBonusExpFullTime() const;
    int getBenefitDayBossRespawnMaxCount() const;
    int getBenefitTempleRechargeMaxCount() const;

    // Announcing a new level
    void setVipLevelUp(bool levelUp);
    bool isVipLevelUp() const { return m_levelUp; }
    void setFirstVipLevelUp(bool first);
    bool isFirstVipLevelUp() const { return m_firstLevelUp; }
    void firstVipLevelUp();
    /// The lobbies call it.
    void checkVipLevelUp();
    void setShowVipLevelUpEffect(bool pending) { m_showLevelUpEffect = pending; }
    bool isShowVipLevelUpEffect() const { return m_showLevelUpEffect; }
    void showVipLevelUpEffect();

private:
    void announceFirstLevel();
    bool hasShopGradeRisen() const;

    std::vector<const VipTemplate*> m_levels;
    std::vector<const VipEffectTemplate*> m_effects;
    std::vector<const VipEffectTemplate*> m_benefits;
    int m_level = 0;
    int m_previousLevel = 0;
    int m_diamondCount = 0;
    bool m_firstLevelUp = false;
    bool m_levelUp = false;
    bool m_showLevelUpEffect = false;
};
