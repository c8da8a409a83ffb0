// The Executa button.
#include "ui/ajuda_vyr.h"

namespace vyr {

void TFAjudaVyr::BtnConfirmaClick()
{
}

} // namespace vyr
