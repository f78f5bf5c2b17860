// Takes a hero of the highest tier one step further: it spends a twin of the hero and gold, raises the hero's
// highest level and brings the step's reward. The screen shows the next step, the candidates for the twin and the
// cost, plays the show of the hero's new form and opens the common result popup.
#pragma once

#include <string>
#include <vector>

#include "data/items/ItemDataFwd.h"
#include "scenes/units/growth/LobbyLife.h"
#include "scenes/units/growth/UnitUpgradeEffect.h"
#include "ui/SceneBase.h"

class CharacterBase;
struct RefreshData;
struct PromotionTemplate;

namespace engine {
class NineSlice;
class ScrollView;
}  // namespace engine

namespace kit {
class Button;
class Toggle;
}  // namespace kit

class SceneTranscendence : public SceneBase {
public:
    SceneTranscendence();
    ~SceneTranscendence() override;

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    const std::vector<ItemDataUnitPtr>& getMaterialList() const { return m_materialList; }
    std::string getSelectedMaterialId() const { return m_strSelectedMaterialId; }
    /// The hero as the panel shows it; the show draws figures of its own.
    const CharacterBase* getUnitNode() const { return m_pUnitNode; }

private:
    /// A candidate waiting for the player's answer to a question.
    struct Pending {
        int position = -1;
        std::string uniqueId;
        int unitClass = 0;
    };

    // Building
    void setTranscendenceTemplate();
    void initBg();
    void initTitle();
    void initBackButton();
    void initResourceUI();
    void initNextTranscendenceInfoLabel();
    void initMainUnitAnimation();
    void initSelectedMaterialData();
    void initMaterialDataList();
    void initScrollViewMenu();
    engine::Node* getScrollViewContainerLayer();
    void InitInformationContainerLayer(engine::Node* panel);
    void initTranscendenceButton();
    void initRewardHelpButton();

    // Choosing
    void onBack();
    void onTranscendenceButton();
    void onRewardHelp();
    void onSelectedMaterialToggle(kit::Toggle* toggle);
    void selectAndReload(const std::string& uniqueId);
    void askUnequip(const ItemDataUnitPtr& unit, int position);
    void askTranscended(const ItemDataUnitPtr& unit, int position);
    void requestUnequip();
    void takeUnequippedMaterial();
    void sendTranscendence();
    bool isMaterialChosen() const { return m_nSelectedMaterialClass != 0; }
    void choose(int position, const ItemDataUnit& unit);
    void clearChoice();
    int findPosition(const std::string& uniqueId) const;
    bool isLockedMaterial(const ItemDataUnit& unit) const;
    int transcendenceCost() const;

    // The show
    void OnResponseTranscendence(RefreshData* data);
    void playUnitEnchantEffect();
    void updateEffect(float dt);
    /// The figure that rides the show: the old form, or the new one cheering.
    void createUnitBase_Enchant(bool newForm);
    void onFlashEnded();
    void onLightEnded();
    void leave();

    void createTooltip(engine::Vec2 position);
    void hideTooltip();

    ItemDataUnitPtr m_pMainUnit;
    std::string m_strMainUnitId;
    const PromotionTemplate* m_pPromotionTemplate = nullptr;
    bool m_bNeedMaterial = false;
    std::vector<ItemDataUnitPtr> m_materialList;
    std::vector<kit::Toggle*> m_materialButtons;

    int m_nSelectedMaterial = -1;
    int m_nSelectedMaterialClass = 0;
    std::string m_strSelectedMaterialId;
    Pending m_pendingUnequip;
    Pending m_pendingParty;
    Pending m_pendingTranscended;

    engine::Node* m_unitLayer = nullptr;
    CharacterBase* m_pUnitNode = nullptr;
    engine::Node* m_infoLayer = nullptr;
    engine::Node* m_materialPanel = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Vec2 m_savedScrollOffset{-100, -100};
    kit::Button* m_transcendenceButton = nullptr;
    kit::Button* m_rewardHelpButton = nullptr;
    kit::Button* m_rewardIcon = nullptr;
    engine::NineSlice* m_tooltip = nullptr;
    bool m_bResultPending = true;
    bool m_initDone = false;
    LobbyLife m_lobbyLife;

    UnitUpgradeEffect m_effect;
    engine::Node* m_glow = nullptr;
};
