// The developers' and testers' text console. Its commands change the running battle, start one, or ask the server for
// resources and progress. They wait in a queue, and each runs after the reply that the one before it caused.
#pragma once

#include <deque>
#include <string>

class DeveloperConsole {
public:
    static DeveloperConsole* getInstance();

    /// Replaces the queue with the commands of a text, which are separated by semicolons.
    void queue(const std::string& text);
    bool hasQueued() const { return !m_queue.empty(); }
    void runNext();

    /// Runs one command, if the server allows the console and it is switched on.
    static void cheat(const std::string& command);

private:
    std::deque<std::string> m_queue;
};
