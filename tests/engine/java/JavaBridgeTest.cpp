/*
 * Checks how calls to Java are described and how their answers are turned back into C++ values,
 * with a recording bridge in place of a real Java machine. callJava() reports whether the call was
 * made, and askJava() gives an empty optional when there is no answer of the wanted type.
 */
#include "engine/java/JavaBridge.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;

namespace {

// Has every method but "missing"; those that answer text echo their first argument.
class RecordingBridge : public JavaBridge {
public:
    explicit RecordingBridge(std::vector<std::string>& calls) : m_calls(calls) {}

    std::optional<JavaValue> callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) override {
        if (method.name == "missing") return std::nullopt;
        m_calls.push_back(fmt::format("{}.{}{}", method.classPath, method.name, method.signature));
        // Only a signature whose result is an object ends with a semicolon. Such a call needs at
        // least one argument to echo.
        return method.signature.ends_with(";") ? arguments.front() : JavaValue{};
    }

private:
    // Belongs to the test, which can still read it after handing the bridge over.
    std::vector<std::string>& m_calls;
};

TEST(JavaBridgeTest, SignaturesFollowFromTheArgumentsAndTheResult) {
    std::vector<std::string> calls;
    setJavaBridge(std::make_unique<RecordingBridge>(calls));

    // The C++ types decide the letters: int I, int64 J, text String, float F, bool Z. With no
    // result asked for, the signature ends in V.
    EXPECT_TRUE(callJava("a/B", "push", {1, std::int64_t{2}, "text", 0.5f, true}));
    EXPECT_EQ(askJava<std::string>("a/B", "echo", {"한글"}), "한글");
    EXPECT_THAT(calls, testing::ElementsAre("a/B.push(IJLjava/lang/String;FZ)V",
                                            "a/B.echo(Ljava/lang/String;)Ljava/lang/String;"));
}

TEST(JavaBridgeTest, MissingMethodsAndWrongAnswersLeaveTheCallersDefault) {
    EXPECT_FALSE(callJava("a/B", "withoutBridge"));

    std::vector<std::string> calls;
    setJavaBridge(std::make_unique<RecordingBridge>(calls));
    EXPECT_FALSE(callJava("a/B", "missing"));
    EXPECT_EQ(askJava<int>("a/B", "missing"), std::nullopt);
    // The method exists here, but its empty answer holds no int.
    EXPECT_EQ(askJava<int>("a/B", "answersNothing"), std::nullopt);
}

}  // namespace
