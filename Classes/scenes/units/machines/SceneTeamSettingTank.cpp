/*
 * Runs the screen where a player looks over the war machines, upgrades one and picks the one to
 * take along. A button in the strip leads to __SelectTank, which builds a standing figure;
 * __refreshTankInfoLayer then derives the panel, skill icons and buttons from that figure and from
 * the owned item, if there is one. Server answers reach refreshScene, which mostly rebuilds by the
 * same path through __refreshTankButtonLayer. An upgrade takes two taps, with m_bUpgradeRequested
 * and m_bUpgradePreview carrying the state between the button handlers and onTouchesEnded.
 * initScene has to build the layers before the first refresh fills them.
 */
#include "scenes/units/machines/SceneTeamSettingTank.h"

#include <algorithm>
#include <cmath>

#include "battle/machine/HumanTank.h"
#include "battle/machine/TankInitData.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Command.h"
#include "foundation/vocabulary/Palette.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PushManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/CollectionTemplate.h"
#include "templates/progress/UserLevelTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// Pairs the scene type with this class. The constructor passes the same type to setType, so the
// two must stay equal.
const SceneRow<SceneTeamSettingTank> kRow{SceneType::TeamSettingTank};

constexpr TextId kTitle{8721};
constexpr TextId kTimes{8722};
constexpr TextId kLevelCaption{8632};
// First of kRowCaptions consecutive text ids: fillStats adds the row number to it, so rows 0 to 5
// read texts 9200 to 9205.
constexpr TextId kFirstRowCaption{9200};
constexpr TextId kHealingCaption{720005206};
constexpr TextId kUpgrade{8713};
constexpr TextId kTopLevel{8723};
constexpr TextId kNeedsPlayerLevel{8719};
constexpr TextId kAtTopLevel{8724};
constexpr TextId kSkills{8704};
constexpr TextId kInUse{8604};
constexpr TextId kTakeAlong{8605};
constexpr TextId kHowToGet{9207};
constexpr TextId kInvite{9209};
constexpr TextId kLinkAccount{720000812};

constexpr int kRowCaptions = 6;
// Tag of the level-up effect on the scene, by which refreshScene finds and removes an earlier one
// before it adds the next.
constexpr int kLevelUpBadgeTag = 1500;
constexpr int kCharacterLayerTag = 10;
constexpr int kGuideUpgrade = 101;
constexpr int kGuideSkill = 102;
// Opacity out of 255, so about 30 percent. It marks the upgrade button at the top level and the
// team button of the machine already in use.
constexpr int kDimmedOpacity = 76;
// Half the side of the square around a skill icon's centre in which onTouchesBegan accepts a
// touch, in screen points.
constexpr float kSkillTouchReach = 20;
constexpr float kRequireMargin = 8;
// The standing war machine is drawn a little smaller than in battle, so that its shield stays off the panel.
constexpr float kStandingScale = 0.8f;

constexpr float kStripHeight = 62;
// Distance between neighbouring buttons in the strip. The container width and the opening scroll
// offset are computed from it too, so all three move together.
constexpr float kStripStep = 57;
constexpr float kStripFirstX = 91;
constexpr Color3 kNotOwned{135, 135, 135};
constexpr Color3 kNotCollected{75, 75, 75};
constexpr Color3 kCostInk{61, 43, 43};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

int highestTankLevel() {
    return tables().globals().m_maxTankLevel;
}

// Compares unique ids, so it asks about this very item and not just its template. It is false for
// a null tank and when no party tank is set, which lets callers pass a machine the player lacks.
bool isPartyTank(const ItemDataTank* tank) {
    const ItemDataTankPtr party = owned().getSelectedTankItemData();
    return tank && party && party->m_uniqueId == tank->m_uniqueId;
}

std::string levelText(int level) {
    return formatText(kLevelCaption) + "." + std::to_string(level);
}

/// The level digits, which count from "." in the digit map.
CharMapLabel* digits(Node* parent, int number, Vec2 at, Color3 color) {
    // In ASCII '0' comes two places after '.', so digit n sits in cell n + 2 of the map, each cell
    // being 10 by 16: a 7 is drawn from cell 9.
    auto* label = CharMapLabel::create(std::to_string(number), "ui_nonpack/common_number_32pt.png", {10, 16}, '.');
    if (!label) return nullptr;
    parent->addChild(label);
    label->setPosition(at);
    label->setColor(color);
    return label;
}

// How a war machine that the player lacks is won: by a collection, by invitations or by a linked account.
constexpr int kGainedByCollection = 1;
constexpr int kGainedByInvites = 2;
constexpr int kGainedByLinkedAccount = 3;

constexpr double kEnergyCap = 160;
constexpr double kRegenerationCap = 100;

/// The energy gauge's width: in steps of five, and one point past the track's 80 when the energy is full.
float energyWidth(double energy) {
    if (energy == 0) return 0;
    if (energy == kEnergyCap) return 81;
    const double x = energy * 80 / kEnergyCap;
    // Truncation drops the unfinished step: energy 75 gives x = 37.5, seven whole steps, so a
    // width of 35.5. Energy 8 gives x = 4 and still leaves a sliver of 0.5. Full energy is caught
    // earlier because this formula would give it 80.5 and not 81.
    return static_cast<float>(5 * std::trunc(x / 5) + 0.5);
}

// Returns ten times the regeneration, rounded to one decimal: 0.537 becomes 53.7, rounds to 54 and
// comes back as 5.4. The gauge and its number both use this scaled value.
double tenthsOf(double regeneration) {
    return std::round(regeneration * 10 * 10) / 10;
}

// Scales a value from tenthsOf, not the raw regeneration, onto the track: 50 gives 39.75 points.
// Zero and the full 100 are set apart to get exact ends.
float regenerationWidth(double r) {
    if (r == 0) return 0;
    if (r == kRegenerationCap) return 80;
    return static_cast<float>(r * 79.5 / kRegenerationCap);
}

Sprite* gaugeBar(Node* parent, std::string_view image, Vec2 at, float width, float height) {
    Sprite* bar = kit::image(parent, image, {.at = at, .anchor = anchor::kLeft});
    // Crops the picture to the wanted width, so a short bar shows the left part of the image
    // unsqueezed. The left anchor keeps its start in place whatever the width.
    bar->setTextureRect({0, 0, width, height});
    return bar;
}

}  // namespace

