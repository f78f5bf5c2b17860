#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"
#include "engine/render/Texture.h"

namespace engine {

/// A few threads that begin jobs in the order given. Destroying it drops those that none has begun.
class TextureCache::Loader {
public:
    Loader() {
        // Decoding is most of a battle's loading, and a phone has cores to spare while its loading screen spins.
        const auto threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        for (unsigned i = 0; i < threads; ++i) {
            m_threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    }
    Loader(const Loader&) = delete;
    ~Loader() {
        // All are told before any is waited for, so that none begins another job meanwhile.
        for (std::jthread& thread : m_threads) thread.request_stop();
    }

    void add(std::function<void()> job) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_wake.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
            const std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
        // SDL keeps an error text for each thread that met an error, and a thread that SDL did not start frees it.
        SDL_TLSCleanup();
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::jthread> m_threads;  // Last, so that they are joined before the rest goes.
};

TextureCache::TextureCache() = default;

TextureCache& TextureCache::get() {
    return immortal<TextureCache>();
}

Texture* TextureCache::load(std::string_view file) {
    if (Texture* cached = find(file)) return cached;
    return add(file, Image::decode(files::read(file)));
}

Texture* TextureCache::add(std::string_view file, std::optional<Image> image) {
    if (!image) {
        files::logUnreadable("image", file);
        return nullptr;
    }
    return m_textures[files::fullPath(file)] = makeRef<Texture>(std::move(*image), std::string(file));
}

void TextureCache::loadAsync(std::string_view file, Loaded loaded) {
    if (!m_loader) m_loader = std::make_unique<Loader>();
    const int request = ++m_requestCount;
    m_waiting.emplace(request, std::move(loaded));
    m_loader->add([this, request, name = std::string(file), isCached = find(file) != nullptr] {
        auto image = isCached ? std::nullopt : Image::decode(files::read(name));
        postToMainThread([this, request, name, image = std::move(image)]() mutable {
            if (!m_waiting.contains(request)) return;
            m_arrived.emplace(request, Arrival{name, std::move(image)});
            deliverArrivals();
        });
    });
}

void TextureCache::deliverArrivals() {
    // The threads finish in any order; the callbacks come in that of the requests. A callback may load or cancel.
    while (!m_waiting.empty()) {
        const auto arrived = m_arrived.find(m_waiting.begin()->first);
        if (arrived == m_arrived.end()) return;
        Arrival arrival = std::move(m_arrived.extract(arrived).mapped());
        const Loaded loaded = std::move(m_waiting.extract(m_waiting.begin()).mapped());
        Texture* texture =
            arrival.image && !find(arrival.name) ? add(arrival.name, std::move(arrival.image)) : load(arrival.name);
        if (loaded) loaded(texture);
    }
}

void TextureCache::cancelAsyncLoads() {
    m_loader.reset();
    m_waiting.clear();
    m_arrived.clear();
}

bool TextureCache::isLoading() const {
    return !m_waiting.empty();
}

Texture* TextureCache::find(std::string_view file) const {
    const auto found = m_textures.find(files::fullPath(file));
    return found != m_textures.end() ? found->second.get() : nullptr;
}

void TextureCache::remove(std::string_view file) {
    m_textures.erase(files::fullPath(file));
}

void TextureCache::removeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAll() {
    m_textures.clear();
}

}  // namespace engine
