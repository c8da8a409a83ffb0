#pragma once
// The message as a text document: plain characters inserted one run at a time with
// their own formats (never parsed as HTML), no word wrap, no margin, so its size is
// exactly the widest line by the height of all lines.
#include "components/msgdlg/style_tags.h"

#include <QColor>
#include <QFont>
#include <QSize>

class QTextDocument;

namespace vyr {

// The text in the message font and its colour.
void BuildMessageDocument(QTextDocument &document, const StyledText &text, const QFont &font, const QColor &color);

// Width of the widest line and total height of the lines, in whole pixels.
QSize MeasureMessage(const QTextDocument &document);

} // namespace vyr
