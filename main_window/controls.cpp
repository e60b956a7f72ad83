/*
 * Builds the main window's controls from the kLayout table and files each one into MainControls by
 * its object name. Compile-time checks tie the layout to the preset, race and profession tables,
 * to the command buttons and to the focus order. As a result, the name lookups made while building
 * always find their target. buildControls creates rows in table order, parenting each inside its
 * frame, then chains the tab order from kFocusOrder.
 */
#include "main_window/controls.h"

#include "main_window/artwork.h"
#include "main_window/layout.h"
#include "main_window/option_names.h"
#include "main_window/presets.h"
#include "text/main_captions.h"
#include "widgets/caption.h"
#include "widgets/form_fonts.h"
#include "widgets/frame.h"
#include "widgets/picture_box.h"
#include "widgets/prompt_label.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QPushButton>

#include <string_view>

namespace main_window
{
namespace
{

// Pairs a layout name with a pointer-to-member of MainControls, so registerControl can store a
// button by table lookup instead of one branch per name.
struct NamedButton {
    const char* name;
    QPushButton* MainControls::*member;
};

constexpr auto kCommands = std::to_array<NamedButton>({
    {"Command1", &MainControls::resetButton},
    {"Command2", &MainControls::endButton},
    {"Command3", &MainControls::calculateButton},
    {"Command4", &MainControls::helpButton},
});

// Member pointers let placeNamed search tables of different row types by each table's own name
// field.
constexpr auto kPerson = &Preset::person;
constexpr auto kRaceName = &RaceOption::name;
constexpr auto kProfessionName = &ProfessionOption::name;

// Counts rows matching both kind and name; the checks below require exactly 1. Kept constexpr so
// static_assert can run it.
constexpr int layoutRows(std::string_view name, ControlKind kind)
{
    int rows = 0;
    for (const ControlSpec& row : kLayout)
        rows += row.kind == kind && name == row.name;
    return rows;
}

// Result lies in 0..3; 1 means the option belongs to exactly one of the preset, race and
// profession tables.
constexpr int tablesHolding(std::string_view name)
{
    return int(placeNamed(kPresets, kPerson, name).has_value()) +
           int(placeNamed(kRaceOptions, kRaceName, name).has_value()) +
           int(placeNamed(kProfessionOptions, kProfessionName, name).has_value());
}

// Every option of the layout stands for exactly one row of the preset and option tables, every
// row has exactly one option, and each table fills the frame that holds its options, so no
// handler can meet an empty slot.
constexpr bool optionsMatchTables()
{
    for (const ControlSpec& row : kLayout) {
        if (row.kind == ControlKind::Option && tablesHolding(row.name) != 1)
            return false;
    }
    // Generic lambda so one loop serves all three tables, each with its own name member.
    const auto eachOnce = [](const auto& table, auto name) {
        for (const auto& row : table) {
            if (layoutRows(row.*name, ControlKind::Option) != 1)
                return false;
        }
        return true;
    };
    return eachOnce(kPresets, kPerson) && eachOnce(kRaceOptions, kRaceName) &&
           eachOnce(kProfessionOptions, kProfessionName) &&
           kPresets.size() == MainControls{}.persons.size() &&
           optionsIn("Frame2") == kRaceOptions.size() &&
           optionsIn("Frame3") == kProfessionOptions.size();
}
static_assert(optionsMatchTables());

// A control's frame is a frame built before it, and the focus order names controls of the
// layout, so no control is built outside its window and no focus step is lost.
constexpr bool layoutIsConsistent()
{
    // Needed because buildControls finds a row's parent with findChild while building. A frame
    // listed later would not exist yet, so the lookup would return null.
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        if (!kLayout[i].frame)
            continue;
        bool frameBefore = false;
        for (std::size_t j = 0; j < i; ++j) {
            frameBefore = frameBefore || (kLayout[j].kind == ControlKind::Frame &&
                                          std::string_view(kLayout[j].name) == kLayout[i].frame);
        }
        if (!frameBefore)
            return false;
    }
    for (const char* name : kFocusOrder) {
        if (placeNamed(kLayout, &ControlSpec::name, name) == std::nullopt)
            return false;
    }
    return true;
}
static_assert(layoutIsConsistent());

// Guarantees that registerControl's static_casts meet a QPushButton or PromptLabel, and that every
// button member and the prompt of MainControls are set.
constexpr bool commandsInLayout()
{
    for (const NamedButton& command : kCommands) {
        if (layoutRows(command.name, ControlKind::Button) != 1)
            return false;
    }
    return layoutRows("Label1", ControlKind::Prompt) == 1;
}
static_assert(commandsInLayout());

// The banner's place in the layout is the size its drawing is made for.
static_assert([] {
    const ControlSpec& banner = kLayout[*placeNamed(kLayout, &ControlSpec::name, "Image1")];
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel; 338 × 178 pixels correspond to
    // 5070 × 2670 twips.
    return banner.kind == ControlKind::Picture &&
           widgets::twipsRect(banner.left, banner.top, banner.width, banner.height).size() ==
               kTitleBannerSize;
}());

QWidget* createControl(const ControlSpec& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Frame:
        return new widgets::Frame(parent);
    case ControlKind::Button:
        return new QPushButton(parent);
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        // Plain text, so captions holding characters like '<' show as written instead of as
        // markup.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Prompt:
        return new widgets::PromptLabel(parent);
    case ControlKind::Picture:
        return new widgets::PictureBox(parent, kTitleBanner);
    case ControlKind::Option:
        return new widgets::OptionButton(parent);
    }
    Q_UNREACHABLE();
}

