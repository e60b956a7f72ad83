/*
 * Checks the race and profession lookups and the class table against fixed expectations: the codes
 * in both directions, the class of each race and profession pair, how many pairs of each race have
 * a class, and the start value and step of each of the 18 progression classes. The helper
 * forEachChoice walks every combination that the pair counts need. Each data slot feeds rows to
 * the test of the same name, and Qt Test runs that test once per row.
 */
#include "calc/class_table.h"
#include "calc/codes.h"

#include <QTest>

#include <map>
#include <optional>

using calc::Profession;
using calc::Race;

// The class table is checked against its regular shape: every class is that of the same
// profession with Mensch plus the race's offset, and each race has its known number of pairs.
// Which pairs exist at all is held by the allowed-profession test of the main window.
class TestClassTable : public QObject
{
    Q_OBJECT
  private slots:
    void classesFollowTheRacesOffsets();
    void pairsPerRace();
    void knownPairs_data();
    void knownPairs();
    void codes();
    void parameters_data();
    void parameters();
};

namespace
{
// Class of each profession (code 1..32) with Mensch.
constexpr int kMenschClass[32] = {5,  11, 9, 7, 12, 16, 10, 10, 8, 7, 9, 8, 9, 11, 13, 11,
                                  13, 6,  6, 6, 5,  7,  7,  6,  7, 3, 2, 7, 5, 8,  6,  7};
// Offset of each race, indexed by race code / 40 - 1. Mutation (40) is -2 and Pheyd (440) is +3,
// so Pheyd Fee (7) is 10 + 3 = 13, as knownPairs expects.
constexpr int kRaceOffset[11] = {-2, -1, -1, 0, 0, 0, 1, 1, 2, 2, 3};

// Every race with every profession, the joke package included, and every profession alone.
template <class Visit> void forEachChoice(const Visit& visit)
{
    // Profession 33 is visited too, though the class arrays stop at 32. The dereference relies on
    // codes 1..33 all naming a profession, which codes() checks. The key handed to visit is the
    // race code plus the profession code, for example 447 for Pheyd Fee, or the profession code
    // alone when there is no race.
    for (int profession = 1; profession <= 33; ++profession) {
        const Profession p = *calc::professionOfCode(qint16(profession));
        visit(std::optional<Race>(), p, profession);
        for (int race = 1; race <= 11; ++race)
            visit(calc::raceOfCode(qint16(40 * race)), p, 40 * race + profession);
    }
}
} // namespace

void TestClassTable::classesFollowTheRacesOffsets()
{
    for (int race = 0; race < 11; ++race) {
        for (int profession = 1; profession <= 32; ++profession) {
            // race + 1 turns the array index back into a race code. Laurin is index 9, code 400
            // and offset 2, so Laurin Erzmagier (6) must be 16 + 2 = 18.
            const auto cls = calc::classOf(calc::raceOfCode(qint16(40 * (race + 1))),
                                           *calc::professionOfCode(qint16(profession)));
            // Pairs without a class are skipped here; which pairs have none is pinned by
            // pairsPerRace and knownPairs.
            if (cls)
                QCOMPARE(cls->number(), kMenschClass[profession - 1] + kRaceOffset[race]);
        }
    }
}

void TestClassTable::pairsPerRace()
{
    // Keyed by race code. These counts add up to 183; the one choice without a race that has a
    // class, the joke package alone, brings the total to the 184 checked below.
    const std::map<int, int> expected{{40, 8},   {80, 21},  {120, 11}, {160, 18},
                                      {200, 32}, {240, 29}, {280, 25}, {320, 7},
                                      {360, 13}, {400, 13}, {440, 6}};
    std::map<int, int> counted;
    int choicesWithClass = 0;
    forEachChoice([&](std::optional<Race> race, Profession profession, int key) {
        if (!calc::classOf(race, profession))
            return;
        ++choicesWithClass;
        // Without a race, only profession 33, the joke package, may have a class, so any other key
        // reaching the else branch fails.
        if (race)
            ++counted[calc::codeOf(*race)];
        else
            QCOMPARE(key, 33);
    });
    QCOMPARE(choicesWithClass, 184);
    QCOMPARE(counted, expected);
}

