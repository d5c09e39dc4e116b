/*
 * Plays short sounds on SDL_mixer channels: playEffect opens the device when needed and loads each
 * file once, and end frees the chunks and closes the device, after which a new sound opens it
 * again.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <utility>

namespace engine {

SdlAudio::SdlAudio(std::function<std::string(const std::string&)> resolve) : _resolve(std::move(resolve)) {}

SdlAudio::~SdlAudio() { end(); }

bool SdlAudio::open() {
    if (_open) return true;
    if (_failed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _failed = true;  // no sound device: stay silent rather than retry every sound
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _failed = true;
        return false;
    }
    Mix_AllocateChannels(16);
    _open = true;
    return true;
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
