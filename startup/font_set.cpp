#include "startup/font_set.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace startup
{
namespace
{

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetRelease {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;
using Fonts = std::unique_ptr<FcFontSet, FontSetRelease>;

const FcChar8* text(const QByteArray& utf8)
{
    return reinterpret_cast<const FcChar8*>(utf8.constData());
}

QString stringOf(const FcPattern* pattern, const char* object, int index)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

QStringList familiesOf(const FcPattern* pattern)
{
    QStringList families;
    for (QString family; !(family = stringOf(pattern, FC_FAMILY, int(families.size()))).isNull();)
        families.append(family);
    return families;
}

// Adds `font` to `fonts`, which then holds a reference of its own to it.
bool addReferenced(FcFontSet* fonts, FcPattern* font)
{
    if (!fonts)
        return false;
    FcPatternReference(font);
    if (FcFontSetAdd(fonts, font))
        return true;
    FcPatternDestroy(font);
    return false;
}

// The system's and the user's configuration with the index of the installed fonts, as fontconfig
// makes it at its own start, less one step: that start also reads every rule file fontconfig
// ships, used or not, for their descriptions alone (a listing for configuration tools), which is
// about a third of its work. Where fontconfig's start would do more than read the configuration
// (no configuration file, no cache folder named), its own start is taken.
Config systemConfiguration()
{
    Config config(FcConfigCreate());
    if (config && FcConfigParseAndLoad(config.get(), nullptr, FcTrue)) {
        FcStrList* const cacheFolders = FcConfigGetCacheDirs(config.get());
        const bool cached = cacheFolders && FcStrListNext(cacheFolders);
        if (cacheFolders)
            FcStrListDone(cacheFolders);
        if (cached && FcConfigBuildFonts(config.get()))
            return config;
    }
    return Config(FcInitLoadConfigAndFonts());
}

// A request for `family` as the toolkit makes it: the configuration's rules applied.
Pattern requestFor(FcConfig* config, const QString& family)
{
    Pattern request(FcPatternCreate());
    FcPatternAddString(request.get(), FC_FAMILY, text(family.toUtf8()));
    FcConfigSubstitute(config, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    return request;
}

// Family names as fontconfig compares them: case and blanks ignored. Every name of the index is
// looked up, so a name is first looked up by a hash taken as it is read, and only a name whose hash
// is known is compared in full.
class FamilyNames
{
  public:
    FamilyNames() = default;
    explicit FamilyNames(const QStringList& families)
    {
        for (const QString& family : families)
            insert(family.toUtf8().constData());
    }

    void insert(const char* family)
    {
        hashes.insert(hashOf(family));
        names.insert(keyOf(family));
    }
    bool contains(const char* family) const
    {
        return hashes.count(hashOf(family)) > 0 && names.count(keyOf(family)) > 0;
    }
    bool contains(const QString& family) const { return contains(family.toUtf8().constData()); }

  private:
    static char folded(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

    // FNV-1a over the folded characters.
    static std::uint64_t hashOf(const char* family)
    {
        std::uint64_t hash = 14695981039346656037u;
        for (; *family != 0; ++family) {
            if (*family != ' ')
                hash = (hash ^ static_cast<unsigned char>(folded(*family))) * 1099511628211u;
        }
        return hash;
    }

    const std::string& keyOf(const char* family) const
    {
        key.clear();
        for (; *family != 0; ++family) {
            if (*family != ' ')
                key += folded(*family);
        }
        return key;
    }

    std::unordered_set<std::uint64_t> hashes;
    std::unordered_set<std::string> names;
    mutable std::string key;
};

// The fonts in `all` of the candidate families, in the index's order, found in one pass: matching
// and looking up among them is as cheap on a desktop with thousands of fonts as on one with a
// hundred.
struct Candidates {
    FamilyNames installed;
    Fonts fonts{FcFontSetCreate()};

    Candidates(const FcFontSet* all, const QStringList& families)
    {
        const FamilyNames wanted(families);
        for (int i = 0; all && i < all->nfont; ++i) {
            bool candidate = false;
            FcChar8* family = nullptr;
            for (int n = 0;
                 FcPatternGetString(all->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
                const char* const name = reinterpret_cast<const char*>(family);
                if (wanted.contains(name)) {
                    installed.insert(name);
                    candidate = true;
                }
            }
            if (candidate)
                addReferenced(fonts.get(), all->fonts[i]);
        }
    }

    bool has(const QString& family) const { return installed.contains(family); }
};

// A rule under which fontconfig indexes no font: it asks about every folder before it reads the
// folder's cache, so no cache is read either. The pattern is absolute, since newer fontconfig
// versions read a relative one from the working folder.
constexpr char kNoFonts[] = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                            "<fontconfig><selectfont><rejectfont><glob>/*</glob></rejectfont>"
                            "</selectfont></fontconfig>";

// The fonts of the system's set that have `characters`, each the first in fontconfig's order of
// preference for `family`, as the toolkit's fallback would take them from the whole set.
QStringList filesWith(const QString& family, const QList<uint>& characters)
{
    const Config system = systemConfiguration();
    if (!system)
        return {};
    const Pattern request = requestFor(system.get(), family);
    FcResult result = FcResultNoMatch;
    const Fonts sorted(FcFontSort(system.get(), request.get(), FcFalse, nullptr, &result));
    QStringList files;
    for (const uint character : characters) {
        for (int i = 0; sorted && i < sorted->nfont; ++i) {
            FcCharSet* charset = nullptr;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch &&
                FcCharSetHasChar(charset, character)) {
                const QString file = stringOf(sorted->fonts[i], FC_FILE, 0);
                if (!file.isEmpty() && !files.contains(file))
                    files.append(file);
                break;
            }
        }
    }
    return files;
}

// The entries of `config`'s index, each kept in memory as long as the copy lives.
Fonts copyOfIndex(FcConfig* config)
{
    Fonts copy(FcFontSetCreate());
    const FcFontSet* const all = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; all && i < all->nfont; ++i) {
        if (!addReferenced(copy.get(), all->fonts[i]))
            return {};
    }
    return copy;
}

// Makes `config`'s index of `fonts` alone, in their order, keeping the configuration's rules.
// Fontconfig would build it with a rule that accepts those fonts' families, but that asks the rule
// about every installed font, which costs twice what reading the index did; the entries are
// instead put into an index built empty.
bool makeIndexOf(FcConfig* config, const FcFontSet& fonts)
{
    // Never an index without fonts.
    if (fonts.nfont == 0)
        return false;
    if (!FcConfigParseAndLoadFromMemory(config, text(QByteArray(kNoFonts)), FcTrue) ||
        !FcConfigBuildFonts(config))
        return false;
    FcFontSet* const system = FcConfigGetFonts(config, FcSetSystem);
    // An index the rule did not empty would hold every font twice.
    if (!system || system->nfont != 0)
        return false;
    for (int i = 0; i < fonts.nfont; ++i) {
        if (!addReferenced(system, fonts.fonts[i]))
            return false;
    }
    return true;
}

// What limiting an index came to.
enum class Limiting {
    Done,      // the index holds the kept families' fonts alone
    Untouched, // a family is not installed: the index is as it was
    Failed,    // the index could not be made again and is of no use
};

// Limits `config`'s index to `families` (see FontSetPreparation) and the fonts `desktop` names,
// taken from `whole`, every installed font in the index's order.
Limiting limit(FcConfig* config, const FcFontSet& whole, const QList<QStringList>& families,
               QStringList desktop)
{
    // A desktop font is what the toolkit takes for it: the first family its name stands for after
    // the rules (generic names such as "Sans Serif" included), and the family fontconfig draws it
    // with.
    desktop.removeDuplicates();
    std::vector<Pattern> desktopRequests;
    QStringList candidates;
    for (const QString& family : desktop) {
        desktopRequests.push_back(requestFor(config, family));
        candidates.append(familiesOf(desktopRequests.back().get()));
    }
    for (const QStringList& row : families)
        candidates.append(row);
    // Looking families up costs a pass over the index; what the toolkit does with every font it
    // lists costs far more.
    Candidates index(&whole, candidates);

    QStringList kept;
    for (const QStringList& row : families) {
        const auto chosen = std::find_if(
            row.begin(), row.end(), [&index](const QString& family) { return index.has(family); });
        if (chosen == row.end())
            return Limiting::Untouched;
        kept.append(*chosen);
    }
    bool matchedOutside = false;
    for (const Pattern& request : desktopRequests) {
        const QString first = stringOf(request.get(), FC_FAMILY, 0);
        if (index.has(first))
            kept.append(first);
        // The family is the strongest thing a request asks for, so when a family the request
        // names is installed, the best match of all fonts is one of the candidates' fonts; only
        // otherwise are all fonts matched.
        const QStringList named = familiesOf(request.get());
        const bool amongCandidates =
            std::any_of(named.begin(), named.end(),
                        [&index](const QString& family) { return index.has(family); });
        matchedOutside = matchedOutside || !amongCandidates;
        FcFontSet* sets[] = {amongCandidates ? index.fonts.get() : const_cast<FcFontSet*>(&whole)};
        FcResult result = FcResultNoMatch;
        const Pattern match{FcFontSetMatch(config, sets, 1, request.get(), &result)};
        if (match)
            kept.append(familiesOf(match.get()));
    }
    kept.removeDuplicates();

    // The rules stay; the index is made again of the kept families' fonts alone, the same entries
    // of fontconfig's cache in the same order.
    const Candidates keptFonts(matchedOutside ? &whole : index.fonts.get(), kept);
    return makeIndexOf(config, *keptFonts.fonts) ? Limiting::Done : Limiting::Failed;
}

// The family fontconfig puts first for a request that names none, in the user's language: the
// toolkit's title font when the desktop names none.
QString defaultFamily(FcConfig* config)
{
    const Pattern defaults(FcPatternCreate());
    FcDefaultSubstitute(defaults.get());
    const Pattern request(FcPatternCreate());
    FcChar8* language = nullptr;
    if (FcPatternGetString(defaults.get(), FC_LANG, 0, &language) == FcResultMatch)
        FcPatternAddString(request.get(), FC_LANG, language);
    FcConfigSubstitute(config, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    return stringOf(request.get(), FC_FAMILY, 0);
}

// The families of the fonts the desktop gives the program: the application's font, which the
// dialogs show, and the title font, which sizes them.
QStringList desktopFamilies()
{
    return {QGuiApplication::font().family(),
            QFontDatabase::systemFont(QFontDatabase::TitleFont).family()};
}

// The toolkit's application font when the desktop names none.
const QString kToolkitFamily = QStringLiteral("Sans Serif");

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
    prepared.config = systemConfiguration();
    if (!prepared.config)
        return prepared;
    prepared.whole = copyOfIndex(prepared.config.get());
    if (!prepared.whole)
        return prepared;
    if (desktopFonts == DesktopFonts::Kept)
        prepared.desktop = QStringList{kToolkitFamily, defaultFamily(prepared.config.get())};
    switch (limit(prepared.config.get(), *prepared.whole, families, prepared.desktop)) {
    case Limiting::Done:
        prepared.set = FontSet::Program;
        break;
    case Limiting::Untouched:
        break;
    case Limiting::Failed:
        // Never start without fonts: a configuration that went wrong is replaced by the system's.
        prepared.config = systemConfiguration();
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
    Prepared prepared = state->prepared.get();
    state->whole = std::move(prepared.whole);
    // Where fontconfig could not read its configuration, it is left to start on its own.
    if (!prepared.config || !FcConfigSetCurrent(prepared.config.get()))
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
    const Config system = systemConfiguration();
    FcConfigSetCurrent(system.get());
    return FontSet::System;
}

void showAnyTypedCharacter(QLineEdit& field)
{
    QObject::connect(&field, &QLineEdit::textChanged, &field,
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
                         const QStringList files = filesWith(field.font().family(), missing);
                         bool added = false;
                         for (const QString& file : files)
                             added = QFontDatabase::addApplicationFont(file) >= 0 || added;
                         if (!added)
                             return;
                         // The toolkit keeps the fallback lists it has made until it builds its
                         // database again, which removing a font makes it do: a second copy of a
                         // new font is removed.
                         QFontDatabase::removeApplicationFont(
                             QFontDatabase::addApplicationFont(files.last()));
                         // The field laid its text out with the fonts it had; a font change lays it
                         // out again.
                         QEvent changed(QEvent::FontChange);
                         QCoreApplication::sendEvent(&field, &changed);
                     });
}

} // namespace startup
