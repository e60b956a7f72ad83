/*
 * Drives the real main window with seeded random clicks, typed levels, resets and language
 * switches, and after each step compares it with Model, a table-driven re-implementation of the
 * selection and calculation rules. Model keeps chosen and enabled flags for all 54 options plus
 * the state codes. Clicks go through choose(), which clears the option's frame and dispatches to
 * handlers that only ever disable options; only reset and calculate enable any. randomLevel and
 * decorated build typed answers together with their numeric value, and calculate() predicts the
 * sequence of prompts and messages that a ModalResponder records.
 */
#include "app/application.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/modal_responder.h"
#include "support/total_oracle.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <cstdio>
#include <optional>
#include <random>

// Random click sequences run on the real window and on a small model of the selection rules and
// the state record, written from the tables of races, professions, presets and classes. After
// every step the two must agree on every option, the prompt label, the codes and what was shown.
//
// TYRVANE_MODEL_SEED sets the first sequence's seed (sequence i uses seed + i) and
// TYRVANE_MODEL_SEQUENCES their number (400 by default; CI runs 2,000); a failure prints the seed
// that repeats it alone. TYRVANE_MODEL_PART=K/N runs only every Nth sequence from the Kth on, so
// that N processes share the sequences: ctest runs the test as four such parts.

