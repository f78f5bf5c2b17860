// The publisher's banner service, which the exit question shows: where its picture is, and what it leads to.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr std::string_view kPicturePath = "/Banner/exitBanner.png";
// The game's own package holds the picture, drawn with the rest of its art.
constexpr std::string_view kPictureFile = "hd/title/exitBanner_service.png";

WebReply describeBanner(World& world, const WebRequest&) {
    const std::string games = world.endpoints().webUrl("/Pages/MoreGames");
    return {.body = toText(object(
                {{"ImageURL", world.endpoints().webUrl(kPicturePath)}, {"PageURL", games}, {"LinkURL", games}}))};
}

WebReply showPicture(World& world, const WebRequest&) {
    std::ifstream file(world.tables().folder().parent_path() / kPictureFile, std::ios::binary);
    if (!file) return {.status = 404};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {.body = bytes.str(), .contentType = "image/png"};
}

const Enrolment kExitBanner({
    .webRules = {{"/Service/Game.aspx", describeBanner}, {std::string(kPicturePath), showPicture}},
});

}  // namespace
}  // namespace server
