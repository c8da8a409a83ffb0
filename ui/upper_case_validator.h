#pragma once
// The search box turns letters into upper case as they are typed or pasted. Done in
// the validator, in place and one character for one, the box changes its text once
// per edit (one reload) and keeps the cursor where it was.
#include <QValidator>

namespace vyr {

class TUpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

} // namespace vyr
