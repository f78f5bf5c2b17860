/*
 * Shows a page about the current world boss: its name, two captioned texts and an animated figure
 * made of a separate back part and the unit itself. initScene builds everything in one pass from
 * the boss id, and update then passes the frame time to the two animated nodes. Both can be
 * absent, so later methods test the pointers first. The back button is the one control, and it is
 * live between enableScene and disableScene.
 */
#include "modes/bosses/SceneWorldBossInfo.h"

#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

const SceneRow<SceneWorldBossInfo> kRow{SceneType::WorldBossInfo};

constexpr TextId kTitle{81009};
constexpr TextId kLegendCaption{81010};
constexpr TextId kTacticsCaption{81011};
constexpr TextId kLegend{81015};
constexpr TextId kTactics{81016};

constexpr std::string_view kBackPart = "nidhogg_back_001_01";

}  // namespace

SceneWorldBossInfo::SceneWorldBossInfo() {
    setType(SceneType::WorldBossInfo);
}

SceneWorldBossInfo::~SceneWorldBossInfo() = default;

void SceneWorldBossInfo::initScene() {
    SceneBase::initScene();
    const float middle = m_winSize.width / 2;
    const Vec2 centre = m_winSize.center();

    kit::image(this, "ui_nonpack/worldbosslobby_bg.png", centre);
    // The horizontal scale is the window width itself, so the image must be one unit wide to span
    // the screen exactly.
    kit::image(this, "ui_nonpack/common_header_bg.png", {.at = {middle, m_winSize.height}, .anchor = anchor::kTop})
        ->setScaleX(m_winSize.width);
    kit::label(this, kTitle,
               {.at = {middle - 192, 298}, .size = 19, .color = palette::kGold, .anchor = anchor::kLeft, .z = 1});
    m_backMenu = kit::group(this, {}, 1);
    kit::button(m_backMenu, kit::kBackButton, {middle - 216, 300}, [this] { onClose(); });

    const int bossId = UtilGame::getWorldBossCharacterID();
    // By this point the background, title and back button exist, so without a boss the page is
    // bare but can still be left. The back part and the unit are not created.
    if (bossId <= 0) {
        log("bossid = {} is nullptr", bossId);
        return;
    }
    // A missing template drops only the texts; the figure below is still requested with the same
    // id.
    if (const CharacterTemplate* boss = TemplateManager::sharedTemplateManager()->findCharacterTemplate(bossId)) {
        kit::image(this, "ui_nonpack/common_textshade_bg.png", {.at = {middle - 128, 164}, .scale = 2});
        const auto caption = [this, middle](TextId text, float y) {
            kit::label(this, text,
                       {.at = {middle - 228, y}, .size = 10, .color = palette::kGrey, .anchor = anchor::kLeft});
        };
        // Here y is the top edge and the text runs downwards, while a caption's y is its middle.
        // The tactics text starts at 96 and its box of 80 ends at 16.
        const auto description = [this, middle](TextId text, float y) {
            kit::label(this, text, {.at = {middle - 228, y}, .size = 12, .anchor = anchor::kTopLeft, .box = {184, 80}});
        };
        kit::label(
            this, boss->text1_id,
            {.at = {middle - 228, 222}, .size = 28, .color = palette::kRed, .anchor = anchor::kLeft, .outline = true});
        caption(kLegendCaption, 184);
        description(kLegend, 176);
        caption(kTacticsCaption, 104);
        description(kTactics, 96);
    }

    // The cache keeps the skeleton, so a second visit does not load it again.
    m_backPart = kit::skeleton(
        this, kBackPart,
        {.animation = "stand", .loop = true, .at = {middle + 130, m_winSize.height / 2 - 114}, .folder = "cha"});
    // The offset is from the window centre: at 480 by 320 the unit stands at (410, 60) and the
    // back part at (370, 46). Moving one means moving the other.
    if (CharacterBase* unit = CharacterManager::sharedCharacterManager()->createUnitNode(bossId, 1, 0, false)) {
        m_bossUnit = addChild(unit);
        m_bossUnit->setPosition(centre + Vec2{170, -100});
    }
}

// Only nodes held in members are removed here; initScene keeps no pointer to the labels and
// images.
void SceneWorldBossInfo::releaseScene() {
    SceneBase::releaseScene();
    removeAndClear(m_backMenu);
    removeAndClear(m_backPart);
    removeAndClear(m_bossUnit);
}

void SceneWorldBossInfo::update(float dt) {
    SceneBase::update(dt);
    if (m_backPart) m_backPart->update(dt);
    if (m_bossUnit) m_bossUnit->update(dt);
}

// Listeners are switched on the group that holds the back button, so a button added outside it
// would not follow.
void SceneWorldBossInfo::enableScene() {
    SceneBase::enableScene();
    if (m_backMenu) m_backMenu->resumeListeners();
}

void SceneWorldBossInfo::disableScene() {
    SceneBase::disableScene();
    if (m_backMenu) m_backMenu->pauseListeners();
}

void SceneWorldBossInfo::onClose() {
    SceneManager::sharedSceneManager()->changePreScene();
}
