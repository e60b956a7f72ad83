#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The calculation from a terminal: the same choice, level and engine as the window's "Berechnen",
// with the answer written instead of shown.
namespace app
{

// The terminal options as the command line gave them; nothing for an option that is absent.
struct TerminalRequest {
    std::optional<QString> race;
    std::optional<QString> profession;
    std::optional<QString> character;
    std::optional<QString> level;
    std::optional<QString> levels; // "FIRST-LAST"
    std::optional<QString> language;
    bool list = false;
};

// What the program writes on standard output and standard error, and its exit status.
struct TerminalAnswer {
    int exitStatus = 0;
    QString out;
    QString err;
};

// The total (or a table of totals, or the list of names) for the request, a level read in the
// locale's notation. Exit status 0 with the answer; 1 with the window's message for a choice or
// level it would refuse; 2 for a name nobody has or options that do not go together.
TerminalAnswer answerInTerminal(const TerminalRequest& request, const QLocale& locale);

// How the terminal options go together, one line.
QString terminalUsage();

} // namespace app
