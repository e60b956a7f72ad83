/*
 * Types text that is no usable level into the real prompt and checks that each answer is one clear
 * message, that the window and its state record are left as the prior calculation set them, and,
 * for pasted megabytes, that it comes within a limit of processor time. Each row gets a fresh
 * window from init. prepareWindow sets the locale and language, chooses Gnom and Wizard and
 * calculates level 2 so that the total is 1960. calculate clicks Command3 with a ModalResponder
 * answering the prompt and returns the messages shown. snapshot captures what must survive, and
 * cleanup puts the default locale back to C.
 */
#include "app/application.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/modal_responder.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <ctime>
#include <memory>

// Text that is no usable level, typed into the real prompt: each answer is one clear message, the
// window and its state record stay as the calculation before left them, and it comes quickly.
namespace
{

// The options, the prompt label and the fields of the state record that outlive a calculation;
// the start value, step and increment are set again before every prompt.
struct Snapshot {
    // Checked and enabled pairs in findChildren order; two snapshots of one window line up because
    // that order does not change.
    QList<std::pair<bool, bool>> options;
    QString label1;
    // Race, profession, combination key, class, person and total, with total last, which
    // answeredClearly relies on when it replaces the last entry.
    QList<qint64> record;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const main_window::MainWindow& window)
{
    Snapshot s;
    for (const QRadioButton* option : window.findChildren<QRadioButton*>())
        s.options << std::pair{option->isChecked(), option->isEnabled()};
    s.label1 = window.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    const main_window::StateRecord& r = window.state();
    s.record = {r.raceCode(),       r.professionCode(), r.combinationKey,
                r.progressionClass, r.personIndex,      r.total};
    return s;
}

// 1 << 20 is 1048576 characters.
constexpr int kMegabyte = 1 << 20;
// Limit on processor time for one pasted answer.
constexpr qint64 kLongestAnswerMs = 3000;

} // namespace

class TestBadInput : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { app::prepareApplication(); }
    void init();
    void cleanup();
    void answeredClearly_data();
    void answeredClearly();
    void megabytePasted_data();
    void megabytePasted();
    void smallLevelShownAsTyped_data();
    void smallLevelShownAsTyped();

  private:
    // Gnom with Wizard (class 12), level 2 calculated: total 1960.
    void prepareWindow(const QString& locale, bool english);
    QStringList calculate(const std::optional<QString>& answer, qint64* elapsedMs = nullptr);

    // Replaced in init for each row, so no row sees another row's state.
    std::unique_ptr<main_window::MainWindow> m_window;
};

void TestBadInput::init()
{
    m_window = std::make_unique<main_window::MainWindow>();
}

void TestBadInput::cleanup()
{
    m_window.reset();
    // Resets the default locale so that a row's locale cannot leak into the next row.
    QLocale::setDefault(QLocale::c());
}

void TestBadInput::prepareWindow(const QString& locale, bool english)
{
    QLocale::setDefault(QLocale(locale));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    if (english)
        m_window->findChild<QAction*>(QStringLiteral("mnuenglish"))->trigger();
    for (const char* name : {"Gnom", "Wizard"}) {
        auto* option = m_window->findChild<QRadioButton*>(QString::fromUtf8(name));
        // Clicks 6 pixels from the left edge at half the height, so the press lands inside the
        // option whatever its width.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    // The total 1960 is the state every row starts from.
    QCOMPARE(calculate(QStringLiteral("2")).size(), 1);
    QCOMPARE(m_window->state().total, 1960);
}

QStringList TestBadInput::calculate(const std::optional<QString>& answer, qint64* elapsedMs)
{
    // nullopt answers the prompt with Cancel, as the "Cancel" row expects.
    ModalResponder responder({answer});
    // Processor time, not wall time: what a slow reading costs, whatever else the machine runs.
    const std::clock_t start = std::clock();
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("Command3")),
                      Qt::LeftButton);
    if (elapsedMs)
        *elapsedMs = qint64(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
    return responder.messages();
}

