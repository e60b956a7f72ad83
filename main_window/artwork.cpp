/*
 * Paints the main window's title banner and the application icon with QPainter, both from fixed
 * colours and a fixed-seed scatter, so each paint of a given size looks the same. The banner lays
 * a speckled dark ground with a vignette, then paints two lines of outlined lettering through
 * drawing::paintLettering. The icon reuses the same dark ground colour, the yellow of the subtitle
 * and the metallic gradient on a single letter. applicationIcon turns the kIcon picture into a
 * QIcon.
 */
#include "main_window/artwork.h"

#include "drawing/font_families.h"
#include "drawing/lettering.h"
#include "drawing/scatter.h"
#include "widgets/picture_box.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace main_window
{
namespace
{

// Vertical gradient spanning only top to bottom of the letter box, not the whole area. The pale
// gold stop at 0.48 therefore puts the bright band just above the middle of the letters, between
// dark red at both ends.
QLinearGradient metalGradient(qreal top, qreal bottom)
{
    QLinearGradient metal(0, top, 0, bottom);
    metal.setColorAt(0.00, QColor(0x6b, 0x08, 0x08));
    metal.setColorAt(0.30, QColor(0xd8, 0x20, 0x10));
    metal.setColorAt(0.48, QColor(0xff, 0xd0, 0x70));
    metal.setColorAt(0.55, QColor(0xff, 0x8c, 0x10));
    metal.setColorAt(0.80, QColor(0xc0, 0x30, 0x08));
    metal.setColorAt(1.00, QColor(0x50, 0x08, 0x04));
    return metal;
}

void paintTexturedGround(QPainter& painter, const QRectF& area)
{
    painter.fillRect(area, QColor(0x33, 0x33, 0x36));
    // A fixed pseudo-random scatter of light and dark specks: the same texture on every paint.
    drawing::FixedScatter scatter(0x5eed1234u);
    const auto next = [&scatter] { return scatter.next(); };
    // save/restore keeps the antialiasing and pen changes to the specks, so the vignette and the
    // lettering are drawn with the caller's settings.
    painter.save();
    // Specks this small look the same without antialiasing, which costs most of their drawing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // With a fixed seed, the specks' places, sizes and shades come from the same sequence on each
    // paint; changing the count or the order of the next() calls changes the whole pattern.
    for (int i = 0; i < 900; ++i) {
        const QPointF at = scatter.pointIn(area);
        const qreal size = 0.6 + next() * 2.2;
        const int shade = next() < 0.5 ? 0x1c : 0x55;
        painter.setBrush(QColor(shade, shade, shade + 4, 90));
        painter.drawEllipse(at, size, size * (0.5 + next()));
    }
    painter.restore();
    // Darkens the top edge with alpha 70 and the bottom edge with alpha 90, fading to clear at
    // mid-height.
    QLinearGradient vignette(area.topLeft(), area.bottomLeft());
    vignette.setColorAt(0, QColor(0, 0, 0, 70));
    vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 90));
    painter.fillRect(area, vignette);
}

} // namespace

void paintTitleBanner(QPainter& painter, const QRectF& area)
{
    paintTexturedGround(painter, area);

    const qreal w = area.width();
    const qreal h = area.height();
    QFont titleFont = drawing::letteringFont(drawing::kSerifLetteringFamily);
    titleFont.setBold(true);
    // At the 338 × 178 banner size this box is 304.2 × 85.44 at (16.9, 24.92). The outline is
    // max(1, 178/120) = 1.48 wide, and the shadow is offset by (4.06, 3.56).
    const QRectF titleBox(area.left() + w * 0.05, area.top() + h * 0.14, w * 0.90, h * 0.48);
    drawing::paintLettering(
        painter, {.text = QStringLiteral("TYRVANE"),
                  .font = titleFont,
                  .box = titleBox,
                  .fill = metalGradient(titleBox.top(), titleBox.bottom()),
                  .outline = QPen(QColor(0x3a, 0x06, 0x02), std::max<qreal>(1.0, h / 120)),
                  .shadow = drawing::Shadow{{w * 0.012, h * 0.02}, QColor(0, 0, 0, 150)}});

    QFont subtitleFont = drawing::letteringFont(drawing::kSansLetteringFamily);
    subtitleFont.setBold(true);
    // The subtitle was drawn outlined at 40 pixels; another size shapes its glyphs a little
    // differently.
    subtitleFont.setPixelSize(40);
    subtitleFont.setLetterSpacing(QFont::PercentageSpacing, 115);
    drawing::paintLettering(
        painter, {.text = QStringLiteral("DEDIZAVAVORU"),
                  .font = subtitleFont,
                  .box = QRectF(area.left() + w * 0.2, area.top() + h * 0.70, w * 0.6, h * 0.13),
                  .fill = QColor(0xf5, 0xd0, 0x20),
                  .outline = QPen(QColor(0x4a, 0x3a, 0x00), std::max<qreal>(0.5, h / 300))});
}

void paintIcon(QPainter& painter, const QRectF& area)
{
    // Works on the largest centred square, so a non-square area gives no distorted icon. At 16 px,
    // s = 16: the inset is 0.48, the corner radius 2.88 and the yellow border 0.8 wide.
    const qreal s = std::min(area.width(), area.height());
    const QRectF square(area.center().x() - s / 2, area.center().y() - s / 2, s, s);
    QPainterPath ground;
    ground.addRoundedRect(square.adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03), s * 0.18,
                          s * 0.18);
    painter.fillPath(ground, QColor(0x33, 0x33, 0x36));
    painter.strokePath(ground, QPen(QColor(0xf5, 0xd0, 0x20), s * 0.05));

    QFont font = drawing::letteringFont(drawing::kSerifLetteringFamily);
    font.setBold(true);
    // The letter box is inset 20 % at the sides and 16 % at top and bottom, so the letter stays
    // clear of the border.
    const QRectF box = square.adjusted(s * 0.2, s * 0.16, -s * 0.2, -s * 0.16);
    drawing::paintLettering(painter, {.text = QStringLiteral("T"),
                                      .font = font,
                                      .box = box,
                                      .fill = metalGradient(box.top(), box.bottom()),
                                      .outline = QPen(QColor(0x3a, 0x06, 0x02), s / 40)});
}

QIcon applicationIcon()
{
    return widgets::pictureIcon(kIcon);
}

} // namespace main_window
