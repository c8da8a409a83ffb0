#pragma once
// A read-only text pane bound to one field of the data source: it shows that field
// of the current record, wrapped, without scroll bars, and is empty while there is
// no current record.
#include "catalogue/data_source.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace vyr {

class TDBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget *parent = nullptr);

    void SetDataSource(TDataSource *source, const QString &fieldName);
    const QString &DataField() const { return m_field; }

private:
    void ShowCurrent();

    QPointer<TDataSource> m_source;
    QString m_field;
    QString m_text;   // the field's text as last shown
};

} // namespace vyr
