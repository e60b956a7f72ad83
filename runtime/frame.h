#pragma once

#include <QGroupBox>

namespace runtime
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

} // namespace runtime
