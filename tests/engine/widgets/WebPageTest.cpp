/*
 * Checks the reduction of HTML to plain styled blocks and the handling of links. Parsed pages are
 * flattened into a short text outline, so each case can be written as a pair of strings.
 */
#include "engine/widgets/WebPage.h"

#include <gtest/gtest.h>

#include "engine/net/Url.h"

using namespace engine;

namespace {

// One line for each block: a mark for its style, then its text with links as [text](address).
std::string outline(std::string_view html) {
    // Indexed by the numeric value of the block style, so the order has to follow that
    // enumeration. A block that continues the previous one gets "+ " in place of its style's mark.
    constexpr std::array kMarks{"", "# ", "## ", "- "};
    std::string text;
    for (const WebPage::Block& block : WebPage::parse(html).blocks) {
        text += block.continuesPrevious ? "+ " : kMarks[static_cast<size_t>(block.style)];
        for (const auto& [words, link] : block.runs)
            text += link.empty() ? words : fmt::format("[{}]({})", words, link);
        text += '\n';
    }
    return text;
}

// Covers markup that is sloppy but common: list items and cells left open, a tag cut off at the
// end, entities, and an image replaced by its alt text. The h3 comes out with the second-level
// mark.
TEST(WebPageTest, KeepsWhatAReaderSees) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"<title>T</title><h1>News</h1><h3>Today</h3>a <b>b</b>\n  c", "# News\n## Today\na b c\n"},
        {"<p>See <a href='/x'>this <i>page</i></a>.", "See [this page](/x).\n"},
        {"<ul><li>one<li>two</ul>a<br>b", "- one\n- two\na\n+ b\n"},
        {"<body><script>alert(1)</script><style>p{}</style><!-- x -->&lt;&#54620;", "<한\n"},
        {"<table><tr><td>a<td>b<tr><td><img alt=c></table><p <", "a b\nc\n"},
    };
    for (const auto& [html, expected] : cases) EXPECT_EQ(outline(html), expected) << html;
}

// Half a million open tags would exhaust the stack of a parser that calls itself once for each
// level.
TEST(WebPageTest, SurvivesEndlessNesting) {
    std::string html = "seen";
    for (int level = 0; level < 500'000; ++level) html += "<span>";
    EXPECT_EQ(outline(html), "seen\n");
}

TEST(WebPageTest, LinksLeadToWebAddressesOnly) {
    const std::string page = "http://example.org/news/today?id=1";
    // A relative link replaces the last path segment and drops the query; ".." climbs one folder
    // further. Schemes such as file and javascript give no address at all.
    EXPECT_EQ(resolveWebLink(page, "older"), "http://example.org/news/older");
    EXPECT_EQ(resolveWebLink(page, "../terms"), "http://example.org/terms");
    EXPECT_EQ(resolveWebLink(page, "https://example.com/"), "https://example.com/");
    EXPECT_EQ(resolveWebLink(page, "file:///etc/passwd"), std::nullopt);
    EXPECT_EQ(resolveWebLink(page, "javascript:alert(1)"), std::nullopt);
    // Encoding works on UTF-8 bytes, so the one Korean letter becomes three escapes.
    EXPECT_EQ(percentEncode("a b&c=한~"), "a%20b%26c%3D%ED%95%9C~");
}

}  // namespace
