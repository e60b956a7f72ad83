// The start-up font set: the toolkit's font database is made from the fonts the program draws with
// and the desktop's own, not from every installed font, so that the start costs the same with a
// hundred fonts as with thousands. fontconfig_index.cpp reads and writes fontconfig; this file
// decides which fonts are kept.
//
// Steps, on a thread of its own from the moment FontSetPreparation is made, beside the application
// object's start (which asks for no font):
// 1. Read the system's and the user's configuration and the index of the installed fonts.
// 2. Select in one pass over the index the fonts of the candidate families: each row of the
//    program's families, and the families the rules put in place of the desktop's fonts.
// 3. Keep the first installed family of each row, and for each desktop font the first family its
//    request names, if installed, and the family fontconfig matches to it best.
// 4. Make the index again of the kept families' entries alone; the rules stay.
// apply() then makes the configuration current. The desktop's fonts are known only once the
// application object exists: the thread prepares for the ones the toolkit gives when the desktop
// names none, and apply() makes the set again from a copy of the whole index if the desktop
// names others.
//
// Fallbacks: a row with no installed family keeps the whole index; an index that cannot be made
// again is replaced by the system's configuration read afresh; without a thread the set is
// prepared in apply(); where fontconfig cannot read its configuration, the toolkit starts it on
// its own. TYRVANE_FONT_SET=system skips the set altogether (for bug reports and comparisons).
//
// When the desktop's font changes while the program runs, the set stays as made at start: the
// windows draw with the program's families, which it holds, and the new desktop font is drawn
// with the font fontconfig matches to it among the set's until the next start (test_font_set
// holds both). A character typed into the level prompt that no font of the set has brings in the
// font of the whole set that has it.
//
// What the set takes from fontconfig and the toolkit beyond their documentation is marked where
// it is used, with the versions it was checked on; test_fontconfig_index fails when fontconfig
// stops doing it.

#include "startup/font_set.h"

#include "startup/fontconfig_index.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSet>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <future>
#include <memory>
#include <system_error>
#include <vector>

