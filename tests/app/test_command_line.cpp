/*
 * Starts the program as a child process with chosen arguments and a chosen environment, then
 * checks its exit status, its standard output and its standard error split into lines.
 * environment() removes every variable that could name a window system, so each row adds back only
 * what it tests, and run() collects the child's answer into a Run. The data slots hold the rows;
 * the test slots fetch them, build the environment, run the program and compare. Usage errors are
 * expected to exit with 2, display failures and the window's own refusals with 1, answers with 0.
 */
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Runs the program with arguments and an environment and checks its answer and exit status.
namespace
{

// The defaults stay when the child does not finish in time, so a hung run fails every comparison
// of status or exit code.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QStringList errLines;
};

// An environment without any display, unless the row names one.
QProcessEnvironment environment(const QString& display)
{
    // Starts from the test's whole environment so the child still finds its libraries and locale,
    // and then removes the four names so that nothing the test itself runs under names a display,
    // a platform or a session.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    // An empty display leaves DISPLAY unset rather than set to an empty value.
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    return env;
}

Run run(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    // QStringLiteral needs a string literal, so TYRVANE_BINARY must expand to one.
    process.start(QStringLiteral(TYRVANE_BINARY), arguments);
    Run result;
    // After 20 seconds the child is killed and waited for, so that the QProcess is not destroyed
    // while it runs; the default Run then goes back.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.status = process.exitStatus();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Empty parts are skipped, so a trailing newline adds no empty line and last() is the final
    // message written.
    result.errLines =
        QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return result;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT
  private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString none;
        // Each row gives the arguments, a display (empty for none), the exit code, a piece the
        // output must contain and the last error line expected.
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        // answers() only checks that the output contains this column, so the help text passes as
        // long as it mentions --version.
        row("--help") << QStringList{QStringLiteral("--help")} << none << 0
                      << QStringLiteral("--version") << none;
        // The usage line names the program, not the path it was started from.
        row("-h") << QStringList{QStringLiteral("-h")} << none << 0
                  << QStringLiteral("Usage: tyrvane [options]\n") << none;
        row("--version") << QStringList{QStringLiteral("--version")} << none << 0
                         << QStringLiteral("tyrvane 1.05\n") << none;
        // The toolkit's own -platform option and its value come first, so the program must step
        // over them before it reads -v.
        row("-v after a toolkit option")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("-v")}
            << none << 0 << QStringLiteral("tyrvane 1.05\n") << none;
        // Usage errors exit with 2 and name the option without its dashes, as in 'bogus' for
        // --bogus.
        row("unknown option") << QStringList{QStringLiteral("--bogus")} << none << 2 << none
                              << QStringLiteral("tyrvane: Unknown option 'bogus'. Try 'tyrvane "
                                                "--help' for more information.");
        row("unknown single-dash option")
            << QStringList{QStringLiteral("-x")} << none << 2 << none
            << QStringLiteral("tyrvane: Unknown option 'x'. Try "
                              "'tyrvane --help' for more information.");
        row("argument") << QStringList{QStringLiteral("file.txt")} << none << 2 << none
                        << QStringLiteral("tyrvane: unexpected argument 'file.txt'. Try 'tyrvane "
                                          "--help' for more information.");
        // With nothing naming a display the program refuses with 1 before the toolkit starts.
        row("no display") << QStringList{} << none << 1 << none
                          << QStringLiteral("tyrvane: cannot open a display: neither DISPLAY "
                                            "nor WAYLAND_DISPLAY is set");
        // The display is named by the toolkit's -display argument here and by DISPLAY in the next
        // row; both must give the same message.
        row("-display that cannot be reached")
            << QStringList{QStringLiteral("-display"), QStringLiteral(":9876")} << none << 1 << none
            << QStringLiteral("tyrvane: cannot open a display: the window system could not be "
                              "reached or its platform plugin did not start");
        row("display that cannot be reached")
            << QStringList{} << QStringLiteral(":9876") << 1 << none
            << QStringLiteral("tyrvane: cannot open a display: the window system could not be "
                              "reached or its platform plugin did not start");
    }

    // Answers go to stdout, complaints to stderr as their last line; nothing aborts.
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run result = run(arguments, environment(display));
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.exitCode, exitCode);
        // On success nothing may reach standard error; on failure nothing may reach standard
        // output and the complaint must be the last line.
        if (exitCode == 0) {
            QVERIFY2(result.out.contains(out), qPrintable(result.out));
            QVERIFY2(result.errLines.isEmpty(), qPrintable(result.errLines.join(u'\n')));
        } else {
            QVERIFY(result.out.isEmpty());
            QVERIFY(!result.errLines.isEmpty());
            QCOMPARE(result.errLines.last(), err);
        }
        // The program's own refusal is the only line, also when the toolkit failed to reach an
        // X display.
        if (exitCode != 0)
            QCOMPARE(result.errLines.size(), 1);
    }

    // Whether the program goes on to the toolkit, which then fails to reach the window system
    // named, or refuses at once because nothing names one.
    void startDecision_data()
    {
        QTest::addColumn<bool>("display");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QString>("platform"); // named by -platform or QT_QPA_PLATFORM
        // Two values of DISPLAY, two of WAYLAND_DISPLAY and three ways of naming a platform give
        // twelve rows.
        for (const bool display : {false, true}) {
            for (const bool wayland : {false, true}) {
                for (const char* platform : {"", "-platform", "QT_QPA_PLATFORM"})
                    QTest::addRow("DISPLAY %d, WAYLAND_DISPLAY %d, platform by %s", display,
                                  wayland, *platform ? platform : "none")
                        << display << wayland << QString::fromLatin1(platform);
            }
        }
    }

    void startDecision()
    {
        QFETCH(bool, display);
        QFETCH(bool, wayland);
        QFETCH(QString, platform);
        // ":9876" is the same display the answers rows expect the window system to fail to reach.
        QProcessEnvironment env = environment(display ? QStringLiteral(":9876") : QString());
        if (wayland)
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("tyrvane-no-compositor"));
        QStringList arguments;
        // The platform is named either as the toolkit's argument or as the environment variable of
        // the same purpose, each with the value "xcb".
        if (platform == u"-platform")
            arguments = {platform, QStringLiteral("xcb")};
        else if (!platform.isEmpty())
            env.insert(platform, QStringLiteral("xcb"));
        const Run result = run(arguments, env);
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 1);
        QVERIFY(!result.errLines.isEmpty());
        // Only the row where nothing names a window system is refused at once; in the other eleven
        // the program goes on to the toolkit, which fails, so the exit code is 1 in all twelve and
        // only the message tells them apart.
        const bool refused = !display && !wayland && platform.isEmpty();
        QCOMPARE(result.errLines.last(),
                 refused ? QStringLiteral("tyrvane: cannot open a display: neither DISPLAY nor "
                                          "WAYLAND_DISPLAY is set")
                         : QStringLiteral("tyrvane: cannot open a display: the window system "
                                          "could not be reached or its platform plugin did not "
                                          "start"));
    }

    void terminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QStringList>("err");
        // Unlike answers(), the whole list of error lines is given, and the output is a prefix
        // rather than a piece.
        const auto row = [](const char* name, QStringList arguments, const char* lang, int exitCode,
                            const char* out, QStringList err) {
            QTest::newRow(name) << arguments << QString::fromUtf8(lang) << exitCode
                                << QString::fromUtf8(out) << err;
        };
        const QStringList none;
        row("total", {"--race", "Gnom", "--profession", "Wizard", "--level", "2"}, "C", 0, "1960\n",
            none);
        // Under a German locale the level is written with a decimal comma, as "2,5".
        row("names as shown, the level in the locale's notation",
            {"--race=Bes Zarak", "--profession=Mörder", "--level=2,5"}, "de_DE.UTF-8", 0, "3684\n",
            none);
        row("negative level", {"--character", "Mandrag", "--level", "-5"}, "C", 0, "682\n", none);
        row("joke package", {"--profession", "HPP-Packung", "--level", "2"}, "C", 0, "1912\n",
            none);
        row("table", {"--character", "chamina", "--race", "pheyd", "--levels", "1-2"}, "C", 0,
            "1\t679\n2\t1976\n", none);
        row("list", {"--list", "--language", "en"}, "C", 0, "Race\n\tMutant\n", none);
        // A level that is no number gives the window's own message in the locale's language and
        // exits with 1, not the usage code 2.
        row("the window's message", {"--race", "Gnom", "--profession", "Wizard", "--level", "x"},
            "de_DE.UTF-8", 1, "", {"Ungültige Zahl!"});
        row("unknown name", {"--race", "Elf", "--profession", "Wizard", "--level", "2"}, "C", 2, "",
            {"tyrvane: --race: nothing is called 'Elf'; 'tyrvane --list' shows the names"});
        // A missing option gives two lines: the complaint, then the usage line.
        row("missing piece", {"--language", "en"}, "C", 2, "",
            {"tyrvane: --profession or --character is missing",
             "Usage: tyrvane {--race RACE --profession PROFESSION | --profession HPP-Packung | "
             "--character NAME [--race RACE]} {--level LEVEL | --levels FIRST-LAST} [--language "
             "de|en]; tyrvane --list [--language de|en]"});
        row("an argument besides", {"--list", "more"}, "C", 2, "",
            {"tyrvane: unexpected argument 'more'. Try 'tyrvane --help' for more information."});
    }

    // The terminal's answers need no display: none is named, and the platform named is not there.
    void terminal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QStringList, err);
        QProcessEnvironment env = environment({});
        // A platform that does not exist makes any start of the toolkit fail, so a row that passes
        // shows its answer came without it.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        // LC_ALL is removed because it would override LANG, which the row sets.
        env.remove(QStringLiteral("LC_ALL"));
        env.insert(QStringLiteral("LANG"), lang);
        const Run result = run(arguments, env);
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.exitCode, exitCode);
        if (exitCode == 0)
            QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
        else
            QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
        // Compared in full, so any extra warning on standard error fails the row.
        QCOMPARE(result.errLines, err);
    }

    void loadsNoGuiLibrary_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("total") << QStringList{"--character", "Marina", "--level", "20"};
        QTest::newRow("table") << QStringList{"--profession", "HPP-Packung", "--levels", "1-9"};
        QTest::newRow("list") << QStringList{"--list"};
        QTest::newRow("refusal") << QStringList{"--race", "Gigant",  "--profession",
                                                "Wizard", "--level", "2"};
        QTest::newRow("help") << QStringList{"--help"};
    }

    // The program links QtCore alone; the window's libraries come with its module, which these
    // answers do not load. The loader's own report names every library it maps.
    void loadsNoGuiLibrary()
    {
        QFETCH(QStringList, arguments);
        QProcessEnvironment env = environment({});
        // LD_DEBUG=libs makes the dynamic loader report its work on standard error; each "calling
        // init:" line names a library it initialises.
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
        const Run result = run(arguments, env);
        QCOMPARE(result.status, QProcess::NormalExit);
        const QStringList loaded = result.errLines.filter(QStringLiteral("calling init:"));
        QVERIFY2(loaded.join(u'\n').contains(QStringLiteral("libQt6Core")),
                 qPrintable(result.errLines.join(u'\n')));
        // Each name is matched as a substring of the init lines, so "libQt6Gui" also catches its
        // versioned file names; a failure reports the name found.
        for (const char* gui : {"libQt6Gui", "libQt6Widgets", "window.so", "libfontconfig",
                                "libfreetype", "libxcb", "libX11", "libwayland", "libGL", "libEGL"})
            QVERIFY2(loaded.filter(QLatin1StringView(gui)).isEmpty(), gui);
    }

    // The toolkit's own arguments still reach it: the window opens on the platform named.
    void toolkitArgumentsStillWork()
    {
        QProcess process;
        process.setProcessEnvironment(environment({}));
        process.start(QStringLiteral(TYRVANE_BINARY),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("-style"), QStringLiteral("Fusion")});
        QVERIFY(process.waitForStarted());
        // The child must still be running after 1.5 seconds: a refused toolkit argument would have
        // made it exit, and the window does not close by itself, so it is killed and waited for.
        QVERIFY(!process.waitForFinished(1500));
        process.kill();
        process.waitForFinished();
    }
};

// The test itself needs no GUI, so it runs under a core application only.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
