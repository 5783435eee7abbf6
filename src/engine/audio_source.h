// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An object's audio source: plays one clip at a time on its own device channel.
// Whether it is playing follows the clip's length and the engine clock.

#include <functional>
#include <string>

#include "engine/audio.h"

namespace engine {

class Engine;

class AudioSource {
public:
    AudioSource(Engine& engine, int channel) : engine_(engine), channel_(channel) {}

    bool isPlaying() const;
    void stop();
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    const AudioClipPtr& clip() const { return clip_; }
    // Starts the current clip from its beginning (cuts off what plays).
    void play();

    int channel() const { return channel_; }

private:
    Engine& engine_;
    int channel_;
    AudioClipPtr clip_;
    double startedAt_ = 0;
    double length_ = 0;
    bool playing_ = false;
};

}  // namespace engine
