// The wind arrow: where each force's arrow stands and points, what it covers, and how it
// shows on the banners the window embeds.
#include "arrow.h"
#include "banner.h"
#include "picturefiles.h"
#include "raster.h"

#include <QImage>
#include <QPointF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace pictures;

Q_DECLARE_METATYPE(pictures::Rgb)

namespace {

constexpr Rgb arrowWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb arrowYellow{0xFD, 0xFF, 0x1A};

// The region every arrow keeps to, clear of the lettering, the border and the bottom row.
constexpr int regionLeft = 339, regionRight = 400, regionTop = 9, regionBottom = 70;

QString text(QPointF p)
{
    return QString::asprintf("(%.4f, %.4f)", p.x(), p.y());
}

QPointF toQt(Point p)
{
    return {p.x, p.y};
}

bool near(QPointF a, QPointF b, double tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

struct Span {
    int left = bannerWidth, right = -1, top = bannerHeight, bottom = -1;
};

// The arrow alone, so that nothing else on the banner enters its coverage.
std::vector<std::uint8_t> arrowCoverage(int force)
{
    return coverage(Shape{placedArrow(force)}, bannerWidth, bannerHeight);
}

std::uint8_t at(const std::vector<std::uint8_t> &k, int x, int y)
{
    return k[std::size_t(y) * bannerWidth + x];
}

} // namespace

class TestArrow : public QObject {
    Q_OBJECT

private:
    // The thirteen arrows as the banners should hold them: direction in degrees on the
    // screen, the middle of the tail, the tip, and the columns and rows the arrow covers.
    static void forces()
    {
        QTest::addColumn<int>("force");
        QTest::addColumn<double>("direction");
        QTest::addColumn<QPointF>("tail");
        QTest::addColumn<QPointF>("tip");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<Rgb>("colour");

        const auto row = [](int force, double direction, QPointF tail, QPointF tip, int left,
                            int right, int top, int bottom, Rgb colour) {
            QTest::addRow("%d", force)
                << force << direction << tail << tip << left << right << top << bottom << colour;
        };
        const Rgb w = arrowWhite, y = arrowYellow;
        row(0, -90, {369.65, 9.38}, {369.65, 70.63}, 355, 383, 9, 70, w);
        row(1, -75, {361.72, 10.32}, {377.58, 69.48}, 356, 383, 9, 69, w);
        row(2, -60, {354.34, 14.18}, {384.96, 67.22}, 350, 384, 12, 66, w);
        row(3, -45, {347.99, 19.34}, {391.31, 62.66}, 344, 391, 16, 62, w);
        row(4, -30, {343.13, 26.09}, {396.17, 56.71}, 340, 395, 22, 56, w);
        row(5, -15, {340.07, 33.47}, {399.23, 49.33}, 339, 398, 27, 55, w);
        row(6, 0, {339.03, 39.90}, {400.28, 39.90}, 339, 400, 25, 54, w);
        row(7, 15, {340.07, 47.73}, {399.23, 31.87}, 339, 398, 25, 53, w);
        row(8, 30, {343.13, 55.21}, {396.17, 24.59}, 340, 396, 24, 58, w);
        row(9, 45, {347.99, 61.46}, {391.31, 18.14}, 344, 391, 18, 64, w);
        row(10, 60, {354.34, 66.32}, {384.96, 13.28}, 350, 384, 13, 68, y);
        row(11, 75, {361.72, 69.28}, {377.58, 10.12}, 356, 383, 10, 70, y);
        row(12, 90, {369.65, 70.03}, {369.65, 8.78}, 355, 383, 9, 69, y);
    }

private slots:
    void placement_data() { forces(); }
    void placement()
    {
        QFETCH(int, force);
        QFETCH(QPointF, tail);
        QFETCH(QPointF, tip);

        // Tail and tip to the hundredth of a pixel the figures are given in.
        const QPointF placedTail = toQt(placeArrowPoint(force, arrowTail));
        const QPointF placedTip = toQt(placeArrowPoint(force, arrowTip));
        QVERIFY2(near(placedTail, tail, 0.0051), qPrintable(text(placedTail)));
        QVERIFY2(near(placedTip, tip, 0.0051), qPrintable(text(placedTip)));

        // Forces N and 12 - N are mirror images about their centres' row, both pointing right.
        const QPointF centre = toQt(placeArrowPoint(force, arrowCentre));
        const QPointF mirrorCentre = toQt(placeArrowPoint(12 - force, arrowCentre));
        for (const ArrowPoint p : {arrowTail, arrowTip}) {
            const QPointF offset = toQt(placeArrowPoint(force, p)) - centre;
            const QPointF mirrored = toQt(placeArrowPoint(12 - force, p)) - mirrorCentre;
            QVERIFY(near(offset, {mirrored.x(), -mirrored.y()}, 1e-9));
        }
        QVERIFY(placedTip.x() >= centre.x() - 1e-9);
    }

    // What the arrow covers by itself: its span, its area and the axis of its pixels.
    void covered_data() { forces(); }
    void covered()
    {
        QFETCH(int, force);
        QFETCH(double, direction);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, top);
        QFETCH(int, bottom);

