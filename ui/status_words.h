#pragma once
// The words of the status bar: what the last broadcast brought back, and the
// number of open applications. Pure functions, so the table is tested without a window.
#include <QString>
#include <QtGlobal>

namespace vyr {

// The status code shown by Atualiza when no broadcast result is to be shown.
inline constexpr qint32 StatusNone = 99;

// The word for a broadcast status: 0 "Sem Responsta", 1 "Lendo", 2 "OK",
// 3 "Nenhuma Aplicação Aberta", 99 the empty text, any other value "Sem Respostas".
QString StatusWord(qint32 status);

// "Aplicações Abertas: " followed by the count in decimal (minus sign when negative).
QString AplicacoesAbertas(qint32 count);

} // namespace vyr
