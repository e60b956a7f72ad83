/*
 * Checks the command-line answers of app::answerInTerminal against the main window and against the
 * terminal's own rules. One window, built once, is shared by every test. For each race and
 * profession pair, each preset and the joke package, sameAsWindow drives the window through clicks
 * while a ModalResponder answers the level prompt. The terminal's printed total must then format
 * to the window's message, and each refusal it writes must be the window's message word for word.
 * The other tests check spellings of names, level tables, refusal texts with their exit statuses,
 * and that every name printed by the list is taken back.
 */
#include "app/application.h"
#include "app/terminal.h"
#include "calc/class_table.h"
#include "calc/codes.h"
#include "calc/level.h"
#include "main_window/main_window.h"
#include "main_window/option_names.h"
#include "main_window/presets.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"
#include "text/bitext.h"
#include "text/result_message.h"

#include <QTest>

#include <memory>

using app::TerminalAnswer;
using app::TerminalRequest;

namespace
{

// Decodes the literal as UTF-8, so umlauts and combining marks written in the source reach the
// terminal intact.
QString qs(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Fills the request's first six fields in their order and reads numbers in the default locale, so
// whatever QLocale::setDefault a test sets also governs how the terminal parses levels.
TerminalAnswer ask(std::optional<QString> race, std::optional<QString> profession,
                   std::optional<QString> character, std::optional<QString> level,
                   std::optional<QString> levels = std::nullopt,
                   std::optional<QString> language = std::nullopt)
{
    return app::answerInTerminal({std::move(race), std::move(profession), std::move(character),
                                  std::move(level), std::move(levels), std::move(language)},
                                 QLocale());
}

// A piece of a request in a data row: the empty string stands for an absent option.
std::optional<QString> given(const QString& value)
{
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

// Levels as the prompt takes them, '#' standing for the locale's decimal separator: whole,
// fractional with halves on both sides, zero and minus zero, negative, the highest countable and
// the first refused, the lowest the loop bound holds and below, and texts that are no number.
const QStringList kLevels{
    QStringLiteral("1"),       QStringLiteral("2"),           QStringLiteral("2#5"),
    QStringLiteral("-5"),      QStringLiteral("0"),           QStringLiteral("3#5"),
    QStringLiteral("32768"),   QStringLiteral("32768#5"),     QStringLiteral("1#5"),
    QStringLiteral("-0"),      QStringLiteral("981"),         QStringLiteral("-32768"),
    QStringLiteral("-40000"),  QStringLiteral("0#0000001"),   QStringLiteral("abc"),
    QStringLiteral(" 7 "),     QStringLiteral("1.000"),       QStringLiteral(""),
    QStringLiteral("32767#5"), QStringLiteral("12345678901"), QStringLiteral("4#49"),
};

} // namespace

// The terminal's answers against the window's for the same choice and level, and the terminal's
// own rules: names, tables, the list and the refusals.
class TestTerminal : public QObject
{
    Q_OBJECT
  private slots:
    // The application is prepared before the window exists, and the test waits until the window is
    // exposed so that the driver's clicks reach it.
    void initTestCase()
    {
        app::prepareApplication();
        m_window = std::make_unique<main_window::MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Destroys the shared window once all tests are done.
    void cleanupTestCase() { m_window.reset(); }
    // sameAsWindow, tables and refusals each set a default locale; resetting it after every test
    // function stops one locale leaking into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void sameAsWindow_data();
    void sameAsWindow();
    void names_data();
    void names();
    void tables_data();
    void tables();
    void refusals_data();
    void refusals();
    void listNamesWhatComputes_data();
    void listNamesWhatComputes();

  private:
    // Shared by every sameAsWindow row; each row begins its clicks with "reset", so a choice from
    // an earlier row does not carry over.
    std::unique_ptr<main_window::MainWindow> m_window;
};

void TestTerminal::sameAsWindow_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("profession");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("levels");

    // Rows take turns in locale and language and walk through the levels, three a row, so each
    // level meets many classes in both notations.
    int row = 0;
    // Worked example: row 0 takes kLevels[0..2] ("1", "2", "2#5") with de_DE and German; row 1
    // takes [3..5] with en_US and German; row 2 uses de_DE and English; row 3 uses en_US and
    // English. kLevels has 21 entries, so the levels repeat every 7 rows.
    const auto add = [&row](const QString& name, const QString& clicks, const QString& race,
                            const QString& profession, const QString& character) {
        QStringList levels;
        for (int i = 0; i < 3; ++i)
            levels << kLevels[std::size_t(row * 3 + i) % std::size_t(kLevels.size())];
        QTest::newRow(qPrintable(name))
            << clicks << race << profession << character
            << (row % 2 ? QStringLiteral("en_US") : QStringLiteral("de_DE")) << (row / 2 % 2 == 1)
            << levels;
        ++row;
    };
    // The profession first: the race's click would disable the professions it does not allow,
    // and the window then reports a pair without a class as the terminal does.
    for (const main_window::RaceOption& race : main_window::kRaceOptions) {
        for (const main_window::ProfessionOption& profession : main_window::kProfessionOptions) {
            // Skipped because the joke package takes no race; it is added on its own as the last
            // row.
            if (profession.profession == calc::Profession::JokePackage)
                continue;
            const QString r = QString::fromUtf8(race.name);
            const QString p = QString::fromUtf8(profession.name);
            // The clicks name the profession and then the race, while the terminal gets race and
            // profession as separate options and no character.
            add(r + u' ' + p, p + u' ' + r, r, p, {});
        }
    }
    for (const main_window::Preset& preset : main_window::kPresets) {
        const QString person = QString::fromUtf8(preset.person);
        // A preset with its own race is clicked alone and asked of the terminal by character
        // alone.
        if (preset.race) {
            add(person, person, {}, {}, person);
            continue;
        }
        // A preset without a race gets one row for each race that calc::combines allows with its
        // profession, and that race is passed to the terminal too.
        for (const main_window::RaceOption& race : main_window::kRaceOptions) {
            if (calc::combines(race.race, preset.profession)) {
                const QString r = QString::fromUtf8(race.name);
                add(person + u' ' + r, person + u' ' + r, r, {}, person);
            }
        }
    }
    // The window caption "HPP" is clicked, while the terminal is given the profession
    // "HPP-Packung" and no race.
    add(QStringLiteral("joke package"), QStringLiteral("HPP"), {}, qs("HPP-Packung"), {});
}

// The window's message for each level is the terminal's total in the result message, or the
// terminal's refusal word for word.
void TestTerminal::sameAsWindow()
{
    QFETCH(QString, clicks);
    QFETCH(QString, race);
    QFETCH(QString, profession);
    QFETCH(QString, character);
    QFETCH(QString, locale);
    QFETCH(bool, english);
    QFETCH(QStringList, levels);
    // Both the window and the terminal read the level in this locale, so the two agree on which
    // separator counts as decimal.
    QLocale::setDefault(QLocale(locale));
    const text::Language language = english ? text::Language::English : text::Language::German;

    main_window::MainWindow& w = *m_window;
    driver::run(w, QStringLiteral("reset ") +
                       (english ? QStringLiteral("english ") : QStringLiteral("deutsch ")) +
                       clicks);
    for (QString level : levels) {
        // "2#5" becomes "2,5" under de_DE and "2.5" under en_US, so the same row is valid in
        // either notation.
        level.replace(u'#', QLocale().decimalPoint());
        // The responder types the level into the window's prompt and collects each message the
        // window shows while it is alive.
        ModalResponder responder({level});
        driver::clickButton(w, QStringLiteral("Command3"));
        const QStringList shown = responder.messages();
        // Whether it gives a total or a refusal, a click must produce exactly one message.
        QCOMPARE(shown.size(), 1);

        // The language code matches the one the window was switched to, so a refusal is compared
        // in the same language.
        const TerminalAnswer answer = ask(given(race), given(profession), given(character), level,
                                          std::nullopt, english ? qs("en") : qs("de"));
        // On success, stdout holds only the total and a newline; the level is then parsed in the
        // same locale, and resultMessage must rebuild the window's text from that level and total.
        if (answer.exitStatus == 0) {
            QVERIFY(answer.err.isEmpty());
            QVERIFY2(answer.out.endsWith(u'\n'), qPrintable(answer.out));
            bool isNumber = false;
            const qint64 total = answer.out.chopped(1).toLongLong(&isNumber);
            QVERIFY2(isNumber, qPrintable(answer.out));
            const std::optional<double> value = calc::parseLevel(level, QLocale());
            QVERIFY(value);
            QCOMPARE(shown.first(), text::resultMessage(*value, total, language, QLocale()));
        } else {
            QCOMPARE(answer.exitStatus, 1);
            QVERIFY(answer.out.isEmpty());
            QCOMPARE(answer.err, shown.first() + u'\n');
        }
    }
}

void TestTerminal::names_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("canonical");
    // Each row names the option to fill, the spelling typed and the canonical name whose answer
    // that spelling must match.
    const auto row = [](const char* name, const char* option, const char* typed,
                        const char* canonical) {
        QTest::newRow(name) << qs(option) << qs(typed) << qs(canonical);
    };
    row("caption with a blank", "race", "Bes Zarak", "BesZarak");
    row("without the blank", "race", "BesZarak", "BesZarak");
    row("any case, blanks around", "race", "  ter MORON ", "TerMoron");
    row("English race", "race", "human", "Mensch");
    row("umlaut", "profession", "Mörder", "Moerder");
    row("umlaut written out", "profession", "moerder", "Moerder");
    row("umlaut in capitals", "profession", "MÖRDER", "Moerder");
    // The o is followed by a combining diaeresis, so the name must be normalised and not merely
    // case-folded.
    row("decomposed umlaut", "profession", "Mo\xcc\x88rder", "Moerder");
    row("English as the window spells it", "profession", "Assasin", "Moerder");
    row("English abbreviation", "profession", "Archmag.", "Erzmagier");
    row("abbreviation without its point", "profession", "archmag", "Erzmagier");
    row("English twin of a German name", "profession", "Barbar.", "Barbar");
    row("joke package without blanks or case", "profession", "hpp-packung", "HPP-Packung");
    row("character in capitals", "character", "MANDRAG", "Mandrag");
}

// A name in any spelling the window's captions allow gives what the option's own name gives.
void TestTerminal::names()
{
    QFETCH(QString, option);
    QFETCH(QString, typed);
    QFETCH(QString, canonical);
    // Races are paired with Krieger and characters are asked alone; professions get Mensch as
    // their race, apart from the joke package.
    const auto answer = [&option](const QString& name) {
        const QString level = QStringLiteral("7");
        if (option == u"race")
            return ask(name, qs("Krieger"), {}, level);
        if (option == u"character")
            return ask({}, {}, name, level);
        // The joke package takes no race, every other profession here takes Mensch.
        const bool joke = name.contains(u'-');
        return ask(joke ? std::nullopt : std::optional<QString>(qs("Mensch")), name, {}, level);
    };
    // The canonical name must compute first, so a matching refusal cannot make a spelling pass.
    const TerminalAnswer expected = answer(canonical);
    QCOMPARE(expected.exitStatus, 0);
    const TerminalAnswer got = answer(typed);
    // An empty stderr shows the spelling was accepted, and an equal stdout shows it chose the same
    // class.
    QCOMPARE(got.err, QString());
    QCOMPARE(got.out, expected.out);
}

void TestTerminal::tables_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const auto row = [](const char* name, const QString& range, int exitStatus, const char* out,
                        const char* err) {
        QTest::newRow(name) << range << exitStatus << qs(out) << qs(err);
    };
    // Class 1 (Mutation, Mörder): start value 666, step 12.
    row("from the first level", "1-3", 0, "1\t666\n2\t1872\n3\t3630\n", "");
    row("one level", "2-2", 0, "2\t1872\n", "");
    // Every level below 1 gives the total of level 1.
    row("negative levels", "-3--1", 0, "-3\t666\n-2\t666\n-1\t666\n", "");
    row("blanks around the parts", " 2 - 3 ", 0, "2\t1872\n3\t3630\n", "");
    // A range that contains level 0 is refused as a whole with the window's nothing-to-count
    // message, and nothing is printed.
    row("across zero", "-1-1", 1, "", "Da gibt es nichts zu rechnen!\n");
    row("up to the highest level", "32768-32768", 0, "32768\t70652225126400\n", "");
    row("beyond it", "32767-32769", 1, "", "Der Level ist zu hoch!\n");
    // 400 nines go past what a double holds and are refused as an invalid number rather than as
    // too high.
    row("digits beyond a double", QStringLiteral("1-") + QString(400, u'9'), 1, "",
        "Ungültige Zahl!\n");
    // In a table, both ends must be whole numbers, so a decimal comma is refused even in de_DE.
    row("a fraction", "1-2,5", 1, "", "Ungültige Zahl!\n");
    row("no range", "5", 1, "", "Ungültige Zahl!\n");
    row("words", "a-b", 1, "", "Ungültige Zahl!\n");
}

