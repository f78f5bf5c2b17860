/*
 * Runs the screen where the player browses hero pieces and sees which of them suffice to combine a
 * unit. initScene takes up the state parked in the cookie, and the layers, including the piece
 * list, are built from it. A tap on a tab or the toggle changes that state, rebuilds the list and
 * then calls refreshLayerInfo; a tap on a piece moves just the selection. Each piece button finds
 * its data by its tag, an index into m_entries, so buttons and entries have to be rebuilt
 * together. Leaving by back parks the state again.
 */
#include "scenes/units/altar/SceneAltarOfHeros.h"

#include <algorithm>
#include <cmath>

#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/vocabulary/Command.h"
#include "foundation/vocabulary/Palette.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PushManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/growth/CharacterCombineTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

const SceneRow<SceneAltarOfHeros> kRow{SceneType::AltarOfHeros};

constexpr TextId kTitle{720000087};
constexpr TextId kEmpty{720000088};
constexpr TextId kEmptyHintFirst{720000089};
constexpr TextId kEmptyHintSecond{720000090};
constexpr TextId kAll{720000104};
constexpr TextId kOwnedOnly{720000105};
constexpr TextId kOff{5006};
constexpr TextId kOn{5007};
constexpr TextId kCountOfNeeded{720000079};
constexpr int kAltarAdventure = 5;

// Tab 0 shows all pieces and the other numbers are tiers. Tier 1 has no tab, so its places in
// m_tabs and m_tabBadges get no button and no badge, and loops over them must expect that.
constexpr std::array kTabOrder{0, 2, 3, 4, 5};
// These tags mark child nodes that the refresh methods look up again. They are separate from the
// tags of the piece buttons, which hold list indexes.
constexpr int kAllLabelTag = 200;
constexpr int kEmptyLayerTag = 201;
constexpr int kFrameTag = 202;
constexpr int kBarTag = 203;
constexpr int kFullBarTag = 204;
constexpr int kCountTag = 205;
constexpr int kBadgeTag = 206;

constexpr int kColumns = 7;
constexpr float kRowHeight = 64;
// The visible part of the list. At 64 a row it shows a little over three and a half rows.
constexpr Size kGridView{324, 234};
constexpr float kBarWidth = 28;

constexpr kit::ButtonLook kToggleLook{.image = "ui_nonpack/toggle_small_100px_off.png",
                                      .overlay = "ui_nonpack/toggle_small_100px_tap.png"};
constexpr Color3 kToggleCaption{177, 184, 187};
constexpr Color3 kOffColor{178, 157, 144};
constexpr int kOffOpacity = 178;
constexpr int kFaintOpacity = 76;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

bool isNoOffset(Vec2 offset) {
    return offset == C_AltarInfo::kNoOffset;
}

// Reads the piece id back from the button's name, where refreshHeroPieceList wrote it as text. No
// button gives 0.
int pieceIdOf(const kit::Button* item) {
    return item ? std::atoi(item->getName().c_str()) : 0;
}

}  // namespace

SceneAltarOfHeros::SceneAltarOfHeros() {
    setType(SceneType::AltarOfHeros);
}

SceneAltarOfHeros::~SceneAltarOfHeros() = default;

// Pieces that suffice come first, then larger counts, then lower ids. So 30 of 30 comes before 45
// of 60, and that before 10 of 60. The id settles ties, which keeps the order the same from one
// rebuild to the next.
bool SceneAltarOfHeros::compareItem(const PieceInfo* a, const PieceInfo* b) {
    if (a->m_enough != b->m_enough) return a->m_enough;
    if (a->m_itemCount != b->m_itemCount) return a->m_itemCount > b->m_itemCount;
    return a->m_row->id < b->m_row->id;
}

