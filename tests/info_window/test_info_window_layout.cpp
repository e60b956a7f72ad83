/*
 * Checks the layout of the info window. It covers where its outlines, button, picture and labels
 * stand, given in twips and divided by 15 for comparison with widget pixels. It checks that
 * captions, menu entries and each sheet's texts fit their labels without overlapping, the colours
 * of the banner picture, and the names that accessibility tools read. Each test opens its own
 * window through open, and a sheet is shown by triggering its menu action. fits and describe share
 * neededRect, so a failure message reports the same size the check used.
 */
#include "app/application.h"
#include "info_window/info_window.h"
#include "support/gui_test_main.h"
#include "text/bitext.h"
#include "widgets/picture_box.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace
{

using info_window::InfoWindow;

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Caption labels checked in captionsAndMenusFit right after the window opens, before any sheet is
// shown.
const char* const kCaptionLabels[] = {
    "lblName",     "lblRasse",    "lblProfession",   "lblAlter",     "lblLevel",
    "lblStaerke",  "lblAusdauer", "lblGeschickV",    "lblGeschickA", "lblIntelligenz",
    "lblWeisheit", "lblCharisma", "lblZauberpunkte", "lblHitpoints", "lblErfahrungspunkte",
    "lblGewicht",  "lblMaxLast",  "lblText"};

// The space a label's text takes when broken at blanks within the label's width. A word wider
// than the label makes it wider too.
QRect neededRect(const QLabel& label)
{
    // The label's width bounds each line and the 100000-pixel height leaves the line count open,
    // so the result's height is what the wrapped text needs.
    const QFontMetrics metrics(label.font());
    return metrics.boundingRect(QRect(0, 0, label.width(), 100000),
                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
}

bool fits(const QLabel& label)
{
    const QRect needed = neededRect(label);
    // Both sides must fit: wrapped text taller than its label fails just as an over-long word
    // does.
    return needed.width() <= label.width() && needed.height() <= label.height();
}

QString describe(const QLabel& label)
{
    const QRect needed = neededRect(label);
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(label.objectName(), label.text())
        .arg(needed.width())
        .arg(needed.height())
        .arg(label.width())
        .arg(label.height());
}

// No two labels' texts overlap, whatever room the labels were given. The line boxes of a
// wrapped second line and of the row below may share the font's descent: the one holds only
// descenders there, the other only the space above the capitals.
bool textsApart(const QWidget& window)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (const QLabel* a : labels) {
        for (const QLabel* b : labels) {
            const QRect textA = neededRect(*a).translated(a->pos());
            const QRect textB = neededRect(*b).translated(b->pos());
            // With a descent of 4 pixels, two texts sharing 3 pixel rows pass, while sharing 5
            // fails.
            const int shared = textA.intersected(textB).height();
            // Each pair is checked twice, once in each order, and a label is never compared with
            // itself.
            if (a != b && !a->text().isEmpty() && !b->text().isEmpty() && textA.intersects(textB) &&
                shared > QFontMetrics(a->font()).descent()) {
                qWarning() << a->objectName() << b->objectName() << "overlap";
                return false;
            }
        }
    }
    return true;
}

} // namespace

class InfoWindowLayoutTest : public QObject
{
    Q_OBJECT

  private:
    // Any language code other than 0 opens the English window.
    std::unique_ptr<InfoWindow> open(qint16 language)
    {
        return std::make_unique<InfoWindow>(nullptr, language == 0 ? text::Language::German
                                                                   : text::Language::English);
    }

  private slots:
    void initTestCase() { app::prepareApplication(); }

    void places_data();
    void places();
    void captionsAndMenusFit_data();
    void captionsAndMenusFit();
    void sheetsFitTheirLabels_data();
    void sheetsFitTheirLabels();
    void banner();
    void accessibleNames_data();
    void accessibleNames();
};