// A table is one line per whole level, each the total that --level gives for it; a level that
// the window refuses leaves standard output empty.
void TestTerminal::tables()
{
    QFETCH(QString, range);
    QFETCH(int, exitStatus);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // German locale with no language given, so refusals are the German texts listed in the rows.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const TerminalAnswer answer =
        ask(qs("Mutation"), qs("Moerder"), {}, std::nullopt, range, std::nullopt);
    QCOMPARE(answer.exitStatus, exitStatus);
    QCOMPARE(answer.out, out);
    QCOMPARE(answer.err, err);
    // Each printed line is checked again through --level, which ties the table's totals to the
    // single-level answer.
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        QCOMPARE(ask(qs("Mutation"), qs("Moerder"), {}, fields[0]).out, fields[1] + u'\n');
    }
}

void TestTerminal::refusals_data()
{
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("profession");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("levels");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("firstLine");
    // Empty strings become absent options through given; for the level, "-" stands for absent, so
    // an empty level can still be sent.
    const auto row = [](const char* name, const char* race, const char* profession,
                        const char* character, const char* level, const char* levels,
                        const char* language, int exitStatus, const char* firstLine) {
        QTest::newRow(name) << qs(race) << qs(profession) << qs(character) << qs(level)
                            << qs(levels) << qs(language) << exitStatus << qs(firstLine);
    };
    row("unknown race", "Elf", "Krieger", "", "2", "", "", 2,
        "tyrvane: --race: nothing is called 'Elf'; 'tyrvane --list' shows the names");
    row("unknown profession", "Gnom", "Wizzard", "", "2", "", "", 2,
        "tyrvane: --profession: nothing is called 'Wizzard'; 'tyrvane --list' shows the names");
    row("unknown character", "", "", "Gandalf", "2", "", "", 2,
        "tyrvane: --character: nothing is called 'Gandalf'; 'tyrvane --list' shows the names");
    // A single blank is not empty, so given keeps it and the character lookup refuses it.
    row("an empty name", "", "", " ", "2", "", "", 2,
        "tyrvane: --character: nothing is called ' '; 'tyrvane --list' shows the names");
    row("pair without a class", "Gigant", "Wizard", "", "2", "", "", 1, "Das kann nicht angehen!");
    // Even with English chosen, this refusal keeps its German text.
    row("race with the joke package", "Gnom", "HPP-Packung", "", "2", "", "en", 1,
        "Das kann nicht angehen!");
    row("open race not left open", "Zarak", "", "Marvin", "2", "", "", 1,
        "Das kann nicht angehen!");
    row("invalid number", "Gnom", "Wizard", "", "2.5", "", "", 1, "Ungültige Zahl!");
    // The language code is accepted in capitals.
    row("invalid number, English", "Gnom", "Wizard", "", "abc", "", "EN", 1, "Invalid number!");
    // The empty level reaches the terminal as an empty text and gets the window's cancel message
    // with exit 1.
    row("empty level", "Gnom", "Wizard", "", "", "", "", 1,
        "Es wurde nichts eingegeben oder Abbrechen angeklickt.");
    row("nothing to count", "Gnom", "Wizard", "", "0", "", "en", 1, "Here is nothing to count!");
    row("too high", "Gnom", "Wizard", "", "32769", "", "", 1, "Der Level ist zu hoch!");
    // "-" makes the level absent, and with no --levels either this is a usage error.
    row("no level", "Gnom", "Wizard", "", "-", "", "", 2,
        "tyrvane: --level or --levels is missing");
    row("level and levels", "Gnom", "Wizard", "", "2", "1-2", "", 2,
        "tyrvane: --level and --levels do not go together");
    row("race alone", "Gnom", "", "", "2", "", "", 2,
        "tyrvane: --profession or --character is missing");
    row("profession alone", "", "Wizard", "", "2", "", "", 2, "tyrvane: --race is missing");
    row("open-race character alone", "", "", "Marvin", "2", "", "", 2,
        "tyrvane: --race is missing");
    row("character with a profession", "", "Dieb", "Marvin", "2", "", "", 2,
        "tyrvane: --character comes with its own profession");
    row("fixed character with a race", "Mensch", "", "Winwood", "2", "", "", 2,
        "tyrvane: --character Winwood comes with its own race");
    row("unknown language", "Gnom", "Wizard", "", "2", "", "fr", 2,
        "tyrvane: --language takes de or en");
    row("table upside down", "Gnom", "Wizard", "", "-", "3-1", "", 2,
        "tyrvane: --levels: FIRST is above LAST");
    // -32769 is one below the lowest level a table accepts.
    row("table below the lowest level", "Gnom", "Wizard", "", "-", "-32769-1", "", 2,
        "tyrvane: --levels: a table starts at level -32768 at the lowest");
}

