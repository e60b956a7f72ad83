/*
 * Drives a MainWindow through the "english" and "deutsch" menu entries and checks which texts
 * follow the language and which keep their text. Each test gets a fresh, exposed window from init,
 * destroyed in cleanup, so every test starts in German. driver::run feeds that window word
 * sequences such as "english" or "Gnom Wizard calc". The table kSwitched lists the 34 controls
 * whose captions change, and captionOf reads a single caption or the window title. snapshot
 * records every named caption and tooltip for whole-window comparisons, and ModalResponder answers
 * and records the prompts and message boxes a sequence raises.
 */
#include "main_window/main_window.h"
#include "support/caption.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"
#include "text/bitext.h"

#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using main_window::MainWindow;
using namespace Qt::StringLiterals;

// The menus "English" and "Deutsch" and the texts that follow the language.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void switchedCaptions_data();
    void switchedCaptions();
    void unchangedCaptions_data();
    void unchangedCaptions();
    void switchRewritesOnlyTheCaptionTable();
    void switchingAgainChangesNothing();
    void promptLabel_data();
    void promptLabel();
    void switchKeepsChoiceAndCodes();
    void messagesFollowTheLanguage_data();
    void messagesFollowTheLanguage();
    void switchLeavesTheHiddenInfoWindowAlone();
    void switchReachesEveryFollower_data();
    void switchReachesEveryFollower();
    void everyStartIsGerman();

  private:
    // Created and shown in init and destroyed in cleanup, so no language choice or selection
    // carries from one test function or data row to the next.
    std::unique_ptr<MainWindow> m_window;
};

