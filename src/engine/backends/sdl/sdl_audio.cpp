// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/pcm_clip.h"
#include "engine/backends/sdl/pcm_convert.h"
#include "engine/services/log.h"

namespace engine {

namespace {

// Plays 16-bit samples on SDL2_mixer channels, at most one sound per channel. start() claims the
// process's single mixer and records the format the device really has; when any step fails,
// mixing_ stays false and the playback calls return early. play() and playPcm() first convert
// their samples to that format, then replace() halts the channel, swaps the sound it owns and
// starts the new one under the mutex. The destructor undoes only the steps that start() completed.
constexpr int kRequestedRate = 48000;
constexpr int kRequestedChannels = 2;
// Counted in sample frames: 1024 at 48000 Hz is about 21 ms of sound per buffer.
constexpr int kBufferFrames = 1024;

// SDL2_mixer has one mixer per process.
std::atomic<bool> gMixerOpen{false};

bool validChannel(int channel) {
    return channel >= 0 && channel < SdlAudioDevice::kChannels;
}

}  // namespace

// Not copyable, since a copy's chunk would point into the first object's bytes and be freed twice.
struct SdlAudioDevice::ChannelSound {
    std::vector<std::uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;  // points into bytes; frees only itself

    ChannelSound() = default;
    ChannelSound(const ChannelSound&) = delete;
    ChannelSound& operator=(const ChannelSound&) = delete;
    ~ChannelSound() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

SdlAudioDevice::SdlAudioDevice() : decoder_(std::make_unique<ClipDecoder>()) {
    sounds_.resize(kChannels);
    requests_.resize(kChannels);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Log& log) {
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    device->start(log);
    return device;
}

void SdlAudioDevice::start(Log& log) {
    log_ = &log;
    const auto silent = [&log](const std::string& why) {
        log.debug("No sound device: the app runs silent (" + why + ")");
    };
    // The exchange tests and claims in one step. A device that loses here leaves ownsMixer_ false,
    // so its destructor does not release the other's claim.
    if (gMixerOpen.exchange(true)) {
        assert(!"only one SdlAudioDevice may be open at a time");
        silent("another sound device is open");
        return;
    }
    ownsMixer_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silent(SDL_GetError());
        return;
    }
    subsystemStarted_ = true;
    if (Mix_OpenAudio(kRequestedRate, AUDIO_S16SYS, kRequestedChannels, kBufferFrames) != 0) {
        silent(Mix_GetError());
        return;
    }
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    // The device may have settled on another rate, format or channel count than requested, and
    // convert() needs the real ones.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        silent(Mix_GetError());
        // Closed here because the destructor closes the mixer only when mixing_ is set.
        Mix_CloseAudio();
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    rate_ = rate;
    channels_ = channels;
    format_ = format;
    mixing_ = true;
    // SDL's dummy driver keeps time like a sound card but nobody hears it.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string(driver) == "dummy") silent("SDL's dummy audio driver");
}

SdlAudioDevice::~SdlAudioDevice() {
    decoder_.reset();
    if (mixing_) {
        Mix_HaltChannel(-1);
        sounds_.clear();
        Mix_CloseAudio();
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (ownsMixer_) gMixerOpen = false;
}

// `count` covers all channels together, so 200 stereo frames are 400 samples, or 800 bytes.
std::unique_ptr<SdlAudioDevice::ChannelSound> SdlAudioDevice::convert(const std::int16_t* samples,
                                                                      std::size_t count, int channels,
                                                                      int sampleRate) const {
    auto sound = std::make_unique<ChannelSound>();
    if (!convertPcm(samples, count * sizeof(std::int16_t), s16Format(channels, sampleRate),
                    {format_, channels_, rate_}, sound->bytes, nullptr) ||
        sound->bytes.empty())
        return nullptr;
    sound->chunk = Mix_QuickLoad_RAW(sound->bytes.data(), static_cast<Uint32>(sound->bytes.size()));
    if (!sound->chunk) return nullptr;
    return sound;
}

void SdlAudioDevice::replace(int channel, std::unique_ptr<ChannelSound> sound, float volume, float pan) {
    std::lock_guard lock(mutex_);
    ++requests_[static_cast<std::size_t>(channel)];
    replaceLocked(channel, std::move(sound), volume, pan);
}

void SdlAudioDevice::replaceLocked(int channel, std::unique_ptr<ChannelSound> sound, float volume,
                                   float pan) {
    Mix_HaltChannel(channel);  // synchronous: the mixer no longer reads the old sound
    sounds_[static_cast<std::size_t>(channel)] = std::move(sound);
    ChannelSound* now = sounds_[static_cast<std::size_t>(channel)].get();
    if (!now) return;
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto side = [](float gain) {
        return static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, gain)));
    };
    Mix_SetPanning(channel, side(1.0f - p), side(1.0f + p));
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, now->chunk, 0);
}