namespace
{

constexpr int kPersons = 10;
constexpr int kRaces = 11;
constexpr int kProfessions = 33; // the joke package last
// Options are indexed as persons 0 to 9, races 10 to 20 and professions 21 to 53, the same order
// as kOptionNames; index 53 is HPP.
constexpr int kFirstRace = kPersons;
constexpr int kFirstProfession = kPersons + kRaces;
constexpr int kOptions = kFirstProfession + kProfessions;
constexpr int kJoke = kOptions - 1;

// Names are in option-index order and are used to find each QRadioButton by object name.
constexpr const char* kOptionNames[kOptions] = {
    "Winwood",   "Marina",   "Toronar",    "Mandrag",    "Bergarac",  "Morganna",  "Marvin",
    "Gianna",    "Chamina",  "Vanderlark", "Mutation",   "Gnom",      "Zarak",     "BesZarak",
    "Mensch",    "TerMoron", "Moron",      "Gigant",     "Errin",     "Laurin",    "Pheyd",
    "Alchemist", "Banshee",  "Conjurer",   "Druide",     "Enchanter", "Erzmagier", "Fee",
    "Hexe",      "Kleriker", "Magician",   "Moench",     "Nymphe",    "Priester",  "Sorcerer",
    "Walkuere",  "Warlock",  "Wizard",     "Abenteurer", "Amazone",   "Barbar",    "Dieb",
    "Gladiator", "Jaeger",   "Kaempfer",   "Krieger",    "Moerder",   "Narr",      "Ninja",
    "Paladin",   "Ritter",   "Schuetze",   "Soeldner",   "HPP"};

// Per profession (code order) the races that allow it, Mutation to Pheyd, and the class of the
// profession with Mensch; the class with another race adds that race's offset.
struct ProfessionRow {
    const char* allowedBy;
    int menschClass;
};
// Row i belongs to profession code i + 1; the 33rd profession has no row and is handled by classOf
// and joke(). Example: code 1 has 'x' at Mensch's position 4, so Mensch allows it and the class is
// 5 + 0 = 5.
constexpr ProfessionRow kProfessionRows[32] = {
    {"-x-xxxx----", 5},  {"----xxx-xxx", 11}, {"-x--xxx-xx-", 9},  {"-x-xxxx----", 7},
    {"----xxx---x", 12}, {"----xxx--x-", 16}, {"----xxx---x", 10}, {"-x-xx---xx-", 10},
    {"-x--xxx----", 8},  {"-x--xxx-xx-", 7},  {"-x--xxx----", 9},  {"----xxx---x", 8},
    {"-x--xxx----", 9},  {"-x--xxx-xx-", 11}, {"----xxx-x--", 13}, {"----x-x-xx-", 11},
    {"-x--xxx-xx-", 13}, {"-x-xxxx--xx", 6},  {"-x-xxxx--xx", 6},  {"x-xxx--x---", 6},
    {"-x-xxxx----", 5},  {"x-xxxx-x---", 7},  {"xxxxxxx-x--", 7},  {"x-xxxx-xxx-", 6},
    {"xxxxxxxx---", 7},  {"xxxxxx--xx-", 3},  {"-x-xxxx----", 2},  {"-xxxxx--x--", 7},
    {"-xxxxxxxx--", 5},  {"x-xxxxxx---", 8},  {"-xxxxxx--x-", 6},  {"xxxxxx-x---", 7}};
// This is added to menschClass for a race index; Mensch, index 4, has 0 and Pheyd, index 10, has
// 3.
constexpr int kRaceOffset[kRaces] = {-2, -1, -1, 0, 0, 0, 1, 1, 2, 2, 3};
// Each entry counts the 'x' marks in one race's column over the 32 rows. countsMatch checks these
// at compile time, so a mistyped row string fails the build.
constexpr int kAllowedCount[kRaces] = {8, 21, 11, 18, 32, 29, 25, 7, 13, 13, 6};

// race is a 0-based race index and professionCode is 1-based. Callers pass only codes 1 to 32.
constexpr bool allows(int race, int professionCode)
{
    return kProfessionRows[professionCode - 1].allowedBy[race] == 'x';
}

constexpr bool countsMatch()
{
    for (int race = 0; race < kRaces; ++race) {
        int count = 0;
        for (int code = 1; code <= 32; ++code)
            count += allows(race, code);
        if (count != kAllowedCount[race])
            return false;
    }
    return true;
}
static_assert(countsMatch(), "allowed professions per race");

// Race -1 is an open-race preset; its open races are those marked.
struct PresetRow {
    int race;
    int professionCode;
    const char* openRaces;
};
// Rows are indexed by person option. Fixed rows give a race index and a profession code; for
// example Mandrag, row 3, has race 6 and code 6.
constexpr PresetRow kPresetRows[kPersons] = {{4, 18, ""},
                                             {10, 12, ""},
                                             {6, 16, ""},
                                             {6, 6, ""},
                                             {10, 5, ""},
                                             {9, 8, ""},
                                             {-1, 21, "-x-xxxx----"},
                                             {-1, 3, "-x--xxx-xx-"},
                                             {-1, 2, "----xxx-xxx"},
                                             {-1, 14, "-x--xxx-xx-"}};

struct Words {
    const char* de;
    const char* en;
};
// The general and reset prompts share their German text but differ in English, so switching
// language and pressing Command1 leave different English labels.
constexpr Words kGeneralPrompt{"Wähle der Reihe nach aus!", "choose from top to bottom"};
constexpr Words kResetPrompt{"Wähle der Reihe nach aus!", "Choose from top to bottom!"};
constexpr Words kProfessionPrompt{"Wähle die Profession aus!", "Choose the profession!"};
constexpr Words kRacePrompt{"Wähle die Rasse aus!", "Choose the race!"};
constexpr Words kJokePrompt{"Dies ist ein Joke-Charakter!", "This is the joke-character!"};
constexpr Words kNoRace{"Es wurde keine Rasse ausgewählt!", "First choose the race!"};
constexpr Words kNoProfession{"Es wurde keine Profession ausgewählt!",
                              "First choose the profession!"};
// Both entries are German, so this message reads the same in either language.
constexpr Words kNoClass{"Das kann nicht angehen!", "Das kann nicht angehen!"};
constexpr Words kLevelPrompt{"Welchen Level möchtest du berechnen?",
                             "Which level want you calculate?"};
constexpr Words kNoInput{"Es wurde nichts eingegeben oder Abbrechen angeklickt.",
                         "You have make no input or pushed abort."};
constexpr Words kInvalid{"Ungültige Zahl!", "Invalid number!"};
constexpr Words kTooHigh{"Der Level ist zu hoch!", "The level is too high!"};
constexpr Words kNothing{"Da gibt es nichts zu rechnen!", "Here is nothing to count!"};
constexpr Words kResult[3] = {{"Für den Level ", "For the level "},
                              {" brauchst du insgesamt ", " you need "},
                              {" Punkte!", " points!"}};

// A typed level: the text (nothing for Cancel), whether the notation reads it as a number, and
// the number in hundredths.
struct Level {
    std::optional<QString> typed;
    bool isNumber = false;
    // For example, a typed "-4,5" has hundredths -450.
    qint64 hundredths = 0;
};

// Rounds to a whole number with ties going to the even neighbour. C++ division truncates toward
// zero, so a negative remainder is first moved into 0 to 99. Examples: 250 gives 2 and 350 gives
// 4. For -150 the division gives whole -1 and rest -50, which become -2 and 50; -2 is even, so the
// result is -2.
qint64 roundHalfEvenHundredths(qint64 hundredths)
{
    qint64 whole = hundredths / 100;
    qint64 rest = hundredths % 100;
    if (rest < 0) {
        whole -= 1;
        rest += 100;
    }
    if (rest > 50 || (rest == 50 && whole % 2 != 0))
        ++whole;
    return whole;
}

// Writes hundredths with the given point and at most two fraction digits, dropping a single
// trailing zero. With a dot: 1250 gives 12.5, 1205 gives 12.05, -50 gives -0.5 and 700 gives 7.
QString decimalText(qint64 hundredths, QChar point)
{
    QString text = hundredths < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    text += QString::number(magnitude / 100);
    if (magnitude % 100 != 0) {
        QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
        if (fraction.endsWith(u'0'))
            fraction.chop(1);
        text += point + fraction;
    }
    return text;
}

// Describes one dialog; prompt is true for the level input prompt and false for a message box.
struct Shown {
    bool prompt;
    QString text;
    bool operator==(const Shown&) const = default;
};

class Model
{
  public:
    // Both arrays are indexed like kOptionNames; every option starts unchosen, and the constructor
    // enables all of them.
    std::array<bool, kOptions> chosen{};
    std::array<bool, kOptions> enabled;
    qint16 raceCode = 0;
    qint16 professionCode = 0;
    qint16 personIndex = 0;
    // Stays 0 until a calculation finds a class, and reset does not clear it.
    qint16 progressionClass = 0;
    qint64 total = 0;
    // The model starts in German with the general prompt, as the window does.
    QString label1 = QString::fromUtf8(kGeneralPrompt.de);

