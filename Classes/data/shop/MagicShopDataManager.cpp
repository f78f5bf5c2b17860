/*
 * Sorts the rows of the personal shop table into the two shops and looks up single rows and their
 * offers. init() needs the templates loaded; lookups by id go straight to the table and do not
 * depend on it.
 */
#include "data/shop/MagicShopDataManager.h"

#include <ranges>

#include "templates/TemplateManager.h"
#include "templates/shop/ShopPersonalTemplate.h"
#include "ui/PopupManager.h"

MagicShopDataManager* MagicShopDataManager::sharedMagicShopDataManager() {
    static MagicShopDataManager instance;
    return &instance;
}

void MagicShopDataManager::init() {
    // Rows are appended, so without this a second init() would list them twice.
    removeAll();
    for (const ShopPersonalTemplate* row :
         TemplateManager::sharedTemplateManager()->getShopPersonalTemplates() | std::views::values) {
        addData(row);
    }
}

void MagicShopDataManager::addData(const ShopPersonalTemplate* row) {
    // A type that is neither 1000 nor 2000 matches no case.
    switch (MagicShopType{row->type}) {
        case MagicShopType::Normal: addMagicShopItem(row); break;
        case MagicShopType::Vip: addVipMagicShopItem(row); break;
    }
}

void MagicShopDataManager::removeAll() {
    m_normal.removeAll();
    m_vip.removeAll();
}

const ShopPersonalTemplate* MagicShopDataManager::findMagicShopDataByID(int id) {
    return TemplateManager::sharedTemplateManager()->findShopPersonalTemplate(id);
}

const ShopTemplate* MagicShopDataManager::findShopTemplateByShopPersonalID(int id) {
    const ShopPersonalTemplate* row = findMagicShopDataByID(id);
    // The row's buy_shop_id leads on to the offer.
    return row ? TemplateManager::sharedTemplateManager()->findShopTemplate(row->buy_shop_id) : nullptr;
}

void MagicShopDataManager::notifyPopups() {
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::MagicShopInfo);
}
