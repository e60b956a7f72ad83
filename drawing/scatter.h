#pragma once

#include <QPointF>
#include <QRectF>
#include <QtGlobal>

namespace drawing
{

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

    // A point in the area. Its two draws are made one after the other (the vertical first, as the
    // approved pictures were drawn): written into one argument list, they would be taken in an
    // order each compiler chooses.
    QPointF pointIn(const QRectF& area)
    {
        const qreal down = next();
        const qreal across = next();
        return {area.left() + across * area.width(), area.top() + down * area.height()};
    }

  private:
    quint32 m_seed;
};

} // namespace drawing
