#pragma once
// Keeps a text field on one line, as it looks: any run of white space (line
// breaks, tabs, blanks of other widths) becomes one blank, and control and
// format characters, which show as nothing, are dropped. Typed or pasted,
// the field then holds exactly what it shows.

#include <QValidator>

namespace horvane {

class OneLineTextValidator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;

    // Rewrites `input` so, moving `pos` with the characters before it; every
    // text is acceptable once rewritten.
    State validate(QString& input, int& pos) const override;
};

}  // namespace horvane
