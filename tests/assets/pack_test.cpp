// SPDX-License-Identifier: GPL-3.0-or-later
// The built asset pack: every file the app reads is there and usable.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb/stb_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "activities/finding/phrases.h"
#include "engine/audio/clip_cache.h"
#include "engine/audio/clip_loader.h"
#include "engine/text/font_lookup.h"
#include "language/credits.h"
#include "manifest.h"
#include "pack_steps.h"
#include "sound.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPack = GLOBE_ASSET_PACK_DIR;
const fs::path kAssets = GLOBE_ASSETS_DIR;

std::string three(int i) {
    std::string s = std::to_string(i);
    return std::string(3 - s.size(), '0') + s;
}

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A clip of the pack as the app hears it: its length as the app reads it when it
// opens the file (which times the name and the call), and the samples the app's own
// decoder makes of it, mixed to mono.
struct AppClip {
    double openedSeconds = 0;
    int channels = 0;
    pack::Sound sound;
};
std::optional<AppClip> appClip(const fs::path& file, std::string* error) {
    if (readText(file).substr(0, 4) != "OggS") {
        *error = file.string() + " is not an Ogg file";
        return std::nullopt;
    }
    const engine::AudioClipPtr opened = engine::openClip(file.string(), "opened", error);
    const engine::AudioClipPtr decoded = engine::loadClip(file.string(), "decoded", error);
    const auto pcm = decoded ? std::dynamic_pointer_cast<const engine::PcmClipData>(decoded->data) : nullptr;
    if (!opened || !pcm) return std::nullopt;
    AppClip clip;
    clip.openedSeconds = opened->seconds();
    clip.channels = pcm->channels;
    clip.sound.rate = pcm->sampleRate;
    clip.sound.samples.resize(pcm->frames());
    for (size_t f = 0; f < pcm->frames(); ++f) {
        float sum = 0;
        for (int c = 0; c < pcm->channels; ++c)
            sum += static_cast<float>(
                pcm->samples[f * static_cast<size_t>(pcm->channels) + static_cast<size_t>(c)]);
        clip.sound.samples[f] = sum / static_cast<float>(pcm->channels) / 32768.0f;
    }
    return clip;
}

// A decoded picture, with measures of how much it shows.
struct Picture {
    int w = 0, h = 0, channelsInFile = 0;
    double opaqueShare = 0;      // pixels with alpha above half
    double lightnessSpread = 0;  // standard deviation of lightness over opaque pixels
};
Picture decode(const fs::path& p) {
    Picture pic;
    unsigned char* data = stbi_load(p.c_str(), &pic.w, &pic.h, &pic.channelsInFile, 4);
    if (data == nullptr) return pic;
    double n = 0, sum = 0, sum2 = 0;
    const size_t count = static_cast<size_t>(pic.w) * static_cast<size_t>(pic.h);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* px = data + i * 4;
        if (px[3] < 128) continue;
        const double l = (0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2]) / 255.0;
        n += 1, sum += l, sum2 += l * l;
    }
    stbi_image_free(data);
    pic.opaqueShare = n / static_cast<double>(count);
    if (n > 0) pic.lightnessSpread = std::sqrt(std::max(0.0, sum2 / n - (sum / n) * (sum / n)));
    return pic;
}

TEST(AssetPack, HasACardPictureForEveryAnimal) {
    for (int i = 0; i < pack::kAnimalCount; ++i) {
        const fs::path file = kPack / "pictures" / (three(i) + ".png");
        const Picture pic = decode(file);
        ASSERT_GT(pic.w, 0) << file << " does not decode: " << stbi_failure_reason();
        EXPECT_EQ(pic.channelsInFile, 4) << file << " is not RGBA";
        EXPECT_EQ(pic.w, pic.h) << file;
        EXPECT_GE(pic.w, 256) << file;
        EXPECT_GT(pic.opaqueShare, 0.7) << file << " is mostly transparent";
        // A card face with an animal on it, not a blank card.
        EXPECT_GT(pic.lightnessSpread, 0.08) << file << " looks blank";
    }
}

