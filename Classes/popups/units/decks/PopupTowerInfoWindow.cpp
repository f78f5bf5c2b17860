/*
 * Shows one of two defence towers at a time, with its deck gauge, figures and upgrade button, and
 * previews the next level's gains before the player pays. m_tower is the shown tower's template;
 * the tower layer and the stat layer are built from it and rebuilt when another tower is chosen. A
 * tap on upgrade opens the preview with a commit button over the upgrade button, and the next tap
 * that reaches the window closes it. Committing sends a request; when the TowerUpgraded refresh
 * arrives, an effect plays first and the layers are rebuilt halfway through it.
 */
#include "popups/units/decks/PopupTowerInfoWindow.h"

#include <algorithm>

#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/towers/siege/SiegeTower.h"
#include "data/decks/DeckManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "rig/RigAniNode.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

const PopupRow<PopupTowerInfoWindow> kRow{PopupType::TowerInfo};

constexpr TextId kAttack{1001};
constexpr TextId kRowThree{9202};
constexpr TextId kRowFour{9203};
constexpr TextId kCapacity{9204};
constexpr TextId kDefenceUnits{62003};
constexpr TextId kUpgrade{8716};
constexpr TextId kLevelNeeded{8719};

/// The tower codes that the command centre stores: which of the two towers was tapped.
constexpr int kArrowCode = 2;
constexpr int kCannonCode = 1;

/// Where an upgrade's gains show: beside the HP and attack rows, and below the capacity bar's middle.
constexpr std::array<float, 3> kPreviewRows{173, 158, 108};

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}
TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
int playerLevel() {
    return GameDataManager::sharedGameDataManager()->getLevel();
}
// Kept within 0 and 1 so that a bar's cut can neither turn negative nor run past the end of its
// picture.
float usedShare(DeckType deck) {
    return std::clamp(decks().GetDeckRemainRate(deck), 0.0f, 1.0f);
}

/// A bar that shows the left part of its picture, the rest of it cut away.
Sprite* cutBar(Node* parent, std::string_view picture, Vec2 at, float share, float& fullWidth) {
    Sprite* bar = kit::image(parent, picture, {.at = at, .anchor = anchor::kLeft, .z = 1});
    // Handed back before the cut, because refreshCapacity has to work from the whole picture's
    // width: a bar 120 wide shows 30 at a share of 0.25 and 60 at 0.5.
    fullWidth = bar->getContentWidth();
    const float height = bar->getContentHeight();
    bar->setTextureRect({0, 0, fullWidth * share, height});
    return bar;
}

std::string usedText(DeckType deck) {
    const int maximum = decks().GetDeckMaxCost(deck);
    const int used = maximum - decks().GetDeckRemainCost(deck);
    // With a maximum of 20 and 5 left this gives 15/20; with nothing left, or less than nothing,
    // it gives FULL/20.
    return used < maximum ? fmt::format("{}/{}", used, maximum) : fmt::format("{}/{}", "FULL", maximum);
}

}  // namespace

PopupTowerInfoWindow::~PopupTowerInfoWindow() = default;

void PopupTowerInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // The tower has to be chosen before initMainWindow, which builds both layers from m_tower. The
    // stored choice is then cleared, so that one tap is used once.
    selectedTowerTemplate(CookieManager::sharedCookieManager()->getSelectedTower());
    CookieManager::sharedCookieManager()->resetSelectedTower();
    initMainWindow();
    // A refused save has put the deck back as the server holds it.
    onRefusal(this, Command::WarfareSetDefenseUnits, [this] { refreshCapacity(); });
}

void PopupTowerInfoWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    for (kit::Button* button :
         {m_closeButton, m_previousButton, m_nextButton, m_defenceButton, m_upgradeButton, m_commitButton}) {
        if (button) button->setEnabled(false);
    }
    // Kept as a flag as well, since makeCommitButton may build a button while the window is
    // disabled, and onTouchesEnded asks it before closing the preview.
    m_enabled = false;
}

void PopupTowerInfoWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    for (kit::Button* button : {m_closeButton, m_previousButton, m_nextButton, m_defenceButton, m_commitButton}) {
        if (button) button->setEnabled(true);
    }
    // A tower at its last level keeps its upgrade button shut.
    if (m_upgradeButton) m_upgradeButton->setEnabled(!m_tower || m_tower->upgrade_enable);
    m_enabled = true;
}

// Reads the tower from the deck it belongs to; a code other than kArrowCode means the cannon
// tower. If the tables lack that tower, m_tower keeps its value, which is why refreshPopup clears
// it first.
void PopupTowerInfoWindow::selectedTowerTemplate(int code) {
    const DeckType deck = code == kArrowCode ? DeckType::DefenceArrowTower : DeckType::DefenceCannonTower;
    if (const TowerTemplate* tower = tables().findTowerTemplate(decks().GetTowerId(deck))) m_tower = tower;
}

int PopupTowerInfoWindow::deckTypeOfTower() const {
    if (!m_tower) return 0;
    if (m_tower->isMultiArrow()) return static_cast<int>(DeckType::DefenceArrowTower);
    return m_tower->isMultiCannon() ? static_cast<int>(DeckType::DefenceCannonTower) : 0;
}

void PopupTowerInfoWindow::refreshPopup(RefreshCode code, RefreshData*) {
    if (code == RefreshCode::SiegeDeckChanged) return refreshCapacity();
    if (code == RefreshCode::TowerUpgraded) {
        // Cleared so that a failed lookup leaves no tower instead of the one from before the
        // upgrade. m_pendingTower says which deck to read, as the other tower may have been put on
        // show since the request.
        m_tower = nullptr;
        m_preview = nullptr;
        selectedTowerTemplate(m_pendingTower);
        m_pendingTower = 0;
        createUpgradeEffect();
        // The old stat layer stays up until the effect's first part ends, so its upgrade button is
        // hidden to keep a preview from opening over the old level's figures.
        if (m_upgradeButton) m_upgradeButton->setVisible(false);
        return;
    }
    // After an upgrade to a tower that the tables lack, the old commit button stands until the effect ends, with no
    // tower to price it.
    if (m_commitButton && m_tower) makeCommitButton();
}

void PopupTowerInfoWindow::refreshLayer() {
    refreshTowerLayer();
    refreshStatLayer();
}

void PopupTowerInfoWindow::refreshTowerLayer() {
    releaseTowerLayer();
    initTowerLayer();
}

void PopupTowerInfoWindow::refreshStatLayer() {
    releaseStatLayer();
    initStatLayer();
}

// The tower node, the gauge's bar and its text are children of this layer, so their pointers go
// with it; update and refreshCapacity test them for null before use.
void PopupTowerInfoWindow::releaseTowerLayer() {
    removeAndClear(m_towerLayer);
    m_towerNode = nullptr;
    m_deckBar = nullptr;
    m_deckLabel = nullptr;
}

// Clearing m_arrows matters to the next preview: upgradeStatLayer makes an arrow and its number
// just where the slot is empty.
void PopupTowerInfoWindow::releaseStatLayer() {
    removeAndClear(m_statLayer);
    m_capacityBar = nullptr;
    m_capacityLabel = nullptr;
    m_defenceButton = nullptr;
    m_upgradeButton = nullptr;
    m_commitButton = nullptr;
    m_arrows = {};
    m_differences = {};
    m_previewShown = false;
    m_previewJustOpened = false;
}

