/*
 * Times the opening of the information window from the main window's "mnuSpezial" entry, once on a
 * fresh window and once after it has been loaded. Each of these is compared against an empty
 * QDialog of the same size, opened modally in the same way from an owner of the main window's
 * size. The gap between them is what the program adds to the toolkit's cost of a modal window.
 * openModally gives each opening an endpoint: the modal window's first frame.
 */
#include "main_window/main_window.h"
#include "paint_spy.h"
#include "ratio_table.h"
#include "shown_sizes.h"
#include "timing.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

namespace bench
{
namespace
{

// Opens a window modally the way the program does (exec() from a click) and answers it from a
// zero timer once its first frame is painted, so the time covers the whole opening.
bool openModally(const std::function<void()>& click)
{
    // Made before the click, so that frames painted while the modal window opens are recorded.
    PaintSpy spy;
    bool painted = false;
    QTimer answer;
    answer.setInterval(0);
    // The zero timer keeps firing. It fires inside the modal loop that exec() starts; until then
    // no modal widget exists, so it returns and fires again.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped first, so that it does not fire again while waitForFrame processes events.
        answer.stop();
        painted = spy.waitForFrame(modal);
        // Hiding the modal window lets exec() return, so that click() returns and the measurement
        // can end.
        modal->hide();
    });
    answer.start();
    click();
    return painted;
}

// The menu entry returns at once and the window opens from the event loop: the click includes
// that opening.
void chooseInformation(main_window::MainWindow& window)
{
    window.findChild<QAction*>(QStringLiteral("mnuSpezial"))->trigger();
    // Delivers the queued method calls at once, so that the deferred opening runs inside the timed
    // click and not later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void infoFirstOpening(benchmark::State& state)
{
    for (auto _ : state) {
        // A new main window each iteration; showing it is untimed, so the timing includes the
        // information window's construction but not the main window's.
        main_window::MainWindow window;
        frameAfter(&window, [&] { window.show(); });
        bool painted = false;
        state.SetIterationTime(
            secondsOf([&] { painted = openModally([&] { chooseInformation(window); }); }));
        if (!painted)
            state.SkipWithError("the information window painted no frame");
    }
}

void infoOpeningAgain(benchmark::State& state)
{
    main_window::MainWindow window;
    frameAfter(&window, [&] { window.show(); });
    // One untimed opening first, so that every timed opening shows a window that is already
    // loaded; loadedInfoWindow() confirms this after each one.
    openModally([&] { chooseInformation(window); });
    for (auto _ : state) {
        bool painted = false;
        state.SetIterationTime(
            secondsOf([&] { painted = openModally([&] { chooseInformation(window); }); }));
        if (!painted || !window.loadedInfoWindow())
            state.SkipWithError("the information window was not shown again");
    }
}

void emptyDialogFirstOpening(benchmark::State& state)
{
    const QSize size = infoWindowSize();
    QWidget owner;
    owner.setFixedSize(mainWindowSize());
    frameAfter(&owner, [&] { owner.show(); });
    for (auto _ : state) {
        // Declared outside the timed lambda, so that the dialog is destroyed at the end of the
        // iteration and its teardown is not timed.
        std::unique_ptr<QDialog> dialog;
        bool painted = false;
        state.SetIterationTime(secondsOf([&] {
            painted = openModally([&] {
                dialog = std::make_unique<QDialog>(&owner);
                dialog->setFixedSize(size);
                dialog->exec();
            });
        }));
        if (!painted)
            state.SkipWithError("the empty dialog painted no frame");
    }
}

void emptyDialogOpeningAgain(benchmark::State& state)
{
    QWidget owner;
    owner.setFixedSize(mainWindowSize());
    frameAfter(&owner, [&] { owner.show(); });
    // One dialog reused, to mirror the loaded information window shown again.
    QDialog dialog(&owner);
    dialog.setFixedSize(infoWindowSize());
    openModally([&] { dialog.exec(); });
    for (auto _ : state) {
        bool painted = false;
        state.SetIterationTime(secondsOf([&] { painted = openModally([&] { dialog.exec(); }); }));
        if (!painted)
            state.SkipWithError("the empty dialog painted no frame");
    }
}

} // namespace

// Each program opening is paired with the empty dialog of the same kind, first opening with first
// opening and reopening with reopening.
void registerInfoBenchmarks()
{
    addTimed("info/empty_dialog_first", {}, emptyDialogFirstOpening);
    addTimed("info/first_opening", "info/empty_dialog_first", infoFirstOpening);
    addTimed("info/empty_dialog_again", {}, emptyDialogOpeningAgain);
    addTimed("info/opening_again", "info/empty_dialog_again", infoOpeningAgain);
}

} // namespace bench
