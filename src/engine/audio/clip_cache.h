// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clips whose samples stay in their files until they are played: opening one
// reads only its header (for its exact length), and the sound device decodes it
// on play through a small cache of the clips played last. The pack's hundreds
// of calls and names then cost neither start-up time nor memory.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>

#include "engine/audio.h"
#include "engine/audio/pcm_clip.h"

namespace engine {

// A clip read from its file when it is played.
struct FileClipData final : AudioClipData {
    std::string path;
    // Reads the file's header once (used on one thread); 0 for a file that is
    // not a readable clip (playing it then logs why).
    double measureLength() const override;

private:
    mutable double measured_ = -1.0;
};

// Opens a WAV or Ogg Vorbis file as a clip of its exact length without decoding
// it (a WAV whose samples are packed is decoded once, for its length). Null with
// a reason when the file is not a readable clip.
AudioClipPtr openClip(const std::string& path, std::string name, std::string* error);

// The length in seconds of a WAV or Ogg Vorbis file's bytes, from its header
// where that tells, else by decoding them; below 0 with the reason when they
// are not a clip that the decoder reads.
double clipSeconds(std::span<const std::uint8_t> file, std::string* error);

// A clip of a file that is not read at all until the clip is first played:
// its length is measured then (for packs of thousands of clips, of which a run
// plays a few).
AudioClipPtr fileClip(const std::string& path, std::string name);

// The decoded samples of the clips played last, so that a name and its call,
// said again with a button, are not decoded again, and no more than a few clips
// stay decoded. A file that does not decode is remembered and not read again.
// Safe to use from several threads; a decode runs outside its lock.
class ClipCache {
public:
    explicit ClipCache(std::size_t maxClips = 8) : maxClips_(maxClips) {}

    // The clip's samples: those it holds when it was decoded when loaded, else
    // decoded from its file now or kept from an earlier play. Null for a clip
    // without samples or a file that cannot be decoded; the reason is given the
    // first time only, so that a damaged file is reported once.
    std::shared_ptr<const PcmClipData> samples(const AudioClip& clip, std::string* error);

    enum class Held { Samples, Failed, NotYet };
    // Whether samples(clip) would answer at once: samples held (or none to
    // decode: `pcm` may then be null), a file known not to decode, or a decode needed.
    Held held(const AudioClip& clip, std::shared_ptr<const PcmClipData>* pcm);

private:
    struct Entry {
        std::string path;
        std::shared_ptr<const PcmClipData> pcm;
    };
    std::shared_ptr<const PcmClipData> findLocked(const std::string& path);

    std::mutex mutex_;
    std::size_t maxClips_;
    std::list<Entry> entries_;      // most recently played first
    std::set<std::string> failed_;  // files that did not decode
};

}  // namespace engine
