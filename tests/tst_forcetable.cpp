// The force table, cell by cell against the one typed in for the tests, and its invariants.
#include "displaytext.h"
#include "expected/forcetable.h"
#include "forcetable.h"

#include <QSet>
#include <QTest>

namespace {

// Collects one field from every row of the table, in force order, as displayText renders it.
QStringList column(std::u8string_view ForceRow::*field)
{
    QStringList texts;
    for (const ForceRow &row : forceTable)
        texts << displayText(row.*field);
    return texts;
}

// The five text columns in the order of the typed-in rows. Index c therefore names the same column
// in both tables and in the "force/column" keys of sharedTexts.
constexpr std::array columns{&ForceRow::description, &ForceRow::waveHeight, &ForceRow::seaState,
                             &ForceRow::metresPerSecond, &ForceRow::knots};

// "12,3" as 123 tenths.
int tenths(const QString &number)
{
    const QStringList parts = number.split(u',');
    // Takes at most one decimal digit, which the range pattern in windSpeedsJoin guarantees: "12"
    // gives 120 and "0,2" gives 2.
    return parts[0].toInt() * 10 + (parts.size() > 1 ? parts[1].toInt() : 0);
}

} // namespace

class TestForceTable : public QObject {
    Q_OBJECT

private slots:
    // Byte for byte, so that a typo or two cells swapped in either table shows.
    void matchesTypedInTable_data()
    {
        // Fails at compile time if the two tables differ in row count, before any cell is
        // compared.
        static_assert(expected::forceRows.size() == forceTable.size());
        QTest::addColumn<int>("force");
        for (int force = 0; force < int(forceTable.size()); ++force)
            QTest::addRow("force %d", force) << force;
    }
    void matchesTypedInTable()
    {
        QFETCH(int, force);
        for (int c = 0; c < int(columns.size()); ++c) {
            const std::u8string_view text = forceTable[force].*columns[c];
            const std::u8string_view typedIn = expected::forceRows[force][c];
            // u8string_view compares raw UTF-8 bytes, so two spellings of an umlaut that look
            // alike on screen still differ here.
            QVERIFY2(text == typedIn,
                     qPrintable(u"column %1: \"%2\", typed in \"%3\""_qs.arg(c + 1).arg(
                         displayText(text), displayText(typedIn))));
        }
    }

    void everyTextIsCleanGerman()
    {
        // Besides ASCII letters, digits, blank, comma, full stop and hyphen, only lower-case ä, ö,
        // ü and ß pass. The + also rejects an empty cell.
        static const QRegularExpression allowed(u"^[A-Za-z0-9äöüß ,.\\-]+$"_qs);
        for (std::u8string_view ForceRow::*field : columns)
            for (const QString &t : column(field)) {
                QVERIFY2(allowed.match(t).hasMatch(), qPrintable(t));
                // No blank at either end, and never two blanks in a row.
                QVERIFY2(t == t.trimmed() && !t.contains(u"  "), qPrintable(t));
            }
        // The one hyphen stands between blanks in the description of force 7.
        for (int force = 0; force < int(forceTable.size()); ++force)
            QCOMPARE(displayText(forceTable[force].description).contains(u" - "), force == 7);
    }