    Model() { enabled.fill(true); }

    // A click on a disabled or already chosen option changes nothing.
    void click(int option)
    {
        if (enabled[option] && !chosen[option])
            choose(option);
    }

    // Enables and clears every option and zeroes the codes and total but keeps progressionClass;
    // Label1 gets the reset prompt, not the general one.
    void reset()
    {
        enabled.fill(true);
        chosen.fill(false);
        raceCode = professionCode = personIndex = 0;
        total = 0;
        label1 = pick(kResetPrompt);
    }

    // Only the language and Label1 change; options and codes stay as they are.
    void switchLanguage(bool toEnglish)
    {
        m_english = toEnglish;
        label1 = pick(kGeneralPrompt);
    }

    // Returns, in order, the dialogs Command3 should show, and updates the model as the window
    // would. The checks run in this order: a missing race unless the joke is chosen, a missing
    // profession, no class, then the level prompt and the typed answer.
    QList<Shown> calculate(const Level& level, QChar point)
    {
        // The chosen person option is enabled again before any check. So even a calculation that
        // stops at an error re-enables it after race() disabled all persons.
        if (personIndex >= 1 && personIndex <= kPersons)
            enabled[personIndex - 1] = true;
        if (raceCode == 0 && professionCode != 33)
            return {message(kNoRace)};
        if (professionCode == 0)
            return {message(kNoProfession)};
        const int cls = classOf(raceCode, professionCode);
        if (cls == 0)
            return {message(kNoClass)};
        progressionClass = qint16(cls);
        QList<Shown> shown{{true, pick(kLevelPrompt)}};
        if (!level.typed || level.typed->isEmpty())
            return shown << message(kNoInput);
        if (!level.isNumber)
            return shown << message(kInvalid);
        // The loop bound is the level less one, rounded half to even. A level of 3.5 gives 250 and
        // a bound of 2. A level of 32768.5 gives 3276750, a tie on odd 32767, so the bound rounds
        // up to 32768, which is too high.
        const qint64 bound = roundHalfEvenHundredths(level.hundredths - 100);
        if (bound > 32767)
            return shown << message(kTooHigh);
        // The total is set before the zero check, so level 0 still overwrites total although only
        // the nothing-to-count message follows. Level 0 gives a bound of -1, so the oracle gets 1.
        total = oracle::total(cls, bound >= 1 ? bound + 1 : 1);
        if (level.hundredths == 0)
            return shown << message(kNothing);
        // The level is written back from its value, not its typed text, so "+007" shows as 7.
        return shown << Shown{false, pick(kResult[0]) + decimalText(level.hundredths, point) +
                                         pick(kResult[1]) + QString::number(total) +
                                         pick(kResult[2])};
    }

