// The collection book: heroes and items grouped into sets. A tab for each kind, a column of set groups, and for the
// chosen group one row per set with its member cards and the reward that a complete set pays. A card opens the
// information about its member.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/vocabulary/TextId.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class Label;
class NineSlice;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
class TabRow;
}  // namespace kit

enum class ECollectionTabType { Heroes = 0, Items = 1, None = 2 };

/// Of a member or a set, by template id.
enum class ECOLLECTION_STATE {
    Missing = 0,  // Not collected; a set that is incomplete.
    New = 1,      // Collected just now.
    Collected = 2,
    MasteryWaiting = 3,  // A hero's mastery or a set's reward can be claimed.
    MasteryPaid = 4,
};

class PopupCollectionWindow : public PopupBaseWindow {
public:
    ~PopupCollectionWindow() override;

    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches&) override {}
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;

private:
    struct Group {
        int groupClass;
        TextId title;
    };
    struct Card {
        int memberId;
        kit::Button* button;
    };
    struct SetRow {
        int setId;
        engine::Node* menu;
        kit::Button* reward;
        std::vector<Card> cards;
    };

    void __InitMainWindow();
    void __InitContentsWindow();
    void __SelectCategory(ECollectionTabType tab);
    void onStatesRefused();
    void __refreshGroupList();
    void __refreshWindow();
    int __GetNextGroup() const;
    void _onSelectGroup(int group);
    void __SelectGroup(int group);
    void __refreshContents();
    void __refreshMembers();
    kit::Button* __MakeHeroSprite(engine::Node* menu, int unitId, engine::Vec2 at);
    kit::Button* __MakeItemSprite(engine::Node* menu, int itemId, engine::Vec2 at);
    kit::Button* __MakeRewardSprite(engine::Node* menu, int setId, engine::Vec2 at);
    engine::Node* __getRewardSprite(int item, int count, int state) const;
    static void __SetCollectionState(engine::Node* card, int state);
    bool __GetTouchedItem(const SetRow& row, engine::Vec2 touch) const;
    bool __IsEnoughSlot(int setId) const;
    void _onDetailUnitInfo(int unitId);
    void _onDetailItemInfo(int itemId);
    void _onReward(int setId);
    void _onClose();
    void _onHero() { __SelectCategory(ECollectionTabType::Heroes); }
    void _onItem() { __SelectCategory(ECollectionTabType::Items); }

    ECollectionTabType m_tab = ECollectionTabType::None;
    int m_selectedGroup = -1;
    bool m_firstRefresh = false;
    /// Whether the chosen tab's states have come since it was chosen.
    bool m_statesCame = false;
    std::vector<Group> m_groups;
    std::vector<SetRow> m_rows;

    engine::Sprite* m_frame = nullptr;
    kit::TabRow* m_tabs = nullptr;
    std::array<engine::NineSlice*, 2> m_tabBadges{};
    engine::ScrollView* m_groupView = nullptr;
    kit::TabRow* m_groupTabs = nullptr;
    std::vector<engine::NineSlice*> m_groupBadges;
    engine::Sprite* m_paper = nullptr;
    engine::Label* m_setTitle = nullptr;
    engine::ScrollView* m_setView = nullptr;
};
