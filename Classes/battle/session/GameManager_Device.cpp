// What the login tells the server about the device.
#include "battle/session/GameManager.h"
#include "engine/java/JavaBridge.h"

namespace {

// Stands for any answer the device does not give, and getDeviceCountry compares against it.
constexpr const char* kUnknown = "ZZ";

// A call that yields no value is first turned into an empty string, so a missing answer and an
// empty one both end as "ZZ". Callers therefore never get an empty string from here.
std::string askDevice(std::string_view method) {
    const std::string answer = engine::askJava<std::string>(engine::kEngineActivityClass, method).value_or("");
    return answer.empty() ? kUnknown : answer;
}

}  // namespace

std::string GameManager::getDeviceName() const {
    return askDevice("getDeviceName");
}

std::string GameManager::getDeviceOSName() const {
    return "Android";
}

std::string GameManager::getDeviceOSVersion() const {
    return askDevice("getDeviceOSVersion");
}

// The locale is asked only when the country itself is unknown, so the result is "ZZ" only if the
// locale gives no better answer.
std::string GameManager::getDeviceCountry() const {
    const std::string country = askDevice("getDeviceCountry");
    return country == kUnknown ? getDeviceCountryLocale() : country;
}

std::string GameManager::getDeviceCountryLocale() const {
    return askDevice("getDeviceCountryLocale");
}

std::string GameManager::getDeviceCarrierName() const {
    return askDevice("getDeviceCarrierName");
}

std::string GameManager::getDeviceLanguage() const {
    return askDevice("getDeviceLanguage");
}

std::string GameManager::getDeviceID() const {
    return askDevice("getDeviceID");
}

int GameManager::getNetworkStatus() const {
    // Only a missing value becomes 1; a 0 from the platform is passed on as it is.
    return engine::askJava<std::int32_t>(engine::kEngineActivityClass, "getNetworkStatus").value_or(1);
}

std::string GameManager::getDeviceClientVersion() const {
    return "1.1.122";
}
