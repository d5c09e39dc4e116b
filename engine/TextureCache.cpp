/*
 * Maps file names to retained textures and loads missing ones either at once or through a single
 * worker thread. An asynchronous request goes from addImageAsync() into _jobs, work() decodes it
 * off the main thread, and finishAsync() runs from the main thread queue to create the texture and
 * call whoever waits. The mutex guards only _jobs and _stopping; the maps and counters belong to
 * the main thread, so worker code must not touch them.
 */
#include "engine/TextureCache.h"

#include <utility>

#include "engine/Director.h"
#include "engine/FileUtils.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

// _worker is the last member declared, so the mutex, condition variable and queue exist before the
// thread uses them.
TextureCache::TextureCache() : _worker([this] { work(); }) {}

TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the lock so the worker cannot miss it between testing the condition and
        // sleeping; jobs still queued are abandoned.
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
}

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* cached = getTextureForKey(file)) return cached;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return nullptr;
    std::optional<Image> image = Image::load(path);
    if (!image) return nullptr;
    Texture* texture = Texture::create(std::move(*image));
    _textures[file] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> callback) {
    ++_pendingCallbacks;
    if (Texture* cached = getTextureForKey(file)) {
        RefPtr<Texture> held(cached);
        Director::getInstance()->getMainThreadQueue()->post([this, held, callback, generation = _generation] {
            // removeAllTextures() has already zeroed the count, so a stale completion must leave
            // before decrementing it.
            if (generation != _generation) return;
            --_pendingCallbacks;
            if (callback) callback(held.get());
        });
        return;
    }
    auto& waiting = _waiting[file];
    waiting.push_back(std::move(callback));
    if (waiting.size() > 1) return;  // already on its way
    // An empty path is queued too, so a missing file reports null through the same later callback.
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back({file, path, _generation});
    }
    _wake.notify_one();
}

void TextureCache::work() {
    while (true) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        std::optional<Image> image;
        if (!job.path.empty()) image = Image::load(job.path);
        auto shared = std::make_shared<std::optional<Image>>(std::move(image));
        Director::getInstance()->getMainThreadQueue()->post(
            [this, key = job.key, shared, generation = job.generation] { finishAsync(key, std::move(*shared), generation); });
    }
}

void TextureCache::finishAsync(const std::string& key, std::optional<Image> image, uint64_t generation) {
    if (generation != _generation) return;
    // If addImage() cached the key meanwhile, that texture wins and the decoded picture is
    // dropped. The reference keeps it alive even if a callback removes it from the cache.
    RefPtr<Texture> texture(getTextureForKey(key));
    if (!texture && image) {
        texture = Texture::create(std::move(*image));
        _textures[key] = texture;
    }
    // Detached before the calls, so a callback that requests this file again starts a fresh list.
    auto callbacks = std::move(_waiting[key]);
    _waiting.erase(key);
    for (auto& callback : callbacks) {
        --_pendingCallbacks;
        if (callback) callback(texture.get());
    }
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (texture != nullptr) _textures[key] = texture;
}

Texture* TextureCache::getTextureForKey(const std::string& file) const {
    auto found = _textures.find(file);
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& file) { _textures.erase(file); }

void TextureCache::removeAllTextures() {
    _textures.clear();
    _waiting.clear();
    _pendingCallbacks = 0;
    ++_generation;
}

}  // namespace engine