void SceneAltarOfHeros::initScene() {
    PushManager::getInstance()->adbrixRetention("openAltarOfHeroes");
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(0, 3, ContentsButtonState::Open);
    SceneBase::initScene();
    NetworkManager::sharedNetworkManager()->requestCollectionInfo(CollectionKind::Units);
    m_windowSize = m_winSize;
    initCheatBox({m_windowSize.width - 20, m_windowSize.height - 20});

    // Has to be read before initLayer, which builds the tabs, the toggle, the selection and the
    // scroll position from these members.
    const C_AltarInfo parked = CookieManager::sharedCookieManager()->getAltarInfo();
    m_tierTab = parked.tierTab;
    m_ownedOnly = parked.ownedOnly;
    m_preSelection = parked.selectedPieceItemId;
    m_panelMode = static_cast<PanelMode>(parked.panelMode);
    m_savedGridOffset = parked.gridOffset;
    // The offset of the stage list has a meaning just for the Sources panel; in other modes it is
    // dropped.
    m_savedStageOffset = m_panelMode == PanelMode::Sources ? parked.stageListOffset : C_AltarInfo::kNoOffset;

    initLayer();
    // A combination answered without an error box and without its data brings no animation and no popup to give the
    // screen back its taps.
    onRefusal(this, Command::SoulstoneMake, [this] {
        m_combinedUnit = 0;
        // With a popup still open the scene is left disabled here.
        if (PopupManager::sharedPopupManager()->isEmpty()) enableScene();
    });
    // Comes after initLayer because enableScene works on the layers built there.
    enableScene();
}

void SceneAltarOfHeros::initLayer() {
    m_mainLayer = kit::group(this);
    kit::image(m_mainLayer, "ui_nonpack/altar_bg.png", {.at = m_windowSize.center(), .z = -1});
    initLayerTop();
    // Filling the list also picks the selected piece and may set m_panelMode, so both are settled
    // by the time initLayerInfo runs.
    initLayerHeroPiece();
    initLayerInfo();
    initLayerBottom();
}

void SceneAltarOfHeros::initLayerTop() {
    const float w = m_windowSize.width;
    m_topLayer = kit::group(m_mainLayer, {}, 2);
    kit::label(m_topLayer, kTitle,
               {.at = {w / 2 - 192, 300}, .size = 17, .color = palette::kGold, .anchor = anchor::kLeft});
    m_backButton = kit::button(m_topLayer, kit::kBackButton, Vec2{w / 2 - 216, 300}, [this] { onBack(); });
    // onBack plays the click itself once it knows the scene is enabled, so a tap on a disabled
    // scene stays silent. The tabs, the toggle and the pieces do the same.
    m_backButton->setSound(SoundId::None);
    initResourceUI();
}

void SceneAltarOfHeros::initResourceUI() {
    initTopMenu(TopSlot::Gold, m_windowSize.width / 2 + 52);
    initTopMenu(TopSlot::Diamond, m_windowSize.width / 2 + 129);
    refreshResource();
    createSideButton();
    createChatButton();
}

void SceneAltarOfHeros::initLayerBottom() {
    const float w = m_windowSize.width;
    m_bottomLayer = kit::group(m_mainLayer, {}, 2);
    for (int gap = 0; gap < 6; ++gap) {
        kit::image(m_bottomLayer, "ui_nonpack/altar_tab_seperator.png",
                   {.at = {w / 2 - 227 + 64 * static_cast<float>(gap), 15}, .z = 1});
    }
    kit::nineSlice(m_bottomLayer, "ui_nonpack/altar_tab_bg.png", {56, 36},
                   {.at = {w / 2 - 284, 18}, .anchor = anchor::kLeft});
    kit::nineSlice(m_bottomLayer, "ui_nonpack/altar_tab_bg.png", {192, 36},
                   {.at = {w / 2 + 92, 18}, .anchor = anchor::kLeft});
    initTierTab();
    initPossessionToggle();
}

