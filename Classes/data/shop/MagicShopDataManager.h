// The magic shop and the VIP magic shop. Code that serves both takes one with `shop(type)`.
#pragma once

#include "data/shop/MagicShop.h"

struct ShopTemplate;

// Owns both shops and forwards each call to one of them. The two blocks of methods below mirror
// each other, and the rules are in MagicShop, so a change of behaviour belongs there.
class MagicShopDataManager {
public:
    static MagicShopDataManager* sharedMagicShopDataManager();

    // Also drops the goods on display, which come back with the next reply that carries them.
    void init();
    void removeAll();
    // A type other than Vip gets the normal shop. The reference is to a member, so changes made
    // through it show in the named methods too.
    MagicShop& shop(MagicShopType type) { return type == MagicShopType::Vip ? m_vip : m_normal; }

    /// A row of either shop, and the offer that it sells; null when there is none.
    static const ShopPersonalTemplate* findMagicShopDataByID(int id);
    static const ShopTemplate* findShopTemplateByShopPersonalID(int id);

    /// Rows of other types belong to neither shop.
    void addData(const ShopPersonalTemplate* row);
    // Does not look at the row's type; addData() does that.
    void addMagicShopItem(const ShopPersonalTemplate* row) { m_normal.addRow(row); }
    void addVipMagicShopItem(const ShopPersonalTemplate* row) { m_vip.addRow(row); }

    // The magic shop
    void setMagicShopInfo(const Json::Value& info) { m_normal.setInfo(info); }
    // Appends to the goods, so clear them first when replacing a display. An empty date means not
    // yet bought.
    void setSaleMagicShopItem(int id, const std::string& buyDate) { m_normal.addSaleItem(id, buyDate); }
    void clearSaleMagicShopItem() { m_normal.clearSaleItems(); }
    // Counts the goods that were kept, not the server's slots, as vacant ones are left out.
    const SaleMagicShopData* getSaleMagicShopDataByIndex(int index) const { return m_normal.getSaleByIndex(index); }
    const SaleMagicShopData* getSaleMagicShopDataByID(int id) const { return m_normal.getSaleById(id); }
    int getSaleMagicShopDataCount() const { return m_normal.getSaleCount(); }
    void refreshMagicShopBuyItemState(int id, bool bought) { m_normal.setBought(id, bought); }
    // Leaves the remaining count and the price alone.
    void setMagicShopRefreshCount(int count) { m_normal.setRefreshCount(count); }
    int getMagicShopRefreshCount() const { return m_normal.getRefreshCount(); }
    // Recalculates the price as well.
    void setMagicShopRefreshRemainCount(int count) { m_normal.setRefreshRemainCount(count); }
    int getMagicShopRefreshRemainCount() const { return m_normal.getRefreshRemainCount(); }
    // Takes no price: it derives one from the remaining count, which must be set first.
    void setMagicShopRefreshNeedDiamond() { m_normal.updateRefreshPrice(); }
    int getMagicShopRefreshNeedDiamond() const { return m_normal.getRefreshPrice(); }
    // Despite the name, this is a moment on the server's clock and not a time left: onRefreshDue()
    // stores the server time plus the interval.
    void setMagicShopRefreshRemainTime(double time) { m_normal.setRefreshTime(time); }
    double getMagicShopRefreshRemainTime() const { return m_normal.getRefreshTime(); }
    // Sends a request as well as moving the refresh time.
    void endRefreshRemainTimeOfMagicShop() { m_normal.onRefreshDue(); }
    void setMagicShopFreeItemCount(int count, bool updateBadges) { m_normal.setFreeItemCount(count, updateBadges); }
    int getMagicShopFreeItemCount() const { return m_normal.getFreeItemCount(); }
    bool isOpenMagicShop() const { return m_normal.isOpen(); }
    // Sends the same refresh code as checkVipMagicShopState().
    void checkMagicShopState() const { notifyPopups(); }

    // The VIP magic shop
    void setVipMagicShopInfo(const Json::Value& info) { m_vip.setInfo(info); }
    void setSaleVipMagicShopItem(int id, const std::string& buyDate) { m_vip.addSaleItem(id, buyDate); }
    void clearSaleVipMagicShopItem() { m_vip.clearSaleItems(); }
    const SaleMagicShopData* getSaleVipMagicShopDataByIndex(int index) const { return m_vip.getSaleByIndex(index); }
    const SaleMagicShopData* getSaleVipMagicShopDataByID(int id) const { return m_vip.getSaleById(id); }
    int getSaleVipMagicShopDataCount() const { return m_vip.getSaleCount(); }
    void refreshVipMagicShopBuyItemState(int id, bool bought) { m_vip.setBought(id, bought); }
    void setVipMagicShopRefreshCount(int count) { m_vip.setRefreshCount(count); }
    int getVipMagicShopRefreshCount() const { return m_vip.getRefreshCount(); }
    void setVipMagicShopRefreshRemainCount(int count) { m_vip.setRefreshRemainCount(count); }
    int getVipMagicShopRefreshRemainCount() const { return m_vip.getRefreshRemainCount(); }
    // Uses the VIP shop's own base cost and surcharge row.
    void setVipMagicShopRefreshNeedDiamond() { m_vip.updateRefreshPrice(); }
    int getVipMagicShopRefreshNeedDiamond() const { return m_vip.getRefreshPrice(); }
    void setVipMagicShopRefreshRemainTime(double time) { m_vip.setRefreshTime(time); }
    double getVipMagicShopRefreshRemainTime() const { return m_vip.getRefreshTime(); }
    // The interval here is a fixed 6 hours; the normal shop's comes from the global settings.
    void endRefreshRemainTimeOfVipMagicShop() { m_vip.onRefreshDue(); }
    void setVipMagicShopFreeItemCount(int count, bool updateBadges) { m_vip.setFreeItemCount(count, updateBadges); }
    int getVipMagicShopFreeItemCount() const { return m_vip.getFreeItemCount(); }
    bool isOpenVipMagicShop() const { return m_vip.isOpen(); }
    void checkVipMagicShopState() const { notifyPopups(); }

private:
    static void notifyPopups();

    // The type is given once, here, and decides which settings each shop reads.
    MagicShop m_normal{MagicShopType::Normal};
    MagicShop m_vip{MagicShopType::Vip};
};
