#pragma once

#include <QString>
#include <QWidget>

namespace widgets
{

// Something for assistive technology to say that is not a control: a window's change that the
// keyboard focus does not show. Screen readers speak a notification when it is shown, which each
// announce() reports, and again when its window is shown again; the widget itself takes no room
// and draws nothing.
class Announcement : public QWidget
{
    Q_OBJECT
  public:
    explicit Announcement(QWidget* parent);

    // Says `text`, again when it is the same as the last one; a hidden window says it when it is
    // shown.
    void announce(const QString& text);

    const QString& text() const { return m_text; }

  private:
    QString m_text;
};

} // namespace widgets
