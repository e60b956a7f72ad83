/*
 * Drives calc::calculate directly, with a StateRecord holding the chosen race and profession and a
 * FakeHost that answers the level prompt with a fixed text and records every prompt and message.
 * No window or application is involved. Totals are checked against a closed form, message texts
 * against exact German and English strings, and wide levels against exact totals past the signed
 * 32-bit range. Several tests reuse one StateRecord across calls to check what the calculation
 * keeps between them, such as intKlasse, intSumme and lngWert. Module1::intSprache chooses the
 * language and is reset to German before each test.
 */
#include "calc/calculation.h"
#include "text/bitext.h"

#include <QTest>

#include <optional>

namespace
{

// Records what the calculation shows and answers its prompt with a fixed text.
class FakeHost : public calc::CalculationHost
{
  public:
    // The German locale is the default, so "2,5" is a valid level and "2.5" is not; with no
    // answer, the prompt returns an empty QString, which englishTexts uses for a cancel.
    explicit FakeHost(std::optional<QString> answer, QLocale locale = QLocale(QLocale::German))
        : m_answer(std::move(answer)), m_locale(std::move(locale))
    {
    }

    void enablePerson(int index) override { enabledPerson = index; }
    void showMessage(const QString& text) override { messages << text; }
    // Every prompt is recorded, so a test can check both that the calculation asked and what it
    // asked.
    QString promptForText(const QString& prompt) override
    {
        prompts << prompt;
        return m_answer.value_or(QString());
    }
    QLocale numberLocale() const override { return m_locale; }

    QStringList messages;
    QStringList prompts;
    // Stays 0 unless enablePerson is called, which lets a test tell whether a character was passed
    // on.
    int enabledPerson = 0;

  private:
    std::optional<QString> m_answer;
    QLocale m_locale;
};

// Only race and profession are set, so each call starts from default state unless a test keeps and
// reuses the record.
calc::StateRecord choice(int race, int profession)
{
    calc::StateRecord state;
    state.intRasse = qint16(race);
    state.intProfession = qint16(profession);
    return state;
}

// The total a class needs for a whole level L >= 1: the running values of passes 0..L-1 added,
// where pass i has the value w + 528 i + s i (i + 1) / 2.
qint64 exactTotal(qint64 w, qint64 s, qint64 level)
{
    // Worked example for class 1 (w 666, s 12) at level 3: 1998 + 264·3·2 = 1584 + 12·2·3·4/6 =
    // 48, giving 3630.
    const qint64 n = level;
    return n * w + 264 * n * (n - 1) + s * (n - 1) * n * (n + 1) / 6;
}

// A key of each class: race code + profession code.
constexpr int kKeyOfClass[19][2] = {{0, 0},    {40, 26}, {80, 26},  {160, 26}, {80, 1},
                                    {40, 22},  {40, 30}, {160, 22}, {80, 3},   {80, 8},
                                    {80, 14},  {200, 2}, {80, 17},  {200, 17}, {280, 15},
                                    {360, 17}, {200, 6}, {280, 6},  {400, 6}};

} // namespace

class TestCalculation : public QObject
{
    Q_OBJECT
  private slots:
    // englishTexts sets the language to 1; resetting it before each test keeps the German
    // expectations of the other tests valid.
    void init() { Module1::intSprache = 0; }
    void totals_data();
    void totals();
    void widthLimits_data();
    void widthLimits();
    void tooHigh();
    void choiceMessages_data();
    void choiceMessages();
    void keyWithoutClassEndsTheCalculation();
    void resetKeepsTheClass();
    void repeatedCalculationGivesTheSameTotal();
    void reEnablesTheExtraCharacter();
    void englishTexts();
};