// Changes the bars and the used cost in place, without a rebuild that would close an open preview.
// m_capacityLabel is left alone because it shows the tower's capacity at its level, not what the
// deck uses.
void PopupTowerInfoWindow::refreshCapacity() {
    const DeckType deck{deckTypeOfTower()};
    if (m_deckBar) m_deckBar->setTextureRect({0, 0, m_deckBarWidth * usedShare(deck), m_deckBar->getContentHeight()});
    if (m_deckLabel) m_deckLabel->setText(usedText(deck));
    if (m_capacityBar) {
        m_capacityBar->setTextureRect({0, 0, m_capacityBarWidth * usedShare(deck), m_capacityBar->getContentHeight()});
    }
}

void PopupTowerInfoWindow::initMainWindow() {
    m_background = kit::image(this, "ui_nonpack/infopopup_bg.png", Vec2{});
    m_closeButton = kit::button(m_background, kit::kCloseButton, {417, 240}, [this](kit::Button*) { onClose(); });
    // With two towers, going back and going on lead to the same one, so both arrows share a
    // handler.
    m_previousButton = kit::button(
        m_background, {.image = "ui_nonpack/spin_left_normal.png", .pressed = "ui_nonpack/spin_left_over.png"},
        {-2, 119}, [this](kit::Button*) { onOtherTower(); });
    m_nextButton = kit::button(
        m_background, {.image = "ui_nonpack/spin_right_normal.png", .pressed = "ui_nonpack/spin_right_over.png"},
        {422, 119}, [this](kit::Button*) { onOtherTower(); });
    initTowerLayer();
    initStatLayer();
}

void PopupTowerInfoWindow::initTowerLayer() {
    if (!m_tower) return;
    m_towerLayer = kit::group(m_background);
    m_towerLayer->setContentSize({180, 235});
    if (TowerBase* node = TowerManager::sharedTowerManager()->createTowerNode(m_tower->id)) {
        m_towerNode = m_towerLayer->addChild(node);
        m_towerNode->setPosition(111, 25);
        if (auto* siege = dynamic_cast<SiegeTower*>(m_towerNode)) {
            siege->hideTowerInfo();
            siege->dismissGarrison();
        }
    }
    const DeckType deck{deckTypeOfTower()};
    auto* gauge = kit::sprite("ui_nonpack/multi_unitsetting_manabar_bg.png");
    const float width = gauge->getContentWidth();
    m_towerLayer->addChild(gauge, 1);
    gauge->setAnchorPoint(anchor::kLeft);
    // Centres the gauge on 111, the tower's x, though it is anchored at its left end; the bar
    // starts one unit further in. At a width of 100 they would begin at 61 and 62.
    gauge->setPosition(111 - width / 2, 215);
    m_deckBar = cutBar(m_towerLayer, "ui_nonpack/multi_unitsetting_manabar_bar.png", {112 - width / 2, 215},
                       usedShare(deck), m_deckBarWidth);
    m_deckBar->setZOrder(2);
    m_deckLabel = kit::label(m_towerLayer, usedText(deck), {.at = {111, 215}, .size = 8, .outline = true, .z = 3});
}

