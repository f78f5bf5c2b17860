/*
 * Keeps one outside account id and one login flag per platform type, mirrors them in
 * platformInfo.json, and links the ids to the game account. A login comes back from the native
 * side through response_platform; a new id is as a rule checked with the server, whose answer
 * stores it, links it, turns it away or opens a popup that ends in changePlatform or
 * changePlatform_cancel. Until then the type and id wait in one slot of CookieManager, which the
 * handler empties as it reads. loadPlatformInfo has to run before logins are accepted;
 * initPlatformInfo then picks the id to log in with.
 */
#include "net/platform/PlatformManager.h"

#include <json/writer.h>
#include <tinyxml2.h>
#include <optional>

#include "data/Lookup.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/platform/NativeUtils.h"
#include "net/protocol/ReplySteps.h"
#include "scenes/lobby/SceneTitle.h"
#include "scenes/lobby/options/PopupOptionWindow.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace UtilJson;
using enum PlatformType;

namespace {

// A row stands at the value of its PlatformType, so a row found by its code gives the type by its
// distance from the start: "FB" is at position 2, which is Facebook. A new type needs its row at
// the matching place.
struct Kind {
    std::string_view code;
    TextId otherIdLinked;  // Shown when the player signs in with an id other than the linked one.
};

// By PlatformType.
constexpr std::array kKindRows{
    Kind{"GC", TextId{720000816}}, Kind{"GP", TextId{720000815}}, Kind{"FB", TextId{720000817}},
    Kind{"NV", TextId{720000818}}, Kind{"GS", TextId{0}},
};

constexpr std::array kSignIns{GooglePlay, Facebook, Naver};
constexpr float kRefreshDelay = 1;

constexpr int indexOf(PlatformType type) {
    return static_cast<int>(type);
}

std::string filePath() {
    return engine::files::writablePath() + "platformInfo.json";
}

SceneTitle* currentTitle() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTitle>();
}

void park(PlatformType type, const std::string& id, bool initialSet) {
    CookieManager::sharedCookieManager()->setplatformLoginInfo(indexOf(type), id, initialSet);
}

C_PlatformLoginInfo takeParkedLogin() {
    auto* cookies = CookieManager::sharedCookieManager();
    const C_PlatformLoginInfo login = cookies->getplatformLoginInfo();
    cookies->resetplatformLoginInfo();
    return login;
}

/// The platform that a link names, when it names one of ours by its code, as a text.
std::optional<PlatformType> platformOf(const Json::Value& link) {
    const Json::Value& code = member(link, "platform_type");
    if (!code.isString()) return std::nullopt;
    const auto* kind = elementWith(kKindRows, &Kind::code, code.asString());
    if (!kind) return std::nullopt;
    return static_cast<PlatformType>(kind - kKindRows.data());
}

// Platforms that the reply does not list keep their default entry, and callers take an empty id
// there as not linked. If a platform is listed twice, the later link replaces the earlier one.
C_PlatformDataInfo_Change readAccount(const Json::Value& data) {
    C_PlatformDataInfo_Change account{.uuid = asString(data, "account_id")};
    for (const Json::Value& link : asArray(data, "platforms")) {
        // A link of a platform that this game does not know, or of another kind, or whose id is no text, is none:
        // read as the guest's, it would overwrite the guest id that this device signs in with.
        const std::optional<PlatformType> type = platformOf(link);
        const Json::Value& id = member(link, "platform_id");
        if (!type || !id.isString()) continue;
        account.platformInfo[indexOf(*type)].platformId = id.asString();
    }
    return account;
}

constexpr std::string_view kLinkResults[]{"ADD", "CHANGE", "OVERLAP_PLATFORM", "FAIL"};

}  // namespace

PlatformManager* PlatformManager::getInstance() {
    static PlatformManager instance;
    return &instance;
}

std::string PlatformManager::getDevicePlatform(PlatformType type) {
    const Kind* kind = elementAt(kKindRows, indexOf(type));
    return std::string((kind ? *kind : kKindRows.back()).code);
}

