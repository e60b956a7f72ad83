#include "startup/fontconfig_index.h"

#include <QByteArray>

#include <fontconfig/fontconfig.h>

namespace startup::fontconfig
{

void ConfigRelease::operator()(FcConfig* config) const
{
    FcConfigDestroy(config);
}
void FontsRelease::operator()(FcFontSet* fonts) const
{
    FcFontSetDestroy(fonts);
}
void PatternRelease::operator()(FcPattern* pattern) const
{
    FcPatternDestroy(pattern);
}

namespace
{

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

char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// FNV-1a over the folded characters.
std::uint64_t hashOf(const char* family)
{
    std::uint64_t hash = 14695981039346656037u;
    for (; *family != 0; ++family) {
        if (*family != ' ')
            hash = (hash ^ static_cast<unsigned char>(folded(*family))) * 1099511628211u;
    }
    return hash;
}

void keyOf(const char* family, std::string& key)
{
    key.clear();
    for (; *family != 0; ++family) {
        if (*family != ' ')
            key += folded(*family);
    }
}

// A rule under which fontconfig indexes no font: every font file's path matches it. The pattern is
// absolute, since newer fontconfig versions read a relative one from the working folder.
constexpr char kNoFonts[] = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                            "<fontconfig><selectfont><rejectfont><glob>/*</glob></rejectfont>"
                            "</selectfont></fontconfig>";

} // namespace

// fontconfig's own start (FcInitLoadConfigAndFonts) reads the main configuration file, builds the
// index, and also reads every rule file fontconfig ships, used or not, for their descriptions alone
// (a listing for configuration tools): about a third of its work. Here the first two are done
// through the documented calls. That nothing else of its start changes the rules or the index is
// not documented; it holds on fontconfig 2.14.1 (Debian 12) and 2.15.0 (Debian 13), and
// test_fontconfig_index compares the two configurations. Where the start would do more than read
// the configuration (no configuration file, no cache folder named: it then makes one of its own),
// its own start is taken.
Config systemConfiguration()
{
    Config config(FcConfigCreate());
    FcChar8* const file = config ? FcConfigGetFilename(config.get(), nullptr) : nullptr;
    const bool read = file && FcConfigParseAndLoad(config.get(), file, FcTrue);
    FcStrFree(file);
    if (read) {
        FcStrList* const cacheFolders = FcConfigGetCacheDirs(config.get());
        const bool cached = cacheFolders && FcStrListNext(cacheFolders);
        if (cacheFolders)
            FcStrListDone(cacheFolders);
        if (cached && FcConfigBuildFonts(config.get()))
            return config;
    }
    return Config(FcInitLoadConfigAndFonts());
}

Pattern requestFor(FcConfig* config, const QString& family)
{
    Pattern request(FcPatternCreate());
    FcPatternAddString(request.get(), FC_FAMILY, text(family.toUtf8()));
    FcConfigSubstitute(config, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    return request;
}

QStringList familiesOf(const FcPattern& pattern)
{
    QStringList families;
    for (QString family; !(family = stringOf(&pattern, FC_FAMILY, int(families.size()))).isNull();)
        families.append(family);
    return families;
}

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

int sizeOf(const FcFontSet& fonts)
{
    return fonts.nfont;
}

FamilyNames::FamilyNames(const QStringList& families)
{
    for (const QString& family : families)
        insert(family.toUtf8().constData());
}

void FamilyNames::insert(const char* family)
{
    hashes.insert(hashOf(family));
    keyOf(family, key);
    names.insert(key);
}

bool FamilyNames::contains(const char* family) const
{
    if (hashes.count(hashOf(family)) == 0)
        return false;
    keyOf(family, key);
    return names.count(key) > 0;
}

bool FamilyNames::contains(const QString& family) const
{
    return contains(family.toUtf8().constData());
}

Selection select(const FcFontSet& all, const QStringList& families)
{
    Selection selection{Fonts(FcFontSetCreate()), {}};
    const FamilyNames wanted(families);
    for (int i = 0; i < all.nfont; ++i) {
        bool selected = false;
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(all.fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
             ++n) {
            const char* const name = reinterpret_cast<const char*>(family);
            if (wanted.contains(name)) {
                selection.installed.insert(name);
                selected = true;
            }
        }
        if (selected)
            addReferenced(selection.fonts.get(), all.fonts[i]);
    }
    return selection;
}

QStringList bestMatchFamilies(FcConfig* config, FcPattern& request, const FcFontSet& among)
{
    // fontconfig only reads the sets it matches among, though it takes them unqualified.
    FcFontSet* sets[] = {const_cast<FcFontSet*>(&among)};
    FcResult result = FcResultNoMatch;
    const Pattern match{FcFontSetMatch(config, sets, 1, &request, &result)};
    return match ? familiesOf(*match) : QStringList();
}

// fontconfig makes an index only from folders, with rules that accept or reject each font. A rule
// accepting the kept families asks about every installed font (with 2,000 fonts, about 6 % of the
// first frame: docs/performance.md), so the index is instead built empty under a rule that rejects
// every file, and the kept entries (from the cache, as read) are put into it.
//
// Not documented; relied on with fontconfig 2.14.1 (Debian 12) and 2.15.0 (Debian 13):
// - that the index FcConfigGetFonts returns may take entries (its documentation says it must not
//   be modified), and that fontconfig lists and matches the entries put there as its own; the
//   refusal below catches an index that was not emptied, test_fontconfig_index the rest;
// - that the rule is asked about each folder before its cache is read, so that building the empty
//   index reads no cache: only the start-up's cost depends on that.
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

bool makeCurrent(FcConfig* config)
{
    return FcConfigSetCurrent(config);
}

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

} // namespace startup::fontconfig