void TestCalculation::totals_data()
{
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("profession");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const auto row = [](const char* name, int race, int profession, const char* typed,
                        const char* message) {
        QTest::newRow(name) << race << profession << QString::fromUtf8(typed)
                            << QString::fromUtf8(message);
    };
    // Key 40 + 26 is class 1; these three totals are exactTotal(666, 12, L) for L = 1, 2 and 3.
    row("class 1 level 1", 40, 26, "1", "Für den Level 1 brauchst du insgesamt 666 Punkte!");
    row("class 1 level 2", 40, 26, "2", "Für den Level 2 brauchst du insgesamt 1872 Punkte!");
    row("class 1 level 3", 40, 26, "3", "Für den Level 3 brauchst du insgesamt 3630 Punkte!");
    // Class 18 has w 683 and s 114: 2·683 + 528 + 114 = 2008.
    row("class 18 level 2", 400, 6, "2", "Für den Level 2 brauchst du insgesamt 2008 Punkte!");
    row("joke package level 2", 0, 33, "2", "Für den Level 2 brauchst du insgesamt 1912 Punkte!");
    row("Gnom Wizard level 2", 80, 17, "2", "Für den Level 2 brauchst du insgesamt 1960 Punkte!");
    // Levels below 1 give the total of level 1, even far below the lowest level a table accepts.
    row("negative level", 40, 26, "-5", "Für den Level -5 brauchst du insgesamt 666 Punkte!");
    row("huge negative level", 40, 26, "-99999999",
        "Für den Level -99999999 brauchst du insgesamt 666 Punkte!");
    // The three fractional rows fix where fractions land, and it is not one rounding direction:
    // 2,5 and 3,5 both give level 3's total, while 1,5 gives level 1's. The message repeats the
    // level as typed.
    row("2,5 computes level 3", 40, 26, "2,5",
        "Für den Level 2,5 brauchst du insgesamt 3630 Punkte!");
    row("3,5 computes level 3", 40, 26, "3,5",
        "Für den Level 3,5 brauchst du insgesamt 3630 Punkte!");
    row("1,5 computes level 1", 40, 26, "1,5",
        "Für den Level 1,5 brauchst du insgesamt 666 Punkte!");
    // Here the message shows the parsed number 3, not the typed "+003".
    row("leading zeros and sign", 40, 26, "+003",
        "Für den Level 3 brauchst du insgesamt 3630 Punkte!");
    row("level 0", 40, 26, "0", "Da gibt es nichts zu rechnen!");
    row("level -0", 40, 26, "-0", "Da gibt es nichts zu rechnen!");
    row("cancel", 40, 26, "", "Es wurde nichts eingegeben oder Abbrechen angeklickt.");
    // Blanks are not a cancel: only a wholly empty answer gets the cancel message.
    row("blanks", 40, 26, "   ", "Ungültige Zahl!");
    row("word", 40, 26, "abc", "Ungültige Zahl!");
    // Under the German host locale, the point is not a decimal separator.
    row("English separator", 40, 26, "2.5", "Ungültige Zahl!");
}

// Each of these rows gets exactly one prompt and one message, whether the level computes or is
// refused.
void TestCalculation::totals()
{
    QFETCH(int, race);
    QFETCH(int, profession);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    calc::StateRecord state = choice(race, profession);
    FakeHost host(typed);
    calc::calculate(state, host);
    QCOMPARE(host.prompts, QStringList{QStringLiteral("Welchen Level möchtest du berechnen?")});
    QCOMPARE(host.messages, QStringList{message});
}

void TestCalculation::widthLimits_data()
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
    // Three rows per class: the highest level that fits the 32-bit widths with its listed total,
    // the next level and level 32768. The last two come from exactTotal with w = 665 + k and s =
    // 6k + 6 (class 1: 666 and 12).
    for (int k = 1; k <= 18; ++k) {
        const int level = int(limits[k][0]);
        QTest::addRow("class %d level %d", k, level) << k << level << limits[k][1];
        QTest::addRow("class %d level %d", k, level + 1)
            << k << level + 1 << exactTotal(665 + k, 6 * k + 6, level + 1);
        QTest::addRow("class %d level 32768", k)
            << k << 32768 << exactTotal(665 + k, 6 * k + 6, 32768);
    }
    // Literals check exactTotal itself; 2148906672 is above 2147483647, so class 1 passes the
    // signed 32-bit range at level 982.
    QTest::newRow("class 1 level 982 exactly") << 1 << 982 << qint64(2148906672);
    QTest::newRow("class 18 level 32768 exactly") << 18 << 32768 << qint64(668786550636544);
}

// The key taken from kKeyOfClass must select class cls, and lngGesamt must hold the full 64-bit
// total.
void TestCalculation::widthLimits()
{
    QFETCH(int, cls);
    QFETCH(int, level);
    QFETCH(qint64, total);
    calc::StateRecord state = choice(kKeyOfClass[cls][0], kKeyOfClass[cls][1]);
    FakeHost host(QString::number(level));
    calc::calculate(state, host);
    QCOMPARE(state.intKlasse, cls);
    QCOMPARE(state.lngGesamt, total);
}

// Each too-high text leaves lngGesamt at 0; "32768,4999" still computes level 32768, which puts
// the boundary between it and "32768,5".
void TestCalculation::tooHigh()
{
    for (const char* typed : {"32768,5", "32769", "1000000", "99999999999999999999"}) {
        calc::StateRecord state = choice(40, 26);
        FakeHost host(QString::fromLatin1(typed));
        calc::calculate(state, host);
        QCOMPARE(host.messages, QStringList{QStringLiteral("Der Level ist zu hoch!")});
        QCOMPARE(state.lngGesamt, 0);
    }
    calc::StateRecord state = choice(40, 26);
    FakeHost host(QStringLiteral("32768,4999"));
    calc::calculate(state, host);
    QCOMPARE(state.lngGesamt, exactTotal(666, 12, 32768));
}

void TestCalculation::choiceMessages_data()
{
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("profession");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing chosen") << 0 << 0 << "Es wurde keine Rasse ausgewählt!";
    QTest::newRow("profession only") << 0 << 21 << "Es wurde keine Rasse ausgewählt!";
    QTest::newRow("race only") << 200 << 0 << "Es wurde keine Profession ausgewählt!";
    QTest::newRow("race with joke package") << 40 << 33 << "Das kann nicht angehen!";
    QTest::newRow("pair without class") << 320 << 17 << "Das kann nicht angehen!";
}

