#pragma once

#include "info_window/info_window.h"
#include "main_window/main_window.h"
#include "widgets/option_button.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// Drives the main window through its controls, found by objectName, as a user does.
namespace driver
{

inline widgets::OptionButton* option(const main_window::MainWindow& w, const QString& name)
{
    return w.findChild<widgets::OptionButton*>(name);
}

inline QPushButton* button(const main_window::MainWindow& w, const QString& name)
{
    return w.findChild<QPushButton*>(name);
}

inline QLabel* label(const main_window::MainWindow& w, const QString& name)
{
    return w.findChild<QLabel*>(name);
}

inline QAction* action(const main_window::MainWindow& w, const QString& name)
{
    return w.findChild<QAction*>(name);
}

inline QString label1(const main_window::MainWindow& w)
{
    return label(w, QStringLiteral("Label1"))->text();
}

// A left click on the option's indicator.
inline void clickOption(const main_window::MainWindow& w, const QString& name)
{
    widgets::OptionButton* target = option(w, name);
    QVERIFY2(target, qPrintable(name));
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
}

inline void clickButton(const main_window::MainWindow& w, const QString& name)
{
    QTest::mouseClick(button(w, name), Qt::LeftButton);
}

inline void trigger(const main_window::MainWindow& w, const QString& name)
{
    action(w, name)->trigger();
}

// The information window opens from the event loop once its menu entry has returned. Triggers the
// entry and runs that opening, which returns when the window has been hidden or closed.
inline void openInformation(const main_window::MainWindow& w)
{
    trigger(w, QStringLiteral("mnuSpezial"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

inline QStringList sortedWords(const QString& blankSeparated)
{
    QStringList list = blankSeparated.split(u' ', Qt::SkipEmptyParts);
    list.sort();
    return list;
}

// The sorted names of the options for which the property holds.
inline QStringList optionsWhere(const main_window::MainWindow& w,
                                bool (widgets::OptionButton::*property)() const)
{
    QStringList list;
    for (const widgets::OptionButton* o : w.findChildren<widgets::OptionButton*>()) {
        if ((o->*property)())
            list << o->objectName();
    }
    list.sort();
    return list;
}

inline QStringList chosen(const main_window::MainWindow& w)
{
    return optionsWhere(w, &widgets::OptionButton::isChecked);
}

inline QStringList enabled(const main_window::MainWindow& w)
{
    return optionsWhere(w, &widgets::OptionButton::isEnabled);
}

// Runs a blank-separated sequence: option names are clicked; "english" and "deutsch" trigger
// the language menus; "reset", "calc" and "help" click Command1, Command3 and Command4. Stops at
// an option that is not there.
inline void run(const main_window::MainWindow& w, const QString& sequence)
{
    for (const QString& step : sequence.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"english")
            trigger(w, QStringLiteral("mnuenglish"));
        else if (step == u"deutsch")
            trigger(w, QStringLiteral("mnudeutsch"));
        else if (step == u"reset")
            clickButton(w, QStringLiteral("Command1"));
        else if (step == u"calc")
            clickButton(w, QStringLiteral("Command3"));
        else if (step == u"help")
            clickButton(w, QStringLiteral("Command4"));
        else {
            clickOption(w, step);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

} // namespace driver
