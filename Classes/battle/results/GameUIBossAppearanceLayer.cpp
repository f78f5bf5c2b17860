/*
 * Announces a boss and then offers the player an attack, a change of party or a way out. initLayer
 * copies the boss and starts the notice; updata plays it, and at its end swaps it for the panel
 * that createInfo builds. The panel's price colours follow the player's points. An attack sends
 * the start request, while leaving clears the boss records and returns to the world map.
 */
#include "battle/results/GameUIBossAppearanceLayer.h"

#include <cmath>

#include "battle/hud/GameUILayer.h"
#include "battle/results/ResultHeader.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "popups/stages/StageEntry.h"
#include "popups/units/Parties.h"
#include "templates/CharacterTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

constexpr TextId kEditParty{567};
constexpr TextId kBossAppears{8901};
constexpr TextId kLater{8903};
constexpr TextId kTimeLeft{8937};

constexpr float kNoticeTextAt = 1.86648f;
constexpr std::string_view kExitImage = "result_b_exit_normal.png";
constexpr std::string_view kRoundTap = "result_b_tap.png";
constexpr std::string_view kWideTap = "ui_nonpack/b_menu_b_tap.png";

BigBossManager& bosses() {
    return *BigBossManager::getInstance();
}
bool isRepeating() {
    return ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle();
}

// Editing the party, switching it or attacking by hand ends a repeated battle; without one this
// does nothing.
void endContinueBattle() {
    if (isRepeating()) SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::StopContinueBattleConfirmed);
}

void checkContinueBattle() {
    GameUILayer* hud = UtilGame::getGameUILayer();
    // The countdown belongs to the battle HUD, so without a HUD nothing is started.
    if (!isRepeating() || !hud) return;
    hud->setEnableContinueBattleButton(true);
    hud->setChapterBossCountdown(true);
    hud->startCountdown();
}

void onPartyEdit() {
    endContinueBattle();
    CookieManager::sharedCookieManager()->setPartyEditType(PartyEditType::Parties);
    kit::open(PopupType::PartyEdit);
}

}  // namespace

GameUIBossAppearanceLayer::~GameUIBossAppearanceLayer() {
    // Attacking and closing drop this record as well; doing it here covers a layer that goes away
    // by another route.
    bosses().removeAppearanceBigBossData();
}

void GameUIBossAppearanceLayer::enableMenu() {
    // m_enabled remembers the state of the whole panel apart from the attack button, so a late
    // refusal can tell whether the button may come back.
    m_enabled = true;
    enableAttackMenu();
}

void GameUIBossAppearanceLayer::disableMenu() {
    m_enabled = false;
    disableAttackMenu();
}

void GameUIBossAppearanceLayer::enableAttackMenu() {
    if (m_attack) m_attack->setEnabled(true);
}

void GameUIBossAppearanceLayer::disableAttackMenu() {
    if (m_attack) m_attack->setEnabled(false);
}

void GameUIBossAppearanceLayer::initLayer(SelectedBigBossData* boss) {
    log("[GameUIBossAppearanceLayer::initLayer]");
    if (!boss) return;
    // The layer works on its own copy, because the manager's records are removed while the layer
    // still needs the boss.
    m_boss = *boss;
    m_enabled = true;
    createEffectNode();
    SoundManager::getInstance()->playEffect(SoundId::Encounter);
    // If no notice could be made, updata would never reach the panel, so it is built at once.
    if (!m_notice) createInfo();
}

void GameUIBossAppearanceLayer::createEffectNode() {
    log("[GameUIBossAppearanceLayer::createEffectNode]");
    // A second call replaces the running notice instead of stacking another on it.
    releaseEffectNode();
    m_notice = kit::skeleton(this, "chapterboss_notice", {.animation = "appearance", .at = winSize().center()});
}

// The notice's text goes with it.
void GameUIBossAppearanceLayer::releaseEffectNode() {
    // Clearing the pointer matters as much as removing the node, since updata takes a set m_notice
    // to mean that the notice is still playing.
    removeAndClear(m_notice);
}

bool GameUIBossAppearanceLayer::isEndEffectNode() const {
    return m_notice && m_notice->isEndAni();
}

