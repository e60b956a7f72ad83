#pragma once

#include "calc/calculation.h"
#include "info_window/info_window.h"
#include "main_window/controls.h"
#include "main_window/option_rules.h"
#include "runtime/form_dialog.h"

#include <QMainWindow>

namespace main_window
{

// frmTyrvaneLevel: the choice of race and profession, the calculation and its commands.
class MainWindow : public QMainWindow, private calc::CalculationHost
{
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const calc::StateRecord& state() const { return m_state; }
    info_window::InfoWindow* loadedInfoWindow() const { return m_infoWindow.loaded(); }

    // Centres the window before it is first shown.
    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createMenus();
    void connectCommands();

    void reset();
    void showHelp();
    void endProgram();
    void switchLanguage(qint16 language);
    void nameControlsForAssistiveTechnology();
    QObject* control(const char* name) const;

    void enablePerson(int index) override;
    void showMessage(const QString& text) override;
    QString promptForText(const QString& prompt) override;
    QLocale numberLocale() const override;

    calc::StateRecord m_state;
    MainControls m_controls;
    OptionRules m_rules;
    runtime::FormSlot<info_window::InfoWindow> m_infoWindow;
    bool m_centred = false;
};

} // namespace main_window
