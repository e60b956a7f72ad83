/*
 * Times how long the main window and the information window take to reach their first painted
 * frame, beside empty windows and dialogs of the same shown sizes. It also times pieces of
 * start-up such as the icon and the two banners. Each benchmark wraps just the part it judges in
 * secondsOf and hands that time to SetIterationTime.
 */
#include "info_window/banner.h"
#include "main_window/artwork.h"
#include "main_window/main_window.h"
#include "paint_spy.h"
#include "ratio_table.h"
#include "shown_sizes.h"
#include "timing.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <memory>

namespace bench
{
namespace
{

// Opens a window modally the way the program does (exec() from a click) and answers it from a
// zero timer once its first frame is painted, so the time covers the whole opening.
bool openModally(const std::function<void()>& click)
{
    // The zero timer is queued before click(), so it fires inside the event loop that the modal
    // exec() starts. Hiding the modal widget there lets a dialog's exec() return, so the measured
    // span covers the opening up to the first frame.
    PaintSpy spy;
    bool painted = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal widget open, painted stays false and the caller skips the run with an
        // error.
        painted = modal && spy.waitForFrame(modal);
        if (modal)
            modal->hide();
    });
    click();
    return painted;
}

void mainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        // Declared outside the timed lambda, so the window is destroyed at the end of the
        // iteration, after SetIterationTime, and its teardown is not counted.
        std::unique_ptr<main_window::MainWindow> window;
        bool painted = false;
        state.SetIterationTime(secondsOf([&] {
            window = std::make_unique<main_window::MainWindow>();
            painted = frameAfter(window.get(), [&] { window->show(); });
        }));
        if (!painted)
            state.SkipWithError("the main window painted no frame");
    }
}

void emptyWindow(benchmark::State& state)
{
    // Read once before the loop, because the first call builds and shows a whole main window, and
    // that cost must not land in a timed iteration.
    const QSize size = mainWindowSize();
    for (auto _ : state) {
        std::unique_ptr<QWidget> window;
        bool painted = false;
        state.SetIterationTime(secondsOf([&] {
            window = std::make_unique<QWidget>();
            window->setFixedSize(size);
            painted = frameAfter(window.get(), [&] { window->show(); });
        }));
        if (!painted)
            state.SkipWithError("the empty window painted no frame");
    }
}

QAction* informationEntry(main_window::MainWindow& window)
{
    return window.findChild<QAction*>(QStringLiteral("mnuSpezial"));
}

void infoFirstOpening(benchmark::State& state)
{
    for (auto _ : state) {
        // Each pass gets a fresh main window, shown before timing starts, so every timed span is a
        // first opening of the information window.
        main_window::MainWindow window;
        frameAfter(&window, [&] { window.show(); });
        bool painted = false;
        state.SetIterationTime(secondsOf(
            [&] { painted = openModally([&] { informationEntry(window)->trigger(); }); }));
        if (!painted)
            state.SkipWithError("the information window painted no frame");
    }
}

void infoOpeningAgain(benchmark::State& state)
{
    // One window and one untimed opening come before the loop, so each timed pass is a reopening,
    // and loadedInfoWindow() must still report a window or the run is skipped.
    main_window::MainWindow window;
    frameAfter(&window, [&] { window.show(); });
    openModally([&] { informationEntry(window)->trigger(); });
    for (auto _ : state) {
        bool painted = false;
        state.SetIterationTime(secondsOf(
            [&] { painted = openModally([&] { informationEntry(window)->trigger(); }); }));
        if (!painted || !window.loadedInfoWindow())
            state.SkipWithError("the information window was not shown again");
    }
}

void emptyDialogFirstOpening(benchmark::State& state)
{
    const QSize size = infoWindowSize();
    // The owner gets the main window's shown size and is painted before timing, so only the
    // dialog's opening is measured.
    QWidget owner;
    owner.setFixedSize(mainWindowSize());
    frameAfter(&owner, [&] { owner.show(); });
    for (auto _ : state) {
        std::unique_ptr<QDialog> dialog;
        bool painted = false;
        state.SetIterationTime(secondsOf([&] {
            painted = openModally([&] {
                // Created inside the click, as the information window is on its first opening, so
                // its construction counts; each dialog is destroyed at the end of its iteration,
                // untimed.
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

// Pieces of the main window's start-up, to see which of them dominates.
void applicationIcon(benchmark::State& state)
{
    for (auto _ : state) {
        QIcon icon;
        state.SetIterationTime(secondsOf([&] { icon = main_window::applicationIcon(); }));
        benchmark::DoNotOptimize(icon);
    }
}

template <void (*Paint)(QPainter&, const QRectF&)> void banner(benchmark::State& state, QSize size)
{
    // The image is allocated once; each timed pass opens a painter on it, sets the same render
    // hints and paints the banner over the whole image rect.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([&] {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            Paint(painter, QRectF(image.rect()));
        }));
    }
}

// What a repaint of the title banner would cost if it were drawn once and kept as a pixmap.
void titleBannerFromPixmap(benchmark::State& state)
{
    // Same 338 by 178 size as the title banner benchmark; the banner is painted into the pixmap
    // once, untimed, and each pass only copies it.
    QPixmap picture(338, 178);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        main_window::paintTitleBanner(painter, QRectF(picture.rect()));
    }
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([&] {
            QPainter painter(&image);
            painter.drawPixmap(0, 0, picture);
        }));
    }
}

} // namespace

void registerWindowBenchmarks()
{
    // The second argument names the benchmark the ratio is taken against, and an empty one shows
    // only the share of a frame; title_banner_kept over title_banner, for example, gives what
    // keeping the banner as a pixmap saves.
    addTimed("startup/empty_window", {}, emptyWindow);
    addTimed("startup/main_window", "startup/empty_window", mainWindow);
    addTimed("startup/part/window_icon", "startup/main_window", applicationIcon);
    addTimed("startup/part/title_banner", "startup/main_window", [](benchmark::State& state) {
        banner<main_window::paintTitleBanner>(state, QSize(338, 178));
    });
    addTimed("startup/part/title_banner_kept", "startup/part/title_banner", titleBannerFromPixmap);
    addTimed("info/empty_dialog_first", {}, emptyDialogFirstOpening);
    addTimed("info/first_opening", "info/empty_dialog_first", infoFirstOpening);
    addTimed("info/part/signature_banner", "info/first_opening", [](benchmark::State& state) {
        banner<info_window::paintSignatureBanner>(state, QSize(300, 82));
    });
    addTimed("info/empty_dialog_again", {}, emptyDialogOpeningAgain);
    addTimed("info/opening_again", "info/empty_dialog_again", infoOpeningAgain);
}

} // namespace bench
