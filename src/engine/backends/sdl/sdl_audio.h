// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound device of the real machine: SDL audio mixed by SDL2_mixer, one mixer
// channel per audio source plus one for speech (kSpeechChannel).
//
// Without a sound card it runs silent after one log line; the audio sources keep
// their timing from the clips' lengths and the engine clock either way.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/audio/clip_decoder.h"
#include "engine/audio/speech_output.h"

struct Mix_Chunk;

namespace engine {

class Log;

class SdlAudioDevice final : public AudioDevice, public SpeechOutput {
public:
    // Number of mixer channels: channel 0 for the controller's source, 1 for speech.
    static constexpr int kChannels = 8;

    // Opens the default sound device; never fails (see mixing()). At most one
    // device may be open at a time: SDL2_mixer is one per process.
    static std::unique_ptr<SdlAudioDevice> open(Log& log);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // True when the mixer runs (a sound card, or SDL's dummy driver that keeps time
    // but makes no sound); false when the device runs silent and ignores every call.
    bool mixing() const { return mixing_; }

    // Plays the clip's samples, decoding a clip kept in its file first (through a
    // small cache, on a worker thread); a clip without samples plays nothing and
    // cuts off what played. A clip not decoded within a frame's time starts
    // when it is, unless its channel was given another sound or stopped
    // meanwhile, or the clip would have ended by then.
    void play(int channel, const AudioClip& clip) override;
    void stop(int channel) override;
    void setVolume(int channel, float volume) override;

    bool playPcm(int channel, const std::int16_t* samples, std::size_t count, int sampleRate, float volume,
                 float pan) override;
    bool isPlaying(int channel) const override;

private:
    struct ChannelSound;  // samples in the device's format and the mixer's chunk over them

    SdlAudioDevice();
    void start(Log& log);
    // Converts 16-bit samples to the device's format; null when that fails.
    std::unique_ptr<ChannelSound> convert(const std::int16_t* samples, std::size_t count, int channels,
                                          int sampleRate) const;
    // Cuts off `channel` and plays `sound` there (null: stays quiet).
    void replace(int channel, std::unique_ptr<ChannelSound> sound, float volume, float pan);
    // As replace(), with mutex_ held.
    void replaceLocked(int channel, std::unique_ptr<ChannelSound> sound, float volume, float pan);
    // Writes the lines that the decoding thread left (main thread only).
    void flushLog();

    Log* log_ = nullptr;
    bool mixing_ = false;
    bool ownsMixer_ = false;
    bool subsystemStarted_ = false;
    int rate_ = 0;
    int channels_ = 0;
    std::uint16_t format_ = 0;
    // Guards sounds_: the main thread plays clips while the speech worker plays speech.
    std::mutex mutex_;
    // What each channel plays; a sound is freed only after its channel was halted.
    std::vector<std::unique_ptr<ChannelSound>> sounds_;
    // The loudness play() gives each channel's next clip (main thread only).
    std::array<float, kChannels> clipVolumes_ = [] {
        std::array<float, kChannels> v{};
        v.fill(1.0f);
        return v;
    }();
    // Counts what each channel was asked to play, so that a clip decoded late
    // starts only when nothing else was asked of its channel since.
    std::vector<std::uint64_t> requests_;
    std::vector<std::string> pendingLog_;  // errors from the decoding thread, under mutex_
    // Last: destroyed (its worker joined) before the sounds and the mixer.
    std::unique_ptr<ClipDecoder> decoder_;
};

}  // namespace engine