void PopupTowerInfoWindow::initStatLayer() {
    if (!m_tower) return;
    m_statLayer = kit::group(m_background, {}, 1);
    const int level = m_tower->upgrade_lv;
    const DeckType deck{deckTypeOfTower()};

    auto* plate = kit::image(m_statLayer, "ui_nonpack/tower_level.png", {241, 202});
    auto* digits = CharMapLabel::create(fmt::format("{}", level), "ui_nonpack/common_number_32pt.png", {10, 16}, '.');
    if (digits) {
        plate->addChild(digits);
        digits->setPosition(20, 15);
        digits->setColor(palette::kGold);
        digits->setScale(0.9f);
    }
    kit::label(
        m_statLayer, m_tower->text1_id,
        {.at = {261, 202}, .size = 19, .color = palette::kGold, .anchor = anchor::kLeft, .outline = true, .fit = 150});

    const std::array<kit::Text, 5> names{kit::Text("HP"), kit::Text(kAttack), kit::Text(kRowThree), kit::Text(kRowFour),
                                         kit::Text(kCapacity)};
    const std::array<kit::Text, 4> values{kit::Text(UtilString::getNumberString(m_tower->getHP(level))),
                                          kit::Text(fmt::format("{}", m_tower->getAttackPower(level))),
                                          kit::Text(m_tower->text3_id), kit::Text(m_tower->text4_id)};
    for (int line = 0; line < 5; ++line) {
        const float y = 173 - 15.0f * static_cast<float>(line);
        kit::label(m_statLayer, names[line],
                   {.at = {264, y}, .size = 10, .color = palette::kBrown, .anchor = anchor::kRight, .fit = 90});
        if (line < 4) {
            kit::label(m_statLayer, values[line],
                       {.at = {269, y}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kLeft, .fit = 90});
            continue;
        }
        auto* bar =
            kit::image(m_statLayer, "ui_nonpack/infopopup_mana_bar_bg.png", {.at = {269, y}, .anchor = anchor::kLeft});
        m_capacityBar =
            cutBar(m_statLayer, "ui_nonpack/infopopup_mana_bar.png", {270, y}, usedShare(deck), m_capacityBarWidth);
        m_capacityLabel = kit::label(m_statLayer, fmt::format("{}", m_tower->getUnitCapacity(level)),
                                     {.at = {269 + bar->getContentWidth() / 2, y}, .size = 8, .outline = true, .z = 2});
    }

    auto* description = kit::image(m_statLayer, "ui_nonpack/infopopup_desc_bg.png", {309, 77});
    kit::label(description, m_tower->text2_id,
               {.at = description->getContentCenter(), .size = 10, .color = palette::kBrown, .box = {158, 37}});

    m_defenceButton = kit::button(m_statLayer, kit::kMediumButton.captioned(10), kDefenceUnits, {266, 32},
                                  [this](kit::Button*) { onDefUnitMng(); });
    m_upgradeButton = kit::button(m_statLayer, kit::kMediumButton, {352, 32}, [this](kit::Button*) { onUpgrade(); });
    // The handler reads, at the same touch's end, that this tap opened the preview.
    m_upgradeButton->setPassesTouchesOn(true);
    const Size size = m_upgradeButton->getContentSize();
    const bool last = !m_tower->upgrade_enable;
    const bool tooLow = playerLevel() < m_tower->upgrade_player_lv;
    // Both cases grey the button, but just the last level shuts it. A player at level 7 facing a
    // requirement of 10 sees a badge of 10 and can still tap, and onUpgrade answers with a
    // message. When both hold, the badge reads MAX.
    if (last || tooLow) {
        for (Node* face : {m_upgradeButton->getNormalImage(), m_upgradeButton->getPressedImage()}) {
            if (face) face->setColor(palette::kGreyedOut);
        }
        m_upgradeButton->setEnabled(!last);
        kit::label(
            m_upgradeButton, kUpgrade,
            {.at = {size.width / 2 + 11, size.height / 2}, .size = 9, .color = palette::kRed, .fit = 50, .z = 1});
        auto* badge =
            kit::image(m_upgradeButton, "ui_nonpack/header_userinfo_bg.png", {.at = {16, 17}, .scale = 0.6f, .z = 1});
        kit::label(badge, last ? std::string("MAX") : fmt::format("{}", m_tower->upgrade_player_lv),
                   {.at = badge->getContentCenter(), .size = last ? 12.0f : 16.0f, .color = palette::kRed});
    } else {
        kit::image(m_upgradeButton, "ui_nonpack/common_upgradable.png", {.at = {15, 17}, .z = 1});
        kit::label(m_upgradeButton, kUpgrade, {.at = {48, 17}, .size = 10, .color = palette::kGold, .fit = 56, .z = 1});
    }
}

void PopupTowerInfoWindow::onClose() {
    setDeleted(true);
}

