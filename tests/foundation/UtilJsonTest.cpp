/*
 * Checks that the JSON readers turn any odd input into a harmless default and never throw. Readers
 * that take a value and readers that take an object with a key are run over the same awkward
 * values. Two more tests cover what is logged for a missing key and how styled JSON is packed into
 * one line.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "foundation/UtilJson.h"

using namespace UtilJson;
using namespace std::string_literals;

TEST(UtilJson, ConvertsBetweenNumbersFlagsAndStrings) {
    const auto json = str2json(R"({"text": "12", "real": -2.9, "flag": true, "time": 1700000000000} // a comment)");
    // Reals are cut toward zero, so -2.9 gives -2. A time in milliseconds does not fit an int and
    // reads as 0, though the 64-bit and the string readers keep it.
    EXPECT_EQ(getIntValue(json, "text"), 12);
    EXPECT_EQ(asInt(json, "real"), -2);
    EXPECT_EQ(asInt(json, "flag"), 1);
    EXPECT_EQ(asInt64(json, "time"), 1'700'000'000'000);
    EXPECT_EQ(asString(json, "time"), "1700000000000");
    EXPECT_TRUE(asBool(json, "real"));
    EXPECT_EQ(asInt(json, "time"), 0);
}

TEST(UtilJson, NoValueOfAnyTypeMakesAReaderThrow) {
    for (const auto& odd : str2json(R"([null, {}, [], [[1]], {"a": {}}, "x", "nan", 1e300, 18446744073709551615])")) {
        EXPECT_EQ(asInt(odd), 0) << odd;
        EXPECT_EQ(getIntValue(odd, "a"), 0) << odd;
        EXPECT_EQ(getDoubleValue(odd, "a"), 0) << odd;
        EXPECT_EQ(getStringValue(odd, "a"), "") << odd;
        EXPECT_FALSE(getBoolValue(odd, "a")) << odd;
        EXPECT_TRUE(asArray(odd, "a").empty()) << odd;
        EXPECT_TRUE(element(odd, 1).isNull()) << odd;
    }
    EXPECT_TRUE(str2json(R"({"cut": [1, )").isNull());
    // Deep nesting must end in a null value too, not in an exception or an exhausted stack.
    EXPECT_TRUE(str2json(std::string(100'000, '[')).isNull());
}

TEST(UtilJson, LogsAMissingMemberUnlessTheObjectIsNull) {
    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    getIntValue(Json::Value(), "gold");
    getIntValue(Json::Value(Json::objectValue), "gold");
    // The sink refers to the local list, so it is taken out before the list goes.
    engine::setLogSink({});
    EXPECT_THAT(lines, testing::ElementsAre("[UtilJson::getIntValue] : [gold] json parsing error!!!"));
}

TEST(UtilJson, TrimmingKeepsTheSpacesInStringsAfterAnyEscape) {
    Json::Value json;
    // In the styled text this string ends in two backslashes and a quote. The quote does close the
    // string, so looking back at one character is not enough to tell.
    json["a"] = "ends in \\";
    json["b"] = "say \" it";
    json["c"] = "x y";
    EXPECT_EQ(trimJsonString(json.toStyledString()), R"({"a":"ends in \\","b":"say \" it","c":"x y"})"s + '\0');
}
