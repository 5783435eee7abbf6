// SPDX-License-Identifier: GPL-3.0-or-later
// The pack's drawn pictures other than the cards: the sky behind the globe,
// the two sound buttons, the exit button, the boxes and the effects' sparkle.
#pragma once

#include <filesystem>
#include <string>

#include "image.h"

namespace pack {

// Deep blue night sky with soft stars, 2048 x 1024.
Image makeBackground();
// Say-the-name-again: a speech bubble with letters, 256 x 256. The letters are
// drawn with `letterFont`; without it the bubble shows three dots.
Image makeNameButton(const std::filesystem::path& letterFont);
// Play-the-call-again: a loudspeaker with sound waves, 256 x 256.
Image makeVoiceButton();
// A round close button with a white cross, 256 x 256.
Image makeExitButton();
// The soft light background of the credits and language boxes (blue text goes on it), 512 x 512.
Image makeCreditsBox();
// A rounded box, 512 x 160.
Image makeNameBox();
// Start the finding game: a magnifying glass on the round button, 256 x 256.
Image makeFindButton();
// A sticker not found yet: a grey card with a paw print, 256 x 256, the same
// rounded card shape as the found stickers' pictures.
Image makeUnfoundSticker();
// A white four-pointed twinkle with a soft glow, the particle of the tap and timed effects, 128 x 128.
Image makeSparkle();

// Draws one line of Latin `text` with FreeType, its ink centred on (cx, cy),
// `pixels` high, in `colour`; false when the font cannot be read or nothing shows.
bool drawText(Image& image, const std::filesystem::path& fontFile, const std::string& text, float cx,
              float cy, int pixels, Colour colour);

// The picture that the sources manifest names with made:<kind>; empty for an unknown kind.
Image makeUiPicture(const std::string& kind, const std::filesystem::path& letterFont);

}  // namespace pack
