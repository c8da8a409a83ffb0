#pragma once
// The toolkit's whole-number conversion, as the suite's routines use it.
#include <QString>

namespace vyr {

// The conversion error's message for `text`: 'X' is not a valid integer value.
QString MensagemInteiroInvalido(const QString &text);

// Converts an optional sign followed by decimal digits that fit 32 bits; anything
// else (blanks, other characters, the empty text, too large a number) raises
// vyr::Erro with MensagemInteiroInvalido(text).
int StrToInt(const QString &text);

} // namespace vyr
