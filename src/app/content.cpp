// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/content.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/pack_location.h"
#include "app/pack_manifest.h"
#include "engine/audio/clip_cache.h"
#include "engine/audio/clip_loader.h"
#include "engine/services/file_read.h"
#include "engine/services/utf8.h"
#include "engine/text/font_chain.h"
#include "engine/text/font_lookup.h"
#include "language/translations.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// A picture of the pack, read when the renderer uploads it: from its prepared
// levels (".mips") where the pack has them, else from the picture itself.
engine::TexturePtr openPackPicture(const fs::path& file, std::string* why) {
    fs::path prepared = file;
    prepared.replace_extension(".mips");
    return engine::openTexture(file.string(), prepared.string(), why);
}

// The pack's text files are small; a larger one is not the pack's.
constexpr std::size_t kMaxPackTextBytes = 4 << 20;

// Reads a text file of the pack: a regular file, opened without blocking, of
// at most kMaxPackTextBytes, in UTF-8 without NUL. False with the reason.
bool readPackText(const fs::path& path, std::string& text, std::string* why) {
    if (!engine::readRegularFile(path.string(), kMaxPackTextBytes, text, why)) return false;
    if (text.find('\0') != std::string::npos || !engine::utf8::decode(text)) {
        *why = path.string() + " is not UTF-8 text (damaged)";
        text.clear();
        return false;
    }
    return true;
}

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::string indexName(int i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", i);
    return buf;
}

// The credit texts of the pictures drawn for the app, which have no web page.
// A missing text is logged, and the card's credit box says that it is missing.
void readPictureCredits(const fs::path& pack, SceneContent& c, engine::Log& log) {
    for (size_t i = 0; i < c.creditPages.size(); ++i) {
        const std::string file = drawingCreditFile(c.creditPages[i]);
        if (file.empty()) continue;
        std::string why;
        if (!readPackText(pack / file, c.pictureCredits[i], &why) || c.pictureCredits[i].empty()) {
            log.error("The pack has no credit text " + (pack / file).string() +
                      " for the picture of animal " + std::to_string(i) +
                      (why.empty() ? "" : " (" + why + ")"));
            c.pictureCredits[i] =
                N_("This picture was drawn for this app; its credit text is missing from the app's files.");
        }
    }
}

// Reads where each animal lives and its credit page from the pack's manifest.
bool readManifest(const fs::path& file, SceneContent& c, std::string* error) {
    if (!pathExists(file)) {
        *error = "missing " + file.string();
        return false;
    }
    std::string text;
    if (!readPackText(file, text, error)) return false;
    return parsePackManifest(text, file.string(), c, error);
}

// The names of the files in a folder, read at once: a pack holds thousands of
// clips, and asking for each one by name would cost a system call apiece.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        files.insert(it->path().filename().string());
    return files;
}

// The clip of `stem` in `folder`: Ogg Vorbis where the pack has it, else WAV
// (which may be missing too: `found` says whether either is there).
fs::path soundFile(const fs::path& folder, const std::set<std::string>& files, const std::string& stem,
                   bool* found = nullptr) {
    const bool ogg = files.count(stem + ".ogg") > 0;
    if (found) *found = ogg || files.count(stem + ".wav") > 0;
    return folder / (stem + (ogg ? ".ogg" : ".wav"));
}

// The recorded-name languages the pack lists; empty (and logged) when it lists none.
std::map<int, RecordedNames> readNameIndex(const fs::path& pack, engine::Log& log) {
    const fs::path file = pack / kNameIndexFile;
    std::string text, why;
    if (!readPackText(file, text, &why)) {
        log.error("The asset pack has no readable " + file.string() + " (" + why +
                  "): no recorded names; the calls stand in");
        return {};
    }
    std::vector<std::string> problems;
    auto names = parseNameIndex(text, file.string(), &problems);
    for (const std::string& p : problems) log.error(p);
    return names;
}

engine::AudioClipPtr clip(const fs::path& path, const std::string& name, const ContentOptions& o,
                          std::string* error) {
    if (o.clipSeconds) {
        if (!pathExists(path)) {
            *error = "missing " + path.string();
            return nullptr;
        }
        return engine::makeSimulatedClip(name, *o.clipSeconds);
    }
    // Decoded when first played.
    return engine::openClip(path.string(), name, error);
}

