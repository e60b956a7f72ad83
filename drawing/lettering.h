#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace drawing
{

// A shadow: the shape again, offset and filled in one colour, behind it.
struct Shadow {
    QPointF offset;
    QColor colour;
};

// A word drawn as the outline of its glyphs, scaled to fill its box and centred in it, so it is
// sharp at any size.
struct Lettering {
    QString text;
    QFont font;
    QRectF box;
    QBrush fill;
    QPen outline;
    std::optional<Shadow> shadow = std::nullopt;
    // A stroke drawn with the word: it shares the word's shadow and fill, but has no outline.
    QPainterPath flourish = {};
};

// A font for lettering. Its pixel size only sets how finely the glyphs are outlined before they
// are scaled to their box; this one is large enough for every banner.
QFont letteringFont(const QString& family);

// Draws the shadow, then the filled and outlined word, then the flourish.
void paintLettering(QPainter& painter, const Lettering& lettering);

} // namespace drawing
