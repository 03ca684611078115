// Windows bitmap files as the window embeds them.
#pragma once

#include "image.h"

#include <cstdint>
#include <vector>

namespace pictures {

// An uncompressed 24-bit bitmap: 14-byte file header, 40-byte information header with
// resolution 0, rows bottom-up in blue-green-red, each row padded to four bytes. Written here
// because Qt's writer stores a resolution of its own.
std::vector<std::uint8_t> encodeBmp(const Image &image);

} // namespace pictures