void PopupTowerInfoWindow::onOtherTower() {
    if (!m_tower) return;
    // If the other deck's tower is not in the tables, m_tower stays and the same tower is drawn
    // again.
    selectedTowerTemplate(m_tower->isMultiArrow() ? kCannonCode : kArrowCode);
    refreshLayer();
}

void PopupTowerInfoWindow::onDefUnitMng() {
    if (!m_tower) return;
    if (m_tower->isMultiArrow()) return decks().ShowDeck(DeckType::DefenceArrowTower, true);
    if (m_tower->isMultiCannon()) decks().ShowDeck(DeckType::DefenceCannonTower, true);
}

void PopupTowerInfoWindow::onUpgrade() {
    if (!m_tower) return;
    if (playerLevel() < m_tower->upgrade_player_lv) {
        return kit::showMessage(fmt::sprintf(kit::Text(kLevelNeeded).value, m_tower->upgrade_player_lv));
    }
    // The next level is the template with the following id, so tower 12 would go to 13; the tables
    // have to number a tower's levels without gaps. With no such template the tap does nothing.
    const TowerTemplate* next = tables().findTowerTemplate(m_tower->id + 1);
    if (!next) return;
    m_preview = next;
    upgradeStatLayer();
}

// Shows each gain as a plain difference, both sides read at their own level: 1200 HP now and 1350
// next gives 150. Arrows and numbers are made at the first preview of a stat layer and merely
// shown again at later ones.
void PopupTowerInfoWindow::upgradeStatLayer() {
    if (!m_tower || !m_preview || !m_statLayer) return;
    const std::array<int, 3> changes{
        m_preview->getHP(m_preview->upgrade_lv) - m_tower->getHP(m_tower->upgrade_lv),
        m_preview->getAttackPower(m_preview->upgrade_lv) - m_tower->getAttackPower(m_tower->upgrade_lv),
        m_preview->getUnitCapacity(m_preview->upgrade_lv) - m_tower->getUnitCapacity(m_tower->upgrade_lv)};
    for (int line = 0; line < 3; ++line) {
        if (!m_arrows[line]) {
            m_arrows[line] = kit::image(m_statLayer, "ui_nonpack/common_upgrade_arrow.png", {362, kPreviewRows[line]});
            const bool capacity = line == 2;
            m_differences[line] =
                kit::label(m_statLayer, "",
                           {.at = {362 + m_arrows[line]->getContentWidth() / 2 + 6, kPreviewRows[line]},
                            .size = capacity ? 8.0f : 10.0f,
                            .color = capacity ? palette::kGold : palette::kBrown,
                            .anchor = anchor::kLeft,
                            .outline = capacity,
                            .z = 2});
        }
        m_arrows[line]->setVisible(true);
        m_differences[line]->setVisible(true);
        m_differences[line]->setText(fmt::format("{}", changes[line]));
    }
    makeCommitButton();
    // makeCommitButton keeps a hidden button hidden, so a second preview has to show it here.
    m_commitButton->setVisible(true);
    m_previewJustOpened = true;
    m_previewShown = true;
}

// Needs m_tower and m_statLayer. upgradeStatLayer checks both; refreshPopup checks the tower and
// takes an existing commit button to mean that the layer is there, as releaseStatLayer clears the
// two together.
void PopupTowerInfoWindow::makeCommitButton() {
    // Made again so that the cost's colour follows the resources, and keeping whether it was showing.
    const bool shown = !m_commitButton || m_commitButton->isVisible();
    if (m_commitButton) m_commitButton->removeFromParent();
    m_commitButton =
        kit::button(m_statLayer, kit::kMediumConfirmButton, {352, 32}, [this](kit::Button*) { onUpgradeCommit(); });
    m_commitButton->setZOrder(3);
    // Its tap also closes the preview, so that the button, still showing this level's cost, cannot buy the next one.
    m_commitButton->setPassesTouchesOn(true);
    m_commitButton->setVisible(shown);
    m_commitButton->setEnabled(m_enabled);
    const int cost = m_tower->getUpgradeCost(m_tower->upgrade_lv);
    kit::image(m_commitButton, ResourceManager::getSmallResourceIconName(m_tower->upgrade_type),
               {.at = {18, 17}, .z = 1});
    // The colour is just a hint: the button stays live and onUpgradeCommit decides. At a cost of
    // 500, 499 in hand shows red and 500 shows brown.
    const bool short_ = ResourceManager::getInstance()->GetResource(m_tower->upgrade_type) < cost;
    kit::label(m_commitButton, UtilString::getNumberString(cost),
               {.at = {50, 17}, .size = 12, .color = short_ ? palette::kRed : palette::kDarkBrown, .fit = 60, .z = 1});
}