void SceneAltarOfHeros::initTierTab() {
    const float w = m_windowSize.width;
    for (std::size_t place = 0; place < kTabOrder.size(); ++place) {
        const int tab = kTabOrder[place];
        // Spaced by place and not by tab number, so the missing tier 1 leaves no gap: tab 0 stands
        // at w / 2 - 196 and tab 2 at w / 2 - 132.
        const float x = w / 2 - 196 + 64 * static_cast<float>(place);
        kit::Button* button = kit::faceButton(m_bottomLayer, kit::sprite("ui_nonpack/altar_tab_bg_normal.png"),
                                              kit::sprite("ui_nonpack/altar_tab_bg_normal.png"), {x, 18},
                                              [this, tab] { onSelectTier(tab); });
        // The selected look is the disabled picture, because refreshTierTab disables the button of
        // the current tab.
        button->setDisabledImage(kit::sprite("ui_nonpack/altar_tab_bg_selected.png"));
        button->setTag(tab);
        button->setSound(SoundId::None);
        if (tab == 0) {
            kit::label(button, kAll, {.at = button->getContentSize().center(), .size = 10, .z = 2})
                ->setTag(kAllLabelTag);
        } else if (Node* stars = TeamUIManager::getTierLayer(tab)) {
            button->addChild(stars, 2);
            stars->setPosition(button->getContentSize().center());
        }
        m_tabs[static_cast<std::size_t>(tab)] = button;

        const int count = NewObjectManager::sharedInstance()->getCombinePossibleCount(tab);
        // A badge is made even when nothing can be combined. It starts hidden, and refreshBadge
        // can show it later without building a node.
        if (NineSlice* badge = TeamUIManager::makeBadgeSprite(BadgeKind::Notification, count > 0 ? 1 : 0)) {
            m_bottomLayer->addChild(badge, 3);
            badge->setPosition(x + 22, 31);
            m_tabBadges[static_cast<std::size_t>(tab)] = badge;
        }
    }
    refreshTierTab(m_tierTab);
    refreshBadge();
}

// Marks the tab and stores it, but leaves the list alone; onSelectTier rebuilds that afterwards.
// Disabling the current tab also keeps it from being tapped again.
void SceneAltarOfHeros::refreshTierTab(int tab) {
    m_tierTab = tab;
    for (kit::Button* button : m_tabs) {
        if (!button) continue;
        button->setEnabled(button->getTag() != tab);
        button->setBright(button->getTag() != tab);
    }
    if (Node* label = m_tabs[0] ? m_tabs[0]->getChildByTag(kAllLabelTag) : nullptr)
        label->setColor(tab == 0 ? palette::kGold : palette::kWhite);
}

void SceneAltarOfHeros::refreshBadge() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        // Runs over the place without a badge too, which is fine because updateBadgeSpritebyCount
        // ignores null.
        TeamUIManager::updateBadgeSpritebyCount(m_tabBadges[static_cast<std::size_t>(tab)],
                                                NewObjectManager::sharedInstance()->getCombinePossibleCount(tab));
    }
}

void SceneAltarOfHeros::initPossessionToggle() {
    const float w = m_windowSize.width;
    kit::label(m_bottomLayer, kOwnedOnly,
               {.at = {w / 2 + 176, 16}, .size = 9, .color = kToggleCaption, .anchor = anchor::kRight});
    m_possessionToggle = kit::button(m_bottomLayer, kToggleLook, {w / 2 + 206, 17}, [this] { onPossession(); });
    m_possessionToggle->setSound(SoundId::None);
    m_possessionKnob = kit::image(m_possessionToggle, "ui_nonpack/toggle_small_100px_on.png",
                                  {.at = m_possessionToggle->getContentCenter(), .z = 2});
    m_possessionLabel = kit::label(m_possessionToggle, "", {.size = 11, .z = 3});
    refreshPossession(m_ownedOnly);
}

