/*
 * Drives a shown MainWindow with driver::run, whose words are option names or the commands
 * english, calc and reset, then compares the enabled and chosen options, the first label, the
 * window state's person index, race code and profession code, and any message box texts with the
 * expected ones. init builds a new window for each test row and cleanup destroys it, so no choice
 * carries over from one row to the next. The tables below give the persons, the races with their
 * codes and allowed-profession counts, and the professions in code order; hasClass asks calc
 * whether a race and a profession form a class.
 */
#include "calc/class_table.h"
#include "calc/codes.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"
#include "widgets/option_button.h"

#include <QTest>

#include <algorithm>
#include <memory>

using main_window::MainWindow;
using namespace Qt::StringLiterals;
using widgets::OptionButton;

// The race and profession options, driven through the window as a user clicks them.
class TestOptionRules : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void raceClick_data();
    void raceClick();
    void professionClick_data();
    void professionClick();
    void sequences_data();
    void sequences();
    void allowedPairsAreTheKeysWithAClass();

  private:
    // The window under test, held by pointer so that init can make a fresh one for every row and
    // cleanup can delete it.
    std::unique_ptr<MainWindow> m_window;
};

namespace
{

// The ten person presets, in the order that @persons expands to; a preset's place plus one is the
// personIndex it sets, e.g. Winwood at 0 gives 1 and Chamina at 8 gives 9.
constexpr const char* kPersons[10] = {"Winwood",  "Marina", "Toronar", "Mandrag", "Bergarac",
                                      "Morganna", "Marvin", "Gianna",  "Chamina", "Vanderlark"};

// One race option: its name, its race code and how many of the 32 professions form a class with
// it.
struct Race {
    const char* name;
    int code;
    int allowedProfessions;
};
// The codes run from 40 to 440 in steps of 40, and the counts add up to 183, the total checked in
// allowedPairsAreTheKeysWithAClass; a row's race column is an index into this table.
constexpr Race kRaces[11] = {{"Mutation", 40, 8},   {"Gnom", 80, 21},    {"Zarak", 120, 11},
                             {"BesZarak", 160, 18}, {"Mensch", 200, 32}, {"TerMoron", 240, 29},
                             {"Moron", 280, 25},    {"Gigant", 320, 7},  {"Errin", 360, 13},
                             {"Laurin", 400, 13},   {"Pheyd", 440, 6}};

// Code order: a profession's code is its place plus one.
constexpr const char* kProfessions[32] = {
    "Alchemist", "Banshee",  "Conjurer", "Druide",     "Enchanter", "Erzmagier", "Fee",
    "Hexe",      "Kleriker", "Magician", "Moench",     "Nymphe",    "Priester",  "Sorcerer",
    "Walkuere",  "Warlock",  "Wizard",   "Abenteurer", "Amazone",   "Barbar",    "Dieb",
    "Gladiator", "Jaeger",   "Kaempfer", "Krieger",    "Moerder",   "Narr",      "Ninja",
    "Paladin",   "Ritter",   "Schuetze", "Soeldner"};

// Whether the race and the profession of these codes have a class together.
bool hasClass(int raceCode, int professionCode)
{
    // The profession lookup's result is dereferenced without a check, so callers pass only
    // profession codes from 1 to 33; the narrowing to qint16 holds every race code up to 440.
    return calc::classOf(calc::raceOfCode(qint16(raceCode)),
                         *calc::professionOfCode(qint16(professionCode)))
        .has_value();
}

// Takes a table by reference so that N, the table's length, comes from its type, and each entry is
// read as UTF-8.
template <std::size_t N> QStringList names(const char* const (&table)[N])
{
    QStringList list;
    for (const char* name : table)
        list << QString::fromUtf8(name);
    return list;
}

// A blank-separated list of option names; @persons, @races and @professions stand for a whole
// group (the professions without HPP).
QStringList expand(const QString& blankSeparated)
{
    // Empty words are skipped, so an empty text gives an empty list, as the reset row's chosen
    // options need.
    QStringList list;
    for (const QString& word : blankSeparated.split(u' ', Qt::SkipEmptyParts)) {
        // @professions gives only the 32 names of kProfessions, so HPP has to be named on its own,
        // as in the reset row.
        if (word == u"@persons")
            list << names(kPersons);
        else if (word == u"@races") {
            for (const Race& race : kRaces)
                list << QString::fromUtf8(race.name);
        } else if (word == u"@professions")
            list << names(kProfessions);
        else
            list << word;
    }
    // The comparisons are done on QStringList, which depends on order, so the expected names are
    // sorted; "@persons @races Dieb" becomes 22 names in alphabetical order.
    list.sort();
    return list;
}

} // namespace

