#pragma once

#include <QFrame>
#include <QGroupBox>

namespace widgets
{

// A frame whose caption sits on its top line, so that places inside the frame are measured from
// the frame's own top, clear of the caption.
class Frame : public QGroupBox
{
    Q_OBJECT
  public:
    explicit Frame(QWidget* parent) : QGroupBox(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A plain box drawn around controls that belong together. Assistive technology sees it as a
// grouping with its name; a bare frame would be reported as a window frame.
class Outline : public QFrame
{
    Q_OBJECT
  public:
    explicit Outline(QWidget* parent);
};

} // namespace widgets