PlatformType PlatformManager::getDevicePlatform(std::string_view code) {
    const Kind* kind = elementWith(kKindRows, &Kind::code, code);
    return kind ? static_cast<PlatformType>(kind - kKindRows.data()) : Guest;
}

// Ids are assigned by the code in each entry, but login flags by the entry's position, so the
// flags are right only while savePlatformInfo writes the entries in the order of PlatformType.
void PlatformManager::loadPlatformInfo() {
    m_ids = {};
    const std::string text = engine::files::read(filePath());
    const Json::Value file = parse(text).value_or(Json::Value());
    if (!text.empty() && !file.isObject()) {
        engine::logError(
            "[PlatformManager::loadPlatformInfo] platformInfo.json is damaged; no platform account is kept");
    }
    int position = 0;
    for (const Json::Value& entry : asArray(file, "platform")) {
        setPlatformLoginState(PlatformType{position++}, asBool(entry, "state"));
        setID_platform(getDevicePlatform(asString(entry, "type")), asString(entry, "id"));
    }
    m_loaded = true;
}

// The order of the list is the priority: with both a Facebook and a guest id stored, Facebook is
// selected. A guest id made here is saved at once, so the next start finds it again instead of
// making another.
void PlatformManager::initPlatformInfo() {
    for (const PlatformType type : {GooglePlay, Facebook, Naver, Guest}) {
        if (const std::string id = getID_Platform(type); !id.empty()) return select(type, id);
    }
    select(Guest, NetworkManager::sharedNetworkManager()->makeGeneratorID());
    savePlatformInfo();
}

void PlatformManager::select(PlatformType type, const std::string& id) {
    m_selectedCode = getDevicePlatform(type);
    m_selectedId = id;
    setID_platform(type, id);
}

void PlatformManager::savePlatformInfo() const {
    Json::Value file;
    for (int index = 0; index < kKinds; ++index) {
        Json::Value& entry = file["platform"][index];
        entry["type"] = getDevicePlatform(PlatformType{index});
        entry["id"] = m_ids[index];
        entry["state"] = m_loggedIn[index];
    }
    engine::files::write(filePath(), file.toStyledString());
}

void PlatformManager::setID_platform(PlatformType type, std::string id) {
    if (std::string* stored = elementAt(m_ids, indexOf(type))) *stored = std::move(id);
}

std::string PlatformManager::getID_Platform(PlatformType type) const {
    const std::string* id = elementAt(m_ids, indexOf(type));
    return id ? *id : "";
}

void PlatformManager::setPlatformLoginState(PlatformType type, bool loggedIn) {
    if (bool* state = elementAt(m_loggedIn, indexOf(type)); state && type != Guest) *state = loggedIn;
}

bool PlatformManager::isPlatformLoginState(PlatformType type) const {
    const bool* state = elementAt(m_loggedIn, indexOf(type));
    return state && *state;
}

void PlatformManager::storeLoginState(PlatformType type, bool loggedIn) {
    setPlatformLoginState(type, loggedIn);
    savePlatformInfo();
}

// Looks at the four slots before Guest and goes by the ids, not the login flags: a linked platform
// that is logged out still counts as linked.
bool PlatformManager::isOnlyGuestUser() const {
    return std::all_of(m_ids.begin(), m_ids.begin() + indexOf(Guest), std::ranges::empty);
}

bool PlatformManager::isLogined_platform(PlatformType type) const {
    switch (type) {
        case GooglePlay: return NativeUtils::isGooglePlaySigned();
        case Facebook: return NativeUtils::isFacebookLogin();
        case Naver: return NativeUtils::isNaverLogin();
        default: return false;
    }
}

void PlatformManager::login_platform(PlatformType type) {
    engine::log("[PlatformManager::login_platform] type : {}", indexOf(type));
    if (type == GooglePlay) login_googleplus(true);
    if (type == Facebook) NativeUtils::facebookLogin();
    if (type == Naver) NativeUtils::naverLogin();
}

void PlatformManager::login_googleplus(bool interactive) {
    if (!NativeUtils::isGooglePlaySigned()) NativeUtils::googlePlaySignIn(interactive);
}

