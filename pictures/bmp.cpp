/*
 * Writes bitmaps through a ByteWriter: encodeBmp emits the file header, the shared information
 * header and then the padded pixel rows, while the icon code calls writeBitmapInfoHeader with its
 * own height and depth.
 */
#include "bmp.h"

namespace pictures {

void writeBitmapInfoHeader(ByteWriter &out, int width, int height, int bitsPerPixel,
                           std::uint32_t pixelsSize)
{
    out.u32(40);
    out.u32(width);
    out.u32(height);
    out.u16(1); // planes
    out.u16(bitsPerPixel);
    out.u32(0); // no compression
    out.u32(pixelsSize);
    out.u32(0); // horizontal resolution
    out.u32(0); // vertical resolution
    out.u32(0); // colours used: all of the palette
    out.u32(0); // important colours: all
}

std::vector<std::uint8_t> encodeBmp(const Image &image)
{
    constexpr std::uint32_t headersSize = 14 + 40;
    // Rounds three bytes a pixel up to a multiple of four: width 420 gives 1260, already aligned;
    // width 5 gives 15, rounded to 16.
    const std::uint32_t rowSize = (3 * image.width() + 3) / 4 * 4;
    const std::uint32_t pixelsSize = rowSize * image.height();

    ByteWriter out;
    out.bytes("BM");
    out.u32(headersSize + pixelsSize);
    out.u16(0);
    out.u16(0);
    out.u32(headersSize);

    writeBitmapInfoHeader(out, image.width(), image.height(), 24, pixelsSize);

    // Bottom-up, as the positive height in the information header declares.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgb c = image.at(x, y);
            out.u8(c.blue);
            out.u8(c.green);
            out.u8(c.red);
        }
        out.pad(rowSize - 3 * image.width());
    }
    return out.take();
}

} // namespace pictures
