// Windows bitmap files as the window embeds them.
#pragma once

#include "bytes.h"
#include "image.h"

#include <cstdint>
#include <vector>

namespace pictures {

// An uncompressed 24-bit bitmap: 14-byte file header, 40-byte information header with
// resolution 0, rows bottom-up in blue-green-red, each row padded to four bytes. Written here
// because Qt's writer stores a resolution of its own.
std::vector<std::uint8_t> encodeBmp(const Image &image);

// The 40-byte information header of a bitmap, uncompressed, resolution 0, all colours of its
// palette used; a positive height stores the rows bottom-up.
void writeBitmapInfoHeader(ByteWriter &out, int width, int height, int bitsPerPixel,
                           std::uint32_t pixelsSize);

} // namespace pictures
