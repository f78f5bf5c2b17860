/*
 * Runs the summoning hall: it sells hero draws, shows their prices, discounts and free timer, and
 * presents the heroes drawn. A purchase leads to a popup; when the server's reply reaches
 * refreshScene(), __ShowSpawnList() disables the hall and update() hands each frame to
 * updatePresentation(). The results wait in the cookie manager, where the first is looked at for
 * rarity, then taken out by showNextUnit(), and _onSpawnOk() moves on until none is left. The
 * flags m_presenting, m_unitShown, m_rare, m_rarePending and m_rareNotYetShown hold the state
 * between frames, touches and buttons.
 */
#include "shop/SceneShop.h"

#include <cmath>

#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/EventManager.h"
#include "data/shop/PackageManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/social/ChatManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PushManager.h"
#include "rig/RigAniNode.h"
#include "scenes/units/TeamUIManager.h"
#include "shop/ShopLook.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

const SceneRow<SceneShop> kRow{SceneType::Shop};

constexpr const char* kSheet = "ui/ui_shop.plist";

constexpr TextId kTitle{5};
constexpr TextId kStore{541};
constexpr TextId kFree{7600};
constexpr TextId kFreeIn{52654};
constexpr TextId kNext{7649};
constexpr TextId kOk{610};
constexpr TextId kDiscuss{720000374};
constexpr TextId kClassNames{11514};

constexpr int kSingleSummon = 200010005;
constexpr int kStoreTag = 2;
constexpr int kOkLabelTag = 111;
/// The moment of the draw animation at which a rare hero's light takes over.
constexpr float kRareMoment = 3.06636f;
constexpr float kTimeTolerance = 0.001f;

constexpr Color3 kDimmed{120, 120, 120};
constexpr int kStruckOpacity = 178;
constexpr int kBackdropAlpha = 235;
constexpr const char* kSkin = "001_01";

// The children of the unit information, by tag.
enum InfoTag {
    // Nodes are fetched by these tags with a cast to a given type, so the type built under a tag
    // in initUnitInfoLayer() must match the one asked for in __RefreshSpawnUnitInfo().
    kClassBg = 100,
    kClassTab = 101,
    kClassName = 102,
    kTierRow = 103,
    kTitleBg = 104,
    kUnitName = 105,
    kGlow = 106,
    kStatPanel = 107,
    // These three labels are children of the stat panel and are looked up there, not on the layer.
    kAttack = 108,
    kDefence = 109,
    kHp = 110,
};

constexpr kit::ButtonLook kStoreButton{.image = "ui_nonpack/b_resourceshop_narmal.png",
                                       .overlay = "ui_nonpack/b_resourceshop_tab.png"};
constexpr kit::ButtonLook kDebateButton = kit::kConfirmButton.captioned(14);
constexpr kit::ButtonLook kOkButton = kit::kPlainButton.captioned(14);

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

double serverTime() {
    return GameDataManager::sharedGameDataManager()->getServerTime();
}

/// A looping or one-shot effect of the hall, in the hall's own skin.
RigAniNode* effect(Node* parent, const char* name, const char* animation, bool loop, Vec2 at, int z) {
    return kit::skeleton(parent, name, {.animation = animation, .loop = loop, .at = at, .z = z, .skin = kSkin});
}

// Takes the pointer by reference and nulls it, so the tests for null in the update and touch code
// stay true; a null pointer is accepted.
void removeEffect(RigAniNode*& node) {
    if (!node) return;
    node->removeFromParent();
    node = nullptr;
}

/// Grows past its size, settles, then does what follows.
void popIn(Node* node, std::vector<Action> after = {}) {
    std::vector<Action> steps;
    steps.push_back(act::scaleTo(0.2f, 1.1f));
    steps.push_back(act::scaleTo(0.05f, 0.95f));
    steps.push_back(act::scaleTo(0.05f, 1));
    // Joined to the same sequence, so these steps start after 0.2 + 0.05 + 0.05 = 0.3 s, when the
    // node has its final size.
    for (Action& step : after) steps.push_back(std::move(step));
    node->runAction(act::sequence(std::move(steps)));
}

}  // namespace

SceneShop::SceneShop() {
    setType(SceneType::Shop);
    setEnable(true);
}

SceneShop::~SceneShop() = default;

