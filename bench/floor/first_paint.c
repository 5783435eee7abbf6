// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and reports when its first picture shows:
// the first moment the screen holds more than one colour (an empty virtual
// screen is one colour). Prints `paint SECONDS hwm_kB N` (N the program's peak
// resident memory then) and ends the program. Meant for a virtual X server
// whose screen is the program's window size.
//
// Usage: first_paint LIMIT_SECONDS -- PROGRAM ARG...

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static long peakKb(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmHWM:", 6) == 0) kb = atol(line + 6);
    fclose(f);
    return kb;
}

// Whether a sample of the screen holds more than one colour.
static int painted(Display* display, Window root, int width, int height) {
    XImage* image = XGetImage(display, root, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long first = XGetPixel(image, 0, 0);
    int found = 0;
    for (int y = 0; y < height && !found; y += 4)
        for (int x = 0; x < width; x += 4)
            if (XGetPixel(image, x, y) != first) {
                found = 1;
                break;
            }
    XDestroyImage(image);
    return found;
}

int main(int argc, char** argv) {
    if (argc < 4 || strcmp(argv[2], "--") != 0) {
        fprintf(stderr, "usage: first_paint LIMIT_SECONDS -- PROGRAM ARG...\n");
        return 2;
    }
    const double limit = atof(argv[1]);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_paint: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    if (painted(display, root, attributes.width, attributes.height)) {
        fprintf(stderr, "first_paint: the screen is not empty before the start\n");
        return 1;
    }
    const double start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    int status = 0;
    double paint = -1;
    long hwm = -1;
    while (now() - start < limit) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "first_paint: %s ended before it painted\n", argv[3]);
            return 1;
        }
        if (painted(display, root, attributes.width, attributes.height)) {
            paint = now() - start;
            hwm = peakKb(pid);
            break;
        }
        usleep(2000);
    }
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    if (paint < 0) {
        fprintf(stderr, "first_paint: nothing painted within %g s\n", limit);
        return 1;
    }
    printf("paint %.4f hwm_kB %ld\n", paint, hwm);
    return 0;
}