SceneTeamSettingTank::SceneTeamSettingTank() {
    setType(SceneType::TeamSettingTank);
    team().initNetworkUse();
    setEnable(true);
}

SceneTeamSettingTank::~SceneTeamSettingTank() = default;

void SceneTeamSettingTank::initScene() {
    log("[SceneTeamSettingTank::initScene]");
    PushManager::getInstance()->adbrixRetention("openTank");
    setEnable(true);
    // Both upgrade flags start cleared, so the first refresh draws the plain panel and a tap left
    // over from an earlier visit cannot open the preview.
    m_bUpgradePreview = false;
    m_bUpgradeRequested = false;
    SceneBase::initScene();
    SpriteFrameCache::get().addSheet("ui/ui_team.plist");
    // The portraits in __UpdateRequireLayer depend on the collection state, so refreshScene
    // redraws that layer on RefreshCode::CollectionInfo.
    NetworkManager::sharedNetworkManager()->requestCollectionInfo(CollectionKind::Units);

    // The order matters: __refreshTankButtonLayer ends in __SelectTank, which uses the character
    // layer, the strip's buttons and the info layers at once. It must therefore come after the
    // calls that create them.
    __initMainScene();
    initTopUI();
    __InitTankLayer();
    __initTankButtonLayer();
    __initTankInfoLayer();
    __refreshTankButtonLayer();

    const int count = tables().getTankTemplateCount();
    const int index = std::max(tables().getIndexByTankTemplateID(team().getSelectedTankTemplateID()), 0);
    // Scrolls the selected button to the left side. Button i starts at 91 + 57i, so an offset of
    // -57i - 15 puts it at x = 76. The second value limits the scroll near the end of the strip:
    // with a width of 568 and 20 machines it is 568 - 1197 = -629, so index 3 keeps its -186 while
    // index 15, wanting -870, stops at -629.
    const float offset = std::max(-kStripStep * static_cast<float>(index) - 15,
                                  m_winSize.width - (kStripStep * static_cast<float>(count) + kStripStep));
    m_pTankButtonScrollView->setContentOffset({offset, 0});

    NewObjectManager::sharedInstance()->SetContentsButtonStatus(0, 2, ContentsButtonState::Open);
    CookieManager* cookies = CookieManager::sharedCookieManager();
    // Asks for the reward of a completed collection. refreshScene repeats this test after
    // RefreshCode::CollectionRewardChecked, so further completed ones are asked for one at a time.
    if (cookies->HasCompleteTankCollection()) {
        NetworkManager::sharedNetworkManager()->requestCollectionRewardUnitSet(cookies->GetCompleteTankCollection());
    }
    const TankTemplate* linkReward = tables().findTankTemplate(tables().globals().m_platformTankId);
    // Asks for the linked-account machine only while the player lacks it and its template exists
    // in the tables.
    if (linkReward && !owned().getItemDataTank(linkReward->id)) {
        NetworkManager::sharedNetworkManager()->requestSocialLoginTankReward();
    }
}

void SceneTeamSettingTank::__initMainScene() {
    kit::image(this, "ui_nonpack/menu_tank_bg.png", {.at = {m_winSize.width / 2, 0}, .anchor = anchor::kBottom});
    kit::label(this, kTitle, {.at = {44, 300}, .size = 17, .color = palette::kGold, .anchor = anchor::kLeft, .z = 2});
    kit::Button* back = kit::button(this, kit::kBackButton, Vec2{20, 300}, [this] { _onBack(); });
    back->setGuarded(false);
    back->setSound(SoundId::None);
    back->setZOrder(2);
}

void SceneTeamSettingTank::initTopUI() {
    initTopMenu(TopSlot::Gold, m_winSize.width / 2 + 52);
    initTopMenu(TopSlot::Diamond, m_winSize.width / 2 + 129);
    refreshResource();
    createSideButton();
    createChatButton();
}

void SceneTeamSettingTank::__InitTankLayer() {
    CharacterManager* characters = CharacterManager::sharedCharacterManager();
    // Empties the character manager before it is given this screen's layer, so that no characters
    // from an earlier scene remain in it.
    characters->delAll();
    auto layer = makeRef<Layer>();
    m_characterLayer = addChild(layer.get(), 1, kCharacterLayerTag);
    characters->setCharacterLayer(m_characterLayer);
}

void SceneTeamSettingTank::__initTankButtonLayer() {
    const int count = tables().getTankTemplateCount();
    auto strip = makeRef<LayerColor>(Color4{20, 16, 14, 200}, Size{m_winSize.width, kStripHeight});
    m_pTankButtonLayer = strip.get();
    auto view = makeRef<ScrollView>(Size{m_winSize.width, kStripHeight});
    m_pTankButtonScrollView = addChild(view.get(), 3);
    m_pTankButtonScrollView->setDirection(ScrollView::Direction::Horizontal);
    // The strip has to join the scroll view before this function ends, since the local reference
    // that created it goes away here and the member is used from then on.
    m_pTankButtonScrollView->addChild(m_pTankButtonLayer);
    // Wider than the buttons alone by three steps of 57, which leaves room for the first button's
    // start at 91 and for some space after the last one.
    const float width = kStripStep * static_cast<float>(count) + 171;
    m_pTankButtonScrollView->setContainerSize({width, kStripHeight});
    m_pTankButtonLayer->setContentSize({width, kStripHeight});

    m_tankButtons.clear();
    for (int index = 0; index < count; ++index) {
        kit::Button* button = __CreateTankButton(tables().getTankTemplateIdByIndex(index));
        // A null button is stored as well, so that a position in m_tankButtons stays equal to the
        // template index. __SelectTank compares the two, and the loops over the list skip the
        // nulls.
        m_tankButtons.push_back(button);
        if (!button) continue;
        button->setAnchorPoint(anchor::kLeft);
        button->setPosition(kStripFirstX + kStripStep * static_cast<float>(index), kStripHeight / 2);
    }
}

