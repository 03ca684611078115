// The wind arrow at the right end of every banner: one seven-corner shape, turned by the
// force so that force 0 points straight down, force 6 to the right and force 12 straight up,
// white up to force 9 and yellow from force 10.
#pragma once

#include "banner.h"
#include "image.h"
#include "raster.h"

#include <array>

namespace pictures {

// A point in the arrow's own frame: u runs along the axis from the middle of the tail toward
// the tip, v across it; lengths in pixels.
struct ArrowPoint {
    double u = 0;
    double v = 0;
};

// The outline, mirror-symmetric about the axis: a square tail, a straight shaft and a pointed
// head whose barbs reach back past the shaft ends, notching its back.
constexpr std::array<ArrowPoint, 7> arrowOutline{{
    {0, +4.75},    // tail
    {38.5, +4.75}, // shaft end
    {32, +14.625}, // barb
    {61.25, 0},    // tip
    {32, -14.625}, // barb
    {38.5, -4.75}, // shaft end
    {0, -4.75},    // tail
}};
constexpr ArrowPoint arrowTail{0, 0}; // the middle of the square tail
constexpr ArrowPoint arrowTip = arrowOutline[3];
// The middle of the axis, about which the arrow turns.
constexpr ArrowPoint arrowCentre{arrowTip.u / 2, 0};

// Where each force's arrow turns in the banner: the same column for all, the rows chosen
// per force to sit the arrow well in the banner's height.
constexpr double arrowCentreX = 369.65;
constexpr std::array<double, 13> arrowCentreY{
    40.0, 39.9, 40.7, 41.0, 41.4, 41.4, 39.9, 39.8, 39.9, 39.8, 39.8, 39.7, 39.4,
};

// On the screen, counter-clockwise from pointing right: 15 degrees a force, 0 at force 6.
double arrowDirectionDegrees(int force);

// Where a point of the arrow frame lands in the banner of the force.
Point placeArrowPoint(int force, ArrowPoint p);

// The outline of the force's arrow, turned and placed in banner coordinates.
Contour placedArrow(int force);

// White up to force 9, the border's yellow from force 10 on.
constexpr Rgb arrowColour(int force)
{
    return force >= 10 ? yellow : white;
}

// Paints the force's arrow over the banner, its edges smoothed by their coverage.
void drawArrow(Image &banner, int force);

} // namespace pictures