namespace
{

// One row of kSwitched: an object name with the German and the English caption that control must
// show.
struct SwitchedCaption {
    const char* control;
    const char* de;
    const char* en; // nullptr: an English caption of its own
};

// Label6 is followed by the fan page's address in both languages.
constexpr SwitchedCaption kSwitched[34] = {
    {"Command1", "zurücksetzen", "Refresh"},
    {"Command2", "Beenden", "End"},
    {"Command3", "Berechnen", "Calculate"},
    {"Command4", "Hilfe", "Help"},
    {"mnuSpezial", "Informationen zu den Extracharakteren",
     "Information for the extra character's"},
    {"Label1", "Wähle der Reihe nach aus!", "choose from top to bottom"},
    {"Label6", "Schau zur Fanpage - ", "Look to my fanpage - "},
    {"Frame1", "Personen", "Person"},
    {"Frame2", "Rassen", "Race"},
    {"Frame3", "Profession", "Profession"},
    {"Mensch", "Mensch", "Human"},
    {"Gigant", "Gigant", "Giant"},
    {"Mutation", "Mutation", "Mutant"},
    {"Erzmagier", "Erzmagier", "Archmag."},
    {"Kleriker", "Kleriker", "Cleric"},
    {"Druide", "Druide", "Druid"},
    {"Fee", "Fee", "Fairy"},
    {"Moench", "Mönch", "Monk"},
    {"Nymphe", "Nymphe", "Nymph"},
    {"Priester", "Priester", "Priest"},
    {"Walkuere", "Walküre", "Valkyrie"},
    {"Hexe", "Hexe", "Which"},
    {"Abenteurer", "Abenteurer", "Adventure"},
    {"Amazone", "Amazone", nullptr},
    {"Barbar", "Barbar", "Barbar."},
    {"Dieb", "Dieb", "Rogue"},
    {"Jaeger", "Jäger", "Hunter"},
    {"Kaempfer", "Kämpfer", "Fighter"},
    {"Krieger", "Krieger", "Warrior"},
    {"Moerder", "Mörder", "Assasin"},
    {"Narr", "Narr", "Jester"},
    {"Ritter", "Ritter", "Knight"},
    {"Schuetze", "Schütze", "Archer"},
    {"Soeldner", "Söldner", "Soldier"},
};

// Returns the window title when the name is the window's own object name. Otherwise it returns the
// caption of a child with that name, or "<missing>", so a comparison against an absent control
// fails with a readable value.
QString captionOf(const MainWindow& w, const QString& name)
{
    if (name == w.objectName())
        return w.windowTitle();
    const QObject* control = w.findChild<QObject*>(name);
    return control ? support::caption(control) : u"<missing>"_s;
}

// Caption and tooltip of every named object of the window, and its title.
QMap<QString, QString> snapshot(const MainWindow& w)
{
    // Keyed by object name, so two snapshots compare with a single QCOMPARE regardless of child
    // order. A repeated name keeps the entry inserted last.
    QMap<QString, QString> texts;
    texts.insert(w.objectName(), w.windowTitle());
    for (const QObject* object : w.findChildren<QObject*>()) {
        // Unnamed objects have no key and are skipped; the window title is stored first under the
        // window's own name.
        if (object->objectName().isEmpty())
            continue;
        texts.insert(object->objectName(), support::caption(object));
        // Tooltips get their own key with a "#tooltip" suffix, so a changed tooltip is reported
        // apart from the caption; only widgets contribute one.
        if (const auto* widget = qobject_cast<const QWidget*>(object))
            texts.insert(object->objectName() + u"#tooltip"_s, widget->toolTip());
    }
    return texts;
}

// Opens the information window and hides it again: it stays loaded.
void loadInformationWindow(const MainWindow& w)
{
    // Every 5 ms the timer hides whatever modal widget is active, which ends the information
    // window's modal run so that openInformation returns. The timer dies with this function, so
    // later modals are left alone.
    QTimer hider;
    QObject::connect(&hider, &QTimer::timeout, &hider, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    hider.start(5);
    driver::openInformation(w);
}

// What one follower of the language shows now.
QString followerText(const MainWindow& w, const QString& follower)
{
    // Each branch reads one place that must follow the language: the main reset button, the
    // banner's accessible name, the prompt after a fresh person choice, or a sheet of the loaded
    // information window. Any other name falls through to the first line of the help message.
    if (follower == u"captions")
        return captionOf(w, u"Command1"_s);
    if (follower == u"accessible names")
        return w.centralWidget()->findChild<QWidget*>(u"Image1"_s)->accessibleName();
    if (follower == u"prompts") {
        // The reset comes first so that choosing Gianna starts from an empty selection; the
        // expected text is the race prompt.
        driver::run(w, u"reset Gianna"_s);
        return driver::label1(w);
    }
    if (follower == u"sheets") {
        const info_window::InfoWindow* info = w.loadedInfoWindow();
        // Triggering mnuMarvin in the loaded information window fills lblRasse2 in whatever
        // language that window holds now.
        info->findChild<QAction*>(u"mnuMarvin"_s)->trigger();
        return info->findChild<QLabel*>(u"lblRasse2"_s)->text();
    }
    // The responder is created before help runs so that it catches the message box. value(0)
    // yields an empty text if nothing was seen, and section keeps only the first line.
    ModalResponder responder;
    driver::run(w, u"help"_s);
    return responder.seen().value(0).text.section(u'\n', 0, 0);
}

} // namespace

void TestLanguageSwitch::init()
{
    // Waiting for exposure lets the window finish showing before any test drives it.
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestLanguageSwitch::cleanup()
{
    m_window.reset();
}

void TestLanguageSwitch::switchedCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // One data row per table entry, named after the control. A nullptr English caption becomes a
    // null QString, which switchedCaptions recognises with isNull.
    for (const SwitchedCaption& row : kSwitched)
        QTest::newRow(row.control) << QString::fromUtf8(row.control) << QString::fromUtf8(row.de)
                                   << (row.en ? QString::fromUtf8(row.en) : QString());
}

// Design captions, then English, English again, German and German again.
void TestLanguageSwitch::switchedCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, german);
    QFETCH(QString, english);
    const MainWindow& w = *m_window;
    // The fan page's address follows Label6's text unchanged in both languages.
    QString address;
    // Label6 shows the fan page's address after its caption. Everything past the German prefix is
    // kept as the address and appended to each expected caption, so "Schau zur Fanpage - " plus X
    // in German must become "Look to my fanpage - " plus X in English.
    if (control == u"Label6") {
        address = captionOf(w, control).mid(german.size());
        QVERIFY(!address.isEmpty());
    }
    const auto expected = [&](const QString& caption) { return caption + address; };

    QCOMPARE(captionOf(w, control), expected(german));
    // Each language is chosen twice, showing that choosing the language already in force leaves
    // the caption as it is.
    for (int i = 0; i < 2; ++i) {
        driver::run(w, u"english"_s);
        QCOMPARE(w.language(), text::Language::English);
        // Only Amazone has no English text in the table. Its English caption must be non-empty,
        // differ from the German one and differ from Abenteurer's.
        if (english.isNull()) {
            const QString own = captionOf(w, control);
            QVERIFY(!own.isEmpty() && own != german);
            QVERIFY(own != captionOf(w, u"Abenteurer"_s));
        } else {
            QCOMPARE(captionOf(w, control), expected(english));
        }
    }
    for (int i = 0; i < 2; ++i) {
        driver::run(w, u"deutsch"_s);
        QCOMPARE(w.language(), text::Language::German);
        QCOMPARE(captionOf(w, control), expected(german));
    }
}

