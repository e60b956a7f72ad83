#include "main_window/main_window.h"

#include "main_window/artwork.h"
#include "main_window/layout.h"
#include "runtime/caption.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/twips.h"
#include "runtime/window_state.h"
#include "text/main_captions.h"
#include "text/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace main_window
{

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_rules(m_controls, m_state, m_language),
      m_infoWindow([this] { return std::make_unique<info_window::InfoWindow>(this, m_language); })
{
    setObjectName(QStringLiteral("frmTyrvaneLevel"));
    setWindowTitle(QString::fromUtf8(text::kMainTitle));
    // The name docks and task bars show for the window.
    setWindowIconText(QString::fromUtf8(text::kAppTitle));
    setWindowIcon(applicationIcon());
    setFont(runtime::defaultFormFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(runtime::pixels(kClientWidth), runtime::pixels(kClientHeight));
    setCentralWidget(client);
    m_controls = buildControls(client);
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    runtime::keepNormalState(this);

    nameControlsForAssistiveTechnology();

    m_rules.connectHandlers();
    connectCommands();
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    const auto addEntry = [this](const char* name, const QString& caption) {
        auto* action = menuBar()->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };
    QAction* information = addEntry(
        "mnuSpezial", text::german(text::findCaption(text::kSwitchedCaptions, "mnuSpezial")->text));
    QAction* english = addEntry("mnuenglish", QStringLiteral("English"));
    QAction* german = addEntry("mnudeutsch", QStringLiteral("Deutsch"));

    // The modal window runs its own event loop: opened from the event loop rather than inside the
    // trigger, the menu bar (or an accessibility call) that asked for it returns first.
    connect(information, &QAction::triggered, this, [this] {
        // Chosen by the keyboard, the menu bar has the focus. The control that had it before gets
        // it back when the menu closes; when the window closes, it shows it as after any keyboard
        // move, so the user sees where they are.
        const bool byKeyboard = menuBar()->hasFocus();
        m_infoWindow.showModalSoon(this, [this, byKeyboard] {
            if (byKeyboard)
                setAttribute(Qt::WA_KeyboardFocusChange);
        });
    });
    connect(english, &QAction::triggered, this,
            [this] { switchLanguage(text::Language::English); });
    connect(german, &QAction::triggered, this, [this] { switchLanguage(text::Language::German); });
}

void MainWindow::connectCommands()
{
    connect(m_controls.resetButton, &QPushButton::clicked, this, &MainWindow::reset);
    connect(m_controls.endButton, &QPushButton::clicked, this, &MainWindow::endProgram);
    connect(m_controls.calculateButton, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(m_controls.helpButton, &QPushButton::clicked, this, &MainWindow::showHelp);
}

void MainWindow::reset()
{
    // Enable first, then unchoose; unchoosing runs no handler.
    const auto restore = [](const auto& options) {
        for (runtime::OptionButton* option : options)
            option->setEnabled(true);
        for (runtime::OptionButton* option : options)
            option->unchoose();
    };
    restore(m_controls.persons);
    restore(m_controls.races);
    restore(m_controls.professions);
    m_state.raceCode = 0;
    m_state.professionCode = 0;
    m_state.personIndex = 0;
    m_state.total = 0;
    m_controls.prompt->setPrompt(text::pick(text::kResetPrompt, m_language));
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
        runtime::centreOnScreen(this);
        m_centred = true;
    }
    QMainWindow::setVisible(visible);
}

void MainWindow::switchLanguage(text::Language language)
{
    m_language = language;
    for (const text::Caption& row : text::kSwitchedCaptions)
        runtime::setCaption(control(row.control), text::pick(row.text, m_language));
    nameControlsForAssistiveTechnology();
}

void MainWindow::nameControlsForAssistiveTechnology()
{
    for (const text::Caption& row : text::kAccessibleNames)
        static_cast<QWidget*>(control(row.control))
            ->setAccessibleName(text::pick(row.text, m_language));
}

QObject* MainWindow::control(const char* name) const
{
    // Only this window's own controls and menu entries: the information window is a child too
    // and has controls of the same names.
    const QString objectName = QString::fromUtf8(name);
    if (auto* widget = centralWidget()->findChild<QWidget*>(objectName))
        return widget;
    return menuBar()->findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

void MainWindow::showMessage(const BiText& message)
{
    showMessage(text::pick(message, m_language));
}

void MainWindow::showMessage(const QString& text)
{
    runtime::showMessage(this, QString::fromUtf8(text::kAppTitle), text);
}

QString MainWindow::promptForText(const BiText& prompt)
{
    return runtime::promptForText(this, text::pick(prompt, m_language),
                                  {QString::fromUtf8(text::kAppTitle),
                                   text::pick(text::kOkButton, m_language),
                                   text::pick(text::kCancelButton, m_language)});
}

} // namespace main_window
