/*
 * Passes each request through two queues between the main thread and one worker. The worker takes
 * it from the request queue, parses the file into the request's own document and moves it to the
 * done queue, from which fileNextTable hands it to TemplateReader. A request is held by one
 * unique_ptr, so its document needs no lock.
 */
#include "scenes/lobby/title/TableLoader.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkActivity.h"
#include "templates/TemplateDocument.h"
#include "templates/TemplateReader.h"

using engine::log;

struct LoadTemplateRequest {
    TemplateType type = TemplateType::None;
    TableLoader::Callback onLoaded;
    TemplateDocument document;
    engine::NetworkJob job;  // So that whoever steps the frames by hand can wait for the worker.
};

namespace {

template <class Request>
Request takeFront(std::deque<Request>& queue) {
    if (queue.empty()) return nullptr;
    Request request = std::move(queue.front());
    queue.pop_front();
    return request;
}

}  // namespace

// Defined here because the queues need LoadTemplateRequest complete, and the header only declares
// it.
TableLoader::TableLoader() = default;

TableLoader::~TableLoader() {
    joinWorker();
}

void TableLoader::addLoadTemplateAsync(TemplateType type, Callback onLoaded) {
    log("[SceneTitle::addLoadTemplateAsync] templateType : {}", static_cast<int>(type));
    // Also true after a join, so a later request starts a new worker with the quit flag cleared.
    if (!m_loadThread.joinable()) {
        m_bQuitLoad = false;
        m_loadThread = std::thread(&TableLoader::loadTemplateAsync, this);
    }
    // The count is raised inside the log's argument; dropping this line would drop the count.
    log("[SceneTitle::addLoadTemplateAsync] m_loadTemplateAsyncRefCount : {}", ++m_loadTemplateAsyncRefCount);

    auto request = std::make_unique<LoadTemplateRequest>();
    request->type = type;
    request->onLoaded = std::move(onLoaded);
    const std::lock_guard lock(m_requestMutex);
    m_requestQueue.push_back(std::move(request));
    m_loadCondition.notify_one();
}

void TableLoader::loadTemplateAsync() {
    log("[SceneTitle::loadTemplateAsync] start");
    while (Request request = awaitRequest()) {
        TemplateReader::sharedTemplateReader()->GetJsonValue(request->type, request->document);
        // Once pushed, the request may be filed and freed by the main thread, so the job is taken
        // out first. It finishes after the push, so whoever waited finds the table queued.
        engine::NetworkJob job = std::move(request->job);
        {
            const std::lock_guard lock(m_doneMutex);
            m_doneQueue.push_back(std::move(request));
        }
        job.finish([] {});
    }
    log("[SceneTitle::loadTemplate] end");
}

TableLoader::Request TableLoader::awaitRequest() {
    std::unique_lock lock(m_requestMutex);
    m_loadCondition.wait(lock, [this] { return m_bQuitLoad || !m_requestQueue.empty(); });
    // Null only when the queue is empty: after a quit with three requests left, the worker still
    // reads those three.
    return takeFront(m_requestQueue);
}

TableLoader::Request TableLoader::fileNextTable() {
    std::unique_lock lock(m_doneMutex);
    Request request = takeFront(m_doneQueue);
    lock.unlock();
    if (!request) return nullptr;

    TemplateReader::sharedTemplateReader()->load(request->type, request->document);
    log("[SceneTitle::updateLoadTemplateAsync] m_loadTemplateAsyncRefCount : {}", --m_loadTemplateAsyncRefCount);
    return request;
}

void TableLoader::updateLoadTemplateAsync() {
    if (m_loadTemplateAsyncRefCount == 0) return;
    if (const Request request = fileNextTable(); request && request->onLoaded) request->onLoaded(request->type);
}

void TableLoader::waitForQuitLoadTemplateAsync() {
    if (!m_loadThread.joinable()) return;
    log("[SceneTitle::waitForQuitLoadTemplateAsync]");
    joinWorker();
    while (m_loadTemplateAsyncRefCount > 0) fileNextTable();
}

void TableLoader::joinWorker() {
    if (!m_loadThread.joinable()) return;
    {
        // Under the mutex, the worker cannot miss the flag between testing it and falling asleep.
        const std::lock_guard lock(m_requestMutex);
        m_bQuitLoad = true;
    }
    m_loadCondition.notify_one();
    m_loadThread.join();
}
