// The coverage rasteriser behind every smoothed edge: coverage counted by hand on small
// shapes, and the mixed colours the banners show.
#include "raster.h"

#include <QTest>

using namespace pictures;

Q_DECLARE_METATYPE(pictures::Shape)
Q_DECLARE_METATYPE(pictures::Rgb)

namespace {

Contour rectangle(double left, double top, double right, double bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

Contour reversed(Contour contour)
{
    std::reverse(contour.begin(), contour.end());
    return contour;
}

Rgb rgb(unsigned hex)
{
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex)};
}

} // namespace

class TestRaster : public QObject {
    Q_OBJECT

private slots:
    void coverage_data();
    void coverage();
    void mix_data();
    void mix();
};

// Each row: the shape, the image size and the expected coverage of every pixel, row by row.
void TestRaster::coverage_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("expected");

    // Columns 1 and 3 hold 3 of the 4 sample columns, row 2 holds 2 of the 4 sample rows.
    QTest::newRow("fractional rectangle")
        << Shape{rectangle(1.25, 2.5, 3.75, 4.0)} << 5 << 5 << QList<int>{0, 0,  0,  0,  0, //
                                                                          0, 0,  0,  0,  0, //
                                                                          0, 6,  8,  6,  0, //
                                                                          0, 12, 16, 12, 0, //
                                                                          0, 0,  0,  0,  0};
    // All four edges run through sample centres, which count as outside: only 2 x 1 stay in.
    QTest::newRow("edges through centres")
        << Shape{rectangle(0.125, 0.125, 0.875, 0.625)} << 1 << 1 << QList<int>{2};
    // The diagonal x + y = 1 runs through four centres: they belong to neither triangle, in
    // whichever direction the edge runs.
    QTest::newRow("diagonal through centres")
        << Shape{{{0, 0}, {1, 0}, {0, 1}}} << 1 << 1 << QList<int>{6};
    QTest::newRow("diagonal through centres, other way round")
        << Shape{{{0, 0}, {0, 1}, {1, 0}}} << 1 << 1 << QList<int>{6};
    QTest::newRow("both triangles of the diagonal")
        << Shape{{{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {1, 1}, {0, 1}}} << 1 << 1 << QList<int>{12};
    // Non-zero winding: a contour running the other way cuts a hole, one running the same way
    // adds nothing.
    QTest::newRow("hole") << Shape{rectangle(0, 0, 4, 3), reversed(rectangle(1, 1, 3, 2))} << 4 << 3
                          << QList<int>{16, 16, 16, 16, //
                                        16, 0,  0,  16, //
                                        16, 16, 16, 16};
    QTest::newRow("same way inside")
        << Shape{rectangle(0, 0, 4, 3), rectangle(1, 1, 3, 2)} << 4 << 3 << QList<int>(12, 16);
    // What lies off the image is cut away, and the crossings left of it still count.
    QTest::newRow("over the left and top edges")
        << Shape{rectangle(-1.5, -0.5, 1.5, 0.5)} << 3 << 2 << QList<int>{8, 4, 0, 0, 0, 0};
}

void TestRaster::coverage()
{
    QFETCH(Shape, shape);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QList<int>, expected);

    const std::vector<std::uint8_t> k = pictures::coverage(shape, width, height);
    QCOMPARE(QList<int>(k.begin(), k.end()), expected);
}

// The colour table of the smoothed edges: field under, ink over, at several coverages.
void TestRaster::mix_data()
{
    QTest::addColumn<Rgb>("under");
    QTest::addColumn<Rgb>("over");
    QTest::addColumn<QList<unsigned>>("expected"); // at k = 1, 4, 8, 12, 15

    QTest::newRow("white on green")
        << rgb(0x00BF04) << rgb(0xFFFFFF)
        << QList<unsigned>{0x10C314, 0x40CF43, 0x80DF82, 0xC0EFC1, 0xF0FBF0};
    QTest::newRow("white on blue")
        << rgb(0x0A00E5) << rgb(0xFFFFFF)
        << QList<unsigned>{0x1910E7, 0x4740EC, 0x8580F2, 0xC2C0F9, 0xF1F0FD};
    QTest::newRow("white on red") << rgb(0xFF1A1A) << rgb(0xFFFFFF)
                                  << QList<unsigned>{0xFF2828, 0xFF5353, 0xFF8D8D, 0xFFC6C6,
                                                     0xFFF2F2};
    QTest::newRow("yellow on red")
        << rgb(0xFF1A1A) << rgb(0xFDFF1A)
        << QList<unsigned>{0xFF281A, 0xFE531A, 0xFE8D1A, 0xFDC61A, 0xFDF21A};
}

void TestRaster::mix()
{
    QFETCH(Rgb, under);
    QFETCH(Rgb, over);
    QFETCH(QList<unsigned>, expected);

    const QList<int> coverages{1, 4, 8, 12, 15};
    for (qsizetype i = 0; i < coverages.size(); ++i) {
        const Rgb mixed = pictures::mix(under, over, coverages[i]);
        QVERIFY2(mixed == rgb(expected[i]),
                 qPrintable(QString::asprintf("k = %d gives #%02X%02X%02X", coverages[i], mixed.red,
                                              mixed.green, mixed.blue)));
    }
    QVERIFY(pictures::mix(under, over, 0) == under);
    QVERIFY(pictures::mix(under, over, 16) == over);
}

QTEST_GUILESS_MAIN(TestRaster)
#include "tst_raster.moc"
