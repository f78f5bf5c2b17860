// Loads data tables in the order asked for, while the screen goes on drawing. A worker thread reads, deciphers and
// parses each file; only the main thread files the rows, so a lookup finds a table either empty or complete.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "templates/TemplateType.h"

struct LoadTemplateRequest;

class TableLoader {
public:
    using Callback = std::function<void(TemplateType type)>;

    TableLoader();
    /// Ends the worker.
    ~TableLoader();

    /// The first request starts the worker.
    void addLoadTemplateAsync(TemplateType type, Callback onLoaded);
    /// Files at most one finished table and runs its callback. Called every frame.
    void updateLoadTemplateAsync();
    /// Lets the worker finish its queue, and joins it. What it has read is filed, without callbacks.
    void waitForQuitLoadTemplateAsync();

private:
    using Request = std::unique_ptr<LoadTemplateRequest>;

    void loadTemplateAsync();
    /// Sleeps until there is one; null once it is time to end.
    Request awaitRequest();
    /// Null when none is finished.
    Request fileNextTable();
    void joinWorker();

    // The two mutexes are never held together.
    std::mutex m_requestMutex;
    std::deque<Request> m_requestQueue;
    bool m_bQuitLoad = false;
    std::condition_variable m_loadCondition;

    std::mutex m_doneMutex;
    std::deque<Request> m_doneQueue;

    int m_loadTemplateAsyncRefCount = 0;  // Requests whose callback has not run yet.
    std::thread m_loadThread;
};
