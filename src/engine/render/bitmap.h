#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// A colour as a device stores it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
    static Color32 Premultiplied(Color color) { return From((color * color.a).WithAlpha(color.a)); }

    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1 / 255.0f); }
    bool operator==(const Color32&) const = default;

private:
    static uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

/// Pixels in memory, counted from the bottom left.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    Color32& At(int x, int y) { return pixels[y * width + x]; }
    Color32 At(int x, int y) const { return pixels[y * width + x]; }

    /// Each new pixel is the mean of those it covers, so enlarged pixel art stays crisp.
    Bitmap Resized(int newWidth, int newHeight) const;
    /// Copies `source` in with its bottom left corner at the point; it must fit.
    void Paste(const Bitmap& source, int x, int y);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
