// The Executa button: the Execute action on the window's own components.
#include "ui/ajuda_vyr.h"

#include "dispatch/executa.h"

namespace vyr {

void TFAjudaVyr::BtnConfirmaClick()
{
    Executa(ExecutaContext{
        .cdsAjuda = *cdsAjuda(),
        .MsgSender = *MsgSender(),
        .msg = *msg(),
        .Atualiza = [this](qint32 Status) { Atualiza(Status); },
        .MinimizeApplication = {},
        .RestoreApplication = {},
        .VerModuloAberto = {},
    });
}

} // namespace vyr
