/*
 * Follows the addresses in the notices and terms back into the same service and checks that each
 * leads to a page with a heading, while an unknown page answers 404.
 */
#include <gmock/gmock.h>

#include "support/ServerTest.h"

namespace server {
namespace {

using ServerNotices = ServerTest;

TEST_F(ServerNotices, EveryAddressThatTheyGiveLeadsToAPage) {
    const auto get = [this](const std::string& path) { return m_service->answer("GET", {.path = path}); };
    const Json::Value notices = parseJson(get("/Service/KR.aspx").body);
    const Json::Value terms = parseJson(get("/Service/Terms.aspx").body);

    for (const Json::Value& value : {notices["Event"]["List"][0]["URL"], notices["Notice"]["List"][0]["URL"],
                                     notices["Notice2"], terms["Terms"], terms["Privacy"]}) {
        const std::string url = value.asString();
        // The query is cut off first, then as many characters as the web base is long, because
        // answer() is given a path. Without a '?' find returns npos and the address is kept whole.
        const std::string path = url.substr(0, url.find('?')).substr(Endpoints{}.webUrl("").size());
        EXPECT_THAT(get(path).body, testing::HasSubstr("<h1>")) << url;
    }
    EXPECT_EQ(get("/Pages/Nothing").status, 404);
}

}  // namespace
}  // namespace server