void TestLanguageSwitch::unchangedCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");

    // The tooltip defaults to empty, so every row except Vanderlark expects no tooltip at all.
    const auto add = [](const char* control, const char* caption, const char* tooltip = "") {
        QTest::newRow(control) << QString::fromUtf8(control) << QString::fromUtf8(caption)
                               << QString::fromUtf8(tooltip);
    };
    add("frmTyrvaneLevel", "TYRVANE - Dedizavavoru V.1.05");
    add("mnuenglish", "English");
    add("mnudeutsch", "Deutsch");
    for (const char* person : {"Winwood", "Marina", "Toronar", "Mandrag", "Bergarac", "Morganna",
                               "Marvin", "Gianna", "Chamina"})
        add(person, person);
    add("Vanderlark", "Vanderlark", "Er wird mit Sorcerer berechnet!");
    for (const char* race : {"Gnom", "Zarak", "Moron", "Errin", "Laurin", "Pheyd"})
        add(race, race);
    add("BesZarak", "Bes Zarak");
    add("TerMoron", "Ter Moron");
    for (const char* profession :
         {"Alchemist", "Banshee", "Conjurer", "Enchanter", "Magician", "Sorcerer", "Warlock",
          "Wizard", "Gladiator", "Ninja", "Paladin"})
        add(profession, profession);
    add("HPP", "HPP-Packung");
}

void TestLanguageSwitch::unchangedCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    const MainWindow& w = *m_window;

    // Both menu entries are run in turn, and caption and tooltip must be the same after each. A
    // name that finds no child widget, such as the window's own name, skips the tooltip check.
    for (const char* language : {"deutsch", "english"}) {
        driver::run(w, QString::fromUtf8(language));
        QCOMPARE(captionOf(w, control), caption);
        if (auto* widget = w.findChild<QWidget*>(control))
            QCOMPARE(widget->toolTip(), tooltip);
    }
}

// Every caption and tooltip outside the table keeps its text; the tooltips stay German.
void TestLanguageSwitch::switchRewritesOnlyTheCaptionTable()
{
    const MainWindow& w = *m_window;
    // Only the caption keys of the table's controls are removed; their "#tooltip" keys stay. Their
    // tooltips must therefore stay German too, as the two checks below spell out.
    QMap<QString, QString> before = snapshot(w);
    driver::run(w, u"english"_s);
    QMap<QString, QString> after = snapshot(w);
    for (const SwitchedCaption& row : kSwitched) {
        before.remove(QString::fromUtf8(row.control));
        after.remove(QString::fromUtf8(row.control));
    }
    QCOMPARE(after, before);
    QCOMPARE(w.findChild<QWidget*>(u"Command1"_s)->toolTip(), u"Auswahl wird gelöscht"_s);
    QCOMPARE(w.findChild<QWidget*>(u"Label6"_s)->toolTip(),
             u"Im Forum kann man was von Tyrvane 2 erfahren."_s);
}

void TestLanguageSwitch::switchingAgainChangesNothing()
{
    const MainWindow& w = *m_window;
    // Choosing the language already in force must leave the snapshot unchanged, and returning from
    // English to German must restore every caption, tooltip and the title of the start.
    const QMap<QString, QString> start = snapshot(w);
    driver::run(w, u"deutsch"_s);
    QCOMPARE(snapshot(w), start);
    driver::run(w, u"english"_s);
    const QMap<QString, QString> english = snapshot(w);
    driver::run(w, u"english"_s);
    QCOMPARE(snapshot(w), english);
    driver::run(w, u"deutsch"_s);
    QCOMPARE(snapshot(w), start);
}

