/*
 * Builds one force's banner in layers on a field of its style's colour: the border if styled, the
 * lettered name, the arrow, and last the lightened bottom row, so the tint falls on whatever the
 * earlier layers left there.
 */
#include "banner.h"

#include "arrow.h"
#include "lettering.h"
#include "raster.h"

namespace pictures {

namespace {

// The border covers all outside this rectangle, its inner edge smoothed like every other.
void drawBorder(Image &banner)
{
    const double w = banner.width(), h = banner.height();
    // The outer contour is the whole banner and the inner rectangle is wound the other way round,
    // leaving the hole the border surrounds.
    const Shape frame{
        {{0, 0}, {w, 0}, {w, h}, {0, h}},
        {{6.25, 6.0}, {6.25, 73.5}, {413.5, 73.5}, {413.5, 6.0}},
    };
    paint(banner, frame, yellow);
}

void lightenBottomRow(Image &banner)
{
    const int y = banner.height() - 1;
    for (int x = 0; x < banner.width(); ++x)
        banner.at(x, y) = lightTint(banner.at(x, y));
}

} // namespace

Image drawBanner(int force, const Lettering &lettering)
{
    // at() throws std::out_of_range for a force outside 0 to 12.
    const BannerStyle &style = bannerStyles.at(force);
    Image banner(bannerWidth, bannerHeight, style.field);
    if (style.bordered)
        drawBorder(banner);
    lettering.draw(banner, style.name);
    drawArrow(banner, force);
    lightenBottomRow(banner);
    return banner;
}

} // namespace pictures
