#pragma once

#include <QIcon>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace runtime
{

// A static picture drawn from shapes, so it stays sharp at any screen scale. The drawing is kept
// at the screen's pixel ratio and made again only when the size or the ratio changes.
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
    QPixmap m_drawn;
};

// An icon drawn by a painter function at whatever size is asked for.
QIcon paintedIcon(PictureBox::Painter painter);

// Pseudo-random numbers in [0, 1) from a fixed seed: a texture drawn with them looks the same on
// every paint.
class FixedScatter
{
  public:
    explicit FixedScatter(quint32 seed) : m_seed(seed) {}

    qreal next()
    {
        m_seed = m_seed * 1664525u + 1013904223u;
        return qreal(m_seed >> 8) / qreal(1u << 24);
    }

  private:
    quint32 m_seed;
};

// The text as a path, scaled to fill the box and centred in it.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box);

} // namespace runtime