void TestLanguageSwitch::promptLabel_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("resetCaption");

    // Each sequence runs from the German start, and the columns give the label and reset caption
    // the last step leaves. The rows contrast the switch's own text, lowercase and without "!",
    // with the text a reset writes, capitalised and ending in "!".
    QTest::newRow("switch") << u"english"_s << u"choose from top to bottom"_s << u"Refresh"_s;
    QTest::newRow("reset in English")
        << u"english reset"_s << u"Choose from top to bottom!"_s << u"Refresh"_s;
    QTest::newRow("reset after a choice in English")
        << u"english Gnom Wizard reset"_s << u"Choose from top to bottom!"_s << u"Refresh"_s;
    QTest::newRow("back to German")
        << u"english reset deutsch"_s << u"Wähle der Reihe nach aus!"_s << u"zurücksetzen"_s;
    QTest::newRow("reset in German")
        << u"english deutsch Mensch reset"_s << u"Wähle der Reihe nach aus!"_s << u"zurücksetzen"_s;
    QTest::newRow("switch replaces the profession prompt")
        << u"Gnom english"_s << u"choose from top to bottom"_s << u"Refresh"_s;
    QTest::newRow("switch replaces the joke text")
        << u"HPP english deutsch"_s << u"Wähle der Reihe nach aus!"_s << u"zurücksetzen"_s;
    QTest::newRow("race prompt in the new language")
        << u"Chamina english reset Gianna"_s << u"Choose the race!"_s << u"Refresh"_s;
}

void TestLanguageSwitch::promptLabel()
{
    QFETCH(QString, sequence);
    QFETCH(QString, label);
    QFETCH(QString, resetCaption);
    driver::run(*m_window, sequence);
    QCOMPARE(driver::label1(*m_window), label);
    QCOMPARE(captionOf(*m_window, u"Command1"_s), resetCaption);
}

// Chamina in German, then English: only the prompt changes, and a race picked afterwards writes
// no prompt of its own.
void TestLanguageSwitch::switchKeepsChoiceAndCodes()
{
    const MainWindow& w = *m_window;
    // Chamina writes the German race prompt. The switch then replaces only that prompt, while the
    // chosen and enabled controls, person 9, race code 0 and profession code 2 stay as they were.
    driver::run(w, u"Chamina"_s);
    QCOMPARE(driver::label1(w), u"Wähle die Rasse aus!"_s);
    const QStringList chosen = driver::chosen(w);
    const QStringList enabled = driver::enabled(w);

    driver::run(w, u"english"_s);
    QCOMPARE(driver::label1(w), u"choose from top to bottom"_s);
    QCOMPARE(driver::chosen(w), chosen);
    QCOMPARE(driver::enabled(w), enabled);
    QCOMPARE(w.state().personIndex, 9);
    QCOMPARE(w.state().raceCode(), 0);
    QCOMPARE(w.state().professionCode(), 2);

    // Picking Pheyd afterwards moves the race code from 0 to 440, but the label keeps the text the
    // switch wrote.
    driver::run(w, u"Pheyd"_s);
    QCOMPARE(driver::label1(w), u"choose from top to bottom"_s);
    QCOMPARE(w.state().raceCode(), 440);
    QCOMPARE(w.state().professionCode(), 2);
}

void TestLanguageSwitch::messagesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("answer"); // empty: Cancel
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QStringList>("firstLines");

    // An empty answer column means either that no prompt is expected or that the prompt is
    // cancelled. The result rows show Gnom with Wizard needing 1960 points for level 2 in both
    // languages.
    QTest::newRow("nothing chosen") << u"english calc"_s << QString() << QStringList{}
                                    << QStringList{u"First choose the race!"_s};
    QTest::newRow("race chosen in German") << u"Gnom english calc"_s << QString() << QStringList{}
                                           << QStringList{u"First choose the profession!"_s};
    QTest::newRow("result") << u"Gnom Wizard english calc"_s << u"2"_s
                            << QStringList{u"Which level want you calculate?"_s}
                            << QStringList{u"For the level 2 you need 1960 points!"_s};
    QTest::newRow("cancel") << u"english Gnom Wizard calc"_s << QString()
                            << QStringList{u"Which level want you calculate?"_s}
                            << QStringList{u"You have make no input or pushed abort."_s};
    QTest::newRow("back to German")
        << u"english Gnom Wizard deutsch calc"_s << u"2"_s
        << QStringList{u"Welchen Level möchtest du berechnen?"_s}
        << QStringList{u"Für den Level 2 brauchst du insgesamt 1960 Punkte!"_s};
    QTest::newRow("help") << u"english help"_s << QString() << QStringList{}
                          << QStringList{u"A little how to use."_s};
    QTest::newRow("help back in German") << u"english deutsch help"_s << QString() << QStringList{}
                                         << QStringList{u"Eine kleine Anleitung."_s};
}

