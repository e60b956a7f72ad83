/*
 * Checks the main window as it first opens: its fixed size, flags, title and centring, its named
 * controls and menu-bar commands, that every caption fits its control in both languages, the Tab
 * order from Command1, the help message from Command4 and what Command1 restores. Each test builds
 * its own MainWindow. Language switches and clicks go through the driver helpers. Modal dialogs
 * are answered or recorded by a ModalResponder, which must exist before the click that opens them.
 */
#include "app/application.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"
#include "support/platform.h"
#include "text/bitext.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// The main window as it opens: its controls, captions, focus and commands other than options.
class TestMainLayout : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { app::prepareApplication(); }
    void window();
    void controlsAndMenus();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void focusStartsOnResetAndWalksTheOrder();
    void helpMessage_data();
    void helpMessage();
    void resetRestoresEverything();
};

void TestMainLayout::window()
{
    main_window::MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.objectName(), QStringLiteral("frmTyrvaneLevel"));
    QCOMPARE(w.windowTitle(), QStringLiteral("TYRVANE - Dedizavavoru V.1.05"));
    // The client area has a fixed size of 496 by 447, and equal minimum and maximum sizes keep the
    // window from being resized.
    QCOMPARE(w.centralWidget()->size(), QSize(496, 447));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    // Neither a minimise nor a maximise button is offered, which fits the fixed size.
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w.windowIcon().isNull());
    // Centred before the frame is known: the frame's top left is where the client area's would
    // be.
    const QPoint middle = w.frameGeometry().topLeft() + QPoint(w.width() / 2, w.height() / 2);
    // The check runs only where placementIsKnown() is true. The one-pixel Manhattan tolerance
    // absorbs the integer halving of odd sizes, both here and in QRect::center().
    if (placementIsKnown())
        QVERIFY((middle - w.screen()->availableGeometry().center()).manhattanLength() <= 1);
    // A new window starts in German; the other tests reach English through the mnuenglish entry.
    QCOMPARE(w.language(), text::Language::German);
}

void TestMainLayout::controlsAndMenus()
{
    main_window::MainWindow w;
    // There are 54 radio buttons in 3 frames; the model in test_model_clicks counts them as 10
    // persons, 11 races and 33 professions.
    QCOMPARE(w.findChildren<QRadioButton*>().size(), 54);
    QCOMPARE(w.findChildren<QGroupBox*>().size(), 3);
    // QVERIFY2 prints the name of any button that driver::button cannot find.
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
        QVERIFY2(driver::button(w, QString::fromLatin1(name)), name);
    // Both labels show their text literally, so no caption is read as rich text.
    for (const char* name : {"Label1", "Label6"})
        QCOMPARE(driver::label(w, QString::fromLatin1(name))->textFormat(), Qt::PlainText);
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("Image1")));
    QCOMPARE(driver::label(w, QStringLiteral("Label6"))->text(),
             QStringLiteral("Schau zur Fanpage - www.tyrvane-fans.example"));

    // The bar carries its three commands directly, and the loop checks that none of them opens a
    // submenu.
    const QList<QAction*> entries = w.menuBar()->actions();
    QCOMPARE(entries.size(), 3);
    const QStringList names{QStringLiteral("mnuSpezial"), QStringLiteral("mnuenglish"),
                            QStringLiteral("mnudeutsch")};
    const QStringList captions{QStringLiteral("Informationen zu den Extracharakteren"),
                               QStringLiteral("English"), QStringLiteral("Deutsch")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(entries[i]->objectName(), names[i]);
        QCOMPARE(entries[i]->text(), captions[i]);
        QVERIFY(!entries[i]->menu());
    }
    QCOMPARE(w.findChild<QWidget*>(QStringLiteral("Vanderlark"))->toolTip(),
             QStringLiteral("Er wird mit Sorcerer berechnet!"));
    QCOMPARE(w.findChild<QWidget*>(QStringLiteral("Command1"))->toolTip(),
             QStringLiteral("Auswahl wird gelöscht"));
    QCOMPARE(w.findChild<QWidget*>(QStringLiteral("Label6"))->toolTip(),
             QStringLiteral("Im Forum kann man was von Tyrvane 2 erfahren."));
}

void TestMainLayout::everyCaptionFits_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

// Every caption the window can show is measured against its control in the font it is drawn in.
void TestMainLayout::everyCaptionFits()
{
    QFETCH(bool, english);
    main_window::MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (english)
        driver::trigger(w, QStringLiteral("mnuenglish"));

    // Clipped captions are collected instead of failing one by one, so a single run lists every
    // option that is too narrow, as in "name needs 80 of 72".
    QStringList clipped;
    for (QRadioButton* option : w.findChildren<QRadioButton*>()) {
        // The caption is drawn in the room the style leaves beside the indicator.
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        const QRect room =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
        const int needed = option->fontMetrics().horizontalAdvance(option->text());
        if (needed > room.width())
            clipped << QStringLiteral("%1 needs %2 of %3")
                           .arg(option->text())
                           .arg(needed)
                           .arg(room.width());
    }
    // Comparing the joined list with an empty string makes a failure print all clipped captions at
    // once.
    QCOMPARE(clipped.join(u", "), QString());
    for (QPushButton* button : w.findChildren<QPushButton*>()) {
        // Push buttons and group boxes are measured against their whole width less a fixed 8 or 12
        // pixels, not against a style rectangle.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
        QVERIFY2(needed <= button->width(), qPrintable(button->text()));
    }
    for (QGroupBox* frame : w.findChildren<QGroupBox*>()) {
        const int needed = frame->fontMetrics().horizontalAdvance(frame->title()) + 12;
        QVERIFY2(needed <= frame->width(), qPrintable(frame->title()));
    }
    QLabel* label1 = driver::label(w, QStringLiteral("Label1"));
    // These are all the texts Label1 can take in the model test (general, reset, profession, race
    // and joke prompts) in both languages. Each row checks all of them whatever its language; the
    // German general and reset prompts are identical, so that text is listed once.
    const char* prompts[] = {
        "Wähle der Reihe nach aus!", "choose from top to bottom",    "Choose from top to bottom!",
        "Wähle die Profession aus!", "Choose the profession!",       "Wähle die Rasse aus!",
        "Choose the race!",          "Dies ist ein Joke-Charakter!", "This is the joke-character!"};
    for (const char* prompt : prompts) {
        const QString text = QString::fromUtf8(prompt);
        QVERIFY2(label1->fontMetrics().horizontalAdvance(text) <= label1->width(), prompt);
    }
    QLabel* label6 = driver::label(w, QStringLiteral("Label6"));
    QVERIFY(label6->fontMetrics().horizontalAdvance(label6->text()) <= label6->width());
    // The menu bar's preferred width must fit within the window's width.
    QVERIFY(w.menuBar()->sizeHint().width() <= w.width());
}

