// SPDX-License-Identifier: GPL-3.0-or-later
// assets/pronunciations.tsv: how the voice is to read a name it cannot read as
// written (a Japanese kanji name in kana, a Chinese name in pinyin, an Arabic
// name with its vowels marked, a Hebrew name in phonemes). Tab-separated with a
// header row.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pack {

struct Pronunciation {
    int line = 0;
    std::string folder;   // the names folder of the language: "ja", "zh-CN"
    int index = 0;        // animal index 0..kAnimalCount-1
    std::string name;     // the name as the names table writes it (reading order)
    std::string reading;  // what the voice is given instead: text, or [[phonemes]]
};

// True for a reading written as espeak-ng phonemes of the voice, "[[gam'al]]": for a
// language whose voice cannot be given its stress in writing. Only the table's
// readings are ever spoken as phonemes; a name is always plain text.
bool isPhonemeReading(const std::string& reading);

// Rows read from the text; each fault is appended to `errors` as "name:line: what is wrong".
std::vector<Pronunciation> parsePronunciations(const std::string& text, const std::string& name,
                                               std::vector<std::string>& errors);
std::vector<Pronunciation> readPronunciations(const std::filesystem::path& file,
                                              std::vector<std::string>& errors);

// The readings by (folder, animal index).
using ReadingTable = std::map<std::pair<std::string, int>, Pronunciation>;
ReadingTable readingTable(const std::vector<Pronunciation>& rows);

}  // namespace pack