// Clears the login flag and leaves the stored id alone, so the same account is recognised when the
// player signs in again. The save comes last because the single logout methods change the flag
// without writing the file.
void PlatformManager::logout_platform(PlatformType type) {
    if (type == GameCenter) logout_gamecenter();
    if (type == GooglePlay) logout_googleplus();
    if (type == Facebook) logout_facebook();
    if (type == Naver) logout_naver();
    savePlatformInfo();
}

void PlatformManager::logout_gamecenter() {
    showLoggedOut(GameCenter);
}

void PlatformManager::logout_googleplus() {
    if (NativeUtils::isGooglePlaySigned()) NativeUtils::googlePlaySignOut();
    showLoggedOut(GooglePlay);
}

void PlatformManager::logout_facebook() {
    NativeUtils::facebookLogout();
    showLoggedOut(Facebook);
}

void PlatformManager::logout_naver() {
    NativeUtils::naverLogout();
    showLoggedOut(Naver);
}

void PlatformManager::showLoggedOut(PlatformType type) {
    setPlatformLoginState(type, false);
    refreshPlatformUI();
}

void PlatformManager::response_platform(PlatformType type, const std::string& text) {
    // Before the load the ids are empty, so a known account would pass for a new one, and the load
    // would then overwrite whatever the answer had set.
    if (!m_loaded) return;
    if (type == GooglePlay) {
        onGooglePlayId(text);
        refreshPlatformUI();
    } else if (type == Facebook) {
        onSocialId(Facebook, text);
    } else if (type == Naver) {
        text.empty() ? storeLoginState(Naver, false) : requestNaverUserProfile(text);
    }
}

// An empty id, or one that arrives outside the title, takes the common path of onSocialId. On the
// title, with no stored id and no UUID, the new id is selected and saved; the stored id again only
// raises the flag; with "A" stored and "B" signed in, or none stored but a UUID present, Google
// Play is logged out.
void PlatformManager::onGooglePlayId(const std::string& id) {
    if (!id.empty()) m_otherGameCenterId.clear();
    if (id.empty() || !currentTitle()) return onSocialId(GooglePlay, id);

    // On the title there is no session to ask the server with, so only a device without an account takes a new id.
    setPlatformLoginState(GooglePlay, true);
    const std::string stored = getID_Platform(GooglePlay);
    if (stored.empty() && NetworkManager::sharedNetworkManager()->getUUID().empty()) {
        select(GooglePlay, id);
        savePlatformInfo();
    } else if (stored != id) {
        logout_platform(GooglePlay);
    }
    refreshPlatformUI();
}

// An empty id means a failed login, and the lowered flag is saved. An id that is already stored
// needs no request. For a new one the flag is raised in memory only; the handling of the server's
// answer saves it or takes it back.
void PlatformManager::onSocialId(PlatformType type, const std::string& id) {
    setPlatformLoginState(type, !id.empty());
    if (id.empty() || id == getID_Platform(type)) {
        savePlatformInfo();
    } else {
        requestCheckUserFlatform(getDevicePlatform(type), id, false);
    }
    refreshPlatformUI();
}

void PlatformManager::requestNaverUserProfile(const std::string& accessToken) {
    engine::HttpClient::get().send(
        {.url = engine::settings::get("naver_profile_url"), .headers = {"Authorization: Bearer " + accessToken}},
        [this](const engine::HttpResponse& response) { onResponseNaverUserProfile(response); });
}

void PlatformManager::onResponseNaverUserProfile(const engine::HttpResponse& response) {
    tinyxml2::XMLDocument profile;
    profile.Parse(response.body.data(), response.body.size());
    // The handle passes null along, so a body that does not parse or lacks a step of root,
    // response, id gives a null element here instead of a crash.
    const tinyxml2::XMLElement* id = tinyxml2::XMLConstHandle(profile)
                                         .FirstChildElement()
                                         .FirstChildElement("response")
                                         .FirstChildElement("id")
                                         .ToElement();
    // GetText is null for an element without text; the empty string then makes onSocialId treat
    // the login as failed. With no id element the flag stays as it was.
    if (id) onSocialId(Naver, id->GetText() ? id->GetText() : "");
}

