#include "ui/upper_case_validator.h"

namespace vyr {

QValidator::State TUpperCaseValidator::validate(QString &input, int &) const
{
    // One-for-one only: a letter whose capital is longer (ß) stays as typed, so the
    // text never grows and the cursor position stays right.
    for (QChar &c : input)
        c = c.toUpper();
    return Acceptable;
}

} // namespace vyr
