// What can be tapped in the village: the villagers, the reward tree and the siege gate.
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/towers/TowerVillageBuilding.h"
#include "battle/units/CharacterBase.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "scenes/lobby/village/SceneMainLobbyVillage.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "ui/PopupManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;
using Role = VillageNpc::Role;

namespace {

constexpr TextId kRewardReady{757};
constexpr TextId kLocked{6995};
constexpr TextId kSiegesClosed{720000018};
constexpr int kVipsOnlyDialogue = 610108001;

constexpr int kTreeTower = 131101106;
constexpr Vec2 kTreePlace{547, 197};
// Buttons stand above the figures and banners, which use z 5, and the tags go one higher at 1001.
constexpr int kButtonZ = 1000;
// A tint of 102 out of 255 on each channel, which leaves the VIP merchant at about 40% of his
// brightness while he is locked.
constexpr Color3 kOutOfReach{102, 102, 102};
constexpr Color3 kHeld{120, 120, 120};

// The label is a child of the picture, so its place is given in the picture's own coordinates, and
// hiding the returned node hides both.
Node* addTag(Node* ground, TextId text, Vec2 at) {
    auto* tag = kit::image(ground, "ui_nonpack/common_texttag_bg.png", {.at = at, .z = kButtonZ + 1});
    kit::label(tag, text, {.at = tag->getContentCenter(), .size = 7});
    return tag;
}

bool isTreeRewardReady() {
    return IntegratedRewardDataManager::sharedIntegratedRewardDataManager()->IsIntergatedReward(
        IntegratedRewardType::IdunTree);
}

}  // namespace

void SceneMainLobbyVillage::initNpcs() {
    for (const VillageNpc::Row& row : VillageNpc::rows()) {
        // The role picks the slot, so a villager can later be found by role alone. Assigning a new
        // value also sets the pointers to null, and the later checks rely on that for a figure,
        // button or badge that was not made.
        VillageNpc& npc = m_npcs[static_cast<int>(row.role)] = {.row = &row};
        // With m_vipOpen at 0 the VIP merchant gets neither figure nor banner. The call after this
        // block still runs for him, so he has a button, hidden while the VIP level is 0.
        if (row.role != Role::VipShop || TemplateManager::sharedTemplateManager()->globals().m_vipOpen != 0) {
            npc.figure = addFigure(m_ground, row.figureId, row.at, 5, row.facesLeft);
            // A locked villager's figure is made all the same and kept hidden, with the banner in
            // its place, so that it can be revealed later without being created then.
            if (npc.figure) npc.figure->setVisible(npc.isUnlocked());
            if (!npc.isUnlocked())
                npc.banner = kit::image(m_ground, row.banner, {.at = row.at, .anchor = anchor::kBottom, .z = 5});
            // Separate draws keep the villagers from fidgeting in step.
            npc.pauseAtRandom();
        }
        initNpcButton(npc);
    }
    // The loop made the badges without a count, so they get their first state here.
    updateNpcBadge();
}

void SceneMainLobbyVillage::initNpcButton(VillageNpc& npc) {
    const VillageNpc::Row& row = *npc.row;
    // A locked villager gets a tag in place of a button, and his button and badge stay null. The
    // VIP merchant is the exception: his button is made hidden, because refreshVIPShopNPC can show
    // it while the village is open.
    if (!npc.isUnlocked() && row.role != Role::VipShop) {
        addTag(m_ground, kLocked, row.buttonAt);
        return;
    }
    // The handler refers to the entry in m_npcs and not to a copy, so it sees the figure and the
    // lock as they are when the tap comes.
    npc.button = kit::button(m_ground, {.image = row.button, .overlay = "ui_nonpack/town_btn_tap.png"}, row.buttonAt,
                             [this, &npc] { onNpcButton(npc); });
    npc.button->setZOrder(kButtonZ);
    // The button stands over the villager's head and meets his figure: a tap there is the button's alone.
    npc.button->setKeepsTouches(true);
    npc.button->setVisible(npc.isUnlocked());
    const BadgeKind badge = row.role == Role::Smith ? BadgeKind::Notification : BadgeKind::Receivable;
    npc.badge = npc.button->addChild(TeamUIManager::makeBadgeSprite(badge, 0));
    npc.badge->setPosition(37, 40);
}