  private:
    QString pick(const Words& words) const
    {
        return QString::fromUtf8(m_english ? words.en : words.de);
    }
    Shown message(const Words& words) const { return {false, pick(words)}; }

    // Gives each option's frame: 0 for persons, 1 for races and 2 for professions including the
    // joke; choose() keeps at most one option chosen per frame.
    static int frameOf(int option)
    {
        return option < kFirstRace ? 0 : option < kFirstProfession ? 1 : 2;
    }

    // raceCode is 40 times the race index plus one, so 200 means Mensch, index 4. Without a race
    // only the joke, code 33, has a class, 6. A profession the race does not allow gives class 0.
    static int classOf(int raceCode, int professionCode)
    {
        if (raceCode == 0)
            return professionCode == 33 ? 6 : 0;
        const int race = raceCode / 40 - 1;
        if (professionCode > 32 || !allows(race, professionCode))
            return 0;
        return kProfessionRows[professionCode - 1].menschClass + kRaceOffset[race];
    }

    // Clears every option in the same frame, marks this one and runs its handler. The early return
    // skips an option that is already chosen, such as a preset's race that the user picked before
    // the person.
    void choose(int option)
    {
        if (chosen[option])
            return;
        for (int other = 0; other < kOptions; ++other) {
            if (frameOf(other) == frameOf(option))
                chosen[other] = false;
        }
        chosen[option] = true;
        if (option < kFirstRace)
            person(option);
        else if (option < kFirstProfession)
            race(option - kFirstRace);
        else if (option == kJoke)
            joke();
        else
            profession(option - kFirstProfession + 1);
    }

    // Only ever clears enabled flags. An option stays enabled only if keep accepts it and no
    // earlier handler disabled it, so the limits set by a person and a race intersect.
    void disableUnless(int first, int count, auto keep)
    {
        for (int i = 0; i < count; ++i) {
            if (!keep(i))
                enabled[first + i] = false;
        }
    }

    // Locks all persons and leaves enabled only this race and the professions it allows. The i <
    // 32 test disables the joke, index 32 within the professions.
    void race(int r)
    {
        disableUnless(0, kPersons, [](int) { return false; });
        disableUnless(kFirstRace, kRaces, [&](int i) { return i == r; });
        disableUnless(kFirstProfession, kProfessions,
                      [&](int i) { return i < 32 && allows(r, i + 1); });
        // person() writes personIndex only after its nested choose calls. So when a fixed preset
        // picks its race here, personIndex still holds its earlier value.
        if (personIndex == 0)
            label1 = pick(kProfessionPrompt);
        raceCode = qint16(40 * (r + 1));
    }

    void profession(int code)
    {
        disableUnless(kFirstProfession, kProfessions, [&](int i) { return i == code - 1; });
        professionCode = qint16(code);
    }

