// Reading a PNG back for pixel checks.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace rendertest {

// Turns a PNG file into a flat, row-major array of ARGB values and measures colours in it. load()
// converts whatever format the file has into that one layout and returns an empty Image when
// decoding fails, so callers test ok() before at(), which has no bounds check. distance() gives
// tests a tolerance to compare by, since blended edges seldom match exactly.
struct Image {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;  // 0xAARRGGBB

    bool ok() const { return w > 0 && h > 0; }
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]; }
    // Distinct colours in the whole image.
    std::size_t colours() const { return std::set<std::uint32_t>(px.begin(), px.end()).size(); }
    // Share of pixels that differ from `background`.
    double coverage(std::uint32_t background) const {
        // Alpha is forced to opaque on both sides, so colour alone decides; an empty image gives 0
        // instead of dividing by zero.
        std::size_t n = 0;
        for (auto p : px) n += (p | 0xFF000000u) != (background | 0xFF000000u);
        return px.empty() ? 0 : static_cast<double>(n) / static_cast<double>(px.size());
    }
    // Pixels in the box that are darker than `level` (sum of channels / 3).
    int darkIn(int x0, int y0, int x1, int y1, int level = 128) const {
        // The box is half-open: x1 and y1 are left out.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                std::uint32_t p = at(x, y);
                // Pure red gives 255 / 3 = 85, so it counts as dark at the default level.
                int l = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
                n += l < level;
            }
        return n;
    }
};

inline Image load(const std::string& path) {
    Image img;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return img;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return img;
    img.w = c->w;
    img.h = c->h;
    img.px.resize(static_cast<std::size_t>(img.w) * static_cast<std::size_t>(img.h));
    SDL_LockSurface(c);
    for (int y = 0; y < img.h; ++y) {
        // pitch is in bytes and may exceed w * 4, so rows are stepped in bytes before the cast.
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(c->pixels) + y * c->pitch);
        for (int x = 0; x < img.w; ++x) img.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.w) + static_cast<std::size_t>(x)] = row[x];
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return img;
}

// Channel distance between two colours (alpha ignored).
inline int distance(std::uint32_t a, std::uint32_t b) {
    // Ranges from 0 to 765, black against white.
    int d = 0;
    for (int shift : {16, 8, 0}) d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return d;
}

}  // namespace rendertest
