#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/text/font_chain.h"

namespace engine::text {

std::vector<std::string> defaultFaceFiles(bool bold) {
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::string weight = bold ? "Bold" : "Regular";
    const auto notoPair = [&](const std::string& family) {
        return std::vector<std::string>{noto + family + "-" + weight + ".ttf",
                                        noto + family + "-Regular.ttf"};
    };
    std::vector<std::vector<std::string>> slots = {
        {noto + "NotoSans-" + weight + ".ttf", noto + "NotoSans-Regular.ttf",
         std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans") + (bold ? "-Bold" : "") + ".ttf"},
        notoPair("NotoSansHebrew"),
        {noto + "NotoSansArabic-" + weight + ".ttf", noto + "NotoNaskhArabic-" + weight + ".ttf",
         noto + "NotoSansArabic-Regular.ttf", noto + "NotoNaskhArabic-Regular.ttf"},
        notoPair("NotoSansDevanagari"),
        notoPair("NotoSansThai"),
        // Chinese and Japanese; it has no bold, nor (but for three syllables) Hangul.
        {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
         "/usr/share/fonts/truetype/droid/DroidSansFallback.ttf"},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
         "/usr/share/fonts/opentype/noto/NotoSansCJK-" + weight + ".ttc",
         "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
         std::string("/usr/share/fonts/truetype/nanum/NanumGothic") + (bold ? "Bold" : "") + ".ttf",
         "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"},
    };
    std::vector<std::string> files;
    for (const auto& candidates : slots) {
        for (const std::string& path : candidates) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec)) {
                files.push_back(path);
                break;
            }
        }
    }
    return files;
}

}  // namespace engine::text
