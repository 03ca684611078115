// The program icon: a sailing boat on the sea, with the sun and two birds, on a transparent
// ground. One 32 x 32 picture in the sixteen colours of the classic Windows palette serves as
// the window's icon (an ICO file), as the Windows program file's icon (its resources) and as
// the desktop's icon.
#pragma once

#include "image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pictures {

constexpr int iconSize = 32;

constexpr std::array<Rgb, 16> iconPalette{{
    {0, 0, 0},       // black
    {128, 0, 0},     // maroon
    {0, 128, 0},     // green
    {128, 128, 0},   // olive
    {0, 0, 128},     // navy
    {128, 0, 128},   // purple
    {0, 128, 128},   // teal
    {128, 128, 128}, // grey
    {192, 192, 192}, // silver
    {255, 0, 0},     // red
    {0, 255, 0},     // lime
    {255, 255, 0},   // yellow
    {0, 0, 255},     // blue
    {255, 0, 255},   // magenta
    {0, 255, 255},   // cyan
    {255, 255, 255}, // white
}};

// The palette entry of a pixel, or nothing where the ground shows through.
std::optional<int> iconPixel(int x, int y);

// The colour of a pixel, or nothing where the ground shows through.
std::optional<Rgb> iconColour(int x, int y);

// The id of the icon image among the Windows program file's resources; the icon group names
// the image by it.
constexpr std::uint16_t iconImageId = 30001;

// The icon image: bitmap header, palette, colour bitmap and transparency mask, as the icon
// file and the Windows resources store it. 744 bytes.
std::vector<std::uint8_t> encodeIconImage();

// A standard ICO file holding the one icon image. 766 bytes.
std::vector<std::uint8_t> encodeIco();

// The icon group resource that points the Windows program file at its icon image.
std::vector<std::uint8_t> encodeIconGroup();

} // namespace pictures
