// The textures of image files, each loaded once. Removing one from the cache leaves the sprites that show it intact.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;

class TextureCache {
public:
    using Loaded = std::function<void(Texture* texture)>;

    static TextureCache& get();

    /// Null, and logged, when the file is missing or damaged.
    Texture* load(std::string_view file);
    /// Decodes on a worker thread, and calls back on the main thread in a later frame, in the order of the requests;
    /// with null when it failed.
    void loadAsync(std::string_view file, Loaded loaded);
    /// Drops the asynchronous loads under way without calling back.
    void cancelAsyncLoads();
    bool isLoading() const;

    /// Null when the file is not in the cache.
    Texture* find(std::string_view file) const;

    void remove(std::string_view file);
    /// Removes those that no sprite and no sprite frame uses.
    void removeUnused();
    void removeAll();

private:
    class Loader;

    template <class T>
    friend T& immortal();
    TextureCache();

    Texture* add(std::string_view file, std::optional<Image> image);
    void deliverArrivals();

    /// A decoded picture, or none when it was in the cache already or could not be read.
    struct Arrival {
        std::string name;
        std::optional<Image> image;
    };

    std::map<std::string, RefPtr<Texture>> m_textures;  // By full path.
    std::unique_ptr<Loader> m_loader;
    std::map<int, Loaded> m_waiting;   // By request number. Callbacks never leave the main thread.
    std::map<int, Arrival> m_arrived;  // Those that wait for an earlier request.
    int m_requestCount = 0;
};

}  // namespace engine
