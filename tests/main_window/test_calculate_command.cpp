/*
 * Drives "Berechnen" as a user does: options clicked through the driver, the prompt answered by a
 * ModalResponder, and the messages read back. The messages table covers each missing choice, a
 * pair without class, every kind of answer, fractional and extreme levels, in German and English,
 * checking the prompt count and the window title too. The other tests check the prompt text and
 * Cancel caption in each language, that a message follows the language chosen before it shows, and
 * which state fields a pair without class, a reset and repeated calculations keep. A last test
 * checks that a cancelled calculation re-enables a chosen extra character.
 */
#include "app/application.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"
#include "support/total_oracle.h"

#include <QTest>

using Answers = QList<std::optional<QString>>;
// Lets QTest keep Answers in a data column; the type is registered at start.
Q_DECLARE_METATYPE(Answers)

// "Berechnen" driven as a user does it: options clicked, the prompt answered, the message read.
class TestCalculateCommand : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        app::prepareApplication();
        qRegisterMetaType<Answers>();
    }
    // Resets the default locale that messages sets per row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void messages_data();
    void messages();
    void promptInBothLanguages();
    void messageFollowsTheLanguageAtShowing();
    void keyWithoutClassKeepsTheEarlierClass();
    void resetKeepsTheClass();
    void repeatedCalculationGivesTheSameTotal();
    void reEnablesTheExtraCharacter();

  private:
    // Clicks "Berechnen" with one answer for the prompt and returns the messages shown.
    static QStringList calculate(main_window::MainWindow& w, std::optional<QString> answer)
    {
        ModalResponder responder({std::move(answer)});
        driver::clickButton(w, QStringLiteral("Command3"));
        return responder.messages();
    }
};

void TestCalculateCommand::messages_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<QString>("message");

    // A row lists the options to click, the prompt answers, the number of prompts expected and the
    // one message.
    const auto de = [](const char* name, QStringList clicks, Answers answers, int prompts,
                       const char* message) {
        QTest::newRow(name) << "de_DE" << false << clicks << answers << prompts
                            << QString::fromUtf8(message);
    };
    const QString two = QStringLiteral("2");
    // A missing choice is reported without any prompt, hence 0.
    de("nothing chosen", {}, {two}, 0, "Es wurde keine Rasse ausgewählt!");
    de("profession only", {"Dieb"}, {two}, 0, "Es wurde keine Rasse ausgewählt!");
    de("race only", {"Mensch"}, {two}, 0, "Es wurde keine Profession ausgewählt!");
    // A pair without class also stops before the prompt.
    de("pair without class", {"Wizard", "Gigant"}, {two}, 0, "Das kann nicht angehen!");
    de("cancel", {"Mutation", "Moerder"}, {std::nullopt}, 1,
       "Es wurde nichts eingegeben oder Abbrechen angeklickt.");
    de("OK on empty field", {"Mutation", "Moerder"}, {QString()}, 1,
       "Es wurde nichts eingegeben oder Abbrechen angeklickt.");
    de("blanks", {"Mutation", "Moerder"}, {QStringLiteral("   ")}, 1, "Ungültige Zahl!");
    de("word", {"Mutation", "Moerder"}, {QStringLiteral("abc")}, 1, "Ungültige Zahl!");
    de("level 0", {"Mutation", "Moerder"}, {QStringLiteral("0")}, 1,
       "Da gibt es nichts zu rechnen!");
    de("too high", {"Mutation", "Moerder"}, {QStringLiteral("32768,5")}, 1,
       "Der Level ist zu hoch!");
    de("result", {"Gnom", "Wizard"}, {two}, 1,
       "Für den Level 2 brauchst du insgesamt 1960 Punkte!");
    de("fraction", {"Mutation", "Moerder"}, {QStringLiteral("2,5")}, 1,
       "Für den Level 2,5 brauchst du insgesamt 3630 Punkte!");
    // A tiny level is named in fixed notation, with no exponent.
    de("tiny fraction, no exponent", {"Mutation", "Moerder"}, {QStringLiteral("0,0000001")}, 1,
       "Für den Level 0,0000001 brauchst du insgesamt 666 Punkte!");
    de("huge negative level, no exponent", {"Mutation", "Moerder"},
       {QStringLiteral("-1000000000000000000000")}, 1,
       "Für den Level -1000000000000000000000 brauchst du insgesamt 666 Punkte!");
    // HPP alone, with no race or profession clicked, reaches the prompt.
    de("joke package", {"HPP"}, {two}, 1, "Für den Level 2 brauchst du insgesamt 1912 Punkte!");
    de("preset", {"Mandrag"}, {QStringLiteral("1")}, 1,
       "Für den Level 1 brauchst du insgesamt 682 Punkte!");

    const auto en = [](const char* name, QStringList clicks, Answers answers, int prompts,
                       const char* message) {
        QTest::newRow(name) << "en_US" << true << clicks << answers << prompts
                            << QString::fromUtf8(message);
    };
    en("English nothing chosen", {}, {two}, 0, "First choose the race!");
    en("English race only", {"Gnom"}, {two}, 0, "First choose the profession!");
    en("English pair without class", {"Barbar", "Pheyd"}, {two}, 0, "Das kann nicht angehen!");
    en("English cancel", {"Gnom", "Narr"}, {std::nullopt}, 1,
       "You have make no input or pushed abort.");
    // In English "2,5" is refused, while "2.5" below is a valid level.
    en("English word", {"Gnom", "Narr"}, {QStringLiteral("2,5")}, 1, "Invalid number!");
    // "-0" counts as level zero.
    en("English level 0", {"Gnom", "Narr"}, {QStringLiteral("-0")}, 1, "Here is nothing to count!");
    en("English too high", {"Gnom", "Narr"}, {QStringLiteral("40000")}, 1,
       "The level is too high!");
    en("English result", {"Laurin", "Erzmagier"}, {QStringLiteral("2.5")}, 1,
       "For the level 2.5 you need 4089 points!");
    en("English tiny fraction", {"Gnom", "Narr"}, {QStringLiteral("0.0000001")}, 1,
       "For the level 0.0000001 you need 666 points!");
}

