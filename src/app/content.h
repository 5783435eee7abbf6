#pragma once
// The scene's content as the asset pack provides it: pictures, clips, fonts,
// textures, where each animal lives and its picture's credit page.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/texture.h"

namespace engine::text {
class FontChain;
}

namespace app {

inline constexpr int kAnimals = 101;
// Recorded-name languages in the controller's order: English, German, French, Russian, Hebrew.
inline constexpr std::array<const char*, 5> kNameLanguages = {"en", "de", "fr", "ru", "iw"};

struct AnimalPlace {
    float latitude = 0;   // degrees north
    float longitude = 0;  // degrees east
};

struct SceneContent {
    std::vector<engine::TexturePtr> pictures;                 // by animal index
    std::vector<engine::AudioClipPtr> calls;                  // by animal index
    std::array<std::vector<engine::AudioClipPtr>, 5> names;   // by language, then animal; null where missing
    std::vector<AnimalPlace> places;
    std::array<std::string, kAnimals> creditPages;
    engine::TexturePtr earth, background, buttonName, buttonVoice, creditsBox, exitButton, nameBox;
    std::shared_ptr<const engine::text::FontChain> font;      // the menu and the names
    std::string creditsText;
    bool generated = false;  // made up for a headless run without a pack
};

struct ContentOptions {
    std::string packDir;
    bool loadPictures = true;          // headless runs skip decoding pictures
    bool loadSound = true;             // decode clips (false: only their lengths matter)
    std::optional<double> clipSeconds; // every clip lasts this long instead
};

// Loads the pack; on failure returns null and says what is missing and how to get it.
std::unique_ptr<SceneContent> loadContent(const ContentOptions& options, engine::Log& log, std::string* error);

// Content for a headless run without a pack: clips of the given length (1 s by
// default) and no pictures; the animals are spread evenly over the globe.
std::unique_ptr<SceneContent> generatedContent(double clipSeconds);

// The pack next to the program or in the XDG data folders (pack_location.h);
// when there is none, the first place looked in.
std::string defaultPackDir();
// Says that no pack was found and names every place looked in.
std::string packNotFoundMessage();

}  // namespace app
