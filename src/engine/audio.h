// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound clips and the audio source that plays them.
//
// Whether a source is playing follows the clip's length and the engine clock on
// every backend, so the app behaves the same with or without a sound device.

#include <memory>
#include <string>

namespace engine {

// Backend data of a clip (opaque to the scripts).
struct AudioClipData {
    virtual ~AudioClipData() = default;
    // The clip's length in seconds when AudioClip::length does not give it yet:
    // a clip kept in its file measures itself when it is first played.
    virtual double measureLength() const { return 0.0; }
};

struct AudioClip {
    std::string name;                     // "call/12", "name/de/3": used in traces and logs
    double length = 0.0;                  // seconds; below 0 while not yet measured (see seconds())
    std::shared_ptr<AudioClipData> data;  // null for a simulated clip

    // The length in seconds, measured on first use where it was not known.
    double seconds() const { return length >= 0.0 ? length : (data ? data->measureLength() : 0.0); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// What a backend does with sound: one channel per audio source.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(int channel, const AudioClip& clip) = 0;
    virtual void stop(int channel) = 0;
    // The loudness of what the channel plays next, 0..1 (1 as recorded).
    virtual void setVolume(int channel, float volume) {
        (void)channel;
        (void)volume;
    }
};

// An audio device that makes no sound (headless runs, no sound card).
class SilentAudioDevice final : public AudioDevice {
public:
    void play(int, const AudioClip&) override {}
    void stop(int) override {}
};

}  // namespace engine