// Runs before every row of every test, so each row starts from a window on which nothing has been
// clicked.
void TestOptionRules::init()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    // Waits until the window is exposed before any clicks are sent to it.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // 54 options are the 10 persons, 11 races, 32 professions and HPP, the same names the reset
    // row expects to find enabled.
    QCOMPARE(m_window->findChildren<OptionButton*>().size(), 54);
}

void TestOptionRules::cleanup()
{
    // Destroys the window after each row, before init builds the next one.
    m_window.reset();
}

void TestOptionRules::raceClick_data()
{
    // Each of the 11 races gets two rows, one in German and one in English, 22 in all.
    QTest::addColumn<int>("race");
    QTest::addColumn<bool>("english");
    for (int race = 0; race < 11; ++race) {
        QTest::addRow("%s/de", kRaces[race].name) << race << false;
        QTest::addRow("%s/en", kRaces[race].name) << race << true;
    }
}

// A race leaves enabled exactly itself and the professions it forms a class with.
void TestOptionRules::raceClick()
{
    QFETCH(int, race);
    QFETCH(bool, english);
    const MainWindow& w = *m_window;
    const Race& r = kRaces[race];
    // The english command runs first, so the prompt checked below comes out in English.
    if (english)
        driver::run(w, QStringLiteral("english"));
    driver::run(w, QString::fromUtf8(r.name));

    // The expected set is the race itself plus every profession that hasClass pairs with it; a
    // profession with code p + 1 sits at place p.
    QStringList expected{QString::fromUtf8(r.name)};
    for (int p = 0; p < 32; ++p) {
        if (hasClass(r.code, p + 1))
            expected << QString::fromUtf8(kProfessions[p]);
    }
    // Checks the table's count against the class table, e.g. Gnom with 21 professions gives 22
    // expected names.
    QCOMPARE(expected.size() - 1, r.allowedProfessions);
    expected.sort();
    QCOMPARE(driver::enabled(w), expected);
    QCOMPARE(driver::chosen(w), QStringList{QString::fromUtf8(r.name)});
    QCOMPARE(driver::label1(w),
             english ? u"Choose the profession!"_s : u"Wähle die Profession aus!"_s);
    // After a race click only the race code is set; the profession code and person index stay 0.
    QCOMPARE(w.state().raceCode(), r.code);
    QCOMPARE(w.state().professionCode(), 0);
    QCOMPARE(w.state().personIndex, 0);
}

void TestOptionRules::professionClick_data()
{
    QTest::addColumn<int>("profession");
    for (int p = 0; p < 32; ++p)
        QTest::addRow("%s", kProfessions[p]) << p;
}

// A profession disables the other professions and HPP, and nothing else.
void TestOptionRules::professionClick()
{
    // A row's number is the profession's place, so its code is that place plus one: Alchemist at 0
    // has code 1 and Soeldner at 31 has code 32.
    QFETCH(int, profession);
    const MainWindow& w = *m_window;
    const QString name = QString::fromUtf8(kProfessions[profession]);
    driver::run(w, name);

    // Every person and race stays enabled along with the clicked profession, while the other 31
    // professions and HPP are disabled.
    QCOMPARE(driver::enabled(w), expand(u"@persons @races "_s + name));
    QCOMPARE(driver::chosen(w), QStringList{name});
    // Unlike after a race click, the label keeps the general German prompt.
    QCOMPARE(driver::label1(w), u"Wähle der Reihe nach aus!"_s);
    QCOMPARE(w.state().professionCode(), profession + 1);
    QCOMPARE(w.state().raceCode(), 0);
    QCOMPARE(w.state().personIndex, 0);
}

