#include "ui/db_memo.h"

#include "catalogue/data_source.h"
#include "ui/pane_text.h"

namespace vyr {

TDBMemo::TDBMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A sunken two-pixel edge, as the toolkit's memo has.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void TDBMemo::SetDataSource(TDataSource *source, const QString &fieldName)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    m_field = fieldName;
    if (source) {
        connect(source, &TDataSource::currentChanged, this, &TDBMemo::ShowCurrent);
        connect(source, &QAbstractItemModel::modelReset, this, &TDBMemo::ShowCurrent);
    }
    ShowCurrent();
}

void TDBMemo::ShowCurrent()
{
    QString text;
    if (m_source) {
        const int row = m_source->CurrentRow();
        const int column = m_source->FieldColumn(m_field);
        if (row >= 0 && column >= 0)
            text = m_source->index(row, column).data(Qt::DisplayRole).toString();
    }
    // The pane may hold the text broken into pieces: compare with what it was given.
    if (text == m_text)
        return;
    m_text = text;
    ShowPaneText(*this, text);
}

} // namespace vyr