void InfoWindowLayoutTest::places_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");
    // Twips; a width or height of 0 is not checked: labels in the boxes take two lines and the
    // free room beside them.
    const auto row = [](const char* name, int left, int top, int width, int height) {
        QTest::newRow(name) << utf8(name) << QRect(left, top, width, height);
    };
    // For example, Shape2 at 2160 twips across is expected at x = 144 pixels, and its 4215 twips
    // of width as 281 pixels.
    row("Shape1", 0, 0, 2055, 1935);
    row("Shape2", 2160, 0, 4215, 2295);
    row("Shape3", 0, 2520, 6375, 2295);
    row("Command1", 360, 2040, 1335, 375);
    row("lblText", 2640, 2640, 1335, 255);
    row("lblText2", 120, 3120, 6135, 1590);
    row("Image1", 960, 4920, 4500, 1230);
    row("lblName", 120, 120, 0, 0);
    row("lblName2", 1080, 120, 0, 0);
    row("lblLevel", 120, 1560, 0, 0);
    row("lblLevel2", 1080, 1560, 0, 0);
    row("lblStaerke", 2280, 120, 0, 0);
    row("lblStaerke2", 3360, 120, 0, 0);
    row("lblAusdauer", 4320, 120, 0, 0);
    row("lblAusdauer2", 5400, 120, 0, 0);
    row("lblIntelligenz", 2280, 840, 0, 0);
    row("lblWeisheit2", 5400, 840, 0, 0);
    row("lblZauberpunkte", 4320, 1200, 0, 0);
    row("lblErfahrungspunkte2", 5400, 1560, 0, 0);
    row("lblGewicht", 2280, 1920, 0, 0);
    row("lblMaxLast", 4320, 1920, 0, 0);
    row("lblMaxLast2", 5400, 1920, 0, 0);
}

void InfoWindowLayoutTest::places()
{
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    const auto window = open(0);
    const auto* widget = window->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QRect at = widget->geometry();
    // Integer division, so twips that are not a multiple of 15 are truncated.
    QCOMPARE(at.topLeft(), QPoint(twips.left() / 15, twips.top() / 15));
    if (twips.width() > 0)
        QCOMPARE(at.width(), twips.width() / 15);
    if (twips.height() > 0)
        QCOMPARE(at.height(), twips.height() / 15);
    // The parent of every checked control must be 428 by 415 pixels, that is 6420 by 6225 twips.
    QCOMPARE(widget->parentWidget()->size(), QSize(6420 / 15, 6225 / 15));
}

void InfoWindowLayoutTest::captionsAndMenusFit_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("German") << 0;
    QTest::newRow("English") << 1;
}

void InfoWindowLayoutTest::captionsAndMenusFit()
{
    QFETCH(int, language);
    const auto window = open(qint16(language));
    // Shown and exposed first, so the menu bar has laid out its entries and actionGeometry gives
    // real places.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    for (const char* name : kCaptionLabels) {
        const auto* label = window->findChild<QLabel*>(utf8(name));
        QVERIFY2(label && fits(*label), qPrintable(describe(*label)));
    }

    QVERIFY2(textsApart(*window), "captions");

    // Every label stays between the sides of the outline it starts in.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QRect place = label->geometry();
        bool inside = false;
        for (const char* shape : {"Shape1", "Shape2", "Shape3"}) {
            const QRect outline = window->findChild<QWidget*>(utf8(shape))->geometry();
            if (outline.contains(place.topLeft()))
                inside = place.left() > outline.left() && place.right() < outline.right();
        }
        QVERIFY2(inside, qPrintable(label->objectName()));
    }

    const auto* back = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    // The button's text must leave more than 8 pixels of the button's width free.
    QVERIFY(QFontMetrics(back->font()).horizontalAdvance(back->text()) < back->width() - 8);

    // Every menu bar entry has its whole place in the one row of the bar; none is pushed into
    // the overflow button.
    const auto* bar = window->findChild<QMenuBar*>();
    const QFontMetrics menuMetrics(bar->font());
    for (QAction* entry : bar->actions()) {
        const QRect place = bar->actionGeometry(entry);
        QVERIFY2(place.isValid() && bar->rect().contains(place), qPrintable(entry->text()));
        QVERIFY2(menuMetrics.horizontalAdvance(entry->text()) <= place.width(),
                 qPrintable(entry->text()));
        // Every entry shares the first entry's top, which keeps all entries in a single row.
        QCOMPARE(place.top(), bar->actionGeometry(bar->actions().first()).top());
    }
}

void InfoWindowLayoutTest::sheetsFitTheirLabels_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("entry");
    // 31 entries, the same count the boxes file finds by searching the window's actions.
    const char* const entries[] = {"mnuWinwood",  "mnuMarina",    "mnuToronar",    "mnuMandrag",
                                   "mnuBergarac", "mnuMorganna",  "mnuMarvin",     "mnuGianna",
                                   "mnuChamina",  "mnuMorgantus", "mnuVanderlark", "mnuInes",
                                   "mnuAcrinius", "mnuAlchemist", "mnubanshee",    "mnuconjurer",
                                   "mnudruide",   "mnuenchanter", "mnuerzmagier",  "mnufee",
                                   "mnuhexe",     "mnukleriker",  "mnumagician",   "mnumoench",
                                   "mnunymphe",   "mnupriester",  "mnusorcerer",   "mnuwalkuere",
                                   "mnuwarlock",  "mnuwizard",    "mnuHilfe"};
    for (int language : {0, 1}) {
        for (const char* entry : entries) {
            QTest::addRow("%s %s", entry, language == 0 ? "de" : "en") << language << utf8(entry);
        }
    }
}