void TestCalculateCommand::messages()
{
    QFETCH(QString, locale);
    QFETCH(bool, english);
    QFETCH(QStringList, clicks);
    QFETCH(Answers, answers);
    QFETCH(int, prompts);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale(locale));

    main_window::MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (english)
        driver::trigger(w, QStringLiteral("mnuenglish"));
    for (const QString& name : clicks) {
        // Each option must be enabled before its click, so no row can pass by clicking a greyed
        // option.
        QVERIFY2(driver::option(w, name)->isEnabled(), qPrintable(name));
        driver::clickOption(w, name);
    }
    ModalResponder responder(answers);
    driver::clickButton(w, QStringLiteral("Command3"));

    int promptsSeen = 0;
    for (const ModalResponder::Seen& seen : responder.seen()) {
        // Every modal shown carries the program's title.
        QCOMPARE(seen.title, QStringLiteral("Tyrvane-Dedizavavoru"));
        // The comparison adds 1 for each prompt and 0 for each message.
        promptsSeen += seen.kind == ModalResponder::Kind::Prompt;
    }
    QCOMPARE(promptsSeen, prompts);
    QCOMPARE(responder.messages(), QStringList{message});
}

void TestCalculateCommand::promptInBothLanguages()
{
    main_window::MainWindow w;
    w.show();
    driver::clickOption(w, QStringLiteral("HPP"));
    for (bool english : {false, true}) {
        // The language is set through the menu before each click, and the prompt is cancelled.
        driver::trigger(w, english ? QStringLiteral("mnuenglish") : QStringLiteral("mnudeutsch"));
        ModalResponder responder({std::nullopt});
        driver::clickButton(w, QStringLiteral("Command3"));
        QVERIFY(!responder.seen().isEmpty());
        // The first modal seen is the prompt; the cancel message follows it.
        const ModalResponder::Seen prompt = responder.seen().front();
        QCOMPARE(prompt.kind, ModalResponder::Kind::Prompt);
        QCOMPARE(prompt.text, english ? QStringLiteral("Which level want you calculate?")
                                      : QStringLiteral("Welchen Level möchtest du berechnen?"));
        QCOMPARE(prompt.cancelCaption,
                 english ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"));
    }
}

void TestCalculateCommand::messageFollowsTheLanguageAtShowing()
{
    main_window::MainWindow w;
    w.show();
    driver::clickOption(w, QStringLiteral("Gnom"));
    // Gnom is chosen while German is on, yet the message shows in English, the language at
    // showing.
    driver::trigger(w, QStringLiteral("mnuenglish"));
    ModalResponder responder;
    driver::clickButton(w, QStringLiteral("Command3"));
    QCOMPARE(responder.messages(), QStringList{QStringLiteral("First choose the profession!")});
}

// A choice without a class must not lend the class and total of an earlier choice.
void TestCalculateCommand::keyWithoutClassKeepsTheEarlierClass()
{
    main_window::MainWindow w;
    w.show();
    driver::clickOption(w, QStringLiteral("Mutation"));
    driver::clickOption(w, QStringLiteral("Moerder"));
    QCOMPARE(calculate(w, QStringLiteral("3")),
             QStringList{QStringLiteral("Für den Level 3 brauchst du insgesamt 3630 Punkte!")});
    // Mutation with Moerder leaves class 1.
    QCOMPARE(w.state().progressionClass, 1);

    driver::clickButton(w, QStringLiteral("Command1"));
    driver::clickOption(w, QStringLiteral("Wizard"));
    driver::clickOption(w, QStringLiteral("Gigant"));
    ModalResponder responder({QStringLiteral("3")});
    driver::clickButton(w, QStringLiteral("Command3"));
    QCOMPARE(responder.messages(), QStringList{QStringLiteral("Das kann nicht angehen!")});
    // One modal seen: the message alone, with no prompt.
    QCOMPARE(responder.seen().size(), 1); // no prompt
    // The new pair sets its key, but the class stays 1 and the total is 0 instead of being taken
    // from the earlier calculation.
    QCOMPARE(w.state().combinationKey, 337);
    QCOMPARE(w.state().progressionClass, 1);
    QCOMPARE(w.state().total, 0);
}

// "zurücksetzen" clears the choice and the total; the class stays until the next calculation.
void TestCalculateCommand::resetKeepsTheClass()
{
    main_window::MainWindow w;
    w.show();
    driver::clickOption(w, QStringLiteral("Mensch"));
    driver::clickOption(w, QStringLiteral("Abenteurer"));
    calculate(w, QStringLiteral("2"));
    // Mensch with Abenteurer gives class 6, and the total is checked against the oracle for class
    // 6, level 2.
    QCOMPARE(w.state().progressionClass, 6);
    QCOMPARE(w.state().total, oracle::total(6, 2));

    driver::clickButton(w, QStringLiteral("Command1"));
    QCOMPARE(w.state().raceCode(), 0);
    QCOMPARE(w.state().professionCode(), 0);
    QCOMPARE(w.state().personIndex, 0);
    QCOMPARE(w.state().total, 0);
    // After the reset, race, profession, person and total are zero while the class stays 6.
    QCOMPARE(w.state().progressionClass, 6);
}

void TestCalculateCommand::repeatedCalculationGivesTheSameTotal()
{
    main_window::MainWindow w;
    w.show();
    driver::clickOption(w, QStringLiteral("Gnom"));
    driver::clickOption(w, QStringLiteral("Wizard"));
    const QString expected = QStringLiteral("Für den Level 10 brauchst du insgesamt %1 Punkte!")
                                 .arg(oracle::total(12, 10));
    // Three runs give the same message and total, so nothing adds up from one run to the next.
    for (int run = 0; run < 3; ++run) {
        QCOMPARE(calculate(w, QStringLiteral("10")), QStringList{expected});
        QCOMPARE(w.state().total, oracle::total(12, 10));
    }
}

// A race click disables every extra character; "Berechnen" brings the chosen one back, so it can
// be seen as chosen, even when the calculation then stops.
void TestCalculateCommand::reEnablesTheExtraCharacter()
{
    main_window::MainWindow w;
    w.show();
    driver::clickOption(w, QStringLiteral("Chamina"));
    driver::clickOption(w, QStringLiteral("Mensch"));
    // The race click has greyed the chosen extra character.
    QVERIFY(!driver::option(w, QStringLiteral("Chamina"))->isEnabled());
    QCOMPARE(calculate(w, std::nullopt),
             QStringList{QStringLiteral("Es wurde nichts eingegeben oder Abbrechen angeklickt.")});
    // A cancelled prompt still leaves Chamina enabled and checked, while an unchosen option such
    // as Marvin stays greyed.
    QVERIFY(driver::option(w, QStringLiteral("Chamina"))->isEnabled());
    QVERIFY(driver::option(w, QStringLiteral("Chamina"))->isChecked());
    QVERIFY(!driver::option(w, QStringLiteral("Marvin"))->isEnabled());
}

TYRVANE_GUI_TEST_MAIN(TestCalculateCommand)
#include "test_calculate_command.moc"