void TestBadInput::answeredClearly_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("total");

    const QString invalid = QStringLiteral("Ungültige Zahl!");
    // Rows in German with the German locale; the total stays 1960 unless the row gives another.
    const auto de = [&](const char* name, const QString& typed, const QString& message,
                        qint64 total = 1960) {
        QTest::newRow(name) << "de_DE" << false << false << typed << message << total;
    };
    const auto bad = [&](const char* name, const char* typed) {
        de(name, QString::fromUtf8(typed), invalid);
    };
    const auto u = [](const char16_t* text) { return QString::fromUtf16(text); };

    QTest::newRow("Cancel") << "de_DE" << false << true << QString()
                            << "Es wurde nichts eingegeben oder Abbrechen angeklickt."
                            << qint64(1960);
    // OK on an empty field gets the same message as Cancel.
    de("empty", QString(), QStringLiteral("Es wurde nichts eingegeben oder Abbrechen angeklickt."));
    bad("blanks", "   ");
    bad("tabs", "\t\t");
    bad("word", "abc");
    bad("number word", "zwei");
    bad("minus alone", "-");
    bad("plus alone", "+");
    bad("both signs", "+-");
    bad("sign twice", "--3");
    bad("list", "1,2,3");
    bad("list with points", "1.2.3");
    // In de_DE the point is the group separator, yet "1.000" is still refused.
    bad("group separator", "1.000");
    bad("point as separator", "2.5");
    de("minus sign U+2212", u(u"\u22125"), invalid);
    de("arabic-indic digit", u(u"\u0663"), invalid);
    de("devanagari digit", u(u"\u0969"), invalid);
    de("fullwidth digit", u(u"\uff13"), invalid);
    de("thai digit", u(u"\u0e53"), invalid);
    de("superscript two", u(u"\u00b2"), invalid);
    de("roman numeral", u(u"\u2162"), invalid);
    de("vulgar half", u(u"\u00bd"), invalid);
    de("zero-width space after", u(u"3\u200b"), invalid);
    de("NUL before", QString(QChar(u'\0')) + u'3', invalid);
    bad("control character", "3\x01");
    bad("escape", "\x1b[3");
    bad("delete", "\x7f"
                  "3");
    // White space of any kind around the level is blank, also where it was pasted with the level.
    const QString levelThree = QStringLiteral("Für den Level 3 brauchst du insgesamt 3927 Punkte!");
    de("no-break space before", u(u"\u00a03"), levelThree, 3927);
    de("narrow no-break spaces around", u(u"\u202f3\u202f"), levelThree, 3927);
    de("line feed after", QStringLiteral("3\n"), levelThree, 3927);
    de("carriage return before", QStringLiteral("\r3"), levelThree, 3927);
    // A no-break space inside the digits is not trimmed, so the text is refused.
    de("no-break space inside", u(u"3\u00a0000"), invalid);
    bad("inf", "inf");
    bad("minus inf", "-inf");
    bad("Infinity", "Infinity");
    bad("NaN", "NaN");
    de("infinity sign", u(u"\u221e"), invalid);
    bad("exponent", "1e5");
    bad("exponent beyond a double", "1e309");
    bad("hex", "0x10");
    de("beyond a double", QStringLiteral("1") + QString(400, u'0'), invalid);
    de("beyond a double, negative", QStringLiteral("-") + QString(400, u'9'), invalid);
    de("too high for the loop", QStringLiteral("32768,5"),
       QStringLiteral("Der Level ist zu hoch!"));
    de("twenty digits", QStringLiteral("99999999999999999999"),
       QStringLiteral("Der Level ist zu hoch!"));
    // A level that computes no pass: the calculation sets the total back to the start value.
    de("tiny fraction is level zero", QStringLiteral("0,") + QString(400, u'0') + u'1',
       QStringLiteral("Da gibt es nichts zu rechnen!"), 677);
    // Twenty nines read as a double round to exactly 1e20, so the message names
    // -100000000000000000000; the total falls back to the start value 677.
    de("huge negative", QStringLiteral("-99999999999999999999"),
       QStringLiteral("Für den Level -100000000000000000000 brauchst du insgesamt 677 Punkte!"),
       677);

    // English rows switch the menu language and use the en_US locale.
    const auto en = [&](const char* name, const char* typed, const char* message) {
        QTest::newRow(name) << "en_US" << true << false << QString::fromUtf8(typed)
                            << QString::fromUtf8(message) << qint64(1960);
    };
    en("English empty", "", "You have make no input or pushed abort.");
    en("English blanks", "  ", "Invalid number!");
    en("English list", "1,2,3", "Invalid number!");
    // A comma is refused in English, as a separator of groups or of a fraction alike.
    en("English group separator", "1,000", "Invalid number!");
    en("English comma as separator", "2,5", "Invalid number!");
    en("English nan", "nan", "Invalid number!");
    en("English too high", "40000", "The level is too high!");
}

