// The title's server panel, start sign, nickname and login.
#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "net/platform/PlatformManager.h"
#include "scenes/lobby/SceneTitle.h"
#include "scenes/lobby/title/NicknamePanel.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// Text table ids, turned into words by formatText or by the widgets that take a TextId.
constexpr TextId kStart{1003};
constexpr TextId kServerCaption{9401};
constexpr TextId kChangeServer{9405};

constexpr kit::ButtonLook kServerButton =
    kit::plainLook("title/title_b_small_148px_general_normal.png", "title/title_b_small_148px_tap.png", 12);
constexpr kit::ButtonLook kStartButton{
    .image = "title/title_b_start_normal.png", .pressed = "title/title_b_start_over.png", .captionSize = 20};

// The words and the colour of a load travel together, so that the two cannot disagree on the
// panel.
struct ServerLoad {
    TextId caption;
    Color3 color;
};

ServerLoad describeLoad(float busyPercent) {
    if (busyPercent <= 30) return {TextId{9406}, palette::kWhite};
    if (busyPercent <= 60) return {TextId{9408}, palette::kGold};
    return {TextId{9407}, palette::kRed};
}

ServerInfoDataManager& servers() {
    return *ServerInfoDataManager::sharedServerInfoDataManager();
}

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

PlatformManager& platforms() {
    return *PlatformManager::getInstance();
}

}  // namespace

// Takes the server and notice news for the title. A list that has come and a server that was
// chosen are treated alike: the panel is built anew and the start sign is asked for, though
// createGameStartMenu makes it once.
void SceneTitle::refreshScene(RefreshCode code, RefreshData*) {
    log("[SceneTitle::refreshScene] _refreshType = {}", static_cast<int>(code));
    if (code == RefreshCode::ServerList || code == RefreshCode::ServerChosen) {
        createServerInfoMenu();
        createGameStartMenu();
    } else if (code == RefreshCode::ServerListRefreshed) {
        log("[SceneTitle::refreshServerInfo]");
        kit::open(PopupType::ServerInfo);
    } else if (code == RefreshCode::NoticeFetchFailed) {
        // When the tables are in, loadTemplateCallBack may hand over to the notice check instead
        // of asking for the servers. A failed check therefore has to go on to the list here, or
        // the title would be left without its panel and start sign.
        requestServerList();
    }
}

// Goes to the network only when no server is known. With servers in memory it calls refreshScene
// itself, so the menus are built along the same path without a request.
void SceneTitle::requestServerList() {
    log("[SceneTitle::requestServerList]");
    if (servers().getServerCount() == 0) return network().requestServerInfo();
    refreshScene(m_pServerMenu ? RefreshCode::ServerChosen : RefreshCode::ServerList, nullptr);
}

// May be called again and again: the old group goes first, taking its panel, labels and button
// with it, so that no second panel is stacked on top.
void SceneTitle::createServerInfoMenu() {
    log("[SceneTitle::createServerInfoMenu]");
    removeAndClear(m_pServerMenu);
    m_pServerMenu = kit::group(m_pBackground, {m_winSize.width - 49, 0});
    auto* panel = kit::image(m_pServerMenu, "title/title_serverinfo_bg.png", {0, 103});

    log("[SceneTitle::createServerInfoMenu] LastConnectServerIndex : {}", servers().getLastConnectServerIndex());
    // Without a last server the name and load are left out, but the button below is still made, so
    // that a server can be chosen.
    if (const ServerInfoData* server = servers().getLastServerInfoData()) {
        const ServerLoad load = describeLoad(server->m_busyRate);
        kit::label(panel, fmt::format("{} {}", formatText(kServerCaption), server->m_name),
                   {.at = {38, 20}, .size = 10, .fit = 72});
        kit::label(panel, load.caption, {.at = {38, 7}, .size = 8, .color = load.color});
    }
    kit::button(m_pServerMenu, kServerButton, kChangeServer, {0, 71}, [this] { onServerInfo(); });
}

void SceneTitle::onServerInfo() {
    log("[SceneTitle::onServerInfo]");
    // Before the start sign came, the first list was refused: asked again, it brings the panel and the sign.
    servers().setRefreshServerInfo(m_bStartMenuMade);
    network().requestServerInfo();
}

// Unlike the panel, the sign is made once. The exchange sets the flag and returns its former
// value, so a second call leaves here and the sign neither doubles nor drops again.
void SceneTitle::createGameStartMenu() {
    if (std::exchange(m_bStartMenuMade, true)) return;
    log("[SceneTitle::createGameStartMenu]");
    const Vec2 middle = m_winSize.center();
    auto* chain = kit::image(this, "title/title_chain.png", {.at = {middle.x, middle.y + 26}, .z = 3});
    kit::button(chain, kStartButton, kStart, {53, -30}, [this] { onStart(); });

    const Vec2 rest{middle.x, middle.y - 20};
    // The sign falls 46 units in 0.15 seconds, from 26 above the middle to 20 below it, then
    // bounces up by 5 and settles, 0.35 seconds in all. The start button is a child of the chain
    // and moves with it.
    chain->runAction(
        act::sequence(act::moveTo(0.15f, rest), act::moveTo(0.1f, {rest.x, rest.y + 5}), act::moveTo(0.1f, rest)));
    SoundManager::getInstance()->playEffect(SoundId::DropStartMenu);
}