namespace startup
{
namespace
{

using fontconfig::Config;
using fontconfig::Fonts;

// What limiting an index came to.
enum class Limiting {
    Done,      // the index holds the kept families' fonts alone
    Untouched, // a family is not installed: the index is as it was
    Failed,    // the index could not be made again and is of no use
};

// Limits `config`'s index to `families` (see FontSetPreparation) and the fonts `desktop` names,
// taken from `whole`, every installed font in the index's order.
Limiting limit(_FcConfig* config, const _FcFontSet& whole, const QList<QStringList>& families,
               QStringList desktop)
{
    // A desktop font is what the toolkit takes for it: the first family its name stands for after
    // the rules (generic names such as "Sans Serif" included), and the family fontconfig draws it
    // with.
    desktop.removeDuplicates();
    std::vector<fontconfig::Pattern> desktopRequests;
    QList<QStringList> requested;
    QStringList candidates;
    for (const QString& family : desktop) {
        desktopRequests.push_back(fontconfig::requestFor(config, family));
        requested.append(fontconfig::familiesOf(*desktopRequests.back()));
        candidates.append(requested.back());
    }
    for (const QStringList& row : families)
        candidates.append(row);
    // Selecting costs a pass over the index; what the toolkit does with every font it lists costs
    // far more.
    const fontconfig::Selection index = fontconfig::select(whole, candidates);
    const _FcFontSet& candidateFonts = *index.fonts;

    QStringList kept;
    for (const QStringList& row : families) {
        const auto chosen = std::find_if(
            row.begin(), row.end(), [&index](const QString& family) { return index.has(family); });
        if (chosen == row.end())
            return Limiting::Untouched;
        kept.append(*chosen);
    }
    bool matchedOutside = false;
    for (std::size_t i = 0; i < desktopRequests.size(); ++i) {
        const QStringList& named = requested.at(qsizetype(i));
        if (!named.isEmpty() && index.has(named.first()))
            kept.append(named.first());
        // The family is the strongest thing the toolkit's request asks for, so when a family the
        // request names is installed, the best match of all fonts is one of the candidates' fonts;
        // only otherwise are all fonts matched. fontconfig documents no order among the things a
        // match weighs; test_fontconfig_index compares both matches.
        const bool amongCandidates =
            std::any_of(named.begin(), named.end(),
                        [&index](const QString& family) { return index.has(family); });
        matchedOutside = matchedOutside || !amongCandidates;
        kept.append(fontconfig::bestMatchFamilies(config, *desktopRequests[i],
                                                  amongCandidates ? candidateFonts : whole));
    }
    kept.removeDuplicates();

    // The rules stay; the index is made again of the kept families' fonts alone, the same entries
    // of fontconfig's cache in the same order.
    const fontconfig::Selection keptFonts =
        fontconfig::select(matchedOutside ? whole : candidateFonts, kept);
    return fontconfig::makeIndexOf(config, *keptFonts.fonts) ? Limiting::Done : Limiting::Failed;
}

// The families of the fonts the desktop gives the program: the application's font, which the
// dialogs show, and the title font, which sizes them.
QStringList desktopFamilies()
{
    return {QGuiApplication::font().family(),
            QFontDatabase::systemFont(QFontDatabase::TitleFont).family()};
}

// The desktop's fonts when the desktop names none, as the toolkit gives them without documenting
// it: the application font is "Sans Serif" (its X11 and Wayland platforms' own default), and the
// title font the family fontconfig puts first for a request that names none (test_font_set holds
// that half). Checked on Qt 6.4, where apply() makes no second set on a bare X server. Should the
// toolkit give others, apply() makes the set again for them, which costs time and nothing else.
QStringList undesignatedDesktopFamilies(_FcConfig* config)
{
    return {QStringLiteral("Sans Serif"), fontconfig::defaultFamily(config)};
}

// A set made on the thread, with the desktop fonts it was made for and the whole index it was
// taken from, from which it is made again for other desktop fonts without reading the
// configuration anew.
struct Prepared {
    Config config;
    Fonts whole;
    FontSet set = FontSet::System;
    QStringList desktop;
};

Prepared prepare(const QList<QStringList>& families, DesktopFonts desktopFonts)
{
    Prepared prepared;
    prepared.config = fontconfig::systemConfiguration();
    if (!prepared.config)
        return prepared;
    prepared.whole = fontconfig::copyOfIndex(prepared.config.get());
    if (!prepared.whole)
        return prepared;
    if (desktopFonts == DesktopFonts::Kept)
        prepared.desktop = undesignatedDesktopFamilies(prepared.config.get());
    switch (limit(prepared.config.get(), *prepared.whole, families, prepared.desktop)) {
    case Limiting::Done:
        prepared.set = FontSet::Program;
        break;
    case Limiting::Untouched:
        break;
    case Limiting::Failed:
        // Never start without fonts: a configuration that went wrong is replaced by the system's.
        prepared.config = fontconfig::systemConfiguration();
        prepared.whole.reset();
        break;
    }
    return prepared;
}

bool sameFamilies(QStringList a, QStringList b)
{
    a.removeDuplicates();
    b.removeDuplicates();
    a.sort();
    b.sort();
    return a == b;
}

} // namespace

FontSet requestedFontSet()
{
    const QByteArray value = qgetenv("TYRVANE_FONT_SET");
    if (value == "system")
        return FontSet::System;
    if (!value.isEmpty())
        std::fprintf(stderr,
                     "tyrvane: TYRVANE_FONT_SET=%s is not known and left alone: "
                     "\"system\" starts with the system's whole font set\n",
                     value.constData());
    return FontSet::Program;
}

struct FontSetPreparation::State {
    QList<QStringList> families;
    DesktopFonts desktopFonts;
    std::future<Prepared> prepared;
    // Keeps the index's entries until the program ends: releasing them costs as much as reading
    // them, and the start is no time for that.
    Fonts whole;
};

FontSetPreparation::FontSetPreparation(const QList<QStringList>& families,
                                       DesktopFonts desktopFonts)
    : state(std::make_unique<State>(State{families, desktopFonts, {}, {}}))
{
    // The system's whole set: fontconfig is left to the toolkit, which starts it on its own.
    if (requestedFontSet() == FontSet::System)
        return;
    // fontconfig reads the numbers in its rules in the current locale's notation. The application
    // object applies the environment's locale when it is made; applied here first, before the
    // thread starts, it stays the same while the rules are read.
    std::setlocale(LC_ALL, "");
    try {
        state->prepared = std::async(std::launch::async, prepare, state->families, desktopFonts);
    } catch (const std::system_error&) {
        // No thread to be had: the set is prepared in apply().
        state->prepared = std::async(std::launch::deferred, prepare, state->families, desktopFonts);
    }
}

FontSetPreparation::~FontSetPreparation() = default;

FontSet FontSetPreparation::apply()
{
    if (!state->prepared.valid())
        return FontSet::System;
    Prepared prepared = state->prepared.get();
    state->whole = std::move(prepared.whole);
    // Where fontconfig could not read its configuration, it is left to start on its own.
    if (!prepared.config || !fontconfig::makeCurrent(prepared.config.get()))
        return FontSet::System;
    if (prepared.set == FontSet::System || state->desktopFonts == DesktopFonts::Dropped)
        return prepared.set;
    // The toolkit asks fontconfig for some of the desktop's fonts, so they are asked for only once
    // the set is current.
    const QStringList desktop = desktopFamilies();
    if (sameFamilies(desktop, prepared.desktop))
        return FontSet::Program;
    // The desktop names other fonts: the set is made again for them, from the same index.
    switch (limit(prepared.config.get(), *state->whole, state->families, desktop)) {
    case Limiting::Done:
        return FontSet::Program;
    case Limiting::Untouched: // the program's families were found in this index before
    case Limiting::Failed:
        break;
    }
    // Never start without fonts: a configuration that went wrong is replaced by the system's.
    const Config system = fontconfig::systemConfiguration();
    fontconfig::makeCurrent(system.get());
    return FontSet::System;
}

void showAnyTypedCharacter(QLineEdit& field)
{
    QObject::connect(
        &field, &QLineEdit::textChanged, &field,
        [&field, seen = QSet<uint>()](const QString& typed) mutable {
            const QFontMetrics metrics(field.font());
            QList<uint> missing;
            // Each character is asked about once: a pasted text holds few distinct
            // ones, but every change of the field reports the whole text.
            for (const uint character : typed.toUcs4()) {
                if (seen.contains(character))
                    continue;
                seen.insert(character);
                if (QChar::isPrint(character) && !metrics.inFontUcs4(character))
                    missing.append(character);
            }
            if (missing.isEmpty())
                return;
            const QStringList files = fontconfig::filesWith(field.font().family(), missing);
            bool added = false;
            for (const QString& file : files)
                added = QFontDatabase::addApplicationFont(file) >= 0 || added;
            if (!added)
                return;
            // The toolkit keeps the fallback lists it has made until it builds its
            // database again, which removing a font makes it do: a second copy of a
            // new font is removed.
            QFontDatabase::removeApplicationFont(QFontDatabase::addApplicationFont(files.last()));
            // The field laid its text out with the fonts it had; a font change lays it
            // out again.
            QEvent changed(QEvent::FontChange);
            QCoreApplication::sendEvent(&field, &changed);
        });
}

} // namespace startup
