// Fights campaign stages one after another in one process, each with the account that a player has on reaching it:
// the stages before it won three times, for their stars, and the heroes that their first wins brought, at the level
// that their experience pays for. The first stage logs in; each later one changes the account and logs in again.
#pragma once

#include <functional>
#include <string>

#include "support/Journey.h"
#include "support/Tables.h"

class StageTable {
public:
    struct Outcome {
        bool over = false;  // Won or lost, before the patience ran out.
        bool won = false;
        float seconds = 0;     // Of play, and of the lesson before it.
        bool rescued = false;  // The prisoner thanked the party.
    };
    using Snapshot = std::function<void(const std::string& name)>;

    /// `snapshot` keeps a picture of the battle, and of a prisoner's thanks, on the stages that show each task first.
    StageTable(std::function<Player(const Seed&)> logIn, Backstage& server, Snapshot snapshot)
        : m_logIn(std::move(logIn)), m_server(server), m_snapshot(std::move(snapshot)) {
        loadPackagedTables();  // Seeds are made from stage rows before the login loads them.
    }

    /// The level of the party that reaches the stage.
    static int intendedLevel(int stage);
    /// The account on reaching the stage: the stages before it won, and it not yet.
    static Seed seedFor(int stage);

    /// Lessons are followed by taps; other stages are left to auto battle, or to nobody when `idle`.
    Outcome fight(int stage, bool idle);

private:
    Player enter(int stage);

    std::function<Player(const Seed&)> m_logIn;
    Backstage& m_server;
    Snapshot m_snapshot;
    int m_entered = 0;  // The stage that the account was last made for.
};
