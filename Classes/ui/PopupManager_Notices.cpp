// The notice service: which pages to show at the start, and where the terms are.
#include "data/player/GameDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "foundation/VHLoadingBar.h"
#include "net/commands/SharedSteps.h"
#include "scenes/lobby/SceneTitle.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

constexpr std::string_view kServiceSetting = "notice_host";
constexpr std::string_view kNoticesPath = "/Service/KR.aspx";
constexpr std::string_view kTermsPath = "/Service/Terms.aspx";
constexpr int kServiceNumber = 27;
constexpr int kMarket = 12;

constexpr std::string_view kNoticeReplyTag = "[PopupManager::onHttpRequestCheckNoticeInfoCompleted]";
constexpr std::string_view kTermsReplyTag = "[PopupManager::onHttpRequestCheckTermsCompleted]";
/// How a fetch holds the wait indicator, beside the requests to the game's server.
constexpr std::string_view kCoverHolder = "notices";

void fetch(std::string_view logTag, std::string_view path, HttpCallback onReply) {
    log("{} start", logTag);
    VHLoadingBar::sharedLoadingBar()->hold(kCoverHolder);
    const std::string url =
        fmt::format("{}{}?ssn={}&market={}", settings::get(kServiceSetting), path, kServiceNumber, kMarket);
    log("{} url : {}", logTag, url);
    HttpClient::get().send({.url = url}, std::move(onReply));
    log("{} end", logTag);
}

/// Addresses go to the web view as they stand, so one that could name a local file counts as absent.
void takeWebAddress(const Json::Value& object, std::string_view key, std::string& address) {
    if (std::string value = UtilJson::asString(object, key); isWebLink(value)) address = std::move(value);
}

std::deque<NoticeInfo> readUnseenPages(const Json::Value& section, NoticeInfo::Kind kind) {
    std::deque<NoticeInfo> pages;
    const Json::Value& list = UtilJson::asArray(section, "List");
    // A count that is missing or of another kind says nothing of how many pages to take, and the list is taken whole.
    const Json::Value& counted = UtilJson::member(section, "Count");
    const int count = ReplySteps::isOfKind(counted, ReplySteps::Kind::Number)
                          ? std::min(UtilJson::asInt(counted), static_cast<int>(list.size()))
                          : static_cast<int>(list.size());
    for (int index = 0; index < count; ++index) {
        NoticeInfo page{.kind = kind};
        takeWebAddress(list[index], "URL", page.url);
        if (page.url.empty() || GameDataManager::sharedGameDataManager()->hasNoticeInfo(page.url)) continue;

        if (std::string link = UtilJson::asString(list[index], "Link"); isWebOrStoreLink(link)) page.link = link;
        log("{} url : {}, link : {}", kNoticeReplyTag, page.url, page.link);
        pages.push_back(std::move(page));
    }
    return pages;
}

void goOnToServerList() {
    if (auto* title = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTitle>()) title->requestServerList();
}

void goOnWithoutNotices(std::string_view reason) {
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::NoticeFetchFailed);
    log("{} {}", kNoticeReplyTag, reason);
}

}  // namespace

void PopupManager::checkNoticeInfo() {
    fetch("[PopupManager::checkNoticeInfo]", kNoticesPath,
          [this](const HttpResponse& response) { onHttpRequestCheckNoticeInfoCompleted(response); });
}

void PopupManager::onHttpRequestCheckNoticeInfoCompleted(const HttpResponse& response) {
    log("{} start", kNoticeReplyTag);
    VHLoadingBar::sharedLoadingBar()->letGo(kCoverHolder);
    setCheckedNoticeInfo(true);

    if (!TemplateManager::sharedTemplateManager()->globals().m_enableEvent) return goOnToServerList();
    if (!response.succeeded()) return goOnWithoutNotices("response->isSucceed is failed!");
    const std::optional<Json::Value> reply = UtilJson::parse(response.body);
    if (!reply) return goOnWithoutNotices("response parse is failed!");

    GameDataManager::sharedGameDataManager()->loadClientData();
    initNoticeInfo();
    m_events = readUnseenPages(UtilJson::member(*reply, "Event"), NoticeInfo::Kind::Event);
    m_notices = readUnseenPages(UtilJson::member(*reply, "Notice"), NoticeInfo::Kind::Notice);
    if (!UtilJson::member(*reply, "Notice2").isNull()) {
        takeWebAddress(*reply, "Notice2", m_strCombineNoticeURL);
        log("{} m_strCombineNoticeURL : {}", kNoticeReplyTag, m_strCombineNoticeURL);
    }

    // The notices wait for the lobby.
    if (m_events.empty()) {
        goOnToServerList();
    } else {
        addPrePopupType(PopupType::WebEvent);
    }
    log("{} end", kNoticeReplyTag);
}

bool PopupManager::isCheckedNoticeInfo() const {
    log("[PopupManager::isCheckedNoticeInfo] m_isCheckedNoticeInfo : {}",
        UtilString::getBoolString(m_isCheckedNoticeInfo));
    return m_isCheckedNoticeInfo;
}

void PopupManager::setCheckedNoticeInfo(bool checked) {
    log("[PopupManager::setCheckedNoticeInfo] isChecked : {}", UtilString::getBoolString(checked));
    m_isCheckedNoticeInfo = checked;
}

void PopupManager::initNoticeInfo() {
    log("[PopupManager::initNoticeInfo]");
    m_notices.clear();
    m_events.clear();
    m_strCombineNoticeURL.clear();
}

bool PopupManager::showNextPage(std::deque<NoticeInfo>& pages, PopupType popup) {
    if (!pages.empty()) pages.pop_front();
    if (pages.empty()) return false;
    showPopup(popup);
    return true;
}

void PopupManager::requestTerms() {
    fetch("[PopupManager::requestTerms]", kTermsPath,
          [this](const HttpResponse& response) { onHttpRequestCheckTermsCompleted(response); });
}

void PopupManager::onHttpRequestCheckTermsCompleted(const HttpResponse& response) {
    log("{} start", kTermsReplyTag);
    VHLoadingBar::sharedLoadingBar()->letGo(kCoverHolder);

    if (!response.succeeded()) {
        log("{} pResponse->isSucceed() is false!!", kTermsReplyTag);
        return requestTerms();
    }
    const std::optional<Json::Value> reply = UtilJson::parse(response.body);
    if (!check(reply, "[VHHttpClient::onHttpRequestCheckTermsCompleted] json parse 실패!")) return requestTerms();

    takeWebAddress(*reply, "Terms", m_termsURL);
    takeWebAddress(*reply, "Privacy", m_privacyURL);
    // Queued, not merely asked for: a request of the same frame (a back key, another reply) would win the one slot,
    // and a first start cannot go on without the player's consent. At the front, so that it opens over any notice.
    m_prePopupTypes.push_front(PopupType::WebTerms);
    log("{} end", kTermsReplyTag);
}
