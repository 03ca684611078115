#include "raster.h"

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

constexpr int samplesPerSide = 4;
constexpr double sampleStep = 1.0 / samplesPerSide;

// Where an edge crosses one sub-scanline, and which way it runs there.
struct Crossing {
    double x;
    int winding;
    Point from;
    Point to;
};

// Sign of the sample's side of the edge at its sub-scanline: > 0 right of the crossing,
// 0 exactly on the edge, < 0 left of it. Sample centres and outline corners are short binary
// fractions, so for edges that run through centres the products come out exact.
double sideOfEdge(const Crossing &crossing, double x, double y)
{
    const Point a = crossing.from;
    const Point b = crossing.to;
    const double side = (x - a.x) * (b.y - a.y) - (y - a.y) * (b.x - a.x);
    return b.y > a.y ? side : -side;
}

} // namespace

Rgb mix(Rgb under, Rgb over, int k)
{
    if (k >= 16)
        return over;
    const auto channel = [k](int u, int o) {
        const int scaled = (o - u) * 16 * k; // divided by 255 below, rounded to nearest:
        const int step =
            scaled >= 0 ? (scaled + 127) / 255 : -((127 - scaled) / 255); // 255 is odd,
        return std::uint8_t(u + step); // so no value falls halfway
    };
    return {channel(under.red, over.red), channel(under.green, over.green),
            channel(under.blue, over.blue)};
}

std::vector<std::uint8_t> coverage(const Shape &shape, int width, int height)
{
    std::vector<std::uint8_t> k(std::size_t(width) * height, 0);

    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const Contour &contour : shape)
        for (const Point p : contour) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    if (left > right)
        return k;
    const int firstColumn = std::max(0, int(std::floor(left)));
    const int lastColumn = std::min(width - 1, int(std::ceil(right)));
    const int firstRow = std::max(0, int(std::floor(top)));
    const int lastRow = std::min(height - 1, int(std::ceil(bottom)));
    if (firstColumn > lastColumn || firstRow > lastRow)
        return k;

    std::vector<Crossing> crossings;
    struct Span {
        double from, to;
    };
    std::vector<Span> outline; // parts of the outline that lie on the sub-scanline itself
    constexpr double near = 1e-7;

    for (int row = firstRow; row <= lastRow; ++row) {
        for (int j = 0; j < samplesPerSide; ++j) {
            const double y = row + (j + 0.5) * sampleStep;
            crossings.clear();
            outline.clear();
            for (const Contour &contour : shape) {
                for (std::size_t i = 0; i < contour.size(); ++i) {
                    const Point a = contour[i];
                    const Point b = contour[(i + 1) % contour.size()];
                    if (a.y == y)
                        outline.push_back(a.y == b.y ? Span{std::min(a.x, b.x), std::max(a.x, b.x)}
                                                     : Span{a.x, a.x});
                    // Half-open in y, so a corner shared by two edges is crossed once.
                    if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y))
                        continue;
                    const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
                    crossings.push_back({x, b.y > a.y ? 1 : -1, a, b});
                }
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing &a, const Crossing &b) { return a.x < b.x; });

            std::size_t passed = 0;
            int winding = 0;
            for (int column = firstColumn; column <= lastColumn; ++column) {
                for (int i = 0; i < samplesPerSide; ++i) {
                    const double x = column + (i + 0.5) * sampleStep;
                    while (passed < crossings.size() && crossings[passed].x < x - near)
                        winding += crossings[passed++].winding;
                    // Crossings too close to tell by their rounded x are decided exactly.
                    int nearWinding = 0;
                    bool onEdge = false;
                    for (std::size_t c = passed; c < crossings.size() && crossings[c].x <= x + near;
                         ++c) {
                        const double side = sideOfEdge(crossings[c], x, y);
                        onEdge = onEdge || side == 0;
                        if (side > 0)
                            nearWinding += crossings[c].winding;
                    }
                    onEdge = onEdge || std::any_of(outline.begin(), outline.end(), [x](Span s) {
                                 return s.from <= x && x <= s.to;
                             });
                    if (!onEdge && winding + nearWinding != 0)
                        ++k[std::size_t(row) * width + column];
                }
            }
        }
    }
    return k;
}

void paint(Image &image, const Shape &shape, Rgb ink)
{
    const std::vector<std::uint8_t> k = coverage(shape, image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const int covered = k[std::size_t(y) * image.width() + x])
                image.at(x, y) = mix(image.at(x, y), ink, covered);
}

} // namespace pictures
