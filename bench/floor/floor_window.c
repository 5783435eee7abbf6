// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the app's start-up and idle cost are measured against: the least a
// program can do to show a picture in an SDL window with an OpenGL ES 3.0
// context, made as the app makes its own (same attributes, same window size).
// It clears the window to one colour and a rectangle in its middle to another
// (two colours, so that a watcher sees the first painted frame), presents it,
// and then either waits or keeps clearing and presenting at 60 frames a
// second, the cost of merely showing frames.
//
// Usage: floor_window [--size WxH] [--seconds S] [--redraw]
//   --seconds S  end after S seconds (default: run until the window is closed)
//   --redraw     clear and present every frame, at most 60 a second

#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef void (*ClearColorFn)(float, float, float, float);
typedef void (*ClearFn)(unsigned);
typedef void (*ScissorFn)(int, int, int, int);
typedef void (*EnableFn)(unsigned);

enum { kColorBufferBit = 0x4000, kScissorTest = 0x0C11 };

int main(int argc, char** argv) {
    int width = 1280, height = 800;
    double seconds = -1;
    int redraw = 0;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
                fprintf(stderr, "floor_window: --size wants WxH\n");
                return 2;
            }
        } else if (strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = atof(argv[++i]);
        } else if (strcmp(argv[i], "--redraw") == 0) {
            redraw = 1;
        } else {
            fprintf(stderr, "usage: floor_window [--size WxH] [--seconds S] [--redraw]\n");
            return 2;
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "floor_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : NULL;
    if (!context) {
        fprintf(stderr, "floor_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    ClearColorFn clearColor = (ClearColorFn)SDL_GL_GetProcAddress("glClearColor");
    ClearFn clear = (ClearFn)SDL_GL_GetProcAddress("glClear");
    ScissorFn scissor = (ScissorFn)SDL_GL_GetProcAddress("glScissor");
    EnableFn enable = (EnableFn)SDL_GL_GetProcAddress("glEnable");
    EnableFn disable = (EnableFn)SDL_GL_GetProcAddress("glDisable");
    if (!clearColor || !clear || !scissor || !enable || !disable) {
        fprintf(stderr, "floor_window: the GL functions are missing\n");
        return 1;
    }

    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = (double)SDL_GetPerformanceFrequency();
    double due = 0;
    int drawn = 0, running = 1;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = 0;
        const double now = (double)(SDL_GetPerformanceCounter() - start) / frequency;
        if (seconds >= 0 && now >= seconds) break;
        if (!drawn || redraw) {
            clearColor(0.05f, 0.1f, 0.3f, 1.0f);
            clear(kColorBufferBit);
            enable(kScissorTest);
            scissor(width / 4, height / 4, width / 2, height / 2);
            clearColor(0.9f, 0.8f, 0.2f, 1.0f);
            clear(kColorBufferBit);
            disable(kScissorTest);
            SDL_GL_SwapWindow(window);
            drawn = 1;
            // At most 60 frames a second, as the app.
            due = due + 1.0 / 60.0 > now ? due + 1.0 / 60.0 : now;
            const double wait = due - (double)(SDL_GetPerformanceCounter() - start) / frequency;
            if (wait > 0) SDL_Delay((Uint32)(wait * 1000.0));
        } else {
            SDL_WaitEventTimeout(NULL, 100);
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
