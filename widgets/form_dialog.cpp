#include "widgets/form_dialog.h"

#include "widgets/window_state.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace widgets
{

FormDialog::FormDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    keepNormalState(this);
}

void FormDialog::closeEvent(QCloseEvent* event)
{
    m_unloadRequested = true;
    QDialog::closeEvent(event);
}

void FormDialog::setClientArea(QWidget* client)
{
    m_client = client;
}

void FormDialog::setVisible(bool visible)
{
    // Centred when it is loaded and shown; later showings keep the place the user gave it.
    if (visible && !m_centred) {
        placeOnScreen(this, m_client);
        m_centred = true;
    }
    QDialog::setVisible(visible);
}

QMargins estimatedFrame()
{
    const int line = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).height();
    const int border = (line + 3) / 4;
    return {border, 2 * line, border, border};
}

namespace
{

// Puts the client area into a scroll area of the largest size that leaves the whole window on
// `available`, with scroll bars only in the directions the area is short of.
void scrollClient(QWidget* window, QWidget* client, QSize available)
{
    const QMargins frame = estimatedFrame();
    const QSize around = window->size() - client->size();
    const QSize room = available - QSize(frame.left() + frame.right() + around.width(),
                                         frame.top() + frame.bottom() + around.height());
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("scrolledClientArea"));
    area->setFrameShape(QFrame::NoFrame);
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    bool across = client->width() > room.width();
    const bool down = client->height() + (across ? bar : 0) > room.height();
    across = across || client->width() + (down ? bar : 0) > room.width();
    area->setFixedSize(std::min(client->width() + (down ? bar : 0), room.width()),
                       std::min(client->height() + (across ? bar : 0), room.height()));
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        main->takeCentralWidget();
        area->setWidget(client);
        main->setCentralWidget(area);
    } else {
        delete window->layout()->replaceWidget(client, area);
        area->setWidget(client);
    }
    window->layout()->activate();
}

} // namespace

void placeOnScreen(QWidget* window, QWidget* client)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    if (window->layout())
        window->layout()->activate();
    const QRect available = screen->availableGeometry();
    // A window larger than the screen (a large scale on a small screen) scrolls its client area,
    // so that every control is on the screen without moving the window.
    const QSize framed = window->size().grownBy(estimatedFrame());
    if (client && (framed.width() > available.width() || framed.height() > available.height()))
        scrollClient(window, client, available.size());
    // Placed before the native window exists, the position is the frame's: the window manager
    // then keeps the title bar inside the screen.
    QRect placed = window->frameGeometry();
    placed.moveCenter(available.center());
    // A window still larger than the screen keeps its title bar and menu bar on it.
    placed.moveTopLeft(
        {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())});
    window->move(placed.topLeft());
}

} // namespace widgets
