// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the built-in names as names files, one per folder prefix, for translators to start from.

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <pugixml.hpp>

#include "data/languages.h"
#include "data/names_table.h"

namespace data {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNamesFileName = "animals_list.xml";

// The names file of one row: a root element with one item per animal, each preceded by a
// comment with its index and English key.
std::string namesDocument(const LocaleInfo& info, const std::vector<std::string>& stored) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    const std::string heading = " Animal names: " + std::string(info.englishName) + ", locale " +
                                std::to_string(info.number) + ". One item per animal, in index order. ";
    doc.append_child(pugi::node_comment).set_value(heading.c_str());
    pugi::xml_node root = doc.append_child("animals");
    for (int animal = 0; animal < kAnimalCount; ++animal) {
        std::string key = " ";
        key += std::to_string(animal);
        key += ' ';
        key += readingOrderName(0, animal);
        key += ' ';
        root.append_child(pugi::node_comment).set_value(key.c_str());
        const std::string& name = stored[static_cast<std::size_t>(info.number * kAnimalCount + animal)];
        root.append_child("item").text().set(name.c_str());
    }
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

// Writes text to path through a temporary file beside it, so a failed write leaves no half file.
bool writeWhole(const fs::path& path, const std::string& text, std::string* error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        if (error) *error = "cannot create folder " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            if (error) *error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        if (error) *error = "cannot write " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

bool writeNamesFiles(const fs::path& dir, std::string* error, int* filesWritten) {
    if (filesWritten) *filesWritten = 0;
    const std::vector<std::string> stored = buildStoredNamesTable();
    for (const LocaleInfo& info : localeTable()) {
        if (!info.hasFolderPrefix) continue;
        // The prefix comes from the built-in table, never from outside input.
        const fs::path path = dir / (std::string(info.folderPrefix) + std::string(kNamesFileName));
        if (!writeWhole(path, namesDocument(info, stored), error)) return false;
        if (filesWritten) ++*filesWritten;
    }
    return true;
}

}  // namespace data
