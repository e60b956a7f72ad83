#pragma once

#include <QRadioButton>

namespace widgets
{

// An option of a frame. Choosing it, by a click or from code, unchooses the other options of the
// same frame and, when it was not chosen before, runs its handler at once (the chosen signal),
// also when it is disabled: handlers rely on this cascade. Unchoosing runs nothing.
class OptionButton : public QRadioButton
{
    Q_OBJECT
  public:
    explicit OptionButton(QWidget* frame);

    void choose();
    void unchoose();

  signals:
    void chosen();

  protected:
    void nextCheckState() override;
};

} // namespace widgets