// The faces of the pack's font list (the bold list where the pack has one):
// font files of the pack, and installed faces found by family and style.
// The page fetches the faces of the scripts other than Latin, Greek and
// Cyrillic after the first frame; until then they are left out, and
// openFonts adds them once they have come.
std::vector<engine::text::FaceFile> packFaces(const fs::path& pack, engine::Log& log) {
    std::vector<engine::text::FaceFile> faces;
    std::string missingFaces;
    for (const char* list : {"chain-bold.txt", "chain.txt"}) {
        std::string listText, listWhy;
        if (!readPackText(pack / "fonts" / list, listText, &listWhy) && pathExists(pack / "fonts" / list))
            log.error("The pack's font list is not read: " + listWhy);
        std::istringstream in(listText);
        for (std::string line; std::getline(in, line);) {
            std::string family, style;
            if (line.empty()) continue;
            if (!engine::text::parseFaceReference(line, &family, &style)) {
                faces.push_back({(pack / "fonts" / line).string(), 0});  // a font file in the pack
            } else if (auto face = engine::text::findFace(family, style)) {
#ifdef __EMSCRIPTEN__
                if (!pathExists(face->path)) continue;  // not yet on the page
#endif
                faces.push_back(*face);
            } else {
                missingFaces += (missingFaces.empty() ? "" : ", ") + family + " " + style;
            }
        }
        if (!faces.empty()) break;
    }
    if (!missingFaces.empty()) log.error("Fonts not installed (fontconfig knows none of): " + missingFaces);
    return faces;
}

}  // namespace

std::string defaultPackDir() {
    const PackSearch search = findInstalledPack();
    if (!search.found.empty() || search.lookedIn.empty()) return search.found;
    return search.lookedIn.front();
}

std::string packNotFoundMessage() {
    const PackSearch search = findInstalledPack();
    std::string places;
    for (const std::string& place : search.lookedIn) places += (places.empty() ? "" : ", ") + place;
    return "no asset pack found; looked in " + places + " (give --data FOLDER)";
}

void openRecordedNames(const fs::path& pack, const ContentOptions& o, RecordedNames& language) {
    const fs::path folder = pack / "names" / language.folder;
    const std::set<std::string> files = filesIn(folder);
    language.clips.assign(kAnimals, nullptr);
    for (int i = 0; i < kAnimals; ++i) {
        bool found = false;
        const fs::path p = soundFile(folder, files, indexName(i), &found);
        if (!found) continue;  // no recording or voice: the call stands in
        // Thousands of names, of which a run says a few: each file is read
        // only when its name is first said.
        const std::string name = "name/" + language.folder + "/" + std::to_string(i);
        language.clips[static_cast<size_t>(i)] = o.clipSeconds
                                                     ? engine::makeSimulatedClip(name, *o.clipSeconds)
                                                     : engine::fileClip(p.string(), name);
    }
}

bool openCalls(const fs::path& pack, const ContentOptions& o, SceneContent& c, std::string* error) {
    const std::set<std::string> callFiles = filesIn(pack / "calls");
    std::vector<engine::AudioClipPtr> calls(kAnimals);
    for (int i = 0; i < kAnimals; ++i) {
        const fs::path call = soundFile(pack / "calls", callFiles, indexName(i));
        calls[static_cast<size_t>(i)] = clip(call, "call/" + std::to_string(i), o, error);
        if (!calls[static_cast<size_t>(i)]) return false;
    }
    c.calls = std::move(calls);
    return true;
}

void openGameSounds(const fs::path& pack, const ContentOptions& o, SceneContent& c, engine::Log& log) {
    const std::set<std::string> soundFiles = filesIn(pack / "sounds");
    for (const char* name : {"right", "wrong", "cheer"}) {
        bool found = false;
        const fs::path path = soundFile(pack / "sounds", soundFiles, name, &found);
        std::string why;
        engine::AudioClipPtr sound = found ? clip(path, std::string("sound/") + name, o, &why) : nullptr;
        if (sound)
            c.sounds[name] = std::move(sound);
        else
            log.error("The asset pack has no sound " + path.string() + (why.empty() ? "" : " (" + why + ")"));
    }
    // A recorded phrase for each recorded-name language that has one.
    const std::set<std::string> phraseFiles = filesIn(pack / "finding");
    for (const auto& named : c.names) {
        bool found = false;
        const fs::path path = soundFile(pack / "finding", phraseFiles, named.second.folder, &found);
        std::string why;
        if (!found) continue;  // the language says the name alone
        if (engine::AudioClipPtr phrase = clip(path, "finding/" + named.second.folder, o, &why))
            c.sounds["finding/" + named.second.folder] = std::move(phrase);
        else
            log.error(why);
    }
}

