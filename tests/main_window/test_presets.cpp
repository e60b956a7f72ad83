/*
 * Drives the main window through sequences of option clicks, one per data row, and checks what is
 * chosen, what stays enabled, the label, the person, race and profession codes, and the message
 * boxes shown. init builds and shows a new window before every row and cleanup destroys it, so no
 * row sees another row's choices. A ModalResponder answers each prompt a sequence opens and
 * records the messages. presetKeysHaveAClass also runs Berechnen after every preset and race and
 * checks the combination key and the progression class against the totals from oracle::total.
 */
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"
#include "support/total_oracle.h"

#include <QTest>

#include <memory>

using main_window::MainWindow;
using namespace Qt::StringLiterals;

// The extra characters and the joke package, driven through the window as a user clicks them.
class TestPresets : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void sequences_data();
    void sequences();
    void presetKeysHaveAClass_data();
    void presetKeysHaveAClass();

  private:
    // Replaced in every init, so each data row drives a window that no earlier row has touched.
    std::unique_ptr<MainWindow> m_window;
};

namespace
{

// The clicked option, then the space-separated names of the options left chosen and left enabled,
// the label in German and in English, and the three codes the state should report.
struct OneClick {
    const char* clicked;
    const char* chosen;
    const char* enabled;
    const char* labelDe;
    const char* labelEn;
    // A race of 0 is what the state reports while no race is chosen, as in the rows from Marvin to
    // Vanderlark, whose label asks for the race.
    int person, race, profession;
};

// What one click on each option leaves on a fresh window; every option not listed as enabled is
// disabled.
constexpr OneClick kOneClick[11] = {
    {"Winwood", "Winwood Mensch Abenteurer", "Mensch Abenteurer", "Wähle die Profession aus!",
     "Choose the profession!", 1, 200, 18},
    {"Marina", "Marina Pheyd Nymphe", "Pheyd Nymphe", "Wähle die Profession aus!",
     "Choose the profession!", 2, 440, 12},
    {"Toronar", "Toronar Moron Warlock", "Moron Warlock", "Wähle die Profession aus!",
     "Choose the profession!", 3, 280, 16},
    {"Mandrag", "Mandrag Moron Erzmagier", "Moron Erzmagier", "Wähle die Profession aus!",
     "Choose the profession!", 4, 280, 6},
    {"Bergarac", "Bergarac Pheyd Enchanter", "Pheyd Enchanter", "Wähle die Profession aus!",
     "Choose the profession!", 5, 440, 5},
    {"Morganna", "Morganna Laurin Hexe", "Laurin Hexe", "Wähle die Profession aus!",
     "Choose the profession!", 6, 400, 8},
    {"Marvin", "Marvin Dieb", "Marvin Gnom BesZarak Mensch TerMoron Moron Dieb",
     "Wähle die Rasse aus!", "Choose the race!", 7, 0, 21},
    {"Gianna", "Gianna Conjurer", "Gianna Gnom Mensch TerMoron Moron Errin Laurin Conjurer",
     "Wähle die Rasse aus!", "Choose the race!", 8, 0, 3},
    {"Chamina", "Chamina Banshee", "Chamina Mensch TerMoron Moron Errin Laurin Pheyd Banshee",
     "Wähle die Rasse aus!", "Choose the race!", 9, 0, 2},
    {"Vanderlark", "Vanderlark Sorcerer",
     "Vanderlark Gnom Mensch TerMoron Moron Errin Laurin Sorcerer", "Wähle die Rasse aus!",
     "Choose the race!", 10, 0, 14},
    {"HPP", "HPP", "HPP", "Dies ist ein Joke-Charakter!", "This is the joke-character!", 0, 0, 33},
};

} // namespace

// Waiting for exposure means the driver's clicks reach a window that is already on the screen.
void TestPresets::init()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPresets::cleanup()
{
    m_window.reset();
}

