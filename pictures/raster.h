// The one coverage rasteriser behind the banner border, lettering, wind arrow and logo.
//
// Each pixel is divided into 4 x 4 sub-squares; its coverage k (0 to 16) is the number of
// sub-square centres inside the shape, and a centre exactly on an edge counts as outside.
// Shapes are closed contours filled by the non-zero winding rule, so a contour running the
// other way inside another one cuts a hole.
#pragma once

#include "image.h"

#include <vector>

namespace pictures {

struct Point {
    double x = 0;
    double y = 0;
};

using Contour = std::vector<Point>; // closed: the last corner joins the first
using Shape = std::vector<Contour>;

// Each channel becomes under + (over - under) x 16k / 255 to the nearest whole number;
// k = 16 gives over itself, k = 0 leaves under.
Rgb mix(Rgb under, Rgb over, int k);

// Coverage in sixteenths of every pixel of the image, row by row (0 outside the shape).
std::vector<std::uint8_t> coverage(const Shape &shape, int width, int height);

// Paints the shape in ink over the image, every pixel mixed by its coverage.
void paint(Image &image, const Shape &shape, Rgb ink);

} // namespace pictures
