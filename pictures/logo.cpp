#include "logo.h"

#include "raster.h"

#include <cmath>
#include <numbers>

namespace pictures {

namespace {

constexpr Rgb ground{0xFF, 0xFF, 0xFF};
constexpr Rgb darkBlue{0x00, 0x00, 0x80}; // the window's one stored colour

constexpr double centre = logoSize / 2.0;
constexpr double outerRadius = 36.0;
constexpr double innerRadius = 31.0;

// Enough corners that the polygon strays from the circle by far less than a sample spacing.
constexpr int circleCorners = 256;

Contour circle(double radius, bool clockwise)
{
    Contour contour;
    for (int i = 0; i < circleCorners; ++i) {
        const double angle = 2 * std::numbers::pi * i / circleCorners * (clockwise ? 1 : -1);
        contour.push_back({centre + radius * std::cos(angle), centre + radius * std::sin(angle)});
    }
    return contour;
}

// One wave: a band along a sine curve, thickest in the middle and pointed at both ends.
Contour wave(double y, double halfLength)
{
    constexpr double amplitude = 2.5;
    constexpr double wavelength = 17.0;
    constexpr double thickness = 4.5;
    constexpr int steps = 128;

    const auto middle = [&](double t) {
        const double x = centre + (2 * t - 1) * halfLength;
        return Point{x, y - amplitude * std::sin(2 * std::numbers::pi * (x - centre) / wavelength)};
    };
    const auto halfThickness = [&](double t) {
        return thickness / 2 * std::sqrt(std::sin(std::numbers::pi * t));
    };

    Contour contour;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const Point p = middle(t);
        contour.push_back({p.x, p.y - halfThickness(t)});
    }
    for (int i = steps - 1; i > 0; --i) {
        const double t = double(i) / steps;
        const Point p = middle(t);
        contour.push_back({p.x, p.y + halfThickness(t)});
    }
    return contour;
}

} // namespace

// A ring around three waves, in dark blue on white.
Image drawLogo()
{
    Image logo(logoSize, logoSize, ground);
    const Shape mark{
        circle(outerRadius, true), circle(innerRadius, false), wave(centre - 11, 22),
        wave(centre, 25),          wave(centre + 11, 22),
    };
    paint(logo, mark, darkBlue);
    return logo;
}

} // namespace pictures
