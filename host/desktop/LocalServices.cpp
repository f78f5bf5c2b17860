#include "host/desktop/LocalServices.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"

namespace desktop {

std::unique_ptr<server::LocalServer> startLocalServer(const server::Endpoints& endpoints) {
    auto local = std::make_unique<server::LocalServer>(server::Options{
        .dataFolder = engine::files::writablePath() + "server",
        .tablesFolder = engine::files::packageRoot() + "server",
        .endpoints = endpoints,
        .logError = [](const std::string& line) { engine::assertFailed(line); },
        // As the game sees it, a reply spoilt on purpose came wrong from outside: at that level its line stands in a
        // run's output, beside the game's own line about the reply.
        .logNote = [](const std::string& line) { engine::writeLog(engine::LogLevel::Error, line); },
    });
    engine::HttpClient::get().setTrustedCertificateFile(local->certificateFile());
    engine::settings::set("notice_host", endpoints.webUrl(""));
    engine::settings::set("banner_host", endpoints.webUrl(""));
    engine::settings::set("community_url", endpoints.webUrl("/Pages/Community"));
    engine::settings::set("bug_board_url", endpoints.webUrl("/Pages/BugBoard"));
    engine::settings::set("help_desk_url", endpoints.webUrl("/Pages/HelpDesk"));
    engine::settings::set("purchase_policy_url", endpoints.webUrl("/Pages/PurchasePolicy"));
    engine::settings::set("web_game_number", "1027");
    engine::settings::set("update_check_url", endpoints.secureUrl("/1/updatechecker.aspx?"));
    engine::settings::set("update_info_url", endpoints.secureUrl("/Brel/UpdateInfo.aspx?"));
    engine::settings::set("package_storage_url", endpoints.secureUrl("/patches/"));
    engine::settings::set("naver_profile_url", endpoints.secureUrl("/v1/nid/getUserProfile.json"));
    return local;
}

}  // namespace desktop
