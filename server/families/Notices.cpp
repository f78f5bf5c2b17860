// The notice service of the plain web port, and the pages whose addresses it gives.
#include <fmt/format.h>

#include <array>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

// The views own no text, so a page must be built from string literals or other storage that
// outlives it. The title and body go into the HTML unescaped: the body may carry its own tags,
// while a literal "<" or "&" in either has to be written as an entity.
struct Page {
    std::string_view path;
    std::string_view title;
    std::string_view body;
};

constexpr Page kEvent{"/Pages/Event", "The Horn Has Sounded", R"(
    <p>The dead are on the march, and the Nine Realms need a new chieftain.</p>
    <h2>For every newcomer</h2>
    <ul><li>A war machine, and a warrior to march beside it</li><li>Gold and diamonds for the road</li></ul>)"};

constexpr Page kNotice{"/Pages/Notice", "Welcome to VornHale", R"(
    <p>Win stages on the world map to open the arena, sieges, bosses and guilds.</p>
    <p>Hearts come back with time. When you are unsure, tap a help button.</p>)"};

// The link in this body repeats the path of kEvent as plain text, so the two must be changed
// together, or the link ends in a 404.
constexpr Page kNews{"/Pages/News", "News from the Realms", R"(
    <h2>Every day</h2>
    <ul><li>New missions, and fresh wares in the magic shop</li><li>Another day boss to challenge</li>
    <li>Hearts, battle points and arena tickets at their lowest price again</li></ul>
    <p><a href="/Pages/Event">The horn has sounded for every newcomer</a></p>)"};

constexpr Page kTerms{"/Pages/Terms", "Terms of Service", R"(
    <p>This server runs on your own device, for your own enjoyment.</p>
    <p>Diamonds, gold and heroes have no worth outside the game. Its store charges no real money.</p>
    <p>The game is provided as it is, without any warranty.</p>)"};

constexpr Page kPrivacy{"/Pages/Privacy", "Privacy Policy", R"(
    <p>Your nickname and your progress are kept in the game's data folder on this device.</p>
    <p>Nothing is sent to anyone else. Deleting that folder deletes your account.</p>)"};

constexpr Page kMoreGames{"/Pages/MoreGames", "More from Marrowdell", R"(
    <p>VornHale is made by Marrowdell, a small band of storytellers.</p>
    <p>Our next saga is still on the anvil. Until it is ready, the Nine Realms await you.</p>)"};

constexpr Page kCommunity{"/Pages/Community", "The Mead Hall", R"(
    <p>Chieftains meet here to trade stories, decks and advice.</p>
    <p>Be kind to newcomers: every saga starts with a single battle.</p>)"};

constexpr Page kBugBoard{"/Pages/BugBoard", "Report a Bug", R"(
    <p>Tell us what you did, what you saw and what you expected to see.</p>
    <p>A picture of the screen helps us find it sooner.</p>)"};

constexpr Page kHelpDesk{"/Pages/HelpDesk", "Help Desk", R"(
    <p>Ask us anything about your account, your purchases or the game.</p>
    <p>We answer in the order the questions arrive.</p>)"};

constexpr Page kPurchasePolicy{"/Pages/PurchasePolicy", "Withdrawing a Purchase", R"(
    <p>A purchase that is still unused can be withdrawn within seven days of buying it.</p>
    <p>Diamonds, packages and tickets that have been spent, even in part, cannot be withdrawn.</p>)"};

// Only pages listed here can be shown. One that is declared but left out still gets an address
// from addressOf, yet showPage answers it with 404.
constexpr std::array kPages{kEvent,     kNotice,    kNews,     kTerms,    kPrivacy,
                            kMoreGames, kCommunity, kBugBoard, kHelpDesk, kPurchasePolicy};

// Pages keep only their path; the host part comes from the world's endpoints at each request.
std::string addressOf(const World& world, const Page& page) {
    return world.endpoints().webUrl(page.path);
}

WebReply listNotices(World& world, const WebRequest&) {
    // Wraps one page as a list of one. "Count" is a fixed 1, so it has to change along with "List"
    // if a second entry is ever added.
    const auto listOf = [&world](const Page& page) {
        return object({{"Count", 1}, {"List", array({object({{"URL", addressOf(world, page)}, {"Link", ""}})})}});
    };
    // The game appends more parameters to the last one.
    const std::string news = addressOf(world, kNews) + "?lang=en";
    // "Event" and "Notice" are such lists, but "Notice2" is a bare address string.
    return {.body = toText(object({{"Event", listOf(kEvent)}, {"Notice", listOf(kNotice)}, {"Notice2", news}}))};
}

// Both values are bare addresses, without the "Count" and "List" wrapping that listNotices uses.
WebReply listTerms(World& world, const WebRequest&) {
    return {.body = toText(object({{"Terms", addressOf(world, kTerms)}, {"Privacy", addressOf(world, kPrivacy)}}))};
}

WebReply showPage(World&, const WebRequest& request) {
    // Compares the whole path exactly: "/Pages/News" finds kNews, while "/Pages/News/" or a path
    // still carrying "?lang=en" finds nothing.
    const auto page = std::ranges::find(kPages, request.path, &Page::path);
    if (page == kPages.end()) return {.status = 404};
    // The texts are passed as arguments and not as the format string, so braces inside a body are
    // printed as they stand.
    return {.body = fmt::format("<html><body><h1>{}</h1>{}</body></html>", page->title, page->body),
            .contentType = "text/html; charset=utf-8"};
}

// The wildcard sends every path under "/Pages/" to showPage, so a new page with that prefix needs
// a place in kPages but no rule of its own.
const Enrolment kNotices({
    .webRules = {{"/Service/KR.aspx", listNotices}, {"/Service/Terms.aspx", listTerms}, {"/Pages/*", showPage}},
});

}  // namespace
}  // namespace server
