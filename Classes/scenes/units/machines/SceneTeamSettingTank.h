// The war-machine screen: every war machine in a strip, the chosen one standing with its stats and skills, its
// two-step level-up, its skills, taking it along, and how to get one that the player lacks.
#pragma once

#include <array>
#include <vector>

#include "data/items/ItemDataFwd.h"
#include "ui/SceneBase.h"

class HumanTank;
struct TankTemplate;
struct UserLevelTemplate;

namespace engine {
class Label;
class Node;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

class SceneTeamSettingTank : public SceneBase {
public:
    SceneTeamSettingTank();
    ~SceneTeamSettingTank() override;

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void updateBadge() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    static constexpr int kSkillSlots = 3;

    void _onSelectTank(int templateId);
    void _onUpgrade();
    void _onUpgradeConfirm();
    void _onSkill();
    void _onTeam();
    void _onBack();
    void _onInvite();
    void _onPlatformLogin();
    void onDetailUnitInfo(int unitId);

    void __initMainScene();
    void initTopUI();
    void __InitTankLayer();
    void __initTankButtonLayer();
    kit::Button* __CreateTankButton(int templateId);
    void __initTankInfoLayer();
    void __refreshTankButtonLayer();
    void __SelectTank(int templateId);
    void __refreshTankInfoLayer();
    void __UpdateRequireLayer();
    void __UpdateButtons(bool notOwned, bool isTeamTank, int tankClass);
    bool __IsAbleSkillUpgrade() const;
    engine::Node* getHeroSprite(int unitTemplateId);

    void fillStats(const HumanTank& preview);
    void fillSkillIcons();
    void setSkillIcon(int slot, std::string_view icon, int skillId);
    void setPreviewVisible(bool visible);
    void parkShownTank();
    /// The owned war machine of the shown kind; null when the player has none.
    ItemDataTankPtr shownTank() const;
    const TankTemplate* shownTemplate() const;
    static const UserLevelTemplate* playerRank();

    engine::Node* m_pTankButtonLayer = nullptr;
    engine::ScrollView* m_pTankButtonScrollView = nullptr;
    std::vector<kit::Button*> m_tankButtons;
    engine::Node* m_characterLayer = nullptr;
    HumanTank* m_pTank = nullptr;
    int m_shownTemplateId = 0;

    engine::Node* m_pInfoLayer = nullptr;
    engine::Node* m_statsLayer = nullptr;    // Rebuilt for each war machine.
    engine::Node* m_previewLayer = nullptr;  // What the next level brings, shown in the preview.
    engine::Node* m_barsLayer = nullptr;
    engine::Node* m_requireLayer = nullptr;
    bool m_bUpgradeRequested = false;
    bool m_bUpgradePreview = false;

    std::array<engine::Sprite*, kSkillSlots> m_pSkillIcon{};
    std::array<engine::Sprite*, kSkillSlots> m_skillTap{};
    std::array<engine::Label*, kSkillSlots> m_skillLevel{};
    std::array<engine::Vec2, kSkillSlots> m_skillIconPos{};
    int m_nTouchedSkillSlot = 0;
    engine::NineSlice* m_pSkillBadge = nullptr;

    kit::Button* m_upgradeButton = nullptr;
    kit::Button* m_lockedButton = nullptr;
    engine::Label* m_lockedLevel = nullptr;
    kit::Button* m_confirmButton = nullptr;
    engine::Label* m_confirmCost = nullptr;
    kit::Button* m_skillButton = nullptr;
    kit::Button* m_teamButton = nullptr;
};