// The flag initialSet is parked with the login: when the id turns out to belong to the player's
// own account, all ids are then taken from the server instead of just this one.
void PlatformManager::requestCheckUserFlatform(const std::string& code, const std::string& id, bool initialSet) {
    park(getDevicePlatform(code), id, initialSet);
    NetworkManager::sharedNetworkManager()->requestCheckPlatformUser(code, id);
}

// Sorts the id by its owner. No owner: it can be linked, if the slot is free. Another account: the
// player is asked. The player's own account: the stored ids follow the server's list, or just this
// id is kept, or, when the account has no link of this type yet, one is requested.
void PlatformManager::responseCheckUserFlatform(const Json::Value& data, int error) {
    const C_PlatformLoginInfo login = takeParkedLogin();
    const PlatformType type{login.type};
    const std::string& id = login.platformId;
    if (id.empty()) return;
    if (error != 0) return logout_platform(type);

    const C_PlatformDataInfo_Change owner = readAccount(data);
    if (owner.uuid.empty()) {
        onUnknownId(type, id);
    } else if (owner.uuid != m_accountId) {
        CookieManager::sharedCookieManager()->setplatformLoginInfo_change(owner);
        // The slot was emptied above, and both changePlatform and changePlatform_cancel take the
        // login from it, so it is filled again before the popup opens.
        park(type, id, false);
        kit::open(PopupType::PlatformDataLoad);
    } else if (login.initSet) {
        setPlatform(data);
        savePlatformInfo();
    } else if (!owner.platformInfo[indexOf(type)].platformId.empty()) {
        setID_platform(type, id);
        storeLoginState(type, true);
    } else {
        requestAddPlatform(getDevicePlatform(type), id, m_accountId);
    }
}

// With "A" stored, signing in with an unowned "B" does not replace the link: the player is told,
// "B" is logged out and "A" stays stored. Only an empty slot leads to a link.
void PlatformManager::onUnknownId(PlatformType type, const std::string& id) {
    if (getID_Platform(type).empty()) return requestAddPlatform(getDevicePlatform(type), id, m_accountId);
    if (type == GameCenter) m_otherGameCenterId = id;
    kit::showMessage(kKindRows[indexOf(type)].otherIdLinked);
    logout_platform(type);
}

// Overwrites the slots with the server's list instead of merging, so an id that the server does
// not list is gone from memory. The comparison comes after that, so a GameCenter id that now
// belongs to this account no longer counts as another user's.
void PlatformManager::setPlatform(const Json::Value& data) {
    const C_PlatformDataInfo_Change account = readAccount(data);
    std::ranges::transform(account.platformInfo, m_ids.begin(), &C_PlatformLoginInfo::platformId);
    if (m_otherGameCenterId == getID_Platform(GameCenter)) m_otherGameCenterId.clear();
}

void PlatformManager::requestAddPlatform(const std::string& code, const std::string& id, const std::string& accountId) {
    if (id.empty()) return;
    park(getDevicePlatform(code), id, false);
    NetworkManager::sharedNetworkManager()->requestAddPlatform(code, id, accountId);
}

void PlatformManager::responseAddPlatform(const Json::Value& reply) {
    const C_PlatformLoginInfo login = takeParkedLogin();
    const PlatformType type{login.type};
    const Json::Value& answer = member(member(reply, "data"), "result");
    const std::string result = asString(answer);
    // A link that comes back without its result, or with one that is none of its outcomes, was not made, as far as
    // the game can tell.
    if (ReplySteps::errorOf(reply) != 0 || !isLinkResult(answer) || result == "FAIL") {
        logout_platform(type);
    } else if (result == "ADD" || result == "CHANGE") {
        onLinked(type, login.platformId);
    } else if (result == "OVERLAP_PLATFORM") {
        storeLoginState(type, true);
    }
    refreshPlatformUI();
}

bool PlatformManager::isLinkResult(const Json::Value& result) {
    return result.isString() && std::ranges::find(kLinkResults, result.asString()) != std::end(kLinkResults);
}

