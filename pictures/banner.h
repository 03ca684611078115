// The thirteen banners, one a wind force: field colour by force group, the German force
// name lettered in white, the wind arrow, a lighter bottom row and, for the two strongest
// forces, a yellow border.
#pragma once

#include "image.h"

#include <array>
#include <string_view>

namespace pictures {

constexpr int bannerWidth = 420;
constexpr int bannerHeight = 80;

constexpr Rgb green{0x00, 0xBF, 0x04};
constexpr Rgb blue{0x0A, 0x00, 0xE5};
constexpr Rgb red{0xFF, 0x1A, 0x1A};
constexpr Rgb yellow{0xFD, 0xFF, 0x1A};
constexpr Rgb white{0xFF, 0xFF, 0xFF};

struct BannerStyle {
    std::u8string_view name;
    Rgb field;
    bool bordered;
};

constexpr std::array<BannerStyle, 13> bannerStyles{{
    {u8"Stille", green, false},
    {u8"Leiser Zug", green, false},
    {u8"Leichte Brise", green, false},
    {u8"Schwache Brise", green, false},
    {u8"Mäßige Brise", green, false},
    {u8"Frische Brise", blue, false},
    {u8"Starker Wind", blue, false},
    {u8"Steifer Wind", blue, false},
    {u8"Stürmischer Wind", red, false},
    {u8"Sturm", red, false},
    {u8"Schwerer Sturm", red, false},
    {u8"Orkanartiger Sturm", red, true},
    {u8"ORKAN!", red, true},
}};

// A quarter of the way to white with the fraction dropped.
constexpr Rgb lightTint(Rgb c)
{
    const auto channel = [](int v) { return std::uint8_t((3 * v + 255) / 4); };
    return {channel(c.red), channel(c.green), channel(c.blue)};
}

Image drawBanner(int force);

} // namespace pictures