// Builds one strip button in its locked look; __refreshTankButtonLayer later sets what depends on
// ownership. The children get names because that method finds them by name, and it uses "flag",
// "lock" and "level" without a null test, so renaming one here means changing it there. Returns
// null for an unknown template.
kit::Button* SceneTeamSettingTank::__CreateTankButton(int templateId) {
    const TankTemplate* row = tables().findTankTemplate(templateId);
    if (!row) return nullptr;
    const auto face = [&] {
        Sprite* frame = kit::sprite(fmt::format("ui_nonpack/b_tank_bg_tier{:02}.png", row->tier));
        kit::overlay(frame, fmt::format("ui_nonpack/b_tank_{:04}.png", row->class_));
        // Lets the grey tint for a machine not owned reach the portrait laid over the frame, and
        // not just the frame.
        frame->setCascadeColorEnabled(true);
        return frame;
    };
    // Each button state needs a sprite of its own, since a node can hang under one parent at a
    // time.
    Sprite* normal = face();
    Sprite* pressed = face();
    Sprite* shown = face();
    kit::overlay(shown, "ui_nonpack/b_tank_tap.png");

    kit::Button* button =
        kit::faceButton(m_pTankButtonLayer, normal, pressed, {}, [this, templateId] { _onSelectTank(templateId); });
    // The disabled state stands for "selected": __SelectTank disables the button of the shown
    // machine, which brings up this picture and also stops a second tap on it.
    button->setDisabledImage(shown);
    button->setName("TankButton");
    // The tag carries the template id, by which __refreshTankButtonLayer looks up the owned item.
    button->setTag(templateId);
    button->setGuarded(false);

    const Size size = normal->getContentSize();
    Sprite* flag = kit::image(button, "ui_nonpack/b_tank_flag_part.png", {.at = {10, size.height - 10}, .z = 2});
    flag->setName("flag");
    flag->setVisible(false);
    kit::image(button, "ui_nonpack/b_unit_locked.png", {.at = size.center(), .z = 2})->setName("lock");

    Sprite* plate = kit::image(button, "ui_nonpack/b_unit_lvl_bg.png", {.at = {size.width / 2, 8}, .z = 2});
    plate->setName("level");
    plate->setVisible(false);
    plate->setColor(TeamUIManager::getTierColor(row->tier));
    // Keeps the tier colour on the plate itself, so that the level text on it stays in its own
    // colour.
    plate->setCascadeColorEnabled(false);
    kit::label(plate, formatText(kLevelCaption) + ".", {.at = {2, 5}, .size = 7, .anchor = anchor::kLeft})
        ->setName("caption");
    kit::label(plate, "", {.at = {22, 5}, .size = 7, .anchor = anchor::kRight})->setName("number");

    kit::tierStars(button, row->tier, {.at = {size.width / 2, 50}, .z = 2});
    if (NineSlice* badge = TeamUIManager::makeBadgeSprite(BadgeKind::Upgradable, 1)) {
        button->addChild(badge, 3);
        badge->setPosition(45, 45);
        badge->setName("upgradable");
        badge->setVisible(false);
    }
    // This badge gets no name, because no refresh touches it: it stays until the button goes. The
    // list of new machines is released in releaseScene.
    if (NewObjectManager::sharedInstance()->IsNewTank(templateId)) {
        if (NineSlice* badge = TeamUIManager::MakeNewBadge()) {
            button->addChild(badge, 3);
            badge->setPosition(size.center());
        }
    }
    return button;
}

// Brings the strip in line with the owned items, then selects the current template again, which
// rebuilds the figure, the panel and the action buttons. It is therefore the full refresh of the
// screen, used after each change to an item or to the party.
void SceneTeamSettingTank::__refreshTankButtonLayer() {
    const UserLevelTemplate* rank = playerRank();
    for (kit::Button* button : m_tankButtons) {
        if (!button) continue;
        const ItemDataTankPtr tank = owned().getItemDataTank(button->getTag());
        // The three faces are separate sprites, so each is tinted; otherwise the grey would vanish
        // or return as the button changes state.
        for (Node* face : {button->getNormalImage(), button->getPressedImage(), button->getDisabledImage()}) {
            if (face) face->setColor(tank ? palette::kWhite : kNotOwned);
        }
        button->getChildByName("flag")->setVisible(tank && isPartyTank(tank.get()));
        button->getChildByName("lock")->setVisible(!tank);
        Node* plate = button->getChildByName("level");
        plate->setVisible(tank != nullptr);
        if (tank) {
            if (auto* number = dynamic_cast<Label*>(plate->getChildByName("number")))
                number->setText(std::to_string(tank->m_level));
        }
        Node* badge = button->getChildByName("upgradable");
        if (!badge) continue;
        if (!tank) {
            badge->setVisible(false);
        } else if (rank) {
            // Shows the badge while the player's level allows a higher machine level: with an
            // unlock level of 12 it shows at 11 and goes at 12. Gold is not looked at here.
            // Without a rank row the badge keeps its last state.
            badge->setVisible(tank->m_level < rank->tank_unlock_level);
        }
    }
    __SelectTank(team().getSelectedTankTemplateID());
}

void SceneTeamSettingTank::_onSelectTank(int templateId) {
    // disableScene clears this flag and enableScene sets it again, so taps on the strip do nothing
    // while the screen is disabled.
    if (!isEnable()) return;
    // The choice is stored in the team manager first, because __refreshTankButtonLayer reads it
    // back there; otherwise the next refresh would return to the earlier machine.
    team().selectTankTemplateID(templateId);
    removeGuideBt(kGuideUpgrade);
    removeGuideBt(kGuideSkill);
    __SelectTank(templateId);
}

// Marks the template's button and replaces the standing figure with a new one at the owned level,
// or at level 1 with skill levels of 0 if the player lacks the machine. An id with no template
// leaves the present figure and panel alone.
void SceneTeamSettingTank::__SelectTank(int templateId) {
    const int shownIndex = tables().getIndexByTankTemplateID(templateId);
    for (std::size_t index = 0; index < m_tankButtons.size(); ++index) {
        if (!m_tankButtons[index]) continue;
        // The shown war machine's button shows its disabled picture, which carries the selection mark.
        const bool selectable = static_cast<int>(index) != std::max(shownIndex, 0);
        m_tankButtons[index]->setEnabled(selectable);
        m_tankButtons[index]->setBright(selectable);
    }

    const TankTemplate* row = tables().findTankTemplate(templateId);
    if (!row) return;
    // From here on shownTemplate and shownTank answer for the new machine. It must be set before
    // __refreshTankInfoLayer, which works through both.
    m_shownTemplateId = templateId;
    const ItemDataTankPtr tank = owned().getItemDataTank(templateId);
    TankInitData data{.kind = static_cast<TankKind>(row->class_),
                      .m_level = tank ? tank->m_level : 1,
                      .position = {m_winSize.width / 2 - 110, 74}};
    // Skill slots count from 1 in the item, the init data and the template, so entry 0 is passed
    // over. The icon arrays of this class count from 0 instead.
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        data.skillLevels[static_cast<std::size_t>(slot)] =
            tank ? tank->m_skillLevels[static_cast<std::size_t>(slot)] : 0;
    }

    // The layer is cleared along with the old figure, since initHumanTank is given this layer
    // again and what it held belongs to the machine now leaving.
    m_characterLayer->removeAllChildren();
    if (m_pTank) removeChild(m_pTank);
    m_pTank = HumanTank::create();
    addChild(m_pTank, 2);
    m_pTank->initHumanTank(m_characterLayer, data, false);
    m_pTank->setScale(kStandingScale);
    if (!tank) m_pTank->setColor(kNotOwned);
    // Hands over the new figure in place of the one just taken out of the scene. update() runs the
    // manager each frame, so it must not be left with the old one.
    CharacterManager::sharedCharacterManager()->setHumanTank(m_pTank);
    __refreshTankInfoLayer();
}

