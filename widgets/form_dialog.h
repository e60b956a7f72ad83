#pragma once

#include <QDialog>
#include <QMargins>
#include <QTimer>

#include <functional>
#include <memory>

namespace widgets
{

// A secondary window that can be hidden and shown again (it stays loaded) or closed by its close
// box (it is unloaded). WA_DeleteOnClose cannot tell the two apart under exec(), so the close box
// only records that the window wants to be unloaded.
class FormDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit FormDialog(QWidget* parent);

    bool unloadRequested() const { return m_unloadRequested; }

    // Centres the window before it is first shown.
    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The fixed-size widget that holds the window's controls, which scrolls on a screen too small
    // for the window.
    void setClientArea(QWidget* client);

  private:
    bool m_unloadRequested = false;
    bool m_centred = false;
    QWidget* m_client = nullptr;
};

// Loads a window on its first showing, shows it modally and unloads it when its close box was
// used.
template <class Form> class FormSlot
{
  public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    explicit FormSlot(Factory factory) : m_factory(std::move(factory)) {}

    Form* loaded() const { return m_form.get(); }

    void showModal()
    {
        if (!m_form)
            m_form = m_factory();
        m_form->exec();
        if (m_form->unloadRequested())
            m_form.reset();
    }

    // Shows the window modally once control is back in the event loop, so that whatever asked for
    // it returns at once, and runs `afterwards` when it has closed. Asking again before it opens
    // opens it once.
    void showModalSoon(QObject* context, std::function<void()> afterwards)
    {
        if (m_opening)
            return;
        m_opening = true;
        QTimer::singleShot(0, context, [this, afterwards = std::move(afterwards)] {
            m_opening = false;
            showModal();
            afterwards();
        });
    }

  private:
    Factory m_factory;
    std::unique_ptr<Form> m_form;
    bool m_opening = false;
};

// Room for what the window manager or the toolkit draws around a window, before the window exists
// and the real frame is known: a title bar of two lines of the title font and thin borders.
QMargins estimatedFrame();

// Puts a top-level window in the middle of the available area of the screen it is on. When the
// window with its title bar is larger than that area, its client area (the fixed-size widget in
// its layout, or a main window's central widget) is put into a scroll area that fits. Called
// before the window is first shown.
void placeOnScreen(QWidget* window, QWidget* client);

} // namespace widgets
