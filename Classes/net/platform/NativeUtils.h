// The game's calls to the sign-in and game services of the Java side. A missing method does nothing and answers false.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"

inline constexpr std::string_view kAppActivityClass = "com/qrx/vornhale/gl/kr/AppActivity";
inline constexpr std::string_view kLocalPushReceiverClass = "com/qrx/vornhale/gl/kr/LocalPushReceiver";

// The signature that is looked up follows from the arguments' types. A missing method answers 0 or false.

template <class... Arguments>
void jniCommonVoidCall(std::string_view method, std::string_view classPath, const Arguments&... arguments) {
    engine::log("[jniCommonVoidCall] {}.{}", classPath, method);
    engine::callJava(classPath, method, {arguments...});
}

template <class... Arguments>
int jniCommonIntCall(std::string_view method, std::string_view classPath, const Arguments&... arguments) {
    engine::log("[jniCommonIntCall] {}.{}", classPath, method);
    return engine::askJava<std::int32_t>(classPath, method, {arguments...}).value_or(0);
}

template <class... Arguments>
bool jniCommonBoolCall(std::string_view method, std::string_view classPath, const Arguments&... arguments) {
    engine::log("[jniCommonBoolCall] {}.{}", classPath, method);
    return engine::askJava<bool>(classPath, method, {arguments...}).value_or(false);
}

inline float jniCommonFloatCall(std::string_view method, std::string_view classPath) {
    engine::log("[jniCommonFloatCall] {}.{}", classPath, method);
    return engine::askJava<float>(classPath, method).value_or(0);
}

namespace NativeUtils {

inline bool isGooglePlaySigned() {
    return jniCommonBoolCall("isGooglePlaySigned", kAppActivityClass);
}
/// Unless `interactive`, only a sign-in that needs nothing of the player succeeds.
inline void googlePlaySignIn(bool interactive) {
    jniCommonVoidCall("googlePlaySignIn", kAppActivityClass, interactive);
}
inline void googlePlaySignOut() {
    jniCommonVoidCall("googlePlaySignOut", kAppActivityClass);
}
inline void submitScore(const std::string& leaderboardId, std::int64_t score) {
    jniCommonVoidCall("submitScore", kAppActivityClass, leaderboardId, score);
}
inline void unlockAchievement(const std::string& id) {
    jniCommonVoidCall("unlockAchievement", kAppActivityClass, id);
}
inline void showAchievements() {
    jniCommonVoidCall("showAchievements", kAppActivityClass);
}
inline void showLeaderboards() {
    jniCommonVoidCall("showLeaderboards", kAppActivityClass);
}

inline bool isFacebookLogin() {
    return jniCommonBoolCall("isFacebookLogin", kAppActivityClass);
}
inline void facebookLogin() {
    jniCommonVoidCall("facebookLogin", kAppActivityClass);
}
inline void facebookLogout() {
    jniCommonVoidCall("facebookLogout", kAppActivityClass);
}

inline bool isNaverLogin() {
    return jniCommonBoolCall("isNaverLogin", kAppActivityClass);
}
inline void naverLogin() {
    jniCommonVoidCall("naverLogin", kAppActivityClass);
}
inline void naverLogout() {
    jniCommonVoidCall("naverLogout", kAppActivityClass);
}

}  // namespace NativeUtils
