#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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
    parser.setApplicationDescription(
        QStringLiteral("Experience point calculator for Tyrvane. Opens the calculator window."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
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
