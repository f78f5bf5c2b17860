/*
 * Answers game commands and web requests from one store, one at a time under one mutex. A
 * command's text is parsed, meets the mishap arranged for it, if one is waiting, and is carried
 * out by its rule in a World that is committed only when nothing was thrown; a refusal or another
 * exception becomes an error reply instead. Web requests reach their rules through edit. The
 * observer and the function given to edit run while the mutex is held, so they must not call back
 * into the service.
 */
#include "server/Service.h"

#include <fmt/format.h>

#include <chrono>

#include "server/Call.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

constexpr int kHttpBadRequest = 400;
constexpr int kHttpNotFound = 404;

Millis systemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::filesystem::path databaseIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "world.sqlite";
}

const Rule& ruleOf(Command command) {
    for (const Family& family : families()) {
        for (const Rule& rule : family.rules) {
            if (rule.command == command) return rule;
        }
    }
    throw Refusal{Error::UnknownCommand};
}

const WebRule* findWebRule(const std::string& method, std::string_view path) {
    for (const Family& family : families()) {
        for (const WebRule& rule : family.webRules) {
            const std::string_view pattern = rule.path;
            const bool fits =
                pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
            if (fits && rule.method == method) return &rule;
        }
    }
    return nullptr;
}

// An unknown account and a wrong key are refused with the same code, so the reply does not tell
// which it was.
Account& authenticate(World& world, const Json::Value& request) {
    Account& account = found(world.findAccount(request["uuid"].asString()), Error::SessionInvalid);
    require(account.sessionDigest == digestOf(request["session_key"].asString()), Error::SessionInvalid);
    return account;
}

Json::Value replyOf(const Call& call) {
    Json::Value reply = call.envelope;
    if (!reply.isMember("error")) reply["error"] = 0;
    reply["data"] = call.reply;
    return reply;
}

Json::Value replyOf(const Refusal& refusal) {
    Json::Value reply = object({{"error", static_cast<int>(refusal.error)}});
    if (!refusal.errorData.isNull()) reply["errorData"] = refusal.errorData;
    if (!refusal.data.isNull()) reply["data"] = refusal.data;
    return reply;
}

// The last reply to each command is kept, so that a request that is sent again is not carried out twice.
Json::Value applyOnce(const Rule& rule, Call& call, const Json::Value& request) {
    Store& store = call.world.store();
    const std::string kind = "reply/" + call.account().uuid;
    const std::string key = std::to_string(static_cast<int>(call.command));
    // A resend must also carry the kept id: with 7 kept, a resend of 7 gets the stored reply and
    // neither rule nor hooks run, while a resend of 6 is carried out like a new request. A refusal
    // throws before anything is kept, so a refused command runs again when it is resent.
    if (request["resend"].asBool()) {
        const Json::Value kept = store.get(kind, key);
        if (!kept.isNull() && kept["id"] == request["id"]) return kept["reply"];
    }
    runHooks(&Family::beforeCommand, call);
    rule.apply(call);
    runHooks(&Family::afterCommand, call);
    const Json::Value reply = replyOf(call);
    // The command may have removed the account itself; all its kept replies then go too.
    if (call.world.findAccount(call.account().uuid)) {
        store.put(kind, key, object({{"id", request["id"]}, {"reply", reply}}));
    } else {
        store.eraseAll(kind);
    }
    return reply;
}

}  // namespace

// Members are built in the order of their declaration: m_options has to stay ahead of m_store and
// m_tables, which take their folders from it.
Service::Service(Options options)
    : m_options(std::move(options)),
      m_store(databaseIn(m_options.dataFolder)),
      m_tables(m_options.tablesFolder),
      m_clock(systemTime),
      m_random(std::random_device{}()) {}

Answer Service::answer(std::string_view requestText) {
    const std::lock_guard lock(m_mutex);
    Command command{};
    Mishap mishap;
    Json::Value reply;
    try {
        const Json::Value request = parseJson(requestText);
        command = static_cast<Command>(request["cmd"].asInt());
        if (m_observer) m_observer(request);
        mishap = takeMishap(command);
        // Returns before execute, so the world is untouched. With loseRequest and no text, the
        // answer has no text either and the connection drops.
        if (mishap.loseRequest || mishap.text) return {mishap.text, mishap.gzip};
        if (mishap.error) throw Refusal{*mishap.error, mishap.errorData};
        reply = execute(request, command);
    } catch (const Refusal& refusal) {
        reply = replyOf(refusal);
    } catch (const Json::Exception&) {
        // Json::Exception is itself a std::exception, so its handler has to stand before the
        // general one. A failed conversion of a request's value inside a rule ends here as well.
        reply = replyOf(Refusal{Error::Malformed});
    } catch (const std::exception& failure) {
        logError(fmt::format("command {} failed: {}", static_cast<int>(command), failure.what()));
        reply = replyOf(Refusal{Error::Internal});
    }
    // After a success the changes are already committed. A command with a session can then be sent
    // again with the same id and the resend flag, and gets the reply kept by applyOnce.
    if (mishap.loseReply) return {};
    // Spoils only the outgoing copy; the reply kept for a resend was stored before this.
    if (m_mutator) {
        if (const std::optional<Mutation> mutation = m_mutator->mutate(command, reply))
            logNote(describe(command, *mutation));
    }
    reply["cmd"] = static_cast<Json::Int64>(command) + 1;
    reply["curtime"] = m_clock();
    return {toText(reply), mishap.gzip};
}

