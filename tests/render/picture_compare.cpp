// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_compare.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace render_test {

// Checks a drawn frame against a stored PNG and, when too many pixels differ, leaves pictures of
// the result behind. matchesGolden loads the reference, makes sure the sizes agree and then lets
// compare count the pixels whose worst colour channel is off by more than channelDelta; a
// difference equal to it still passes, and alpha is ignored. The share is what gets judged: 64
// such pixels in a 320x200 frame give 0.001. With no pixels to compare the share is 1.0, so an
// empty picture never counts as a match.
Difference compare(const Picture& actual, const Picture& expected, int channelDelta) {
    Difference d;
    const std::size_t n = std::min(actual.rgba.size(), expected.rgba.size()) / 4;
    for (std::size_t i = 0; i < n; ++i) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int{actual.rgba[i * 4 + c]} - int{expected.rgba[i * 4 + c]}));
        d.largest = std::max(d.largest, worst);
        if (worst > channelDelta) ++d.pixels;
    }
    d.share = n == 0 ? 1.0 : static_cast<double>(d.pixels) / static_cast<double>(n);
    return d;
}

// A failed load gives a picture with empty rgba, which is how matchesGolden recognises a missing
// reference.
Picture loadPicture(const std::string& path, std::string* error) {
    Picture p;
    if (auto t = engine::loadTexture(path, error)) {
        p.width = t->width;
        p.height = t->height;
        p.rgba = t->rgba;
    }
    return p;
}

bool savePicture(const std::string& path, const Picture& p) {
    // The stride of width * 4 means rows are packed without padding, four bytes to a pixel.
    return stbi_write_png(path.c_str(), p.width, p.height, 4, p.rgba.data(), p.width * 4) != 0;
}

::testing::AssertionResult matchesGolden(const Picture& actual, const std::string& name, int channelDelta,
                                         double maxShare) {
    const std::string golden = std::string(GLOBE_TEST_DATA_DIR) + "/golden/" + name + ".png";
    const char* update = std::getenv("GLOBE_UPDATE_GOLDEN");
    // Only the exact value "1" switches to writing. The frame then replaces the reference and the
    // test passes without any comparison.
    if (update != nullptr && std::strcmp(update, "1") == 0) {
        if (!savePicture(golden, actual)) return ::testing::AssertionFailure() << "cannot write " << golden;
        std::printf("wrote the reference picture %s\n", golden.c_str());
        return ::testing::AssertionSuccess();
    }
    std::string error;
    const Picture expected = loadPicture(golden, &error);
    if (expected.rgba.empty())
        return ::testing::AssertionFailure() << "no reference picture (" << error
                                             << "); run the test with GLOBE_UPDATE_GOLDEN=1 to make it";
    // This must come before compare, which looks only at the shared length: 320x200 and 200x320
    // hold equally many pixels and would be matched up wrongly.
    if (expected.width != actual.width || expected.height != actual.height)
        return ::testing::AssertionFailure()
               << "frame is " << actual.width << "x" << actual.height << ", the reference " << expected.width
               << "x" << expected.height;
    const Difference d = compare(actual, expected, channelDelta);
    if (d.share <= maxShare) return ::testing::AssertionSuccess();

    // Keep what was drawn and where it differs, for a person to look at.
    const std::string base = std::filesystem::current_path() / ("render-" + name);
    // The copy supplies the size; the loop then overwrites every pixel.
    Picture diff = actual;
    for (std::size_t i = 0; i + 3 < diff.rgba.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int{actual.rgba[i + c]} - int{expected.rgba[i + c]}));
        const bool off = worst > channelDelta;
        // Pixels over the limit turn pure red, and the rest keep a quarter of their brightness
        // (200 becomes 50), so the red stands out while the scene stays recognisable.
        diff.rgba[i] = off ? 255 : static_cast<std::uint8_t>(actual.rgba[i] / 4);
        diff.rgba[i + 1] = off ? 0 : static_cast<std::uint8_t>(actual.rgba[i + 1] / 4);
        diff.rgba[i + 2] = off ? 0 : static_cast<std::uint8_t>(actual.rgba[i + 2] / 4);
        diff.rgba[i + 3] = 255;
    }
    savePicture(base + "-actual.png", actual);
    savePicture(base + "-diff.png", diff);
    return ::testing::AssertionFailure()
           << d.pixels << " pixels (" << d.share * 100 << "%) differ by more than " << channelDelta
           << " from " << golden << " (allowed " << maxShare * 100 << "%; largest difference " << d.largest
           << "); see " << base << "-actual.png and -diff.png";
}

}  // namespace render_test