void TestClassTable::knownPairs_data()
{
    QTest::addColumn<int>("raceCode"); // 0: no race
    QTest::addColumn<int>("professionCode");
    QTest::addColumn<int>("expected"); // 0: no class
    // Mutation Moerder works out as 3 - 2 = 1 and Gnom Narr as 2 - 1 = 1, both the lowest class
    // number.
    QTest::newRow("Pheyd Fee") << 440 << 7 << 13;
    QTest::newRow("Pheyd Erzmagier") << 440 << 6 << 0;
    QTest::newRow("joke package alone") << 0 << 33 << 6;
    QTest::newRow("Mutation with joke package") << 40 << 33 << 0;
    QTest::newRow("Pheyd with joke package") << 440 << 33 << 0;
    QTest::newRow("Mutation Moerder") << 40 << 26 << 1;
    QTest::newRow("Gnom Narr") << 80 << 27 << 1;
    QTest::newRow("Laurin Erzmagier") << 400 << 6 << 18;
    QTest::newRow("Gigant Wizard") << 320 << 17 << 0;
    QTest::newRow("profession alone") << 0 << 17 << 0;
}

void TestClassTable::knownPairs()
{
    QFETCH(int, raceCode);
    QFETCH(int, professionCode);
    QFETCH(int, expected);
    const std::optional<Race> race = calc::raceOfCode(qint16(raceCode));
    // Guards the data: code 0 must really give no race, and every other code in the rows must name
    // one.
    QCOMPARE(race.has_value(), raceCode != 0);
    const auto cls = calc::classOf(race, *calc::professionOfCode(qint16(professionCode)));
    // A missing class is compared as 0, which no class takes, since class numbers start at 1.
    QCOMPARE(cls ? cls->number() : 0, expected);
}

// Exactly the multiples of 40 up to 440 are race codes and 1..33 profession codes, each naming
// the race or profession that gives that code back; 0 is none of them.
void TestClassTable::codes()
{
    int races = 0;
    int professions = 0;
    // Walks every qint16 value, so any stray code that yields a race or profession is counted and
    // makes the totals below fail.
    for (int code = -32768; code <= 32767; ++code) {
        if (const auto race = calc::raceOfCode(qint16(code))) {
            ++races;
            QCOMPARE(code % 40, 0);
            QCOMPARE(calc::codeOf(*race), code);
        }
        if (const auto profession = calc::professionOfCode(qint16(code))) {
            ++professions;
            QCOMPARE(calc::codeOf(*profession), code);
        }
    }
    QCOMPARE(races, 11);
    QCOMPARE(professions, 33);
    QVERIFY(calc::raceOfCode(440) == Race::Pheyd);
    QVERIFY(calc::professionOfCode(33) == Profession::JokePackage);
    QVERIFY(!calc::raceOfCode(0) && !calc::professionOfCode(0));
}

void TestClassTable::parameters_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("step");
    // Each entry is {start, step} for class k = index + 1. The start is 665 + k and the step is 6k
    // + 6, so class 3 starts at 668 with step 24.
    const int table[18][2] = {{666, 12}, {667, 18}, {668, 24}, {669, 30},  {670, 36},  {671, 42},
                              {672, 48}, {673, 54}, {674, 60}, {675, 66},  {676, 72},  {677, 78},
                              {678, 84}, {679, 90}, {680, 96}, {681, 102}, {682, 108}, {683, 114}};
    for (int k = 1; k <= 18; ++k)
        QTest::addRow("class %d", k) << k << table[k - 1][0] << table[k - 1][1];
}

void TestClassTable::parameters()
{
    QFETCH(int, cls);
    QFETCH(int, start);
    QFETCH(int, step);
    const auto progressionClass = calc::ProgressionClass::fromNumber(cls);
    QVERIFY(progressionClass);
    const calc::ClassParameters p = calc::parametersOf(*progressionClass);
    QCOMPARE(p.startValue, start);
    QCOMPARE(p.step, step);
    // Checked on every row: numbers outside 1..18 give no class.
    QVERIFY(!calc::ProgressionClass::fromNumber(0));
    QVERIFY(!calc::ProgressionClass::fromNumber(19));
}

// Runs the slots without creating an application object, since these checks use no widgets.
QTEST_APPLESS_MAIN(TestClassTable)
#include "test_class_table.moc"
