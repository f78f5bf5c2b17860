/*
 * Gives the rules one transaction over the store. Accounts are read from it once, changed in
 * memory and written back together by commit(), while the indexes by login and by name are changed
 * in the store at once. Both undo alike, as the transaction opened by the constructor is rolled
 * back unless commit() was reached.
 */
#include "server/model/World.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/Family.h"
#include "server/core/Names.h"
#include "server/core/Refusal.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

constexpr std::string_view kAccounts = "account";
constexpr std::string_view kAccountByLogin = "login";
constexpr std::string_view kAccountByName = "name";

// The platform is part of the key, so equal ids on two platforms remain two logins.
std::string keyOf(const Login& login) {
    return login.platform + ':' + digestOf(login.platformId);
}

}  // namespace

std::string Endpoints::webUrl(std::string_view path) const {
    return fmt::format("http://{}:{}{}", address, webPort, path);
}

std::string Endpoints::secureUrl(std::string_view path) const {
    return fmt::format("https://{}:{}{}", address, gatewayPort, path);
}

World::World(Store& store, Tables& tables, std::mt19937& random, const Endpoints& endpoints, Millis now)
    : m_store(store), m_tables(tables), m_random(random), m_endpoints(endpoints), m_now(now) {
    m_store.begin();
}

World::~World() {
    if (!m_committed) m_store.rollBack();
}

void World::commit() {
    for (const auto& [uuid, account] : m_accounts) m_store.put(kAccounts, uuid, toJson(account));
    // Erasing comes after writing, because a deleted account is still among the open ones and
    // would otherwise be put back.
    for (const auto& uuid : m_deleted) m_store.erase(kAccounts, uuid);
    m_store.commit();
    m_committed = true;
}

int World::roll(int bound) {
    return bound < 1 ? 0 : std::uniform_int_distribution(0, bound - 1)(m_random);
}

bool World::chance(double percent) {
    return std::uniform_real_distribution(0.0, 100.0)(m_random) < percent;
}

Account* World::findAccount(const std::string& uuid) {
    // Asked first, since both the open accounts and the store still hold a deleted account until
    // the commit.
    if (std::ranges::count(m_deleted, uuid) > 0) return nullptr;
    if (const auto open = m_accounts.find(uuid); open != m_accounts.end()) return &open->second;
    const Json::Value document = m_store.get(kAccounts, uuid);
    // Kept in a map, so the pointer stays good while others are opened, and every lookup of one
    // uuid answers the same object.
    return document.isNull() ? nullptr : &(m_accounts[uuid] = accountFromJson(document));
}

Account* World::findAccount(const Login& login) {
    return findAccount(m_store.get(kAccountByLogin, keyOf(login)).asString());
}

Account* World::findAccountByName(const std::string& name) {
    return findAccount(m_store.get(kAccountByName, foldedName(name)).asString());
}

std::vector<Account*> World::accounts() {
    std::vector<Account*> all;
    // Opens every stored account, so a commit after this writes all of them back.
    for (const auto& uuid : m_store.keys(kAccounts)) {
        if (Account* account = findAccount(uuid)) all.push_back(account);
    }
    std::ranges::stable_sort(all, {}, &Account::name);
    return all;
}

Account& World::createAccount() {
    const std::string uuid = makeSecret();
    Account& account = m_accounts[uuid];
    account.uuid = uuid;
    account.createdAt = m_now;
    // Stored at once so that accounts() finds it within this transaction; what the hooks and later
    // rules change follows at the commit.
    m_store.put(kAccounts, uuid, toJson(account));
    runHooks(&Family::onNewAccount, *this, account);
    return account;
}

void World::deleteAccount(Account& account) {
    // The hooks run while the account can still be looked up. The object itself lives on in the
    // map, so the reference stays good.
    runHooks(&Family::onDeleteAccount, *this, account);
    for (const auto& key : account.logins) m_store.erase(kAccountByLogin, key);
    m_store.erase(kAccountByName, foldedName(account.name));
    m_deleted.push_back(account.uuid);
}

void World::link(Account& account, const Login& login) {
    require(!login.platformId.empty(), Error::Malformed);
    const Account* owner = findAccount(login);
    // Linking a login twice to the same account changes nothing.
    if (owner == &account) return;
    require(!owner, Error::NotAllowed);
    account.logins.push_back(keyOf(login));
    m_store.put(kAccountByLogin, account.logins.back(), account.uuid);
}

void World::unlink(Account& account, const Login& login) {
    // The index entry goes only if this account had the login, so another account's link is not
    // touched.
    if (std::erase(account.logins, keyOf(login)) > 0) m_store.erase(kAccountByLogin, keyOf(login));
}

void World::rename(Account& account, const std::string& name) {
    require(isFitName(name), Error::NicknameInvalid);
    const Account* owner = findAccountByName(name);
    require(!owner || owner == &account, Error::NicknameTaken);
    // The old key must go before the new one is put. A change from "leif" to "Leif" folds to the
    // same key, and the other order would erase the new entry.
    m_store.erase(kAccountByName, foldedName(account.name));
    m_store.put(kAccountByName, foldedName(name), account.uuid);
    account.name = name;
}

}  // namespace server
