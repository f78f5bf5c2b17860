// The summon hall: a stone for each summon of the shop, with its price, its discount and the free summon's countdown.
// A summon's reply starts the presentation: the stone's draw animation, a rare hero's own light, then one hero after
// another with its name, class, tier and stats, until the last is dismissed.
#pragma once

#include <vector>

#include "ui/SceneBase.h"

class CharacterBase;
class RigAniNode;
struct ShopTemplate;
namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

class SceneShop : public SceneBase {
public:
    SceneShop();
    ~SceneShop() override;

    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;
    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void onSide() override;
    void updateBadge() override;

    bool isPresenting() const { return m_presenting; }
    /// Whether this presentation has shown a rare hero's light.
    bool hasShownRareLight() const { return m_presenting && !m_rareNotYetShown; }

private:
    struct SummonButton {
        engine::Sprite* stone;
        engine::Sprite* tag;
        int shopId;
    };
    struct FreeTimer {
        engine::Label* price;
        engine::Sprite* stone;
        engine::Sprite* tag;
    };

    void initMainLayer();
    void initSummonButtons();
    void initTopBar();
    void initSpawnLayer();
    void initUnitInfoLayer();
    RigAniNode* makeLoopEffect(const char* name, const char* animation, engine::Vec2 at);

    void __refreshPrice();
    void updateFreeTimers();
    void updatePresentation(float dt);

    void __ShowSpawnList();
    void __UpdateSpawnedUnit();
    void updateSpawnedUnit_rare();
    bool showNextUnit(bool rare);
    void __RefreshSpawnUnitInfo(int templateId);
    void _onEndSpawnUnitEffect();
    void makeRareEffect();
    void makeRareFinish();
    void endPresentation();
    void requestNextCollectionReward();

    void _onBack();
    void _onResource(int tag);
    void _onBuy(int shopId);
    void _onSpawnOk();
    void _onDebate();
    static bool __IsEnoughSlot(const ShopTemplate& row);

    engine::Node* m_mainLayer = nullptr;
    engine::Sprite* m_eventBanner = nullptr;
    engine::Label* m_eventLabel = nullptr;
    std::vector<SummonButton> m_buttons;
    std::vector<FreeTimer> m_freeTimers;
    double m_eventCountdown = 0;  // Seconds.

    engine::Node* m_spawnLayer = nullptr;
    engine::Node* m_unitInfoLayer = nullptr;
    RigAniNode* m_drawEffect = nullptr;
    RigAniNode* m_rareEffect = nullptr;
    RigAniNode* m_rareFinish = nullptr;
    RigAniNode* m_freeEffect = nullptr;
    RigAniNode* m_premiumEffect = nullptr;
    RigAniNode* m_diamondEffect = nullptr;
    CharacterBase* m_unit = nullptr;
    int m_unitTemplateId = 0;
    kit::Button* m_okButton = nullptr;
    kit::Button* m_debateButton = nullptr;
    engine::Label* m_okLabel = nullptr;

    bool m_presenting = false;
    bool m_unitShown = false;
    bool m_rare = false;
    bool m_rarePending = false;
    bool m_rareNotYetShown = true;
};
