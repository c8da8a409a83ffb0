// The search as a command palette: the list keys and Enter from the search box, the
// note of an empty result and the note of a long load.
#include "ui/ajuda_vyr.h"

#include "platform/error_report.h"
#include "ui/db_grid.h"
#include "ui/grid_note.h"
#include "ui/load_note.h"
#include "ui/search_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

namespace vyr {
namespace {

constexpr const char *EmptyResultText = "Nenhuma entrada encontrada.";

struct KeyHandler {
    SearchKeyAction action;
    void (TFAjudaVyr::*handler)();
};

// Each does nothing while the record set is closed or empty.
constexpr KeyHandler KeyHandlers[] = {
    {SearchKeyAction::Prior, &TFAjudaVyr::BtnAnteriorClick},
    {SearchKeyAction::Next, &TFAjudaVyr::BtnProximoClick},
    {SearchKeyAction::First, &TFAjudaVyr::BtnPrimeiroClick},
    {SearchKeyAction::Last, &TFAjudaVyr::BtnUltimoClick},
    {SearchKeyAction::PageUp, &TFAjudaVyr::GridPageUp},
    {SearchKeyAction::PageDown, &TFAjudaVyr::GridPageDown},
    {SearchKeyAction::Execute, &TFAjudaVyr::BtnConfirmaClick},
};

} // namespace

void TFAjudaVyr::CreateSearchFeedback()
{
    new TSearchKeys(msk01, DBGrid2, [this](SearchKeyAction action) { Guarded([&] { SearchKey(action); }); });

    m_emptyNote = new TGridNote(DBGrid2->viewport(), NoteLook::Plain);
    m_emptyNote->setObjectName(QStringLiteral("EmptyNote"));
    m_emptyNote->SetText(QString::fromUtf8(EmptyResultText));
    connect(cdsAjuda(), &TClientDataSet::opened, this, &TFAjudaVyr::ShowLoadOutcome);
    connect(cdsAjuda(), &TClientDataSet::closed, this, &TFAjudaVyr::ShowLoadOutcome);

    m_loadNote = new TLoadNote(DBGrid2->viewport());
    sqlAjuda()->SetProgress([this](int rows) { m_loadNote->Progress(rows); });
}

void TFAjudaVyr::SearchKey(SearchKeyAction action)
{
    const auto found = std::find_if(std::begin(KeyHandlers), std::end(KeyHandlers),
                                    [action](const KeyHandler &h) { return h.action == action; });
    if (found != std::end(KeyHandlers))
        (this->*found->handler)();
}

namespace {

// The grid's own page move, whatever its rows' heights; the focus stays where it is.
void PageGrid(TDBGrid *grid, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &press);
}

} // namespace

void TFAjudaVyr::GridPageUp()
{
    if (cdsAjuda()->Active())
        PageGrid(DBGrid2, Qt::Key_PageUp);
}

void TFAjudaVyr::GridPageDown()
{
    if (cdsAjuda()->Active())
        PageGrid(DBGrid2, Qt::Key_PageDown);
}

void TFAjudaVyr::ShowLoadOutcome()
{
    // Only a load that succeeded says that nothing was found; a failed one leaves the
    // record set closed and shows nothing new.
    m_emptyNote->setVisible(cdsAjuda()->Active() && cdsAjuda()->IsEmpty());
}

} // namespace vyr
