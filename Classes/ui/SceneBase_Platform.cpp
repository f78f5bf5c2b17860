// The game services' menu and the platform log.
#include "battle/session/GameManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "net/NetworkManager.h"
#include "net/platform/PlatformManager.h"
#include "ui/SceneBase.h"
#include "ui/frame/PlatformMenu.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr int kPlatformMenuZ = 31;
constexpr int kPlatformLogZ = 500;

/// Writes lines down the left of a layer.
class LogWriter {
public:
    LogWriter(Node* layer, float top) : m_layer(layer), m_y(top) {}

    // Leaves the height unchanged, so a second text can share the row. writeLine is the one that
    // moves down.
    void writeAt(float x, const std::string& text, Color3 color) const {
        kit::label(m_layer, text, {.at = {x, m_y}, .size = 9, .color = color, .anchor = anchor::kLeft});
    }
    void writeLine(const std::string& text, Color3 color = palette::kWhite, float x = 10) {
        writeAt(x, text, color);
        skipLine();
    }
    // An account without an id still takes up a line, reading "empty" with no type.
    void writeLogin(PlatformType type, const std::string& id) {
        writeLine(id.empty() ? "empty"
                             : fmt::format("type = {}, id = {}", PlatformManager::getDevicePlatform(type), id));
    }
    // Rows lie 15 apart, counted downwards from the height given to the constructor.
    void skipLine() { m_y -= 15; }

private:
    Node* m_layer;
    float m_y;
};

void writeOwnAccount(LogWriter& out) {
    // Shares its row with the country code, which the next call writes at x 210 before moving
    // down.
    out.writeAt(10, "my platform", palette::kGold);
    out.writeLine("CountryCode = " + GameManager::sharedGameManager()->getDeviceCountry(), palette::kRed, 210);
    out.writeLine("my account_id = " + NetworkManager::sharedNetworkManager()->getUUID());
    using enum PlatformType;
    // Each type gets its line whether or not it has an id, so the rows below keep their places.
    for (const PlatformType type : {GameCenter, GooglePlay, Facebook, Naver, Guest}) {
        out.writeLogin(type, PlatformManager::getInstance()->getID_Platform(type));
    }
}

void writeOtherAccount(LogWriter& out) {
    const C_PlatformDataInfo_Change other = CookieManager::sharedCookieManager()->getplatformLoginInfo_change();
    out.writeLine("other user platform", palette::kGold);
    out.writeLine("account_id = " + other.uuid);
    // One line for each login of the other account; with none, the block ends after the account
    // id.
    for (const C_PlatformLoginInfo& login : other.platformInfo)
        out.writeLogin(PlatformType{login.type}, login.platformId);
}

void writeLogins(LogWriter& out) {
    const auto* platform = PlatformManager::getInstance();
    if (const std::string& id = platform->getSelectedDevicePlatformId(); id.empty()) {
        // A blank row stands in for the missing login, so the line below does not move up.
        out.skipLine();
    } else {
        out.writeLine(fmt::format("login type = {}, login id = {}", platform->getSelectedDevicePlatform(), id),
                      palette::kGold);
    }
    // Written only if there is an id. Nothing follows it, so no blank row is needed otherwise.
    if (const std::string& id = platform->getLoginGameCenterId_otherUser(); !id.empty()) {
        out.writeLine("other user login platform id = " + id, palette::kGold);
    }
}

}  // namespace

void SceneBase::InitPlatformMenu() {
    log("[SceneBase::InitPlatformMenu]");
    addChild(make<PlatformMenu>(), kPlatformMenuZ)->setPosition(m_winSize.width / 2 - 142, 282);
}

void SceneBase::updatePlatformLog() {
    // The old layer is dropped whole so that needLayer supplies an empty one; otherwise the new
    // lines would be drawn over the old.
    removeAndClear(m_platformLog);
    // The log starts 150 above the middle. In a window 320 high the first row is at 310 and the
    // second at 295.
    LogWriter out(needLayer(m_platformLog, kPlatformLogZ), m_winSize.height / 2 + 150);
    writeOwnAccount(out);
    out.skipLine();
    writeOtherAccount(out);
    out.skipLine();
    writeLogins(out);
}
