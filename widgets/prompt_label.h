#pragma once

#include <QLabel>

namespace widgets
{

// A label that tells the user what to do next. Assistive technology sees it as a notification and
// hears each new instruction as one appearing: screen readers do not speak a label whose name
// changes, but they do speak a notification that is shown.
class PromptLabel : public QLabel
{
    Q_OBJECT
  public:
    explicit PromptLabel(QWidget* parent);

    // Shows the instruction, announced when it differs from the one on show.
    void setPrompt(const QString& prompt);
};

} // namespace widgets
