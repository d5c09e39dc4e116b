#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/Image.h"
#include "engine/media/ImageSize.h"
#include "engine/base/RefPtr.h"
#include "engine/drawing/Texture.h"

namespace engine {

// Textures by file name, each decoded once. Files are looked up through FileUtils (search
// paths, then the asset root). Pictures no node holds any more stay cached up to a byte
// budget, the least recently used going first. Main thread only, except its own decoding
// worker.
class TextureCache {
public:
    // Bytes of decoded pictures kept for no holder: a couple of keypads' worth of tiles, so the
    // next puzzle's, decoded ahead, are still there when it shows.
    static constexpr size_t kDefaultIdleBudget = size_t{3} << 20;

    static TextureCache* getInstance();
    ~TextureCache();

    // The texture of a picture file, decoded now unless cached; null when the file is missing
    // or no picture.
    Texture* addImage(const std::string& file);
    // The same, decoded to fit within `shownPixels` when the file is larger (a picture always
    // drawn small); the texture keeps the file's size for sprites.
    Texture* addImage(const std::string& file, int shownPixels);
    // The texture of a picture file, decoded only when first drawn or read (straight into the
    // renderer's texture where it can): for a large picture held long before it is shown, such
    // as a sprite sheet. Null when the file is missing or its header is no picture's.
    Texture* addImageDecodedWhenUsed(const std::string& file);
    // Decodes on a worker thread and calls back on the main thread in a later frame with the
    // texture (null on failure). A cached file also calls back in a later frame, never at once.
    void addImageAsync(const std::string& file, std::function<void(Texture*)> callback);
    void addImageAsync(const std::string& file, int shownPixels, std::function<void(Texture*)> callback);
    // Registers a texture made elsewhere under a key.
    void addTexture(const std::string& key, Texture* texture);

    Texture* getTextureForKey(const std::string& file) const;
    void removeTextureForKey(const std::string& file);
    // Drops every texture only the cache holds.
    void removeUnusedTextures();
    // Drops every texture and forgets the loads in flight: their callbacks never run (for a
    // fresh start after Director::reset(), which drops the queued completions).
    void removeAllTextures();

    // Background loads whose callback has not run yet.
    int pendingCount() const { return _pendingCallbacks; }

    void setIdleBudget(size_t bytes);
    // Bytes of the cached textures that only the cache holds.
    size_t idleBytes() const;

private:
    TextureCache();
    struct Entry {
        RefPtr<Texture> texture;
        uint64_t lastUse = 0;
    };
    struct Decoded {
        Image image;
        ImageSize filePixels;
    };
    struct Job {
        std::string key;
        std::string path;
        int shownPixels;
        uint64_t generation;
    };
    static std::string keyOf(const std::string& file, int shownPixels);
    Texture* cached(const std::string& key);
    Texture* insert(const std::string& key, const std::string& path, int shownPixels, Decoded decoded);
    void trim();
    void work();
    void finishAsync(const std::string& key, const std::string& path, int shownPixels, std::optional<Decoded> decoded,
                     uint64_t generation);

    std::map<std::string, Entry> _textures;
    uint64_t _useClock = 0;
    size_t _idleBudget = kDefaultIdleBudget;
    // Callbacks of loads in flight, by key; a second request for the same picture waits too.
    std::map<std::string, std::vector<std::function<void(Texture*)>>> _waiting;
    int _pendingCallbacks = 0;
    // Completions posted before the last removeAllTextures() carry an older generation.
    uint64_t _generation = 0;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace engine
