#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/Texture.h"

namespace engine {

// Textures by file name, each decoded once. Files are looked up through FileUtils (search
// paths, then the asset root). Main thread only, except its own decoding worker.
class TextureCache {
public:
    static TextureCache* getInstance();
    ~TextureCache();

    // The texture of a picture file, decoded now unless cached; null when the file is missing
    // or no picture.
    Texture* addImage(const std::string& file);
    // Decodes on a worker thread and calls back on the main thread in a later frame with the
    // texture (null on failure). A cached file also calls back in a later frame, never at once.
    void addImageAsync(const std::string& file, std::function<void(Texture*)> callback);
    // Registers a texture made elsewhere under a key.
    void addTexture(const std::string& key, Texture* texture);

    Texture* getTextureForKey(const std::string& file) const;
    void removeTextureForKey(const std::string& file);
    // Drops every texture and forgets the loads in flight: their callbacks never run (for a
    // fresh start after Director::reset(), which drops the queued completions).
    void removeAllTextures();

    // Background loads whose callback has not run yet.
    int pendingCount() const { return _pendingCallbacks; }

private:
    TextureCache();
    struct Job {
        std::string key;
        std::string path;
        uint64_t generation;
    };
    void work();
    void finishAsync(const std::string& key, std::optional<Image> image, uint64_t generation);

    std::map<std::string, RefPtr<Texture>> _textures;
    // Callbacks of loads in flight, by file; a second request for the same file waits too.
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
