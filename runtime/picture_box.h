#pragma once

#include <QPainterPath>
#include <QWidget>

#include <functional>

namespace runtime
{

// A static picture drawn from shapes at paint time, so it stays sharp at any screen scale.
class PictureBox : public QWidget
{
    Q_OBJECT
  public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;

    PictureBox(QWidget* parent, Painter painter);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Painter m_painter;
};

// The text as a path, scaled to fill the box and centred in it.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box);

} // namespace runtime
