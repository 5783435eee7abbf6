#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/text/font_chain.h"

namespace engine::text {

std::vector<std::string> defaultFaceFiles(bool bold) {
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::string cjk = "/usr/share/fonts/opentype/noto/";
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
        // Han, kana and Hangul from Noto Sans CJK, which has a bold weight. Where it
        // is not installed, older faces without bold stand in: one for Chinese and
        // Japanese, and one more for Hangul.
        {cjk + "NotoSansCJK-" + weight + ".ttc", cjk + "NotoSansCJK-Regular.ttc",
         "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
         "/usr/share/fonts/truetype/droid/DroidSansFallback.ttf"},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
         std::string("/usr/share/fonts/truetype/nanum/NanumGothic") + (bold ? "Bold" : "") + ".ttf",
         "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"},
    };
    std::vector<std::string> files;
    for (const auto& candidates : slots) {
        // Noto Sans CJK has Hangul too: the Korean stand-in is then not needed.
        if (&candidates == &slots.back() && !files.empty() && files.back().starts_with(cjk)) break;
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

std::shared_ptr<const FontChain> defaultFontChain(std::string* error) {
    static std::string why;
    static const std::shared_ptr<const FontChain> chain = FontChain::load(defaultFaceFiles(true), &why);
    if (error != nullptr) *error = why;
    return chain;
}

}  // namespace engine::text