void TestMainLayout::focusStartsOnResetAndWalksTheOrder()
{
    main_window::MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // QTRY_COMPARE keeps polling, since focus may settle on Command1 only after the window is
    // exposed.
    QTRY_COMPARE(QApplication::focusWidget(), w.findChild<QWidget*>(QStringLiteral("Command1")));
    // The first Tab stops run through the persons in order, skipping Gianna and Vanderlark, and
    // then reach Mutation.
    const QStringList expected = {
        QStringLiteral("Winwood"), QStringLiteral("Marina"),   QStringLiteral("Toronar"),
        QStringLiteral("Mandrag"), QStringLiteral("Bergarac"), QStringLiteral("Morganna"),
        QStringLiteral("Marvin"),  QStringLiteral("Chamina"),  QStringLiteral("Mutation")};
    for (const QString& name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // The last stops of the walk, and back to the start.
    QWidget* hpp = w.findChild<QWidget*>(QStringLiteral("HPP"));
    // Focus is set on HPP directly instead of tabbing through every race and profession. From
    // there the walk passes Gianna and Vanderlark between the buttons and wraps back to Command1.
    hpp->setFocus();
    const QStringList tail = {QStringLiteral("Command2"),   QStringLiteral("Command3"),
                              QStringLiteral("Gianna"),     QStringLiteral("Command4"),
                              QStringLiteral("Vanderlark"), QStringLiteral("Command1")};
    for (const QString& name : tail) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
}

void TestMainLayout::helpMessage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lastSentence");
    QTest::newRow("German") << false << "Eine kleine Anleitung."
                            << "Wenn man Rassen oder Professionen wechseln möchte den Button "
                               "'zurücksetzen' anklicken.";
    QTest::newRow("English") << true << "A little how to use."
                             << "If you want change race or profession push the button "
                                "'Refresh'.";
}

void TestMainLayout::helpMessage()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, lastSentence);
    main_window::MainWindow w;
    w.show();
    if (english)
        driver::trigger(w, QStringLiteral("mnuenglish"));
    // The responder is created before the click so that it records the modal message Command4
    // opens.
    ModalResponder responder;
    driver::clickButton(w, QStringLiteral("Command4"));
    QCOMPARE(responder.messages().size(), 1);
    const QStringList lines = responder.messages().front().split(u'\n');
    // The message has exactly two lines, a title and a body.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], title);
    // The body ends with the row's last sentence, then 23 spaces, then a fixed signature.
    QVERIFY(lines[1].endsWith(lastSentence + QString(23, u' ') + QStringLiteral("- QUORANTIS")));
}

void TestMainLayout::resetRestoresEverything()
{
    main_window::MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Mandrag's preset fixes race index 6 (Moron) and profession code 6. By the model's tables
    // that is class 16 plus Moron's offset of 1, which gives the 17 checked below.
    driver::clickOption(w, QStringLiteral("Mandrag"));
    {
        // The inner scope ends the responder right after Command3. It answers the level prompt
        // with 2, which the model turns into a loop bound of 1 and a non-zero total.
        ModalResponder responder({QStringLiteral("2")});
        driver::clickButton(w, QStringLiteral("Command3"));
    }
    QCOMPARE(w.state().progressionClass, 17);
    QVERIFY(w.state().total != 0);

    // Command1 must enable and clear every option and zero the codes and the total.
    driver::clickButton(w, QStringLiteral("Command1"));
    for (QRadioButton* o : w.findChildren<QRadioButton*>()) {
        QVERIFY2(o->isEnabled(), qPrintable(o->objectName()));
        QVERIFY2(!o->isChecked(), qPrintable(o->objectName()));
    }
    QCOMPARE(w.state().raceCode(), 0);
    QCOMPARE(w.state().professionCode(), 0);
    QCOMPARE(w.state().personIndex, 0);
    QCOMPARE(w.state().total, 0);
    // Reset leaves the class of the last calculation in place; Model::reset does the same.
    QCOMPARE(w.state().progressionClass, 17);
    // Label1 returns to the reset prompt, in German because the window never left German.
    QCOMPARE(driver::label1(w), QStringLiteral("Wähle der Reihe nach aus!"));
}

TYRVANE_GUI_TEST_MAIN(TestMainLayout)
#include "test_main_layout.moc"