void TestBadInput::answeredClearly()
{
    QFETCH(QString, locale);
    QFETCH(bool, english);
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(qint64, total);
    prepareWindow(locale, english);
    // The expected snapshot is taken after the level-2 calculation, with only its total replaced
    // by the row's total.
    Snapshot expected = snapshot(*m_window);
    expected.record.back() = total;

    QCOMPARE(calculate(cancel ? std::nullopt : std::optional(typed)), QStringList{message});
    QCOMPARE(snapshot(*m_window), expected);
}

void TestBadInput::megabytePasted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("changesTotal");
    const auto row = [](const char* name, const QString& typed, const char* message,
                        bool changesTotal = false) {
        QTest::newRow(name) << typed << QString::fromUtf8(message) << changesTotal;
    };
    // Every row is typed in German; changesTotal is set only where the paste is a valid level
    // other than 2.
    row("letters", QString(kMegabyte, u'a'), "Ungültige Zahl!");
    row("digits", QString(kMegabyte, u'9'), "Ungültige Zahl!");
    row("blanks", QString(kMegabyte, u' '), "Ungültige Zahl!");
    // The blanks after the level are trimmed, so level 2 is calculated again and the total stays
    // 1960.
    row("level then blanks", u'2' + QString(kMegabyte, u' '),
        "Für den Level 2 brauchst du insgesamt 1960 Punkte!");
    // The whole pasted text counts, the 7 at its end included.
    row("level after leading zeros", QString(kMegabyte, u'0') + u'7',
        "Für den Level 7 brauchst du insgesamt 20195 Punkte!", true);
}

// A pasted megabyte reaches the program whole and gets a quick and clear answer.
void TestBadInput::megabytePasted()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, changesTotal);
    prepareWindow(QStringLiteral("de_DE"), false);
    const Snapshot before = snapshot(*m_window);

    qint64 elapsedMs = 0;
    const QStringList shown = calculate(typed, &elapsedMs);
    qInfo("answered in %lld ms of processor time", elapsedMs);
    // Failing rows print the time taken, as every row also logs it.
    QVERIFY2(elapsedMs < kLongestAnswerMs, qPrintable(QString::number(elapsedMs)));
    QCOMPARE(shown, QStringList{message});
    if (!changesTotal)
        QCOMPARE(snapshot(*m_window), before);
}

void TestBadInput::smallLevelShownAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The level under 1 keeps the German comma and its digits as typed, and the total is the start
    // value 677.
    QTest::newRow("0,5") << "0,5"
                         << "Für den Level 0,5 brauchst du insgesamt 677 Punkte!";
    QTest::newRow("0,07") << "0,07"
                          << "Für den Level 0,07 brauchst du insgesamt 677 Punkte!";
    QTest::newRow("0,0001") << "0,0001"
                            << "Für den Level 0,0001 brauchst du insgesamt 677 Punkte!";
}

// A level below 1 computes no pass; the message must still name the level that was typed.
void TestBadInput::smallLevelShownAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    prepareWindow(QStringLiteral("de_DE"), false);
    const QStringList shown = calculate(typed);
    QCOMPARE(shown, QStringList{message});
}

TYRVANE_GUI_TEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