int openLaterPictures(const fs::path& pack, SceneContent& c, std::string* error) {
    int opened = 0;
    c.pictures.resize(kAnimals);
    for (int i = 0; i < kAnimals; ++i) {
        auto& picture = c.pictures[static_cast<size_t>(i)];
        if (picture) continue;
        std::string why;
        picture = openPackPicture(pack / "pictures" / (indexName(i) + ".png"), &why);
        if (picture) {
            ++opened;
        } else if (error && error->empty()) {
            *error = why;
        }
    }
    return opened;
}

bool openFonts(const fs::path& pack, SceneContent& c, engine::Log& log) {
    const std::vector<engine::text::FaceFile> faces = packFaces(pack, log);
    if (c.font && static_cast<int>(faces.size()) <= c.font->faceCount()) return false;
    std::string why;
    auto font = engine::text::FontChain::loadFaces(faces, &why);
    if (!why.empty()) log.error(why);
    if (!font || (c.font && font->faceCount() <= c.font->faceCount())) return false;
    c.font = std::move(font);
    return true;
}

std::unique_ptr<SceneContent> loadContent(const ContentOptions& o, engine::Log& log, std::string* error) {
    const fs::path pack(o.packDir);
    auto c = std::make_unique<SceneContent>();
    const std::string hint = " (give --data FOLDER for another asset pack)";
    std::error_code ec;
    if (!fs::is_directory(pack, ec)) {
        *error = "the asset pack " + pack.string() + " does not exist" + hint;
        return nullptr;
    }
    // The pack's checksum list: each listed file is checked when it is first
    // read, and a damaged one is refused like a missing one. A pack without a
    // list (made before the list was written) is read unchecked.
    {
        std::string list, why;
        std::vector<std::string> problems;
        engine::setExpectedChecksums({});
        if (readPackText(pack / "checksums.tsv", list, &why)) {
            engine::setExpectedChecksums(engine::parseChecksumList(list, pack.string(), &problems));
        } else if (pathExists(pack / "checksums.tsv")) {
            log.error("The pack's checksum list is not read: " + why);
        }
        for (const std::string& p : problems) log.error((pack / p).string());
    }
    if (!readManifest(pack / "animals.tsv", *c, error)) {
        *error += hint;
        return nullptr;
    }
    readPictureCredits(pack, *c, log);
    auto picture = [&](const fs::path& p) -> engine::TexturePtr {
        if (!o.loadPictures) return nullptr;
        std::string why;
        auto t = openPackPicture(p, &why);
        if (!t && error->empty()) *error = why;
        return t;
    };
    error->clear();
    c->pictures.resize(kAnimals);
    c->calls.resize(kAnimals);
    c->names = readNameIndex(pack, log);
    for (auto& named : c->names) named.second.clips.resize(kAnimals);
#ifdef __EMSCRIPTEN__
    // The page fetches the pictures of the cards that are not on the screen at
    // the start after the first frame (pictures-later.txt names them); until
    // openLaterPictures takes them in those cards are plain white.
    std::set<std::string> later;
    if (o.loadPictures) {
        std::string list, why;
        if (pathExists(pack / "pictures-later.txt") &&
            !readPackText(pack / "pictures-later.txt", list, &why)) {
            *error = "the list of the pictures that come later is not read: " + why;
            return nullptr;
        }
        std::istringstream lines(list);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) later.insert(line);
    }
#else
    const std::set<std::string> later;
#endif
    for (int i = 0; i < kAnimals; ++i) {
        const fs::path file = pack / "pictures" / (indexName(i) + ".png");
        if (later.count(file.filename().string()) && !pathExists(file)) continue;
        c->pictures[static_cast<size_t>(i)] = picture(file);
    }