void PopupTowerInfoWindow::none_UpgradeStatLayer() {
    for (int line = 0; line < 3; ++line) {
        if (m_arrows[line]) m_arrows[line]->setVisible(false);
        if (m_differences[line]) m_differences[line]->setVisible(false);
    }
    if (m_commitButton) m_commitButton->setVisible(false);
    m_previewJustOpened = false;
    m_previewShown = false;
}

void PopupTowerInfoWindow::onUpgradeCommit() {
    if (!m_tower) return;
    const int cost = m_tower->getUpgradeCost(m_tower->upgrade_lv);
    if (!ResourceManager::getInstance()->IsEnough(m_tower->upgrade_type, cost, true)) return;
    if (playerLevel() < m_tower->upgrade_player_lv) {
        return kit::showMessage(fmt::sprintf(kit::Text(kLevelNeeded).value, m_tower->upgrade_player_lv));
    }
    // Stored before the request goes out, so that it is in place when the answer comes. The
    // figures on show stay at the old level until then.
    m_pendingTower = m_tower->isMultiArrow() ? kArrowCode : kCannonCode;
    NetworkManager::sharedNetworkManager()->requestTowerUpgrade(m_tower->id);
}

void PopupTowerInfoWindow::createUpgradeEffect() {
    if (m_effect) m_effect->removeFromParent();
    m_effect = kit::skeleton(this, "multi_tower_up", {.animation = "start", .at = {-104, 0}, .z = 1});
}

// Drives the upgrade effect in two parts. While start plays, the old layers stay; when it is over,
// end begins, the level-up sprite is put up and refreshLayer brings in the new tower. When end is
// over, the effect is removed.
void PopupTowerInfoWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    if (m_towerNode) m_towerNode->update(dt);
    if (!m_effect) return;
    m_effect->update(dt);
    if (!m_effect->isEndAni()) return;
    if (m_effect->getAniName() == "start") {
        m_effect->playAni("end", false);
        if (m_levelUp) m_levelUp->removeFromParent();
        // Without a tower, because the tables lack the upgraded one, there is no level-up sprite,
        // and refreshLayer then leaves both layers out.
        m_levelUp = m_tower ? TeamUIManager::getLevelUpEffectSprite(m_tower->upgrade_lv) : nullptr;
        if (m_levelUp) {
            m_background->addChild(m_levelUp, 2);
            m_levelUp->setPosition(m_background->getContentCenter());
        }
        refreshLayer();
        return;
    }
    removeAndClear(m_effect);
}

void PopupTowerInfoWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
}

void PopupTowerInfoWindow::onTouchesMoved(const Touches&) {}

// Expects to run after the button handler of the same touch. The touch that opened the preview
// just uses up m_previewJustOpened; the next one to arrive here finds it false and closes the
// preview. If the upgrade button did not pass its touches on, the flag would survive and swallow
// the next tap.
void PopupTowerInfoWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    if (!m_enabled) return;
    if (m_previewJustOpened) {
        m_previewJustOpened = false;
        return;
    }
    if (m_previewShown) none_UpgradeStatLayer();
}
