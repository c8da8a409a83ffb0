#pragma once
// The grid's memo viewer: a modal window showing a memo cell's whole text, wrapped
// and read-only, with one OK button.
#include <QDialog>
#include <QString>
#include <functional>

class QPlainTextEdit;

namespace vyr {

class TMemoViewer : public QDialog {
    Q_OBJECT
public:
    TMemoViewer(const QString &title, const QString &text, QWidget *parent = nullptr);
    QPlainTextEdit *Editor() const { return m_editor; }

private:
    QPlainTextEdit *m_editor;
};

// How the grid shows a memo: (parent, title, text). The default runs TMemoViewer
// modally; tests put their own in.
using MemoViewerFn = std::function<void(QWidget *, const QString &, const QString &)>;
void ShowMemoViewer(QWidget *parent, const QString &title, const QString &text);

} // namespace vyr
