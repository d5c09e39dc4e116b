/*
 * Loads pictures into textures and shares them by key, either at once, with decoding put off, or
 * on a worker thread. An asynchronous request goes from _waiting and _jobs to work(), which
 * decodes and posts the result to the main thread, where finishAsync() stores it and runs the
 * callbacks. _mutex guards just _jobs and _stopping, so the other members must be used from the
 * main thread. Textures that nothing else holds stay cached until they exceed the idle budget, and
 * then the least recently used go first.
 */
#include "engine/drawing/TextureCache.h"

#include <iterator>
#include <utility>

#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// Reads the file again: a picture changed under the game keeps its old size, so nothing drawn
// moves, or fails.
Texture::PixelSource fileSource(const std::string& path, int shownPixels) {
    // The path is captured by value because the source outlives this call, for as long as the
    // texture keeps it.
    return [path, shownPixels](uint8_t* pixels, int pitch) {
        const std::optional<std::vector<uint8_t>> bytes = Image::readFile(path);
        return bytes && Image::decodeInto(bytes->data(), bytes->size(), shownPixels, pixels, pitch);
    };
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

// The thread may run work() at once, so the members it uses must be initialised before _worker.
TextureCache::TextureCache() : _worker([this] { work(); }) {}

TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the lock so that the worker cannot check the flag, miss the change and then
        // sleep through the notification. A decode in progress is finished before join() returns;
        // jobs still queued are dropped.
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
}

std::string TextureCache::keyOf(const std::string& file, int shownPixels) {
    // Each shown size is a separate entry: "a.png" at 200 becomes "a.png@200", while 0 means full
    // size and keeps the plain name.
    return shownPixels > 0 ? file + "@" + std::to_string(shownPixels) : file;
}

Texture* TextureCache::cached(const std::string& key) {
    auto found = _textures.find(key);
    if (found == _textures.end()) return nullptr;
    // The clock grows with each use, so the smallest lastUse marks the entry trim() should drop
    // first.
    found->second.lastUse = ++_useClock;
    return found->second.texture.get();
}

Texture* TextureCache::insert(const std::string& key, const std::string& path, int shownPixels, Decoded decoded) {
    const Size full(static_cast<float>(decoded.filePixels.width), static_cast<float>(decoded.filePixels.height));
    Texture* texture = Texture::create(std::move(decoded.image), full);
    // A picture file can be read again, so its copy in memory may go once it is on screen.
    texture->setPixelSource(fileSource(path, shownPixels));
    _textures[key] = Entry{texture, ++_useClock};
    trim();
    return texture;
}

Texture* TextureCache::addImage(const std::string& file) { return addImage(file, 0); }

Texture* TextureCache::addImage(const std::string& file, int shownPixels) {
    const std::string key = keyOf(file, shownPixels);
    if (Texture* texture = cached(key)) return texture;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return nullptr;
    Decoded decoded;
    std::optional<Image> image = Image::load(path, shownPixels, &decoded.filePixels);
    if (!image) return nullptr;
    decoded.image = std::move(*image);
    return insert(key, path, shownPixels, std::move(decoded));
}

Texture* TextureCache::addImageDecodedWhenUsed(const std::string& file) {
    // The key is the one addImage() uses for full size, so either call finds a texture made by the
    // other.
    if (Texture* texture = cached(file)) return texture;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return nullptr;
    const std::optional<std::vector<uint8_t>> bytes = Image::readFile(path);
    if (!bytes) return nullptr;
    ImageSize filePixels;
    // Only the dimensions are worked out here; the pixels come from fileSource() on first use.
    const std::optional<ImageSize> decoded = Image::decodedSize(bytes->data(), bytes->size(), 0, &filePixels);
    if (!decoded) return nullptr;
    Texture* texture = Texture::createUndecoded(
        decoded->width, decoded->height,
        Size(static_cast<float>(filePixels.width), static_cast<float>(filePixels.height)), fileSource(path, 0));
    _textures[file] = Entry{texture, ++_useClock};
    trim();
    return texture;
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> callback) {
    addImageAsync(file, 0, std::move(callback));
}

