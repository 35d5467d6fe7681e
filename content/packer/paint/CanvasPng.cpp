// Cairo's own PNG writer compresses hard, which would be most of the packer's running time.

#include <zlib.h>

#include <cstdint>

#include "content/packer/paint/Canvas.h"

namespace packer {
namespace {

using Bytes = std::vector<uint8_t>;

// Most significant byte first, the order PNG uses for its integers: 300 becomes 0, 0, 1, 44.
void appendBigEndian(Bytes& bytes, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void appendChunk(Bytes& file, std::string_view type, const Bytes& body) {
    appendBigEndian(file, static_cast<uint32_t>(body.size()));
    // Taken after the length is written, because the checksum covers the type and the body but not
    // the length.
    const size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), body.begin(), body.end());
    appendBigEndian(file, static_cast<uint32_t>(crc32_z(0, &file[start], file.size() - start)));
}

/// Cairo's premultiplied pixel as straight red, green, blue and alpha bytes.
void storeStraight(uint32_t pixel, uint8_t* rgba) {
    const uint32_t alpha = pixel >> 24;
    // Leaves the four bytes as the caller zeroed them, and keeps a zero alpha out of the division
    // below.
    if (alpha == 0) return;
    for (int channel = 0; channel < 3; ++channel) {
        const uint32_t value = pixel >> (16 - 8 * channel) & 0xFF;
        // Undoes the premultiplication: a stored 64 under alpha 128 becomes 64 * 255 / 128 = 127.
        // A value above its alpha is held at 255.
        rgba[channel] = static_cast<uint8_t>(alpha == 0xFF ? value : std::min(value * 0xFF / alpha, 0xFFu));
    }
    rgba[3] = static_cast<uint8_t>(alpha);
}

/// Each row is a zero, which says that it is not filtered, and then its pixels.
Bytes rowsOf(cairo_surface_t* surface, Extent size) {
    cairo_surface_flush(surface);
    const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // A picture 2 wide and 3 high takes (2 * 4 + 1) * 3 = 27 bytes. All start at zero, so the loop
    // merely steps over each row's filter byte.
    Bytes rows(static_cast<size_t>(size.width * 4 + 1) * size.height);
    uint8_t* out = rows.data();
    for (int row = 0; row < size.height; ++row) {
        ++out;
        for (int column = 0; column < size.width; ++column, out += 4) storeStraight(*pixel++, out);
    }
    return rows;
}

Bytes deflated(const Bytes& bytes) {
    // The bound goes in as the capacity; compress2 puts the real length in its place.
    uLongf length = compressBound(bytes.size());
    Bytes packed(length);
    compress2(packed.data(), &length, bytes.data(), bytes.size(), Z_BEST_SPEED);
    packed.resize(length);
    return packed;
}

}  // namespace

std::string Canvas::toPng() const {
    constexpr uint8_t kBitsPerChannel = 8;
    constexpr uint8_t kColourWithAlpha = 6;
    Bytes header;
    appendBigEndian(header, size().width);
    appendBigEndian(header, size().height);
    for (const uint8_t field : Bytes{kBitsPerChannel, kColourWithAlpha, 0, 0, 0}) header.push_back(field);

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", deflated(rowsOf(surface(), size())));
    appendChunk(file, "IEND", {});
    // The length is passed along because the bytes contain zeros, at which a plain C string would
    // end.
    return {reinterpret_cast<const char*>(file.data()), file.size()};
}

}  // namespace packer