// The id is set first because storeLoginState writes the file with it. The reward is requested
// only for the two game services and only while the player does not hold the tank, so linking
// again does not ask for it once the tank is there.
void PlatformManager::onLinked(PlatformType type, const std::string& id) {
    setID_platform(type, id);
    storeLoginState(type, true);
    if (type != GameCenter && type != GooglePlay) return;
    m_otherGameCenterId.clear();
    if (!ItemDataManager::sharedItemDataManager()->getItemDataTank(
            TemplateManager::sharedTemplateManager()->globals().m_platformTankId))
        NetworkManager::sharedNetworkManager()->requestSocialLoginTankReward();
}

// Moves the device to the account that was found. The parked data is copied before the cookies are
// reset, and the old GameCenter id is compared before m_ids is cleared.
void PlatformManager::changePlatform() {
    auto* cookies = CookieManager::sharedCookieManager();
    const C_PlatformDataInfo_Change account = cookies->getplatformLoginInfo_change();
    cookies->resetplatformLoginInfo_chagne();
    const PlatformType signedIn{takeParkedLogin().type};
    const auto idOf = [&](PlatformType type) { return account.platformInfo[indexOf(type)].platformId; };

    if (const std::string stored = getID_Platform(GameCenter); stored != idOf(GameCenter)) {
        m_otherGameCenterId = idOf(GameCenter).empty() ? stored : idOf(GameCenter);
    }
    m_ids = {};
    NetworkManager::sharedNetworkManager()->setUUID(account.uuid, true);
    setID_platform(GameCenter, idOf(GameCenter));
    for (const PlatformType type : kSignIns) {
        type == signedIn ? setPlatformLoginState(type, true) : logout_platform(type);
        setID_platform(type, idOf(type));
    }
    if (signedIn == GooglePlay) m_otherGameCenterId.clear();

    savePlatformInfo();
    refreshPlatformUI();
    GameDataManager::sharedGameDataManager()->releaseClientData();
    kit::goTo(SceneType::Title);
}

// The player keeps the current account: the stored ids are untouched, and only the platform with
// the foreign id is logged out.
void PlatformManager::changePlatform_cancel() {
    CookieManager::sharedCookieManager()->resetplatformLoginInfo_chagne();
    const C_PlatformLoginInfo login = takeParkedLogin();
    const PlatformType type{login.type};
    const std::string stored = getID_Platform(type);
    if (type == GameCenter && !stored.empty() && stored != login.platformId) m_otherGameCenterId = login.platformId;
    logout_platform(type);
}

// The file is written before the ids are forgotten, so it keeps them, logged out.
void PlatformManager::resetPlatform() {
    for (const PlatformType type : kSignIns) logout_platform(type);
    savePlatformInfo();
    m_ids = {};
    GameDataManager::sharedGameDataManager()->releaseClientData();
}

void PlatformManager::refreshPlatformUI() {
    // The title goes first; elsewhere the option window is refreshed if it is open, and otherwise
    // there is nothing to redraw.
    if (SceneTitle* title = currentTitle()) {
        title->refreshPlatformIcon(kRefreshDelay);
    } else if (auto* options = PopupManager::sharedPopupManager()->findPopupAs<PopupOptionWindow>(PopupType::Option)) {
        options->refreshPlatformButtons(kRefreshDelay);
    }
}

void PlatformManager::requestScore(Leaderboard leaderboard, int score) {
    std::string id;
    if (leaderboard == Leaderboard::Arena) id = engine::settings::get("arena_leaderboard", "arena");
    if (leaderboard == Leaderboard::Siege) id = engine::settings::get("siege_leaderboard", "siege");
    NativeUtils::submitScore(id, score);
}

void PlatformManager::requestAchievement(const std::string& achievementId) {
    NativeUtils::unlockAchievement(achievementId);
}

void PlatformManager::showLeaderboard() {
    NativeUtils::showLeaderboards();
}

void PlatformManager::showAchievements() {
    NativeUtils::showAchievements();
}