void SceneMainLobbyVillage::updateNpcs(float dt) {
    for (VillageNpc& npc : m_npcs) {
        if (!npc.figure) continue;
        // A greeting is the Fever animation. Reading it before and after the step catches the one
        // frame in which the greeting ends.
        const bool wasGreeting = npc.figure->getNowAniType() == AniType::Fever;
        stepFigure(npc.figure, dt);
        if (wasGreeting && npc.figure->getNowAniType() != AniType::Fever && currentStep() == EntryStep::Tutorial) {
            // In the tutorial the end of a greeting moves things on: the dialogue numbered
            // m_sceneEnterValue opens if there is one, otherwise the entry event runs directly, so
            // a number without a dialogue does not stop the sequence.
            TemplateManager::sharedTemplateManager()->findDialogueTemplate(m_sceneEnterValue)
                ? showDialogue(m_sceneEnterValue)
                : __DoSceneEnterEvent();
        }
        // Comes after the step, so that the pause is counted against the animation the figure is
        // in now.
        npc.idle(dt);
        // Set on each update, so a VIP level gained while the lobby is open brightens the merchant
        // without a rebuild.
        if (npc.row->role == Role::VipShop) npc.figure->setColor(npc.isUnlocked() ? palette::kWhite : kOutOfReach);
    }
}

void SceneMainLobbyVillage::updateBadge() {
    // On a visit the badges are left as they are, those of the base class too: hasNews reads the
    // player's own data and not that of the player being visited.
    if (isVisit()) return;
    SceneBase::updateBadge();
    updateNpcBadge();
}

void SceneMainLobbyVillage::updateNpcBadge() {
    for (const VillageNpc& npc : m_npcs) {
        // The answer of hasNews is passed as the count, so the badge gets 1 or 0: three free items
        // in a shop still give 1.
        if (npc.badge && npc.isUnlocked())
            TeamUIManager::sharedTeamUIManager()->updateBadgeSpritebyCount(npc.badge, npc.hasNews());
    }
}

// Takes away the banner, shows the figure and button that initNpcs left hidden, and asks the
// server for the VIP shop's contents. It does not look at the VIP level itself, so the caller
// decides when the merchant may appear. The figure can be null, as it is when m_vipOpen is 0.
void SceneMainLobbyVillage::refreshVIPShopNPC() {
    VillageNpc& merchant = m_npcs[static_cast<int>(Role::VipShop)];
    removeAndClear(merchant.banner);
    if (merchant.figure) merchant.figure->setVisible(true);
    if (merchant.button) merchant.button->setVisible(true);
    NetworkManager::sharedNetworkManager()->requestMagicShopInfo(MagicShopType::Vip, false);
}

void SceneMainLobbyVillage::enableBonusResourceBtn() {
    for (const Role role : {Role::Jeweller, Role::RichKing}) {
        kit::Button* button = m_npcs[static_cast<int>(role)].button;
        if (button && button->isVisible()) button->setEnabled(true);
    }
}

// A tap on the figure does the same as his button once he is unlocked. The smith, for instance,
// greets and then leads to the forge. The VIP merchant is passed on even while locked, since
// onNpcButton has an answer for that case; the others then show the dialogue of their building, or
// nothing if the building has no template.
void SceneMainLobbyVillage::onNpcFigure(VillageNpc& npc) {
    kit::playClick();
    // The shopkeepers greet only when their shop opens.
    const bool keepsShop = npc.row->role == Role::MagicShop || npc.row->role == Role::VipShop;
    if (!keepsShop) greet(npc.figure);
    if (npc.isUnlocked() || npc.row->role == Role::VipShop) return onNpcButton(npc);
    if (const TowerTemplate* building =
            TemplateManager::sharedTemplateManager()->findTowerTemplate(npc.row->buildingId))
        showDialogue(building->dialogue_id2);
}

void SceneMainLobbyVillage::onNpcButton(VillageNpc& npc) {
    switch (npc.row->role) {
        case Role::Jeweller:
            log("[SceneMainLobbyVillage::onBonusDia]");
            return openRewards(static_cast<int>(IntegratedRewardType::Diamond));
        case Role::RichKing:
            log("[SceneMainLobbyVillage::onBonusGold]");
            return openRewards(static_cast<int>(IntegratedRewardType::RichKing));
        case Role::Smith: log("[SceneMainLobbyVillage::onForge]"); return kit::goTo(SceneType::Forge);
        case Role::MagicShop:
        case Role::VipShop:
            // While this reports true the tap is dropped without a message, before any greeting or
            // window.
            if (TeamUIManager::sharedTeamUIManager()->isNetworkUse()) return;
            // Only the VIP merchant gets here locked: a locked magic shop has no button, and
            // onNpcFigure does not pass its taps on. That is why one dialogue about VIPs is enough
            // for both shops.
            if (!npc.isUnlocked()) return showDialogue(kVipsOnlyDialogue);
            greet(npc.figure);
            return kit::open(npc.row->role == Role::VipShop ? PopupType::VipMagicShop : PopupType::MagicShop);
    }
}

