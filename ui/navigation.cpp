// The four navigation buttons: they move the record set's current record, and the
// grid and the panes follow. With the record set closed they do nothing.
#include "ui/ajuda_vyr.h"

namespace vyr {

void TFAjudaVyr::BtnPrimeiroClick()
{
    if (cdsAjuda()->Active())
        cdsAjuda()->First();
}

void TFAjudaVyr::BtnAnteriorClick()
{
    if (cdsAjuda()->Active())
        cdsAjuda()->Prior();
}

void TFAjudaVyr::BtnProximoClick()
{
    if (cdsAjuda()->Active())
        cdsAjuda()->Next();
}

void TFAjudaVyr::BtnUltimoClick()
{
    if (cdsAjuda()->Active())
        cdsAjuda()->Last();
}

} // namespace vyr