QString designCaption(const char* name)
{
    return text::german(text::captionOf(name));
}

// qobject_cast separates options from all other controls. Options are tried against presets, then
// races, then professions. Races and professions are stored at calc::indexOf of their value, not
// at their table position, so the arrays are indexed by race or profession.
void registerControl(MainControls& controls, std::string_view name, QWidget* control)
{
    auto* option = qobject_cast<widgets::OptionButton*>(control);
    if (!option) {
        for (const NamedButton& command : kCommands) {
            if (name == command.name)
                controls.*command.member = static_cast<QPushButton*>(control);
        }
        if (name == "Label1")
            controls.prompt = static_cast<widgets::PromptLabel*>(control);
    } else if (const auto i = placeNamed(kPresets, kPerson, name)) {
        controls.persons[*i] = option;
    } else if (const auto r = placeNamed(kRaceOptions, kRaceName, name)) {
        controls.races[calc::indexOf(kRaceOptions[*r].race)] = option;
    } else if (const auto p = placeNamed(kProfessionOptions, kProfessionName, name)) {
        controls.professions[calc::indexOf(kProfessionOptions[*p].profession)] = option;
    }
}

} // namespace

MainControls buildControls(QWidget* client)
{
    MainControls controls;
    for (const ControlSpec& row : kLayout) {
        // A frame can sit inside another frame, since findChild searches all descendants of client
        // by default.
        QWidget* parent =
            row.frame ? client->findChild<QWidget*>(QString::fromUtf8(row.frame)) : client;
        QWidget* control = createControl(row, parent);
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(widgets::twipsRect(row.left, row.top, row.width, row.height));
        // Only Large rows set a font; the others inherit the font of their parent.
        if (row.font == FontKind::Large)
            control->setFont(widgets::largeFormFont());
        // Pictures show a drawing, not text, so they get no caption.
        if (row.kind != ControlKind::Picture)
            widgets::setCaption(control, designCaption(row.name));
        if (const auto* tip = text::findCaption(text::kTooltips, row.name))
            control->setToolTip(text::german(tip->text));
        registerControl(controls, row.name, control);
    }
    QWidget* previous = nullptr;
    // Each name is linked to the one before it; the first control only starts the chain.
    for (const char* name : kFocusOrder) {
        QWidget* current = client->findChild<QWidget*>(QString::fromUtf8(name));
        if (previous)
            QWidget::setTabOrder(previous, current);
        previous = current;
    }
    return controls;
}

} // namespace main_window
