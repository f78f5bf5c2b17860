// One of the two magic shops: a few goods that the server picks anew at intervals, or sooner for diamonds.
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

struct ShopPersonalTemplate;

enum class MagicShopType { Normal = 1000, Vip = 2000 };

struct SaleMagicShopData {
    int magicId = 0;
    bool bought = false;
    const ShopPersonalTemplate* personalTemplate = nullptr;
};

class MagicShop {
public:
    explicit MagicShop(MagicShopType type) : m_type(type) {}

    void addRow(const ShopPersonalTemplate* row) { m_rows.push_back(row); }
    void removeAll();
    const std::vector<const ShopPersonalTemplate*>& getRows() const { return m_rows; }

    /// Asks the server for the goods, in the background.
    void requestInfo() const;
    /// Applies a reply about this shop.
    void setInfo(const Json::Value& info);

    // The goods on display. A lookup answers null when nothing matches; its answer lasts until the next reply.
    void addSaleItem(int magicId, const std::string& buyDate);
    void clearSaleItems() { m_goods.clear(); }
    const SaleMagicShopData* getSaleByIndex(int index) const;
    const SaleMagicShopData* getSaleById(int magicId) const;
    int getSaleCount() const { return static_cast<int>(m_goods.size()); }
    void setBought(int magicId, bool bought);
    void setFreeItemCount(int count, bool updateBadges);
    int getFreeItemCount() const { return m_freeItemCount; }

    // Paid refreshes
    void setRefreshCount(int count) { m_refreshCount = count; }
    int getRefreshCount() const { return m_refreshCount; }
    void setRefreshRemainCount(int count);
    int getRefreshRemainCount() const { return m_refreshRemainCount; }
    void updateRefreshPrice();
    int getRefreshPrice() const { return m_refreshPrice; }

    // The automatic refresh, by the server's clock
    void setRefreshTime(double time) { m_refreshTime = time; }
    double getRefreshTime() const { return m_refreshTime; }
    /// Starts the next interval and asks for the new goods.
    void onRefreshDue();

    /// Its popup is showing.
    bool isOpen() const;

private:
    bool isVip() const { return m_type == MagicShopType::Vip; }
    int getDailyRefreshes() const;

    MagicShopType m_type;
    std::vector<const ShopPersonalTemplate*> m_rows;
    std::vector<SaleMagicShopData> m_goods;
    int m_freeItemCount = 0;
    int m_refreshCount = 0;
    int m_refreshRemainCount = 0;
    int m_refreshPrice = 0;
    double m_refreshTime = 0;
};
