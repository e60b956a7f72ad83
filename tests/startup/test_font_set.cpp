// The toolkit builds its font database once per process, so every case starts this executable
// again as a child that sets up its fonts one way and reports what the database holds.
#include "app/application.h"
#include "drawing/font_families.h"
#include "startup/font_set.h"
#include "startup/fontconfig_index.h"
#include "widgets/form_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
const QString kChildOption = QStringLiteral("--font-set-child");
const QString kMissingFamily = QStringLiteral("Tyrvane Missing Sans");
// A desktop's font that the program does not draw with.
const QString kDesktopFamily = QStringLiteral("DejaVu Serif");
// A snowman: DejaVu Sans has it, the Liberation fonts do not.
constexpr char32_t kSnowman = 0x2603;

// How many of drawnFonts() the windows draw with; the desktop's two follow.
constexpr qsizetype kWindowFonts = 6;

// The fonts the windows draw with, as the windows make them, and the desktop's.
QList<QFont> drawnFonts()
{
    QFont layoutBold = widgets::largeFormFont();
    layoutBold.setBold(true);
    QFont serifBold(drawing::kSerifLetteringFamily);
    serifBold.setBold(true);
    QFont sansBold(drawing::kSansLetteringFamily);
    sansBold.setBold(true);
    QFont script(drawing::kScriptLetteringFamily);
    script.setStyleHint(QFont::Cursive);
    script.setItalic(true);
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    return {widgets::largeFormFont(),
            widgets::defaultFormFont(),
            layoutBold,
            serifBold,
            sansBold,
            script,
            QGuiApplication::font(),
            title};
}

void print(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
}

// What a child reports: the set it got, the families in the database and the face each drawn
// font resolves to.
int runChild(const QString& mode)
{
    int argc = 1;
    char name[] = "test_font_set";
    char* argv[] = {name, nullptr};
    // The program's families, or a row of them with a family that is not installed, or one family
    // alone; "desktop" modes give the application a font of its own, as a desktop would.
    std::unique_ptr<startup::FontSetPreparation> fonts;
    if (mode == u"program" || mode == u"desktop" || mode == u"desktop-change")
        fonts = std::make_unique<startup::FontSetPreparation>(app::drawnFamilies(),
                                                              startup::DesktopFonts::Kept);
    else if (mode == u"missing")
        fonts = std::make_unique<startup::FontSetPreparation>(
            QList<QStringList>{app::drawnFamilies().first(), {kMissingFamily}},
            startup::DesktopFonts::Kept);
    else if (mode == u"typing")
        fonts = std::make_unique<startup::FontSetPreparation>(
            QList<QStringList>{{QStringLiteral("Liberation Sans")}},
            startup::DesktopFonts::Dropped);
    QApplication app(argc, argv);
    if (mode == u"desktop" || mode == u"desktop-system")
        QApplication::setFont(QFont(kDesktopFamily, 10));
    const startup::FontSet set = fonts ? fonts->apply() : startup::FontSet::System;
    app::prepareApplication();
    // The desktop's font changes while the program runs.
    if (mode == u"desktop-change")
        QApplication::setFont(QFont(kDesktopFamily, 10));
    print(QStringLiteral("set=") + (set == startup::FontSet::Program ? QStringLiteral("program")
                                                                     : QStringLiteral("system")));
    for (const QString& family : QFontDatabase::families())
        print(QStringLiteral("family=") + family);
    for (const QFont& font : drawnFonts()) {
        const QFontInfo info(font);
        print(QStringLiteral("face=%1|%2|%3|%4")
                  .arg(info.family(), info.styleName())
                  .arg(info.weight())
                  .arg(info.italic()));
    }
    if (mode == u"typing") {
        QLineEdit field;
        field.setFont(QFont(QStringLiteral("Liberation Sans")));
        startup::showAnyTypedCharacter(field);
        const auto shown = [&field] { return QFontMetrics(field.font()).inFontUcs4(kSnowman); };
        print(QStringLiteral("shown_before=%1").arg(shown()));
        field.setText(QStringLiteral("12") + QString::fromUcs4(&kSnowman, 1));
        print(QStringLiteral("shown_after=%1").arg(shown()));
    }
    return 0;
}

struct Report {
    QString set;
    QStringList families;
    QStringList faces;
    QStringList typing;
    QString errors;
};

// `fontSet` is the value of TYRVANE_FONT_SET in the child's environment, if not null.
Report childReport(const QString& mode, const QString& fontSet = {})
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TYRVANE_FONT_SET"));
    if (!fontSet.isNull())
        environment.insert(QStringLiteral("TYRVANE_FONT_SET"), fontSet);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {kChildOption, mode});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    Report report;
    report.errors = QString::fromUtf8(child.readAllStandardError());
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const QString value = line.section(u'=', 1);
        if (line.startsWith(u"set="))
            report.set = value;
        else if (line.startsWith(u"family=")) // without the foundry the toolkit may add
            report.families.append(value.section(QStringLiteral(" ["), 0, 0));
        else if (line.startsWith(u"face="))
            report.faces.append(value);
        else
            report.typing.append(line);
    }
    return report;
}

// The names the toolkit lists for fontconfig's generic families, whichever fonts are installed.
const QStringList kGenericNames = {QStringLiteral("Serif"), QStringLiteral("Sans Serif"),
                                   QStringLiteral("Monospace")};
} // namespace

