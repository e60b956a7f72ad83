#include "widgets/form_dialog.h"

#include "widgets/window_state.h"

#include <QCloseEvent>
#include <QLayout>
#include <QScreen>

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

void FormDialog::setVisible(bool visible)
{
    // Centred when it is loaded and shown; later showings keep the place the user gave it.
    if (visible && !m_centred) {
        centreOnScreen(this);
        m_centred = true;
    }
    QDialog::setVisible(visible);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // Placed before the native window exists, the position is the frame's: the window manager
    // then keeps the title bar inside the screen.
    if (window->layout())
        window->layout()->activate();
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    // A window larger than the screen keeps its title bar and menu bar on it.
    frame.moveTopLeft(
        {std::max(frame.left(), available.left()), std::max(frame.top(), available.top())});
    window->move(frame.topLeft());
}

} // namespace widgets
