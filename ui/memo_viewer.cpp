/*
 * A read-only, word-wrapped text dialog with an OK button; ShowMemoViewer builds one on the stack
 * and runs it modally until it closes.
 */
#include "ui/memo_viewer.h"

#include "ui/pane_text.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vyr {

TMemoViewer::TMemoViewer(const QString &title, const QString &text, QWidget *parent)
    : QDialog(parent), m_editor(new QPlainTextEdit(this))
{
    setWindowTitle(title);
    // Drops the context help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_editor->setReadOnly(true);
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ShowPaneText(*m_editor, text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    layout->addWidget(buttons);
    resize(420, 260);
}

void ShowMemoViewer(QWidget *parent, const QString &title, const QString &text)
{
    // exec blocks until OK or close, and the dialog is destroyed when the function returns.
    TMemoViewer viewer(title, text, parent);
    viewer.exec();
}

} // namespace vyr