        const std::vector<std::uint8_t> k = arrowCoverage(force);
        Span span;
        double weight = 0, sumX = 0, sumY = 0;
        for (int y = 0; y < bannerHeight; ++y)
            for (int x = 0; x < bannerWidth; ++x)
                if (const int c = at(k, x, y)) {
                    span = {std::min(span.left, x), std::max(span.right, x), std::min(span.top, y),
                            std::max(span.bottom, y)};
                    weight += c;
                    sumX += c * (x + 0.5);
                    sumY += c * (y + 0.5);
                }

        // The exact coverage may reach a column or row further at a corner than the table.
        QVERIFY2(std::abs(span.left - left) <= 1 && std::abs(span.right - right) <= 1 &&
                     std::abs(span.top - top) <= 1 && std::abs(span.bottom - bottom) <= 1,
                 qPrintable(QString::asprintf("columns %d to %d, rows %d to %d", span.left,
                                              span.right, span.top, span.bottom)));
        QVERIFY(span.left >= regionLeft && span.right <= regionRight);
        QVERIFY(span.bottom <= regionBottom);
        // The upright tip of force 12 stands at y = 8.775 and covers a sixteenth of pixel
        // (369, 8), one row above the region; rows 6 and 7 stay clear (onBanner).
        QVERIFY(span.top >= regionTop - 1);

        QVERIFY2(std::abs(weight / 16 - 667.6) <= 0.01 * 667.6,
                 qPrintable(QString::number(weight / 16)));

        // The long axis of the pixels' second moments, each pixel weighted by its coverage.
        const double meanX = sumX / weight, meanY = sumY / weight;
        double xx = 0, yy = 0, xy = 0;
        for (int y = span.top; y <= span.bottom; ++y)
            for (int x = span.left; x <= span.right; ++x)
                if (const int c = at(k, x, y)) {
                    const double dx = x + 0.5 - meanX, dy = y + 0.5 - meanY;
                    xx += c * dx * dx;
                    yy += c * dy * dy;
                    xy += c * dx * dy;
                }
        // In degrees on the screen, y upwards, turned toward the tip.
        double axis = -0.5 * std::atan2(2 * xy, xx - yy) * 180 / std::numbers::pi;
        const Point tip = placeArrowPoint(force, arrowTip);
        const double radians = axis * std::numbers::pi / 180;
        if (std::cos(radians) * (tip.x - meanX) - std::sin(radians) * (tip.y - meanY) < 0)
            axis += axis > 0 ? -180 : 180;
        // The centre (369.65, yN) lies off the symmetry of the sub-pixel samples, which tilts
        // the sampled axis of the level and upright arrows by up to 0.23 degrees.
        QVERIFY2(std::abs(axis - direction) <= 0.25, qPrintable(QString::number(axis)));
    }

    // On the banners as written: only the field, the arrow colour and their mixes in the
    // arrow's span, and field all round it, clear of lettering, border and bottom row.
    void onBanner_data() { forces(); }
    void onBanner()
    {
        QFETCH(int, force);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(Rgb, colour);

        const QImage image = bannerFile(force);
        const Rgb field = bannerStyles.at(force).field;
        std::vector<Rgb> allowed;
        for (int k = 0; k <= 16; ++k)
            allowed.push_back(mix(field, colour, k));
        for (int y = top - 1; y <= bottom + 1; ++y)
            for (int x = left - 1; x <= right + 1; ++x) {
                const Rgb c = rgbAt(image, x, y);
                QVERIFY2(std::ranges::find(allowed, c) != allowed.end(),
                         qPrintable(QString::asprintf("(%d, %d) ", x, y) + hex(c)));
            }
        const Point centre = placeArrowPoint(force, arrowCentre);
        QCOMPARE(hex(rgbAt(image, int(centre.x), int(centre.y))), hex(colour));

        // Columns 299 to 338 and 401 to 412 hold nothing but field in the rows inside the
        // border, and so do the two rows above and below the arrow region.
        const auto fieldOnly = [&](int x0, int x1, int y0, int y1) {
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (rgbAt(image, x, y) != field)
                        return QString::asprintf("(%d, %d) ", x, y) + hex(rgbAt(image, x, y));
            return QString();
        };
        QCOMPARE(fieldOnly(299, regionLeft - 1, 6, 72), QString());
        QCOMPARE(fieldOnly(regionRight + 1, 412, 6, 72), QString());
        QCOMPARE(fieldOnly(regionLeft, regionRight, 6, 7), QString());
        QCOMPARE(fieldOnly(regionLeft, regionRight, 71, 72), QString());

        // The bottom row is one colour from edge to edge.
        for (int x = 0; x < bannerWidth; ++x)
            QCOMPARE(hex(rgbAt(image, x, bannerHeight - 1)),
                     hex(rgbAt(image, 0, bannerHeight - 1)));
    }

    // Level at force 6, the square tail just inside column 339 fills the shaft's rows there.
    void levelTail()
    {
        const QImage image = bannerFile(6);
        const Rgb field = bannerStyles.at(6).field;
        for (int y = 0; y < bannerHeight - 1; ++y)
            QCOMPARE(hex(rgbAt(image, 338, y)), hex(field));
        for (int y = 36; y <= 43; ++y)
            QCOMPARE(hex(rgbAt(image, 339, y)), hex(arrowWhite));
    }
};

QTEST_GUILESS_MAIN(TestArrow)
#include "tst_arrow.moc"