    // Restricts the persons to p, the races to the preset's race or its open races and the
    // professions to its code. It then picks the fixed race and the profession through choose(),
    // so their handlers run too. Open-race presets leave the race to the user and prompt for it.
    void person(int p)
    {
        const PresetRow& preset = kPresetRows[p];
        disableUnless(0, kPersons, [&](int i) { return i == p; });
        disableUnless(kFirstRace, kRaces, [&](int i) {
            return preset.race >= 0 ? i == preset.race : preset.openRaces[i] == 'x';
        });
        disableUnless(kFirstProfession, kProfessions,
                      [&](int i) { return i == preset.professionCode - 1; });
        if (preset.race >= 0)
            choose(kFirstRace + preset.race);
        choose(kFirstProfession + preset.professionCode - 1);
        if (preset.race < 0)
            label1 = pick(kRacePrompt);
        personIndex = qint16(p + 1);
        if (preset.race >= 0)
            raceCode = qint16(40 * (preset.race + 1));
        professionCode = qint16(preset.professionCode);
    }

    // Disables every option except the joke itself, including a race that is already chosen.
    // raceCode is kept and professionCode becomes 33.
    void joke()
    {
        disableUnless(0, kJoke, [](int) { return false; });
        label1 = pick(kJokePrompt);
        professionCode = 33;
    }

    bool m_english = false;
};

class Random
{
  public:
    explicit Random(quint64 seed) : m_engine(seed) {}
    // Reduces one 64-bit draw modulo n, so n must be positive.
    int below(int n) { return int(m_engine() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }

  private:
    std::mt19937_64 m_engine;
};

// Adds text that should be read as the same value: 1 to 3 leading zeros after any minus (15%), a
// plus sign on non-negative text (10%), and a leading space or space and tab with two trailing
// spaces (10%). For example, "-4,5" can become "-004,5".
QString decorated(Random& random, const QString& number)
{
    QString text = number;
    if (random.chance(15))
        text.insert(text.startsWith(u'-') ? 1 : 0, QString(random.below(3) + 1, u'0'));
    if (!text.startsWith(u'-') && random.chance(10))
        text.prepend(u'+');
    if (random.chance(10))
        text = QStringLiteral(" \t").left(random.below(2) + 1) + text + QStringLiteral("  ");
    return text;
}

// kind is drawn from 0 to 99. The shares are: 4 Cancel, 3 empty text, 8 junk that is not a number,
// 40 whole levels from 1 up, 10 zero or negative whole levels, 20 fractional levels, 10 near the
// 32767 bound and 5 huge values of either sign.
Level randomLevel(Random& random, QChar point)
{
    const QChar otherPoint = point == u',' ? u'.' : u',';
    const int kind = random.below(100);
    if (kind < 4)
        return {std::nullopt};
    if (kind < 7)
        return {QString()};
    if (kind < 15) {
        // Each of these texts keeps isNumber false, so the model expects the invalid-number
        // message. Several use the other locale's point, and one ends in a bare point.
        const QString junk[] = {QStringLiteral(" "),
                                QStringLiteral("abc"),
                                QStringLiteral("-"),
                                QStringLiteral("1e3"),
                                QStringLiteral("1 2"),
                                QStringLiteral("2") + otherPoint + QStringLiteral("5"),
                                QStringLiteral("1") + otherPoint + QStringLiteral("000"),
                                QStringLiteral("3") + point,
                                QStringLiteral("inf")};
        return {junk[random.below(int(std::size(junk)))]};
    }
    qint64 hundredths = 0;
    if (kind < 55)
        hundredths = 100 * (1 + random.below(random.chance(50) ? 10 : 1000));
    else if (kind < 65)
        hundredths = 100 * (-random.below(random.chance(50) ? 10 : 100000));
    else if (kind < 85) // fractions, halves and quarters most of all
        hundredths = 100 * (random.below(40) - 5) +
                     std::array{50, 25, 75, 1, 49, 51, 99}[std::size_t(random.below(7))];
    else if (kind < 95) // around the end of the 16-bit loop bound
        hundredths = 3276600 + random.below(500);
    else
        hundredths = 100 * qint64(random.below(1000000000)) * (random.chance(50) ? 1 : -1);
    Level level{decorated(random, decimalText(hundredths, point)), true, hundredths};
    // One in ten whole values gets an explicit zero fraction; the text is trimmed first, which
    // drops any padding decorated added.
    if (hundredths % 100 == 0 && random.chance(10))
        *level.typed = level.typed->trimmed() + point + QStringLiteral("00");
    return level;
}

} // namespace

class TestModelClicks : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { app::prepareApplication(); }
    // Each sequence sets a default locale, so the C locale is restored after the test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void windowFollowsTheModel();
};

