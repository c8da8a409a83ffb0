// The status bar: open applications and the last broadcast's word.
#include "ui/ajuda_vyr.h"

#include "ui/status_bar.h"
#include "ui/status_words.h"

namespace vyr {

void TFAjudaVyr::Atualiza(qint32 Status)
{
    Sts->SetPanelText(0, AplicacoesAbertas(m_msgSender->NumReceivers()));
    Sts->SetPanelText(1, StatusWord(Status));
}

} // namespace vyr
