#pragma once

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

// Calls a check as soon as a window is shown, from the event loop that shows it (a modal
// window's own), and every 5 ms besides, until stopped. A poll alone made every dialog wait for the
// next tick, which was most of the click tests' time.
class ModalWatch : public QObject
{
  public:
    void start(std::function<void()> check)
    {
        m_check = std::move(check);
        connect(&m_timer, &QTimer::timeout, this, &ModalWatch::run);
        m_timer.start(5);
        QApplication::instance()->installEventFilter(this);
    }

    // May be called from the check itself.
    void stop()
    {
        m_stopped = true;
        m_timer.stop();
        QApplication::instance()->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            QTimer::singleShot(0, this, &ModalWatch::run);
        return false;
    }

  private:
    void run()
    {
        if (m_stopped)
            return;
        // A copy: the check may run event loops that delete this watch.
        const std::function<void()> check = m_check;
        check();
    }

    std::function<void()> m_check;
    bool m_stopped = false;
    QTimer m_timer;
};

// Answers the modal message boxes and level prompts that a click opens, from inside their event
// loops, and records what they showed. Prompts take the scripted answers in order; std::nullopt
// presses Cancel, a prompt beyond the script too.
class ModalResponder : public QObject
{
  public:
    enum class Kind { Message, Prompt };
    struct Seen {
        Kind kind;
        QString title;
        QString text;
        QString cancelCaption;
    };

    explicit ModalResponder(QList<std::optional<QString>> answers = {})
        : m_answers(std::move(answers))
    {
        m_watch.start([this] { poll(); });
    }

    const QList<Seen>& seen() const { return m_seen; }

    QStringList messages() const
    {
        QStringList texts;
        for (const Seen& s : m_seen) {
            if (s.kind == Kind::Message)
                texts << s.text;
        }
        return texts;
    }

  private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
            m_seen.append({Kind::Prompt, prompt->windowTitle(), prompt->labelText(),
                           prompt->cancelButtonText()});
            const std::optional<QString> answer =
                m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
            if (answer) {
                prompt->setTextValue(*answer);
                prompt->accept();
            } else {
                prompt->reject();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_seen.append({Kind::Message, box->windowTitle(), box->text(), {}});
            box->accept();
        }
    }

    QList<std::optional<QString>> m_answers;
    QList<Seen> m_seen;
    ModalWatch m_watch;
};

// Runs an action on the next shown modal window of type W, from inside its event loop, also
// inside nested modal loops.
template <class W> void whenModal(std::function<void(W*)> action)
{
    auto* watch = new ModalWatch;
    watch->start([watch, action = std::move(action)] {
        auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        watch->stop();
        watch->deleteLater();
        action(modal);
    });
}