// Stores the setting and redraws the toggle. The list is not touched, so the caller has to rebuild
// it.
void SceneAltarOfHeros::refreshPossession(bool on) {
    m_ownedOnly = on;
    m_possessionKnob->setVisible(on);
    const float middle = m_possessionToggle->getContentSize().height / 2;
    m_possessionLabel->setText(formatText(on ? kOn : kOff));
    m_possessionLabel->setAnchorPoint(on ? anchor::kRight : anchor::kLeft);
    // When on, the text ends at x 27; when off, it starts at x 23. A longer translation therefore
    // grows to the left or to the right.
    m_possessionLabel->setPosition(on ? Vec2{27, middle} : Vec2{23, middle});
    m_possessionLabel->setColor(on ? palette::kWhite : kOffColor);
    m_possessionLabel->setOpacity(on ? 255 : kOffOpacity);
}

void SceneAltarOfHeros::initLayerHeroPiece() {
    const float w = m_windowSize.width;
    m_pieceLayer = kit::group(m_mainLayer, {}, 1);
    auto view = makeRef<ScrollView>(kGridView);
    m_pieceView = m_pieceLayer->addChild(view.get());
    m_pieceView->setPosition(w / 2 - 232, 40);
    m_pieceView->setDirection(ScrollView::Direction::Vertical);
    m_pieceView->setContainerSize(kGridView);

    m_emptyLayer = kit::group(m_pieceLayer, {}, 1);
    m_emptyLayer->setTag(kEmptyLayerTag);
    // Stays hidden until refreshHeroPieceList finds nothing to list.
    m_emptyLayer->setVisible(false);
    Label* empty = kit::label(m_emptyLayer, kEmpty, {.at = {w / 2 - 81, 210}, .size = 15, .color = kOffColor});
    empty->setOpacity(kFaintOpacity);
    Sprite* tag = kit::image(m_emptyLayer, "ui_nonpack/unit_nametag.png", {w / 2 - 81, 112});
    kit::label(tag, kTitle, {.at = tag->getContentCenter(), .size = 13, .color = palette::kDarkBrown});
    for (const auto& [text, y] : {std::pair{kEmptyHintFirst, 81.0f}, std::pair{kEmptyHintSecond, 64.0f}}) {
        kit::image(m_emptyLayer, "ui_nonpack/common_bullet.png", {w / 2 - 171, y});
        kit::label(m_emptyLayer, text,
                   {.at = {w / 2 - 164, y}, .size = 9, .color = kOffColor, .anchor = anchor::kLeft});
    }
    // Enter is the one reason for which the parked selection is looked up.
    refreshHeroPieceList(eRefreshType::Enter);
}

void SceneAltarOfHeros::getCurPieceList(const std::vector<const CharacterCombineTemplate*>& rows) {
    // Destroys the old entries, so pointers from entryOf or selectedEntry do not outlive a
    // rebuild.
    releaseCurPieceList();
    for (const CharacterCombineTemplate* row : rows) {
        const int count = ItemDataManager::sharedItemDataManager()->getItemCount(row->need_item_id);
        // With the filter on, a piece the player has none of gets no entry. Without it the piece
        // is listed with a count of 0.
        if (m_ownedOnly && count <= 0) continue;
        m_entries.push_back(std::make_unique<PieceInfo>(
            PieceInfo{.m_enough = count >= row->need_item_count, .m_itemCount = count, .m_row = row}));
        // Sorted just with the filter on; otherwise the entries keep the order of `rows`.
        if (m_ownedOnly) {
            std::ranges::stable_sort(m_entries,
                                     [](const auto& a, const auto& b) { return compareItem(a.get(), b.get()); });
        }
    }
}

void SceneAltarOfHeros::releaseCurPieceList() {
    m_entries.clear();
}

PieceInfo* SceneAltarOfHeros::entryOf(const kit::Button* item) const {
    if (!item) return nullptr;
    // A negative tag becomes a huge unsigned number and fails the bounds test, so it gives null
    // like an index past the end.
    const auto index = static_cast<std::size_t>(item->getTag());
    return index < m_entries.size() ? m_entries[index].get() : nullptr;
}

PieceInfo* SceneAltarOfHeros::selectedEntry() const {
    return entryOf(m_selected);
}

