/*
 * Checks what the game reads about the device when the Java side gives it nothing: first before
 * these tests set a bridge, then with a bridge that answers no call, then with one that answers
 * with empty texts. The bridge is global and owned by the engine once set, so it stays in place
 * after a test.
 */
#include <gmock/gmock.h>

#include "battle/session/GameManager.h"
#include "engine/java/JavaBridge.h"
#include "net/platform/NativeUtils.h"
#include "net/platform/PushManager.h"

namespace {

/// The Java side of a build that lacks every method.
class EmptyActivity : public engine::JavaBridge {
public:
    // No value means that the call could not be answered, which differs from an answer that is
    // empty.
    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod&,
                                                std::span<const engine::JavaValue>) override {
        return std::nullopt;
    }
};

/// One whose device methods answer, but with nothing.
class SilentActivity : public engine::JavaBridge {
public:
    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue>) override {
        // A JNI signature ends with the return type, so this picks the methods that return a
        // String.
        if (method.signature.ends_with("Ljava/lang/String;")) return std::string();
        return std::nullopt;
    }
};

void expectDefaults() {
    const GameManager* game = GameManager::sharedGameManager();
    for (const std::string& text :
         {game->getDeviceName(), game->getDeviceOSVersion(), game->getDeviceCountry(), game->getDeviceCountryLocale(),
          game->getDeviceCarrierName(), game->getDeviceLanguage(), game->getDeviceID()}) {
        EXPECT_EQ(text, "ZZ");
    }
    EXPECT_EQ(game->getNetworkStatus(), 1);
    // The advertising id stays empty and does not become "ZZ" like the device texts.
    EXPECT_EQ(PushManager::getInstance()->getAdID(), "");
    EXPECT_FALSE(PushManager::getInstance()->canVibrate());
    EXPECT_FALSE(NativeUtils::isGooglePlaySigned());
    EXPECT_FALSE(NativeUtils::isFacebookLogin());
    EXPECT_FALSE(NativeUtils::isNaverLogin());
}

TEST(JavaDefaults, WhatTheJavaSideLacksReadsAsTheGamesDefaults) {
    expectDefaults();
    engine::setJavaBridge(std::make_unique<EmptyActivity>());
    expectDefaults();
}

TEST(JavaDefaults, EmptyDeviceTextsReadAsUnknown) {
    engine::setJavaBridge(std::make_unique<SilentActivity>());
    const GameManager* game = GameManager::sharedGameManager();
    // An empty answer is replaced too and not passed on as the device's name.
    EXPECT_EQ(game->getDeviceName(), "ZZ");
    EXPECT_EQ(game->getDeviceCountry(), "ZZ");
    EXPECT_EQ(game->getDeviceID(), "ZZ");
}

}  // namespace