// Messages take the language in force when shown; their title never changes.
void TestLanguageSwitch::messagesFollowTheLanguage()
{
    QFETCH(QString, sequence);
    QFETCH(QString, answer);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, firstLines);

    // An empty answer gives the responder no scripted answers, which per the column's comment
    // means Cancel. Otherwise it gets the one answer to enter.
    ModalResponder responder(answer.isEmpty() ? QList<std::optional<QString>>{}
                                              : QList<std::optional<QString>>{answer});
    driver::run(*m_window, sequence);

    QStringList seenPrompts;
    QStringList seenFirstLines;
    // Every recorded modal must carry the fixed title. Prompts are compared by their whole text
    // and message boxes only by their first line, each list in the order the modals appeared.
    for (const ModalResponder::Seen& seen : responder.seen()) {
        QCOMPARE(seen.title, u"Tyrvane-Dedizavavoru"_s);
        if (seen.kind == ModalResponder::Kind::Prompt)
            seenPrompts << seen.text;
        else
            seenFirstLines << seen.text.section(u'\n', 0, 0);
    }
    QCOMPARE(seenPrompts, prompts);
    QCOMPARE(seenFirstLines, firstLines);
}

// The information window stays loaded when hidden and has a Command1 of its own; the switch
// re-captions the main window's controls only.
void TestLanguageSwitch::switchLeavesTheHiddenInfoWindowAlone()
{
    const MainWindow& w = *m_window;
    // The same hiding timer as in loadInformationWindow, stopped as soon as openInformation
    // returns so that it cannot hide anything later.
    QTimer hider;
    QObject::connect(&hider, &QTimer::timeout, &hider, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    hider.start(5);
    driver::openInformation(w);
    hider.stop();
    const QWidget* info = w.loadedInfoWindow();
    QVERIFY(info);
    // The information window has its own Command1, named like the main window's reset button. Its
    // caption is recorded so that the switch can be shown to leave it unchanged.
    const auto* back = info->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(back);
    const QString backCaption = back->text();

    driver::run(w, u"english"_s);
    QCOMPARE(captionOf(w, u"Command1"_s), u"Refresh"_s);
    QCOMPARE(driver::label1(w), u"choose from top to bottom"_s);
    QCOMPARE(back->text(), backCaption);
}

void TestLanguageSwitch::switchReachesEveryFollower_data()
{
    QTest::addColumn<QString>("follower");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    QTest::newRow("captions") << u"captions"_s << u"Refresh"_s << u"zurücksetzen"_s;
    QTest::newRow("accessible names")
        << u"accessible names"_s << u"Title picture: TYRVANE - Dedizavavoru"_s
        << u"Titelbild: TYRVANE - Dedizavavoru"_s;
    QTest::newRow("prompts of later clicks")
        << u"prompts"_s << u"Choose the race!"_s << u"Wähle die Rasse aus!"_s;
    QTest::newRow("loaded information window's sheets")
        << u"sheets"_s << u"(b.accident)"_s << u"(Zufall)"_s;
    QTest::newRow("messages") << u"messages"_s << u"A little how to use."_s
                              << u"Eine kleine Anleitung."_s;
}

// Each follower of the language takes every switch, with the information window loaded before
// the first: one that is not told keeps the language it had.
void TestLanguageSwitch::switchReachesEveryFollower()
{
    QFETCH(QString, follower);
    QFETCH(QString, english);
    QFETCH(QString, german);
    const MainWindow& w = *m_window;
    // The information window is loaded before the first switch, so the sheets row shows the switch
    // reaching a window that already exists.
    loadInformationWindow(w);
    QVERIFY(w.loadedInfoWindow());

    // Switching to English and then back to German checks each follower both ways: one that the
    // switch does not reach keeps its earlier language and fails one of the two comparisons.
    driver::run(w, u"english"_s);
    QCOMPARE(followerText(w, follower), english);
    driver::run(w, u"deutsch"_s);
    QCOMPARE(followerText(w, follower), german);
}

void TestLanguageSwitch::everyStartIsGerman()
{
    // A second window created while the first is in English still starts in German, with German
    // captions and prompt, so one window's choice does not carry over to a new one.
    driver::run(*m_window, u"english"_s);
    QCOMPARE(m_window->language(), text::Language::English);
    MainWindow second;
    QCOMPARE(second.language(), text::Language::German);
    QCOMPARE(captionOf(second, u"Command1"_s), u"zurücksetzen"_s);
    QCOMPARE(driver::label1(second), u"Wähle der Reihe nach aus!"_s);
}

TYRVANE_GUI_TEST_MAIN(TestLanguageSwitch)
#include "test_language_switch.moc"