// A refused choice never prompts; intSumme still records race + profession, while intKlasse and
// lngGesamt stay 0.
void TestCalculation::choiceMessages()
{
    QFETCH(int, race);
    QFETCH(int, profession);
    QFETCH(QString, message);
    calc::StateRecord state = choice(race, profession);
    FakeHost host(QStringLiteral("2"));
    calc::calculate(state, host);
    QCOMPARE(host.messages, QStringList{message});
    QVERIFY(host.prompts.isEmpty());
    QCOMPARE(state.intSumme, race + profession);
    QCOMPARE(state.intKlasse, 0);
    QCOMPARE(state.lngGesamt, 0);
}

void TestCalculation::keyWithoutClassEndsTheCalculation()
{
    // An earlier class must not lend its total to a combination that has none.
    calc::StateRecord state = choice(40, 26);
    FakeHost first(QStringLiteral("3"));
    calc::calculate(state, first);
    QCOMPARE(state.intKlasse, 1);

    // Key 320 + 17 = 337 has no class; intKlasse keeps 1 from the last run, yet no prompt follows,
    // so no total is computed from it.
    state.intRasse = 320;
    state.intProfession = 17;
    FakeHost second(QStringLiteral("3"));
    calc::calculate(state, second);
    QCOMPARE(second.messages, QStringList{QStringLiteral("Das kann nicht angehen!")});
    QVERIFY(second.prompts.isEmpty());
    QCOMPARE(state.intKlasse, 1);
    QCOMPARE(state.intSumme, 337);
}

// Clearing the choice fields by hand leaves the class and the running value of the last run in
// place.
void TestCalculation::resetKeepsTheClass()
{
    calc::StateRecord state = choice(200, 18);
    FakeHost first(QStringLiteral("2"));
    calc::calculate(state, first);
    QCOMPARE(state.intKlasse, 6);
    state.intRasse = state.intProfession = state.intPerson = 0;
    state.lngGesamt = 0;
    QCOMPARE(state.intKlasse, 6);
    // Class 6 has w 671 and s 42; after level 2, lngWert holds the value of pass 1: 671 + 528·1 +
    // 42·1·2/2.
    QCOMPARE(state.lngWert, 671 + 528 + 42);
}

void TestCalculation::repeatedCalculationGivesTheSameTotal()
{
    // Key 80 + 17 is class 12 (w 677, s 78); three runs on one record each give exactTotal(677,
    // 78, 10) = 43400, so no run adds to the last.
    calc::StateRecord state = choice(80, 17);
    for (int run = 0; run < 3; ++run) {
        FakeHost host(QStringLiteral("10"));
        calc::calculate(state, host);
        QCOMPARE(state.lngGesamt, exactTotal(677, 78, 10));
    }
}

// intPerson 9 is passed to enablePerson even though the calculation then refuses for a missing
// race; with 0, enabledPerson stays 0.
void TestCalculation::reEnablesTheExtraCharacter()
{
    calc::StateRecord state;
    state.intPerson = 9;
    state.intProfession = 2;
    FakeHost host(QStringLiteral("2"));
    calc::calculate(state, host);
    QCOMPARE(host.enabledPerson, 9);
    QCOMPARE(host.messages, QStringList{QStringLiteral("Es wurde keine Rasse ausgewählt!")});

    state.intPerson = 0;
    FakeHost none(QStringLiteral("2"));
    calc::calculate(state, none);
    QCOMPARE(none.enabledPerson, 0);
}

// Language 1 with an en_US locale, where "2.5" is valid; the refusal for a pair without a class
// stays German here too.
void TestCalculation::englishTexts()
{
    Module1::intSprache = 1;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        int race, profession;
        std::optional<QString> typed;
        const char* message;
    } cases[] = {
        {0, 0, QStringLiteral("2"), "First choose the race!"},
        {200, 0, QStringLiteral("2"), "First choose the profession!"},
        {320, 17, QStringLiteral("2"), "Das kann nicht angehen!"},
        {40, 26, std::nullopt, "You have make no input or pushed abort."},
        {40, 26, QStringLiteral("x"), "Invalid number!"},
        {40, 26, QStringLiteral("0"), "Here is nothing to count!"},
        {40, 26, QStringLiteral("40000"), "The level is too high!"},
        {40, 26, QStringLiteral("2.5"), "For the level 2.5 you need 3630 points!"},
    };
    for (const auto& c : cases) {
        calc::StateRecord state = choice(c.race, c.profession);
        FakeHost host(c.typed, english);
        calc::calculate(state, host);
        QCOMPARE(host.messages, QStringList{QString::fromUtf8(c.message)});
        // Choice refusals never prompt, so the prompt text is checked only when a prompt was made.
        if (!host.prompts.isEmpty())
            QCOMPARE(host.prompts.front(), QStringLiteral("Which level want you calculate?"));
    }
}

// No application object is created, since FakeHost stands in for every window interaction.
QTEST_APPLESS_MAIN(TestCalculation)
#include "test_calculation.moc"
