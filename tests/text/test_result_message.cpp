/*
 * Checks text::levelText against exact expected strings over a table of locales and levels, then
 * checks text::resultMessage on whole sentences in both languages. levelText_data feeds levelText
 * through QTest's data columns, one row per case, naming the locale by its code.
 */
#include "text/result_message.h"

#include <QTest>

// The result message names the typed level in the notation the prompt takes.
class TestResultMessage : public QObject
{
    Q_OBJECT
  private slots:
    void levelText_data();
    void levelText();
    void message();
};

void TestResultMessage::levelText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << "de_DE" << 7.0 << "7";
    QTest::newRow("negative") << "de_DE" << -5.0 << "-5";
    // QLocale gives Swedish the Unicode minus sign U+2212, so this row fails if the sign is
    // written as an ASCII hyphen instead of being taken from the locale.
    QTest::newRow("Swedish minus sign U+2212") << "sv_SE" << -2.5
                                               << QStringLiteral("\u2212"
                                                                 "2,5");
    QTest::newRow("fraction German") << "de_DE" << 2.5 << "2,5";
    QTest::newRow("fraction English") << "en_US" << 2.5 << "2.5";
    QTest::newRow("no grouping German") << "de_DE" << 32768.0 << "32768";
    QTest::newRow("no grouping English") << "en_US" << 1234567.0 << "1234567";
    // 0.1 + 0.2 is 0.30000000000000004. To fifteen significant digits that is
    // 3.00000000000000e-01, which trims to the digit 3 with exponent -1, so the point goes before
    // it and the text is 0.3.
    QTest::newRow("fifteen digits") << "en_US" << 0.1 + 0.2 << "0.3";
    // 0.07 rounds to the digit 7 with exponent -2, so one zero is written between the decimal
    // point and the digit.
    QTest::newRow("typed 0,07 stays 0,07") << "de_DE" << 0.07 << "0,07";
    QTest::newRow("tiny fraction, no exponent") << "de_DE" << 1e-7 << "0,0000001";
    QTest::newRow("tiny fraction English") << "en_US" << 1e-7 << "0.0000001";
    QTest::newRow("huge negative, no exponent") << "de_DE" << -1e21 << "-1000000000000000000000";
    QTest::newRow("fifteen significant digits")
        << "en_US" << 123456.789012345678 << "123456.789012346";
    // The smallest subnormal rounds to the fifteen digits 494065645841247 with exponent -324. The
    // text is "0." followed by 323 zeros and then the digits, so this row also covers the
    // three-digit exponent in the buffer.
    QTest::newRow("smallest subnormal")
        << "en_US" << 4.9406564584124654e-324
        << QStringLiteral("0.") + QString(323, u'0') + QStringLiteral("494065645841247");
}

void TestResultMessage::levelText()
{
    QFETCH(QString, locale);
    QFETCH(double, level);
    QFETCH(QString, shown);
    QCOMPARE(text::levelText(level, QLocale(locale)), shown);
}

void TestResultMessage::message()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(text::resultMessage(2.5, 3630, text::Language::German, german),
             QStringLiteral("Für den Level 2,5 brauchst du insgesamt 3630 Punkte!"));
    QCOMPARE(text::resultMessage(2.5, 3630, text::Language::English, english),
             QStringLiteral("For the level 2.5 you need 3630 points!"));
    QCOMPARE(text::resultMessage(32768, 668786550636544, text::Language::German, german),
             QStringLiteral("Für den Level 32768 brauchst du insgesamt 668786550636544 Punkte!"));
}

// There is no QApplication; levelText and resultMessage need only QLocale.
QTEST_APPLESS_MAIN(TestResultMessage)
#include "test_result_message.moc"