// Each refusal writes nothing on standard output: the window's message alone (exit 1), one line
// naming the option (exit 2 for a name), or the reason and the usage line (exit 2).
void TestTerminal::refusals()
{
    QFETCH(QString, race);
    QFETCH(QString, profession);
    QFETCH(QString, character);
    QFETCH(QString, level);
    QFETCH(QString, levels);
    QFETCH(QString, language);
    QFETCH(int, exitStatus);
    QFETCH(QString, firstLine);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // Only the level bypasses given, so "" is sent as a real empty text and only "-" leaves it
    // out.
    const TerminalAnswer answer = ask(given(race), given(profession), given(character),
                                      level == u"-" ? std::nullopt : std::optional<QString>(level),
                                      given(levels), given(language));
    QCOMPARE(answer.exitStatus, exitStatus);
    QCOMPARE(answer.out, QString());
    const QStringList lines = answer.err.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), firstLine);
    // Name refusals point to --list and stand alone; any other exit-2 line is a usage error and
    // must be followed by exactly the usage line.
    const bool usageError = exitStatus == 2 && !firstLine.contains(u"--list");
    QCOMPARE(lines.size(), usageError ? 2 : 1);
    if (usageError)
        QCOMPARE(lines.last(), app::terminalUsage());
}

void TestTerminal::listNamesWhatComputes_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << qs("de");
    QTest::newRow("English") << qs("en");
}

