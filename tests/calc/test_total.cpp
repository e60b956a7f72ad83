/*
 * Checks the total of points the engine gives a progression class at a level. It covers levels
 * typed in German and read through readLevel, the highest levels whose totals fit the 32-bit
 * widths, the levels above those compared with oracle::total, levels too high to count, and the
 * half-to-even rounding into qint16 that the rows rely on. totalOf turns a class number and a
 * level into a total, and each test compares its outcome and points with the expected row.
 */
#include "calc/class_table.h"
#include "calc/level.h"
#include "calc/total.h"
#include "support/total_oracle.h"

#include <QTest>

#include <limits>

using Outcome = calc::Total::Outcome;
// Lets Outcome values be stored in data columns and fetched back with QFETCH.
Q_DECLARE_METATYPE(Outcome)

namespace
{

calc::Total totalOf(int progressionClass, double level)
{
    // Dereferences without a check, so callers pass class numbers 1..18 only.
    return calc::totalFor(*calc::ProgressionClass::fromNumber(progressionClass),
                          calc::Level{level});
}

} // namespace

// The engine: a typed level read in a locale and the total of a class for it.
class TestTotal : public QObject
{
    Q_OBJECT
  private slots:
    void typedLevels_data();
    void typedLevels();
    void widthLimits_data();
    void widthLimits();
    void tooHigh_data();
    void tooHigh();
    void rounding_data();
    void rounding();
};

void TestTotal::typedLevels_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<qint64>("points");
    const auto row = [](const char* name, int cls, const char* typed, Outcome outcome,
                        qint64 points) {
        QTest::newRow(name) << cls << QString::fromUtf8(typed) << outcome << points;
    };
    // Class 1 starts at 666, the start value parametersOf gives it, and level 1 returns that start
    // alone.
    row("class 1 level 1", 1, "1", Outcome::Points, 666);
    row("class 1 level 2", 1, "2", Outcome::Points, 1872);
    row("class 1 level 3", 1, "3", Outcome::Points, 3630);
    row("class 18 level 2", 18, "2", Outcome::Points, 2008);
    row("joke package's class level 2", 6, "2", Outcome::Points, 1912);
    row("class 12 level 2", 12, "2", Outcome::Points, 1960);
    // Any level below 1 still yields the start value as points. Exactly 0, including -0, is
    // instead reported as nothing to count.
    row("negative level counts no pass", 1, "-5", Outcome::Points, 666);
    row("huge negative level", 1, "-99999999", Outcome::Points, 666);
    // By the rule below, 2,5 - 1 = 1,5 and 3,5 - 1 = 2,5 both round to 2, as level 3 does, so both
    // give 3630. 1,5 - 1 = 0,5 rounds to the even 0, as level 1 does, and leaves 666.
    row("2,5 rounds to 2", 1, "2,5", Outcome::Points, 3630);
    row("3,5 rounds to 4", 1, "3,5", Outcome::Points, 3630);
    row("1,5 rounds to 2", 1, "1,5", Outcome::Points, 666);
    row("leading zeros and sign", 1, "+003", Outcome::Points, 3630);
    // A tiny positive fraction minus one rounds to 0, so it counts like level 1 and not like level
    // 0.
    row("tiny fraction", 1, "0,0000001", Outcome::Points, 666);
    row("level 0", 1, "0", Outcome::NothingToCount, 666);
    row("level -0", 1, "-0", Outcome::NothingToCount, 666);
}

// The loop bound is the level minus one, rounded half to even: 2,5 and 3,5 both count to 3.
void TestTotal::typedLevels()
{
    QFETCH(int, cls);
    QFETCH(QString, typed);
    QFETCH(Outcome, outcome);
    QFETCH(qint64, points);
    const calc::LevelReading reading = calc::readLevel(typed, QLocale(QLocale::German));
    QVERIFY(std::holds_alternative<calc::Level>(reading));
    const calc::Total total = totalOf(cls, std::get<calc::Level>(reading).value);
    QCOMPARE(total.outcome, outcome);
    QCOMPARE(total.points, points);
}