void SceneShop::initScene() {
    log("[SceneShop::initScene] start");
    PushManager::getInstance()->adbrixRetention("openShop");
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(0, 1, ContentsButtonState::Open);
    SceneBase::initScene();
    // Loaded before the layers are built, so that their pictures can find their frames;
    // releaseScene() removes it again.
    SpriteFrameCache::get().addSheet(kSheet);
    initCheatBox({m_winSize.width - 20, m_winSize.height - 20});
    createSideButton();
    createChatButton();
    // Makes the banner and the summon buttons that __refreshPrice() fills, so it has to run before
    // the end of this method.
    initMainLayer();
    initTopBar();
    initSpawnLayer();
    initUnitInfoLayer();
    SoundManager::getInstance()->playBgm(MusicId::Intro);
    auto* packages = PackageManager::sharedPackageManager();
    packages->addEnterCountSummonHero();
    // The visit is counted just above, so the count is 1 on the first entry and the check is not
    // repeated on the second.
    if (packages->getEnterCountSummonHero() == 1) packages->checkAutoOutput();
    // The prices wait for the events, here and when the discount's countdown ends; refused, they show without the
    // discount that has ended.
    onRefusal(this, Command::EventInfo, [this] { __refreshPrice(); });
    // Once the discount has ended the event data is requested anew, and the reply calls
    // __refreshPrice() through refreshScene(). While it has not ended, the data at hand is used at
    // once.
    if (EventManager::sharedEventManager()->isEndEvent(EventType::ShopDiscount)) {
        network().requestEventInfo();
    } else {
        __refreshPrice();
    }
    log("[SceneShop::initScene] end");
}

void SceneShop::releaseScene() {
    SpriteFrameCache::get().removeSheet(kSheet);
    SceneBase::releaseScene();
    removeAllChildren();
}

// Building

void SceneShop::initMainLayer() {
    const float cx = m_winSize.width / 2;
    const float h = m_winSize.height;
    m_mainLayer = kit::group(this);
    kit::image(m_mainLayer, "menu_shop_bg.png", {.at = {cx, 0}, .anchor = anchor::kBottom});
    kit::label(m_mainLayer, kTitle,
               {.at = {cx - 196, h - 20}, .size = 19, .color = palette::kGold, .anchor = anchor::kLeft, .z = 32});
    kit::button(m_mainLayer, kit::kBackButton, {cx - 216, h - 20}, [this] { _onBack(); });
    auto* store = kit::button(m_mainLayer, kStoreButton, Vec2{cx + 190, 247}, {});
    store->setTag(kStoreTag);
    // Set after the button is made, because the handler needs the button's own pointer. The tag 2
    // leads to the diamond store in _onResource().
    store->setTapHandler([this, store] { _onResource(store->getTag()); });
    kit::label(m_mainLayer, kStore, {.at = {cx + 190, 235}, .size = 8, .z = 5});

    m_eventBanner = kit::image(m_mainLayer, "ui_nonpack/shop_event_bg.png", {.at = {cx, 240}, .z = 5});
    // Stays hidden until __refreshPrice() finds a running discount.
    m_eventBanner->setVisible(false);
    m_eventLabel =
        kit::label(m_eventBanner, "",
                   {.at = m_eventBanner->getContentSize().center(), .size = 9, .color = palette::kGold, .fit = 280});
    initSummonButtons();
    m_diamondEffect = makeLoopEffect("jewel_dia", "jewel", {cx + 190, 247});
}

RigAniNode* SceneShop::makeLoopEffect(const char* name, const char* animation, Vec2 at) {
    // A child of the scene and not of the main layer, and stepped by hand in update(); an effect
    // that is not updated there stands still.
    return effect(this, name, animation, true, at, 4);
}

void SceneShop::initSummonButtons() {
    const float cx = m_winSize.width / 2;
    const ShopItemDataManager& shop = *ShopItemDataManager::sharedShopItemDataManager();
    float x = cx - 174;
    // Walks the offers from last to first, so the last one stands leftmost. With three offers the
    // buttons are at cx - 174, cx - 59 and cx + 56.
    for (int index = shop.getUnitGachaCount() - 1; index >= 0; --index, x += 115) {
        const ShopTemplate* row = shop.getUnitGacha(index)->shopTemplate;
        // Builds one face of the button. The normal face hands out its icon so that
        // updateFreeTimers() can dim it later; the pressed face has its own icon, dimmed for good.
        const auto face = [&](bool pressed, Sprite** iconOut) {
            Sprite* stone = kit::sprite("ui_nonpack/shop_item_summon_stone_touch.png");
            Sprite* icon = kit::image(stone, kit::uiFile(row->icon), {53, 123});
            if (pressed) icon->setColor(kDimmed);
            if (iconOut) *iconOut = icon;
            return stone;
        };
        Sprite* stoneIcon = nullptr;
        Sprite* normal = face(false, &stoneIcon);
        auto* button =
            kit::faceButton(m_mainLayer, normal, face(true, nullptr), {x, 127}, [this, id = row->id] { _onBuy(id); });
        button->setTag(row->id);
        if (row->kind == shop_look::kEventRow) {
            shop_look::eventText(button, *row, {53, 73});
            // There is one pointer for this light, so if several event rows exist the last one
            // placed keeps it.
            removeEffect(m_premiumEffect);
            m_premiumEffect = makeLoopEffect("hero_draw_primeum", "unlock_stand", {x, 143});
        }
        // The free draw's light is kept apart, as updateFreeTimers() hides it while the player has
        // to wait.
        if (row->buy_type == ResourceType::FreeHeroSummon) {
            removeEffect(m_freeEffect);
            m_freeEffect = makeLoopEffect("hero_draw_free", "unlock_stand", {x, 123});
        }
        kit::label(button, row->text1_id, {.at = {53, 54}, .size = 10, .color = palette::kGold, .fit = 100});
        kit::label(button, row->text2_id, {.at = {53, 42}, .size = 8, .fit = 100});
        auto* tag = kit::image(button, "shop_item_type01_tag.png", {53, 23});
        // Keeps the icon and the price tag with the row's id; __refreshPrice() empties and refills
        // the tag from this list without rebuilding the buttons.
        m_buttons.push_back({stoneIcon, tag, row->id});
    }
}

