// SPDX-License-Identifier: GPL-3.0-or-later
#include "credits_table.h"

#include <sstream>

namespace pack {

namespace {

// "same-as-app" in the manifests: made for the app, under its own licence.
std::string licenceName(const std::string& licence) {
    // Writes the manifests out as tab-separated text, animals first and then the other files, in
    // the order of the rows given. Both tables pass their licences through one helper, so the
    // manifest's shorthand does not reach the reader.
    return licence == "same-as-app" ? "GPL-3+ (made for this app)" : licence;
}

}  // namespace

std::string creditsTable(const std::vector<AnimalRow>& animals, const std::vector<SourceRow>& sources) {
    std::ostringstream out;
    out << "Animal Globe: where the pictures, calls, voices and letters come from\n"
           "The app itself is free software under the GNU GPL, version 3 or later.\n\n"
           "Animals\n"
           "index\tanimal\tpicture\tpicture package\tpicture licence\tcall\tcall package\tcall licence\t"
           "credit page\n";
    for (const AnimalRow& a : animals) {
        // The nine fields must keep the order of the header above. They go out unescaped, so none
        // may hold a tab or line break.
        out << a.index << '\t' << a.key << '\t' << a.picture << '\t' << a.picturePackage << '\t'
            << licenceName(a.pictureLicence) << '\t' << a.call << '\t' << a.callPackage << '\t'
            << licenceName(a.callLicence) << '\t' << a.creditPage << '\n';
    }
    out << "\nOther files\nfile\tsource\tpackage\tlicence\n";
    // Every source row is listed, whatever its use.
    for (const SourceRow& s : sources) {
        out << s.file << '\t' << s.source << '\t' << s.package << '\t' << licenceName(s.licence) << '\n';
    }
    return out.str();
}

}  // namespace pack