    void longestTexts_data()
    {
        QTest::addColumn<int>("columnIndex");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QList<int>>("forces");
        // Lengths are counted in QString units. Only the description of force 10 reaches 151
        // characters, and every sea state is exactly one character long.
        QTest::newRow("description") << 0 << 151 << QList<int>{10};
        QTest::newRow("wave height") << 1 << 12 << QList<int>{2, 3};
        QTest::newRow("sea state")
            << 2 << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("metres per second") << 3 << 13 << QList<int>{6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("knots") << 4 << 9 << QList<int>{4, 5, 6, 7, 8, 9, 10, 11};
    }
    void longestTexts()
    {
        QFETCH(int, columnIndex);
        QFETCH(int, longest);
        QFETCH(QList<int>, forces);
        const QStringList texts = column(columns[columnIndex]);
        QList<int> atLongest;
        for (int force = 0; force < texts.size(); ++force) {
            // No text may exceed the stated maximum, and the forces that reach it must be exactly
            // the listed ones, in ascending order.
            QVERIFY(texts[force].size() <= longest);
            if (texts[force].size() == longest)
                atLongest << force;
        }
        QCOMPARE(atLongest, forces);
    }

    void longestDescriptionIsWhole()
    {
        const std::u8string_view description = forceTable[10].description;
        // 156 bytes against the 151 characters counted in longestTexts: five letters take two
        // bytes each.
        QCOMPARE(description.size(), 156u); // bytes: ä, ö, ü and ß take two each
        QVERIFY(displayText(description).endsWith(u"beeinträchtigt."));
    }

    void descriptionsEndWithFullStopButTwo()
    {
        // Only the descriptions of forces 0 and 8 lack a final full stop.
        const QStringList descriptions = column(&ForceRow::description);
        for (int force = 0; force < descriptions.size(); ++force)
            QCOMPARE(descriptions[force].endsWith(u'.'), force != 0 && force != 8);
        QCOMPARE(descriptions[0], u"Spiegelglatte See"_qs);
        QVERIFY(descriptions[8].endsWith(u" Windrichtung"));
        QVERIFY(descriptions[9].endsWith(u" Sicht."));
        QVERIFY(descriptions[11].startsWith(u"Außergewöhnlich "));
    }

    void windSpeedsJoin()
    {
        // Each lower bound is the upper bound of the force below plus 0,1; force 12 is open.
        static const QRegularExpression range(u"^(\\d+,\\d) bis (\\d+,\\d)$"_qs);
        // Bounds are counted in tenths of a metre per second. Force 0 reads "0,0 bis 0,2", so the
        // chain starts at 0 and force 1 must begin at 0,3, that is 3.
        int nextLower = 0;
        for (int force = 0; force < 12; ++force) {
            const QString t = displayText(forceTable[force].metresPerSecond);
            const QRegularExpressionMatch m = range.match(t);
            QVERIFY2(m.hasMatch(), qPrintable(t));
            QCOMPARE(tenths(m.captured(1)), nextLower);
            // Each range must also run upward.
            QVERIFY(tenths(m.captured(2)) > tenths(m.captured(1)));
            nextLower = tenths(m.captured(2)) + 1;
        }
        QCOMPARE(displayText(forceTable[12].metresPerSecond), u"32,7 und mehr"_qs);
        // The open range of force 12 must start one tenth above where force 11 ends.
        QCOMPARE(tenths(u"32,7"_qs), nextLower);
    }

    void knotsRise()
    {
        static const QRegularExpression range(u"^(\\d+) bis (\\d+)$"_qs);
        QCOMPARE(displayText(forceTable[0].knots), u"1"_qs);
        // Force 0's single "1" serves as the first upper bound. A lower bound may equal the upper
        // bound of the force below, so neighbouring ranges may share an end. Only forces 1 to 11
        // are matched as "n bis m".
        int previousUpper = 1;
        for (int force = 1; force < 12; ++force) {
            const QRegularExpressionMatch m = range.match(displayText(forceTable[force].knots));
            QVERIFY(m.hasMatch());
            QVERIFY(m.captured(1).toInt() >= previousUpper);
            previousUpper = m.captured(2).toInt();
        }
        QCOMPARE(displayText(forceTable[12].knots), u"über 64"_qs);
    }

    void seaStateRisesByAtMostOne()
    {
        const QStringList states = column(&ForceRow::seaState);
        // Sea state climbs from 0 at force 0 to 9 at force 12 without ever falling or skipping a
        // step.
        QCOMPARE(states.first(), u"0"_qs);
        QCOMPARE(states.last(), u"9"_qs);
        for (int force = 1; force < states.size(); ++force) {
            const int rise = states[force].toInt() - states[force - 1].toInt();
            QVERIFY2(rise == 0 || rise == 1, qPrintable(QString::number(force)));
        }
    }

    // Of the 65 cells only these nine texts stand twice; every other text once.
    void sharedTexts()
    {
        // Maps each displayed text to every cell holding it, keyed "force/column". Cells are
        // visited in force, then column, order, so each list comes out in that order and compares
        // exactly with expected.
        QHash<QString, QStringList> cells;
        for (int force = 0; force < int(forceTable.size()); ++force)
            for (int c = 0; c < int(columns.size()); ++c)
                cells[displayText(forceTable[force].*columns[c])] << u"%1/%2"_qs.arg(force).arg(c);
        QHash<QString, QStringList> shared;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            if (it.value().size() > 1)
                shared.insert(it.key(), it.value());
        const QHash<QString, QStringList> expected{
            {u"0"_qs, {u"0/1"_qs, u"0/2"_qs}},   {u"0,0 bis 0,2"_qs, {u"0/3"_qs, u"1/1"_qs}},
            {u"1"_qs, {u"0/4"_qs, u"1/2"_qs}},   {u"0,5 bis 0,75"_qs, {u"2/1"_qs, u"3/1"_qs}},
            {u"2"_qs, {u"2/2"_qs, u"3/2"_qs}},   {u"mehr als 6"_qs, {u"8/1"_qs, u"9/1"_qs}},
            {u"7"_qs, {u"8/2"_qs, u"9/2"_qs}},   {u"bis 20"_qs, {u"10/1"_qs, u"11/1"_qs}},
            {u"9"_qs, {u"11/2"_qs, u"12/2"_qs}},
        };
        QCOMPARE(shared, expected);
        // 65 cells less the nine second occurrences leave 56 distinct texts.
        QCOMPARE(cells.size(), 56);
    }
};

QTEST_GUILESS_MAIN(TestForceTable)
#include "tst_forcetable.moc"
