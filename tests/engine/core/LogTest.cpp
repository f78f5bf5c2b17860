/*
 * Checks that a failed check() reports its text and its caller through the log sink, and that a
 * compiler's function signature is cut down to the bare name.
 */
#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <map>

using namespace engine;

TEST(Log, OnlyAFailedCheckIsLoggedAndItNamesItsCaller) {
    std::vector<std::string> assertions;
    setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Assertion) assertions.emplace_back(line);
    });
    EXPECT_TRUE(check(true, "fine"));
    // The braces must come out as they stand, not be taken for a format placeholder.
    EXPECT_FALSE(check(false, "no such {stage}"));
    // The sink refers to a local vector, so it is taken out before an ASSERT can leave the test
    // early.
    setLogSink({});

    ASSERT_EQ(assertions.size(), 1u);
    EXPECT_THAT(assertions[0], testing::StartsWith("Assert failed: no such {stage}"));
    EXPECT_THAT(assertions[0], testing::HasSubstr("LogTest.cpp function:TestBody line:"));
}

TEST(Log, AnAssertionNamesItsFunctionWithoutClassOrParameters) {
    const std::map<std::string_view, std::string_view> names{
        {"void TemplateReader::GetJsonValue(TemplateType, TemplateDocument&, std::string_view)", "GetJsonValue"},
        {"int TankTemplate::getSkillUpgradeLevel(int, int) const", "getSkillUpgradeLevel"},
        {"void load()", "load"},
        {"main", "main"},
    };
    for (const auto& [signature, name] : names) EXPECT_EQ(bareFunctionName(signature), name) << signature;
}