void TestPresets::sequences_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("chosenOptions");
    QTest::addColumn<QString>("enabledOptions");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("profession");
    // Texts of the message boxes shown on the way; "calc" answers the level prompt with 1.
    QTest::addColumn<QStringList>("messages");

    // Two rows per preset, German first: the 11 presets give 22 rows named like "Winwood/de" and
    // "Winwood/en". The English row sends "english Winwood" and expects labelEn, with the same
    // options and codes.
    for (const OneClick& row : kOneClick) {
        const QString clicked = QString::fromUtf8(row.clicked);
        for (bool english : {false, true}) {
            QTest::addRow("%s/%s", row.clicked, english ? "en" : "de")
                << (english ? u"english "_s + clicked : clicked) << QString::fromUtf8(row.chosen)
                << QString::fromUtf8(row.enabled)
                << QString::fromUtf8(english ? row.labelEn : row.labelDe) << row.person << row.race
                << row.profession << QStringList{};
        }
    }

    const QString professionPrompt = u"Wähle die Profession aus!"_s;
    const QString racePrompt = u"Wähle die Rasse aus!"_s;
    // A preset chooses its own profession even when the profession chosen first disabled it.
    QTest::newRow("Krieger then Mandrag")
        << u"Krieger Mandrag"_s << u"Mandrag Moron Erzmagier"_s << u"Moron"_s << professionPrompt
        << 4 << 280 << 6 << QStringList{};
    // Unlike Chamina's one-click row, Banshee is not left enabled once Krieger came first, though
    // Chamina Banshee still ends up chosen.
    QTest::newRow("Krieger then Chamina") << u"Krieger Chamina"_s << u"Chamina Banshee"_s
                                          << u"Chamina Mensch TerMoron Moron Errin Laurin Pheyd"_s
                                          << racePrompt << 9 << 0 << 2 << QStringList{};
    // Likewise Dieb is chosen but not left enabled after Wizard.
    QTest::newRow("Wizard then Marvin")
        << u"Wizard Marvin"_s << u"Marvin Dieb"_s << u"Marvin Gnom BesZarak Mensch TerMoron Moron"_s
        << racePrompt << 7 << 0 << 21 << QStringList{};
    // The preset's own profession chosen first runs no profession handler again.
    QTest::newRow("Banshee then Chamina")
        << u"Banshee Chamina"_s << u"Chamina Banshee"_s
        << u"Chamina Mensch TerMoron Moron Errin Laurin Pheyd Banshee"_s << racePrompt << 9 << 0
        << 2 << QStringList{};
    QTest::newRow("Abenteurer then Winwood")
        << u"Abenteurer Winwood"_s << u"Winwood Mensch Abenteurer"_s << u"Mensch Abenteurer"_s
        << professionPrompt << 1 << 200 << 18 << QStringList{};

    // Errin fills the open race, giving race code 360. Enabled shrinks to Errin and Conjurer, and
    // the label still asks for the race.
    QTest::newRow("open-race preset then race keeps the race prompt")
        << u"Gianna Errin"_s << u"Gianna Errin Conjurer"_s << u"Errin Conjurer"_s << racePrompt << 8
        << 360 << 3 << QStringList{};
    // Once Mensch is chosen, Winwood and Chamina are not enabled and their clicks change nothing:
    // person stays 0, race 200, and every profession stays enabled.
    QTest::newRow("no person after a race")
        << u"Mensch Winwood Chamina"_s << u"Mensch"_s
        << u"Mensch Alchemist Banshee Conjurer Druide Enchanter Erzmagier Fee Hexe Kleriker "
           "Magician Moench Nymphe Priester Sorcerer Walkuere Warlock Wizard Abenteurer Amazone "
           "Barbar Dieb Gladiator Jaeger Kaempfer Krieger Moerder Narr Ninja Paladin Ritter "
           "Schuetze Soeldner"_s
        << professionPrompt << 0 << 200 << 0 << QStringList{};
    // After Dieb, HPP is not enabled, so its click leaves only Dieb chosen and the label at "Wähle
    // der Reihe nach aus!".
    QTest::newRow("no HPP after a profession")
        << u"Dieb HPP"_s << u"Dieb"_s
        << u"Winwood Marina Toronar Mandrag Bergarac Morganna Marvin Gianna Chamina Vanderlark "
           "Mutation Gnom Zarak BesZarak Mensch TerMoron Moron Gigant Errin Laurin Pheyd Dieb"_s
        << u"Wähle der Reihe nach aus!"_s << 0 << 0 << 21 << QStringList{};
    QTest::newRow("no HPP after an open-race preset")
        << u"Vanderlark HPP"_s << u"Vanderlark Sorcerer"_s
        << u"Vanderlark Gnom Mensch TerMoron Moron Errin Laurin Sorcerer"_s << racePrompt << 10 << 0
        << 14 << QStringList{};

    // Berechnen brings the chosen extra character's option back, still chosen.
    QTest::newRow("calc re-enables a fixed preset")
        << u"Mandrag calc"_s << u"Mandrag Moron Erzmagier"_s << u"Mandrag Moron Erzmagier"_s
        << professionPrompt << 4 << 280 << 6
        << QStringList{u"Für den Level 1 brauchst du insgesamt 682 Punkte!"_s};
    // Race 440 is set before calc, so the message is a total rather than the missing-race message
    // of the next row.
    QTest::newRow("calc re-enables an open-race preset after its race")
        << u"Chamina Pheyd calc"_s << u"Chamina Pheyd Banshee"_s << u"Chamina Pheyd Banshee"_s
        << racePrompt << 9 << 440 << 2
        << QStringList{u"Für den Level 1 brauchst du insgesamt 679 Punkte!"_s};
    // Without a race, calc shows the missing-race message and leaves the chosen and enabled
    // options as they were after Chamina alone.
    QTest::newRow("calc before the race of an open-race preset")
        << u"Chamina calc"_s << u"Chamina Banshee"_s
        << u"Chamina Mensch TerMoron Moron Errin Laurin Pheyd Banshee"_s << racePrompt << 9 << 0
        << 2 << QStringList{u"Es wurde keine Rasse ausgewählt!"_s};
    // Clicking the chosen, re-enabled person runs no handler again; the others stay disabled.
    QTest::newRow("re-enabled preset clicked again")
        << u"Mandrag calc Mandrag Winwood"_s << u"Mandrag Moron Erzmagier"_s
        << u"Mandrag Moron Erzmagier"_s << professionPrompt << 4 << 280 << 6
        << QStringList{u"Für den Level 1 brauchst du insgesamt 682 Punkte!"_s};
    // The switch to English and the second click on Marvin add no message; the single message
    // comes from calc.
    QTest::newRow("race prompt again after calc")
        << u"Marvin calc english Marvin"_s << u"Marvin Dieb"_s
        << u"Marvin Gnom BesZarak Mensch TerMoron Moron Dieb"_s << u"choose from top to bottom"_s
        << 7 << 0 << 21 << QStringList{u"Es wurde keine Rasse ausgewählt!"_s};
}

