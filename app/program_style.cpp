#include "app/program_style.h"

#include "app/circle_cache.h"
#include "app/contrast.h"
#include "app/deferred_icon.h"

#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <utility>
#include <vector>

namespace app
{
namespace
{

// A ring one pixel wide covers the pixels on its slants only in part at scale 1, which pales
// them; its colour aims higher than the 3:1 those pixels must reach.
constexpr double kRingContrast = 4.5;

// What an option circle's picture depends on besides its size: the colours it is drawn in.
struct CircleColours {
    QColor fill;
    QColor ring;
    QColor dotOutline; // invalid when the option is not chosen
    QColor dotFill;
};

// The outline Fusion gives a control with the keyboard focus, from the palette's highlight.
QColor focusOutline(const QColor& highlight)
{
    QColor outline = highlight.darker(125);
    if (outline.value() > 160)
        outline.setHsl(outline.hue(), outline.saturation(), 160);
    return outline;
}

bool showsKeyboardFocus(QStyle::State state)
{
    return (state & QStyle::State_HasFocus) && (state & QStyle::State_KeyboardFocusChange);
}

// What an option circle's colours are weighed from: the palette's colours and the circle's state.
struct CircleInputs {
    QColor window;
    QColor base;
    QColor windowText;
    QColor text;
    QColor highlight;
    bool sunken = false;
    bool on = false;
    bool focusShown = false;

    bool operator==(const CircleInputs&) const = default;
};

CircleInputs circleInputs(const QStyleOption& option)
{
    const QPalette& palette = option.palette;
    return {.window = palette.color(QPalette::Window),
            .base = palette.color(QPalette::Base),
            .windowText = palette.color(QPalette::WindowText),
            .text = palette.color(QPalette::Text),
            .highlight = palette.color(QPalette::Highlight),
            .sunken = bool(option.state & QStyle::State_Sunken),
            .on = bool(option.state & QStyle::State_On),
            .focusShown = showsKeyboardFocus(option.state)};
}

// Fusion's colours, except where a ring, a focus outline or a dot would not stand out from what
// it is drawn on: dark palettes give a ring darker than the ground, light ones a faint grey.
CircleColours circleColours(const CircleInputs& inputs)
{
    const QColor& window = inputs.window;
    const QColor& base = inputs.base;
    CircleColours colours;
    if (inputs.sunken) {
        // A pressed circle is filled with 15 % of the text colour.
        const QColor& text = inputs.windowText;
        const auto merged = [](int ground, int ink) { return ground * 85 / 100 + ink * 15 / 100; };
        colours.fill = QColor(merged(base.red(), text.red()), merged(base.green(), text.green()),
                              merged(base.blue(), text.blue()));
    } else {
        colours.fill = base;
    }
    const QColor preferredRing =
        inputs.focusShown ? focusOutline(inputs.highlight) : window.darker(150);
    colours.ring = standingOut(preferredRing, {window, colours.fill}, kRingContrast);
    if (inputs.on) {
        const QColor dot = inputs.text.darker(120);
        colours.dotOutline = dot;
        colours.dotOutline.setAlpha(200);
        colours.dotFill = dot;
        colours.dotFill.setAlpha(180);
        const QColor shown = blendedOver(colours.dotFill, colours.fill);
        if (contrastRatio(shown, colours.fill) < kNonTextContrast) {
            colours.dotFill = standingOut(shown, {colours.fill}, kNonTextContrast);
            colours.dotOutline = colours.dotFill;
        }
    }
    return colours;
}

// A circle filling the square box, its ring one pixel wide inside the box's edge, and the chosen
// option's dot in its middle.
void drawCircle(QPainter& painter, const QRectF& box, const CircleColours& colours)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre = box.center();
    const qreal ringRadius = box.width() / 2 - 0.5;
    painter.setPen(QPen(colours.ring, 1.0));
    painter.setBrush(colours.fill);
    painter.drawEllipse(centre, ringRadius, ringRadius);
    if (!colours.dotFill.isValid())
        return;
    const qreal dotRadius = ringRadius / 2.32;
    painter.setPen(QPen(colours.dotOutline, 1.0));
    painter.setBrush(colours.dotFill);
    painter.drawEllipse(centre, dotRadius, dotRadius);
}

// What the circle's pixels depend on besides its size and scale.
QString circleLook(const CircleColours& colours)
{
    const auto rgba = [](const QColor& colour) { return QString::number(colour.rgba(), 16); };
    return QStringLiteral("%1-%2-%3-%4")
        .arg(rgba(colours.fill), rgba(colours.ring), rgba(colours.dotOutline),
             rgba(colours.dotFill));
}

} // namespace

