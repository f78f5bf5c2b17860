// The magic shop (popup 130): a few goods that the server picks, each an item or a hero for some resource or free, in
// columns of two. The player may pay diamonds for new goods a few times a day, and new ones come by themselves when
// the shop's time runs out. The VIP magic shop is its twin and changes only what this class leaves to it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/vocabulary/TextId.h"
#include "ui/PopupBaseWindow.h"

class MagicShop;
struct SaleMagicShopData;
struct ShopTemplate;
enum class MagicShopType;

namespace kit {
class Button;
}

class PopupMagicShopWindow : public PopupBaseWindow {
public:
    PopupMagicShopWindow();
    ~PopupMagicShopWindow() override;

    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches&) override {}
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;
    void onKeyReleased(engine::KeyCode key) override;

    engine::ScrollView* getList() const { return m_list; }

    /// What differs between the two shops in values alone.
    struct Look {
        MagicShopType shopType;
        const char* roof;
        const char* roofSide;
        engine::Vec2 sideAt;
        engine::Vec2 flippedSideAt;
        TextId title;
        float infoDelay;
        float listWidth;
        float listX;
    };

protected:
    explicit PopupMagicShopWindow(const Look& look);

    MagicShop& shop() const;
    virtual int getRefreshLimit() const;

    virtual void initNotes();
    virtual void initTopBar();
    virtual void greet();
    /// The places after the goods, for a shop that shows them empty.
    virtual void addEmptyPlaces(engine::Node*, int) {}
    virtual bool acceptsBuyTouch() const;
    virtual void onRefreshButton();
    virtual void onRefreshConfirmed();
    virtual void onListReceived();
    virtual void updateRemainTime();
    virtual void onClose();
    /// The battle scene's way out after a battle whose caged keeper was freed.
    virtual void tellBattleScene();

    void buildList();
    /// Where place i of the list stands, two to a column, top first.
    static engine::Vec2 placeAt(int index, float x);
    /// What the countdown to the next wares reads, `left` milliseconds before them.
    static std::string remainTimeText(double left);
    void onBuy(int index);
    void onBought();
    void updateRefreshLabels();
    void setItemsEnabled(bool enabled);

    Look m_look;
    int m_nSelectedMagicId = 0;
    bool m_bRefreshTimerOn = false;
    engine::Vec2 m_ptTouchBegan{};
    engine::Rect m_rectList{};
    engine::Vec2 m_ptListOffset{};

    engine::Layer* m_content = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::ScrollView* m_list = nullptr;
    std::vector<kit::Button*> m_vecShopItemMenus;
    std::vector<kit::Button*> m_vecMenus;
    std::vector<engine::Node*> m_vecTopButtons;
    std::vector<engine::Label*> m_amounts;
    engine::Label* m_remainTime = nullptr;
    engine::Label* m_refreshesLeft = nullptr;
    engine::Label* m_refreshPrice = nullptr;

private:
    void initBackground();
    void initRefreshStrip();
    void addCell(engine::Node* container, int index, const SaleMagicShopData& sale, const ShopTemplate& offer,
                 engine::Vec2 at);
    bool hasRoomFor(const ShopTemplate& offer) const;
    void onHonorTouch(int event);
    void updateTooltip(float dt);

    engine::Node* m_honorTooltip = nullptr;
    float m_fTooltipRemain = 0;
};
