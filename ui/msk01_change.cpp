// Each change of the search box's text reloads the catalogue with its filter.
#include "ui/ajuda_vyr.h"

#include "catalogue/search_filter.h"
#include "ui/db_grid.h"
#include "ui/match_finder.h"

#include <QLineEdit>

namespace vyr {

void TFAjudaVyr::msk01Change()
{
    // Before the first load, or after a failed one, edits have no effect.
    if (!cdsAjuda()->Active())
        return;
    DBGrid2->SetMatchFinder(MatchFinder(msk01->text()));
    Recarrega(MontaFiltro(msk01->text()));
}

} // namespace vyr