class TestFontSet : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        system = childReport(QStringLiteral("system"));
        QCOMPARE(system.set, QStringLiteral("system"));
        QVERIFY(!system.families.isEmpty());
    }

    // Only the families drawn with and the desktop's font are listed, and every font the windows
    // use resolves to the same face as with the whole set.
    void programSetHoldsTheDrawnFamiliesOnly()
    {
        const Report program = childReport(QStringLiteral("program"));
        QCOMPARE(program.set, QStringLiteral("program"));
        QCOMPARE(program.faces, system.faces);
        QStringList expected = kGenericNames;
        expected << drawing::kSansLetteringFamily << drawing::kSerifLetteringFamily
                 << drawing::kScriptLetteringFamily;
        for (const QString& face : system.faces)
            expected.append(face.section(u'|', 0, 0).section(QStringLiteral(" ["), 0, 0));
        // A family's width variants ("DejaVu Sans Condensed") come with its files.
        const auto isExpected = [&expected](const QString& family) {
            return std::any_of(expected.begin(), expected.end(), [&family](const QString& name) {
                return family == name || family.startsWith(name + u' ');
            });
        };
        for (const QString& family : program.families)
            QVERIFY2(isExpected(family), qPrintable(family));
        for (const QString& family : expected.mid(kGenericNames.size(), 3))
            QVERIFY2(program.families.contains(family), qPrintable(family));
        QVERIFY(program.families.size() < system.families.size());
    }

    // A desktop that names a font of its own gets it, as with the whole set.
    void desktopFontIsKept()
    {
        const Report system = childReport(QStringLiteral("desktop-system"));
        QVERIFY2(system.families.contains(kDesktopFamily),
                 "DejaVu Serif is missing: scripts/install-deps.sh tests installs it");
        const Report desktop = childReport(QStringLiteral("desktop"));
        QCOMPARE(desktop.set, QStringLiteral("program"));
        QVERIFY(desktop.families.contains(kDesktopFamily));
        QCOMPARE(desktop.faces, system.faces);
        QVERIFY(desktop.families.size() < system.families.size());
    }

    // A font the desktop switches to while the program runs is not added: the windows' fonts stay
    // as they were, and the desktop's font is drawn with one of the set's.
    void desktopFontChangingLeavesTheSet()
    {
        const Report program = childReport(QStringLiteral("program"));
        const Report changed = childReport(QStringLiteral("desktop-change"));
        QCOMPARE(changed.set, QStringLiteral("program"));
        QCOMPARE(changed.families, program.families);
        QCOMPARE(changed.faces.mid(0, kWindowFonts), system.faces.mid(0, kWindowFonts));
        const QString applicationFace = changed.faces.value(kWindowFonts).section(u'|', 0, 0);
        QVERIFY2(changed.families.contains(applicationFace.section(QStringLiteral(" ["), 0, 0)),
                 qPrintable(applicationFace));
    }

    // TYRVANE_FONT_SET=system starts with the whole set; any other value is warned about and left.
    void environmentChoosesTheSet_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("warned");
        QTest::newRow("system") << QStringLiteral("system") << QStringLiteral("system") << false;
        QTest::newRow("unset") << QString() << QStringLiteral("program") << false;
        QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("program") << false;
        QTest::newRow("capitalised")
            << QStringLiteral("System") << QStringLiteral("program") << true;
        QTest::newRow("other") << QStringLiteral("program") << QStringLiteral("program") << true;
    }
    void environmentChoosesTheSet()
    {
        QFETCH(QString, value);
        QFETCH(QString, set);
        QFETCH(bool, warned);
        const Report report = childReport(QStringLiteral("program"), value);
        QCOMPARE(report.set, set);
        if (set == u"system")
            QCOMPARE(report.families, system.families);
        else
            QVERIFY(report.families.size() < system.families.size());
        QCOMPARE(report.errors.contains(QStringLiteral("TYRVANE_FONT_SET=") + value), warned);
    }

    // Without a desktop font, the title font is the family fontconfig puts first for a request
    // that names none, as the set expects.
    void titleFontIsFontconfigsDefault()
    {
        const startup::fontconfig::Config config = startup::fontconfig::systemConfiguration();
        QVERIFY(config);
        QCOMPARE(QFontDatabase::systemFont(QFontDatabase::TitleFont).family(),
                 startup::fontconfig::defaultFamily(config.get()));
    }

    void missingFamilyKeepsTheSystemSet()
    {
        const Report missing = childReport(QStringLiteral("missing"));
        QCOMPARE(missing.set, QStringLiteral("system"));
        QCOMPARE(missing.families, system.families);
        QCOMPARE(missing.faces, system.faces);
    }

    // A character that the program's fonts lack, typed into a field, brings in the font of the
    // system's set that has it.
    void typedCharacterBringsItsFont()
    {
        QVERIFY2(system.families.contains(QStringLiteral("DejaVu Sans")),
                 "DejaVu Sans, which has the character the Liberation fonts lack, is missing: "
                 "scripts/install-deps.sh tests installs it");
        const Report typing = childReport(QStringLiteral("typing"));
        QCOMPARE(typing.set, QStringLiteral("program"));
        QVERIFY(!typing.families.contains(QStringLiteral("DejaVu Sans")));
        QCOMPARE(typing.typing,
                 QStringList({QStringLiteral("shown_before=0"), QStringLiteral("shown_after=1")}));
    }

  private:
    Report system;
};

int main(int argc, char* argv[])
{
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kChildOption)
        return runChild(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestFontSet test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_set.moc"
