// What the Java side, or a host that stands in for it, may tell and ask the game. Main thread only.
#pragma once

#include <string>

namespace NativeMethods {

void responseIAB(const std::string& receipt, const std::string& signature);
void resetPaying();
void addRestoreData(const std::string& productId, const std::string& receipt, const std::string& signature,
                    const std::string& tid);

void responseLoginGoogle(const std::string& platformId);
void responseLoginFacebook(const std::string& platformId);
void responseLoginNaver(const std::string& accessToken);

void showLogo();
void exitApp();

bool nativeGetIsRegisterNotification();
void nativeReceiveMessageOnActivate(const std::string& message);
void nativeReceiveMessageOnDeActivate(const std::string& message);
void nativeRegisterPushId(const std::string& token);

}  // namespace NativeMethods