// Rebuilds the list and chooses the selection anew; `reason` decides what is carried over. The old
// selection is cleared first, then buttons and entries are replaced, then the selection is
// settled, and the items are drawn and scrolled last, since both steps depend on it.
void SceneAltarOfHeros::refreshHeroPieceList(eRefreshType reason) {
    int remembered = 0;
    bool hadSelection = false;
    if (m_selected) {
        // After a combination the same piece should stay selected and in view, so its id and the
        // scroll offset are kept before the buttons go.
        if (reason == eRefreshType::Combined) {
            remembered = pieceIdOf(m_selected);
            m_savedGridOffset = m_pieceView->getContentOffset();
        }
        hadSelection = true;
        kit::Button* old = m_selected;
        // Cleared before the redraw, so that refreshHeroPiece takes the frame off. This must
        // happen while m_entries still holds the old entries, because the tag of `old` points into
        // them.
        m_selected = nullptr;
        refreshHeroPiece(old);
    }
    (void)hadSelection;

    // The pointers are dropped before the container removes the buttons they refer to.
    m_pieceItems.clear();
    m_pieceView->getContainer()->removeAllChildren();
    getCurPieceList(tables().getCharacterCombineTemplates(m_tierTab));

    // An empty list ends here with m_selected null. The panel mode stays as it was.
    if (m_entries.empty()) {
        m_emptyLayer->setVisible(true);
        m_pieceView->setContainerSize(kGridView);
        return;
    }
    m_emptyLayer->setVisible(false);

    const int count = static_cast<int>(m_entries.size());
    // A started row counts as a full one: 15 entries make 3 rows and a height of 192.
    const float height = kRowHeight * std::ceil(static_cast<float>(count) / kColumns);
    for (int k = 0; k < count; ++k) {
        kit::Button* item = createHeroPieceItem(m_entries[static_cast<std::size_t>(k)].get());
        // A piece without a template leaves its place empty. Tags keep following m_entries, so an
        // index into m_pieceItems may differ from the tag.
        if (!item) continue;
        // y grows upwards, so rows are counted down from the top. With a height of 192, entry 8 is
        // second in the second row, at x 70 and y 96.
        item->setPosition(24 + 46 * static_cast<float>(k % kColumns),
                          height - 32 - kRowHeight * static_cast<float>(k / kColumns));
        item->setName(fmt::format("{}", m_entries[static_cast<std::size_t>(k)]->m_row->need_item_id));
        item->setTag(k);
        m_pieceItems.push_back(item);

        const int pieceId = m_entries[static_cast<std::size_t>(k)]->m_row->need_item_id;
        // May find nothing, for instance when the combination used up the last pieces and the
        // filter hides the rest. The choice below then takes over.
        if (reason == eRefreshType::Combined && pieceId == remembered) m_selected = item;
        if (reason == eRefreshType::Enter && pieceId == m_preSelection) {
            m_selected = item;
            // The parked selection is used once; later rebuilds no longer match it.
            m_preSelection = -1;
        }
    }
    // Falls back to the first piece that suffices, or else to the first one listed. A panel mode
    // taken from the cookie is kept, and just None turns into Details.
    if (!m_selected && !m_pieceItems.empty()) {
        const auto enough =
            std::ranges::find_if(m_pieceItems, [this](kit::Button* item) { return entryOf(item)->m_enough; });
        m_selected = enough != m_pieceItems.end() ? *enough : m_pieceItems.front();
        if (m_panelMode == PanelMode::None) m_panelMode = PanelMode::Details;
    }
    // Waits until m_selected is final, because the frame is drawn for that button alone.
    for (kit::Button* item : m_pieceItems) refreshHeroPiece(item);

    // Set before the offset is worked out, since calculateScrollOffset reads the container's
    // height from the view.
    m_pieceView->setContainerSize({kGridView.width, height - 8});
    m_pieceView->setContentOffset({0, calculateScrollOffset(reason)});
}