// Creates the panel, its layers and the action buttons once; later refreshes only refill or toggle
// them. Upgrade, locked and confirm share one place, and __UpdateButtons sees to it that at most
// one of them shows.
void SceneTeamSettingTank::__initTankInfoLayer() {
    m_pInfoLayer = kit::group(this, {m_winSize.width / 2 - 18, 102}, 2);
    kit::image(m_pInfoLayer, "team_tank_info_bg.png", {.at = {128, 90}});
    m_statsLayer = kit::group(m_pInfoLayer);
    // The next level's gauges lie here under the current ones, so that just the part by which they
    // are longer can be seen.
    m_previewLayer = kit::group(m_pInfoLayer, {}, 1);
    m_barsLayer = kit::group(m_pInfoLayer, {}, 2);  // The current gauges, over those of the next level.
    m_requireLayer = kit::group(this, {}, 2);

    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        const Vec2 at{222, 112 - 38 * static_cast<float>(slot - 1)};
        m_skillLevel[index] = kit::label(
            m_pInfoLayer, "", {.at = at + Vec2{0, -19}, .size = 8, .color = palette::kGold, .outline = true});
        // Kept in screen coordinates, because onTouchesBegan compares them with touch locations.
        // With a width of 568 the panel stands at (266, 102), so slot 1 lies at (488, 214), and
        // the next slots are each 38 lower.
        m_skillIconPos[index] = m_pInfoLayer->getPosition() + at;
        // Until a war machine stands, its slots hold an empty icon that answers no touch.
        setSkillIcon(slot, "b_skill_null.png", 0);
        m_pSkillIcon[index]->setVisible(false);
    }

    const float right = m_winSize.width / 2;
    m_skillButton = kit::button(this, kit::kSmallButton, kSkills, {right + 17, 86}, [this] { _onSkill(); });
    // The badge may be null, which is why __UpdateButtons tests it again before showing it.
    if ((m_pSkillBadge = TeamUIManager::makeBadgeSprite(BadgeKind::Notification, 1))) {
        m_skillButton->addChild(m_pSkillBadge, 3);
        m_pSkillBadge->setPosition(52, 26);
    }
    m_teamButton = kit::button(this, kit::kSmallConfirmButton, kTakeAlong, {right + 78, 86}, [this] { _onTeam(); });

    // Upgrade takes effect when the touch ends on the screen itself, so its button lets the touch go on.
    const Vec2 upgradeAt{right + 174, 86};
    m_upgradeButton = kit::button(this, kit::kWideConfirmButton, kUpgrade, upgradeAt, [this] { _onUpgrade(); });
    m_upgradeButton->setPassesTouchesOn(true);
    m_lockedButton = kit::button(this, kit::kWideButton, upgradeAt, [this] { _onUpgrade(); });
    m_lockedButton->setPassesTouchesOn(true);
    // Their handlers click only once they act.
    m_upgradeButton->setSound(SoundId::None);
    m_lockedButton->setSound(SoundId::None);
    kit::label(m_lockedButton, kUpgrade, {.at = {50, 20}, .size = 15, .color = palette::kRed});
    Sprite* plate = kit::image(m_lockedButton, "ui_nonpack/team_tank_lock_lvl_bg.png", {.at = {104, 20}});
    m_lockedLevel = kit::label(plate, "", {.at = {17, 8}, .size = 10});
    // Unlike the two buttons before it, this one is not told to pass its touch on: a touch end
    // that reaches onTouchesEnded during the preview closes the preview.
    m_confirmButton = kit::button(this, kit::kWideConfirmButton, upgradeAt, [this] { _onUpgradeConfirm(); });
    m_confirmButton->setSound(SoundId::None);
    kit::image(m_confirmButton, ResourceManager::getSmallResourceIconName(ResourceType::Gold), {20, 20});
    m_confirmCost = kit::label(m_confirmButton, "", {.at = {32, 20}, .size = 13, .anchor = anchor::kLeft});
    kit::label(m_confirmButton, kUpgrade,
               {.at = {120, 20}, .size = 13, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    // Hidden until __UpdateButtons decides which of them apply to the shown machine.
    for (kit::Button* button : {m_skillButton, m_teamButton, m_upgradeButton, m_lockedButton, m_confirmButton})
        button->setVisible(false);
}

// Refills the panel from the standing figure and from a second figure one level higher. It does
// nothing until a template is shown and its figure exists, and fillStats and fillSkillIcons rely
// on that test.
void SceneTeamSettingTank::__refreshTankInfoLayer() {
    log("[SceneTeamSettingTank::__refreshTankInfoLayer]");
    const TankTemplate* row = shownTemplate();
    if (!row || !m_pTank) return;
    const ItemDataTankPtr tank = shownTank();

    // The level is held at the highest one, so a machine already there is compared with itself and
    // its increases come to zero. Just the stats of this second figure are read; the skill icons
    // come from the standing one.
    TankInitData next{.kind = static_cast<TankKind>(row->class_),
                      .m_level = std::min(m_pTank->getLevel() + 1, highestTankLevel()),
                      .skillLevels = {1, 0, 0, 0}};
    // The preview figure never joins the scene, so this reference is what holds it until the stats
    // have been read.
    const RefPtr<HumanTank> preview(HumanTank::create());
    preview->initHumanTank(nullptr, next, false);
    fillStats(*preview);
    fillSkillIcons();
    setPreviewVisible(m_bUpgradePreview);
    __UpdateRequireLayer();
    __UpdateButtons(!tank, isPartyTank(tank.get()), row->class_);
}

// Needs a known template and a standing figure, both checked by the caller. It rebuilds the three
// layers from scratch and always fills the next level's layer too, so opening the preview is a
// matter of showing that layer.
void SceneTeamSettingTank::fillStats(const HumanTank& preview) {
    const TankTemplate& row = *shownTemplate();
    m_statsLayer->removeAllChildren();
    m_previewLayer->removeAllChildren();
    m_barsLayer->removeAllChildren();
    const Color3 tierColor = TeamUIManager::getTierColor(row.tier);

    Sprite* plate = kit::image(m_statsLayer, "ui_nonpack/team_tank_lvl_bg.png", {.at = {24, 158}});
    plate->setColor(tierColor);
    if (CharMapLabel* level = digits(plate, m_pTank->getLevel(), {14, 13}, tierColor)) level->setScale(0.7f);
    kit::tierStars(m_statsLayer, row.tier, {.at = {44, 168}, .anchor = anchor::kLeft});
    kit::label(m_statsLayer, row.text1_id, {.at = {42, 153}, .size = 21, .color = tierColor, .anchor = anchor::kLeft});
    kit::label(m_statsLayer, row.text2_id,
               {.at = {10, 137}, .size = 9, .color = palette::kGrey, .anchor = anchor::kTopLeft, .box = {236, 0}});

    constexpr float kCaptionX = 64;
    constexpr float kValueX = 70;
    // Rows run downwards from 100 in steps of 15, so row 5, the regeneration, lies at 25.
    const auto rowY = [](int row) { return 100 - 15 * static_cast<float>(row); };
    for (int caption = 0; caption < kRowCaptions; ++caption) {
        TextId text{static_cast<int>(kFirstRowCaption) + caption};
        if (caption == 1 && m_pTank->isRusalka()) text = kHealingCaption;
        kit::label(m_statsLayer, text,
                   {.at = {kCaptionX, rowY(caption)}, .size = 10, .color = palette::kGold, .anchor = anchor::kRight});
    }
    // Puts the arrow and the gain just right of a value. It takes the label's x as its left edge,
    // so the label must be anchored there and already placed: one at 70 that is 24 wide puts the
    // arrow at 100 and the amount at 107.
    const auto increase = [&](int line, Node* after, const std::string& amount) {
        const float x = after->getPositionX() + after->getContentSize().width + 6;
        kit::image(m_previewLayer, "ui_nonpack/common_upgrade_arrow.png", {.at = {x, rowY(line)}});
        kit::label(m_previewLayer, amount,
                   {.at = {x + 7, rowY(line)}, .size = 10, .color = palette::kGreen, .anchor = anchor::kLeft});
    };

    const long hp = std::lround(m_pTank->getHPMax());
    Label* hpLabel =
        kit::label(m_statsLayer, fmt::format("{}", hp),
                   {.at = {kValueX, rowY(0)}, .size = 10, .color = palette::kWhite, .anchor = anchor::kLeft});
    // Both values are rounded before they are subtracted, so the figures on screen add up: 100.4
    // and 110.5 show as 100 and a gain of 11, whereas the raw difference of 10.1 would show 10.
    increase(0, hpLabel, fmt::format("{}", std::lround(preview.getHPMax()) - hp));

    const int missiles = m_pTank->getMissileCount();
    const float power = m_pTank->getAttackPower();
    Label* attack =
        kit::label(m_statsLayer, fmt::format("{}", missiles),
                   {.at = {kValueX, rowY(1)}, .size = 10, .color = palette::kWhite, .anchor = anchor::kLeft});
    Label* times = kit::label(m_statsLayer, kTimes, {.size = 10, .color = palette::kWhite});
    Label* amount =
        kit::label(m_statsLayer, UtilString::getDoubleString(power, 1), {.size = 10, .color = palette::kWhite});
    // The three parts get their places here, and increase() needs the final position of the last
    // one, so this call has to come first.
    kit::lineUp({attack, times, amount}, {kValueX, rowY(1)});
    increase(1, amount, UtilString::getDoubleString(preview.getAttackPower() - power, 1));

    kit::label(m_statsLayer, row.text3_id,
               {.at = {kValueX, rowY(2)}, .size = 10, .color = palette::kWhite, .anchor = anchor::kLeft});
    kit::label(m_statsLayer, row.text4_id,
               {.at = {kValueX, rowY(3)}, .size = 10, .color = palette::kWhite, .anchor = anchor::kLeft});

    kit::image(m_statsLayer, "ui_nonpack/team_tank_energy_gauge_bg.png", {.at = {kValueX + 41, rowY(4)}});
    // With energy 100 now and 110 next the widths are 50.5 and 55.5, so 5 points of the lower bar
    // stick out. A rise from 100 to 105 stays within one step and shows no difference.
    gaugeBar(m_previewLayer, "ui_nonpack/team_tank_energy_gauge_bar_next.png", {kValueX, rowY(4)},
             energyWidth(preview.getEnergy()), 8);
    gaugeBar(m_barsLayer, "ui_nonpack/team_tank_energy_gauge_bar.png", {kValueX, rowY(4)},
             energyWidth(m_pTank->getEnergy()), 8);

    // Both levels are rounded before the subtraction, so that the gain printed below fits the
    // value beside it: 5.4 and 5.7 give 0.3.
    const double r = tenthsOf(m_pTank->getEnergyRegeneration());
    const double nextR = tenthsOf(preview.getEnergyRegeneration());
    kit::image(m_statsLayer, "ui_nonpack/team_tank_energy_gauge_bg.png", {.at = {kValueX + 41, rowY(5)}});
    gaugeBar(m_previewLayer, "ui_nonpack/team_tank_recharge_gauge_bar_next.png", {kValueX, rowY(5)},
             regenerationWidth(nextR), 7);
    gaugeBar(m_barsLayer, "ui_nonpack/team_tank_recharge_gauge_bar.png", {kValueX, rowY(5)}, regenerationWidth(r), 7);
    Label* rLabel =
        kit::label(m_statsLayer, UtilString::getDoubleString(r, 1),
                   {.at = {kValueX + 87, rowY(5)}, .size = 10, .color = palette::kWhite, .anchor = anchor::kLeft});
    increase(5, rLabel, UtilString::getDoubleString(nextR - r, 1));
}

// Sets each slot's picture, level text and tooltip id. A slot without a base skill gets the empty
// picture and id 0. Otherwise the figure's own skill comes first, with its level; if the figure
// has none, the template's base skill is shown without a level.
void SceneTeamSettingTank::fillSkillIcons() {
    const TankTemplate& row = *shownTemplate();
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        Label* level = m_skillLevel[index];
        const int baseId = row.skills[static_cast<std::size_t>(slot)];
        level->setVisible(false);
        if (baseId == 0) {
            setSkillIcon(slot, "b_skill_null.png", 0);
            continue;
        }
        const SkillTemplate* skill = m_pTank->getSkillTemplate(slot);
        if (skill) {
            level->setVisible(true);
            level->setText(levelText(m_pTank->getSkillLevel(slot)));
        } else {
            skill = tables().findSkillTemplate(baseId);
        }
        // A skill whose icon is "empty" gets the blank picture but keeps its id, so touching it
        // still brings up the tooltip.
        const bool drawn = skill && skill->icon != "empty";
        setSkillIcon(slot, drawn ? skill->icon : "b_skill_null.png", skill ? skill->id : 0);
    }
}

