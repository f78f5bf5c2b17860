/*
 * Shows the mails waiting for the player and claims what they carry, one at a time or all
 * together. Opening the window requests the list, the reply fills the mail store in
 * GameDataManager, and the rows are drawn from that store, each knowing its mail only by position.
 * A claim collects mail ids in m_receiving, checks for room, starts listening and then sends. An
 * accepted reply hands out the rewards and drops exactly those ids before redrawing, so
 * m_receiving has to survive from sending to reply. A refused one loads the list again.
 */
#include "social/PopupMailboxWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/ManufactureManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/protocol/ReplySteps.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/ScrollList.h"

using namespace engine;

namespace {

const PopupRow<PopupMailboxWindow> kRow{PopupType::Mailbox};

constexpr TextId kTitle{9101};
constexpr TextId kDescription{9102};
constexpr TextId kReceiveAll{9103};
constexpr TextId kTimeLeft{9105};
constexpr TextId kDaysAndHours{9106};
constexpr TextId kNothingToReceive{9110};
constexpr TextId kAllReceived{9111};
constexpr TextId kNoEnd{9114};
constexpr TextId kExpired{81101};
constexpr TextId kReceive{81102};
constexpr TextId kEmpty{81103};

constexpr Color3 kFaded{178, 157, 144};
constexpr float kRowHeight = 54;
constexpr float kRowWidth = 440;
// Narrower than the row, so that a long message stops short of the time left.
constexpr float kMessageWidth = 185;
constexpr float kViewHeight = 228;
constexpr float kListLead = 5;
constexpr int kFirstPage = 0;
// The negative x is the mark: initScrollViewMenu reads it as "no offset kept yet" and opens the
// list at its top.
constexpr Vec2 kNotScrolled{-100, -100};

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

int mailboxSize() {
    return tables().globals().m_maxMailCount;
}

// Not the opposite of isTextOnly: a mail of a further type gets neither a goods picture nor a
// title in its row, yet still has its receive button.
bool carriesGoods(const MailTemplate& mail) {
    return mail.mailType == "P" || mail.mailType == "R";
}

bool isTextOnly(const MailTemplate& mail) {
    return mail.mailType == "N" || mail.mailType == "F";
}

/// The reply's data, or null for a refused claim.
Json::Value dataOf(const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such a payload counts as refused, as does an empty string.
    const auto* text = std::any_cast<std::string>(&payload);
    if (!text || text->empty()) return Json::Value();
    return UtilJson::str2json(*text);
}

}  // namespace

// The mail store belongs to the player's shared data but is emptied with the window. The observer
// captures this window, so it must not outlive it when the window closes before a claim is
// answered.
PopupMailboxWindow::~PopupMailboxWindow() {
    player().releaseMailTemplates();
    notifications::remove(this, kResponseMailReward);
}

void PopupMailboxWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_refreshOnEnable = false;
    m_keptOffset = kNotScrolled;
    // Comes before the init calls, which hang their nodes on m_content. refreshTexts stays last
    // because it writes to the count, description, empty text and claim-all button that those
    // calls create.
    m_content = kit::group(this, {-237, -160});
    initBackground();
    initCount();
    initScrollViewMenu();
    initDescription();
    initEmptyText();
    initCloseButton();
    initRewardAllButton();
    refreshTexts();
}