void SceneShop::initTopBar() {
    const float cx = m_winSize.width / 2;
    initTopMenu(TopSlot::Gold, cx - 71);
    initTopMenu(TopSlot::Diamond, cx + 8);
    initTopMenu(TopSlot::FriendPoint, cx + 77);
    initTopMenu(TopSlot::HonorPoint, cx + 139);
    refreshResource();
}

void SceneShop::initSpawnLayer() {
    const float cx = m_winSize.width / 2;
    m_spawnLayer = kit::group(this, {}, 103);
    // Built once with the scene and hidden; each presentation shows this same layer again.
    m_spawnLayer->setVisible(false);
    // The hall darkens behind the stone, so that nothing of it shows through the presentation.
    m_spawnLayer->addChild(make<LayerColor>(Color4{palette::kBlack, kBackdropAlpha}), -1);
    // Plays once and does not loop, so its end can serve as the signal for the hero;
    // endPresentation() rewinds it for the next draw.
    m_drawEffect = effect(m_spawnLayer, "hero_draw_001_01", "draw", false, m_winSize.center(), 0);

    auto* light = kit::image(m_spawnLayer, "ui_nonpack/heroscene_13.png",
                             {.at = {0, m_winSize.height}, .anchor = anchor::kTopLeft, .scale = 2, .z = 1});
    light->setBlendFunc(blend::kAlphaAdditive);
    light->setOpacity(0);
    light->runAction(act::repeatForever(act::sequence(act::fadeIn(1.5f), act::fadeOut(1.5f))));

    auto* debate = kit::button(m_spawnLayer, kDebateButton, kDiscuss, {cx - 48, 28}, [this] { _onDebate(); });
    auto* ok = kit::button(m_spawnLayer, kOkButton, {cx + 48, 28}, [this] { _onSpawnOk(); });
    // The hall is disabled while it presents, so these two follow its enable calls instead.
    for (kit::Button* button : {debate, ok}) {
        button->setGuarded(false);
        // Shown by _onEndSpawnUnitEffect() once a hero has come out, and hidden again by
        // _onSpawnOk().
        button->setVisible(false);
        button->setZOrder(3);
    }
    // The button has a label of its own because its text changes between the word for the next
    // hero and the closing one.
    m_okLabel = kit::label(ok, "", {.at = ok->getContentSize().center(), .size = 14, .color = palette::kGold});
    m_okLabel->setTag(kOkLabelTag);
    m_debateButton = debate;
    m_okButton = ok;
}

void SceneShop::initUnitInfoLayer() {
    const float cx = m_winSize.width / 2;
    // A child of the presentation layer, so hiding that layer hides the information as well.
    m_unitInfoLayer = kit::group(m_spawnLayer, {}, 1);
    m_unitInfoLayer->setVisible(false);
    kit::image(m_unitInfoLayer, "ui_nonpack/unit_summon_class_bg.png", {cx - 195, 302})->setTag(kClassBg);
    kit::image(m_unitInfoLayer, "ui_nonpack/team_unitlist_tab_warrior.png", {cx - 220, 302})->setTag(kClassTab);
    kit::label(m_unitInfoLayer, "", {.at = {cx - 204, 302}, .size = 9, .anchor = anchor::kLeft})->setTag(kClassName);
    kit::group(m_unitInfoLayer, {cx, 302})->setTag(kTierRow);
    kit::image(m_unitInfoLayer, "ui_nonpack/unit_summon_titlebg_04.png", {cx, 263})->setTag(kTitleBg);
    kit::label(m_unitInfoLayer, "", {.at = {cx, 270}, .size = 19})->setTag(kUnitName);
    kit::image(m_unitInfoLayer, "ui_nonpack/unit_summon_unitfx.png", {.z = 1})->setTag(kGlow);

    auto* stats = kit::image(m_unitInfoLayer, "ui_nonpack/unit_summon_stat_bg.png", {.at = {cx, 65}, .z = 2});
    stats->setTag(kStatPanel);
    const float middle = stats->getContentWidth() / 2;
    struct Stat {
        const char* icon;
        float x;
        InfoTag tag;
    };
    // Offsets are from the panel's middle, each number 12 to the right of its icon: the attack
    // icon is at -90 and its number starts at -78.
    for (const Stat& stat : {Stat{"ui_nonpack/unitstat_icon_str_b.png", -90, kAttack},
                             Stat{"ui_nonpack/unitstat_icon_def_b.png", -20, kDefence},
                             Stat{"ui_nonpack/unitstat_icon_hp_b.png", 50, kHp}}) {
        kit::image(stats, stat.icon, {middle + stat.x, 14});
        kit::label(
            stats, "",
            {.at = {middle + stat.x + 12, 14}, .size = 11, .color = palette::kDarkBrown, .anchor = anchor::kLeft})
            ->setTag(stat.tag);
    }
}