// Replaces the icon of a slot counted from 1. The touch mark is a child of the icon and leaves
// with it, so m_skillTap is set anew as well; onTouchesEnded would otherwise reach for a mark that
// is gone.
void SceneTeamSettingTank::setSkillIcon(int slot, std::string_view icon, int skillId) {
    const auto index = static_cast<std::size_t>(slot - 1);
    if (m_pSkillIcon[index]) m_pInfoLayer->removeChild(m_pSkillIcon[index]);
    // The stored place is in screen coordinates while the icon hangs in the panel, so the panel's
    // position is taken off again.
    m_pSkillIcon[index] = kit::image(m_pInfoLayer, kit::uiFile(icon),
                                     {.at = m_skillIconPos[index] - m_pInfoLayer->getPosition(), .scale = 0.6f});
    // The tag holds the skill id for the tooltip; onTouchesBegan passes over tags of zero or less.
    m_pSkillIcon[index]->setTag(skillId);
    m_skillTap[index] = kit::overlay(m_pSkillIcon[index], "ui_nonpack/b_skill_tap.png", 1);
    m_skillTap[index]->setVisible(false);
}

void SceneTeamSettingTank::setPreviewVisible(bool visible) {
    m_previewLayer->setVisible(visible);
}

// Shows how to get a machine the player lacks. The layer is emptied first, so for an owned
// machine, or with no template, nothing remains of an earlier hint.
void SceneTeamSettingTank::__UpdateRequireLayer() {
    m_requireLayer->removeAllChildren();
    const TankTemplate* row = shownTemplate();
    if (!row || shownTank()) return;

    // The caption and the way to get it make one line under the panel, clear of the figure's shield and within
    // the screen's right edge.
    const float left = m_winSize.width / 2 - 5;
    Label* caption = kit::label(m_requireLayer, kHowToGet, {.size = 11, .color = palette::kGold});
    // The width left for the text after the line's start, the caption and the gap of 3 that lineUp
    // adds below. With a screen of 568 and a caption 60 wide it is 560 - (279 + 2 + 60 + 3) = 216.
    const float room = m_winSize.width - kRequireMargin - (left + 2 + caption->getBoundingBox().width + 3);
    Label* text = kit::label(m_requireLayer, row->text5_id, {.size = 11, .fit = room});
    kit::lineUp({caption, text}, {left + 2, 96}, anchor::kLeft, 3);

    switch (row->gain_type) {
        case kGainedByCollection: {
            const CollectionTemplate* collection = tables().findTankCollectionTemplateByTankID(row->id);
            if (!collection) break;
            float x = left + 12;
            for (const int unitId : collection->template_ids) {
                // Units without a template or an icon are skipped before x moves on, so the
                // portraits stay side by side, 32 apart.
                if (!tables().findCharacterTemplate(unitId)) continue;
                Node* portrait = getHeroSprite(unitId);
                if (!portrait) continue;
                portrait->setPosition(x, 76);
                x += 32;
            }
            break;
        }
        case kGainedByInvites:
            kit::button(m_requireLayer, kit::kMediumButton, kInvite, {left + 50, 76}, [this] { _onInvite(); });
            break;
        case kGainedByLinkedAccount:
            kit::button(m_requireLayer, kit::kMediumButton, kLinkAccount, {left + 50, 76},
                        [this] { _onPlatformLogin(); });
            break;
        default: break;
    }
}