void TestPresets::sequences()
{
    QFETCH(QString, sequence);
    QFETCH(QString, chosenOptions);
    QFETCH(QString, enabledOptions);
    QFETCH(QString, label);
    QFETCH(int, person);
    QFETCH(int, race);
    QFETCH(int, profession);
    QFETCH(QStringList, messages);
    const MainWindow& w = *m_window;

    // Created before the sequence runs, so it answers every level prompt with 1, which is why the
    // calc rows expect Level 1, and records each message box.
    ModalResponder responder({u"1"_s});
    driver::run(w, sequence);

    QCOMPARE(driver::chosen(w), driver::sortedWords(chosenOptions));
    QCOMPARE(driver::enabled(w), driver::sortedWords(enabledOptions));
    QCOMPARE(driver::label1(w), label);
    QCOMPARE(w.state().personIndex, person);
    QCOMPARE(w.state().raceCode(), race);
    QCOMPARE(w.state().professionCode(), profession);
    QCOMPARE(responder.messages(), messages);
}

void TestPresets::presetKeysHaveAClass_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("progressionClass");

    // Each key equals the race code plus the profession code from the one-click table, for example
    // Winwood 200 + 18 = 218, Chamina Pheyd 440 + 2 = 442 and HPP 0 + 33 = 33.
    struct Key {
        const char* sequence;
        int key, progressionClass;
    };
    // Presets with a fixed race appear alone. Each open-race preset appears once for every race it
    // leaves enabled, for example the five rows for Marvin.
    constexpr Key keys[] = {
        {"Winwood", 218, 6},
        {"Marina", 452, 11},
        {"Toronar", 296, 12},
        {"Mandrag", 286, 17},
        {"Bergarac", 445, 15},
        {"Morganna", 408, 12},
        {"Marvin Gnom", 101, 4},
        {"Marvin BesZarak", 181, 5},
        {"Marvin Mensch", 221, 5},
        {"Marvin TerMoron", 261, 5},
        {"Marvin Moron", 301, 6},
        {"Gianna Gnom", 83, 8},
        {"Gianna Mensch", 203, 9},
        {"Gianna TerMoron", 243, 9},
        {"Gianna Moron", 283, 10},
        {"Gianna Errin", 363, 11},
        {"Gianna Laurin", 403, 11},
        {"Chamina Mensch", 202, 11},
        {"Chamina TerMoron", 242, 11},
        {"Chamina Moron", 282, 12},
        {"Chamina Errin", 362, 13},
        {"Chamina Laurin", 402, 13},
        {"Chamina Pheyd", 442, 14},
        {"Vanderlark Gnom", 94, 10},
        {"Vanderlark Mensch", 214, 11},
        {"Vanderlark TerMoron", 254, 11},
        {"Vanderlark Moron", 294, 12},
        {"Vanderlark Errin", 374, 13},
        {"Vanderlark Laurin", 414, 13},
        {"HPP", 33, 6},
    };
    for (const Key& k : keys)
        QTest::newRow(k.sequence) << QString::fromUtf8(k.sequence) << k.key << k.progressionClass;
}

// Every choice a preset leaves open computes with a class, through Berechnen.
void TestPresets::presetKeysHaveAClass()
{
    QFETCH(QString, sequence);
    QFETCH(int, key);
    QFETCH(int, progressionClass);
    const MainWindow& w = *m_window;

    ModalResponder responder({u"2"_s});
    // Appending calc runs Berechnen after the preset and race, for example "Marvin Gnom calc".
    driver::run(w, sequence + u" calc"_s);

    // A wrong class shows up here first, as a different total, before the class itself is
    // compared.
    QCOMPARE(responder.messages(),
             QStringList{u"Für den Level 2 brauchst du insgesamt %1 Punkte!"_s.arg(
                 oracle::total(progressionClass, 2))});
    QCOMPARE(w.state().combinationKey, key);
    QCOMPARE(w.state().progressionClass, progressionClass);
}

TYRVANE_GUI_TEST_MAIN(TestPresets)
#include "test_presets.moc"
