#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

// Answers the modal message boxes and level prompts that a click opens, from a timer that runs
// inside their event loops, and records what they showed. Prompts take the scripted answers in
// order; std::nullopt presses Cancel, a prompt beyond the script too.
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
        connect(&m_timer, &QTimer::timeout, this, &ModalResponder::poll);
        m_timer.start(5);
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

    QTimer m_timer;
    QList<std::optional<QString>> m_answers;
    QList<Seen> m_seen;
};

// Runs an action on the next shown modal window of type W, from a timer that polls until that
// window is up, also inside nested modal loops.
template <class W> void whenModal(std::function<void(W*)> action)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
        auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start(5);
}
