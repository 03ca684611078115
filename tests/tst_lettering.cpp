// The force names lettered on the banners the window embeds: where the letters stand, which
// colours they bring. Only columns 0 to 338 are looked at, left of the wind arrow's region.
#include "banner.h"
#include "picturefiles.h"
#include "raster.h"

#include <QImage>
#include <QTest>

#include <optional>

using namespace pictures;

namespace {

constexpr int areaRight = 338;            // the last column left of the arrow's region
constexpr int lastRow = bannerHeight - 2; // row 79 is the light bottom row

bool insideBorder(int x, int y)
{
    return x >= 7 && x <= 412 && y >= 6 && y <= 72;
}

// How much of each pixel the lettering covers, read back from its colour: k where the pixel is
// white mixed over the field by k sixteenths, no value where it is any other colour. Pixels of
// the border count as uncovered (tst_banner_files checks them).
class Coverage {
public:
    explicit Coverage(int force)
    {
        const BannerStyle &style = bannerStyles.at(force);
        const QImage image = bannerFile(force);
        for (int y = 0; y <= lastRow; ++y)
            for (int x = 0; x <= areaRight; ++x) {
                if (style.bordered && !insideBorder(x, y))
                    continue;
                const Rgb c = rgbAt(image, x, y);
                std::optional<int> k;
                for (int i = 0; i <= 16; ++i)
                    if (mix(style.field, white, i) == c)
                        k = i;
                if (!k)
                    foreign.append(QStringLiteral("%1 at (%2, %3)").arg(hex(c)).arg(x).arg(y));
                at(x, y) = k.value_or(0);
            }
    }

    int &at(int x, int y) { return m_k[y * (areaRight + 1) + x]; }
    int at(int x, int y) const { return m_k[y * (areaRight + 1) + x]; }

    bool inkInRows(int from, int to) const
    {
        for (int y = from; y <= to; ++y)
            for (int x = 0; x <= areaRight; ++x)
                if (at(x, y))
                    return true;
        return false;
    }

    QStringList foreign; // pixels of a colour the lettering cannot give

private:
    std::vector<int> m_k = std::vector<int>((areaRight + 1) * (lastRow + 1), 0);
};

} // namespace

class TestLettering : public QObject {
    Q_OBJECT

private slots:
    void banners_data();
    void inkBox_data() { banners_data(); }
    void inkBox();
    void colours_data() { banners_data(); }
    void colours();
    void sameFirstS();
};

// The ink box of every force name: all its pixels, faint ones included, lie in it.
void TestLettering::banners_data()
{
    QTest::addColumn<int>("force");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");

    const int boxes[13][4] = {
        {8, 84, 26, 52},  {7, 169, 26, 60}, {7, 206, 26, 52}, {8, 245, 26, 52}, {6, 208, 26, 60},
        {6, 204, 26, 52}, {8, 207, 26, 52}, {8, 199, 26, 52}, {8, 280, 26, 52}, {8, 97, 26, 52},
        {8, 248, 26, 52}, {7, 298, 26, 60}, {7, 148, 26, 52},
    };
    for (int force = 0; force < 13; ++force) {
        const auto [left, right, top, bottom] = boxes[force];
        QTest::addRow("%d", force) << force << left << right << top << bottom;
    }
}

void TestLettering::inkBox()
{
    QFETCH(int, force);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, top);
    QFETCH(int, bottom);

    const Coverage k(force);
    int inkLeft = areaRight, inkRight = -1, inkTop = lastRow, inkBottom = -1;
    for (int y = 0; y <= lastRow; ++y)
        for (int x = 0; x <= areaRight; ++x)
            if (k.at(x, y)) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    const QString box = QStringLiteral("ink in columns %1 to %2, rows %3 to %4")
                            .arg(inkLeft)
                            .arg(inkRight)
                            .arg(inkTop)
                            .arg(inkBottom);

    // Every pixel inside the box, the faintest included. The first column follows from the one
    // origin and the first letter, the top and bottom rows from the rows of the letters, so
    // they are exact; the last column follows from the face's widths, which may end a name
    // one column short of the box, never beyond it.
    QVERIFY2(inkLeft == left && inkTop == top && inkBottom == bottom, qPrintable(box));
    QVERIFY2(inkRight <= right && inkRight >= right - 1, qPrintable(box));

    // Where a name starts in column 6, only the faint tips of its serifs stand there.
    if (left == 6)
        for (int y = top; y <= bottom; ++y)
            QVERIFY2(k.at(6, y) <= 4,
                     qPrintable(QStringLiteral("k = %1 at (6, %2)").arg(k.at(6, y)).arg(y)));

    // Only the g of forces 1, 4 and 11 reaches below the overshoot row 52.
    QCOMPARE(k.inkInRows(53, 60), bottom > 52);
}

// White, the field colour and the fifteen mixes between them, nothing else: no outline,
// shadow or stray colour.
void TestLettering::colours()
{
    QFETCH(int, force);

    const Coverage k(force);
    QVERIFY2(k.foreign.isEmpty(), qPrintable(k.foreign.mid(0, 5).join(", ")));
}

// All names start from one origin, so the first S is the same wherever a name begins with it,
// in the columns up to where its neighbouring letters begin.
void TestLettering::sameFirstS()
{
    const Coverage first(0);
    for (const int force : {3, 6, 7, 8, 9, 10}) {
        const Coverage k(force);
        for (int y = 0; y <= lastRow; ++y)
            for (int x = 0; x <= 25; ++x)
                QVERIFY2(
                    k.at(x, y) == first.at(x, y),
                    qPrintable(QStringLiteral("force %1 at (%2, %3)").arg(force).arg(x).arg(y)));
    }
    QCOMPARE(first.at(17, 40), 16); // the middle of the S's spine
}

QTEST_GUILESS_MAIN(TestLettering)
#include "tst_lettering.moc"