TEST(AssetPack, HasACallForEveryAnimal) {
    for (int i = 0; i < pack::kAnimalCount; ++i) {
        const fs::path file = kPack / "calls" / (three(i) + ".ogg");
        std::string error;
        const auto call = appClip(file, &error);
        ASSERT_TRUE(call) << error;
        EXPECT_EQ(call->channels, 1) << file;
        // The length the app times the call by is the length it plays.
        EXPECT_DOUBLE_EQ(call->openedSeconds, call->sound.seconds()) << file;
        EXPECT_GE(call->sound.seconds(), 0.4) << file;
        EXPECT_LE(call->sound.seconds(), 4.5) << file;
        EXPECT_GT(pack::rms(call->sound), 0.03f) << file << " is nearly silent";
        EXPECT_LT(pack::peak(call->sound), 0.995f) << file << " clips";
        // Faded at both ends, so it starts and stops without a click.
        EXPECT_LT(std::abs(call->sound.samples.front()), 0.02f) << file;
        EXPECT_LT(std::abs(call->sound.samples.back()), 0.02f) << file;
        EXPECT_FALSE(fs::exists(kPack / "calls" / (three(i) + ".wav"))) << "a WAV beside " << file;
    }
}

TEST(AssetPack, CallsAreEquallyLoud) {
    float quietest = 1, loudest = 0;
    for (int i = 0; i < pack::kAnimalCount; ++i) {
        std::string error;
        const auto call = appClip(kPack / "calls" / (three(i) + ".ogg"), &error);
        ASSERT_TRUE(call) << error;
        quietest = std::min(quietest, pack::activeRms(call->sound));
        loudest = std::max(loudest, pack::activeRms(call->sound));
    }
    // Within a factor of two (6 dB) of each other.
    EXPECT_LT(loudest / quietest, 2.0f) << "quietest " << quietest << ", loudest " << loudest;
}

// The recorded-name languages the pack's names/index.tsv lists, as (locale, folder).
std::vector<std::pair<int, std::string>> indexedLanguages() {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(readText(kPack / "names" / "index.tsv"));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "locale\tfolder\tsource");
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        std::string locale, folder;
        std::getline(cells, locale, '\t');
        std::getline(cells, folder, '\t');
        out.emplace_back(std::stoi(locale), folder);
    }
    return out;
}

