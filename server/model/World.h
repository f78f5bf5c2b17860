// Everything a rule may see and change during one transaction. Accounts that were looked up are written back by
// commit(); a world that ends without it leaves the store as it was.
#pragma once

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Store.h"
#include "server/core/Tables.h"
#include "server/model/Account.h"

namespace server {

/// Where the server can be reached.
struct Endpoints {
    std::string address = "127.0.0.1";
    int gatewayPort = 2012;
    int gamePort = 2013;
    int webPort = 10030;  // Plain HTTP.

    std::string webUrl(std::string_view path) const;
    std::string secureUrl(std::string_view path) const;
};

/// An identity with a platform. Its id is the credential, so only a digest of it is stored.
struct Login {
    std::string platform;
    std::string platformId;
};

class World {
public:
    World(Store& store, Tables& tables, std::mt19937& random, const Endpoints& endpoints, Millis now);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    void commit();

    Store& store() const { return m_store; }
    Tables& tables() { return m_tables; }
    const Endpoints& endpoints() const { return m_endpoints; }
    Millis now() const { return m_now; }

    /// A number from 0 to `bound` - 1; 0 when `bound` is below 1.
    int roll(int bound);
    bool chance(double percent);

    Account* findAccount(const std::string& uuid);
    Account* findAccount(const Login& login);
    Account* findAccountByName(const std::string& name);
    std::vector<Account*> accounts();

    /// A nameless account that every family has given its first belongings.
    Account& createAccount();
    void deleteAccount(Account& account);
    /// Refuses a login that another account has.
    void link(Account& account, const Login& login);
    void unlink(Account& account, const Login& login);
    /// Refuses a name that is unfit or, whatever its case, taken.
    void rename(Account& account, const std::string& name);

private:
    Store& m_store;
    Tables& m_tables;
    std::mt19937& m_random;
    const Endpoints& m_endpoints;
    Millis m_now;
    std::map<std::string, Account> m_accounts;
    std::vector<std::string> m_deleted;
    bool m_committed = false;
};

}  // namespace server