void PopupMailboxWindow::initBackground() {
    kit::image(m_content, "ui_nonpack/common_popupmenu_bg.png", {.anchor = anchor::kBottomLeft});
    kit::image(m_content, "ui_nonpack/mailbox_title_icon.png", {29, 298});
    kit::label(m_content, kTitle, {.at = {53, 298}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
}

void PopupMailboxWindow::initCount() {
    m_count = kit::label(m_content, "", {.at = {123, 298}, .size = 12, .anchor = anchor::kLeft});
}

void PopupMailboxWindow::initDescription() {
    m_description =
        kit::label(m_content, kDescription, {.at = {22, 266}, .size = 9, .color = kFaded, .anchor = anchor::kTopLeft});
}

void PopupMailboxWindow::initEmptyText() {
    m_emptyText = kit::label(m_content, kEmpty, {.at = {237, 160}, .size = 18, .color = kFaded});
}

void PopupMailboxWindow::initCloseButton() {
    kit::button(m_content, kit::kCloseButton, {452, 298}, [this] { setDeleted(true); })->setZOrder(1);
}

void PopupMailboxWindow::initRewardAllButton() {
    m_rewardAll = kit::button(m_content, kit::kMediumButton.captioned(12), kReceiveAll, {415, 254},
                              [this] { onRequestRewardAll(); });
    m_rewardAll->setZOrder(1);
}

void PopupMailboxWindow::initScrollViewMenu() {
    const std::list<MailTemplate>& mails = player().getMailTemplates();
    if (mails.empty()) return;
    // Without mails m_list stays null, which the scrolling and touch code has to allow for. The
    // left edge works out at 252 - 220 - 15 = 17.
    m_list = kit::list(m_content, {252 - kRowWidth / 2 - 15, 10, kRowWidth, kViewHeight},
                       {.cell = {kRowWidth, kRowHeight}, .lead = kListLead});
    // Rows are numbered in store order, and that number is all a row keeps of its mail. Reordering
    // or removing mails without rebuilding the list would make a button claim a different mail.
    int index = 0;
    m_list->fill(static_cast<int>(mails.size()),
                 [&, mail = mails.begin()](Node* cell, int) mutable { getListItem(cell, *mail++, index++); });
    // The list opens at its top, and a rebuilt one stays where the player had scrolled, as far as it still reaches.
    if (m_keptOffset.x < 0) {
        m_list->scrollToCell(0);
    } else {
        // The offset at which the list shows its top. With a container 540 high it is 228 - 540 =
        // -312, so an offset of -400 kept from a longer list is raised to -312, while one of -100
        // stays as it was.
        const float top = kViewHeight - m_list->getContainerSize().height;
        m_list->setContentOffset(m_list->clampOffset({0, std::max(m_keptOffset.y, top)}));
    }
}

void PopupMailboxWindow::releaseScrollViewMenu() {
    if (!m_list) return;
    // The offset has to be read while the list still exists. With no list, the offset kept earlier
    // is left alone.
    m_keptOffset = m_list->getContentOffset();
    m_list->removeFromParent();
    m_list = nullptr;
}

void PopupMailboxWindow::getListItem(Node* cell, const MailTemplate& mail, int index) {
    auto* row = kit::image(cell, "ui_nonpack/common_popupmenu_list_general_b.png", {.anchor = anchor::kBottomLeft});
    // onTouchesBegan finds the row inside its cell by this tag, so the tag must equal the cell's
    // index.
    row->setTag(index);
    if (const RewardMailTemplate* reward = tables().findRewardMailTemplate(mail.rewardMailId)) {
        const std::string icon = reward->icon == "empty" ? "photo_vh.png" : reward->icon;
        kit::image(row, "ui_nonpack/" + icon, {30, 29});
    }
    Label* message = kit::label(row, "", {.at = {57, 29}, .anchor = anchor::kLeft});
    UtilString::setAutoSizeString_notGlobal(message, mail.message, {kMessageWidth, 30}, 12);

    if (carriesGoods(mail)) {
        Node* reward =
            TeamUIManager::getRewardItemSprite(mail.itemId, mail.itemCount, EItemBackgroundType::Slot, false);
        // There may be no picture for the goods. The name and the item id in the tag are what
        // onTouchesBegan uses to find the picture and show its tooltip.
        if (reward) {
            row->addChild(reward);
            reward->setPosition(318, 29);
            reward->setName("reward");
            reward->setTag(mail.itemId);
        }
    } else if (isTextOnly(mail)) {
        // Right of the time left, where other mails show their goods.
        kit::label(row, mail.title,
                   {.at = {300, 29}, .size = 10, .anchor = anchor::kLeft, .box = {130, 44}, .align = HAlign::Left});
    }

    // Both time labels share this point: the caption sits on it by its bottom edge and the
    // remaining time hangs from it by its top edge, which makes two lines. An endDate of 0 means
    // the mail never runs out and gets a single label.
    constexpr Vec2 kTimeAt{268, 29};
    if (mail.endDate == 0) {
        kit::label(row, kNoEnd, {.at = kTimeAt, .size = 8, .color = kFaded});
    } else {
        // Times are in milliseconds. With 95,000,000 left this gives 95,000 seconds, shown as 1
        // day (86,400) and 2 hours, since the remaining 8,600 / 3,600 is cut to 2.
        const auto seconds =
            std::max<long long>(0, static_cast<long long>((mail.endDate - player().getServerTime()) / 1000));
        kit::label(row, kTimeLeft, {.at = kTimeAt, .size = 8, .color = kFaded, .anchor = anchor::kBottom});
        kit::label(
            row, formatText(kDaysAndHours, static_cast<int>(seconds / 86400), static_cast<int>(seconds % 86400 / 3600)),
            {.at = kTimeAt, .size = 8, .color = kFaded, .anchor = anchor::kTop});
    }

    if (!isTextOnly(mail)) {
        auto* receive = kit::button(row, kit::kConfirmButton.captioned(14), kReceive, {388, 29},
                                    [this, index] { onRequestReward(index); });
        receive->setTag(index);
    }
}

void PopupMailboxWindow::refreshTexts() {
    const int count = static_cast<int>(player().getMailTemplates().size());
    m_count->setText(fmt::format("{}/{}", count, mailboxSize()));
    m_description->setVisible(count > 0);
    m_emptyText->setVisible(count == 0);
    m_rewardAll->setVisible(count > 0);
}

void PopupMailboxWindow::refreshPopup(RefreshCode code, RefreshData* data) {
    switch (code) {
        case RefreshCode::PopupOpened:
            // Only the first opening notice loads the list; later ones for the same window are
            // ignored.
            if (m_listRequested) return;
            m_listRequested = true;
            player().releaseMailTemplates();
            return requestMailList();
        case RefreshCode::MailList: return responseMailList(data ? data->m_stringValue : std::string());
        // Each of these steps after a reward looks again for a completed collection and requests
        // its reward. As the check's own result is among them, the question is asked again after
        // each answer until no completed collection is left.
        case RefreshCode::AcquireClosed:
        case RefreshCode::CollectionRewardChecked:
        case RefreshCode::MailRewardsAcknowledged:
            if (CookieManager::sharedCookieManager()->HasCompleteTankCollection()) {
                NetworkManager::sharedNetworkManager()->requestCollectionRewardUnitSet(
                    CookieManager::sharedCookieManager()->GetCompleteTankCollection());
            }
            return;
        default: return;
    }
}

void PopupMailboxWindow::requestMailList() {
    // A list that does not come leaves nothing to show: an empty box would say that no mail waits. The refusal has
    // said what failed, and the mailbox opens afresh on the next tap.
    onRefusal(this, Command::MailList, [this] { setDeleted(true); });
    NetworkManager::sharedNetworkManager()->requestMailList(kFirstPage);
}

void PopupMailboxWindow::responseMailList(const std::string& text) {
    const Json::Value data = UtilJson::str2json(text);
    // Also reached after a refused claim, when the store still holds the old mails. Without
    // emptying it first, each of them would be listed twice.
    player().releaseMailTemplates();
    for (const Json::Value& mail : UtilJson::asArray(data, "list")) player().pushMailTemplatesToList(mail);
    refreshMailTemplatesList(true, false);
}

// Brings store, badge, texts and rows back into step. Pass removeReceived only when the ids in
// m_receiving have been granted or the list is empty, because those mails are erased here and the
// ids forgotten.
void PopupMailboxWindow::refreshMailTemplatesList(bool removeExpired, bool removeReceived) {
    std::list<MailTemplate>& mails = player().getMailTemplates();
    if (removeExpired) {
        std::erase_if(mails, [this](const MailTemplate& mail) { return !isAbleMailTemplateByEndDate(mail); });
    }
    if (removeReceived) {
        std::erase_if(mails,
                      [this](const MailTemplate& mail) { return std::ranges::count(m_receiving, mail.mailId) > 0; });
        m_receiving.clear();
    }
    // Sorting comes before the cut, so the mails lost are the last in sort order: with a limit of
    // 100 and 103 mails, the final three go. The lower bound of 0 keeps a negative limit from
    // turning into a huge unsigned size.
    player().sortMailTemplates();
    if (static_cast<int>(mails.size()) > mailboxSize()) mails.resize(std::max(0, mailboxSize()));

    NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::Mail, static_cast<int>(mails.size()));
    SceneManager::sharedSceneManager()->UpdateBadge();
    refreshTexts();
    // The old list must go first: this keeps its scroll offset for the new one, and
    // initScrollViewMenu overwrites m_list without removing what it pointed to.
    releaseScrollViewMenu();
    initScrollViewMenu();
}

// Gives null for an index outside the store, as when a row is tapped after the store has been
// emptied. The pointer is good only until that mail is erased.
MailTemplate* PopupMailboxWindow::getMailTemplateByIndex(int index) {
    std::list<MailTemplate>& mails = player().getMailTemplates();
    if (index < 0 || index >= static_cast<int>(mails.size())) return nullptr;
    return &*std::next(mails.begin(), index);
}

bool PopupMailboxWindow::isAbleMailTemplateByEndDate(const MailTemplate& mail) const {
    // A mail whose end equals the current server time already counts as expired.
    return mail.endDate == 0 || mail.endDate > player().getServerTime();
}

void PopupMailboxWindow::refuseExpired() {
    // The expired mail stays listed for now; the next enableWindow removes it and rebuilds the
    // rows.
    m_refreshOnEnable = true;
    kit::showMessage(kExpired);
}

void PopupMailboxWindow::onRequestReward(int index) {
    // Ids can be left over from a claim that was stopped for lack of room or refused, so each new
    // claim starts empty.
    m_receiving.clear();
    const MailTemplate* mail = getMailTemplateByIndex(index);
    if (!mail) return;
    if (!isAbleMailTemplateByEndDate(*mail)) return refuseExpired();
    m_receiving.push_back(mail->mailId);
    if (__IsEnoughSlot()) requestMailReward();
}

void PopupMailboxWindow::onRequestRewardAll() {
    m_receiving.clear();
    // Takes in text-only mails too, which have no button of their own. A single expired mail calls
    // off the whole claim.
    for (const MailTemplate& mail : player().getMailTemplates()) {
        if (!isAbleMailTemplateByEndDate(mail)) {
            // The ids gathered so far must go, because the refresh in enableWindow erases whatever
            // m_receiving names, and these mails were never claimed.
            m_receiving.clear();
            return refuseExpired();
        }
        m_receiving.push_back(mail.mailId);
    }
    if (m_receiving.empty()) return kit::showMessage(kNothingToReceive);
    if (__IsEnoughSlot()) requestMailRewardAll();
}

// Adds up the places needed by all mails in m_receiving together, by item count and not by mail.
// One mail with 2 characters and another with 3 items of type 4 ask for 2 unit places and 3 item
// places. Type 10 counts only in class 4 or 5; other goods, and items missing from the table, need
// no place.
bool PopupMailboxWindow::__IsEnoughSlot() const {
    constexpr int kTakesItemPlace[] = {4, 7};
    constexpr int kOtherType = 10;
    int units = 0;
    int items = 0;
    for (const MailTemplate& mail : player().getMailTemplates()) {
        if (std::ranges::count(m_receiving, mail.mailId) == 0) continue;
        const auto category = TemplateType{TemplateManager::getCategoryByTemplateID(mail.itemId)};
        if (category == TemplateType::Character) units += mail.itemCount;
        if (category != TemplateType::Item) continue;
        const ItemTemplate* item = tables().findItemTemplate(mail.itemId);
        if (!item) continue;
        const bool takesPlace = std::ranges::count(kTakesItemPlace, item->type) > 0 ||
                                (item->type == kOtherType && (item->class_ == 4 || item->class_ == 5));
        if (takesPlace) items += mail.itemCount;
    }
    return kit::checkRoomForUnits(units) && kit::checkRoomForItems(items);
}

// Both kinds of claim are answered by the same notification, so the flag captured here decides
// which handler runs. The handler removes this observer, so nothing captured should be used after
// that call.
void PopupMailboxWindow::listenForReply(bool all) {
    notifications::observe(this, kResponseMailReward, [this, all](const std::any& payload) {
        const Json::Value data = dataOf(payload);
        all ? responseMailRewardAll(data) : responseMailReward(data);
    });
}

void PopupMailboxWindow::requestMailReward() {
    // Listening starts before sending, so that the reply cannot arrive unheard.
    listenForReply(false);
    sendClaim();
}

void PopupMailboxWindow::requestMailRewardAll() {
    listenForReply(true);
    sendClaim();
}

// A single claim is sent as a list of one, so both kinds share one form: ids 12 and 15 go out as
// {"list": [12, 15]}.
void PopupMailboxWindow::sendClaim() {
    Json::Value request(Json::objectValue);
    Json::Value& list = request["list"] = Json::Value(Json::arrayValue);
    for (const int id : m_receiving) list.append(id);
    NetworkManager::sharedNetworkManager()->requestMailReward(request);
}

void PopupMailboxWindow::responseMailReward(const Json::Value& data) {
    notifications::remove(this, kResponseMailReward);
    // Nothing was granted, so the mails are not dropped here; the list is requested again and
    // shows what still waits.
    if (data.isNull()) return requestMailList();
    ReplySteps::presentResources(data);
    ReplySteps::addRewards(data, ReplySteps::Acquire::StoreAndShow);
    ReplySteps::saveNewParty();
    afterReward(data);
}

void PopupMailboxWindow::responseMailRewardAll(const Json::Value& data) {
    SoundManager::getInstance()->playEffect(SoundId::LevelUp);
    notifications::remove(this, kResponseMailReward);
    if (data.isNull()) return requestMailList();
    CookieManager::sharedCookieManager()->resetGachaResultInfo();
    ReplySteps::applyResources(data);
    ReplySteps::addRewards(data);
    PopupManager::sharedPopupManager()->showOkPopup(PopupType::MailRewardsReceived, formatText(kAllReceived));
    afterReward(data);
}

// Runs only after an accepted claim, while m_receiving still names the claimed mails. The forge,
// if it is the current scene, is refreshed when the rewards contain material.
void PopupMailboxWindow::afterReward(const Json::Value& data) {
    refreshMailTemplatesList(true, true);
    SceneManager& scenes = *SceneManager::sharedSceneManager();
    if (scenes.getCurrentSceneType() == SceneType::Forge &&
        ManufactureManager::sharedManufactureManager()->isGetMaterialInRewards(data)) {
        if (SceneBase* scene = scenes.getCurrentScene()) scene->refreshScene(RefreshCode::MaterialsGained, nullptr);
    }
}

void PopupMailboxWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
}

void PopupMailboxWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    // Redraws only after an expired mail was refused. m_receiving is empty by then, so the second
    // flag removes nothing more.
    if (!m_refreshOnEnable) return;
    m_refreshOnEnable = false;
    refreshMailTemplatesList(true, true);
}

void PopupMailboxWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!isEnable() || !m_list) return;
    const Vec2 point = touches.front().location;
    const std::optional<int> index = m_list->findCellAt(point);
    if (!index) return;
    Node* row = m_list->getCell(*index)->getChildByTag(*index);
    Node* reward = row ? row->getChildByName("reward") : nullptr;
    // The picture's box is measured in the row's coordinates, so the touch is converted into them
    // before the test.
    if (!reward || !reward->getBoundingBox().contains(row->convertToNodeSpace(point))) return;
    SceneManager::sharedSceneManager()->ShowToolTip(reward->getTag(), point);
}

void PopupMailboxWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    SceneManager::sharedSceneManager()->hideToolTip();
}
