#pragma once

#include "info_window/info_window.h"
#include "main_window/controls.h"
#include "main_window/option_rules.h"
#include "main_window/state_record.h"
#include "text/bitext.h"
#include "text/main_captions.h"
#include "widgets/form_dialog.h"

#include <QMainWindow>

namespace main_window
{

// frmTyrvaneLevel: the choice of race and profession, the calculation and its commands. It owns
// the language both windows show and hands it on: to the option rules and a loaded information
// window when it switches, to the information window when it loads it.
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
    info_window::InfoWindow* loadedInfoWindow() const { return m_infoWindow.loaded(); }

    // Centres the window before it is first shown.
    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createMenus();
    void connectCommands();

    void reset();
    void calculate();
    void showHelp();
    void endProgram();
    void switchLanguage(text::Language language);
    void nameControlsForAssistiveTechnology();
    // This window's control or menu entry of that name; stops the program when there is none.
    QObject& control(const char* name) const;
    QWidget& widget(const char* name) const;

    void showMessage(const BiText& message);
    void showMessage(const QString& text);
    QString promptForText(const BiText& prompt);

    text::Language m_language = text::Language::German;
    StateRecord m_state;
    MainControls m_controls;
    // What the language menus caption, in the order of the caption table.
    std::array<QObject*, text::kSwitchedCaptions.size()> m_captioned{};
    OptionRules m_rules;
    widgets::FormSlot<info_window::InfoWindow> m_infoWindow;
    bool m_centred = false;
};

} // namespace main_window
