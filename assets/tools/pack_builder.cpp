// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_builder.h"

#include <cstdio>
#include <map>

#include "engine/services/file_read.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include "contact_sheet.h"
#include "credits.h"
#include "credits_table.h"
#include "emoji.h"
#include "icon_sets.h"
#include "pack_steps.h"

namespace pack {

namespace {

namespace fs = std::filesystem;

// The icon sets that the manifest's pictures name, each read once.
std::vector<std::string> iconSetsUsed(const std::vector<AnimalRow>& animals) {
    std::vector<std::string> sets;
    for (const AnimalRow& a : animals) {
        const auto icon = parseIconName(a.picture);
        // A picture that parseIconName does not take for an icon adds nothing. The search keeps
        // each set once, in the order the manifest first names it.
        if (icon && std::find(sets.begin(), sets.end(), icon->set) == sets.end()) sets.push_back(icon->set);
    }
    return sets;
}

// Pictures and calls of every animal, shared out over `jobs` threads; each
// animal's card is kept in `cards`.
bool makeAnimals(const std::vector<AnimalRow>& animals, const BuildOptions& options, const IconSets& icons,
                 const fs::path& dir, int jobs, std::vector<Image>& cards, std::ostream& log) {
    // `next` is the work queue shared by the threads. Each `next++` hands out an index once, so
    // cards[i] has a single writer and needs no lock.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex logLock;
    // The vector gets its full size before the threads start, because they write through pointers
    // to its elements; resizing it while they run would leave those pointers dangling.
    cards.assign(animals.size(), Image{});
    auto worker = [&] {
        const EmojiFont emoji(options.emojiFont);  // FreeType faces are not shared between threads
        if (!emoji.ok()) {
            const std::lock_guard lock(logLock);
            log << "error: " << emoji.error() << "\n";
            failed = true;
            return;
        }
        const PictureSources pictures{emoji, icons, options.artDir};
        // `failed` is looked at before each animal, so after an error the other threads finish the
        // one in hand and stop. With three animals and two threads, 0 and 1 go out first, 2 goes
        // to whichever thread is free next, and later fetches give 3 or more and end the loops.
        for (size_t i = next++; i < animals.size() && !failed; i = next++) {
            std::string error, warning;
            // A failed picture skips the call, so `error` still holds the picture's reason.
            const bool ok = makeAnimalPicture(animals[i], pictures, dir, &cards[i], &error) &&
                            makeAnimalCall(animals[i], dir, &warning, &error);
            // The lock is taken after the slow work, not around it. It keeps an animal's warning
            // and error together in the log, which the workers share.
            const std::lock_guard lock(logLock);
            if (!warning.empty()) log << "warning: " << warning << "\n";
            if (!ok) {
                log << "error: " << error << "\n";
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
    // The workers use this function's locals by reference, so they must all end before it returns.
    // After the joins `failed` is final and `cards` can be read without a lock.
    for (std::thread& t : threads) t.join();
    return !failed;
}

// The contact sheets go beside the pack, written only when they are asked for.
bool writeContactSheet(const BuildOptions& options, const std::vector<AnimalRow>& animals,
                       const std::vector<SourceRow>& sources, const std::vector<Image>& cards,
                       std::ostream& log) {
    if (options.contactSheet.empty() && options.lookAlikeSheet.empty()) return true;
    fs::path font;
    for (const SourceRow& s : sources) {
        if (font.empty() && (s.use == "font:bold" || s.use == "font:both")) font = s.source;
    }
    std::string error;
    if (!options.contactSheet.empty()) {
        if (!savePng(makeContactSheet(animals, cards, font), options.contactSheet, &error)) {
            log << "error: " << error << "\n";
            return false;
        }
        log << "contact sheet written to " << options.contactSheet.string() << "\n";
    }
    if (!options.lookAlikeSheet.empty()) {
        if (!savePng(makeLookAlikeSheet(animals, cards, font), options.lookAlikeSheet, &error)) {
            log << "error: " << error << "\n";
            return false;
        }
        log << "look-alike sheet written to " << options.lookAlikeSheet.string() << "\n";
    }
    return true;
}

bool copyManifest(const fs::path& from, const fs::path& to, std::ostream& log) {
    std::error_code ec;
    // With an error code passed in, a file system failure ends up in the log and as false instead
    // of as an exception.
    if (fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return true;
    log << "error: cannot copy " << from.string() << ": " << ec.message() << "\n";
    return false;
}

// The credit text of each picture drawn for the app, as art/<drawing>.txt: what
// the app shows for such a picture instead of a web page.
bool writeDrawingCredits(const std::vector<AnimalRow>& animals, const fs::path& artDir, const fs::path& dir,
                         std::ostream& log) {
    for (const AnimalRow& a : animals) {
        // Credit pages that are not plain art names come back empty and need no text file.
        const std::string drawing = artFileName(a.creditPage);
        if (drawing.empty()) continue;
        std::ifstream in(artDir / drawing, std::ios::binary);
        std::stringstream svg;
        svg << in.rdbuf();
        std::string error;
        // Copying through rdbuf() leaves the state of `in` alone, so testing it here still tells
        // whether the file opened. An empty credit stands for failure in both cases and stops at
        // this animal.
        const std::string credit = in ? drawingCredit(a, svg.str(), &error) : std::string();
        if (!in) error = "cannot read " + (artDir / drawing).string();
        if (credit.empty()) {
            log << "error: animal " << a.index << ": " << error << "\n";
            return false;
        }
        // The drawing tapir.svg gets its credit in tapir.txt. Animals that share a drawing share
        // this file, and the last row's text stays.
        const fs::path out = dir / fs::path(drawing).replace_extension(".txt");
        std::ofstream file(out, std::ios::binary);
        file << credit;
        if (!file) {
            log << "error: cannot write " << out.string() << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

bool buildPack(const BuildOptions& options, std::ostream& log) {
    std::vector<std::string> errors;
    const std::vector<AnimalRow> animals = readAnimals(options.animals, errors);
    const std::vector<SourceRow> sources = readSources(options.sources, errors);
    const ReadingTable readings = options.pronunciations.empty()
                                      ? ReadingTable{}
                                      : readingTable(readPronunciations(options.pronunciations, errors));
    if (!errors.empty()) {
        for (const std::string& e : errors) log << "error: " << e << "\n";
        return false;
    }
    const fs::path scratch = options.out.string() + ".tmp";
    std::error_code ec;
    fs::remove_all(scratch, ec);
    for (const char* sub : {"pictures", "calls", "names", "fonts", "textures", "ui", "art"}) {
        fs::create_directories(scratch / sub, ec);
        if (ec) {
            log << "error: cannot create " << (scratch / sub).string() << ": " << ec.message() << "\n";
            return false;
        }
    }
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int jobs = std::max(1, options.jobs > 0 ? options.jobs : cores);

    // espeak-ng runs on a thread of its own while the other threads make pictures and calls.
    std::ostringstream namesLog;
    bool namesOk = false;
    std::thread names([&] { namesOk = makeNames(sources, readings, options.recordings, scratch, namesLog); });
    const IconSets icons(options.iconSets, iconSetsUsed(animals));
    std::vector<Image> cards;
    bool ok = makeAnimals(animals, options, icons, scratch, std::max(1, jobs - 1), cards, log) &&
              makeSourceFiles(sources, scratch, log) &&
              copyManifest(options.animals, scratch / "animals.tsv", log) &&
              copyManifest(options.sources, scratch / "sources.tsv", log) &&
              writeDrawingCredits(animals, options.artDir, scratch / "art", log);
    names.join();
    log << namesLog.str();
    ok = ok && namesOk;
    if (ok) {
        std::ofstream credits(scratch / "credits.tsv");
        credits << creditsData(animals, sources);
        ok = static_cast<bool>(credits);
        if (!ok) log << "error: cannot write credits.tsv\n";
    }
    if (ok) {
        std::ofstream table(scratch / "CREDITS");
        table << creditsTable(animals, sources);
        ok = static_cast<bool>(table);
        if (!ok) log << "error: cannot write CREDITS\n";
    }
    if (!ok) {
        fs::remove_all(scratch, ec);
        return false;
    }
    fs::remove_all(options.out, ec);
    fs::rename(scratch, options.out, ec);
    if (ec) {
        log << "error: cannot move the pack to " << options.out.string() << ": " << ec.message() << "\n";
        return false;
    }
    log << "asset pack written to " << options.out.string() << "\n";
    return writeContactSheet(options, animals, sources, cards, log);
}

bool writeChecksums(const fs::path& dir, std::ostream& log) {
    std::map<std::string, std::uint32_t> sums;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = fs::relative(it->path(), dir, ec).generic_string();
        if (ec || name == "checksums.tsv") continue;
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!engine::readRegularFile(it->path().string(), std::size_t{1} << 30, bytes, &error)) {
            log << "error: " << error << "\n";
            return false;
        }
        sums[name] = engine::crc32(bytes);
    }
    if (ec) {
        log << "error: cannot list " << dir.string() << ": " << ec.message() << "\n";
        return false;
    }
    std::ofstream out(dir / "checksums.tsv", std::ios::binary | std::ios::trunc);
    for (const auto& [name, sum] : sums) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", sum);
        out << name << '\t' << hex << '\n';
    }
    if (!out.flush()) {
        log << "error: cannot write " << (dir / "checksums.tsv").string() << "\n";
        return false;
    }
    return true;
}

}  // namespace pack
