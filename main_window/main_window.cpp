#include "main_window/main_window.h"

#include "main_window/artwork.h"
#include "main_window/layout.h"
#include "runtime/caption.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/twips.h"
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
      m_rules(m_controls, m_state),
      m_infoWindow([this] { return std::make_unique<info_window::InfoWindow>(this); })
{
    Module1::intSprache = 0;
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

    connect(information, &QAction::triggered, this, [this] { m_infoWindow.showModal(); });
    connect(english, &QAction::triggered, this, [this] { switchLanguage(1); });
    connect(german, &QAction::triggered, this, [this] { switchLanguage(0); });
}

void MainWindow::connectCommands()
{
    const auto button = [this](const char* name) {
        return centralWidget()->findChild<QPushButton*>(QString::fromUtf8(name));
    };
    connect(button("Command1"), &QPushButton::clicked, this, &MainWindow::reset);
    connect(button("Command2"), &QPushButton::clicked, this, &MainWindow::endProgram);
    connect(button("Command3"), &QPushButton::clicked, this,
            [this] { calc::calculate(m_state, *this); });
    connect(button("Command4"), &QPushButton::clicked, this, &MainWindow::showHelp);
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
    m_state.intRasse = 0;
    m_state.intProfession = 0;
    m_state.intPerson = 0;
    m_state.lngGesamt = 0;
    m_controls.label1->setText(text::pick(text::kResetPrompt));
}

void MainWindow::showHelp()
{
    showMessage(text::pick(text::kHelp));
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

void MainWindow::switchLanguage(qint16 language)
{
    Module1::intSprache = language;
    for (const text::Caption& row : text::kSwitchedCaptions) {
        runtime::setCaption(control(row.control), text::pick(row.text));
    }
    nameControlsForAssistiveTechnology();
}

void MainWindow::nameControlsForAssistiveTechnology()
{
    for (const text::Caption& row : text::kAccessibleNames)
        static_cast<QWidget*>(control(row.control))->setAccessibleName(text::pick(row.text));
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

void MainWindow::enablePerson(int index)
{
    m_controls.persons[std::size_t(index - 1)]->setEnabled(true);
}

void MainWindow::showMessage(const QString& text)
{
    runtime::showMessage(this, QString::fromUtf8(text::kAppTitle), text);
}

QString MainWindow::promptForText(const QString& prompt)
{
    return runtime::promptForText(this, prompt,
                                  {QString::fromUtf8(text::kAppTitle), text::pick(text::kOkButton),
                                   text::pick(text::kCancelButton)});
}

QLocale MainWindow::numberLocale() const
{
    // The default locale is the system's unless a test pins another.
    return QLocale();
}

} // namespace main_window
