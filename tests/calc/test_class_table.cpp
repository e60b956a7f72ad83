#include "calc/class_table.h"
#include "calc/codes.h"

#include <QTest>

#include <map>

// The class table is checked against its regular shape: every class is that of the same
// profession with Mensch plus the race's offset, and each race has its known number of pairs.
// Which pairs exist at all is held by the allowed-profession test of the main window.
class TestClassTable : public QObject
{
    Q_OBJECT
  private slots:
    void classesFollowTheRacesOffsets();
    void pairsPerRace();
    void knownKeys_data();
    void knownKeys();
    void parameters_data();
    void parameters();
};

namespace
{
// Class of each profession (code 1..32) with Mensch.
constexpr int kMenschClass[32] = {5,  11, 9, 7, 12, 16, 10, 10, 8, 7, 9, 8, 9, 11, 13, 11,
                                  13, 6,  6, 6, 5,  7,  7,  6,  7, 3, 2, 7, 5, 8,  6,  7};
constexpr int kRaceOffset[11] = {-2, -1, -1, 0, 0, 0, 1, 1, 2, 2, 3};
} // namespace

void TestClassTable::classesFollowTheRacesOffsets()
{
    for (int race = 0; race < 11; ++race) {
        for (int profession = 1; profession <= 32; ++profession) {
            const int key = calc::kRaces[race].code + profession;
            if (const auto cls = calc::classOfKey(key))
                QCOMPARE(*cls, kMenschClass[profession - 1] + kRaceOffset[race]);
        }
    }
}

void TestClassTable::pairsPerRace()
{
    const std::map<int, int> expected{{40, 8},   {80, 21},  {120, 11}, {160, 18},
                                      {200, 32}, {240, 29}, {280, 25}, {320, 7},
                                      {360, 13}, {400, 13}, {440, 6}};
    std::map<int, int> counted;
    int keysWithClass = 0;
    for (int key = -32768; key <= 32767; ++key) {
        if (!calc::classOfKey(key))
            continue;
        ++keysWithClass;
        if (key != calc::kJokePackage)
            ++counted[key / 40 * 40];
    }
    QCOMPARE(keysWithClass, 184);
    QCOMPARE(counted, expected);
}

void TestClassTable::knownKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected"); // 0: no class
    QTest::newRow("Pheyd Fee") << 447 << 13;
    QTest::newRow("Pheyd Erzmagier") << 446 << 0;
    QTest::newRow("joke package alone") << 33 << 6;
    QTest::newRow("Mutation with joke package") << 73 << 0;
    QTest::newRow("Mutation Moerder") << 66 << 1;
    QTest::newRow("Gnom Narr") << 107 << 1;
    QTest::newRow("Laurin Erzmagier") << 406 << 18;
    QTest::newRow("Gigant Wizard") << 337 << 0;
    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("race alone") << 40 << 0;
    QTest::newRow("profession alone") << 17 << 0;
    QTest::newRow("Pheyd with joke package") << 473 << 0;
    QTest::newRow("beyond the races") << 481 << 0;
    QTest::newRow("negative") << -367 << 0;
}

void TestClassTable::knownKeys()
{
    QFETCH(int, key);
    QFETCH(int, expected);
    QCOMPARE(calc::classOfKey(key).value_or(0), expected);
}

void TestClassTable::parameters_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("step");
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
    const auto p = calc::parametersOfClass(cls);
    QVERIFY(p);
    QCOMPARE(p->startValue, start);
    QCOMPARE(p->step, step);
    QVERIFY(!calc::parametersOfClass(0));
    QVERIFY(!calc::parametersOfClass(19));
}

QTEST_APPLESS_MAIN(TestClassTable)
#include "test_class_table.moc"