void TestTotal::widthLimits_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<int>("level");
    QTest::addColumn<qint64>("total");
    // The highest level of each class that fits the classic 32-bit widths, with its known total.
    const qint64 limits[19][2] = {{0, 0},
                                  {981, 2142607986},
                                  {866, 2146720472},
                                  {791, 2145150868},
                                  {737, 2145269181},
                                  {695, 2142010850},
                                  {662, 2146783912},
                                  {634, 2145090816},
                                  {598, 2019271384},
                                  {538, 1633837136},
                                  {489, 1349555403},
                                  {448, 1132149760},
                                  {414, 967867416},
                                  {384, 831805440},
                                  {359, 728192369},
                                  {336, 636867840},
                                  {317, 568191117},
                                  {299, 504877646},
                                  {283, 451895249}};
    // Row 0 of limits is unused so that class k reads row k. Each class gets three rows: its limit
    // level with the known total, one level above it, and level 32768, the last two checked
    // against oracle::total.
    for (int k = 1; k <= 18; ++k) {
        const int level = int(limits[k][0]);
        QTest::addRow("class %d level %d", k, level) << k << level << limits[k][1];
        QTest::addRow("class %d level %d", k, level + 1)
            << k << level + 1 << oracle::total(k, level + 1);
        QTest::addRow("class %d level 32768", k) << k << 32768 << oracle::total(k, 32768);
    }
    // 2148906672 is above 2147483647, the largest 32-bit signed value, so this row checks that one
    // level past class 1's limit is still counted exactly.
    QTest::newRow("class 1 level 982 exactly") << 1 << 982 << qint64(2148906672);
    // A fixed total for class 18 at level 32768, checked apart from the oracle.
    QTest::newRow("class 18 level 32768 exactly") << 18 << 32768 << qint64(668786550636544);
}

void TestTotal::widthLimits()
{
    QFETCH(int, cls);
    QFETCH(int, level);
    QFETCH(qint64, total);
    const calc::Total computed = totalOf(cls, level);
    QCOMPARE(computed.outcome, Outcome::Points);
    QCOMPARE(computed.points, total);
}

void TestTotal::tooHigh_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("counted");
    // These rows match the rounding rows. 32768,4999 - 1 rounds to 32767 and gives the points of
    // level 32768. 32768,5 - 1 = 32767,5 rounds to the even 32768, which no qint16 holds.
    QTest::newRow("32768,4999 still counts") << 32768.4999 << true;
    QTest::newRow("32768,5 rounds to the even 32768 passes") << 32768.5 << false;
    QTest::newRow("32769") << 32769.0 << false;
    QTest::newRow("a million") << 1e6 << false;
    QTest::newRow("beyond every integer type") << 1e20 << false;
}

void TestTotal::tooHigh()
{
    QFETCH(double, level);
    QFETCH(bool, counted);
    // Every class must give the same outcome, so one class counting past the limit fails the row.
    for (int cls = 1; cls <= calc::kClassCount; ++cls) {
        const calc::Total total = totalOf(cls, level);
        if (counted) {
            QCOMPARE(total.outcome, Outcome::Points);
            QCOMPARE(total.points, oracle::total(cls, 32768));
        } else {
            QCOMPARE(total.outcome, Outcome::TooHigh);
        }
    }
}

void TestTotal::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded"); // 99999: does not fit
    // Halves go to the even neighbour in both directions: 0.5 to 0, 1.5 and 2.5 to 2, and -1.5 to
    // -2.
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("2.4999") << 2.4999 << 2;
    QTest::newRow("2.5001") << 2.5001 << 3;
    QTest::newRow("upper edge") << 32767.4999 << 32767;
    QTest::newRow("above upper edge") << 32767.5 << 99999;
    // -32768,5 rounds to the even -32768, the lowest qint16, and fits. -32768,6 rounds to -32769
    // and is refused, as are infinity and NaN.
    QTest::newRow("lower edge") << -32768.5 << -32768;
    QTest::newRow("below lower edge") << -32768.6 << 99999;
    QTest::newRow("huge") << 1e300 << 99999;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 99999;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 99999;
}

void TestTotal::rounding()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    const std::optional<qint16> result = calc::roundHalfEvenToInt16(value);
    QCOMPARE(result.has_value(), rounded != 99999);
    if (result)
        QCOMPARE(int(*result), rounded);
}

QTEST_APPLESS_MAIN(TestTotal)
#include "test_total.moc"
