#pragma once

#include <QLabel>
#include <QPointer>

namespace widgets
{

// A label that shows a value beside the caption naming it. Holding a value, it takes the focus
// from the Tab key and shows it with the style's focus frame, so that the value can be read by
// the keyboard alone; assistive technology reads it as "caption: value". Empty, it is passed over
// and says nothing.
class ValueLabel : public QLabel
{
    Q_OBJECT
  public:
    ValueLabel(QWidget* parent, QLabel* caption);

    void setValue(const QString& value);

    // "caption: value" in the caption on show, or nothing while the label is empty.
    QString reading() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<QLabel> m_caption;
};

} // namespace widgets
