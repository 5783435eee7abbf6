// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every seed of every fuzz target through its entry point once. An entry
// point aborts when a reader breaks its contract, so reaching the end is the
// pass; a reader without seeds fails.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define ENTRY(reader) extern "C" int reader##_entry(const std::uint8_t* data, std::size_t size);
ENTRY(input_script)
ENTRY(preference_file)
ENTRY(settings)
ENTRY(credits)
ENTRY(pack_manifest)
ENTRY(names_file)
ENTRY(wav)
ENTRY(clip)
#undef ENTRY

namespace {

struct Reader {
    const char* name;
    int (*entry)(const std::uint8_t*, std::size_t);
};

constexpr Reader kReaders[] = {{"input_script", input_script_entry},
                               {"preference_file", preference_file_entry},
                               {"settings", settings_entry},
                               {"pack_manifest", pack_manifest_entry},
                               {"names_file", names_file_entry},
                               {"wav", wav_entry},
                               {"clip", clip_entry},
                               {"credits", credits_entry}};

}  // namespace

int main() {
    int failures = 0;
    for (const Reader& reader : kReaders) {
        const std::filesystem::path folder = std::filesystem::path(GLOBE_FUZZ_CORPUS_DIR) / reader.name;
        int seeds = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
            reader.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++seeds;
        }
        std::printf("%s: %d seeds\n", reader.name, seeds);
        if (seeds == 0) {
            std::fprintf(stderr, "no seeds in %s\n", folder.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
