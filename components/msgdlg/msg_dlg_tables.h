#pragma once
// The message dialog's tables: each button's caption and kind, each type's caption
// word, each beep's code.
#include "components/bit_btn.h"
#include "components/msgdlg/msg_dlg_types.h"

#include <QString>

namespace vyr {

struct MsgDlgButtonInfo
{
    const char16_t *caption; // "&" marks the accelerator
    TBitBtnKind kind;        // gives the glyph and the modal result
};

MsgDlgButtonInfo ButtonInfo(TMsgDlgBtn button);

// "Atenção", "Erro", "Informação", "Confirmação"; the application's title for mtCustom.
QString TypeCaption(TMsgDlgType type);

// The code asked of the system beep; 0 for bsNone, which plays nothing.
unsigned BeepCode(TZqBeepSound sound);

} // namespace vyr
