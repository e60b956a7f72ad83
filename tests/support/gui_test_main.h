#pragma once

#include "app/teardown_limit.h"
#include "app/wayland_client.h"

#include <QApplication>
#include <QTest>

// QTEST_MAIN with the program's settings for Qt's Wayland client and its limit on the time the
// process takes to end, so that the suites run on Wayland as the program does.
#define TYRVANE_GUI_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        app::TeardownLimit teardown;                                                               \
        app::configureWaylandClient();                                                             \
        QApplication application(argc, argv);                                                      \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return teardown.arm(QTest::qExec(&test, argc, argv));                                      \
    }
