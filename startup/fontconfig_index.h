#pragma once

// The font set's reading and writing of fontconfig: every call into fontconfig that the font set
// makes is in fontconfig_index.cpp, and which fonts to keep is decided in font_set.cpp.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

// fontconfig's own types, so that this header does not bring in fontconfig's.
struct _FcConfig;
struct _FcFontSet;
struct _FcPattern;

namespace startup::fontconfig
{

struct ConfigRelease {
    void operator()(_FcConfig* config) const;
};
struct FontsRelease {
    void operator()(_FcFontSet* fonts) const;
};
struct PatternRelease {
    void operator()(_FcPattern* pattern) const;
};
// A configuration: rules and an index of fonts.
using Config = std::unique_ptr<_FcConfig, ConfigRelease>;
// A list of an index's entries, each kept in memory as long as the list lives.
using Fonts = std::unique_ptr<_FcFontSet, FontsRelease>;
// A request for a font, or an entry of an index.
using Pattern = std::unique_ptr<_FcPattern, PatternRelease>;

// The system's and the user's configuration with the index of the installed fonts, as fontconfig
// makes it at its own start; null where fontconfig cannot read it.
Config systemConfiguration();

// A request for `family` as the toolkit makes it: the configuration's rules applied.
Pattern requestFor(_FcConfig* config, const QString& family);

// The families a request or entry names, in their order; for a request, those the rules put
// before the family asked for and those that stand in for it included.
QStringList familiesOf(const _FcPattern& pattern);

// The family fontconfig puts first for a request that names none, in the user's language.
QString defaultFamily(_FcConfig* config);

// The entries of `config`'s index, in its order.
Fonts copyOfIndex(_FcConfig* config);

// The number of entries in `fonts`.
int sizeOf(const _FcFontSet& fonts);

// Family names as fontconfig compares them: case and blanks ignored. Every name of the index is
// looked up, so a name is first looked up by a hash taken as it is read, and only a name whose hash
// is known is compared in full.
class FamilyNames
{
  public:
    FamilyNames() = default;
    explicit FamilyNames(const QStringList& families);

    void insert(const char* family);
    bool contains(const char* family) const;
    bool contains(const QString& family) const;

  private:
    std::unordered_set<std::uint64_t> hashes;
    std::unordered_set<std::string> names;
    mutable std::string key;
};

// The entries of an index whose families are among some names, and which of the names they have.
struct Selection {
    Fonts fonts;
    FamilyNames installed;

    bool has(const QString& family) const { return installed.contains(family); }
};

// The entries of `all` that have a family among `families`, in `all`'s order, found in one pass:
// selecting from a desktop's thousands of fonts costs a pass, not a match per family.
Selection select(const _FcFontSet& all, const QStringList& families);

// The families of the entry of `among` that fontconfig matches best to `request`.
QStringList bestMatchFamilies(_FcConfig* config, _FcPattern& request, const _FcFontSet& among);

// Makes `config`'s index of `fonts` alone, in their order, keeping the configuration's rules;
// false (and the index of no use) where that fails. `fonts` is never empty.
bool makeIndexOf(_FcConfig* config, const _FcFontSet& fonts);

// Makes `config` the one the toolkit's font database reads; false where fontconfig refuses it.
bool makeCurrent(_FcConfig* config);

// The font files of the system's whole set that have `characters`, each the first in fontconfig's
// order of preference for `family`, as the toolkit's fallback would take them from the whole set.
QStringList filesWith(const QString& family, const QList<uint>& characters);

} // namespace startup::fontconfig
