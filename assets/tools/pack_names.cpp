#include <filesystem>
#include <system_error>

#include "data/names_table.h"
#include "pack_steps.h"
#include "speech.h"

namespace pack {

namespace {

namespace fs = std::filesystem;

// The recorded-name languages and their rows of the names table.
struct NameLanguage {
    const char* folder;
    int locale;
};
constexpr NameLanguage kLanguages[] = {{"en", 0}, {"de", 1}, {"fr", 2}, {"ru", 6}, {"iw", 7}};

// The recording of `folder/NNN.wav` when there is a readable one.
std::optional<fs::path> recordingFor(const std::optional<fs::path>& recordings, const std::string& folder,
                                     int animal, std::ostream& log) {
    if (!recordings) return std::nullopt;
    const fs::path file = *recordings / folder / (threeDigits(animal) + ".wav");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::string why;
    if (!readWav(file, &why)) {
        log << "warning: " << why << "; the synthesised name is used instead\n";
        return std::nullopt;
    }
    return file;
}

}  // namespace

bool makeNames(const std::vector<SourceRow>& sources, const std::optional<fs::path>& recordings,
               const fs::path& dir, std::ostream& log) {
    std::optional<Speaker> speaker;
    for (const NameLanguage& language : kLanguages) {
        const std::string folder = std::string("names/") + language.folder + "/";
        const SourceRow* voiceRow = nullptr;
        for (const SourceRow& s : sources) {
            if (s.use == "names" && s.file == folder) voiceRow = &s;
        }
        std::string voice;
        if (voiceRow != nullptr) voice = voiceRow->source.substr(std::string("espeak-ng:").size());
        std::error_code ec;
        fs::create_directories(dir / folder, ec);
        int recorded = 0, spoken = 0;
        bool voiceReady = false;
        for (int animal = 0; animal < kAnimalCount; ++animal) {
            const fs::path target = dir / folder / (threeDigits(animal) + ".wav");
            if (const auto recording = recordingFor(recordings, language.folder, animal, log)) {
                if (!fs::copy_file(*recording, target, fs::copy_options::overwrite_existing, ec)) {
                    log << "error: cannot copy " << recording->string() << ": " << ec.message() << "\n";
                    return false;
                }
                ++recorded;
                continue;
            }
            if (voice.empty()) continue;  // no voice for this language: the app plays the call instead
            if (!voiceReady) {
                if (!speaker) speaker.emplace();
                std::string why;
                if (!speaker->ok() || !speaker->setVoice(voice, &why)) {
                    log << "error: " << (speaker->ok() ? why : speaker->error()) << "\n";
                    return false;
                }
                voiceReady = true;
            }
            std::string why;
            const std::string name(data::readingOrderName(language.locale, animal));
            const Sound said = speaker->speak(name, &why);
            if (said.samples.empty() || !writeWav(finishNameClip(said), target, &why)) {
                log << "error: " << language.folder << " name of animal " << animal << ": " << why << "\n";
                return false;
            }
            ++spoken;
        }
        if (recorded + spoken == 0) fs::remove(dir / folder, ec);
        if (recorded + spoken > 0) {
            log << "names/" << language.folder << ": " << spoken << " spoken by espeak-ng, " << recorded
                << " recorded\n";
        }
    }
    return true;
}

}  // namespace pack
