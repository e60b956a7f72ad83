#include "app/command_line.h"

#include "app/module_entries.h"
#include "app/terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace app
{
namespace
{

// The toolkit's own arguments, taken by the application object; listed so that the parser lets
// them through and hides them from the help.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
constexpr auto kToolkitOptions = std::to_array<ToolkitOption>({
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"name", true},
});

// Ends the refusal of a command line.
constexpr QLatin1StringView kHelpHint("Try '" TYRVANE_PROGRAM " --help' for more information.");

bool platformChosen(const QCommandLineParser& parser)
{
    return parser.isSet(QStringLiteral("platform")) || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// Without a platform chosen by the user the toolkit connects to the X server in DISPLAY (or
// -display), or to the Wayland compositor in WAYLAND_DISPLAY on a Wayland session; with none of
// them it aborts.
bool displayNamed(const QCommandLineParser& parser)
{
    return parser.isSet(QStringLiteral("display")) || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Whether a message comes from the toolkit's platform layer (its search for a platform plugin, the
// plugin's connection to the window system) while the application object is being made. When the
// window system cannot be reached, these are the lines that come before the fatal message.
bool platformStartMessage(QtMsgType type, const QMessageLogContext& context)
{
    if (type == QtFatalMsg || !QCoreApplication::startingUp() || !context.category)
        return false;
    return QLatin1StringView(context.category).startsWith(QLatin1StringView("qt.qpa."));
}

// A display that is named but cannot be reached, or a platform that cannot start, ends the making
// of the application object with a fatal message, which would abort the program: say so in one
// line and end with status 1 instead. The toolkit's warnings about the start are left out, so the
// line stands alone; other messages are written as the default handler would.
void reportStartFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (platformStartMessage(type, context))
        return;
    if (type == QtFatalMsg && QCoreApplication::startingUp()) {
        print(stderr, QStringLiteral("%1: cannot open a display: the window system could not be "
                                     "reached or its platform plugin did not start\n")
                          .arg(QStringLiteral(TYRVANE_PROGRAM)));
        std::_Exit(1);
    }
    print(stderr, qFormatLogMessage(type, context, message) + u'\n');
}

} // namespace

std::optional<int> handleCommandLine(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral(TYRVANE_PROGRAM));
    QCoreApplication::setApplicationVersion(QStringLiteral(TYRVANE_VERSION));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Experience point calculator for Tyrvane. Opens the calculator window; with --level,\n"
        "--levels or --list it answers on the terminal instead, without a window or display:\n"
        "  " TYRVANE_PROGRAM " --race Gnom --profession Wizard --level 2     prints 1960\n"
        "  " TYRVANE_PROGRAM " --race \"Bes Zarak\" --profession moerder --level 2,5\n"
        "  " TYRVANE_PROGRAM " --character Chamina --race Pheyd --levels 1-10\n"
        "  " TYRVANE_PROGRAM " --profession HPP-Packung --level 5\n"
        "Names are taken as the window shows them, in German or English, in any case, with\n"
        "ae, oe, ue for the umlauts and with or without blanks. Levels are read in the locale's\n"
        "notation. Exit status 1 with the window's message for a choice or level it refuses, 2\n"
        "for an unknown name or options that do not go together."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption race(QStringLiteral("race"),
                                  QStringLiteral("The race (for an extra character whose race is "
                                                 "open, the race chosen for it)."),
                                  QStringLiteral("race"));
    const QCommandLineOption profession(
        QStringLiteral("profession"),
        QStringLiteral("The profession; HPP-Packung, the joke package, takes no race."),
        QStringLiteral("profession"));
    const QCommandLineOption character(QStringLiteral("character"),
                                       QStringLiteral("An extra character, in place of race and "
                                                      "profession."),
                                       QStringLiteral("name"));
    const QCommandLineOption level(QStringLiteral("level"),
                                   QStringLiteral("Prints the total points for the level."),
                                   QStringLiteral("level"));
    const QCommandLineOption levels(QStringLiteral("levels"),
                                    QStringLiteral("Prints a line for each whole level from first "
                                                   "to last: the level, a tab, the total."),
                                    QStringLiteral("first-last"));
    const QCommandLineOption list(QStringLiteral("list"),
                                  QStringLiteral("Lists the races, the professions with the races "
                                                 "that may take them, and the extra characters."));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The language of the names listed and of the "
                                                     "messages: de (the default) or en."),
                                      QStringLiteral("de|en"));
    for (const QCommandLineOption* option :
         {&race, &profession, &character, &level, &levels, &list, &language})
        parser.addOption(*option);
    for (const ToolkitOption& known : kToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(known.name));
        if (known.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("%1: %2 %3\n")
                          .arg(QStringLiteral(TYRVANE_PROGRAM), parser.errorText(), kHelpHint));
        return 2;
    }
    if (parser.isSet(help)) {
        // The parser takes the program's name in the usage line from the application object's
        // arguments: given the name alone, it does not show the path it was started from.
        char name[] = TYRVANE_PROGRAM;
        char* namingArguments[] = {name, nullptr};
        int count = 1;
        const QCoreApplication naming(count, namingArguments);
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QStringLiteral(TYRVANE_PROGRAM),
                                                    QStringLiteral(TYRVANE_VERSION)));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("%1: unexpected argument '%2'. %3\n")
                          .arg(QStringLiteral(TYRVANE_PROGRAM),
                               parser.positionalArguments().first(), kHelpHint));
        return 2;
    }
    // Any of the terminal's options makes a calculation without a window.
    if (parser.isSet(race) || parser.isSet(profession) || parser.isSet(character) ||
        parser.isSet(level) || parser.isSet(levels) || parser.isSet(list) ||
        parser.isSet(language)) {
        const auto given = [&parser](const QCommandLineOption& option) -> std::optional<QString> {
            if (!parser.isSet(option))
                return std::nullopt;
            return parser.value(option);
        };
        const TerminalRequest request{given(race),       given(profession), given(character),
                                      given(level),      given(levels),     given(language),
                                      parser.isSet(list)};
        // Levels are read in the notation of the system's locale, as the window reads them.
        const TerminalAnswer answer = answerInTerminal(request, QLocale());
        print(stdout, answer.out);
        print(stderr, answer.err);
        return answer.exitStatus;
    }
    if (!platformChosen(parser) && !displayNamed(parser)) {
        print(stderr, QStringLiteral("%1: cannot open a display: neither DISPLAY nor "
                                     "WAYLAND_DISPLAY is set\n")
                          .arg(QStringLiteral(TYRVANE_PROGRAM)));
        return 1;
    }
    qInstallMessageHandler(reportStartFailure);
    return std::nullopt;
}

} // namespace app

extern "C" __attribute__((visibility("default"))) bool tyrvane_command_line(int argc, char* argv[],
                                                                            int* exitStatus)
{
    const std::optional<int> status = app::handleCommandLine(argc, argv);
    if (status)
        *exitStatus = *status;
    return status.has_value();
}
