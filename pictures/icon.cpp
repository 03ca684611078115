#include "icon.h"

#include "bmp.h"

#include <string_view>

namespace pictures {

namespace {

// One character a pixel: '.' lets the ground show through, '#' black (outlines, birds, the
// sun's curl), 'o' olive (mast, hull), 'y' yellow (sun), '~' blue (stripe, water), 'w' white
// (sails).
// clang-format off
constexpr std::array<std::string_view, iconSize> art{{
    "................................",
    "....................#.....###...",
    "............#..#...#o#..##yyy##.",
    "...........#.##.#..#o##.#yyyyy#.",
    "...........#....#.##o###yyyyyyy#",
    "...#..#..........#w#o#w#yy###yy#",
    "..#.##.#........#ww#o#w#y#y#y#y#",
    "..#....#.......#www#o#ww#y##yy#.",
    "..............#wwww#o#ww##yyy##.",
    ".............#wwwww#o#www####...",
    "............#wwwwww#o#www#......",
    "...........#wwwwwww#o#wwww#.....",
    "..........#wwwwwwww#o#wwww#.....",
    ".........#wwwwwwwww#o#wwwww#....",
    "........#wwwwwwwwww#o#wwwww#....",
    ".......#wwwwwwwwwww#o#wwwwww#...",
    "......#wwwwwwwwwwww#o#wwwwww#...",
    ".....#wwwwwwwwwwwww#o#wwwwwww#..",
    "....#wwwwwwwwwwwwww#o#wwwwwww#..",
    "...#wwwwwwwwwwwwwww#o#wwwwwwww#.",
    "..#wwwwwwwwwwwwwwww#o#wwwwwwww#.",
    ".###################o#wwwwwwwww#",
    "...................#o#wwwwwwwww#",
    "...................#o###########",
    "...................#o#..........",
    "..#############################.",
    "...#ooooooooooooooooooooooooo#..",
    "....#~~~~~~~~~~~~~~~~~~~~~~~#...",
    ".....#ooooooooooooooooooooo#....",
    "..#...#ooo#ooo#ooo#ooo#ooo#...#.",
    ".#~#.#~###~###~###~###~###~#.#~#",
    "#~~~#~~~#~~~#~~~#~~~#~~~#~~~#~~~",
}};
// clang-format on

constexpr std::optional<int> entryOf(char c)
{
    switch (c) {
    case '#':
        return 0;
    case 'o':
        return 3;
    case 'y':
        return 11;
    case '~':
        return 12;
    case 'w':
        return 15;
    default:
        return std::nullopt;
    }
}

constexpr bool artIsWellFormed()
{
    for (std::string_view row : art) {
        if (row.size() != iconSize)
            return false;
        for (char c : row)
            if (c != '.' && !entryOf(c))
                return false;
    }
    return true;
}
static_assert(artIsWellFormed(), "every row 32 pixels, every character in the legend");

constexpr int bitmapHeaderSize = 40;
constexpr int colourRowSize = iconSize / 2; // 4 bits a pixel, already a multiple of 4 bytes
constexpr int maskRowSize = iconSize / 8;   // 1 bit a pixel, already a multiple of 4 bytes
constexpr int bitmapSize = (colourRowSize + maskRowSize) * iconSize;
constexpr int imageSize = bitmapHeaderSize + 4 * int(iconPalette.size()) + bitmapSize;
constexpr int icoHeaderSize = 6 + 16;

// The directory entry shared by the ICO file and the icon group; they differ only in how
// they find the image.
void writeDirectoryEntry(ByteWriter &out)
{
    out.u8(iconSize);
    out.u8(iconSize);
    out.u8(std::uint8_t(iconPalette.size()));
    out.u8(0);
    out.u16(1); // planes
    out.u16(4); // bits a pixel
    out.u32(imageSize);
}

void writeDirectoryHeader(ByteWriter &out)
{
    out.u16(0);
    out.u16(1); // an icon, not a cursor
    out.u16(1); // one image
}

} // namespace

std::optional<int> iconPixel(int x, int y)
{
    return entryOf(art[y][x]);
}

std::optional<Rgb> iconColour(int x, int y)
{
    const std::optional<int> entry = iconPixel(x, y);
    return entry ? std::optional(iconPalette[*entry]) : std::nullopt;
}

std::vector<std::uint8_t> encodeIconImage()
{
    ByteWriter out;
    // Twice the height: the colour bitmap and the mask stacked.
    writeBitmapInfoHeader(out, iconSize, 2 * iconSize, 4, bitmapSize);

    for (Rgb c : iconPalette) {
        out.u8(c.blue);
        out.u8(c.green);
        out.u8(c.red);
        out.u8(0);
    }
    // Rows bottom-up. Transparent pixels hold black, entry 0, so that no pixel inverts what
    // lies beneath the icon.
    for (int y = iconSize - 1; y >= 0; --y)
        for (int x = 0; x < iconSize; x += 2)
            out.u8(iconPixel(x, y).value_or(0) << 4 | iconPixel(x + 1, y).value_or(0));
    for (int y = iconSize - 1; y >= 0; --y) {
        for (int x = 0; x < iconSize; x += 8) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (!iconPixel(x + bit, y))
                    bits |= 0x80 >> bit;
            out.u8(bits);
        }
    }
    return out.take();
}

std::vector<std::uint8_t> encodeIco()
{
    ByteWriter out;
    writeDirectoryHeader(out);
    writeDirectoryEntry(out);
    out.u32(icoHeaderSize); // the image follows the directory
    std::vector<std::uint8_t> file = out.take();
    const std::vector<std::uint8_t> image = encodeIconImage();
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

std::vector<std::uint8_t> encodeIconGroup()
{
    ByteWriter out;
    writeDirectoryHeader(out);
    writeDirectoryEntry(out);
    out.u16(iconImageId);
    return out.take();
}

} // namespace pictures
