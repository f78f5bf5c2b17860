// Mails, quests, battle logs and collections.
#include <algorithm>

#include "data/Lookup.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "foundation/ListOrders.h"
#include "foundation/UtilJson.h"

namespace {
// getSavedMailCount applies this cap after sorting, so the mails beyond it are the ones that
// compareMailTemplates puts last.
constexpr std::size_t kMaxMails = 100;
}

void GameDataManager::pushMailTemplatesToList(const Json::Value& mail) {
    using namespace UtilJson;
    // C++ wants designated initializers in the order in which the struct declares its fields, so a
    // field added to MailTemplate takes the same place here. The new mail goes to the end and
    // stays there until the list is sorted.
    m_mails.push_back({
        .mailId = asInt(mail, "mail_id"),
        .mailType = asString(mail, "mail_type"),
        .title = asString(mail, "title"),
        .message = asString(mail, "message"),
        .senderUuid = asString(mail, "sender_uuid"),
        .userName = asString(mail, "user_name"),
        .rewardMailId = asInt(mail, "reward_mail_id"),
        .receiveDate = asDouble(mail, "recv_date"),
        .endDate = asDouble(mail, "end_date"),
        .link = asString(mail, "link"),
        .rewardType = asString(mail, "reward_type"),
        .itemId = asInt(mail, "item_id"),
        .itemCount = asInt(mail, "item_count"),
        .coupon = asString(mail, "coupon"),
        .eventId = asString(mail, "event_id"),
    });
}

void GameDataManager::sortMailTemplates() {
    m_mails.sort(compareMailTemplates);
}

// More than a getter: it sorts and trims m_mails on the way, so positions taken before the call
// may no longer fit.
int GameDataManager::getSavedMailCount() {
    const double now = getServerTime();
    const auto expired = std::ranges::find_if(m_mails, [now](const MailTemplate& mail) { return mail.endDate < now; });
    if (expired != m_mails.end()) m_mails.erase(expired);

    sortMailTemplates();
    // Resizing drops from the end, so the sort has to come first: of 103 mails, the three that
    // sort last go.
    if (m_mails.size() > kMaxMails) m_mails.resize(kMaxMails);
    return static_cast<int>(m_mails.size());
}

void GameDataManager::AddQuestData(const QuestData& quest) {
    m_quests.insert(m_quests.begin(), quest);
    // The sort is stable, so the new quest, put in front, stays ahead of one with equal rank,
    // group and id.
    std::ranges::stable_sort(m_quests, CompareQuestData);
}

void GameDataManager::RemoveQuestData(int questId) {
    const auto found = std::ranges::find(m_quests, questId, &QuestData::id);
    if (found != m_quests.end()) m_quests.erase(found);
}

// The pointer looks into m_quests itself. A later AddQuestData or RemoveQuestData may leave it
// dangling or on a different quest.
QuestData* GameDataManager::getQuestItemByIndex(int index) {
    return elementAt(m_quests, index);
}

QuestData* GameDataManager::getQuestItemById(int questId) {
    return elementWith(m_quests, &QuestData::id, questId);
}

const PlayLogData* GameDataManager::getAttackLogData(int index) const {
    return elementAt(m_attackLogs, index);
}

const PlayLogData* GameDataManager::getDefenseLogData(int index) const {
    return elementAt(m_defenseLogs, index);
}

void GameDataManager::resetBattleLogs() {
    m_attackLogs.clear();
    m_defenseLogs.clear();
}

void GameDataManager::sortPlayLogs() {
    std::stable_sort(m_attackLogs.begin(), m_attackLogs.end());
}

int GameDataManager::getCollectionState(int collectionId) const {
    return valueOr(m_collections, collectionId);
}

void GameDataManager::ReleaseCollectionData() {
    m_collections.clear();
    NewObjectManager::sharedInstance()->ReleaseCollectionGroupInfo();
}
