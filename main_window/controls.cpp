#include "main_window/controls.h"

#include "calc/codes.h"
#include "main_window/artwork.h"
#include "main_window/layout.h"
#include "main_window/presets.h"
#include "runtime/caption.h"
#include "runtime/fonts.h"
#include "runtime/frame.h"
#include "runtime/picture_box.h"
#include "runtime/twips.h"
#include "text/main_captions.h"

#include <QLabel>
#include <QPushButton>

namespace main_window
{
namespace
{

QWidget* createControl(const ControlSpec& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Frame:
        return new runtime::Frame(parent);
    case ControlKind::Button:
        return new QPushButton(parent);
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Picture:
        return new runtime::PictureBox(parent, kTitleBanner);
    case ControlKind::Option:
        return new runtime::OptionButton(parent);
    }
    return nullptr;
}

QString designCaption(std::string_view name)
{
    if (const auto* row = text::findCaption(text::kSwitchedCaptions, name))
        return text::german(row->text);
    if (const auto* row = text::findCaption(text::kFixedCaptions, name))
        return text::german(row->text);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

template <class Table, class Name>
int placeIn(const Table& table, std::string_view name, Name nameOf)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (name == nameOf(table[i]))
            return int(i);
    }
    return -1;
}

void registerOption(MainControls& controls, std::string_view name, runtime::OptionButton* option)
{
    if (int i = placeIn(kPresets, name, [](const Preset& p) { return p.person; }); i >= 0)
        controls.persons[std::size_t(i)] = option;
    else if (int r =
                 placeIn(calc::kRaces, name, [](const calc::OptionCode& c) { return c.option; });
             r >= 0)
        controls.races[std::size_t(r)] = option;
    else if (int p = placeIn(calc::kProfessions, name,
                             [](const calc::OptionCode& c) { return c.option; });
             p >= 0)
        controls.professions[std::size_t(p)] = option;
}

} // namespace

MainControls buildControls(QWidget* client)
{
    MainControls controls;
    for (const ControlSpec& row : kLayout) {
        QWidget* parent =
            row.frame ? client->findChild<QWidget*>(QString::fromUtf8(row.frame)) : client;
        QWidget* control = createControl(row, parent);
        const QString name = QString::fromUtf8(row.name);
        control->setObjectName(name);
        control->setGeometry(runtime::twipsRect(row.left, row.top, row.width, row.height));
        if (row.font == FontKind::SansSerif975)
            control->setFont(runtime::sansSerif975());
        if (row.kind != ControlKind::Picture)
            runtime::setCaption(control, designCaption(row.name));
        if (const auto* tip = text::findCaption(text::kTooltips, row.name))
            control->setToolTip(text::german(tip->text));
        if (row.kind == ControlKind::Option)
            registerOption(controls, row.name, static_cast<runtime::OptionButton*>(control));
        if (row.kind == ControlKind::Label && name == u"Label1")
            controls.label1 = static_cast<QLabel*>(control);
    }
    QWidget* previous = nullptr;
    for (const char* name : kFocusOrder) {
        QWidget* current = client->findChild<QWidget*>(QString::fromUtf8(name));
        if (previous)
            QWidget::setTabOrder(previous, current);
        previous = current;
    }
    return controls;
}

} // namespace main_window
