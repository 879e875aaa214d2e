/*
 * Moves pixels between three forms: PNG bytes with straight alpha, the premultiplied pixels of a
 * Bitmap, and packets of runs. FromPng and ToPng multiply and divide the colour by alpha on the
 * way. ToRuns writes the packets and RunReader unpacks them, keeping the unread bytes between
 * calls, so rows come out in order and once. FromRuns is a single Read of the whole picture.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace stone {
namespace {

using Pixel = Bitmap::Pixel;

// The run-length form: width and height as 16-bit numbers, then packets. A packet's first byte holds its pixel count
// less one, and whether one repeated pixel follows or all of them. No packet runs on into the next row.
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kLongestPacket = 128;
constexpr std::uint8_t kRepeated = 0x80;
constexpr int kChannels = sizeof(Pixel);

// Adding half the divisor rounds to the nearest: 200 * 128 / 255 gives 100. The limit of 255
// matters on the way back, when a channel is larger than its alpha.
std::uint8_t Scaled(int channel, int times, int over) {
    return static_cast<std::uint8_t>(std::min((channel * times + over / 2) / over, 255));
}

Pixel Scaled(Pixel pixel, int times, int over) {
    return {Scaled(pixel.r, times, over), Scaled(pixel.g, times, over), Scaled(pixel.b, times, over), pixel.a};
}

void Append(Bytes& bytes, const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

std::optional<Bitmap> Bitmap::FromPng(std::span<const std::uint8_t> bytes) {
    int columns = 0;
    int rows = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &columns, &rows, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(columns, rows);
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * kChannels);
    for (Pixel& pixel : bitmap.pixels) pixel = Scaled(pixel, pixel.a, 255);
    return bitmap;
}

Bytes Bitmap::ToPng() const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        // Alpha 0 would divide by zero, and 255 changes nothing. Rounding may cost a step: 200 at
        // alpha 128 is held as 100 and comes back as 199.
        if (pixel.a > 0 && pixel.a < 255) pixel = Scaled(pixel, 255, pixel.a);
    }
    Bytes png;
    const auto write = [](void* bytes, void* data, int size) { Append(*static_cast<Bytes*>(bytes), data, size); };
    stbi_write_png_to_func(write, &png, width, height, kChannels, straight.data(), width * kChannels);
    return png;
}

std::optional<Bitmap> Bitmap::FromRuns(std::span<const std::uint8_t> bytes) {
    RunReader reader(bytes);
    Bitmap bitmap(reader.Width(), reader.Height());
    if (bitmap.pixels.empty() || !reader.Read(bitmap.pixels)) return std::nullopt;
    return bitmap;
}

Bytes Bitmap::ToRuns() const {
    Bytes bytes;
    for (const int part : {width, width >> 8, height, height >> 8}) bytes.push_back(static_cast<std::uint8_t>(part));
    for (std::span<const Pixel> left = pixels; !left.empty();) {
        // Whole rows remain below the current one, so the remainder is what is left of this row.
        // With width 10, 25 pixels left give 5, and 20 left give 10, not 0.
        const std::size_t leftInRow = (left.size() - 1) % width + 1;
        const auto next = left.first(std::min(leftInRow, kLongestPacket));
        const bool repeated = next.size() > 1 && next[0] == next[1];
        // A repeated packet ends at the first other pixel, a literal one before the next equal
        // pair. A B C C becomes a literal packet of two and a repeated one of two.
        const auto end = repeated ? std::ranges::find_if(next, [&](Pixel pixel) { return pixel != next[0]; })
                                  : std::ranges::adjacent_find(next);
        const auto count = static_cast<std::size_t>(end - next.begin());
        bytes.push_back(static_cast<std::uint8_t>((count - 1) | (repeated ? kRepeated : 0)));
        Append(bytes, next.data(), (repeated ? 1 : count) * kChannels);
        left = left.subspan(count);
    }
    return bytes;
}

RunReader::RunReader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize) return;
    const int width = bytes[0] | bytes[1] << 8;
    const int height = bytes[2] | bytes[3] << 8;
    // Turns down sizes that the bytes could never fill, before FromRuns allocates by them: 10
    // bytes allow at most 1280 pixels.
    if (width == 0 || static_cast<std::size_t>(width) * height > bytes.size() * kLongestPacket) return;
    m_bytes = bytes.subspan(kHeaderSize);
    m_width = width;
    m_height = height;
}

bool RunReader::Read(std::span<Pixel> rows, bool blueFirst) {
    while (!rows.empty()) {
        if (m_bytes.empty()) return false;
        const bool repeated = (m_bytes[0] & kRepeated) != 0;
        const std::size_t count = (m_bytes[0] & ~kRepeated) + 1;
        const std::size_t size = (repeated ? 1 : count) * kChannels;
        // The packet's first byte comes on top of `size`, so equality is already one byte short.
        if (count > rows.size() || size >= m_bytes.size()) return false;
        std::memcpy(rows.data(), &m_bytes[1], size);
        // Swapping before the fill lets one swap serve the whole run.
        if (blueFirst) {
            for (Pixel& pixel : rows.first(size / kChannels)) std::swap(pixel.r, pixel.b);
        }
        if (repeated) std::ranges::fill(rows.first(count), Pixel(rows[0]));
        rows = rows.subspan(count);
        m_bytes = m_bytes.subspan(1 + size);
    }
    return true;
}

}  // namespace stone
