#include "app/application.h"
#include "info_window/info_window.h"
#include "support/gui_test_main.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <vector>

namespace
{

using info_window::InfoWindow;

const char* const kValueLabels[] = {
    "lblName2",     "lblRasse2",    "lblProfession2",   "lblAlter2",     "lblLevel2",
    "lblStaerke2",  "lblAusdauer2", "lblGeschickV2",    "lblGeschickA2", "lblIntelligenz2",
    "lblWeisheit2", "lblCharisma2", "lblZauberpunkte2", "lblHitpoints2", "lblErfahrungspunkte2",
    "lblGewicht2",  "lblMaxLast2",  "lblText2"};

// Shows the window and waits until one of its controls has the keyboard. Qt cannot ask every
// window system for it (Wayland), where the compositor gives a new window the keyboard on its own
// a little later.
bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([&] {
               return QApplication::focusWidget() &&
                      QApplication::focusWidget()->window() == &window;
           });
}

QString nameOf(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

} // namespace

class InfoWindowReadingTest : public QObject
{
    Q_OBJECT

  private:
    std::unique_ptr<InfoWindow> open(int language)
    {
        return std::make_unique<InfoWindow>(nullptr, language == 0 ? text::Language::German
                                                                   : text::Language::English);
    }
    static QLabel* value(const InfoWindow& window, const char* name)
    {
        return window.findChild<QLabel*>(QString::fromUtf8(name));
    }

  private slots:
    void initTestCase() { app::prepareApplication(); }

    void valuesReadWithTheirCaptions_data();
    void valuesReadWithTheirCaptions();
    void emptyValuesAreSilentAndPassedOver_data();
    void emptyValuesAreSilentAndPassedOver();
    void tabReadsEveryValueInOrder_data();
    void tabReadsEveryValueInOrder();
    void sheetIsAnnounced_data();
    void sheetIsAnnounced();
    void focusLeavesAValueThatEmpties();
    void focusFrameOnlyWhereTheFocusIs();
};

void InfoWindowReadingTest::valuesReadWithTheirCaptions_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("reading");

    QTest::newRow("weight de") << 0 << "mnuMandrag"
                               << "lblGewicht2" << QStringLiteral("Gewicht: 82");
    QTest::newRow("weight en") << 1 << "mnuWinwood"
                               << "lblGewicht2" << QStringLiteral("Weight: 70 kg");
    QTest::newRow("race en") << 1 << "mnuWinwood"
                             << "lblRasse2" << QStringLiteral("Race: Human");
    QTest::newRow("same caption") << 1 << "mnuWinwood"
                                  << "lblName2" << QStringLiteral("Name: Winwood");
    QTest::newRow("experience de")
        << 0 << "mnuMandrag"
        << "lblErfahrungspunkte2" << QStringLiteral("Erf. Punkte: ~ 2 Mio.");
    QTest::newRow("mage profession en") << 1 << "mnudruide"
                                        << "lblProfession2" << QStringLiteral("Profession: Druid");
    QTest::newRow("note en") << 1 << "mnuWinwood"
                             << "lblText2"
                             << QStringLiteral("weitere Angaben: Equipment = 12 gems");
    QTest::newRow("help note en")
        << 1 << "mnuHilfe"
        << "lblText2"
        << QStringLiteral("weitere Angaben: Sorry, I have not all data yet, because I'am to far "
                          "with my game. The most info you can see by Marvin.");
}

// A value is read as its caption on show, a colon and the value, in the window's languages.
void InfoWindowReadingTest::valuesReadWithTheirCaptions()
{
    QFETCH(int, language);
    QFETCH(QString, entry);
    QFETCH(QString, label);
    QFETCH(QString, reading);
    const auto window = open(language);
    window->findChild<QAction*>(entry)->trigger();
    QLabel* shown = window->findChild<QLabel*>(label);
    QCOMPARE(nameOf(shown), reading);
    QCOMPARE(QAccessible::queryAccessibleInterface(shown)->role(), QAccessible::StaticText);
    // Named by itself, not also by the caption beside it, which would be read twice.
    QVERIFY(QAccessible::queryAccessibleInterface(shown)->relations(QAccessible::Label).isEmpty());
}

void InfoWindowReadingTest::emptyValuesAreSilentAndPassedOver_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("filled");
    for (int language : {0, 1}) {
        const char* tongue = language == 0 ? "de" : "en";
        QTest::addRow("before any sheet %s", tongue) << language << QString() << 1;
        QTest::addRow("mage sheet %s", tongue) << language << "mnuhexe" << 2;
        QTest::addRow("help note %s", tongue) << language << "mnuHilfe" << 1;
    }
}

// An empty value has no name, so a screen reader does not read its caption as if it were the
// value, and the keyboard passes over it; a filled one takes the focus from Tab.
void InfoWindowReadingTest::emptyValuesAreSilentAndPassedOver()
{
    QFETCH(int, language);
    QFETCH(QString, entry);
    QFETCH(int, filled);
    const auto window = open(language);
    if (!entry.isEmpty())
        window->findChild<QAction*>(entry)->trigger();
    int reachable = 0;
    for (const char* name : kValueLabels) {
        QLabel* label = value(*window, name);
        if (label->text().isEmpty()) {
            QVERIFY2(nameOf(label).isEmpty(), name);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QVERIFY(!QAccessible::queryAccessibleInterface(label)->state().focusable);
        } else {
            QVERIFY2(nameOf(label).endsWith(label->text()), name);
            QCOMPARE(label->focusPolicy(), Qt::TabFocus);
            ++reachable;
        }
    }
    QCOMPARE(reachable, filled);
}