// Works on its arguments alone. The result runs from `top`, which shows the first row, up to 0,
// which shows the last. Five rows give a container of 312 and a top of -78: row 0 gets -78, row 1
// gets -14, and row 4 works out at 178 and is held at 0.
float SceneAltarOfHeros::calculateScrollOffset(float containerHeight, std::optional<int> selectedRow,
                                               std::optional<float> saved, bool& savedUsed) {
    savedUsed = false;
    const float top = kGridView.height - containerHeight;
    // Without a selection, or when everything fits into the view, the list stays at its top.
    if (!selectedRow || containerHeight <= kGridView.height) return top;
    // Recovers the number of rows from the height, which the caller has made 8 shorter: 312 / 64
    // is 4.875, plus 1 and cut off gives 5.
    const auto rows = static_cast<int>(1 + containerHeight / kRowHeight);
    const float y = static_cast<float>(*selectedRow - rows) * kRowHeight + 242;
    if (y < top) return top;
    if (y > 0) return 0;
    // A saved offset wins over the computed one while it lies within 192 below and 32 above it.
    // For a y of -14 that is from -206 to 18; beyond that the selected row could be out of sight.
    if (saved && *saved >= y - 192 && *saved <= y + 32) {
        savedUsed = true;
        return *saved;
    }
    return y;
}

float SceneAltarOfHeros::calculateScrollOffset(eRefreshType) {
    // The tag is the list index, so dividing by the columns gives the row: 15 / 7 is row 2.
    const std::optional<int> row = m_selected ? std::optional<int>(m_selected->getTag() / kColumns) : std::nullopt;
    const std::optional<float> saved =
        isNoOffset(m_savedGridOffset) ? std::nullopt : std::optional<float>(m_savedGridOffset.y);
    bool savedUsed = false;
    const float offset = calculateScrollOffset(m_pieceView->getContainerSize().height, row, saved, savedUsed);
    // A saved offset is spent by its first use, so later rebuilds scroll to the selection instead.
    if (savedUsed) m_savedGridOffset = C_AltarInfo::kNoOffset;
    return offset;
}

kit::Button* SceneAltarOfHeros::createHeroPieceItem(PieceInfo* entry) {
    const ItemTemplate* piece = tables().findItemTemplate(entry->m_row->need_item_id);
    if (!piece) return nullptr;
    Sprite* normal = kit::sprite(kit::uiFile(piece->icon));
    Sprite* selected = kit::sprite(kit::uiFile(piece->icon));
    kit::Button* item = kit::faceButton(m_pieceView, normal, selected, {}, {});
    // Set after the button exists, because the handler needs the button's own pointer.
    item->setTapHandler([this, item] { onHeroPiece(item); });
    item->setSound(SoundId::None);
    const Size size = item->getContentSize();
    kit::overlay(item, "ui_nonpack/altar_piece_tab.png", 1)->setTag(kFrameTag);
    item->getChildByTag(kFrameTag)->setVisible(false);
    if (Node* stars = TeamUIManager::getTierLayer(piece->tier)) {
        item->addChild(stars, 2);
        stars->setPosition(size.width / 2, 37);
    }
    kit::image(item, "ui_nonpack/altar_piece_gauge_bg.png", {.at = {size.width / 2, 4}, .z = 2});
    // Anchored at the left, so that cutting the width in refreshHeroPiece shortens the bar from
    // the right. The light bar added next takes its place once the pieces suffice.
    Sprite* bar = kit::image(item, "ui_nonpack/altar_piece_gauge_bar.png",
                             {.at = {size.width / 2 - kBarWidth / 2, 4}, .anchor = anchor::kLeft, .z = 3});
    bar->setTag(kBarTag);
    kit::image(item, "ui_nonpack/altar_piece_gauge_bar_light.png", {.at = {size.width / 2, 4}, .z = 3})
        ->setTag(kFullBarTag);
    kit::label(item, "", {.at = {size.width / 2, -4}, .size = 7, .z = 4})->setTag(kCountTag);
    if (NineSlice* badge = TeamUIManager::makeBadgeSprite(BadgeKind::Notification, entry->m_enough ? 1 : 0)) {
        item->addChild(badge, 5, kBadgeTag);
        badge->setPosition(35, 35);
    }
    return item;
}

