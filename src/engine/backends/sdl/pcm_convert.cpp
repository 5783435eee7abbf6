// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/pcm_convert.h"

#include <SDL.h>

#include <climits>
#include <memory>

namespace engine {

namespace {

// Converts one whole block of PCM by pushing it through a temporary SDL audio stream: put, flush,
// ask how much came out, then read it into the caller's vector. The stream belongs to a unique_ptr
// with this deleter, so it is freed on every return path once it exists. The output is cleared
// first and is empty after a failure, while the reason goes through setError, which accepts a null
// target. Empty input succeeds with empty output.
struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

PcmFormat s16Format(int channels, int sampleRate) {
    return {AUDIO_S16SYS, channels, sampleRate};
}

bool convertPcm(const void* data, std::size_t bytes, const PcmFormat& from, const PcmFormat& to,
                std::vector<std::uint8_t>& out, std::string* error) {
    out.clear();
    if (bytes == 0) return true;
    if (bytes > static_cast<std::size_t>(INT_MAX)) {
        setError(error, "the sound is too long to convert");
        return false;
    }
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        SDL_NewAudioStream(from.sdlFormat, static_cast<Uint8>(from.channels), from.sampleRate, to.sdlFormat,
                           static_cast<Uint8>(to.channels), to.sampleRate));
    if (!stream) {
        setError(error, std::string("cannot convert the sound: ") + SDL_GetError());
        return false;
    }
    // The flush tells the stream that no more input follows. Without it the resampler may hold
    // back the last samples, and the end of the sound would be missing.
    if (SDL_AudioStreamPut(stream.get(), data, static_cast<int>(bytes)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        setError(error, std::string("cannot convert the sound: ") + SDL_GetError());
        return false;
    }
    const int available = SDL_AudioStreamAvailable(stream.get());
    out.resize(static_cast<std::size_t>(available));
    const int got = available > 0 ? SDL_AudioStreamGet(stream.get(), out.data(), available) : 0;
    if (got < 0) {
        setError(error, std::string("cannot convert the sound: ") + SDL_GetError());
        out.clear();
        return false;
    }
    out.resize(static_cast<std::size_t>(got));
    return true;
}

}  // namespace engine
