#include "engine/core/Log.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(Log, OnlyAFailedCheckIsLoggedAndItNamesItsCaller) {
    std::vector<std::string> assertions;
    setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Assertion) assertions.emplace_back(line);
    });
    EXPECT_TRUE(check(true, "fine"));
    EXPECT_FALSE(check(false, "no such {stage}"));
    setLogSink({});

    ASSERT_EQ(assertions.size(), 1u);
    EXPECT_THAT(assertions[0], testing::StartsWith("Assert failed: no such {stage}"));
    EXPECT_THAT(assertions[0], testing::HasSubstr("LogTest.cpp function:"));
}
