/*
 * Calls static Java methods through the one installed bridge. The signature is built from the
 * types that the arguments and a sample result hold, and the bridge's answer is passed on only if
 * it has the type asked for.
 */
#include "engine/java/JavaBridge.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

// In the order of JavaValue's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> kTypeCodes{
    "V", "Z", "I", "J", "F", "Ljava/lang/String;",
};

std::unique_ptr<JavaBridge>& installedBridge() {
    static std::unique_ptr<JavaBridge> bridge;
    return bridge;
}

// An int argument and a boolean result give "(I)Z". The result serves for its type alone; its
// value is not used.
std::string signatureOf(std::span<const JavaValue> arguments, const JavaValue& result) {
    std::string signature = "(";
    for (const JavaValue& argument : arguments) signature += kTypeCodes[argument.index()];
    signature += ')';
    signature += kTypeCodes[result.index()];
    return signature;
}

}  // namespace

void setJavaBridge(std::unique_ptr<JavaBridge> bridge) {
    installedBridge() = std::move(bridge);
}

std::optional<JavaValue> callJavaMethod(std::string_view classPath, std::string_view name,
                                        std::initializer_list<JavaValue> arguments, const JavaValue& resultKind) {
    const std::string signature = signatureOf(arguments, resultKind);
    std::optional<JavaValue> answer;
    if (installedBridge()) answer = installedBridge()->callStatic({classPath, name, signature}, arguments);

    if (!answer) {
        log("[callJavaMethod] no method {}.{}{}", classPath, name, signature);
        return std::nullopt;
    }
    // askJava reads the answer with std::get, which would throw on another type.
    if (!check(answer->index() == resultKind.index(), "the Java bridge answered with the wrong type")) {
        return std::nullopt;
    }
    return answer;
}

// An engaged answer that holds std::monostate means that a void method ran.
bool callJava(std::string_view classPath, std::string_view name, std::initializer_list<JavaValue> arguments) {
    return callJavaMethod(classPath, name, arguments, std::monostate{}).has_value();
}

}  // namespace engine