void TextureCache::addImageAsync(const std::string& file, int shownPixels, std::function<void(Texture*)> callback) {
    ++_pendingCallbacks;
    const std::string key = keyOf(file, shownPixels);
    if (Texture* texture = cached(key)) {
        RefPtr<Texture> held(texture);
        // Even a cached texture is delivered through the queue, so the callback does not run
        // inside this call. held keeps the texture alive until then, and the generation check
        // drops the delivery if removeAllTextures() came in between.
        Director::getInstance()->getMainThreadQueue()->post([this, held, callback, generation = _generation] {
            if (generation != _generation) return;
            --_pendingCallbacks;
            if (callback) callback(held.get());
        });
        return;
    }
    auto& waiting = _waiting[key];
    waiting.push_back(std::move(callback));
    // The first request for a key queues the job, and later ones just join its list, so a file is
    // decoded once for all of them.
    if (waiting.size() > 1) return;  // already on its way
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // An empty path is queued as well: work() skips the loading and the callbacks receive
        // null.
        _jobs.push_back({key, path, shownPixels, _generation});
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
        // Loading runs outside the lock, so the main thread can queue more jobs meanwhile.
        std::optional<Decoded> decoded;
        if (!job.path.empty()) {
            ImageSize filePixels;
            std::optional<Image> image = Image::load(job.path, job.shownPixels, &filePixels);
            if (image) decoded = Decoded{std::move(*image), filePixels};
        }
        // Copies of the posted closure share this one result, so the pixels are not duplicated
        // with them.
        auto shared = std::make_shared<std::optional<Decoded>>(std::move(decoded));
        Director::getInstance()->getMainThreadQueue()->post([this, job, shared] {
            finishAsync(job.key, job.path, job.shownPixels, std::move(*shared), job.generation);
        });
    }
}

void TextureCache::finishAsync(const std::string& key, const std::string& path, int shownPixels,
                               std::optional<Decoded> decoded, uint64_t generation) {
    // removeAllTextures() has already dropped the callbacks of an older generation and reset their
    // count.
    if (generation != _generation) return;
    // A synchronous load may have stored the key in the meantime; that texture is then used and
    // the decoded image discarded. The reference keeps the texture alive while the callbacks run,
    // even if one of them empties the cache.
    RefPtr<Texture> texture(cached(key));
    if (!texture && decoded) texture = insert(key, path, shownPixels, std::move(*decoded));
    auto callbacks = std::move(_waiting[key]);
    // The list is taken out before any callback runs, so a callback can request the same key again
    // and start a new one.
    _waiting.erase(key);
    for (auto& callback : callbacks) {
        --_pendingCallbacks;
        if (callback) callback(texture.get());
    }
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (texture == nullptr) return;
    _textures[key] = Entry{texture, ++_useClock};
    trim();
}

Texture* TextureCache::getTextureForKey(const std::string& file) const {
    // Unlike cached(), this lookup does not count as a use and leaves the order of eviction alone.
    auto found = _textures.find(file);
    return found == _textures.end() ? nullptr : found->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& file) { _textures.erase(file); }

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 means the cache holds the sole reference.
        it = it->second.texture->getReferenceCount() == 1 ? _textures.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    _textures.clear();
    _waiting.clear();
    _pendingCallbacks = 0;
    // Jobs already queued or decoding are not cancelled; the new generation makes their results be
    // ignored when they arrive.
    ++_generation;
}

void TextureCache::setIdleBudget(size_t bytes) {
    _idleBudget = bytes;
    trim();
}

size_t TextureCache::idleBytes() const {
    size_t bytes = 0;
    for (const auto& [key, entry] : _textures) {
        if (entry.texture->getReferenceCount() == 1) bytes += entry.texture->byteSize();
    }
    return bytes;
}

// Only pictures nothing else holds can go: dropping one still in use would free nothing and
// decode it twice the next time it is asked for.
void TextureCache::trim() {
    // With a budget of 10 and idle textures of 6 (older) and 5 bytes, the total of 11 is too much,
    // so the older goes and 5 remain. Textures in use count neither towards the total nor as
    // candidates.
    size_t idle = idleBytes();
    while (idle > _idleBudget) {
        auto oldest = _textures.end();
        for (auto it = _textures.begin(); it != _textures.end(); ++it) {
            if (it->second.texture->getReferenceCount() != 1) continue;
            if (oldest == _textures.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == _textures.end()) return;
        idle -= oldest->second.texture->byteSize();
        _textures.erase(oldest);
    }
}

}  // namespace engine