#ifdef __EMSCRIPTEN__
    // The page fetches the calls after the first frame (they are a fifth of
    // its download) and opens them with openCalls when they have arrived;
    // until then a call is skipped.
    const bool callsLater = !fs::is_directory(pack / "calls", ec);
#else
    const bool callsLater = false;
#endif
    if (!callsLater && !openCalls(pack, o, *c, error)) return nullptr;
    for (auto& named : c->names) openRecordedNames(pack, o, named.second);
    if (!error->empty()) return nullptr;
    c->earth = picture(pack / "textures" / "earth.jpg");
    c->background = picture(pack / "textures" / "background.png");
    c->buttonName = picture(pack / "ui" / "button_name.png");
    c->buttonVoice = picture(pack / "ui" / "button_voice.png");
    c->creditsBox = picture(pack / "ui" / "credits_box.png");
    c->exitButton = picture(pack / "ui" / "exit_button.png");
    c->nameBox = picture(pack / "ui" / "name_box.png");
    c->sparkle = picture(pack / "ui" / "sparkle.png");
    if (!error->empty()) return nullptr;
    // The finding game's pictures and sounds: a pack made before the game lacks
    // them, and the rest of the app works without them.
    {
        std::string why;
        std::swap(why, *error);
        c->findButton = picture(pack / "ui" / "find_button.png");
        c->unfoundSticker = picture(pack / "ui" / "sticker_unfound.png");
        openGameSounds(pack, o, *c, log);
        if (!error->empty()) log.error("The finding game's pictures are not all there: " + *error);
        std::swap(why, *error);
    }

    std::string why;
    c->font = engine::text::FontChain::loadFaces(packFaces(pack, log), &why);
    if (!c->font) {
        *error = "no font of the pack could be loaded: " + why;
        return nullptr;
    }
    if (!why.empty()) log.error(why);
    std::string textWhy;
    std::string creditsData;
    if (!readPackText(pack / "credits.tsv", creditsData, &textWhy))
        log.error("The pack's credits.tsv is not read (" + textWhy + "): the credits box names only the app");
    std::string problems;
    c->credits = parseCredits(creditsData, &problems);
    if (!problems.empty()) log.error(problems);
    c->creditsText = "Animal Globe";
    if (!readPackText(pack / "privacy.txt", c->privacyText, &textWhy))
        log.error("The pack has no readable privacy.txt (" + textWhy + "): the privacy box stays empty");
    return c;
}

std::unique_ptr<SceneContent> generatedContent(double clipSeconds) {
    auto c = std::make_unique<SceneContent>();
    c->pictures.resize(kAnimals);
    c->calls.resize(kAnimals);
    // English, German, French and Russian have made-up recordings; Hebrew has none.
    const std::pair<int, const char*> madeUp[] = {{0, "en"}, {1, "de"}, {2, "fr"}, {6, "ru"}};
    for (const auto& [locale, folder] : madeUp)
        c->names[locale] = {folder, std::vector<engine::AudioClipPtr>(kAnimals)};
    for (const char* name : {"right", "wrong", "cheer"})
        c->sounds[name] = engine::makeSimulatedClip(std::string("sound/") + name, clipSeconds);
    for (const auto& named : c->names)
        c->sounds["finding/" + named.second.folder] =
            engine::makeSimulatedClip("finding/" + named.second.folder, clipSeconds);
    c->places.resize(kAnimals);
    for (int i = 0; i < kAnimals; ++i) {
        const auto u = static_cast<size_t>(i);
        c->calls[u] = engine::makeSimulatedClip("call/" + std::to_string(i), clipSeconds);
        for (auto& named : c->names)
            named.second.clips[u] = engine::makeSimulatedClip(
                "name/" + named.second.folder + "/" + std::to_string(i), clipSeconds);
        // An even spread (golden-angle spiral) keeps the figures apart.
        const double z = 1.0 - 2.0 * (i + 0.5) / kAnimals;
        c->places[u] = {static_cast<float>(std::asin(z) * 180.0 / M_PI),
                        static_cast<float>(std::fmod(i * 137.50776, 360.0) - 180.0)};
        c->creditPages[u] = "https://example.org/animal-globe/pictures/" + std::to_string(i);
    }
    c->creditsText = "Animal Globe";
    c->privacyText = "Animal Globe collects nothing and sends nothing.";
    c->generated = true;
    return c;
}

}  // namespace app
