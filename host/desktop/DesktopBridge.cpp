#include "host/desktop/DesktopBridge.h"

#include <sys/utsname.h>

#include <map>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "foundation/UtilJson.h"
#include "net/platform/NativeMethods.h"
#include "server/core/JsonText.h"
#include "server/core/Secrets.h"
#include "server/families/Purchases.h"

using namespace engine;

namespace desktop {

struct DesktopBridge::SignIn {
    const char* service;
    std::string_view login;
    std::string_view logout;
    std::string_view query;
    void (*answer)(const std::string& id);
};

namespace {

// Their arguments stay out of the log, because one of them is the account id.
const std::set<std::string_view> kOnlyLogged{
    "adbrixBuy",
    "adbrixEndSessionCall",
    "adbrixFirstTimeExperience",
    "adbrixRetention",
    "adbrixSetUserId",
    "adbrixShowAD",
    "cancelPush",
    "cashslideSdkCall",
    "facebookLogPurchase",
    "hideKeyboard",
    "requestFacebookInviteDialog",
    "setIsNotification",
    "setLocalPush",
    "showAchievements",
    "showLeaderboards",
    "submitScore",
    "unlockAchievement",
    "vibrate",
};

std::string statePath() {
    return files::writablePath() + "desktop-services.json";
}

std::map<std::string_view, JavaValue> describeDevice() {
    utsname system{};
    uname(&system);
    const char* language = std::getenv("LANG");
    std::string locale = language ? language : "";  // Such as "en_GB.UTF-8".
    if (locale.size() < 5 || locale[2] != '_') locale = "en_US";
    return {
        {"getDeviceName", std::string("Desktop ") + system.machine},
        {"getDeviceOSVersion", std::string(system.release)},
        {"getDeviceLanguage", locale.substr(0, 2)},
        {"getDeviceCountry", locale.substr(3, 2)},
        {"getDeviceCountryLocale", locale.substr(3, 2)},
        {"getDeviceCarrierName", std::string()},
        {"getDeviceID", std::string()},
        {"getAdID", std::string()},
        {"getIntentHost", std::string()},
        {"getIntenSerialCode", std::string()},
        {"getNetworkStatus", 1},
        {"canVibrate", false},
    };
}

}  // namespace

DesktopBridge::DesktopBridge() : m_state(server::object()) {
    const std::string text = files::read(statePath());
    const Json::Value stored = UtilJson::parse(text).value_or(Json::Value());
    if (!text.empty() && !stored.isObject()) logError("[DesktopBridge] its file is damaged; the store starts empty");
    for (const char* section : {"unconsumed", "ids", "signed_in"}) {
        const Json::Value& kept = UtilJson::member(stored, section);
        m_state[section] = kept.isObject() ? kept : server::object();
    }
    for (const std::string& tid : m_state["unconsumed"].getMemberNames()) {
        postToMainThread([tid, productId = UtilJson::asString(m_state["unconsumed"], tid)] {
            const server::Receipt receipt = server::makeReceipt(productId, tid);
            NativeMethods::addRestoreData(productId, receipt.data, receipt.signature, tid);
        });
    }
}

std::optional<JavaValue> DesktopBridge::callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) {
    static const auto device = describeDevice();
    if (const auto fact = device.find(method.name); fact != device.end()) return fact->second;

    const auto text = [&](std::size_t index) { return std::get<std::string>(arguments[index]); };
    if (kOnlyLogged.contains(method.name)) {
        log("[DesktopBridge] {}", method.name);
    } else if (method.name == "requestIAB") {
        buy(text(0), text(1));
    } else if (method.name == "purchaseConsumeAsync") {
        m_state["unconsumed"].removeMember(text(0));
        save();
    } else {
        return callSignIn(method.name, arguments);
    }
    return JavaValue();
}

std::optional<JavaValue> DesktopBridge::callSignIn(std::string_view name, std::span<const JavaValue> arguments) {
    static constexpr std::array kSignIns{
        SignIn{"google", "googlePlaySignIn", "googlePlaySignOut", "isGooglePlaySigned",
               NativeMethods::responseLoginGoogle},
        SignIn{"facebook", "facebookLogin", "facebookLogout", "isFacebookLogin", NativeMethods::responseLoginFacebook},
        SignIn{"naver", "naverLogin", "naverLogout", "isNaverLogin", NativeMethods::responseLoginNaver},
    };
    for (const SignIn& service : kSignIns) {
        if (name == service.query) return UtilJson::asBool(m_state["signed_in"], service.service);
        if (name == service.login) {
            signIn(service, arguments.empty() || std::get<bool>(arguments[0]));
        } else if (name == service.logout) {
            m_state["signed_in"][service.service] = false;
        } else {
            continue;
        }
        save();
        return JavaValue();
    }
    return std::nullopt;
}

void DesktopBridge::signIn(const SignIn& service, bool interactive) {
    Json::Value& id = m_state["ids"][service.service];
    Json::Value& signedIn = m_state["signed_in"][service.service];
    if (interactive) signedIn = true;
    if (!id.isString()) id = server::makeSecret();
    postToMainThread(
        [answer = service.answer, told = UtilJson::asBool(signedIn) ? id.asString() : ""] { answer(told); });
}

void DesktopBridge::buy(const std::string& productId, const std::string& tid) {
    if (settings::get("store") == "decline") return postToMainThread(NativeMethods::resetPaying);
    m_state["unconsumed"][tid] = productId;
    save();
    postToMainThread([receipt = server::makeReceipt(productId, tid)] {
        NativeMethods::responseIAB(receipt.data, receipt.signature);
    });
}

void DesktopBridge::save() const {
    files::write(statePath(), server::toText(m_state));
}

}  // namespace desktop