void InfoWindowLayoutTest::sheetsFitTheirLabels()
{
    QFETCH(int, language);
    QFETCH(QString, entry);
    const auto window = open(qint16(language));
    const auto* note = window->findChild<QLabel*>(QStringLiteral("lblText2"));
    // neededRect always measures wrapped text, so the note must really wrap for that measure to
    // match what is drawn.
    QVERIFY(note->wordWrap());
    QAction* action = window->findChild<QAction*>(entry);
    QVERIFY(action);
    action->trigger();

    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // The note is left out of this loop and checked on its own after the overlap check.
        if (label != note)
            QVERIFY2(fits(*label), qPrintable(describe(*label)));
    }
    QVERIFY(textsApart(*window));
    QVERIFY2(fits(*note), qPrintable(describe(*note)));
}

void InfoWindowLayoutTest::banner()
{
    const auto window = open(0);
    auto* picture = window->findChild<widgets::PictureBox*>(QStringLiteral("Image1"));
    QVERIFY(picture);
    // 300 by 82 pixels is Image1's 4500 by 1230 twips divided by 15.
    QCOMPARE(picture->size(), QSize(300, 82));

    // Converted to RGB32 so that pixelColor reads every pixel the same way, whatever format the
    // grab returns.
    const QImage image = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int blueGround = 0;
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts dark blue ground: blue exceeding red by more than 20, at least equal to
            // green, and a value under 160. More than half of all pixels must match.
            if (c.blue() > c.red() + 20 && c.blue() > c.green() && c.value() < 160)
                ++blueGround;
            // Counts yellow pixels: strong red and green with little blue. More than a twentieth
            // must match, that is more than 1230 of the 24600 pixels.
            if (c.red() > 200 && c.green() > 150 && c.blue() < 120)
                ++yellow;
        }
    }
    const int all = image.width() * image.height();
    QVERIFY2(blueGround > all / 2, qPrintable(QString::number(blueGround)));
    QVERIFY2(yellow > all / 20, qPrintable(QString::number(yellow)));
}

TYRVANE_GUI_TEST_MAIN(InfoWindowLayoutTest)
void InfoWindowLayoutTest::accessibleNames_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("German") << 0;
    QTest::newRow("English") << 1;
}

// Every control reads out a name; a value label is announced with the caption that labels it.
void InfoWindowLayoutTest::accessibleNames()
{
    QFETCH(int, language);
    const auto window = open(qint16(language));
    window->findChild<QAction*>(QStringLiteral("mnuMarvin"))->trigger();
    // Every widget under clientArea, at any depth, must have a non-empty accessible name once the
    // Marvin sheet is shown.
    for (QWidget* control :
         window->findChild<QWidget*>(QStringLiteral("clientArea"))->findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    // lblRasse2 is the value beside the race caption. Its name must join that caption with the
    // value the label holds after the Marvin sheet is shown.
    auto* value = window->findChild<QLabel*>(QStringLiteral("lblRasse2"));
    QCOMPARE(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name),
             language == 0 ? QStringLiteral("Rasse: (Zufall)")
                           : QStringLiteral("Race: (b.accident)"));
    const QString picture =
        QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(QStringLiteral("Image1")))
            ->text(QAccessible::Name);
    QCOMPARE(picture, language == 0 ? QStringLiteral("Bild: Signatur Quorantis")
                                    : QStringLiteral("Picture: signature Quorantis"));
    // The outlines group the labels inside them; the role of a bare frame would say "window".
    for (const char* shape : {"Shape1", "Shape2", "Shape3"}) {
        QAccessibleInterface* outline = QAccessible::queryAccessibleInterface(
            window->findChild<QWidget*>(QString::fromUtf8(shape)));
        QCOMPARE(outline->role(), QAccessible::Grouping);
        QVERIFY(
            outline->text(QAccessible::Name).startsWith(language == 0 ? u"Rahmen: " : u"Box: "));
    }
}

#include "test_info_window_layout.moc"