void GameUIBossAppearanceLayer::updata(float dt) {
    // Points that have grown back may pay for the attack now.
    if (m_header && ResourceManager::getInstance()->IsGenResource(ResourceType::BattlePoint)) refreshResource();
    if (m_header) m_header->update(dt);
    if (m_timeLeft > 0) {
        // The time is kept in milliseconds and dt is in seconds, so a step of 0.05 takes off 50.
        // The floor at zero lets the last refresh show no negative time.
        m_timeLeft = std::max(m_timeLeft - dt * 1000.0, 0.0);
        refreshTime();
    }

    if (!m_notice) return;
    m_notice->update(dt);
    // The text waits for its moment in the animation, so the notice has to be stepped first.
    if (m_notice->isCheckImpackTime(kNoticeTextAt)) createEffectLabel();
    if (!isEndEffectNode()) return;
    createInfo();
    // With the notice gone, the next updata returns early; otherwise each frame would build
    // another panel.
    releaseEffectNode();
}

void GameUIBossAppearanceLayer::createEffectLabel() {
    log("[GameUIBossAppearanceLayer::createEffectLabel]");
    // The text is gone about 2.3 seconds after it appears: 1.96647 of waiting and 0.3333 of
    // fading. Being a child of the notice, it cannot outlast it.
    kit::label(m_notice, kBossAppears, {.at = {0, -100}, .size = 32, .color = palette::kRed, .z = 1})
        ->runAction(act::sequence(act::delay(1.96647f), act::fadeOut(0.3333f)));
}

void GameUIBossAppearanceLayer::createInfo() {
    log("[GameUIBossAppearanceLayer::createInfo]");
    const StageTemplate* stage = m_boss.findStage();
    const CharacterTemplate* row =
        stage ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(stage->boss_id) : nullptr;
    // A boss without a stage or a character row cannot be shown, so the player is sent back to the
    // map. Past this line stage is not null either, as a row is only looked up when there is a
    // stage.
    if (!row) return closePopupAppeareChapterBoss();

    const Vec2 centre = winSize().center();
    auto* figure = addChild(make<UnitFigure>(row->id, false));
    // The figure is set half its height under the centre: a unit 200 high is placed 100 lower.
    figure->setPosition(centre - Vec2{0, figure->getUnitHeight() / 2});

    m_header = addChild(make<ResultHeader>(true));
    m_header->addCounter(TopSlot::BattlePoint, -11);
    m_header->addCounter(TopSlot::Gold, 90);
    m_header->addCounter(TopSlot::Diamond, 169);

    // The plate and the bar stand over the boss.
    auto* plate = kit::image(this, "ui_nonpack/guildraid_boss_state_bg.png", {.at = {centre.x, 280}, .z = 1});
    kit::label(plate, row->text1_id, {.at = plate->getContentCenter(), .size = 19, .color = palette::kGold});
    kit::image(this, "ui_nonpack/ingame_bar_hp_enemy_bg.png", {.at = {centre.x, 258}, .z = 1});
    kit::image(this, "ui_nonpack/ingame_bar_hp_enemy.png", {.at = {centre.x, 258}, .z = 1});
    kit::label(this,
               UtilString::getNumberString(static_cast<int>(m_boss.m_curHp)) + "/" +
                   UtilString::getNumberString(static_cast<int>(m_boss.m_maxHp)),
               {.at = {centre.x, 245}, .size = 9, .outline = true, .z = 1});

    m_timeLeft = m_boss.m_timeAfterSync;
    m_timeLabel = kit::label(this, "", {.at = {centre.x, 68}, .size = 11});
    // Fills the label at once, so that it is not blank until the next updata.
    refreshTime();
    initMenu(*stage);
    // This has to follow initMenu, which makes the cost labels that are coloured here.
    refreshResource();
    checkContinueBattle();
}

void GameUIBossAppearanceLayer::refreshTime() {
    m_timeLabel->setText(formatText(kTimeLeft, UtilString::getRestTime(m_timeLeft, true)));
}