// Prices and timers

void SceneShop::__refreshPrice() {
    EventManager& events = *EventManager::sharedEventManager();
    // Divided by 1000, so a gap of 90000 between the two clock values becomes a countdown of 90.
    // Zero or less means no discount, and update() then leaves the countdown alone.
    m_eventCountdown = (events.getEventEndTime(EventType::ShopDiscount) - serverTime()) / 1000;
    if (m_eventCountdown > 0) {
        m_eventLabel->setText(events.getEventDesc(EventType::ShopDiscount));
        m_eventBanner->setVisible(true);
    } else {
        m_eventBanner->setVisible(false);
    }

    // The timers point to price labels that the loop below deletes with the tags' children, so
    // they are dropped first and collected anew.
    m_freeTimers.clear();
    for (const SummonButton& button : m_buttons) {
        button.tag->removeAllChildren();
        const ShopTemplate* row = tables().findShopTemplate(button.shopId);
        if (!row) continue;
        if (const std::string icon = ResourceManager::getSmallResourceIconName(row->buy_type); !icon.empty()) {
            kit::image(button.tag, icon, {14, 11});
        }
        const Color3 color = ResourceManager::getResourceValueColor(row->buy_type);
        const int rate = events.getShopDiscountRate(row->id);
        // With a discount the tag holds two prices, the current one on the right and the table's
        // own value, small and grey with a mark over it, on the left. The loop then goes on to the
        // next button, so the plain price and the free timer below are for rows without a
        // discount.
        if (rate != 0) {
            kit::label(button.tag, UtilString::getNumberString(row->getBuyValue()),
                       {.at = {84, 11}, .size = 12, .color = color, .anchor = anchor::kRight});
            auto* before = kit::label(button.tag, UtilString::getNumberString(static_cast<int>(row->buy_value)),
                                      {.at = {24, 11}, .size = 9, .color = palette::kGrey, .anchor = anchor::kLeft});
            before->setOpacity(kStruckOpacity);
            kit::image(button.tag, "ui_nonpack/shop_item_price_onsale.png", {.at = {40, 11}, .z = 2})
                ->setColor(palette::kGrey);
            shop_look::discountFlag(button.tag, row->id, {45, -11});
            continue;
        }
        auto* price = kit::label(button.tag, UtilString::getNumberString(row->getBuyValue()),
                                 {.at = {84, 11}, .size = 10, .color = color, .anchor = anchor::kRight});
        if (row->buy_type == ResourceType::FreeHeroSummon) {
            // The price label of the free draw doubles as its countdown, so it is centred on the
            // tag and remembered for updateFreeTimers().
            price->setAnchorPoint(anchor::kCenter);
            price->setPosition(button.tag->getContentSize().center());
            price->setFontSize(8);
            m_freeTimers.push_back({price, button.stone, button.tag});
        }
    }
    // Writes the free timers at once, so the raw price is not seen until the next frame.
    updateFreeTimers();
}

void SceneShop::updateFreeTimers() {
    for (const FreeTimer& timer : m_freeTimers) {
        const double left = ResourceManager::getInstance()->GetNextGenTime(ResourceType::FreeHeroSummon) - serverTime();
        // The draw is free once the time has passed; at exactly 0 it still counts as waiting. Both
        // branches set the picture, text, colours and size in full, because the state changes in
        // both directions: waiting ends, and a free draw that is used starts the wait again.
        if (left < 0) {
            timer.tag->setFrame("shop_item_type01_tag_free.png");
            timer.price->setText(formatText(kFree));
            timer.price->setColor(palette::kDarkBrown);
            timer.price->setFontSize(12);
            timer.stone->setColor(palette::kWhite);
            if (m_freeEffect) m_freeEffect->setVisible(true);
        } else {
            timer.tag->setFrame("shop_item_type01_tag.png");
            timer.price->setText(formatText(kFreeIn, UtilString::getRestTime(left, true)));
            timer.price->setColor(palette::kWhite);
            timer.price->setFontSize(8);
            // Dims the stone's icon but leaves the button usable; whether the draw can be paid for
            // is decided in _onBuy().
            timer.stone->setColor(kDimmed);
            if (m_freeEffect) m_freeEffect->setVisible(false);
        }
    }
}