void TestOptionRules::sequences_data()
{
    // A sequence is a blank-separated list of option names and commands; the chosen and enabled
    // columns use expand's notation, and race and profession are codes, 0 meaning none.
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("chosenOptions");
    QTest::addColumn<QString>("enabledOptions");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("profession");
    // Texts of the message boxes shown on the way; "calc" answers the level prompt with 1.
    QTest::addColumn<QStringList>("messages");

    const QString professionPrompt = u"Wähle die Profession aus!"_s;
    const QString general = u"Wähle der Reihe nach aus!"_s;
    const QString gnomProfessions =
        u"Alchemist Conjurer Druide Hexe Kleriker Magician Moench Priester Sorcerer Wizard "
        "Abenteurer Amazone Dieb Jaeger Krieger Moerder Narr Ninja Paladin Schuetze Soeldner"_s;

    QTest::newRow("Gnom leaves its 21 professions")
        << u"Gnom"_s << u"Gnom"_s << u"Gnom "_s + gnomProfessions << professionPrompt << 0 << 80
        << 0 << QStringList{};
    QTest::newRow("Mensch disables only HPP in its frame")
        << u"Mensch"_s << u"Mensch"_s << u"Mensch @professions"_s << professionPrompt << 0 << 200
        << 0 << QStringList{};
    QTest::newRow("Pheyd leaves six professions")
        << u"Pheyd"_s << u"Pheyd"_s << u"Pheyd Banshee Enchanter Fee Nymphe Abenteurer Amazone"_s
        << professionPrompt << 0 << 440 << 0 << QStringList{};
    // Wizard sits at place 16 and so has code 17; calc then reports the points needed for level 1.
    QTest::newRow("race then allowed profession")
        << u"Gnom Wizard calc"_s << u"Gnom Wizard"_s << u"Gnom Wizard"_s << professionPrompt << 0
        << 80 << 17 << QStringList{u"Für den Level 1 brauchst du insgesamt 677 Punkte!"_s};
    QTest::newRow("profession then race that allows it")
        << u"Dieb Mensch calc"_s << u"Mensch Dieb"_s << u"Mensch Dieb"_s << professionPrompt << 0
        << 200 << 21 << QStringList{u"Für den Level 1 brauchst du insgesamt 670 Punkte!"_s};
    // Barbar (code 20) stays chosen next to Pheyd even though the pair has no class; only Pheyd
    // stays enabled, and calc shows the refusal text.
    QTest::newRow("profession then race that does not allow it")
        << u"Barbar Pheyd calc"_s << u"Pheyd Barbar"_s << u"Pheyd"_s << professionPrompt << 0 << 440
        << 20 << QStringList{u"Das kann nicht angehen!"_s};
    // Once a race is chosen the other races are disabled, so the clicks on Mensch and Gnom change
    // nothing.
    QTest::newRow("second race cannot be clicked")
        << u"Zarak Mensch Gnom"_s << u"Zarak"_s
        << u"Zarak Barbar Gladiator Jaeger Kaempfer Krieger Moerder Ninja Paladin Ritter "
           "Schuetze Soeldner"_s
        << professionPrompt << 0 << 120 << 0 << QStringList{};
    QTest::newRow("second profession cannot be clicked")
        << u"Dieb Narr Mensch Krieger"_s << u"Mensch Dieb"_s << u"Mensch Dieb"_s << professionPrompt
        << 0 << 200 << 21 << QStringList{};
    // The Chamina preset sets person 9 and Banshee (code 2) and leaves the race open, so the label
    // asks for a race and every race stays enabled until Mensch is clicked.
    QTest::newRow("open-race preset then race")
        << u"Chamina Mensch"_s << u"Chamina Mensch Banshee"_s << u"Mensch Banshee"_s
        << u"Wähle die Rasse aus!"_s << 9 << 200 << 2 << QStringList{};
    QTest::newRow("open-race preset then race, English")
        << u"english Chamina Pheyd"_s << u"Chamina Pheyd Banshee"_s << u"Pheyd Banshee"_s
        << u"Choose the race!"_s << 9 << 440 << 2 << QStringList{};
    // The language is switched after the race click, and the following profession click writes its
    // label in English.
    QTest::newRow("switch after race survives profession")
        << u"Mensch english Dieb"_s << u"Mensch Dieb"_s << u"Mensch Dieb"_s
        << u"choose from top to bottom"_s << 0 << 200 << 21 << QStringList{};
    // Clicking the chosen option runs no handler again: nothing changes.
    QTest::newRow("chosen race clicked again")
        << u"Mensch english Dieb Mensch"_s << u"Mensch Dieb"_s << u"Mensch Dieb"_s
        << u"choose from top to bottom"_s << 0 << 200 << 21 << QStringList{};
    QTest::newRow("chosen profession clicked again")
        << u"Dieb Dieb"_s << u"Dieb"_s << u"@persons @races Dieb"_s << general << 0 << 0 << 21
        << QStringList{};
    QTest::newRow("chosen race clicked after calc re-enabled the person")
        << u"Winwood calc Mensch"_s << u"Winwood Mensch Abenteurer"_s
        << u"Winwood Mensch Abenteurer"_s << professionPrompt << 1 << 200 << 18
        << QStringList{u"Für den Level 1 brauchst du insgesamt 671 Punkte!"_s};
    // After reset all 54 options are enabled, none is chosen and every code is back to 0.
    QTest::newRow("reset enables and unchooses all")
        << u"Gnom Wizard reset"_s << u""_s << u"@persons @races @professions HPP"_s << general << 0
        << 0 << 0 << QStringList{};
    QTest::newRow("choice after reset")
        << u"Gnom Wizard reset Gigant Krieger"_s << u"Gigant Krieger"_s << u"Gigant Krieger"_s
        << professionPrompt << 0 << 320 << 25 << QStringList{};
    // HPP sets profession code 33, a code that no race has a class with, and the clicks after it
    // change nothing.
    QTest::newRow("HPP locks every race and profession")
        << u"HPP Mensch Dieb Winwood Chamina"_s << u"HPP"_s << u"HPP"_s
        << u"Dies ist ein Joke-Charakter!"_s << 0 << 0 << 33 << QStringList{};
    QTest::newRow("HPP after reset")
        << u"HPP reset Mensch"_s << u"Mensch"_s << u"Mensch @professions"_s << professionPrompt << 0
        << 200 << 0 << QStringList{};
}

