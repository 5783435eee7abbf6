// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <utility>

#include "card.h"
#include "pack_steps.h"
#include "prepared.h"
#include "synth.h"

namespace pack {

namespace {

// Makes the two files an animal contributes to the pack: its card picture and its call.
// makeAnimalPicture loads, touches up and frames the picture, then saves it together with its
// prepared levels; makeAnimalCall reads or synthesises a sound, passes it through finishCall and
// writes the clip. Both name their files by the animal's index through threeDigits and derive
// their random seeds from it, so a row gets the same seed in each run.
constexpr double kCallMaxSeconds = 4.0;
// Below this active RMS a source clip counts as silent (some stamps ship an empty sound).
constexpr float kSilentLevel = 0.003f;

}  // namespace

std::string threeDigits(int index) {
    // Pads with zeros, so 7 gives "007"; the buffer holds seven characters and the end mark.
    char text[8];
    std::snprintf(text, sizeof text, "%03d", index);
    return text;
}

bool makeAnimalPicture(const AnimalRow& animal, const PictureSources& pictures,
                       const std::filesystem::path& dir, Image* card, std::string* error) {
    std::string why;
    const Image source = loadPicture(animal.picture, pictures, &why);
    if (source.empty()) {
        *error = "animal " + std::to_string(animal.index) + " (" + animal.key + "): " + why;
        return false;
    }
    const Image touched = applyTouch(source, animal.touch, static_cast<uint64_t>(animal.index) + 1);
    Image made = makeCard(touched, animal.habitat);
    const std::filesystem::path png = dir / "pictures" / (threeDigits(animal.index) + ".png");
    if (!savePng(made, png, error) ||
        !writePreparedLevels(png, preparedPath(png), kCardLayerSize, kCardLayerSize, error))
        return false;
    // The card is handed over after both files are written, so a caller sees it only on success;
    // card may be null.
    if (card != nullptr) *card = std::move(made);
    return true;
}

Sound finishCall(const Sound& source) {
    // The order matters: silence goes first so that it does not use up the allowed length, the
    // fades apply to the ends left by the cut, and loudness is set last, on the clip as it will be
    // heard.
    Sound call = trimSilence(source, 0.02f, 0.05);
    call = limitLength(call, kCallMaxSeconds, 0.5);
    fadeEdges(call, 0.01, 0.05);
    normaliseLoudness(call, kClipLoudness);
    return call;
}

bool makeAnimalCall(const AnimalRow& animal, const std::filesystem::path& dir, std::string* warning,
                    std::string* error) {
    const auto seed = static_cast<uint64_t>(animal.index) * 7919u + 17u;
    Sound source;
    if (animal.call.rfind("made:", 0) == 0) {
        source = makeCall(animal.call.substr(5), seed);
    } else {
        std::string why;
        const auto read = readSound(animal.call, &why);
        // An unreadable or silent recording is a warning, not a failure: the made sound "plop"
        // takes its place. The level is measured only if the read succeeded.
        if (!read || activeRms(*read) < kSilentLevel) {
            *warning = "animal " + std::to_string(animal.index) + " (" + animal.key +
                       "): " + (read ? animal.call + " is silent" : why) + "; a made sound stands in";
            source = makeCall("plop", seed);
        } else {
            source = *read;
        }
    }
    if (source.samples.empty()) {
        *error = "animal " + std::to_string(animal.index) + ": no sound for " + animal.call;
        return false;
    }
    return writeClip(finishCall(source), dir / "calls" / (threeDigits(animal.index) + ".ogg"), error);
}

}  // namespace pack
