// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace pack {

namespace {

// Lets unique_ptr give up the library's reference on every way out of renderSvg. A null pointer
// never reaches a deleter, so the failed cases need no test here.
struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

}  // namespace

// Draws into an in-memory surface, then converts it pixel by pixel. Each failure fills `error`, if
// given, and returns an empty Image. The owners are destroyed in reverse order: context, surface,
// handle.
Image renderSvg(const std::string& document, int size, std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error != nullptr) *error = message;
        return Image{};
    };
    if (size <= 0) return fail("the picture size must be positive");
    GError* gerror = nullptr;
    const std::unique_ptr<RsvgHandle, HandleDeleter> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(document.data()), document.size(), &gerror));
    if (!handle) {
        // The message belongs to the GError, so it is copied before that is freed.
        const std::string why = gerror != nullptr ? gerror->message : "unknown error";
        if (gerror != nullptr) g_error_free(gerror);
        return fail("cannot read the SVG: " + why);
    }
    const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    // Cairo reports failure through the status of the surface it returns, not by a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return fail("cannot make a cairo surface");
    const std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
    // The document is fitted into this square, whatever size it states itself.
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &gerror)) {
        const std::string why = gerror != nullptr ? gerror->message : "unknown error";
        if (gerror != nullptr) g_error_free(gerror);
        return fail("cannot draw the SVG: " + why);
    }
    // Cairo may still hold back drawing, so it is flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    // Cairo's ARGB32 is premultiplied, one native-endian 32-bit word per pixel.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The stride is in bytes and may exceed size * 4, so rows are found by it.
    const int stride = cairo_image_surface_get_stride(surface.get());
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        const unsigned char* row = data + static_cast<long>(y) * stride;
        for (int x = 0; x < size; ++x) {
            uint32_t p = 0;
            // Read as a whole word, so the shifts below pick the right channels on either byte
            // order.
            std::memcpy(&p, row + x * 4, sizeof p);
            // Stored as red, green, blue, alpha and still premultiplied: 0x80800000,
            // half-transparent red, gives about 0.5, 0, 0, 0.5.
            image.at(x, y) = {
                static_cast<float>((p >> 16) & 0xFF) / 255.0f, static_cast<float>((p >> 8) & 0xFF) / 255.0f,
                static_cast<float>(p & 0xFF) / 255.0f, static_cast<float>((p >> 24) & 0xFF) / 255.0f};
        }
    }
    return image;
}

}  // namespace pack