void SceneShop::update(float dt) {
    PopupManager::sharedPopupManager()->update(dt);
    SceneBase::update(dt);
    // Stepped before the branch below, so the jewel keeps moving during a presentation too.
    if (m_diamondEffect) m_diamondEffect->update(dt);
    // While heroes are presented the rest is left out: the two hall lights pause, and the
    // countdown and free timers are caught up on afterwards, since they are read from the server's
    // clock.
    if (m_presenting) return updatePresentation(dt);

    if (m_freeEffect) m_freeEffect->update(dt);
    if (m_premiumEffect) m_premiumEffect->update(dt);
    if (m_eventCountdown > 0) {
        // Read from the server's clock, not summed from frames: a stay in the background passes no time to them, and
        // a discount that ended meanwhile would go on showing a price that the server no longer asks.
        m_eventCountdown =
            (EventManager::sharedEventManager()->getEventEndTime(EventType::ShopDiscount) - serverTime()) / 1000;
        if (m_eventCountdown <= 0) {
            // With the countdown at exactly 0 the test above fails in the next frame, so the end
            // of a discount sends one request and not one per frame.
            m_eventCountdown = 0;
            network().requestEventInfo();
        }
    }
    updateFreeTimers();
}

// The presentation

void SceneShop::__ShowSpawnList() {
    // A second notice during a presentation must not pause the music again or change m_rare under
    // the hero being shown.
    if (m_presenting) return;
    SoundManager::getInstance()->pauseBgm();
    setEnable(false);
    if (m_chatButton) m_chatButton->setVisible(false);
    m_spawnLayer->setVisible(true);
    m_presenting = true;
    // Looks at the first result without taking it out; showNextUnit() does that when the hero
    // appears.
    m_rare = cookies().getFirstGachaResultByRareUnit();
}

void SceneShop::updatePresentation(float dt) {
    if (m_drawEffect) m_drawEffect->update(dt);
    if (m_unit) m_unit->update(dt);
    // An effect that could not be made counts as ended, so the heroes still come out.
    const bool drawEnded = !m_drawEffect || m_drawEffect->isEndAni();

    if (!m_rare) {
        if (!m_unitShown && drawEnded) {
            // Set before the call because showNextUnit() refuses to work while it is false; it
            // also keeps the next frame from taking out a second hero.
            m_unitShown = true;
            __UpdateSpawnedUnit();
        }
        return;
    }

    // Set by _onSpawnOk() for a hero after the first: the draw animation is not played again, so
    // the light of a rare one starts straight away.
    if (m_rarePending && !m_unitShown) {
        m_rarePending = false;
        makeRareEffect();
    } else if (m_rareNotYetShown && !m_unitShown) {
        // True in the one frame that steps over the mark at about 3.0674: going from 3.05 to 3.07
        // crosses it, going from 3.07 to 3.09 does not. An exact comparison would miss it, since
        // frames seldom land on a given time.
        const bool crossed = m_drawEffect ? m_drawEffect->getPreAniTime() <= kRareMoment + kTimeTolerance &&
                                                m_drawEffect->getAniTime() > kRareMoment + kTimeTolerance
                                          : true;
        // The second condition covers an animation that reached its end without a frame crossing
        // the mark, so the light is not left out.
        if (crossed || drawEnded) makeRareEffect();
    }
    if (m_rareEffect) {
        m_rareEffect->update(dt);
        if (m_rareEffect->isEndAni()) {
            removeEffect(m_rareEffect);
            // The hero appears when the light has played out, and the flag has to be set first for
            // showNextUnit() to go ahead.
            m_unitShown = true;
            updateSpawnedUnit_rare();
        }
    }
    if (m_rareFinish) {
        m_rareFinish->update(dt);
        if (m_rareFinish->isEndAni()) {
            // For a rare hero the buttons appear when this closing effect ends, not with the hero
            // as for a common one.
            _onEndSpawnUnitEffect();
            removeEffect(m_rareFinish);
        }
    }
}

void SceneShop::makeRareEffect() {
    removeEffect(m_rareEffect);
    // Cleared so that neither the crossing test nor a touch can start the light a second time in
    // this presentation; endPresentation() sets it again.
    m_rareNotYetShown = false;
    m_rareEffect = effect(m_spawnLayer, "hero_draw_002_01", "draw", false, m_winSize.center(), 0);
    if (m_rareEffect) return;
    // Without its light the rare hero comes out at once.
    m_unitShown = true;
    updateSpawnedUnit_rare();
}

