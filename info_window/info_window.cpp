#include "info_window/info_window.h"

#include "info_window/banner.h"
#include "info_window/character_sheets.h"
#include "info_window/mage_sheets.h"
#include "widgets/announcement.h"
#include "widgets/form_fonts.h"
#include "widgets/frame.h"
#include "widgets/picture_box.h"
#include "widgets/twips.h"
#include "widgets/value_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace info_window
{
namespace
{

constexpr QRect rectOf(const Place& p)
{
    return widgets::twipsRect(p.left, p.top, p.width, p.height);
}

// The banner's place in the layout is the size its drawing is made for.
static_assert(rectOf(kSignatureBannerPlace).size() == kSignatureBannerSize);

constexpr bool isControl(std::string_view name)
{
    return name == kBackButtonName || name == kSignatureBannerName ||
           std::any_of(kShapes.begin(), kShapes.end(),
                       [name](const Outline& shape) { return name == shape.name; }) ||
           std::any_of(kFields.begin(), kFields.end(), [name](const Field& field) {
               return name == field.captionLabel || name == field.valueLabel;
           });
}

// Every accessible name is for a control of this window, so a misspelt name does not build.
static_assert(std::all_of(kAccessibleNames.begin(), kAccessibleNames.end(),
                          [](const AccessibleName& row) { return isControl(row.control); }));

template <class Label> Label* placeLabel(Label* label, const char* name, const QRect& rect)
{
    label->setObjectName(QString::fromUtf8(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(rect);
    return label;
}

// A text that wraps in the boxes is centred on its row, so that its second line stays clear of
// the row below and of the box's outline.
void centreOnRow(QLabel* label, const Place& row)
{
    const QFontMetrics metrics(label->font());
    const int height = metrics
                           .boundingRect(QRect(0, 0, label->width(), 100000),
                                         Qt::AlignLeft | Qt::TextWordWrap, label->text())
                           .height();
    label->move(label->x(), rectOf(row).top() - std::max(0, height - metrics.height()) / 2);
}

} // namespace

InfoWindow::InfoWindow(QWidget* parent, text::Language language)
    : widgets::FormDialog(parent), m_sheetLanguage(language)
{
    setObjectName(QStringLiteral("frmCharakterinformation"));
    setWindowTitle(QStringLiteral("Charakterinformation"));
    setFont(widgets::defaultFormFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(widgets::pixels(kClientWidth), widgets::pixels(kClientHeight));
    auto* bar = new QMenuBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setClientArea(client);

    buildControls(client);
    buildMenus(bar);
    load(language);
}

void InfoWindow::buildControls(QWidget* client)
{
    // Outlines first, so they stay behind the labels they group.
    for (const Outline& shape : kShapes) {
        auto* outline = new widgets::Outline(client);
        outline->setObjectName(QString::fromUtf8(shape.name));
        outline->setGeometry(rectOf(shape.place));
    }

    // At the default font two captions ("Profession", "Experience points"), "(b.accident)" and
    // the levels with a spell count are wider than their labels. So a label in the boxes is two
    // lines high, which its text fills only when it wraps; a caption reaches to the value label
    // beside it and a value label takes the free room on its right. Labels are transparent, so a
    // second line may reach into the row below.
    const int twoLines =
        std::max(widgets::pixels(kRowPitch),
                 QFontMetrics(font())
                     .boundingRect(QRect(), Qt::AlignLeft, QStringLiteral("Ag\nAg"))
                     .height());
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field& field = kFields[i];
        QRect caption = rectOf(field.captionPlace);
        QRect value = rectOf(field.valuePlace);
        if (i != kNoteField) {
            caption.setRight(value.left() - 1);
            value.setWidth(value.width() + widgets::pixels(kValueRoom));
            caption.setHeight(twoLines);
            value.setHeight(twoLines);
        }
        m_captions[i] = placeLabel(new QLabel(client), field.captionLabel, caption);
        m_captions[i]->setText(text::german(field.caption));
        // Created in the order of a sheet's texts, so that Tab reads them in that order.
        m_values[i] =
            placeLabel(new widgets::ValueLabel(client, m_captions[i]), field.valueLabel, value);
    }
    m_values[kNoteField]->setValue(QString::fromUtf8(kNoFurtherNotes));

    auto* back = new QPushButton(QStringLiteral("Zurück"), client);
    back->setObjectName(QString::fromUtf8(kBackButtonName));
    back->setGeometry(rectOf(kBackButtonPlace));
    connect(back, &QPushButton::clicked, this, &InfoWindow::hide);
    // The window opens with the button in focus, as before its values could take it; Tab goes on
    // to the first value.
    back->setFocus();
    for (std::size_t i = 0; i + 1 < kFieldCount; ++i)
        setTabOrder(m_values[i], m_values[i + 1]);
    setTabOrder(m_values[kNoteField], back);

    auto* banner = new widgets::PictureBox(client, kSignatureBanner);
    banner->setObjectName(QString::fromUtf8(kSignatureBannerName));
    banner->setGeometry(rectOf(kSignatureBannerPlace));

    m_announcement = new widgets::Announcement(this);
    m_announcement->setObjectName(QStringLiteral("sheetAnnouncement"));
}

void InfoWindow::buildMenus(QMenuBar* bar)
{
    const auto addMenu = [bar](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromUtf8(name));
        return menu;
    };
    const auto addEntry = [](auto* owner, const char* name, const char* caption) {
        QAction* action = owner->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };

    m_characterMenu = addMenu("mnuWaehle", text::german(kCharacterMenuCaption));
    QMenu* npc = addMenu("mnuNPC", QStringLiteral("Nicht Spieler Charaktere"));
    for (const CharacterSheet& sheet : kCharacterSheets) {
        QMenu* menu = sheet.menu == CharacterMenu::Choosable ? m_characterMenu : npc;
        connect(addEntry(menu, sheet.entry, sheet.caption), &QAction::triggered, this,
                [this, &sheet] { showCharacterSheet(sheet); });
    }

    QMenu* mages = addMenu("mnumagierinfo", QStringLiteral("Magier Informationen"));
    for (const MageSheet& sheet : kMageSheets) {
        connect(addEntry(mages, sheet.entry, sheet.caption), &QAction::triggered, this,
                [this, &sheet] { showMageSheet(sheet); });
    }

    // The entry without a caption does nothing; disabled, the keyboard passes over it and a screen
    // reader does not stop on a blank.
    addEntry(bar, "mnuleer", "")->setEnabled(false);
    connect(addEntry(bar, "mnuHilfe", "Hilfe"), &QAction::triggered, this,
            &InfoWindow::showHelpNote);
}

void InfoWindow::load(text::Language language)
{
    m_characterMenu->setTitle(text::pick(kCharacterMenuCaption, language));
    for (const AccessibleName& row : kAccessibleNames)
        control(row.control).setAccessibleName(text::pick(row.name, language));
    // The six captions that read the same in both languages are written too; that changes
    // nothing.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        m_captions[i]->setText(text::pick(kFields[i].caption, language));
        if (i != kNoteField)
            centreOnRow(m_captions[i], kFields[i].captionPlace);
    }
}

QWidget& InfoWindow::control(const char* name) const
{
    auto* found = findChild<QWidget*>(QString::fromUtf8(name));
    if (!found)
        qFatal("frmCharakterinformation has no control named %s", name);
    return *found;
}

void InfoWindow::showCharacterSheet(const CharacterSheet& sheet)
{
    for (std::size_t i = 0; i < kFieldCount; ++i)
        setValue(i, text::pick(sheet.fields[i], m_sheetLanguage));
    announceSheet();
}

void InfoWindow::showMageSheet(const MageSheet& sheet)
{
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (i != kProfessionField && i != kNoteField)
            setValue(i, QString());
    }
    setValue(kProfessionField, text::pick(sheet.profession, m_sheetLanguage));
    const auto pick = [this](const BiText& t) { return text::pick(t, m_sheetLanguage); };
    const QString note = pick(sheet.ability) + QStringLiteral("\n\n") + pick(kHeadingBefore) +
                         pick(sheet.pronoun) + pick(kHeadingAfter) + u'\n' + pick(sheet.order) +
                         u'\n' + pick(sheet.closing);
    setValue(kNoteField, note);
    announceSheet();
}

void InfoWindow::showHelpNote()
{
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (i != kNoteField)
            setValue(i, QString());
    }
    setValue(kNoteField, text::pick(kHelpNote, m_sheetLanguage));
    announceSheet();
}

void InfoWindow::setValue(std::size_t field, const QString& text)
{
    m_values[field]->setValue(text);
    if (field != kNoteField)
        centreOnRow(m_values[field], kFields[field].valuePlace);
}

void InfoWindow::announceSheet()
{
    QStringList readings;
    widgets::ValueLabel* first = nullptr;
    for (widgets::ValueLabel* value : m_values) {
        if (value->text().isEmpty())
            continue;
        readings.append(value->reading());
        if (!first)
            first = value;
    }
    // A value that the new sheet left empty can no longer hold the focus: it goes to the sheet's
    // first value. The note is never empty, so there is one.
    QWidget* focus = focusWidget();
    if (focus && focus->focusPolicy() == Qt::NoFocus && first)
        first->setFocus(Qt::OtherFocusReason);
    m_announcement->announce(readings.join(u'\n'));
}

} // namespace info_window
