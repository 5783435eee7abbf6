// SPDX-License-Identifier: GPL-3.0-or-later
// On an X window the spinning globe is drawn again only where it, its cards
// and the sparks were or are, and the window keeps the rest of the frame
// before: what the window system shows is the whole frame all the same, as
// the globe spins, as a tapped card flies to the front over the buttons, and
// after a box opened over everything and closed again. The first frame, which
// draws the sky straight in instead of copying it, shows the same picture.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/render_list.h"
#include "render_world.h"
#include "sdl_events.h"

// Last: Xlib's macros (None, Bool, Status) would clash with names above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace render_test {
namespace {

constexpr engine::Vec2 kSize{480, 320};

// The window's pixels as the X server holds them (RGB; alpha 255).
Picture shownOnWindow(engine::SdlBackend& backend) {
    Picture p;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(backend.window(), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return p;
    Display* display = info.info.x11.display;
    XSync(display, False);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return p;
    p.width = attributes.width;
    p.height = attributes.height;
    p.rgba.reserve(static_cast<std::size_t>(p.width) * p.height * 4);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            p.rgba.insert(p.rgba.end(), {static_cast<std::uint8_t>((pixel & image->red_mask) >> 16),
                                         static_cast<std::uint8_t>((pixel & image->green_mask) >> 8),
                                         static_cast<std::uint8_t>(pixel & image->blue_mask), 255});
        }
    XDestroyImage(image);
    return p;
}

// How many pixels of the window differ from the whole frame drawn again (by
// more than `tolerance` in a channel).
long differingPixels(AppWorld& world, int tolerance = 0) {
    const Picture shown = shownOnWindow(world.backend());
    const Picture frame = world.frame();
    if (shown.width != frame.width || shown.height != frame.height) return std::numeric_limits<long>::max();
    long n = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(shown.at(x, y)[c] - frame.at(x, y)[c]) > tolerance) {
                    ++n;
                    break;
                }
    return n;
}

// Where the card drawn nearest the window's middle lies (window pixels, y down).
engine::Vec2 middleCard(AppWorld& world) {
    const engine::RenderList& list = *world.backend().renderList();
    engine::Vec2 best{0, 0};
    float nearest = std::numeric_limits<float>::max();
    for (const engine::RenderItem& card : list.cards) {
        const auto seen = list.seenCentre(card);
        if (!seen) continue;
        const engine::Vec2 p{seen->x, kSize.y - seen->y};
        const float d = std::hypot(p.x - kSize.x / 2, p.y - kSize.y / 2);
        if (d < nearest) {
            nearest = d;
            best = p;
        }
    }
    return best;
}

void click(AppWorld& world, engine::Vec2 p) {
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, p);
    world.step();
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, p);
    world.step();
}

TEST(PartialRedraw, WhatAnXWindowShowsIsTheWholeFrame) {
    if (!windowResizes()) GTEST_SKIP() << "needs a window system's driver (GLOBE_TEST_VIDEO_DRIVER=x11)";
    AppWorld world(kSize);
    ASSERT_TRUE(world.ok());
    world.step();
    // Drawn again, the frame copies the sky it drew straight in the first
    // time: the window's format and the cache's round a blend differently,
    // by one level in a few pixels.
    EXPECT_EQ(differingPixels(world, 1), 0) << "the first frame";
    world.step(90);
    const long long part = world.backend().partlyDrawnFrames();
    world.step(30);
    // (A frame that uploads a card's picture, first seen as it comes round, is drawn whole.)
    EXPECT_GT(world.backend().partlyDrawnFrames(), part + 15) << "the idle spin is drawn in part";
    EXPECT_EQ(differingPixels(world), 0) << "the spinning globe";

    click(world, middleCard(world));
    for (const int frames : {8, 20, 120}) {
        world.step(frames);
        EXPECT_EQ(differingPixels(world), 0)
            << "a card flying to the front, after " << frames << " more frames";
    }

    // The language button along the bottom-right edge opens a box over the
    // whole window; its close button sits at the top right.
    click(world, {0.9f * kSize.x, 0.985f * kSize.y});
    world.step(60);
    EXPECT_EQ(differingPixels(world), 0) << "the language box";
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    world.step();
    pushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    world.step(60);
    EXPECT_EQ(differingPixels(world), 0) << "after the box closed";
}

}  // namespace
}  // namespace render_test
