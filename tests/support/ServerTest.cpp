/*
 * Runs the server's service in-process on a scratch copy of the packaged data. Requests go in as
 * JSON text through send, while the account helpers reach into the world directly through
 * withAccount. Those helpers work on the account named Astrid, so logIn with its default name
 * comes first.
 */
#include "support/ServerTest.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "server/model/Inventory.h"

namespace server {

// The process id keeps test programs that run side by side out of each other's folders.
ServerTest::ServerTest(const std::map<std::string, std::string>& tables)
    : m_folder(std::filesystem::temp_directory_path() / fmt::format("vornhale-server-{}", getpid())) {
    const auto package = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package";
    // An earlier process with the same id may have left its folder behind.
    std::filesystem::remove_all(m_folder);
    std::filesystem::copy(package / "server", m_folder, std::filesystem::copy_options::recursive);
    // Written after the copy, so a given table replaces the whole packaged file of that name.
    for (const auto& [name, rows] : tables) std::ofstream(m_folder / (name + ".json")) << rows;
    restart();
}

ServerTest::~ServerTest() {
    // Members are destroyed only after this body, so without the reset the service would outlive
    // its folder.
    m_service.reset();
    std::filesystem::remove_all(m_folder);
}

void ServerTest::restart() {
    // The old service is destroyed before the new one is built on the same folder, so only what
    // was saved there carries over.
    m_service.emplace(Options{.dataFolder = m_folder, .tablesFolder = m_folder});
    // Reads m_now at each call, so a test moves the server's time by changing that member.
    m_service->setClock([this] { return m_now; });
}

Json::Value ServerTest::logIn(const std::string& id, const std::string& name) {
    const Json::Value login = object({{"platform", "GU"}, {"platform_id", id}, {"name", name}});
    // The reply is ignored, as the account may already exist; the login decides.
    send(Command::CreateUser, login);
    const Json::Value reply = send(Command::Login, login);
    m_session = object({{"uuid", reply["uuid"]}, {"session_key", reply["session_key"]}});
    return reply;
}

Json::Value ServerTest::send(Command command, const Json::Value& data, const Json::Value& more) {
    Json::Value request = m_session;
    request["cmd"] = static_cast<int>(command);
    request["data"] = data;
    // Laid on last, so a test can override the session, the command or the data. A reply without
    // text comes back as null.
    for (const auto& key : more.getMemberNames()) request[key] = more[key];
    return parseJson(m_service->answer(toText(request)).text.value_or("null"));
}

void ServerTest::withAccount(const std::function<void(World&, Account&)>& change) {
    m_service->edit([&](World& world) { change(world, *world.findAccountByName("Astrid")); });
}

int ServerTest::amountOf(Resource resource) {
    int amount = 0;
    withAccount([&](World&, Account& account) { amount = account.resources[resource]; });
    return amount;
}

void ServerTest::setAmount(Resource resource, int amount) {
    withAccount([=](World&, Account& account) { account.resources[resource] = amount; });
}

std::string ServerTest::give(int templateId, int count) {
    std::string uniqueId;
    withAccount([&](World& world, Account& account) {
        Inventory(world, account).grant(templateId, count);
        // Takes the last of the account's things once the grant is done.
        uniqueId = account.things.back().uniqueId;
    });
    return uniqueId;
}

int ServerTest::countOf(int templateId) {
    int count = 0;
    withAccount([&](World& world, Account& account) { count = Inventory(world, account).count(templateId); });
    return count;
}

Thing ServerTest::thing(const std::string& uniqueId) {
    Thing copy;
    withAccount([&](World& world, Account& account) { copy = found(Inventory(world, account).find(uniqueId)); });
    return copy;
}

}  // namespace server