void SceneShop::makeRareFinish() {
    removeEffect(m_rareFinish);
    m_rareFinish = effect(m_spawnLayer, "hero_draw_002_02", "draw", false, m_winSize.center(), 0);
}

bool SceneShop::showNextUnit(bool rare) {
    // Returns true just when a new figure stands on the stage; after false the callers must not
    // use m_unit.
    if (!m_unitShown) return false;
    C_BuyResultInfo result;
    // Takes the result out of the store, so the count read later by _onEndSpawnUnitEffect() and
    // _onSpawnOk() is that of the heroes still to come.
    if (!cookies().getGachaResultWithErase(result)) return false;
    // Kept for _onDebate(), which hands the hero shown to the discussion.
    m_unitTemplateId = result.templateId;
    m_unit = CharacterManager::sharedCharacterManager()->createUnitNode(result.templateId, 1, 0, true);
    if (!m_unit) {
        logError("[SceneShop] no figure for the summoned unit {}", result.templateId);
        // The result is already used up, so the buttons are shown even without a figure; otherwise
        // the player could not go on to the next hero.
        _onEndSpawnUnitEffect();
        return false;
    }
    SoundManager::getInstance()->playEffect(SoundId::LevelUp);
    m_spawnLayer->addChild(m_unit, 5);
    m_unit->setPosition(m_winSize.width / 2, 82);
    // Starts at a tenth of its size, from which the callers let it grow with popIn().
    m_unit->setScale(0.1f);
    if (rare) makeRareFinish();
    // Called after the figure is made, since the glow is placed by the figure's height.
    __RefreshSpawnUnitInfo(result.templateId);
    m_unitInfoLayer->setVisible(true);
    return true;
}

void SceneShop::__UpdateSpawnedUnit() {
    if (!showNextUnit(false)) return;
    std::vector<Action> then;
    then.push_back(act::delay(0.5f));
    then.push_back(act::call([this] { _onEndSpawnUnitEffect(); }));
    popIn(m_unit, std::move(then));
    // Shows the buttons at once, so the player need not wait for the pop-in. The call in the
    // sequence comes after 0.3 + 0.5 = 0.8 s and sets the same visibility and caption again.
    _onEndSpawnUnitEffect();
    // The burst is centred on the body: the figure stands on its position, so half its height is
    // added.
    playParticle(SceneParticle::HeroEvent, m_unit->getPosition() + Vec2{0, m_unit->getHeight() / 2}, 0.5f,
                 m_spawnLayer);
}

void SceneShop::updateSpawnedUnit_rare() {
    if (!showNextUnit(true)) return;
    // No call follows the pop-in here; the closing effect started by showNextUnit() brings the
    // buttons when it ends.
    popIn(m_unit);
    playParticle(SceneParticle::HeroEvent, m_unit->getPosition() + Vec2{0, m_unit->getHeight() / 2}, 0.5f,
                 m_spawnLayer);
}

void SceneShop::__RefreshSpawnUnitInfo(int templateId) {
    const CharacterTemplate* unit = tables().findCharacterTemplate(templateId);
    if (!unit) return;
    const float cx = m_winSize.width / 2;
    m_unitInfoLayer->getChildByTag<Sprite>(kClassTab)->setImage(
        fmt::format("ui_nonpack/team_unitlist_tab_{}.png", TeamUIManager::getStrFileNameUnit(unit->class_)));
    // The class number is added to the base id, so class 1 reads text 11515 and class 2 text
    // 11516.
    m_unitInfoLayer->getChildByTag<Label>(kClassName)
        ->setText(formatText(TextId{static_cast<int>(kClassNames) + unit->class_}));

    Node* tiers = m_unitInfoLayer->getChildByTag<Node>(kTierRow);
    // The layer is used again for each hero, so the stars of the one before must go first.
    tiers->removeAllChildren();
    const std::string star = fmt::sprintf("ui_nonpack/common_icon_tier%02d_big.png", unit->tier);
    for (int point = 0; point < unit->tier; ++point) {
        // Centres the row on its group whatever the tier. Four stars lie at -31.5, -10.5, 10.5 and
        // 31.5, and an odd number puts one at 0.
        const float x = (static_cast<float>(point) - static_cast<float>(unit->tier - 1) / 2) * 21;
        kit::image(tiers, star, {.at = {x, 0}, .scale = 0.6f});
    }

    auto* title = m_unitInfoLayer->getChildByTag<Sprite>(kTitleBg);
    // Tiers from 5 up have a title picture of their own, shown untinted; lower tiers share one
    // that is tinted with the tier's colour. White has to be set again, or the tint of an earlier
    // hero would remain.
    if (unit->tier >= 5) {
        title->setImage(fmt::sprintf("ui_nonpack/unit_summon_titlebg_%02d.png", unit->tier));
        title->setColor(palette::kWhite);
    } else {
        title->setImage("ui_nonpack/unit_summon_titlebg_04.png");
        title->setColor(TeamUIManager::getTierColor(unit->tier));
    }
    m_unitInfoLayer->getChildByTag<Label>(kUnitName)->setText(formatText(unit->text1_id));

    auto* glow = m_unitInfoLayer->getChildByTag<Sprite>(kGlow);
    // Ends the endless turning begun for the hero before; otherwise each new hero would add
    // another and the glow would spin faster.
    glow->stopAllActions();
    glow->setPosition(Vec2{cx, 82} + Vec2{0, m_unit ? m_unit->getHeight() / 2 : 0});
    glow->setScale(0.1f);
    std::vector<Action> turning;
    // One full turn in 5 s, repeated without end; popIn() places it last in the sequence, so
    // nothing could follow it.
    turning.push_back(act::repeatForever(act::rotateBy(5, 360)));
    popIn(glow, std::move(turning));

    // A temporary record that gives the hero's values at level 1 without strengthening. It is not
    // put in any inventory, and its three fields must be set before InitUnitStat() works from
    // them.
    ItemDataUnit record;
    record.m_templateId = templateId;
    record.m_level = 1;
    record.m_strengthenLevel = 0;
    record.InitUnitStat();
    auto* stats = m_unitInfoLayer->getChildByTag<Node>(kStatPanel);
    const auto show = [&](InfoTag tag, ItemOptionType stat) {
        stats->getChildByTag<Label>(tag)->setText(
            std::to_string(static_cast<int>(std::lround(record.m_baseStats[stat]))));
    };
    show(kAttack, ItemOptionType::AttackPower);
    show(kDefence, ItemOptionType::DefensivePower);
    show(kHp, ItemOptionType::MaxHP);
}

