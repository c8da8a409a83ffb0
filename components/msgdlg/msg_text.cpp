/*
 * Sets up a non-interactive text area and paints its QTextDocument through the document's layout,
 * clipped to the widget.
 */
#include "msg_text.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

namespace vyr {

TMsgText::TMsgText(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
}

void TMsgText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The layout paints text with the Text role, so copying WindowText there gives the dialog's
    // label colour.
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    context.clip = QRectF(rect());
    FDocument.documentLayout()->draw(&painter, context);
}

} // namespace vyr
