// The window's keyboard: Esc clears the search box or leaves, and the Sair button.
#include "ui/ajuda_vyr.h"

#include "platform/text.h"
#include "ui/strip_button.h"

#include <QLineEdit>

namespace vyr {
namespace {
constexpr QChar Esc(27);
}

void TFAjudaVyr::FormKeyPress(QChar Key)
{
    if (Key != Esc)
        return;
    if (!Trim(msk01->text()).isEmpty())
        msk01->clear();   // the change reloads the whole catalogue
    else
        BtnSair->click();
}

void TFAjudaVyr::BtnSairClick()
{
    RequestTerminate();
}

} // namespace vyr