// The platform id is the account's password too, so only the platform's code is ever logged.

void SceneTitle::onStart() {
    log("[SceneTitle::onStart]");
    // A player who still needs a nickname sends no login from here. It follows from
    // responseCreateUser, once the account has been made.
    if (m_bOpenNickname) return openNickname();
    log("[SceneTitle::onStart] platform = {}", platforms().getSelectedDevicePlatform());
    logIn();
}

// Serves both the start button and a freshly made account. The name is read from the open panel
// and is empty without one, so the panel must still be there when a new player's login is sent.
void SceneTitle::logIn() {
    const std::string& id = platforms().getSelectedDevicePlatformId();
    const std::string name = m_pNicknameLayer ? m_pNicknameLayer->getNickname() : "";
    const int pushOption = static_cast<int>(GameDataManager::sharedGameDataManager()->getOptionPush());
    network().requestLogin(id, id, name, platforms().getSelectedDevicePlatform(), id, "", pushOption);
}

// Run by the nickname panel. The nickname itself is not part of this request: it goes out with the
// login that follows the reply.
void SceneTitle::createUser() {
    const std::string code = platforms().getSelectedDevicePlatform();
    // A Facebook session left over while another platform is selected is ended first. The id is
    // fetched after that, so the request carries what the platform manager holds once the logout
    // is done.
    if (PlatformManager::getDevicePlatform(code) != PlatformType::Facebook && platforms().isLogined_facebook()) {
        platforms().logout_facebook();
    }
    const std::string& id = platforms().getSelectedDevicePlatformId();
    network().requestCreateUser(id, id, id, code, "");
}

// Goes on from createUser to the login. The panel is left open until then because logIn takes the
// nickname from it; if it has been cancelled meanwhile, the reply is dropped.
void SceneTitle::responseCreateUser() {
    log("[SceneTitle::responseCreateUser] START");
    if (!m_pNicknameLayer) return;
    log("[requestlogin] platform = {}", platforms().getSelectedDevicePlatform());
    logIn();
    log("[SceneTitle::responseCreateUser] END");
}

// An empty name asks for a nickname, any other closes the panel if there is one. This way of
// closing leaves the dim layer and the disabled scene as they are; deletePopupEnterNickName is
// what restores them.
void SceneTitle::checkName(const std::string& name) {
    log("[SceneTitle::checkName] name : {}", name);
    if (name.empty()) {
        openNickname();
    } else {
        removeNickname();
    }
}

void SceneTitle::changeScene() {
    log("[SceneTitle::changeScene]");
    kit::goTo(GameDataManager::sharedGameDataManager()->isTutorial() ? SceneType::Loading : SceneType::MainLobby);
}

// A second call while the panel is open does nothing. The scene is disabled and dimmed beneath it
// until deletePopupEnterNickName undoes both.
void SceneTitle::openNickname() {
    log("[SceneTitle::openNickname]");
    if (m_pNicknameLayer) return;
    disableScene();
    m_pDimLayer->setVisible(true);
    m_pNicknameLayer = addChild(make<NicknamePanel>([this] { createUser(); }, [this] { onNickNameCancel(); }), 103);
    m_pNicknameLayer->setPosition(m_winSize.width / 2, m_winSize.height / 2 + 60);

    // The ids kept for these platforms are emptied as soon as the panel opens, not when an account
    // is made, and the single save after the loop covers all three.
    for (const PlatformType type : {PlatformType::GameCenter, PlatformType::Facebook, PlatformType::Naver}) {
        platforms().setID_platform(type, "");
    }
    platforms().savePlatformInfo();
}

// Clearing the pointer matters as much as removing the node: openNickname, logIn and
// responseCreateUser all test it to learn whether the panel is open.
void SceneTitle::removeNickname() {
    log("[SceneTitle::removeNickname]");
    removeAndClear(m_pNicknameLayer);
}

// Takes the screen back to its state before openNickname and empties the network's UUID. The
// platform ids emptied on opening are not brought back.
void SceneTitle::onNickNameCancel() {
    log("[SceneTitle::onNickNameCancel]");
    deletePopupEnterNickName();
    network().setUUID("", true);
}

void SceneTitle::deletePopupEnterNickName() {
    log("[SceneTitle::deletePopupEnterNickName]");
    removeNickname();
    enableScene();
    m_pDimLayer->setVisible(false);
}
