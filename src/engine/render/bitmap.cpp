/*
 * Scales, copies and saves pixels held row by row from the bottom up. Scaling averages the block
 * of old pixels that Covered gives for the two axes, and only saving turns the rows over.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

/// The old pixels that new pixel `index` covers along one axis: at least one.
std::pair<int, int> Covered(int index, int oldSize, int newSize) {
    const int first = index * oldSize / newSize;
    // Halving 4 pixels, index 1 covers pixels 2 and 3. Doubling 2 pixels, index 0 would run from 0
    // to 0, so it is widened to pixel 0; otherwise the mean would divide by zero.
    return {first, std::max(first + 1, (index + 1) * oldSize / newSize)};
}

}  // namespace

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    Bitmap result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const auto [bottom, top] = Covered(y, height, newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const auto [left, right] = Covered(x, width, newWidth);
            Color sum = kClear;
            for (int row = bottom; row < top; ++row) {
                for (int column = left; column < right; ++column) sum = sum + At(column, row).ToColor();
            }
            result.At(x, y) = Color32::From(sum * (1.0f / float((top - bottom) * (right - left))));
        }
    }
    return result;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        // Nothing is clipped here, so a row that is too wide would run on into the next one.
        std::copy_n(&source.pixels[row * source.width], source.width, &At(x, y + row));
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<Color32> topFirst(pixels.size());
    for (int y = 0; y < height; ++y) std::copy_n(&pixels[y * width], width, &topFirst[(height - 1 - y) * width]);

    // The surface borrows these pixels rather than copying them, so `topFirst` must outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
