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
    std::u32string_view name; // code points, as the lettering takes them
    Rgb field;
    bool bordered;
};

constexpr std::array<BannerStyle, 13> bannerStyles{{
    {U"Stille", green, false},
    {U"Leiser Zug", green, false},
    {U"Leichte Brise", green, false},
    {U"Schwache Brise", green, false},
    {U"Mäßige Brise", green, false},
    {U"Frische Brise", blue, false},
    {U"Starker Wind", blue, false},
    {U"Steifer Wind", blue, false},
    {U"Stürmischer Wind", red, false},
    {U"Sturm", red, false},
    {U"Schwerer Sturm", red, false},
    {U"Orkanartiger Sturm", red, true},
    {U"ORKAN!", red, true},
}};

// A quarter of the way to white with the fraction dropped.
constexpr Rgb lightTint(Rgb c)
{
    const auto channel = [](int v) { return std::uint8_t((3 * v + 255) / 4); };
    return {channel(c.red), channel(c.green), channel(c.blue)};
}

class Lettering;

Image drawBanner(int force, const Lettering &lettering);

} // namespace pictures