void GameUIBossAppearanceLayer::initMenu(const StageTemplate& stage) {
    // The group sits at the middle of the screen's width, so the x values of the buttons are
    // offsets from there: -60, 0 and 60.
    Node* menu = kit::group(this, {winSize().width / 2, 0});
    // Builds one button and hands back both it and its caption, as the attack button needs to
    // adjust the caption later. The image name also decides which glow lies over the pressed
    // picture, so a new round button would need its own case.
    const auto add = [menu](std::string_view image, float x, TextId caption, kit::Button::TapHandler onTap) {
        Sprite* held = kit::sprite(image);
        if (image == kExitImage) {
            kit::overlay(held, kRoundTap);
        } else {
            kit::overlay(held, kWideTap)->setScale(0.88f);
        }
        auto* button = kit::faceButton(menu, kit::sprite(image), held, {x, 36}, std::move(onTap));
        return std::pair{button, kit::label(button, caption, {.at = {button->getContentWidth() / 2, 5}, .size = 9})};
    };
    add(kExitImage, -60, kLater, [this] { closePopupAppeareChapterBoss(); });
    Node* edit = add("ui_nonpack/common_btn_partyedit_normal.png", 0, kEditParty, [] { onPartyEdit(); }).first;
    m_partyLabel = kit::label(edit, "", {.at = {30, 28}, .size = 14, .color = palette::kGold});

    const auto [attack, caption] =
        add("ui_nonpack/b_battlestart_normal.png", 60, stageEntry::kStartCaption, [this] { onAttack(); });
    m_attack = attack;
    caption->setPositionX(30);
    kit::image(attack, ResourceManager::getSmallResourceIconName(ResourceType::BattlePoint), {28, 35});
    // The caption and the price are kept together so that both turn red when the points run short.
    m_costLabels = {caption, kit::label(attack, std::to_string(stage.use_value),
                                        {.at = {attack->getContentWidth() / 2, 19}, .size = 11, .outline = true})};

    m_partyButtons = kit::group(menu, {160, 18});
    // The party label must exist by now, because refreshPartyMenu checks only the button group
    // before it writes the number.
    refreshPartyMenu();
}

void GameUIBossAppearanceLayer::refreshPartyMenu() {
    if (!m_partyButtons) return;
    m_partyLabel->setText(std::to_string(GameDataManager::sharedGameDataManager()->getSelectedPartyIndex()));
    parties::fillSwitch(m_partyButtons, [](int party) {
        // The repeat is ended before the new party is selected.
        endContinueBattle();
        parties::select(party);
    });
}

void GameUIBossAppearanceLayer::refreshResource() {
    if (!m_header) return;
    m_header->refreshAmounts();
    // The stage is used unchecked: m_header is set only after createInfo has found it, so the test
    // above covers both.
    const StageTemplate& stage = *m_boss.findStage();
    const bool payable = ResourceManager::getInstance()->IsEnough(stage.use_type, stage.use_value, false);
    for (Node* label : m_costLabels) label->setColor(payable ? palette::kWhite : palette::kRed);
}

void GameUIBossAppearanceLayer::onAttack() {
    endContinueBattle();
    CookieManager::sharedCookieManager()->resetReservedStageInfo();
    const StageTemplate& stage = *m_boss.findStage();
    // When points are short the method stops here with the attack button still enabled, but the
    // repeat and the reserved stage are already gone.
    if (!ResourceManager::getInstance()->IsEnough(stage.use_type, stage.use_value, true)) return;

    // The button stays off while the request is under way, so a second tap cannot send another.
    disableAttackMenu();
    // Under a box the attack comes back with the rest of the panel, when the box closes.
    onRefusal(this, Command::BigBossStart, [this] {
        if (m_enabled) enableAttackMenu();
    });
    // The refusal handler is in place before the request goes out, so an early answer finds it.
    NetworkManager::sharedNetworkManager()->requestBigBossStart(m_boss.m_bossUuid);
    // Hit points are passed on without their fraction: 1234.9 becomes 1234.
    bosses().setSelectedBigBossData(m_boss.m_bossUuid, m_boss.m_bossStageId, std::trunc(m_boss.m_curHp),
                                    std::trunc(m_boss.m_maxHp), m_boss.m_time);
    bosses().removeAppearanceBigBossData();
}

void GameUIBossAppearanceLayer::closePopupAppeareChapterBoss() {
    // Both the chosen and the announced boss are forgotten before the scene changes, so neither is
    // carried over to the map.
    bosses().removeSelectedBigBossData();
    bosses().removeAppearanceBigBossData();
    kit::goTo(SceneType::WorldMap);
}
