#include "main_window/main_window.h"

#include "main_window/artwork.h"
#include "main_window/layout.h"
#include "main_window/window_parts.h"
#include "text/main_captions.h"
#include "text/messages.h"
#include "widgets/caption.h"
#include "widgets/dialogs.h"
#include "widgets/form_fonts.h"
#include "widgets/modality.h"
#include "widgets/twips.h"
#include "widgets/window_state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <string_view>

namespace main_window
{
namespace
{

// The entries of the menu bar, left to right.
constexpr const char* kInformationMenu = "mnuSpezial";
constexpr const char* kEnglishMenu = "mnuenglish";
constexpr const char* kGermanMenu = "mnudeutsch";

constexpr bool inLayout(std::string_view name)
{
    return std::any_of(kLayout.begin(), kLayout.end(),
                       [name](const ControlSpec& row) { return name == row.name; });
}

constexpr bool isMenuEntry(std::string_view name)
{
    return name == kInformationMenu || name == kEnglishMenu || name == kGermanMenu;
}

// Every row of a text table names a control of this window, so a misspelt name does not build.
template <std::size_t N>
constexpr bool allNamed(const std::array<text::Caption, N>& table, bool (*exists)(std::string_view))
{
    return std::all_of(table.begin(), table.end(),
                       [exists](const text::Caption& row) { return exists(row.control); });
}
static_assert(allNamed(text::kSwitchedCaptions,
                       [](std::string_view name) { return inLayout(name) || isMenuEntry(name); }));
static_assert(allNamed(text::kFixedCaptions, inLayout));
static_assert(allNamed(text::kTooltips, inLayout));
static_assert(allNamed(text::kAccessibleNames, inLayout));

// Read at compile time: a name missing from the table does not build.
constexpr BiText kInformationCaption =
    text::findCaption(text::kSwitchedCaptions, kInformationMenu)->text;

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_parts(std::make_unique<Parts>(m_state, [this] {
          auto info = std::make_unique<info_window::InfoWindow>(this, m_language);
          // A loaded information window keeps the captions of its load; only its sheets follow.
          connect(this, &MainWindow::languageChanged, info.get(),
                  &info_window::InfoWindow::setSheetLanguage);
          return info;
      }))
{
    setObjectName(QStringLiteral("frmTyrvaneLevel"));
    setWindowTitle(QString::fromUtf8(text::kMainTitle));
    // The name docks and task bars show for the window.
    setWindowIconText(QString::fromUtf8(text::kAppTitle));
    setWindowIcon(applicationIcon());
    setFont(widgets::defaultFormFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(widgets::pixels(kClientWidth), widgets::pixels(kClientHeight));
    setCentralWidget(client);
    m_parts->controls = buildControls(client);
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (std::size_t i = 0; i < text::kSwitchedCaptions.size(); ++i)
        m_parts->captioned[i] = &control(text::kSwitchedCaptions[i].control);
    widgets::keepNormalState(this);

    nameControlsForAssistiveTechnology();

    m_parts->rules.connectHandlers();
    connectCommands();
    followLanguage();
}

MainWindow::~MainWindow() = default;

info_window::InfoWindow* MainWindow::loadedInfoWindow() const
{
    return m_parts->infoWindow.loaded();
}

void MainWindow::createMenus()
{
    const auto addEntry = [this](const char* name, const QString& caption) {
        auto* action = menuBar()->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };
    QAction* information = addEntry(kInformationMenu, text::german(kInformationCaption));
    QAction* english = addEntry(kEnglishMenu, QStringLiteral("English"));
    QAction* german = addEntry(kGermanMenu, QStringLiteral("Deutsch"));

    // The modal window runs its own event loop: opened from the event loop rather than inside the
    // trigger, the menu bar (or an accessibility call) that asked for it returns first.
    connect(information, &QAction::triggered, this, widgets::unlessBlocked(this, [this] {
                // Chosen by the keyboard, the menu bar has the focus. The control that had it
                // before gets it back when the menu closes; when the window closes, it shows it as
                // after any keyboard move, so the user sees where they are.
                const bool byKeyboard = menuBar()->hasFocus();
                m_parts->infoWindow.showModalSoon(this, [this, byKeyboard] {
                    if (byKeyboard)
                        setAttribute(Qt::WA_KeyboardFocusChange);
                });
            }));
    connect(english, &QAction::triggered, this,
            widgets::unlessBlocked(this, [this] { switchLanguage(text::Language::English); }));
    connect(german, &QAction::triggered, this,
            widgets::unlessBlocked(this, [this] { switchLanguage(text::Language::German); }));
    // Assistive technology can ask an entry to show its menu, which highlights it, past the
    // modal window that keeps the mouse and keyboard from the menu bar: the highlight is taken
    // back, as the entry would not take it from a click.
    connect(menuBar(), &QMenuBar::hovered, this, [this] {
        if (widgets::isBlockedByModalWindow(*this))
            menuBar()->setActiveAction(nullptr);
    });
}

void MainWindow::connectCommands()
{
    const MainControls& controls = m_parts->controls;
    const auto onClicked = [this](QPushButton* button, void (MainWindow::*command)()) {
        connect(button, &QPushButton::clicked, this,
                widgets::unlessBlocked(this, [this, command] { (this->*command)(); }));
    };
    onClicked(controls.resetButton, &MainWindow::reset);
    onClicked(controls.endButton, &MainWindow::endProgram);
    onClicked(controls.calculateButton, &MainWindow::calculate);
    onClicked(controls.helpButton, &MainWindow::showHelp);
}

// The window's captions and the prompts that later clicks write follow a switch at once;
// messages read the language when they are shown, and the information window follows from its
// load on.
void MainWindow::followLanguage()
{
    connect(this, &MainWindow::languageChanged, this,
            [this](text::Language language) { m_parts->rules.setLanguage(language); });
    connect(this, &MainWindow::languageChanged, this, &MainWindow::recaption);
}

void MainWindow::reset()
{
    // Enable first, then unchoose; unchoosing runs no handler.
    const auto restore = [](const auto& options) {
        for (widgets::OptionButton* option : options)
            option->setEnabled(true);
        for (widgets::OptionButton* option : options)
            option->unchoose();
    };
    const MainControls& controls = m_parts->controls;
    restore(controls.persons);
    restore(controls.races);
    restore(controls.professions);
    m_state.race.reset();
    m_state.profession.reset();
    m_state.personIndex = 0;
    m_state.total = 0;
    controls.prompt->setPrompt(text::pick(text::kResetPrompt, m_language));
}

void MainWindow::showHelp()
{
    showMessage(text::kHelp);
}

void MainWindow::endProgram()
{
    // Hidden but loaded windows go too.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::setVisible(bool visible)
{
    if (visible && !m_centred) {
        widgets::placeOnScreen(this, centralWidget());
        m_centred = true;
    }
    QMainWindow::setVisible(visible);
}

void MainWindow::switchLanguage(text::Language language)
{
    m_language = language;
    emit languageChanged(language);
}

void MainWindow::recaption()
{
    for (std::size_t i = 0; i < text::kSwitchedCaptions.size(); ++i)
        widgets::setCaption(m_parts->captioned[i],
                            text::pick(text::kSwitchedCaptions[i].text, m_language));
    nameControlsForAssistiveTechnology();
}

void MainWindow::nameControlsForAssistiveTechnology()
{
    for (const text::Caption& row : text::kAccessibleNames)
        widget(row.control).setAccessibleName(text::pick(row.text, m_language));
}

QWidget& MainWindow::widget(const char* name) const
{
    // Only this window's own controls: the information window is a child too and has controls
    // of the same names.
    auto* found = centralWidget()->findChild<QWidget*>(QString::fromUtf8(name));
    if (!found)
        qFatal("frmTyrvaneLevel has no control named %s", name);
    return *found;
}

QObject& MainWindow::control(const char* name) const
{
    if (isMenuEntry(name)) {
        auto* entry =
            menuBar()->findChild<QAction*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
        if (!entry)
            qFatal("frmTyrvaneLevel has no menu entry named %s", name);
        return *entry;
    }
    return widget(name);
}

void MainWindow::showMessage(const BiText& message)
{
    showMessage(text::pick(message, m_language));
}

void MainWindow::showMessage(const QString& text)
{
    widgets::showMessage(this, QStringLiteral("messageBox"), QString::fromUtf8(text::kAppTitle),
                         text);
}

QString MainWindow::promptForText(const BiText& prompt)
{
    return widgets::promptForText(
        this, QStringLiteral("levelPrompt"), text::pick(prompt, m_language),
        {QString::fromUtf8(text::kAppTitle), text::pick(text::kOkButton, m_language),
         text::pick(text::kCancelButton, m_language)});
}

} // namespace main_window
