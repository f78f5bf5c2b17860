// The local server without its sockets: it checks a request's envelope and session, runs the command's rule in one
// transaction and writes the reply. Any thread may call it; calls take turns.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "server/Family.h"
#include "server/ReplyMutator.h"
#include "server/core/Refusal.h"
#include "server/model/World.h"

namespace server {

struct Options {
    std::filesystem::path dataFolder;    // The database and the certificate.
    std::filesystem::path tablesFolder;  // The baker's plain tables.
    Endpoints endpoints;
    std::function<void(const std::string&)> logError;
    /// What a test traces a fault by, such as a reply spoilt on purpose.
    std::function<void(const std::string&)> logNote;
};

/// A misfortune that a test arranges for the next request of a command. Nothing on the wire can ask for one.
struct Mishap {
    std::optional<Error> error;       // Refused with this code,
    Json::Value errorData;            // and these details.
    std::optional<std::string> text;  // Answered with exactly this.
    bool loseRequest = false;         // The connection drops before the rule runs,
    bool loseReply = false;           // or after it.
    bool gzip = false;
};

struct Answer {
    std::optional<std::string> text;  // None drops the connection.
    bool gzip = false;
};

class Service {
public:
    explicit Service(Options options);

    Answer answer(std::string_view requestText);
    WebReply answer(const std::string& method, const WebRequest& request);

    /// Looks at or changes the world in a transaction of its own.
    void edit(const std::function<void(World&)>& change);
    void setClock(Clock clock);
    void seed(unsigned value);
    void arrange(Command command, Mishap mishap);
    /// From now on spoils about `percent` of a hundred successful replies, drawn from `seed` (see `ReplyMutator`), and
    /// logs each; 0 stops it. Nothing on the wire can ask for it.
    void mutateReplies(int percent, unsigned seed);
    /// Answers the next `times` web requests of that method, whose path begins with `path`, with only a status, or
    /// with that status and `body`.
    void arrangeWeb(const std::string& method, const std::string& path, int status, int times = 1,
                    const std::string& body = {});
    /// Shows `observer` the envelope of every request from now on.
    void observe(std::function<void(const Json::Value&)> observer);

private:
    struct WebMishap {
        std::string method;
        std::string path;
        int status = 0;
        std::string body;
    };

    Mishap takeMishap(Command command);
    std::optional<WebMishap> takeWebMishap(const std::string& method, const std::string& path);
    Json::Value execute(const Json::Value& request, Command command);
    void logError(const std::string& line) const;
    void logNote(const std::string& line) const;

    std::mutex m_mutex;
    Options m_options;
    Store m_store;
    Tables m_tables;
    Clock m_clock;
    std::mt19937 m_random;
    std::map<Command, std::deque<Mishap>> m_mishaps;
    std::vector<WebMishap> m_webMishaps;
    std::optional<ReplyMutator> m_mutator;
    std::function<void(const Json::Value&)> m_observer;
};

}  // namespace server
