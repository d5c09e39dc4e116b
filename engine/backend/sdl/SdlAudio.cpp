#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdio>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// ALSA prints its own errors on standard error, eight lines on a machine without a sound card.
// While the device opens they are kept quiet (SDL loads the same library, so its handler is
// ours); a device that does not open is said in one line instead.
class QuietAlsa {
public:
    QuietAlsa() {
        _library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (_library != nullptr) _setHandler = reinterpret_cast<SetHandler>(dlsym(_library, "snd_lib_error_set_handler"));
        if (_setHandler != nullptr) _setHandler(&ignore);
    }
    ~QuietAlsa() {
        if (_setHandler != nullptr) _setHandler(nullptr);  // ALSA's own again
        if (_library != nullptr) dlclose(_library);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);
    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    void* _library = nullptr;
    SetHandler _setHandler = nullptr;
};

}  // namespace

SdlAudio::SdlAudio(std::function<std::string(const std::string&)> resolve) : _resolve(std::move(resolve)) {}

SdlAudio::~SdlAudio() { end(); }

bool SdlAudio::open() {
    if (_open) return true;
    if (_failed) return false;
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail();
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail();
    }
    Mix_AllocateChannels(16);
    _open = true;
    return true;
}

bool SdlAudio::fail() {
    // No sound device: stay silent rather than retry every sound.
    std::fprintf(stderr, "pictoria: no sound device (%s); the game plays silently\n", SDL_GetError());
    _failed = true;
    return false;
}

int SdlAudio::playEffect(const std::string& file, float volume) {
    if (!open()) return -1;
    auto found = _chunks.find(file);
    if (found == _chunks.end()) {
        const std::string path = _resolve ? _resolve(file) : file;
        Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
        // A failed load is kept too, as null, so a missing file is not looked for again until end
        // clears the map.
        found = _chunks.emplace(file, chunk).first;
    }
    auto* chunk = static_cast<Mix_Chunk*>(found->second);
    if (chunk == nullptr) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return -1;
    // A channel keeps the volume of its last sound, so it is set every time: 0.5 of 128 gives 64.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    return channel;
}

void SdlAudio::pauseAll() {
    if (_open) Mix_Pause(-1);
}

void SdlAudio::resumeAll() {
    if (_open) Mix_Resume(-1);
}

void SdlAudio::end() {
    if (!_open) return;
    // Playback stops before the chunks it reads from are freed, and they go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : _chunks) {
        if (chunk != nullptr) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    }
    _chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

}  // namespace engine