// Brings one button in line with its entry and with m_selected. It reads both and changes neither,
// so they must be up to date before the call.
void SceneAltarOfHeros::refreshHeroPiece(kit::Button* item) {
    const PieceInfo* entry = entryOf(item);
    if (!item || !entry) return;
    item->getChildByTag(kFrameTag)->setVisible(item == m_selected);
    // At least 1, which keeps the division below from dividing by zero.
    const int need = std::max(entry->m_row->need_item_count, 1);
    auto* bar = dynamic_cast<Sprite*>(item->getChildByTag(kBarTag));
    if (bar) {
        const Size full = bar->getTextureRect().size();
        // Cuts the bar to the share owned and keeps its height: 15 of 60 gives 28 * 0.25 = 7. More
        // than needed stops at the full 28.
        bar->setTextureRect(
            {0, 0, kBarWidth * std::min(1.0f, static_cast<float>(entry->m_itemCount) / need), full.height});
        bar->setVisible(!entry->m_enough);
    }
    item->getChildByTag(kFullBarTag)->setVisible(entry->m_enough);
    if (auto* count = dynamic_cast<Label*>(item->getChildByTag(kCountTag))) {
        count->setText(formatText(kCountOfNeeded, entry->m_itemCount, entry->m_row->need_item_count));
        count->setColor(entry->m_enough ? palette::kGold : palette::kWhite);
    }
    TeamUIManager::updateBadgeSpritebyCount(dynamic_cast<NineSlice*>(item->getChildByTag(kBadgeTag)),
                                            entry->m_enough ? 1 : 0);
}

void SceneAltarOfHeros::onSelectTier(int tab) {
    if (!isEnable()) return;
    kit::playClick();
    // The tab is stored first because the rebuild picks its rows by m_tierTab, and the panel comes
    // last because it follows the new selection.
    refreshTierTab(tab);
    refreshHeroPieceList(eRefreshType::TierTab);
    refreshLayerInfo();
}

void SceneAltarOfHeros::onPossession() {
    if (!isEnable()) return;
    kit::playClick();
    refreshPossession(!m_ownedOnly);
    refreshHeroPieceList(eRefreshType::Possession);
    refreshLayerInfo();
}

void SceneAltarOfHeros::onHeroPiece(kit::Button* item) {
    if (!isEnable()) return;
    const Rect view{m_pieceView->getPosition(), m_pieceView->getViewSize()};
    // Buttons scrolled out of the view still exist, so a tap that began outside the visible part
    // is ignored. The point is converted to the space of m_pieceLayer, where the view's position
    // is measured.
    if (!view.contains(m_pieceLayer->convertToNodeSpace(m_touchBegan))) return;
    kit::playClick();
    if (item != m_selected) {
        kit::Button* old = m_selected;
        m_selected = item;
        refreshHeroPiece(old);
        refreshHeroPiece(item);
        // With a piece already selected the panel keeps its mode, so the player can go through
        // several pieces in the Sources panel.
        if (!old) m_panelMode = PanelMode::Details;
    }
    refreshLayerInfo();
}

// Stores what initScene reads back. A selection of 0 means none, and without a stage list the
// offset is kNoOffset. It reads m_pieceView, so it has to run while the layers still exist.
void SceneAltarOfHeros::parkState() {
    CookieManager::sharedCookieManager()->setAltarInfo({
        .tierTab = m_tierTab,
        .ownedOnly = m_ownedOnly,
        .selectedPieceItemId = m_selected ? pieceIdOf(m_selected) : 0,
        .panelMode = static_cast<int>(m_panelMode),
        .gridOffset = m_pieceView->getContentOffset(),
        .stageListOffset = m_stageView ? m_stageView->getContentOffset() : C_AltarInfo::kNoOffset,
    });
}

