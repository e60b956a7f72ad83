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
#include <cctype>
#include <memory>
#include <string>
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
struct ObjectSetRelease {
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;
using Fonts = std::unique_ptr<FcFontSet, FontSetRelease>;
using Objects = std::unique_ptr<FcObjectSet, ObjectSetRelease>;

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

// A request for `family` as the toolkit makes it: the configuration's rules applied.
Pattern requestFor(FcConfig* config, const QString& family)
{
    Pattern request(FcPatternCreate());
    FcPatternAddString(request.get(), FC_FAMILY, text(family.toUtf8()));
    FcConfigSubstitute(config, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    return request;
}

bool listed(FcConfig* config, const QString& family)
{
    const Pattern request(FcPatternCreate());
    FcPatternAddString(request.get(), FC_FAMILY, text(family.toUtf8()));
    const Objects objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    const Fonts fonts(FcFontList(config, request.get(), objects.get()));
    return fonts && fonts->nfont > 0;
}

// A family name as fontconfig compares them: case and blanks ignored.
std::string familyKey(const char* family)
{
    std::string key;
    for (; *family != 0; ++family) {
        if (*family != ' ')
            key += char(std::tolower(static_cast<unsigned char>(*family)));
    }
    return key;
}

std::string familyKey(const QString& family)
{
    return familyKey(family.toUtf8().constData());
}

// The installed fonts of the candidate families, found in one pass over the index: matching and
// looking up among them is as cheap on a desktop with thousands of fonts as on one with a hundred.
struct Candidates {
    std::unordered_set<std::string> installed;
    Fonts fonts{FcFontSetCreate()};

    Candidates(FcConfig* config, const QStringList& families)
    {
        std::unordered_set<std::string> wanted;
        for (const QString& family : families)
            wanted.insert(familyKey(family));
        const FcFontSet* all = FcConfigGetFonts(config, FcSetSystem);
        for (int i = 0; all && i < all->nfont; ++i) {
            bool candidate = false;
            FcChar8* family = nullptr;
            for (int n = 0;
                 FcPatternGetString(all->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
                std::string key = familyKey(reinterpret_cast<const char*>(family));
                if (wanted.count(key) > 0) {
                    installed.insert(std::move(key));
                    candidate = true;
                }
            }
            if (candidate) {
                FcPatternReference(all->fonts[i]);
                FcFontSetAdd(fonts.get(), all->fonts[i]);
            }
        }
    }

    bool has(const QString& family) const { return installed.count(familyKey(family)) > 0; }
};

QByteArray selection(const QStringList& families)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                     "<fontconfig><selectfont><acceptfont>";
    for (const QString& family : families)
        xml += "<pattern><patelt name=\"family\"><string>" + family.toHtmlEscaped().toUtf8() +
               "</string></patelt></pattern>";
    // An empty pattern matches every font.
    xml += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    return xml;
}

// The fonts of the system's set that have `characters`, each the first in fontconfig's order of
// preference for `family`, as the toolkit's fallback would take them from the whole set.
QStringList filesWith(const QString& family, const QList<uint>& characters)
{
    const Config system(FcInitLoadConfigAndFonts());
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

} // namespace

QStringList desktopFamilies()
{
    return {QGuiApplication::font().family(),
            QFontDatabase::systemFont(QFontDatabase::TitleFont).family()};
}

FontSet limitFontSet(const QList<QStringList>& families, const QStringList& desktopFamilies)
{
    // The configuration the toolkit would load itself, the system's and the user's, with the index
    // of the installed fonts from fontconfig's cache. Looking families up in it costs a pass over
    // the index; what the toolkit does with every font it lists costs far more.
    FcConfig* const config = FcConfigGetCurrent();
    if (!config)
        return FontSet::System;

    // A desktop font is what the toolkit takes for it: the first family its name stands for after
    // the rules (generic names such as "Sans Serif" included), and the family fontconfig draws it
    // with.
    QStringList desktop = desktopFamilies;
    desktop.removeDuplicates();
    std::vector<Pattern> desktopRequests;
    QStringList candidates;
    for (const QString& family : desktop) {
        desktopRequests.push_back(requestFor(config, family));
        candidates.append(familiesOf(desktopRequests.back().get()));
    }
    for (const QStringList& row : families)
        candidates.append(row);
    Candidates index(config, candidates);

    QStringList kept;
    for (const QStringList& row : families) {
        const auto chosen = std::find_if(
            row.begin(), row.end(), [&index](const QString& family) { return index.has(family); });
        if (chosen == row.end())
            return FontSet::System;
        kept.append(*chosen);
    }
    for (const Pattern& request : desktopRequests) {
        const QString first = stringOf(request.get(), FC_FAMILY, 0);
        if (index.has(first))
            kept.append(first);
        // The family is the strongest thing a request asks for, so when a family the request
        // names is installed, the best match of all fonts is one of the candidates' fonts; only
        // otherwise are all fonts matched.
        const QStringList named = familiesOf(request.get());
        FcResult result = FcResultNoMatch;
        FcFontSet* sets[] = {index.fonts.get()};
        const bool amongCandidates =
            std::any_of(named.begin(), named.end(),
                        [&index](const QString& family) { return index.has(family); });
        const Pattern match{amongCandidates
                                ? FcFontSetMatch(config, sets, 1, request.get(), &result)
                                : FcFontMatch(config, request.get(), &result)};
        if (match)
            kept.append(familiesOf(match.get()));
    }
    kept.removeDuplicates();

    // The rules stay; the index is built again from the same caches, in the same order, with the
    // kept families only.
    const QByteArray rules = selection(kept);
    if (FcConfigParseAndLoadFromMemory(config, text(rules), FcTrue) && FcConfigBuildFonts(config) &&
        std::all_of(kept.begin(), kept.end(),
                    [config](const QString& family) { return listed(config, family); }))
        return FontSet::Program;
    // Never start without fonts: a configuration that went wrong is replaced by the system's.
    const Config system(FcInitLoadConfigAndFonts());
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
