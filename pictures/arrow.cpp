/*
 * Turns the fixed arrow outline by the force's angle about its centre, moves that centre to the
 * force's pivot in the banner and paints the turned corners as one contour.
 */
#include "arrow.h"

#include <cmath>
#include <numbers>

namespace pictures {

double arrowDirectionDegrees(int force)
{
    // Force 0 gives -90, pointing down on screen; force 12 gives +90, pointing up.
    return 15.0 * (force - 6);
}

Point placeArrowPoint(int force, ArrowPoint p)
{
    const double phi = arrowDirectionDegrees(force) * std::numbers::pi / 180;
    // Along the arrow and across it, in pixel coordinates whose y runs downwards.
    const Point d{std::cos(phi), -std::sin(phi)};
    const Point e{std::sin(phi), std::cos(phi)};
    const double along = p.u - arrowCentre.u;
    // at() throws std::out_of_range for a force outside 0 to 12.
    const double centreY = arrowCentreY.at(force);
    return {arrowCentreX + along * d.x + p.v * e.x, centreY + along * d.y + p.v * e.y};
}

Contour placedArrow(int force)
{
    Contour outline;
    outline.reserve(arrowOutline.size());
    for (const ArrowPoint corner : arrowOutline)
        outline.push_back(placeArrowPoint(force, corner));
    return outline;
}

void drawArrow(Image &banner, int force)
{
    paint(banner, Shape{placedArrow(force)}, arrowColour(force));
}

} // namespace pictures
