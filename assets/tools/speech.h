// SPDX-License-Identifier: GPL-3.0-or-later
// Spoken animal names, made with the espeak-ng library at build time.
#pragma once

#include <memory>
#include <string>

#include "sound.h"

namespace pack {

// One espeak-ng instance. The library keeps global state, so only one Speaker
// may exist at a time and it must be used from one thread.
class Speaker {
public:
    // A little slower than espeak-ng's default, for children.
    static constexpr int kChildRate = 150;

    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Selects a voice by its espeak-ng name ("en-gb", "de", "fr-fr", "ru").
    bool setVoice(const std::string& voice, std::string* error);
    // Words per minute of the next utterances (setVoice resets it to kChildRate).
    void setRate(int wordsPerMinute);
    // The text spoken as it stands (no SSML; [[phonemes]] only with `phonemes`); an
    // empty sound on failure.
    Sound speak(const std::string& text, std::string* error, bool phonemes = false);
    // The phonemes the current voice makes of `text`, in espeak-ng's ASCII notation; a
    // part the voice hands to another language is marked "(en)...".
    std::string phonemes(const std::string& text);

private:
    bool ok_ = false;
    int rate_ = 22050;
    std::string error_;
};

// The spoken name trimmed of leading and trailing silence, evened out to the
// loudness of the calls and faded at both ends.
Sound finishNameClip(const Sound& spoken);

// Why a finished name clip is unusable (silent, too short or too long), or empty.
std::string nameClipFault(const Sound& clip);

// Why the voice's phonemes of `text` are not a reading of it, or empty: a part
// read by another language's rules, or, for a name in Chinese characters, not
// one syllable per character.
std::string readingFault(const std::string& text, const std::string& phonemes);

}  // namespace pack