void TestOptionRules::sequences()
{
    QFETCH(QString, sequence);
    QFETCH(QString, chosenOptions);
    QFETCH(QString, enabledOptions);
    QFETCH(QString, label);
    QFETCH(int, person);
    QFETCH(int, race);
    QFETCH(int, profession);
    QFETCH(QStringList, messages);
    const MainWindow& w = *m_window;

    // Built before the sequence runs so that it is in place when calc opens its prompts; it
    // answers each of them with 1 and records every message box text for the check at the end.
    ModalResponder responder({u"1"_s, u"1"_s});
    driver::run(w, sequence);

    QCOMPARE(driver::chosen(w), expand(chosenOptions));
    QCOMPARE(driver::enabled(w), expand(enabledOptions));
    QCOMPARE(driver::label1(w), label);
    QCOMPARE(w.state().personIndex, person);
    QCOMPARE(w.state().raceCode(), race);
    QCOMPARE(w.state().professionCode(), profession);
    QCOMPARE(responder.messages(), messages);
}

// The keys with a class give each race its known number of professions, and the joke package
// none; raceClick shows that a race option leaves exactly those enabled.
void TestOptionRules::allowedPairsAreTheKeysWithAClass()
{
    // Adds up the allowed professions of every race and checks the total against the 183 that
    // kRaces' counts sum to.
    int pairs = 0;
    for (int race = 0; race < 11; ++race) {
        int allowed = 0;
        for (int p = 0; p < 32; ++p)
            allowed += hasClass(kRaces[race].code, p + 1);
        QCOMPARE(allowed, kRaces[race].allowedProfessions);
        // Code 33, HPP, must have no class with any race.
        QVERIFY(!hasClass(kRaces[race].code, 33));
        pairs += allowed;
    }
    QCOMPARE(pairs, 183);
}

TYRVANE_GUI_TEST_MAIN(TestOptionRules)
#include "test_option_rules.moc"
