// Calls to static methods of the application's Java side. The host installs the bridge that answers them: the real
// one over JNI, or the desktop's stand-in. Without a bridge every method is missing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The engine's own activity: device information, vibration and the notification switch.
inline constexpr std::string_view kEngineActivityClass = "engine/android/EngineActivity";

/// void, boolean, int, long, float or String. Text is UTF-8, and a null String is empty.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string>;

struct JavaMethod {
    std::string_view classPath;  // With slashes: "java/lang/System".
    std::string_view name;
    std::string_view signature;  // "(Ljava/lang/String;I)V"
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Answers the method's result, or nothing when it is missing. Runs on the main thread; whatever the Java side
    /// has to tell the game in reply is posted to that thread, to arrive after this call has returned.
    virtual std::optional<JavaValue> callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) = 0;
};

void setJavaBridge(std::unique_ptr<JavaBridge> bridge);

/// Calls the method whose signature fits the arguments and the type of `resultKind`. A missing method is logged.
std::optional<JavaValue> callJavaMethod(std::string_view classPath, std::string_view name,
                                        std::initializer_list<JavaValue> arguments, const JavaValue& resultKind);

/// Calls a method without a result and answers whether it exists: `callJava(kEngineActivityClass, "vibrate", {250})`
bool callJava(std::string_view classPath, std::string_view name, std::initializer_list<JavaValue> arguments = {});

/// Calls a method with a result: `askJava<bool>(kEngineActivityClass, "canVibrate").value_or(false)`
template <class Result>
std::optional<Result> askJava(std::string_view classPath, std::string_view name,
                              std::initializer_list<JavaValue> arguments = {}) {
    const std::optional<JavaValue> answer = callJavaMethod(classPath, name, arguments, Result{});
    if (!answer) return std::nullopt;
    return std::get<Result>(*answer);
}

}  // namespace engine