TEST(AssetPack, EveryKeptLanguageHasANonSilentEvenNamePerAnimal) {
    // The kept languages are the names rows of sources.tsv; the index lists each of them.
    std::vector<std::string> errors;
    const auto sources = pack::readSources(kAssets / "sources.tsv", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto indexed = indexedLanguages();
    for (const pack::SourceRow& s : sources) {
        if (s.use != "names") continue;
        const std::string folder = s.file.substr(6, s.file.size() - 7);  // names/<folder>/
        EXPECT_TRUE(
            std::any_of(indexed.begin(), indexed.end(), [&](const auto& l) { return l.second == folder; }))
            << folder << " is kept but not in names/index.tsv";
    }
    for (const auto& [locale, folder] : indexed) {
        EXPECT_EQ(pack::localeOfNamesFolder(folder), locale) << folder;
        for (int i = 0; i < pack::kAnimalCount; ++i) {
            const fs::path file = kPack / "names" / folder / (three(i) + ".ogg");
            std::string error;
            const auto clip = appClip(file, &error);
            ASSERT_TRUE(clip) << error;
            const pack::Sound& name = clip->sound;
            EXPECT_EQ(clip->channels, 1) << file;
            EXPECT_EQ(name.rate, 22050) << file;
            EXPECT_DOUBLE_EQ(clip->openedSeconds, name.seconds()) << file;
            EXPECT_GE(name.seconds(), 0.15) << file;
            // The call cuts a name off 2.5 s after the card has arrived.
            EXPECT_LE(name.seconds(), 2.5) << file;
            EXPECT_NEAR(pack::activeRms(name), pack::kClipLoudness, pack::kClipLoudness / 4)
                << file << " is not as loud as the calls";
            EXPECT_LT(pack::peak(name), 0.995f) << file << " clips";
            EXPECT_LT(std::abs(name.samples.front()), 0.02f) << file;
            EXPECT_LT(std::abs(name.samples.back()), 0.02f) << file;
        }
    }
}

TEST(AssetPack, TexturesAndButtonsDecode) {
    const Picture earth = decode(kPack / "textures" / "earth.jpg");
    EXPECT_EQ(earth.w, 2 * earth.h) << "the globe picture must be an equirectangular map";
    EXPECT_GE(earth.w, 1024);
    struct Expected {
        const char* file;
        int minWidth;
    };
    for (const Expected& e : {Expected{"textures/background.png", 1024}, Expected{"ui/button_name.png", 128},
                              Expected{"ui/button_voice.png", 128}, Expected{"ui/credits_box.png", 256},
                              Expected{"ui/exit_button.png", 128}, Expected{"ui/name_box.png", 256}}) {
        const Picture pic = decode(kPack / e.file);
        EXPECT_GE(pic.w, e.minWidth) << e.file;
        EXPECT_GT(pic.opaqueShare, 0.3) << e.file;
    }
    // The icons show a symbol on their face, not a plain disc.
    EXPECT_GT(decode(kPack / "ui" / "button_voice.png").lightnessSpread, 0.1);
    EXPECT_GT(decode(kPack / "ui" / "exit_button.png").lightnessSpread, 0.1);
}

TEST(AssetPack, TheFindingGameHasItsButtonItsSoundsAndAPhraseWhereNamesAreSpoken) {
    // The unfound sticker is grey on grey on purpose, yet its paw must show.
    for (const auto& [file, spread] :
         {std::pair{"ui/find_button.png", 0.1}, std::pair{"ui/sticker_unfound.png", 0.04}}) {
        const Picture pic = decode(kPack / file);
        EXPECT_EQ(pic.w, 256) << file;
        EXPECT_GT(pic.opaqueShare, 0.5) << file;
        EXPECT_GT(pic.lightnessSpread, spread) << file << " shows no symbol";
    }
    // Short and softer than the calls and names they sound beside.
    for (const char* name : {"right", "wrong", "cheer"}) {
        std::string error;
        const auto clip = appClip(kPack / "sounds" / (std::string(name) + ".ogg"), &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_GE(clip->sound.seconds(), 0.3) << name;
        EXPECT_LE(clip->sound.seconds(), 2.0) << name;
        EXPECT_LT(pack::activeRms(clip->sound), pack::kClipLoudness * 0.8f) << name << " is not soft";
        EXPECT_GT(pack::activeRms(clip->sound), pack::kClipLoudness * 0.3f)
            << name << " is too quiet to hear";
        EXPECT_LT(std::abs(clip->sound.samples.back()), 0.02f) << name;
    }
    for (const auto& [locale, folder] : indexedLanguages()) {
        const auto phrase = finding::Phrases::builtIn().of(data::LanguageId{locale});
        if (!phrase || phrase->folder != folder) continue;
        std::string error;
        const auto clip = appClip(kPack / "finding" / (folder + ".ogg"), &error);
        ASSERT_TRUE(clip) << folder << ": " << error;
        EXPECT_GE(clip->sound.seconds(), 0.15) << folder;
        EXPECT_LE(clip->sound.seconds(), 2.0) << folder;
        EXPECT_NEAR(pack::activeRms(clip->sound), pack::kClipLoudness, pack::kClipLoudness / 4) << folder;
    }
}

TEST(AssetPack, TheEffectsSparkleIsAThinStarNotASpot) {
    const Picture sparkle = decode(kPack / "ui" / "sparkle.png");
    EXPECT_EQ(sparkle.w, 128);
    EXPECT_EQ(sparkle.h, 128);
    // Eight tapering rays cover a small part of the square; a round spot would cover most of it.
    EXPECT_GT(sparkle.opaqueShare, 0.04);
    EXPECT_LT(sparkle.opaqueShare, 0.3);
}

TEST(AssetPack, FontChainCoversEveryScript) {
    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    for (const char* list : {"chain.txt", "chain-bold.txt"}) {
        std::ifstream in(kPack / "fonts" / list);
        ASSERT_TRUE(in) << list;
        std::vector<FT_Face> faces;
        for (std::string line; std::getline(in, line);) {
            // Each line names an installed face by family and style; fontconfig finds it.
            std::string family, style;
            ASSERT_TRUE(engine::text::parseFaceReference(line, &family, &style)) << list << ": " << line;
            const auto found = engine::text::findFace(family, style);
            ASSERT_TRUE(found) << list << ": fontconfig has no " << family << " " << style;
            FT_Face face = nullptr;
            ASSERT_EQ(FT_New_Face(ft, found->path.c_str(), found->index, &face), 0) << found->path;
            EXPECT_EQ(face->family_name, family);
            faces.push_back(face);
        }
        EXPECT_EQ(faces.size(), 6u) << list;
        // Han, kana and Hangul come from a face of the list's own weight.
        const std::string weight = std::string(list) == "chain.txt" ? "Regular" : "Bold";
        EXPECT_EQ(faces.back()->style_name, weight) << list << ": " << faces.back()->family_name;
        // Latin, Cyrillic, Vietnamese, Hebrew, Arabic, Devanagari, Thai, Chinese, Japanese kana, Hangul.
        for (const char32_t c : {U'A', U'Я', U'ự', U'ש', U'ع', U'क', U'ก', U'骆', U'ラ', U'낙'}) {
            bool found = false;
            for (FT_Face f : faces) found = found || FT_Get_Char_Index(f, c) != 0;
            EXPECT_TRUE(found) << list << " has no glyph for U+" << std::hex << static_cast<uint32_t>(c);
        }
        for (FT_Face f : faces) FT_Done_Face(f);
    }
    FT_Done_FreeType(ft);
}

TEST(AssetPack, CarriesItsManifestsAndCredits) {
    EXPECT_EQ(readText(kPack / "animals.tsv"), readText(kAssets / "animals.tsv"));
    EXPECT_EQ(readText(kPack / "sources.tsv"), readText(kAssets / "sources.tsv"));
    // The credits as data: counts, works, makers and licences, no sentence.
    const std::string credits = readText(kPack / "credits.tsv");
    std::string problems;
    const CreditsData data = parseCredits(credits, &problems);
    EXPECT_EQ(problems, "");
    int pictures = 0, calls = 0;
    for (const CountedCredit& c : data.pictures) pictures += c.count;
    for (const CountedCredit& c : data.calls) calls += c.count;
    EXPECT_EQ(pictures, pack::kAnimalCount);
    EXPECT_EQ(calls, pack::kAnimalCount);
    for (const char* source : {"Fluent Emoji", "Tux Paint", "eSpeak NG", "NASA", "Noto Sans"}) {
        EXPECT_NE(credits.find(source), std::string::npos) << "credits.tsv does not name " << source;
    }
    ASSERT_EQ(data.voices.size(), 1u);
    EXPECT_EQ(data.voices[0].work, "eSpeak NG");
    EXPECT_EQ(data.voices[0].licence, "GPL-3+");
    // Every language whose names are spoken, in locale order.
    EXPECT_GE(data.voiceLanguages.size(), 30u);
    EXPECT_TRUE(std::is_sorted(data.voiceLanguages.begin(), data.voiceLanguages.end()));
    for (const char* english : {"made for", "Thank you", " from "})
        EXPECT_EQ(credits.find(english), std::string::npos) << "credits.tsv has English words: " << english;
    // CREDITS: a row per animal and per other file, each ending in its licence column.
    std::istringstream table(readText(kPack / "CREDITS"));
    int animalRows = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.rfind("42\tRabbit\t", 0) == 0) {
            EXPECT_NE(line.find("\tGPL-2+\t"), std::string::npos) << line;
        }
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) ++animalRows;
    }
    EXPECT_EQ(animalRows, pack::kAnimalCount);
}