// Makes a portrait button that opens the unit's details and already hangs in m_requireLayer, so
// the caller just sets its position. Returns null if the unit has no icon.
Node* SceneTeamSettingTank::getHeroSprite(int unitTemplateId) {
    const auto face = [&](bool selected) -> Node* {
        Sprite* icon = TeamUIManager::getUnitIconSprite(unitTemplateId);
        if (!icon) return nullptr;
        // A hero not yet collected shows darkened on its frame.
        Node* hero = icon->getChildByTag(TeamUIManager::kUnitIconTag);
        if (hero && GameDataManager::sharedGameDataManager()->getCollectionState(unitTemplateId) == 0)
            hero->setColor(kNotCollected);
        if (selected) {
            kit::overlay(icon, "ui_nonpack/b_unit_tap.png", 3);
            icon->setColor(palette::kPressed);
        }
        return icon;
    };
    Node* normal = face(false);
    Node* pressed = face(true);
    if (!normal || !pressed) return nullptr;
    kit::Button* button = kit::faceButton(m_requireLayer, normal, pressed, {},
                                          [this, unitTemplateId] { onDetailUnitInfo(unitTemplateId); });
    button->setTag(unitTemplateId);
    button->setScale(0.6f);
    button->setGuarded(false);
    return button;
}

void SceneTeamSettingTank::onDetailUnitInfo(int unitId) {
    if (isVisibleSideLayer()) return;
    // The unit id travels to the popup through the cookie manager, so it must be stored before the
    // popup opens.
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, unitId, 0);
    kit::open(PopupType::UnitInfo);
}

