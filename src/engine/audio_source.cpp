// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio_source.h"

#include "engine/engine.h"

namespace engine {

namespace {
// Plays and stops a clip on one device channel, with playing state kept from the engine clock so
// that it works without an audio device.
Json clipField(const AudioClipPtr& clip) {
    return clip ? Json(clip->name) : Json(nullptr);
}
}  // namespace

bool AudioSource::isPlaying() const {
    // At the clip's end the flag stays set; the clock alone makes this false.
    return playing_ && engine_.clock() < startedAt_ + length_;
}

void AudioSource::stop() {
    engine_.emit("audio", Json::object({{"op", "stop"}, {"clip", clipField(clip_)}}));
    playing_ = false;
    if (auto* device = engine_.services().audio) device->stop(channel_);
}

void AudioSource::play() {
    engine_.emit("audio", Json::object({{"op", "play"}, {"clip", clipField(clip_)}}));
    if (!clip_) {
        playing_ = false;
        return;
    }
    playing_ = true;
    startedAt_ = engine_.clock();
    // Kept from the start, so a later setClip() does not move the end time.
    length_ = clip_->seconds();
    if (auto* device = engine_.services().audio) device->play(channel_, *clip_);
}

}  // namespace engine
