#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/data.h"

namespace stone {

/// Pixels in memory, top row first. Every operation is safe on any thread.
struct Bitmap {
    /// The colour is premultiplied by alpha, so that filtering leaves no dark fringes.
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;

        bool operator==(const Pixel&) const = default;
    };

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Both decoders give nothing for damaged bytes.
    static std::optional<Bitmap> FromPng(std::span<const std::uint8_t> bytes);
    Bytes ToPng() const;
    /// Run-length coded: flat art packs well, and an atlas unpacks within a frame.
    static std::optional<Bitmap> FromRuns(std::span<const std::uint8_t> bytes);
    Bytes ToRuns() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Unpacks `Bitmap::ToRuns` a few rows at a time, so that an atlas is never in memory twice.
class RunReader {
public:
    /// The bytes must outlive the reader. Both sizes are 0 when their beginning is damaged.
    explicit RunReader(std::span<const std::uint8_t> bytes);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// Fills a whole number of rows, with red and blue swapped if `blueFirst`; false when the bytes are damaged.
    [[nodiscard]] bool Read(std::span<Bitmap::Pixel> rows, bool blueFirst = false);

private:
    std::span<const std::uint8_t> m_bytes;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace stone
