// The desktop's answers in place of the Java side: a store that takes no money, sign-ins with ids made on this
// machine, and device information. Analytics and vibration are only logged.
#pragma once

#include <json/value.h>

#include "engine/java/JavaBridge.h"

namespace desktop {

class DesktopBridge : public engine::JavaBridge {
public:
    /// Reads its file in the writable folder, and reports the purchases that were paid but never consumed.
    DesktopBridge();

    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments) override;

private:
    struct SignIn;

    std::optional<engine::JavaValue> callSignIn(std::string_view name, std::span<const engine::JavaValue> arguments);
    void signIn(const SignIn& service, bool interactive);
    void buy(const std::string& productId, const std::string& tid);
    void save() const;

    Json::Value m_state;
};

}  // namespace desktop