void SceneShop::_onEndSpawnUnitEffect() {
    m_okButton->setVisible(true);
    m_debateButton->setVisible(true);
    // The hero on stage has already been taken out of the store, so a count above 0 means that
    // another one follows.
    m_okLabel->setText(formatText(cookies().getGachaResultInfoCount() > 0 ? kNext : kOk));
}

void SceneShop::_onSpawnOk() {
    // Without a hero on stage there is nothing to confirm, so an early call cannot skip a result.
    if (!m_unitShown) return;
    if (m_unit) m_unit->removeFromParent();
    m_unit = nullptr;
    m_okButton->setVisible(false);
    m_debateButton->setVisible(false);
    // Lets updatePresentation() bring on the next hero: once the draw animation is over, a common
    // one comes out in the next frame.
    m_unitShown = false;
    m_unitInfoLayer->setVisible(false);
    if (cookies().getGachaResultInfoCount() > 0) {
        // Looked up again for each result, as common and rare heroes can be mixed within one draw.
        m_rare = cookies().getFirstGachaResultByRareUnit();
        m_rarePending = true;
        return;
    }
    endPresentation();
}

void SceneShop::endPresentation() {
    setEnable(true);
    m_presenting = false;
    if (m_chatButton) m_chatButton->setVisible(true);
    // Rewinds the draw animation; left at its end, the next draw would show its first hero at
    // once.
    if (m_drawEffect) m_drawEffect->restart();
    m_spawnLayer->setVisible(false);
    SceneManager::sharedSceneManager()->ResumeEvent();
    ChatManager::sharedChatManager()->ResumeChat();
    SoundManager::getInstance()->resumeBgm();
    // Either effect may still be there when the player closes the presentation, and both belong to
    // a layer that is used again.
    removeEffect(m_rareEffect);
    removeEffect(m_rareFinish);
    m_rarePending = false;
    // Ready for the next draw, whose first rare hero again waits for the mark in the animation.
    m_rareNotYetShown = true;
    // Comes at the end, so the reward for a completed collection is requested after the heroes
    // have been shown.
    requestNextCollectionReward();
}

void SceneShop::requestNextCollectionReward() {
    // One reward is requested at a time. The reply comes back through refreshScene() and calls
    // this again, so the chain runs until no completed collection is left.
    if (!cookies().HasCompleteTankCollection()) return;
    network().requestCollectionRewardUnitSet(cookies().GetCompleteTankCollection());
}

// Touches, keys and frame

void SceneShop::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    if (!m_presenting) return;
    if (m_drawEffect && !m_drawEffect->isEndAni()) {
        // A touch skips the draw animation by moving it to its end; updatePresentation() then sees
        // it as ended.
        m_drawEffect->setAniTime(m_drawEffect->getDuration());
    }
    if (m_rareEffect) {
        // A touch during the light cuts it short and brings the hero out by the common way,
        // without the closing effect, so the buttons are there at once.
        removeEffect(m_rareEffect);
        m_unitShown = true;
        __UpdateSpawnedUnit();
    }
    // For a rare first hero the touch that skips the draw starts the light, and it takes a second
    // touch to skip that. Standing after the block above, it cannot start a light that the same
    // touch would remove.
    if (m_rareNotYetShown && m_rare && !m_unitShown) makeRareEffect();
}

