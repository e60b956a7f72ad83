#pragma once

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

  private:
    quint32 m_seed;
};

} // namespace drawing
