// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene's content as the asset pack provides it: pictures, clips, fonts,
// textures, where each animal lives and its picture's credit page.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue_counts.h"
#include "engine/audio.h"
#include "engine/services/log.h"
#include "engine/texture.h"
#include "language/credits.h"

namespace engine::text {
class FontChain;
}

class Translations;

namespace app {

inline constexpr int kAnimals = data::kAnimalCount;
// The pack's list of its recorded-name languages, one row per language (locale number,
// folder under names/).
inline constexpr const char* kNameIndexFile = "names/index.tsv";

struct AnimalPlace {
    float latitude = 0;   // degrees north
    float longitude = 0;  // degrees east
};

// One language's recorded names, from the pack's folder names/<folder>/.
struct RecordedNames {
    std::string folder;                       // "en", "es", "zh-CN"; clips are named name/<folder>/N
    std::vector<engine::AudioClipPtr> clips;  // by animal index; null where a clip is missing
};

struct SceneContent {
    std::vector<engine::TexturePtr> pictures;  // by animal index
    std::vector<engine::AudioClipPtr> calls;   // by animal index
    std::map<int, RecordedNames> names;        // by locale number
    std::vector<AnimalPlace> places;
    std::array<std::string, kAnimals> creditPages;
    // The credit text of each picture drawn for the app (its credit page is
    // art:<file>.svg, its text the pack's art/<file>.txt); "" for a web page.
    std::array<std::string, kAnimals> pictureCredits;
    engine::TexturePtr earth, background, buttonName, buttonVoice, creditsBox, exitButton, nameBox;
    engine::TexturePtr sparkle;                     // the effects' particle; null: the renderer's soft dot
    engine::TexturePtr findButton, unfoundSticker;  // the finding game's button and grey sticker
    // The short sounds the scene plays by name: the finding game's "right",
    // "wrong" and "cheer", and "finding/<folder>", the recorded "Where is the
    // ...?" of the names folder's language.
    std::map<std::string, engine::AudioClipPtr> sounds;
    std::shared_ptr<const engine::text::FontChain> font;  // the menu and the names
    std::string creditsText;  // shown when the pack has no credits data (a made-up scene)
    CreditsData credits;      // the pack's credits.tsv
    std::string privacyText;  // the pack's privacy.txt
    std::shared_ptr<const Translations> translations;  // the app's own words in each language
    bool generated = false;                            // made up for a headless run without a pack
};

struct ContentOptions {
    std::string packDir;
    bool loadPictures = true;           // headless runs skip decoding pictures
    bool loadSound = true;              // decode clips (false: only their lengths matter)
    std::optional<double> clipSeconds;  // every clip lasts this long instead
};

// Loads the pack; on failure returns null and says what is missing and how to get it.
std::unique_ptr<SceneContent> loadContent(const ContentOptions& options, engine::Log& log,
                                          std::string* error);

// Opens the recorded names of one language of the pack at `pack` (each file is
// read when its name is first said); a clip the folder lacks stays null. The web
// page calls it again once a language's recordings have arrived.
void openRecordedNames(const std::filesystem::path& pack, const ContentOptions& options,
                       RecordedNames& language);

// Opens the animals' calls of the pack at `pack` into `content.calls` (each
// file's header is read for its length). False, with `content` unchanged and
// the reason in `error`, when a call is missing or unreadable. The web page
// calls it once the calls have arrived, after the first frame.
bool openCalls(const std::filesystem::path& pack, const ContentOptions& options, SceneContent& content,
               std::string* error);

// Opens the finding game's sounds of the pack at `pack` into `content.sounds`
// (after the recorded names, whose folders name the phrases); a missing one is logged.
void openGameSounds(const std::filesystem::path& pack, const ContentOptions& options, SceneContent& content,
                    engine::Log& log);

// Opens the pictures of `content` that are still missing (on the web, those
// that come after the first frame) from the pack at `pack`; returns how many
// it opened, and fills `error` with the first reason when some cannot be.
int openLaterPictures(const std::filesystem::path& pack, SceneContent& content, std::string* error);

// Loads the pack's font chain again into `content.font` when more of its faces
// are there than the chain has (the web page's later faces have come); true
// when it did. Problems are logged.
bool openFonts(const std::filesystem::path& pack, SceneContent& content, engine::Log& log);

// Content for a headless run without a pack: clips of the given length (1 s by
// default) and no pictures; the animals are spread evenly over the globe.
std::unique_ptr<SceneContent> generatedContent(double clipSeconds);

// The pack next to the program or in the XDG data folders (pack_location.h);
// when there is none, the first place looked in.
std::string defaultPackDir();
// Says that no pack was found and names every place looked in.
std::string packNotFoundMessage();

}  // namespace app