struct ProgramStyle::WeighedCircles {
    // A palette has a few states of circles; the list starts again should palettes keep changing.
    static constexpr std::size_t kMostKept = 64;
    std::vector<std::pair<CircleInputs, CircleColours>> kept;

    const CircleColours& colours(const CircleInputs& inputs)
    {
        const auto found = std::find_if(kept.begin(), kept.end(), [&inputs](const auto& entry) {
            return entry.first == inputs;
        });
        if (found != kept.end())
            return found->second;
        if (kept.size() >= kMostKept)
            kept.clear();
        kept.emplace_back(inputs, circleColours(inputs));
        return kept.back().second;
    }
};

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStringLiteral("Fusion")), m_weighedCircles(std::make_unique<WeighedCircles>())
{
}

ProgramStyle::~ProgramStyle() = default;

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return deferredStandardIcon(baseStyle(), icon);
    return QProxyStyle::standardIcon(icon, option, widget);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect &&
        (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QLabel*>(widget))) {
        drawFocusFrame(option, painter, widget);
        return;
    }
    if (element != PE_IndicatorRadioButton || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const int side = std::min(option->rect.width(), option->rect.height());
    const CircleColours colours = m_weighedCircles->colours(circleInputs(*option));
    drawCachedCircle(*painter, option->rect.topLeft(), side, circleLook(colours),
                     [&colours](QPainter& circlePainter, const QRectF& box) {
                         drawCircle(circlePainter, box, colours);
                     });
}

void ProgramStyle::drawFocusFrame(const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    // Fusion's frame is a faint tint with an outline at a third of its opacity; the outline is
    // drawn again, solid, in a colour that stands out from the window.
    QProxyStyle::drawPrimitive(PE_FrameFocusRect, option, painter, widget);
    if (!(option->state & State_KeyboardFocusChange))
        return;
    const QColor window = option->palette.color(QPalette::Window);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    painter->setPen(standingOut(focusOutline(option->palette.color(QPalette::Highlight)), {window},
                                kNonTextContrast));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(option->rect.adjusted(0, 0, -1, -1), 1, 1);
    painter->restore();
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    if (element == CE_RadioButton) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            drawOption(*button, painter, widget);
            return;
        }
    }
    if (element == CE_MenuBarItem && (option->state & State_Selected)) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem highlighted = *item;
            highlighted.state |= State_Sunken;
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawOption(const QStyleOptionButton& option, QPainter* painter,
                              const QWidget* widget) const
{
    // Fusion places the parts itself and would not see a circle fitted to a low option.
    QStyleOptionButton part = option;
    part.rect = subElementRect(SE_RadioButtonIndicator, &option, widget);
    drawPrimitive(PE_IndicatorRadioButton, &part, painter, widget);
    part.rect = subElementRect(SE_RadioButtonContents, &option, widget);
    drawControl(CE_RadioButtonLabel, &part, painter, widget);
    if (option.state & State_HasFocus) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(option);
        frame.rect = subElementRect(SE_RadioButtonFocusRect, &option, widget);
        drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
    }
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    // A circle as high as its option would meet the option's edges, where a fractional screen
    // scale cuts a sliver off: a lower option gets a circle one pixel lower than itself, on the
    // same vertical axis as the full-size circles above it.
    const int room = option->rect.height() - 1;
    if (element != SE_RadioButtonIndicator || rect.height() <= room || room <= 0)
        return rect;
    QRect fitted(0, 0, room, room);
    fitted.moveCenter(rect.center());
    fitted.moveTop(option->rect.top() + (option->rect.height() - room) / 2);
    return fitted;
}

} // namespace app