// Shows the buttons that fit the state. Everything is hidden first, and a machine not owned stops
// there. notOwned must match shownTank(), whose result is used after that without a null test.
void SceneTeamSettingTank::__UpdateButtons(bool notOwned, bool isTeamTank, int tankClass) {
    (void)tankClass;
    for (kit::Button* button : {m_skillButton, m_teamButton, m_upgradeButton, m_lockedButton, m_confirmButton})
        button->setVisible(false);
    if (notOwned) return;
    const ItemDataTankPtr tank = shownTank();

    m_upgradeButton->setVisible(!m_bUpgradePreview);
    m_confirmButton->setVisible(m_bUpgradePreview);
    m_skillButton->setVisible(true);
    m_teamButton->setVisible(true);

    const bool skillUpgradable = __IsAbleSkillUpgrade();
    if (Label* caption = m_skillButton->getCaption())
        caption->setColor(skillUpgradable ? palette::kGold : palette::kRed);
    if (m_pSkillBadge) m_pSkillBadge->setVisible(skillUpgradable);

    if (const UserLevelTemplate* rank = playerRank()) {
        const int level = tank->m_level;
        // Three cases, here with an unlock level of 12 and a highest level of 40: at 10 the
        // upgrade button shows, at 12 the locked button shows the player level needed, and at 40
        // the upgrade button stays, dimmed and with another caption. It can still be tapped then,
        // and _onUpgrade answers with a message.
        if (level < highestTankLevel() && level < rank->tank_unlock_level) {
            m_upgradeButton->setOpacity(255);
            m_upgradeButton->setCaption(kUpgrade);
        } else if (level < highestTankLevel()) {
            m_upgradeButton->setVisible(false);
            m_lockedButton->setVisible(!m_bUpgradePreview);
            const UserLevelTemplate* unlock = tables().findUserLevelTemplateByDestTankLevel(level);
            m_lockedLevel->setText(unlock ? std::to_string(unlock->type) : "");
        } else {
            m_upgradeButton->setOpacity(kDimmedOpacity);
            m_upgradeButton->setCaption(kTopLevel);
        }
    }

    if (m_bUpgradePreview) {
        const int cost = TeamUIManager::GetTankLevelUpCost(tank.get());
        m_confirmCost->setText(UtilString::getNumberString(cost));
        const bool enough = ResourceManager::getInstance()->IsEnough(ResourceType::Gold, cost, false);
        m_confirmCost->setColor(enough ? palette::kBlack : palette::kRed);
        // Cleared on each pass so that the list holds this one label, with the current cost,
        // however often the preview is opened.
        m_costLabels.clear();
        // The shared resource refresh recolours it: dark ink while the gold suffices.
        m_costLabels.push_back({.type = ResourceType::Gold, .amount = cost, .label = m_confirmCost, .color = kCostInk});
    }

    m_teamButton->setCaption(isTeamTank ? kInUse : kTakeAlong);
    // The machine in use cannot be chosen again; _onTeam makes the same test for itself.
    m_teamButton->setEnabled(!isTeamTank);
    m_teamButton->setOpacity(isTeamTank ? kDimmedOpacity : 255);
}

// True if at least one slot has a skill below its highest level whose next level the machine's own
// level already permits. If skill level 4 needs machine level 12, a skill at 3 counts from level
// 12 on, not at 11. The cost plays no part.
bool SceneTeamSettingTank::__IsAbleSkillUpgrade() const {
    const TankTemplate* row = shownTemplate();
    const ItemDataTankPtr tank = shownTank();
    if (!row || !tank) return false;
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        const int level = tank->m_skillLevels[index];
        if (row->skills[index] == 0 || level == row->skill_max_lvs[index]) continue;
        if (tank->m_level >= row->getSkillUpgradeLevel(slot, level + 1)) return true;
    }
    return false;
}

// First step of an upgrade. It just notes the wish in m_bUpgradeRequested; the same touch then
// goes on to onTouchesEnded, which opens the preview. Opening it here would let that touch end
// close it again at once. When a level bars the way, a message appears and the flag stays unset.
void SceneTeamSettingTank::_onUpgrade() {
    removeGuideBt(kGuideUpgrade);
    const UserLevelTemplate* rank = playerRank();
    const ItemDataTankPtr tank = shownTank();
    if (team().isNetworkUse() || !rank || !tank) return;
    if (!m_bUpgradePreview) {
        kit::playClick();
        const int level = tank->m_level;
        if (level < highestTankLevel() && level < rank->tank_unlock_level) {
            m_bUpgradeRequested = true;
        } else if (level < highestTankLevel()) {
            if (const UserLevelTemplate* unlock = tables().findUserLevelTemplateByDestTankLevel(level))
                kit::showMessage(formatText(kNeedsPlayerLevel, unlock->type));
        } else {
            kit::showMessage(kAtTopLevel);
        }
    }
    removeFingerRig();
}

// Second step: pays for and requests the level-up shown in the preview. Too little gold returns
// before any state changes, so the preview stays open.
void SceneTeamSettingTank::_onUpgradeConfirm() {
    if (!m_bUpgradePreview || team().isNetworkUse()) return;
    const ItemDataTankPtr tank = shownTank();
    if (!tank) return;
    kit::playClick();
    const int cost = TeamUIManager::GetTankLevelUpCost(tank.get());
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, cost, true)) return;
    // Both settings stop a repeated tap from sending a second request while the confirm button is
    // still on screen. refreshScene lifts the network mark when an answer comes in.
    m_bUpgradePreview = false;
    team().setNetworkUse(true);
    parkShownTank();
    // A level-up refused or answered without the new level leaves the war machine as it stood, its buttons free.
    onRefusal(this, Command::LevelUp, [this] {
        m_bUpgradePreview = false;
        __refreshTankButtonLayer();
    });
    NetworkManager::sharedNetworkManager()->requestItemDataLevelUp(tank->m_uniqueId);
}

void SceneTeamSettingTank::_onSkill() {
    removeGuideBt(kGuideSkill);
    // The popup is given no machine when it opens, so the shown one is placed in the team manager
    // beforehand.
    parkShownTank();
    kit::open(PopupType::TankSkillUpgrade);
    removeFingerRig();
}

// Makes the shown machine the party's. The choice is set locally first, then sent to be saved, and
// the strip is redrawn at once without waiting for an answer.
void SceneTeamSettingTank::_onTeam() {
    const ItemDataTankPtr tank = shownTank();
    if (!tank) return;
    const ItemDataTankPtr party = owned().getSelectedTankItemData();
    if (party && party->m_templateId == tank->m_templateId) return;
    owned().setSelectedTankItemData(tank->m_uniqueId);
    NetworkManager::sharedNetworkManager()->requestSaveDeck(NetworkManager::kPartySet, false);
    __refreshTankButtonLayer();
}

