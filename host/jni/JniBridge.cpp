// The game's calls to static methods of a Java host. Loading the library installs the bridge.
#include <vector>

#include "JniText.h"
#include "engine/java/JavaBridge.h"

using namespace engine;

namespace {

// The room asked for in each call's frame. A call with three strings takes five references if it
// returns a string: the class, the arguments and the result.
constexpr jint kLocalReferences = 16;

jvalue toArgument(JNIEnv* env, const JavaValue& value) {
    // The variant holds one alternative, so at most one of the tests below fills the union. A
    // string becomes a local reference, which the frame opened in callStatic() releases.
    jvalue argument{};
    if (const auto* flag = std::get_if<bool>(&value)) argument.z = *flag;
    if (const auto* number = std::get_if<std::int32_t>(&value)) argument.i = *number;
    if (const auto* number = std::get_if<std::int64_t>(&value)) argument.j = *number;
    if (const auto* number = std::get_if<float>(&value)) argument.f = *number;
    if (const auto* text = std::get_if<std::string>(&value)) argument.l = jni::toJava(env, *text);
    return argument;
}

std::optional<JavaValue> invoke(JNIEnv* env, const JavaMethod& method, std::span<const JavaValue> values) {
    jclass owner = env->FindClass(std::string(method.classPath).c_str());
    // Returns at once because JNI allows hardly any calls while an exception is pending;
    // callStatic() clears it.
    if (!owner) return std::nullopt;
    jmethodID id =
        env->GetStaticMethodID(owner, std::string(method.name).c_str(), std::string(method.signature).c_str());
    if (!id) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const JavaValue& value : values) arguments.push_back(toArgument(env, value));
    // The last character of the signature gives the return type: "(I)V" ends in V, while
    // "()Ljava/lang/String;" ends in a semicolon and takes the default. The default reads the
    // result as a string, so no other object type may be returned.
    switch (method.signature.back()) {
        // An empty value rather than nullopt, which is kept for calls that failed.
        case 'V': env->CallStaticVoidMethodA(owner, id, arguments.data()); return JavaValue();
        case 'Z': return env->CallStaticBooleanMethodA(owner, id, arguments.data()) == JNI_TRUE;
        case 'I': return std::int32_t{env->CallStaticIntMethodA(owner, id, arguments.data())};
        case 'J': return std::int64_t{env->CallStaticLongMethodA(owner, id, arguments.data())};
        case 'F': return env->CallStaticFloatMethodA(owner, id, arguments.data());
        default:
            return jni::fromJava(env, static_cast<jstring>(env->CallStaticObjectMethodA(owner, id, arguments.data())));
    }
}

class JniBridge : public JavaBridge {
public:
    explicit JniBridge(JavaVM* machine) : m_machine(machine) {}

    std::optional<JavaValue> callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) override {
        JNIEnv* env = nullptr;
        // Fails on a thread that is not attached to the Java machine; the call then counts as
        // unanswered.
        if (m_machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return std::nullopt;
        if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return std::nullopt;
        std::optional<JavaValue> result = invoke(env, method, arguments);
        // A failed lookup throws, and so may the method itself; to the game either is a missing method.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            result.reset();
        }
        // Releases the references made during the call. The result needs none of them, as its text
        // has been copied.
        env->PopLocalFrame(nullptr);
        return result;
    }

private:
    // The machine is kept, not a JNIEnv, because an environment is valid only on its own thread.
    JavaVM* m_machine;
};

}  // namespace

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    setJavaBridge(std::make_unique<JniBridge>(machine));
    return JNI_VERSION_1_6;
}
