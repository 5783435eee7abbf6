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
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Selects a voice by its espeak-ng name ("en-gb", "de", "fr-fr", "ru").
    bool setVoice(const std::string& voice, std::string* error);
    // The text spoken as it stands (no SSML, no phoneme input); an empty sound on failure.
    Sound speak(const std::string& text, std::string* error);

private:
    bool ok_ = false;
    int rate_ = 22050;
    std::string error_;
};

// The spoken name trimmed of leading and trailing silence, evened out and faded.
Sound finishNameClip(const Sound& spoken);

}  // namespace pack