void InfoWindowReadingTest::tabReadsEveryValueInOrder_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("character, every value") << "mnuMarvin";
    QTest::newRow("character, some empty") << "mnuInes";
    QTest::newRow("non-player character") << "mnuAcrinius";
    QTest::newRow("mage") << "mnuwizard";
    QTest::newRow("help note") << "mnuHilfe";
}

// From the button, Tab reaches each filled value in the sheet's order and comes back to the
// button; Shift+Tab goes the other way.
void InfoWindowReadingTest::tabReadsEveryValueInOrder()
{
    QFETCH(QString, entry);
    const auto window = open(0);
    QVERIFY(showActive(*window));
    auto* back = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(QApplication::focusWidget(), back);
    window->findChild<QAction*>(entry)->trigger();
    QCOMPARE(QApplication::focusWidget(), back);

    std::vector<QWidget*> expected;
    for (const char* name : kValueLabels) {
        if (!value(*window, name)->text().isEmpty())
            expected.push_back(value(*window, name));
    }
    expected.push_back(back);
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == next, qPrintable(next->objectName()));
    }
    for (auto it = expected.rbegin() + 1; it != expected.rend(); ++it) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY2(QApplication::focusWidget() == *it, qPrintable((*it)->objectName()));
    }
}

void InfoWindowReadingTest::sheetIsAnnounced_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("unsaid"); // the caption of a value the sheet leaves empty
    QTest::newRow("character de") << 0 << "mnuMandrag" << QStringLiteral("Name: Mandrag")
                                  << QStringLiteral("MaxLast: 75\nweitere Angaben: Ihn findet")
                                  << QString();
    QTest::newRow("character en") << 1 << "mnuWinwood" << QStringLiteral("Name: Winwood")
                                  << QStringLiteral("MaxLoad: 52 kg\nweitere Angaben: Equipment")
                                  << QString();
    QTest::newRow("some empty de")
        << 0 << "mnuInes" << QStringLiteral("Name: Ines") << QStringLiteral("\nweitere Angaben: ")
        << QStringLiteral("Gewicht:");
    QTest::newRow("mage en") << 1 << "mnudruide" << QStringLiteral("Profession: Druid")
                             << QStringLiteral("Profession: Druid\nweitere Angaben: He have")
                             << QStringLiteral("Race:");
    QTest::newRow("help note de") << 0 << "mnuHilfe" << QStringLiteral("weitere Angaben: HINWEISS:")
                                  << QStringLiteral("weitere Angaben: HINWEISS:")
                                  << QStringLiteral("Name:");
}

// Choosing a sheet sets the window's notification to the whole sheet, value by value in its
// captions, and shows it, which a screen reader speaks (the accessibility check hears it shown on
// a real bus).
void InfoWindowReadingTest::sheetIsAnnounced()
{
    QFETCH(int, language);
    QFETCH(QString, entry);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, unsaid);
    const auto window = open(language);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* announcement = window->findChild<QWidget*>(QStringLiteral("sheetAnnouncement"));
    QVERIFY(announcement);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcement);
    QCOMPARE(face->role(), QAccessible::Notification);
    QVERIFY(face->text(QAccessible::Name).isEmpty());
    // It takes no room and no focus: nothing on screen changes for it. Until there is something
    // to say it is hidden, so that the window's showing does not announce an empty notification.
    QVERIFY(announcement->size().isEmpty());
    QVERIFY(announcement->isHidden());
    QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);

    window->findChild<QAction*>(entry)->trigger();
    const QString said = face->text(QAccessible::Name);
    QVERIFY2(said.startsWith(first), qPrintable(said));
    QVERIFY2(said.contains(last), qPrintable(said));
    QVERIFY(announcement->isVisible());
    // Empty values are left out of it.
    if (!unsaid.isEmpty())
        QVERIFY2(!said.contains(unsaid), qPrintable(said));
}

// A value in focus that the next sheet leaves empty hands the focus to that sheet's first value.
void InfoWindowReadingTest::focusLeavesAValueThatEmpties()
{
    const auto window = open(1);
    QVERIFY(showActive(*window));
    window->findChild<QAction*>(QStringLiteral("mnuMarvin"))->trigger();
    QLabel* race = value(*window, "lblRasse2");
    race->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), race);
    window->findChild<QAction*>(QStringLiteral("mnuenchanter"))->trigger();
    QCOMPARE(QApplication::focusWidget(), value(*window, "lblProfession2"));
}

// The value in focus shows a frame; the same label without the focus looks as it always did.
void InfoWindowReadingTest::focusFrameOnlyWhereTheFocusIs()
{
    const auto window = open(0);
    QVERIFY(showActive(*window));
    window->findChild<QAction*>(QStringLiteral("mnuMandrag"))->trigger();
    QLabel* name = value(*window, "lblName2");
    const QImage plain = name->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), name);
    QVERIFY(plain != name->grab().toImage());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(name->grab().toImage(), plain);
}

TYRVANE_GUI_TEST_MAIN(InfoWindowReadingTest)
#include "test_info_window_reading.moc"
