// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "activities/finding/phrases.h"
#include "data/languages.h"
#include "data/names_table.h"
#include "pack_steps.h"
#include "pronunciations.h"
#include "speech.h"

namespace pack {

namespace {

namespace fs = std::filesystem;

// One language of names/: where its clips go, the row of the names table, and the
// espeak-ng voice that says them (empty: recordings only).
struct NameLanguage {
    std::string folder;
    // The number from localeOfNamesFolder, 0 for English. It selects the names to speak and orders
    // the rows of index.tsv.
    int locale = 0;
    std::string voice;
};

// Names that last longer than this at the children's rate are said at kQuickRate.
constexpr double kLongestCalmName = 2.2;
constexpr int kQuickRate = 190;

// The recording of `folder/NNN.wav` when there is a readable one.
std::optional<Sound> recordingFor(const std::optional<fs::path>& recordings, const std::string& folder,
                                  int animal, std::ostream& log) {
    if (!recordings) return std::nullopt;
    const fs::path file = *recordings / folder / (threeDigits(animal) + ".wav");
    std::error_code ec;
    // A missing recording is normal and passes without a word. A file that is there but cannot be
    // read gives a warning below, and both cases return nothing so that makeNames turns to the
    // voice.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::string why;
    auto sound = readWav(file, &why);
    if (!sound) log << "warning: " << why << "; the synthesised name is used instead\n";
    return sound;
}

// The languages of sources.tsv's names rows, then the further folders of the recordings.
std::optional<std::vector<NameLanguage>> nameLanguages(const std::vector<SourceRow>& sources,
                                                       const std::optional<fs::path>& recordings,
                                                       std::ostream& log) {
    std::vector<NameLanguage> languages;
    bool ok = true;
    // Keeps each folder to one entry. The manifest rows are added first, so a recordings folder of
    // the same name does not displace the entry that carries the voice.
    auto known = [&](const std::string& folder) {
        return std::any_of(languages.begin(), languages.end(),
                           [&](const NameLanguage& l) { return l.folder == folder; });
    };
    for (const SourceRow& s : sources) {
        if (s.use != "names") continue;
        // The file "names/es/" loses its slash and then the six characters of "names/", leaving
        // "es". A row outside names/ leaves an empty name, which has no locale and is rejected
        // below.
        const std::string folder = s.file.substr(0, s.file.size() - (s.file.ends_with('/') ? 1 : 0));
        const std::string name = folder.starts_with("names/") ? folder.substr(6) : "";
        const auto locale = localeOfNamesFolder(name);
        if (!locale || !s.source.starts_with("espeak-ng:") || known(name)) {
            log << "error: sources.tsv:" << s.line
                << ": a names row is names/<folder>/ of one language (en or a "
                << "locale folder prefix such as es, cz, zh-CN), once, spoken by espeak-ng:<voice>\n";
            // The loop goes on after a bad row so that all of them are logged before the function
            // gives up.
            ok = false;
            continue;
        }
        languages.push_back({name, *locale, s.source.substr(std::string("espeak-ng:").size())});
    }
    std::error_code ec;
    if (recordings && fs::is_directory(*recordings, ec)) {
        for (const auto& entry : fs::directory_iterator(*recordings, ec)) {
            const std::string folder = entry.path().filename().string();
            const auto locale = localeOfNamesFolder(folder);
            // Other files and folders that name no locale are passed over without a warning. The
            // empty voice means that animals without a recording stay silent in this language.
            if (entry.is_directory() && locale && !known(folder)) languages.push_back({folder, *locale, ""});
        }
    }
    if (!ok) return std::nullopt;
    // Directory iteration has no fixed order, so sorting by locale keeps the output the same from
    // one machine to another.
    std::sort(languages.begin(), languages.end(),
              [](const NameLanguage& a, const NameLanguage& b) { return a.locale < b.locale; });
    return languages;
}

}  // namespace

// The table's prefixes end in a slash, so "es" is compared as "es/". English is answered before
// the table is searched, and an empty or unknown folder gives nothing.
std::optional<int> localeOfNamesFolder(const std::string& folder) {
    if (folder == "en") return 0;
    if (folder.empty()) return std::nullopt;
    for (const data::LocaleInfo& l : data::localeTable()) {
        if (l.folderPrefix == folder + "/") return l.number;
    }
    return std::nullopt;
}

// The finding game's "Where is the ...?" of a language, said by the voice of
// its names into finding/<folder>.ogg; a language without a phrase gets none.
static bool makePhraseClip(const NameLanguage& language, Speaker& speaker, bool voiceReady,
                           const fs::path& dir, std::ostream& log) {
    const auto phrase = finding::Phrases::builtIn().of(data::LanguageId{language.locale});
    if (!phrase || phrase->folder != language.folder) return true;
    std::string why;
    if (!voiceReady && !speaker.setVoice(language.voice, &why)) {
        log << "error: " << why << "\n";
        return false;
    }
    const std::string text = phrase->reading.empty() ? phrase->text : phrase->reading;
    const Sound said = speaker.speak(text, &why, isPhonemeReading(text));
    const Sound clip = said.samples.empty() ? Sound{} : finishNameClip(said);
    const std::string fault = said.samples.empty() ? why : nameClipFault(clip);
    const std::string what = "finding/" + language.folder + ".ogg";
    if (!fault.empty()) {
        log << "error: " << what << " \"" << text << "\" " << fault << "\n";
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir / "finding", ec);
    if (!writeClip(clip, dir / what, &why)) {
        log << "error: " << why << "\n";
        return false;
    }
    return true;
}

bool makeNames(const std::vector<SourceRow>& sources, const ReadingTable& readings,
               const std::optional<fs::path>& recordings, const fs::path& dir, std::ostream& log) {
    const auto languages = nameLanguages(sources, recordings, log);
    if (!languages) return false;
    std::optional<Speaker> speaker;
    std::ofstream index(dir / "names" / "index.tsv");
    index << "locale\tfolder\tsource\n";
    bool ok = true;
    std::vector<const Pronunciation*> used;
    for (const NameLanguage& language : *languages) {
        const fs::path folder = dir / "names" / language.folder;
        std::error_code ec;
        fs::create_directories(folder, ec);
        int recorded = 0, spoken = 0;
        bool voiceReady = false;
        for (int animal = 0; animal < kAnimalCount; ++animal) {
            const fs::path target = folder / (threeDigits(animal) + ".ogg");
            const std::string what = "names/" + language.folder + "/" + threeDigits(animal);
            std::string why;
            if (const auto recording = recordingFor(recordings, language.folder, animal, log)) {
                if (!writeClip(finishNameClip(*recording), target, &why)) {
                    log << "error: " << why << "\n";
                    return false;
                }
                ++recorded;
                continue;
            }
            if (language.voice.empty())
                continue;  // no voice for this language: the app plays the call instead
            if (!voiceReady) {
                if (!speaker) speaker.emplace();
                if (!speaker->ok() || !speaker->setVoice(language.voice, &why)) {
                    log << "error: " << (speaker->ok() ? why : speaker->error()) << "\n";
                    return false;
                }
                voiceReady = true;
            }
            const std::string name(data::readingOrderName(language.locale, animal));
            std::string text = name;
            bool phonemes = false;
            if (const auto found = readings.find({language.folder, animal}); found != readings.end()) {
                used.push_back(&found->second);
                if (found->second.name == name) {
                    text = found->second.reading;
                    phonemes = isPhonemeReading(text);
                } else {
                    log << "warning: pronunciations.tsv:" << found->second.line << ": " << what
                        << " is now \"" << name << "\", not \"" << found->second.name
                        << "\": the reading is not used\n";
                }
            }
            Sound said = speaker->speak(text, &why, phonemes);
            Sound clip = said.samples.empty() ? Sound{} : finishNameClip(said);
            if (clip.seconds() > kLongestCalmName) {
                // The call cuts a name off 2.5 s after the card arrives: a long name is said faster.
                speaker->setRate(kQuickRate);
                said = speaker->speak(text, &why, phonemes);
                clip = said.samples.empty() ? Sound{} : finishNameClip(said);
                speaker->setRate(Speaker::kChildRate);
            }
            std::string fault = said.samples.empty() ? why : nameClipFault(clip);
            if (fault.empty() && !phonemes) fault = readingFault(text, speaker->phonemes(text));
            if (!fault.empty()) {
                // Every faulty name is reported, so that one build lists all the readings to add.
                log << "error: " << what << " \"" << text << "\" " << fault << " (give it a reading in "
                    << "assets/pronunciations.tsv)\n";
                ok = false;
                continue;
            }
            if (!writeClip(clip, target, &why)) {
                log << "error: " << why << "\n";
                return false;
            }
            ++spoken;
        }
        if (recorded + spoken == 0) {
            fs::remove(folder, ec);
            continue;
        }
        if (!language.voice.empty()) {
            if (!speaker) speaker.emplace();
            if (!makePhraseClip(language, *speaker, voiceReady, dir, log)) ok = false;
        }
        index << language.locale << "\t" << language.folder << "\t"
              << (language.voice.empty() ? "recordings" : "espeak-ng:" + language.voice) << "\n";
        log << "names/" << language.folder << ": " << spoken << " spoken by espeak-ng, " << recorded
            << " recorded\n";
    }
    for (const auto& [key, p] : readings) {
        if (std::find(used.begin(), used.end(), &p) == used.end())
            log << "warning: pronunciations.tsv:" << p.line << ": no names/" << p.folder
                << "/ is spoken; unused\n";
    }
    if (!index) {
        log << "error: cannot write names/index.tsv\n";
        return false;
    }
    return ok;
}

}  // namespace pack
