/*
 * Draws an engine's frame into a memory surface through a software renderer, then encodes that
 * surface as a PNG. Failures return false and, when the caller passed a string, leave a reason in
 * it.
 */
#include "platform/sdl/Screenshot.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdl/SdlRenderer.h"

namespace qm {

namespace {
void fail(std::string* error, std::string msg) {
    if (error) *error = std::move(msg);
}
}  // namespace

bool writePng(SDL_Surface* src, const std::string& path, std::string* error) {
    // fail() returns nothing, so the comma operator supplies the false that each of these returns
    // needs.
    if (!src) return fail(error, "no surface"), false;
    // RGB24 stores red, green and blue bytes in the order PNG rows need, and drops alpha.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    if (!s) return fail(error, std::string("surface conversion: ") + SDL_GetError()), false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return fail(error, "cannot write " + path), false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return fail(error, "libpng init"), false;
    }
    // Constructed before setjmp, so a jump back from libpng doesn't skip its destructor.
    std::vector<png_bytep> rows(static_cast<size_t>(s->h));
    // libpng reports an error by jumping back here, so a failure in the calls below ends in this
    // cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return fail(error, "libpng write error: " + path), false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    // Rows step by pitch, not by width times 3, because SDL may pad each row.
    for (int y = 0; y < s->h; ++y)
        rows[static_cast<size_t>(y)] = static_cast<png_bytep>(s->pixels) + y * s->pitch;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now, so a full disk can first show here.
    if (std::fclose(f) != 0) return fail(error, "cannot close " + path), false;
    return true;
}

bool saveScreenshot(Engine& e, const std::string& path, int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) return fail(error, "bad screenshot size"), false;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surf(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surf) return fail(error, std::string("surface: ") + SDL_GetError()), false;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf.get());
    if (!r) return fail(error, std::string("software renderer: ") + SDL_GetError()), false;
    {
        // The scope ends renderer before the SDL renderer it draws with is destroyed.
        SdlRenderer renderer(r);
        renderer.render(e, width, height);
        // Flushes queued drawing into the surface before writePng reads its pixels.
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    return writePng(surf.get(), path, error);
}

}  // namespace qm