void SceneMainLobbyVillage::openRewards(int tab) {
    // The tab is chosen before the window opens, so that the window can start on it.
    PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(tab);
    kit::open(PopupType::IntegratedReward);
}

// Stacks a looping skeleton, particles and a tower at one place. The skeleton moves the same with
// or without a reward; the tag, the particles and the tower's animation show whether one is
// waiting.
void SceneMainLobbyVillage::initTree() {
    m_treeAnimation = kit::skeleton(m_ground, "main_tree_movement",
                                    {.animation = "tree_movement", .loop = true, .at = kTreePlace, .z = 1});
    m_treeParticles = m_ground->addChild(ParticleSystem::create("particle/round_spread.plist"), 2);
    if (m_treeParticles) m_treeParticles->setPosition(kTreePlace);
    m_treeTower = dynamic_cast<TowerVillageBuilding*>(
        TowerManager::sharedTowerManager()->createTower({.templateId = kTreeTower, .position = kTreePlace}, 3));
    // Another player's tree shows none of the player's own rewards.
    if (!isVisit()) m_treeTag = addTag(m_ground, kRewardReady, {547, 163});
    // Stored before the call below, which reads it. That call is unconditional because
    // updateReward acts only on a change and would leave the first state undrawn.
    m_treeRewardReady = !isVisit() && isTreeRewardReady();
    playTreeAni();
}

void SceneMainLobbyVillage::updateReward(float dt) {
    if (m_treeAnimation) m_treeAnimation->update(dt);
    const bool ready = !isVisit() && isTreeRewardReady();
    // The exchange stores the new reading and hands back the old one, so the tree is redrawn in
    // the frame where they differ and its looping animation is not asked for again on every
    // update.
    if (std::exchange(m_treeRewardReady, ready) != ready) playTreeAni();
}

void SceneMainLobbyVillage::playTreeAni() {
    if (m_treeTag) m_treeTag->setVisible(m_treeRewardReady);
    if (m_treeParticles) m_treeParticles->setVisible(m_treeRewardReady);
    if (m_treeTower) m_treeTower->playAni(m_treeRewardReady ? "effect3" : "effect1", true);
}

// Builds the gate and its sign as two buttons with the same handler: the pressed one swells and
// shrinks for 0.2 seconds in all, and then moveToMulti runs.
void SceneMainLobbyVillage::initMultiGate() {
    const auto add = [this](std::string_view picture, Vec2 at) {
        // The held look is the same picture under a darker tint, so no second image is needed.
        auto* held = kit::sprite(picture);
        held->setColor(kHeld);
        auto* button = kit::faceButton(m_ground, kit::sprite(picture), held, at, [this](kit::Button* pressed) {
            // A tap during the bounce is ignored; otherwise a quick double tap would run
            // moveToMulti twice.
            if (pressed->getRunningActionCount() > 0) return;
            pressed->runAction(
                act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1), act::call([this] { moveToMulti(); })));
        });
        // moveToMulti plays the click itself, so a sound on the button would be a second one for
        // the same tap.
        button->setSound(SoundId::None);
        button->setZOrder(1);
        return button;
    };
    // A closed gate stays in view but takes no taps, while its sign is hidden altogether. Both are
    // decided once, when the village is built.
    add("ui_nonpack/gate_inside.png", {155, 165})->setEnabled(isMultiGateOpen());
    add("ui_nonpack/multi_sign.png", {235, 130})->setVisible(isMultiGateOpen());
}

// The bound is inclusive, unlike that of the villagers: with a threshold of 30, a furthest stage
// of 30 opens the gate, while a villager with the same threshold would need 31.
bool SceneMainLobbyVillage::isMultiGateOpen() {
    return GameDataManager::sharedGameDataManager()->getMaxStage() >=
           TemplateManager::sharedTemplateManager()->globals().m_multiGateOpenStage;
}

void SceneMainLobbyVillage::moveToMulti() {
    kit::playClick();
    // The check is made after the bounce, at the moment of leaving, and a closed period gives a
    // message instead of a change of scene.
    if (MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->isRewardResetTime()) {
        kit::showMessage(kSiegesClosed);
    } else {
        kit::goTo(SceneType::MultiCommandCenter);
    }
}
