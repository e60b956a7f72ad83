#pragma once

#include "main_window/state_record.h"
#include "text/bitext.h"

#include <QMainWindow>

#include <memory>

namespace info_window
{
class InfoWindow;
}

namespace main_window
{

// frmTyrvaneLevel: the choice of race and profession, the calculation and its commands. It owns
// the language both windows show and announces each switch through languageChanged(), which
// everything that follows the language takes it from.
class MainWindow : public QMainWindow
{
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the window holds, read only by the tests and the benchmarks: they check the described
    // state record, the language and the information window's loading against what they drove
    // through the controls, which show none of them whole.
    const StateRecord& state() const { return m_state; }
    text::Language language() const { return m_language; }
    info_window::InfoWindow* loadedInfoWindow() const;

    // Centres the window before it is first shown.
    void setVisible(bool visible) override;

  signals:
    // The language menus switched the language, to the same one again too.
    void languageChanged(text::Language language);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls, the option rules and the information window's slot: only the window's own
    // code sees them.
    struct Parts;

    void createMenus();
    void connectCommands();
    void followLanguage();

    void reset();
    void calculate();
    void showHelp();
    void endProgram();
    void switchLanguage(text::Language language);
    void recaption();
    void nameControlsForAssistiveTechnology();
    // This window's control or menu entry of that name; stops the program when there is none.
    QObject& control(const char* name) const;
    QWidget& widget(const char* name) const;

    void showMessage(const BiText& message);
    void showMessage(const QString& text);
    QString promptForText(const BiText& prompt);

    text::Language m_language = text::Language::German;
    StateRecord m_state;
    std::unique_ptr<Parts> m_parts;
    bool m_centred = false;
};

} // namespace main_window