TEST(AssetPack, EveryPictureDrawnForTheAppCarriesItsCreditText) {
    std::vector<std::string> errors;
    int drawings = 0;
    for (const pack::AnimalRow& a : pack::readAnimals(kAssets / "animals.tsv", errors)) {
        if (a.creditPage.rfind("art:", 0) != 0) continue;
        ++drawings;
        const std::string stem = a.creditPage.substr(4, a.creditPage.size() - 8);
        const std::string credit = readText(kPack / "art" / (stem + ".txt"));
        SCOPED_TRACE(a.key + ": " + credit);
        // Data, not words: the app says it in its language.
        if (a.pictureLicence == "MIT") {
            // The emoji it is drawn after is the one its SVG names.
            const std::string svg = readText(kAssets / "art" / (stem + ".svg"));
            const std::string label = "drawn-after\tFluent Emoji\tMicrosoft\t";
            ASSERT_EQ(credit.rfind(label, 0), 0u);
            const size_t start = label.size();
            const std::string emoji = credit.substr(start, credit.find('\t', start) - start);
            EXPECT_NE(svg.find("after the \"" + emoji + "\" of Fluent Emoji"), std::string::npos) << emoji;
        } else {
            EXPECT_EQ(credit, "drawn-for-app\tGPL-3.0-or-later\n");
        }
    }
    // Every drawing of assets/art/ is a card's, and none is left out of the pack.
    int svgFiles = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "art"))
        if (entry.path().extension() == ".svg") ++svgFiles;
    EXPECT_EQ(drawings, svgFiles);
    EXPECT_GT(drawings, 0);
    EXPECT_TRUE(errors.empty());
}

TEST(AssetPack, EveryListedSourceFileIsThere) {
    std::vector<std::string> errors;
    for (const pack::SourceRow& s : pack::readSources(kAssets / "sources.tsv", errors)) {
        const fs::path target = kPack / s.file;
        if (s.use.rfind("font:", 0) == 0) {
            EXPECT_FALSE(fs::exists(target)) << target << ": fonts are the system's, not copied";
        } else if (s.file.back() == '/') {
            EXPECT_TRUE(fs::is_directory(target)) << target;
        } else {
            EXPECT_TRUE(fs::is_regular_file(target) && fs::file_size(target) > 0) << target;
        }
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