// Every name the list shows is taken back, and the races listed with a profession or an extra
// character are exactly those it computes with.
void TestTerminal::listNamesWhatComputes()
{
    QFETCH(QString, language);
    // The trailing true fills the request's seventh field, which asks for the list; every other
    // option is left empty.
    const TerminalAnswer listed =
        app::answerInTerminal({{}, {}, {}, {}, {}, language, true}, QLocale());
    QCOMPARE(listed.exitStatus, 0);
    QCOMPARE(listed.err, QString());

    QStringList headings;
    QStringList races;
    int professions = 0;
    int characters = 0;
    const QString level = QStringLiteral("3");
    // Lines without a leading tab are headings; the number of headings seen so far says whether an
    // entry is a race, a profession or a character.
    for (const QString& line : listed.out.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u'\t')) {
            headings << line;
            continue;
        }
        const QStringList fields = line.mid(1).split(u'\t');
        if (headings.size() == 1) {
            QCOMPARE(fields.size(), 1);
            races << fields[0];
            // A status other than 2 means the name was recognised; 1 is allowed, since Krieger
            // need not combine with every race.
            QVERIFY2(ask(fields[0], qs("Krieger"), {}, level).exitStatus != 2, qPrintable(line));
        } else if (headings.size() == 2) {
            ++professions;
            const QStringList allowed =
                fields.size() > 1 ? fields[1].split(QStringLiteral(", ")) : QStringList();
            if (allowed.isEmpty())
                QCOMPARE(ask({}, fields[0], {}, level).exitStatus, 0);
            // Each race listed earlier must compute with this profession exactly when the list
            // allows it, and must otherwise get the window's refusal (exit 1).
            for (const QString& race : races) {
                const TerminalAnswer answer = ask(race, fields[0], {}, level);
                QVERIFY2(answer.exitStatus == (allowed.contains(race) ? 0 : 1),
                         qPrintable(race + u' ' + fields[0] + u' ' + answer.err));
            }
        } else {
            ++characters;
            // A character line holds its name, its profession and its races.
            QCOMPARE(fields.size(), 3);
            const QStringList allowed = fields[2].split(QStringLiteral(", "));
            // A character of one race computes alone; one of several takes the race chosen.
            if (allowed.size() == 1)
                QCOMPARE(ask({}, {}, fields[0], level).exitStatus, 0);
            else
                QCOMPARE(ask(allowed.last(), {}, fields[0], level).exitStatus, 0);
            // The character's profession with its first listed race must also compute, which ties
            // the character back to a real class.
            QCOMPARE(ask(allowed.first(), fields[1], {}, level).exitStatus, 0);
        }
    }
    // Three sections, one entry per race and per profession, and one entry per preset.
    QCOMPARE(headings.size(), 3);
    QCOMPARE(races.size(), qsizetype(calc::kRaceCount));
    QCOMPARE(professions, int(calc::kProfessionCount));
    QCOMPARE(characters, int(main_window::kPresets.size()));
}

TYRVANE_GUI_TEST_MAIN(TestTerminal)
#include "test_terminal.moc"
