/*
 * Checks how a typed level is read. parseLevel is run on its own across locales and odd input.
 * readLevel is also checked, because it tells an empty or cancelled entry apart from text that is
 * no number. Each parse row gives the locale, the typed text, whether it must read as a number and
 * the value it must give. readLevel always reads in German, so its one accepted row uses a decimal
 * comma.
 */
#include "calc/level.h"

#include <QTest>

class TestLevel : public QObject
{
    Q_OBJECT
  private slots:
    void parse_data();
    void parse();
    void reading_data();
    void reading();
};

void TestLevel::parse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    // The value defaults to 0 for rows that must fail; parse never compares it then.
    const auto row = [](const char* name, const char* locale, const char* typed, bool ok,
                        double value = 0) {
        QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(typed) << ok
                            << value;
    };
    row("whole", "de_DE", "7", true, 7);
    row("leading zeros", "de_DE", "007", true, 7);
    row("plus sign", "de_DE", "+7", true, 7);
    row("minus sign", "de_DE", "-5", true, -5);
    // The split literal stops the hex escape from swallowing the digit 2 that follows it.
    row("Swedish minus sign U+2212", "sv_SE",
        "\xe2\x88\x92"
        "2,5",
        true, -2.5);
    row("blanks around", "de_DE", "  12\t ", true, 12);
    // White space of every kind around the number is blank; inside it, none is.
    row("no-break spaces around", "de_DE", "\u00a012,5\u00a0", true, 12.5);
    row("narrow no-break space before", "de_DE", "\u202f12", true, 12);
    row("ideographic and em space", "en_US", "\u30002.5\u2003", true, 2.5);
    row("line and paragraph separator", "en_US", "\u20283\u2029", true, 3);
    row("line feed and vertical tab", "en_US", "\n3\v", true, 3);
    // Blanks are trimmed only at the ends. A no-break space used inside as a thousands grouping is
    // refused like any other inner blank.
    row("no-break space inside", "de_DE", "1\u00a0000", false);
    row("no-break space after sign", "de_DE", "-\u00a02", false);
    row("zero width space is no blank", "de_DE", "\u200b12", false);
    row("decimal comma", "de_DE", "2,5", true, 2.5);
    row("decimal point", "en_US", "2.5", true, 2.5);
    // The decimal separator follows the locale, and grouping separators are refused in both
    // locales.
    row("point in German", "de_DE", "2.5", false);
    row("comma in English", "en_US", "2,5", false);
    row("grouping in English", "en_US", "1,000", false);
    row("grouping in German", "de_DE", "1.000", false);
    row("blanks only", "de_DE", "   ", false);
    row("word", "de_DE", "abc", false);
    row("sign alone", "de_DE", "-", false);
    row("separator alone", "de_DE", ",", false);
    row("no digits after separator", "de_DE", "3,", false);
    row("no digits before separator", "de_DE", ",5", false);
    row("blank inside", "de_DE", "1 2", false);
    row("blank after sign", "de_DE", "- 2", false);
    row("two signs", "de_DE", "--2", false);
    // Only plain signed decimals are numbers: no exponent, special value, hex prefix or non-ASCII
    // digit set.
    row("exponent", "en_US", "1e3", false);
    row("infinity", "en_US", "inf", false);
    row("infinity word", "en_US", "Infinity", false);
    row("nan", "en_US", "nan", false);
    row("hex", "en_US", "0x10", false);
    row("arabic-indic digits", "en_US", "\xd9\xa3", false);
    row("fullwidth digits", "en_US", "\xef\xbc\x93", false);
    row("control character", "en_US", "3\x01", false);
    row("line break", "en_US", "3\n4", false);
    // 400 nines exceed the largest double and are refused, while 1 followed by 300 zeros is finite
    // and reads as 1e300. A fraction too small for a double reads as 0 rather than failing.
    row("too large for a double", "en_US", std::string(400, '9').c_str(), false);
    row("huge but finite", "en_US", ("1" + std::string(300, '0')).c_str(), true, 1e300);
    row("tiny fraction", "en_US", ("0." + std::string(400, '0') + "1").c_str(), true, 0.0);
}

void TestLevel::parse()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> parsed = calc::parseLevel(typed, QLocale(locale));
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*parsed, value);
}

void TestLevel::reading_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("refusal"); // -1: a level
    using R = calc::LevelRefusal;
    // A null string stands for an entry left empty or cancelled and is refused as nothing typed.
    // Blanks-only text counts as typed and is refused as not a number.
    QTest::newRow("nothing typed or cancelled") << QString() << int(R::NothingTyped);
    QTest::newRow("blanks are typed text") << QStringLiteral("   ") << int(R::NotANumber);
    QTest::newRow("word") << QStringLiteral("abc") << int(R::NotANumber);
    QTest::newRow("other locale's separator") << QStringLiteral("2.5") << int(R::NotANumber);
    QTest::newRow("level") << QStringLiteral(" 2,5 ") << -1;
}

void TestLevel::reading()
{
    QFETCH(QString, typed);
    QFETCH(int, refusal);
    // The locale is fixed to German, so the accepted row " 2,5 " must be trimmed and read with its
    // decimal comma as 2.5.
    const calc::LevelReading reading = calc::readLevel(typed, QLocale(QLocale::German));
    if (refusal < 0)
        QCOMPARE(std::get<calc::Level>(reading).value, 2.5);
    else
        QCOMPARE(int(std::get<calc::LevelRefusal>(reading)), refusal);
}

QTEST_APPLESS_MAIN(TestLevel)
#include "test_level.moc"