void SdlAudioDevice::flushLog() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        lines.swap(pendingLog_);
    }
    if (log_)
        for (const std::string& line : lines) log_->error(line);
}

void SdlAudioDevice::play(int channel, const AudioClip& clip) {
    assert(validChannel(channel));
    if (!mixing_ || !validChannel(channel)) return;
    flushLog();
    const float volume = clipVolumes_[static_cast<std::size_t>(channel)];
    // What played stops now; the clip follows as soon as it is decoded.
    replace(channel, nullptr, 1.0f, 0.0f);
    std::uint64_t request = 0;
    {
        std::lock_guard lock(mutex_);
        request = requests_[static_cast<std::size_t>(channel)];
    }
    // A frame's time: a short clip decodes within it and starts on this frame.
    constexpr std::chrono::milliseconds kWait{15};
    const double length = clip.seconds();
    const std::string name = clip.name;
    const auto now = [this, channel, volume](std::shared_ptr<const PcmClipData> pcm, const std::string& error,
                                             std::chrono::steady_clock::duration) {
        if (!error.empty() && log_) log_->error(error);
        if (pcm)
            replace(channel,
                    convert(pcm->samples.data(), pcm->samples.size(), pcm->channels, pcm->sampleRate), volume,
                    0.0f);
    };
    const auto later = [this, channel, request, length, name, volume](
                           std::shared_ptr<const PcmClipData> pcm, const std::string& error,
                           std::chrono::steady_clock::duration waited) {
        std::unique_ptr<ChannelSound> sound;
        const bool tooLate = std::chrono::duration<double>(waited).count() >= length;
        if (pcm && !tooLate)
            sound = convert(pcm->samples.data(), pcm->samples.size(), pcm->channels, pcm->sampleRate);
        std::lock_guard lock(mutex_);
        if (!error.empty()) pendingLog_.push_back(error);
        if (requests_[static_cast<std::size_t>(channel)] != request) return;  // stopped or replaced meanwhile
        if (pcm && tooLate) pendingLog_.push_back(name + " was decoded too late to play");
        if (sound) replaceLocked(channel, std::move(sound), volume, 0.0f);
    };
    decoder_->decode(clip, kWait, now, later);
}

void SdlAudioDevice::setVolume(int channel, float volume) {
    if (validChannel(channel))
        clipVolumes_[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
}

void SdlAudioDevice::stop(int channel) {
    assert(validChannel(channel));
    if (!mixing_ || !validChannel(channel)) return;
    flushLog();
    replace(channel, nullptr, 1.0f, 0.0f);
}

// Takes mono samples. A count of 0 cuts off the channel and still returns true; false means a
// silent device or a channel out of range.
bool SdlAudioDevice::playPcm(int channel, const std::int16_t* samples, std::size_t count, int sampleRate,
                             float volume, float pan) {
    assert(validChannel(channel));
    if (!mixing_ || !validChannel(channel)) return false;
    replace(channel, count > 0 ? convert(samples, count, 1, sampleRate) : nullptr, volume, pan);
    return true;
}

bool SdlAudioDevice::isPlaying(int channel) const {
    if (!mixing_ || !validChannel(channel)) return false;
    // Asks the mixer, because a finished sound stays in sounds_ until the next replace().
    return Mix_Playing(channel) != 0;
}

}  // namespace engine