Json::Value Service::execute(const Json::Value& request, Command command) {
    const Rule& rule = ruleOf(command);
    World world(m_store, m_tables, m_random, m_options.endpoints, m_clock());
    Call call{.world = world, .command = command, .request = request["data"]};
    Json::Value reply;
    // Without a sender there is no account to keep a reply under, so these commands run without
    // hooks and a resend is carried out again.
    if (rule.access == Access::Anyone) {
        rule.apply(call);
        reply = replyOf(call);
    } else {
        call.sender = &authenticate(world, request);
        reply = applyOnce(rule, call, request);
    }
    world.commit();
    return reply;
}

WebReply Service::answer(const std::string& method, const WebRequest& request) {
    // Locks the mutex and releases it before edit locks it again. Holding it across both would
    // deadlock, because std::mutex is not recursive.
    if (const std::optional<WebMishap> mishap = takeWebMishap(method, request.path)) {
        return {.body = mishap->body, .status = mishap->status};
    }
    const WebRule* rule = findWebRule(method, request.path);
    if (!rule) return {.status = kHttpNotFound};
    WebReply reply;
    try {
        edit([&](World& world) { reply = rule->answer(world, request); });
    } catch (const Refusal& refusal) {
        reply = {.status = refusal.error == Error::NotFound ? kHttpNotFound : kHttpBadRequest};
    } catch (const std::exception& failure) {
        logError(fmt::format("{} {} failed: {}", method, rule->path, failure.what()));
        reply = {.status = kHttpBadRequest};
    }
    return reply;
}

void Service::edit(const std::function<void(World&)>& change) {
    const std::lock_guard lock(m_mutex);
    World world(m_store, m_tables, m_random, m_options.endpoints, m_clock());
    change(world);
    world.commit();
}

void Service::setClock(Clock clock) {
    const std::lock_guard lock(m_mutex);
    m_clock = std::move(clock);
}

void Service::seed(unsigned value) {
    const std::lock_guard lock(m_mutex);
    m_random.seed(value);
}

void Service::arrange(Command command, Mishap mishap) {
    const std::lock_guard lock(m_mutex);
    m_mishaps[command].push_back(std::move(mishap));
}

void Service::mutateReplies(int percent, unsigned seed) {
    const std::lock_guard lock(m_mutex);
    if (percent > 0) {
        m_mutator.emplace(percent, seed);
    } else {
        m_mutator.reset();
    }
}

void Service::arrangeWeb(const std::string& method, const std::string& path, int status, int times,
                         const std::string& body) {
    const std::lock_guard lock(m_mutex);
    for (int time = 0; time < times; ++time) m_webMishaps.push_back({method, path, status, body});
}

std::optional<Service::WebMishap> Service::takeWebMishap(const std::string& method, const std::string& path) {
    const std::lock_guard lock(m_mutex);
    const auto matches = [&](const WebMishap& mishap) {
        return mishap.method == method && path.starts_with(mishap.path);
    };
    const auto waiting = std::ranges::find_if(m_webMishaps, matches);
    if (waiting == m_webMishaps.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator. Each arrangement is used once, the
    // oldest fitting one first.
    WebMishap mishap = *waiting;
    m_webMishaps.erase(waiting);
    return mishap;
}

void Service::observe(std::function<void(const Json::Value&)> observer) {
    const std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

// Takes no lock, unlike takeWebMishap: the caller must already hold the mutex.
Mishap Service::takeMishap(Command command) {
    const auto waiting = m_mishaps.find(command);
    if (waiting == m_mishaps.end() || waiting->second.empty()) return {};
    Mishap next = std::move(waiting->second.front());
    waiting->second.pop_front();
    return next;
}

void Service::logError(const std::string& line) const {
    if (m_options.logError) m_options.logError("[server] " + line);
}

void Service::logNote(const std::string& line) const {
    if (m_options.logNote) m_options.logNote("[server] " + line);
}

}  // namespace server
