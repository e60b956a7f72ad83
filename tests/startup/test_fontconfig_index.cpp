// What the start-up font set takes from fontconfig beyond its documentation: each case fails when
// a fontconfig version stops doing what the set relies on.
#include "startup/fontconfig_index.h"

#include <QTest>

#include <fontconfig/fontconfig.h>

#include <memory>

using startup::fontconfig::Config;
using startup::fontconfig::Fonts;
using startup::fontconfig::Pattern;

namespace
{

QStringList filesOf(const FcFontSet* fonts)
{
    QStringList files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        files.append(QString::fromUtf8(reinterpret_cast<const char*>(file)) + u'#' +
                     QString::number(index));
    }
    return files;
}

QStringList sorted(QStringList files)
{
    files.removeDuplicates();
    files.sort();
    return files;
}

// The fonts fontconfig lists for `config` (null: the current configuration), as the toolkit's
// font database asks for them.
QStringList listed(FcConfig* config)
{
    const Pattern everything(FcPatternCreate());
    FcObjectSet* const objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    const Fonts fonts(FcFontList(config, everything.get(), objects));
    FcObjectSetDestroy(objects);
    return sorted(filesOf(fonts.get()));
}

// The first family of the font fontconfig matches to a request for `family` under `config`.
QString matchedFamily(FcConfig* config, const QString& family)
{
    const Pattern request = startup::fontconfig::requestFor(config, family);
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config, request.get(), &result));
    return match ? startup::fontconfig::familiesOf(*match).value(0) : QString();
}

// Families to ask for: generic names, installed families and a name that stands in for one.
void addFamilyRows()
{
    QTest::addColumn<QString>("family");
    for (const char* family : {"Sans Serif", "serif", "Monospace", "Liberation Sans", "Z003",
                               "DejaVu Serif", "Arial", "Helvetica"})
        QTest::newRow(family) << QString::fromUtf8(family);
}

} // namespace

class TestFontconfigIndex : public QObject
{
    Q_OBJECT
  private slots:
    // The tests make their own configurations fontconfig's current one; fontconfig keeps the
    // last one until it is asked to let go, which a leak check would report.
    void cleanupTestCase() { FcFini(); }

    // The configuration read without fontconfig's own start has the same index and rules.
    void configurationIsFontconfigsOwn_data() { addFamilyRows(); }
    void configurationIsFontconfigsOwn()
    {
        QFETCH(QString, family);
        const Config own(FcInitLoadConfigAndFonts());
        const Config read = startup::fontconfig::systemConfiguration();
        QVERIFY(own && read);
        const QStringList ownFiles = filesOf(FcConfigGetFonts(own.get(), FcSetSystem));
        QVERIFY(!ownFiles.isEmpty());
        QCOMPARE(filesOf(FcConfigGetFonts(read.get(), FcSetSystem)), ownFiles);
        QCOMPARE(
            startup::fontconfig::familiesOf(*startup::fontconfig::requestFor(read.get(), family)),
            startup::fontconfig::familiesOf(*startup::fontconfig::requestFor(own.get(), family)));
    }

    // An index made of some entries lists and matches those alone, in this configuration and
    // once it is the current one, as the toolkit reads it.
    void indexHoldsTheEntriesPutIntoIt_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::newRow("one family") << QStringList{QStringLiteral("Liberation Sans")};
        QTest::newRow("three families")
            << QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("Z003"),
                           QStringLiteral("DejaVu Sans")};
    }
    void indexHoldsTheEntriesPutIntoIt()
    {
        QFETCH(QStringList, families);
        const Config config = startup::fontconfig::systemConfiguration();
        QVERIFY(config);
        const Fonts whole = startup::fontconfig::copyOfIndex(config.get());
        QVERIFY(whole);
        const startup::fontconfig::Selection kept = startup::fontconfig::select(*whole, families);
        for (const QString& family : families)
            QVERIFY2(kept.has(family), qPrintable(family));
        QVERIFY(startup::fontconfig::sizeOf(*kept.fonts) < startup::fontconfig::sizeOf(*whole));
        const QStringList keptFiles = sorted(filesOf(kept.fonts.get()));

        QVERIFY(startup::fontconfig::makeIndexOf(config.get(), *kept.fonts));
        QCOMPARE(listed(config.get()), keptFiles);
        for (const QString& family : families)
            QCOMPARE(matchedFamily(config.get(), family), family);
        // A family that is not kept is drawn with a kept one.
        QVERIFY(
            families.contains(matchedFamily(config.get(), QStringLiteral("Tyrvane Missing Sans"))));

        QVERIFY(startup::fontconfig::makeCurrent(config.get()));
        QCOMPARE(listed(nullptr), keptFiles);
        const Config system = startup::fontconfig::systemConfiguration();
        QVERIFY(startup::fontconfig::makeCurrent(system.get()));
        QCOMPARE(listed(nullptr), sorted(filesOf(whole.get())));
    }

    // The set selects a family's fonts by name with case and blanks ignored, as fontconfig
    // matches them; a longer name is another family.
    void familyNamesCompareAsFontconfigMatchesThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("same");
        QTest::newRow("as listed") << QStringLiteral("Liberation Sans") << true;
        QTest::newRow("lower case") << QStringLiteral("liberation sans") << true;
        QTest::newRow("without blank") << QStringLiteral("LiberationSans") << true;
        QTest::newRow("blanks and capitals") << QStringLiteral("LIBERATION  SANS") << true;
        QTest::newRow("longer name") << QStringLiteral("Liberation Sans Narrow") << false;
    }
    void familyNamesCompareAsFontconfigMatchesThem()
    {
        QFETCH(QString, name);
        QFETCH(bool, same);
        const Config config = startup::fontconfig::systemConfiguration();
        QVERIFY(config);
        const startup::fontconfig::FamilyNames names({QStringLiteral("Liberation Sans")});
        QCOMPARE(names.contains(name), same);
        QCOMPARE(matchedFamily(config.get(), name) == u"Liberation Sans", same);
    }

    // Where a family a request names is installed, the best match among the fonts of the families
    // it names is the best match among all fonts, so the set matches desktop fonts among few.
    void bestMatchIsAmongTheNamedFamilies_data() { addFamilyRows(); }
    void bestMatchIsAmongTheNamedFamilies()
    {
        QFETCH(QString, family);
        const Config config = startup::fontconfig::systemConfiguration();
        QVERIFY(config);
        const Fonts whole = startup::fontconfig::copyOfIndex(config.get());
        QVERIFY(whole);
        const Pattern request = startup::fontconfig::requestFor(config.get(), family);
        const startup::fontconfig::Selection named =
            startup::fontconfig::select(*whole, startup::fontconfig::familiesOf(*request));
        QVERIFY(startup::fontconfig::sizeOf(*named.fonts) > 0);
        QCOMPARE(startup::fontconfig::bestMatchFamilies(config.get(), *request, *named.fonts),
                 startup::fontconfig::bestMatchFamilies(config.get(), *request, *whole));
    }
};

QTEST_APPLESS_MAIN(TestFontconfigIndex)

#include "test_fontconfig_index.moc"
