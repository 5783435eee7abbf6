// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own version of the library function that SDL reads the pixel
// ratio with: the canvas's backing store follows the screen's pixels (sharp on
// a phone's 3x screen), up to a limit past which the GPU would draw many more
// pixels than an eye at a tablet's distance can tell apart.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: "d",
  emscripten_get_device_pixel_ratio: function() {
    // At most 3 device pixels per CSS pixel, and at most about 4.2 million
    // pixels in all (2560x1640: a 390x844 phone at 3x has 3 million; a large
    // tablet at 2x would have 5.6 million and gets a ratio of about 1.7).
    // The page may ask for less (index.html?pixel-ratio=1: an old tablet's GPU).
    var kMaxRatio = Math.min(3, Module["maxPixelRatio"] || 3);
    var kMaxPixels = 4.2e6;
    var ratio = (typeof devicePixelRatio === "number" && devicePixelRatio) || 1;
    var canvas = Module["canvas"];
    var w = (canvas && canvas.clientWidth) || innerWidth;
    var h = (canvas && canvas.clientHeight) || innerHeight;
    var byArea = Math.sqrt(kMaxPixels / Math.max(1, w * h));
    return Math.max(1, Math.min(ratio, kMaxRatio, byArea));
  },
});