void SceneTeamSettingTank::_onBack() {
    if (!acceptTap("SceneTeamSettingTank::_onBack")) return;
    SceneManager::sharedSceneManager()->changePreScene();
}

// Invitations are sent from the friends' screen; here the button only answers the tap with its click.
void SceneTeamSettingTank::_onInvite() {}

void SceneTeamSettingTank::_onPlatformLogin() {
    kit::open(PopupType::Option);
}

// Leaves the shown machine's item with the team manager under the current unit type. Does nothing
// if the player does not own it.
void SceneTeamSettingTank::parkShownTank() {
    if (const ItemDataTankPtr tank = shownTank()) team().setUnitData(team().getCurrentUnitType(), tank.get());
}

// Looks the item up afresh on each call, so changes after a server answer are seen. It is null
// while no template is shown, the id then being 0, and when the player lacks the machine; callers
// have to test for that.
ItemDataTankPtr SceneTeamSettingTank::shownTank() const {
    return m_shownTemplateId ? owned().getItemDataTank(m_shownTemplateId) : nullptr;
}

const TankTemplate* SceneTeamSettingTank::shownTemplate() const {
    return tables().findTankTemplate(m_shownTemplateId);
}

// The table row for the player's level, which limits how far machines can be levelled. It can be
// null, so callers test it.
const UserLevelTemplate* SceneTeamSettingTank::playerRank() {
    return tables().findUserLevelTemplateByLevel(GameDataManager::sharedGameDataManager()->getLevel());
}

// Shows a skill's tooltip while a finger rests on its icon. Popups, an open side layer and the
// upgrade preview suppress it. Only the first touch is looked at.
void SceneTeamSettingTank::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    if (touches.empty() || !m_pTank || PopupManager::sharedPopupManager()->getPopupCount() > 0 ||
        isVisibleSideLayer() || m_bUpgradePreview) {
        return;
    }
    const Vec2 at = touches.front().location;
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        const Vec2 place = m_skillIconPos[index];
        if (place.x < 0 || std::abs(at.x - place.x) > kSkillTouchReach || std::abs(at.y - place.y) > kSkillTouchReach)
            continue;
        if (m_pSkillIcon[index]->getTag() <= 0) continue;
        SceneManager::sharedSceneManager()->ShowToolTip(m_pSkillIcon[index]->getTag(), at);
        // Remembered so that onTouchesEnded can clear the mark of this slot wherever the finger is
        // lifted. Zero means that no slot is touched, which is why slots count from 1 here.
        m_nTouchedSkillSlot = slot;
        m_skillTap[index]->setVisible(true);
    }
}

void SceneTeamSettingTank::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    if (touches.empty()) return;
    SceneManager::sharedSceneManager()->hideToolTip();
    if (m_nTouchedSkillSlot > 0) {
        m_skillTap[static_cast<std::size_t>(m_nTouchedSkillSlot - 1)]->setVisible(false);
        kit::playClick();
        m_nTouchedSkillSlot = 0;
    }
    // The order of the two tests matters. The touch end of the upgrade tap finds the preview
    // closed and opens it; the next touch end that gets here finds it open and closes it. With two
    // separate tests, opening first, a single tap would do both.
    if (m_bUpgradePreview) {
        m_bUpgradePreview = false;
        __refreshTankInfoLayer();
    } else if (m_bUpgradeRequested) {
        m_bUpgradeRequested = false;
        m_bUpgradePreview = true;
        __refreshTankInfoLayer();
    }
}

void SceneTeamSettingTank::onKeyReleased(KeyCode key) {
    // The device's back key takes the same path as the back button, including its tap check, and
    // is not passed to the base class.
    if (key == KeyCode::Back) return _onBack();
    SceneBase::onKeyReleased(key);
}

void SceneTeamSettingTank::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    CharacterManager::sharedCharacterManager()->update(dt);
    // The figure is missing until __SelectTank has found a template.
    if (m_pTank) m_pTank->update(dt);
}

void SceneTeamSettingTank::updateBadge() {
    SceneBase::updateBadge();
}

void SceneTeamSettingTank::refreshScene(RefreshCode code, RefreshData* data) {
    // Lifted for every code before anything else, so that an answer of whatever kind lets the
    // player upgrade again.
    team().setNetworkUse(false);
    const auto refreshAll = [this] {
        // The preview describes the level after the old one, so it is closed before the panel is
        // rebuilt from the changed item.
        m_bUpgradePreview = false;
        __refreshTankButtonLayer();
    };
    switch (code) {
        case RefreshCode::CollectionInfo: __UpdateRequireLayer(); break;
        case RefreshCode::LevelledUp:
            if (data) {
                SoundManager::getInstance()->playEffect(SoundId::LevelUp);
                // Removes the effect of an earlier level-up, so that quick upgrades do not pile
                // badges on one another.
                removeChildByTag(kLevelUpBadgeTag);
                if (Sprite* badge = TeamUIManager::getLevelUpEffectSprite(data->m_intValue)) {
                    addChild(badge, 10, kLevelUpBadgeTag);
                    badge->setPosition(m_winSize.width / 2, 174);
                }
            }
            refreshAll();
            break;
        case RefreshCode::AcquireClosed:
        case RefreshCode::TankSkillLevelledUp: refreshAll(); break;
        case RefreshCode::CollectionRewardChecked: {
            refreshAll();
            CookieManager* cookies = CookieManager::sharedCookieManager();
            if (cookies->HasCompleteTankCollection()) {
                NetworkManager::sharedNetworkManager()->requestCollectionRewardUnitSet(
                    cookies->GetCompleteTankCollection());
            }
            break;
        }
        default: break;
    }
}

// Undoes what initScene set up outside the scene's own nodes: the character manager's contents and
// the sprite sheet. The new-machine marks are released here too, after the visit in which they
// were shown.
void SceneTeamSettingTank::releaseScene() {
    SceneBase::releaseScene();
    CharacterManager::sharedCharacterManager()->reset();
    SpriteFrameCache::get().removeSheet("ui/ui_team.plist");
    NewObjectManager::sharedInstance()->ReleaseNewTank();
}

void SceneTeamSettingTank::enableScene() {
    SceneBase::enableScene();
    setEnable(true);
}

void SceneTeamSettingTank::disableScene() {
    SceneBase::disableScene();
    // While this is false, _onSelectTank ignores taps on the strip.
    setEnable(false);
}