void SceneShop::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
}

void SceneShop::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return SceneBase::onKeyReleased(key);
    // The back key is ignored while the hall is disabled, heroes are being presented or a request
    // is under way.
    if (!isEnable() || m_presenting || TeamUIManager::sharedTeamUIManager()->isNetworkUse()) return;
    kit::playClick();
    _onBack();
}

void SceneShop::enableScene() {
    // While the presentation is visible the hall itself stays disabled and just its two buttons
    // below are switched on. The null tests allow a call before initSpawnLayer() has built them.
    if (!m_spawnLayer || !m_spawnLayer->isVisible()) SceneBase::enableScene();
    if (m_okButton) m_okButton->setEnabled(true);
    if (m_debateButton) m_debateButton->setEnabled(true);
}

void SceneShop::disableScene() {
    SceneBase::disableScene();
    // These two are not guarded by the scene's state, so they have to be switched off here by
    // hand.
    if (m_okButton) m_okButton->setEnabled(false);
    if (m_debateButton) m_debateButton->setEnabled(false);
}

void SceneShop::refreshScene(RefreshCode code, RefreshData*) {
    switch (code) {
        // Server replies arrive here: the heroes of a draw start the presentation, new event data
        // redraws the prices, and a checked reward asks for the next.
        case RefreshCode::Summoned: return __ShowSpawnList();
        case RefreshCode::EventInfo: return __refreshPrice();
        case RefreshCode::CollectionRewardChecked: return requestNextCollectionReward();
        default: break;
    }
}

void SceneShop::onSide() {
    if (!m_presenting) SceneBase::onSide();
}

void SceneShop::updateBadge() {
    SceneBase::updateBadge();
}

// Buttons

void SceneShop::_onBack() {
    if (isVisibleSideLayer() || !isEnable() || m_presenting) return;
    network().requestBadgeInfo(true);
    SceneManager::sharedSceneManager()->changePreScene();
}

void SceneShop::_onResource(int tag) {
    if (isVisibleSideLayer() || !isEnable()) return;
    // The shop's own store button passes 2. Tags 4, 7 and 10 all lead to the energy store, and a
    // tag not listed does nothing.
    switch (tag) {
        case 1: return kit::open(PopupType::StoreGold);
        case 2: return kit::open(PopupType::StoreDiamonds);
        case 4:
        case 7:
        case 10: return kit::open(PopupType::StoreEnergy);
        default: break;
    }
}

void SceneShop::_onBuy(int shopId) {
    if (isVisibleSideLayer() || !isEnable() || m_presenting) return;
    const ShopTemplate* row = tables().findShopTemplate(shopId);
    if (!row) return;
    // The discounted price is compared, the same one the tag shows. Means are checked before room,
    // so a player short of both hears about the price first.
    if (!ResourceManager::getInstance()->IsEnough(row->buy_type, row->getBuyValue(), true)) return;
    if (!__IsEnoughSlot(*row)) return;
    // The popup is opened by type alone, so the chosen offer is left with the popup manager
    // beforehand.
    PopupManager::sharedPopupManager()->setBuyItemShopID(row->id);
    kit::open(PopupType::BuySummon);
}

void SceneShop::_onDebate() {
    // The id belongs to the last hero brought out, so nothing is opened between two heroes.
    if (!m_unitShown) return;
    cookies().setDebateUnitId(m_unitTemplateId);
    kit::open(PopupType::Debate);
}

bool SceneShop::__IsEnoughSlot(const ShopTemplate& row) {
    constexpr int kUnitCategory = 11;
    constexpr int kItemCategory = 16;
    // Both counts of the row need room, so 10 and 1 ask for 11 places.
    const int wanted = row.count + row.count_2;
    if (row.item_category == kItemCategory) {
        const ItemTemplate* item = tables().findItemTemplate(row.template_id);
        // An item missing from the tables stops the purchase, as its need for room cannot be
        // judged.
        if (!item) return false;
        // Types 4 and 7 take up places, type 10 just in classes 4 and 5. For other items the
        // purchase goes on without a look at the inventory.
        const bool takesPlace =
            item->type == 4 || item->type == 7 || (item->type == 10 && (item->class_ == 4 || item->class_ == 5));
        return !takesPlace || wanted <= 0 || kit::checkRoomForItems(wanted);
    }
    if (row.item_category == kUnitCategory) {
        // This one row asks for a single place whatever its counts say.
        if (row.id == kSingleSummon) return kit::checkRoomForUnits(1);
        // A count below 1 passes without a check.
        return wanted < 1 || kit::checkRoomForUnits(wanted);
    }
    // Rows of other categories need no room in either inventory.
    return true;
}