void SceneAltarOfHeros::onBack() {
    // releaseScene sets m_topLayer to null, so a back key that comes after it does nothing.
    if (!m_topLayer || !isEnable()) return;
    kit::playClick();
    parkState();
    SceneManager::sharedSceneManager()->changePreScene();
}

void SceneAltarOfHeros::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) return onBack();
    SceneBase::onKeyReleased(key);
}

void SceneAltarOfHeros::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    if (!isEnable() || touches.empty()) return;
    // Kept for onHeroPiece, which judges a tap by where it began. While the scene is disabled the
    // old point stays.
    m_touchBegan = touches.front().location;
    log("Touch : {:f} / {:f}", m_touchBegan.x, m_touchBegan.y);
    touchPreview(m_touchBegan);
}

void SceneAltarOfHeros::refreshScene(RefreshCode code, RefreshData* data) {
    switch (code) {
        case RefreshCode::CollectionReward:
            NetworkManager::sharedNetworkManager()->requestCollectionInfo(CollectionKind::Units);
            break;
        case RefreshCode::AcquireClosed:
            if (data) {
                // The button names hold piece ids as text, so the id is compared as text too.
                const std::string name = std::to_string(data->m_intValue);
                for (kit::Button* item : m_pieceItems) {
                    PieceInfo* entry = entryOf(item);
                    if (item->getName() != name || !entry) continue;
                    // Updates the entry in place. The list is neither sorted nor filtered again,
                    // so the tags stay valid and the piece does not jump away under the player's
                    // finger.
                    entry->m_itemCount =
                        ItemDataManager::sharedItemDataManager()->getItemCount(entry->m_row->need_item_id);
                    entry->m_enough = entry->m_itemCount >= entry->m_row->need_item_count;
                    refreshHeroPiece(item);
                    if (item == m_selected) refreshLayerInfo();
                }
                refreshBadge();
            }
            // Runs even without data, since it does not depend on which piece changed.
            AdventureDataManager::sharedAdventureDataManager()->updateAdventureAlarm(kAltarAdventure);
            break;
        case RefreshCode::HeroCombined: createCombineEffect(); break;
        case RefreshCode::SideLayerOpened:
            if (m_panel) m_panel->pauseListeners();
            break;
        case RefreshCode::SideLayerClosed:
            if (m_panel) m_panel->resumeListeners();
            break;
        default: break;
    }
}

void SceneAltarOfHeros::enableScene() {
    SceneBase::enableScene();
    if (m_mainLayer) m_mainLayer->resumeListeners();
    // Comes after the main layer is resumed, so that an open side layer still keeps the panel from
    // taking touches.
    if (isVisibleSideLayer() && m_panel) m_panel->pauseListeners();
}

void SceneAltarOfHeros::disableScene() {
    SceneBase::disableScene();
    if (m_mainLayer) m_mainLayer->pauseListeners();
}

void SceneAltarOfHeros::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    updatePanel(dt);
}

void SceneAltarOfHeros::releaseScene() {
    // Removed first, so that no notification reaches the scene while it is being taken apart.
    notifications::removeAll(this);
    SceneBase::releaseScene();
    releaseCurPieceList();
    m_pieceItems.clear();
    // These pointers do not own their nodes; they are cleared before the main layer drops its
    // children.
    m_selected = nullptr;
    m_preview = nullptr;
    m_combineEffect = nullptr;
    m_stageView = nullptr;
    if (m_mainLayer) {
        m_mainLayer->removeAllChildren();
        removeChild(m_mainLayer);
    }
    // Other methods take null to mean that the layer is gone, so a late enableScene, disableScene
    // or refreshScene skips it.
    m_mainLayer = m_topLayer = m_bottomLayer = m_pieceLayer = m_panel = nullptr;
}