void TestModelClicks::windowFollowsTheModel()
{
    const quint64 firstSeed = qEnvironmentVariableIsSet("TYRVANE_MODEL_SEED")
                                  ? qEnvironmentVariable("TYRVANE_MODEL_SEED").toULongLong()
                                  : 20240613;
    const int sequences = qEnvironmentVariableIsSet("TYRVANE_MODEL_SEQUENCES")
                              ? qEnvironmentVariableIntValue("TYRVANE_MODEL_SEQUENCES")
                              : 400;
    int part = 1;
    int parts = 1;
    if (qEnvironmentVariableIsSet("TYRVANE_MODEL_PART")) {
        const QStringList numbers = qEnvironmentVariable("TYRVANE_MODEL_PART").split(u'/');
        bool partRead = false;
        bool partsRead = false;
        if (numbers.size() == 2) {
            part = numbers[0].toInt(&partRead);
            parts = numbers[1].toInt(&partsRead);
        }
        QVERIFY2(partRead && partsRead && parts >= 1 && part >= 1 && part <= parts,
                 "TYRVANE_MODEL_PART is K/N with 1 <= K <= N");
    }
    qint64 steps = 0;
    int run = 0;
    QElapsedTimer clock;
    clock.start();

    // Sequence n uses seed firstSeed + n whatever the part, so a seed printed by any part runs
    // alone with TYRVANE_MODEL_SEQUENCES=1.
    for (int n = part - 1; n < sequences; n += parts) {
        ++run;
        const quint64 seed = firstSeed + quint64(n);
        Random random(seed);
        // The number notation is drawn per sequence: the German locale uses a comma as its point
        // and the English one a dot. The window still starts in German either way.
        const bool german = random.chance(50);
        QLocale::setDefault(QLocale(german ? QStringLiteral("de_DE") : QStringLiteral("en_US")));
        const QChar point = german ? u',' : u'.';

        main_window::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Buttons are looked up once per window, which relies on kOptionNames matching the object
        // names.
        std::array<QRadioButton*, kOptions> options{};
        for (int i = 0; i < kOptions; ++i)
            options[std::size_t(i)] = window.findChild<QRadioButton*>(kOptionNames[i]);
        auto* label1 = window.findChild<QLabel*>(QStringLiteral("Label1"));
        auto* command1 = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* command3 = window.findChild<QPushButton*>(QStringLiteral("Command3"));
        auto* english = window.findChild<QAction*>(QStringLiteral("mnuenglish"));
        auto* deutsch = window.findChild<QAction*>(QStringLiteral("mnudeutsch"));

        Model model;
        QStringList done;
        // done is captured by reference, so the message lists every step up to the failing one.
        const auto failure = [&](int step, const QStringList& differences) {
            return QStringLiteral("seed %1 (TYRVANE_MODEL_SEED=%1 TYRVANE_MODEL_SEQUENCES=1), "
                                  "step %2:\n  %3\n  steps so far:\n  %4")
                .arg(seed)
                .arg(step + 1)
                .arg(differences.join(QStringLiteral("\n  ")), done.join(QStringLiteral("\n  ")));
        };
        const int length = 5 + random.below(30);
        for (int step = 0; step < length; ++step) {
            const int action = random.below(100);
            if (action < 65) {
                int option = random.below(kOptions);
                // Up to eight redraws, each continued with 75% chance, steer most clicks toward
                // options the model says are clickable. Some disabled or chosen options are still
                // tried.
                for (int tries = 0; tries < 8 && random.chance(75) &&
                                    !(model.enabled[option] && !model.chosen[option]);
                     ++tries)
                    option = random.below(kOptions);
                done << QString::fromUtf8(kOptionNames[option]);
                model.click(option);
                QRadioButton* button = options[std::size_t(option)];
                // The press lands 6 pixels in from the left edge, at mid-height, not at the
                // widget's centre.
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            } else if (action < 83) {
                const Level level = randomLevel(random, point);
                done << QStringLiteral("Command3, answer %1")
                            .arg(level.typed ? u'"' + *level.typed + u'"'
                                             : QStringLiteral("Cancel"));
                // calculate() runs before the click because it both predicts the dialogs and
                // updates the model. The responder answers the level prompt with the typed text,
                // or with Cancel when there is none.
                const QList<Shown> expected = model.calculate(level, point);
                ModalResponder responder({level.typed});
                QTest::mouseClick(command3, Qt::LeftButton);
                QList<Shown> seen;
                QStringList lines;
                for (const ModalResponder::Seen& s : responder.seen()) {
                    seen << Shown{s.kind == ModalResponder::Kind::Prompt, s.text};
                    lines << QStringLiteral("shown: ") + s.text;
                }
                for (const Shown& s : expected)
                    lines << QStringLiteral("model: ") + s.text;
                // Kinds and texts must match in order, so an extra, missing or reordered dialog
                // fails the step.
                QVERIFY2(seen == expected, qPrintable(failure(step, lines)));
            } else if (action < 91) {
                done << QStringLiteral("Command1");
                model.reset();
                QTest::mouseClick(command1, Qt::LeftButton);
            } else {
                const bool toEnglish = random.chance(50);
                done << (toEnglish ? QStringLiteral("mnuenglish") : QStringLiteral("mnudeutsch"));
                model.switchLanguage(toEnglish);
                (toEnglish ? english : deutsch)->trigger();
            }
            ++steps;

            QStringList differences;
            for (int i = 0; i < kOptions; ++i) {
                const QRadioButton* button = options[std::size_t(i)];
                if (button->isChecked() != model.chosen[std::size_t(i)] ||
                    button->isEnabled() != model.enabled[std::size_t(i)])
                    differences << QStringLiteral("%1 chosen %2 enabled %3, model %4 %5")
                                       .arg(QString::fromUtf8(kOptionNames[i]))
                                       .arg(button->isChecked())
                                       .arg(button->isEnabled())
                                       .arg(model.chosen[std::size_t(i)])
                                       .arg(model.enabled[std::size_t(i)]);
            }
            if (label1->text() != model.label1)
                differences << QStringLiteral("Label1 \"%1\", model \"%2\"")
                                   .arg(label1->text(), model.label1);
            const main_window::StateRecord& state = window.state();
            // Codes are widened to qint64 so that the 16-bit fields and the total compare in one
            // table.
            const std::pair<const char*, std::pair<qint64, qint64>> codes[] = {
                {"raceCode", {state.raceCode(), model.raceCode}},
                {"professionCode", {state.professionCode(), model.professionCode}},
                {"personIndex", {state.personIndex, model.personIndex}},
                {"progressionClass", {state.progressionClass, model.progressionClass}},
                {"total", {state.total, model.total}},
            };
            for (const auto& [name, values] : codes) {
                if (values.first != values.second)
                    differences << QStringLiteral("%1 %2, model %3")
                                       .arg(QString::fromUtf8(name))
                                       .arg(values.first)
                                       .arg(values.second);
            }
            // Every option, Label1 and every code is compared after each step, so a failure names
            // the first step where the window and the model part.
            QVERIFY2(differences.isEmpty(), qPrintable(failure(step, differences)));
        }
    }
    // Printed directly: Qt Test stops passing messages on after its cap of warnings, and every
    // window shown on the offscreen platform warns once.
    std::printf("model: %d of %d sequences (part %d/%d), %lld steps compared, seeds %llu..%llu, "
                "%lld ms\n",
                run, sequences, part, parts, steps, firstSeed, firstSeed + quint64(sequences) - 1,
                clock.elapsed());
    // Flushed so the summary is written out before the test function returns.
    std::fflush(stdout);
}

TYRVANE_GUI_TEST_MAIN(TestModelClicks)
#include "test_model_clicks.moc"
