#pragma once
// What a message dialog window is built from: the component's properties of the
// moment, its colour already resolved. The defaults are the component's.
#include "components/msgdlg/msg_dlg_types.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QString>

namespace vyr {

struct MsgDlgSettings
{
    TMsgDlgType type = mtWarning;
    TMsgDlgButtons buttons{mbOK};
    TMsgDlgBtn defaultButton = mbYes;
    QString text;
    QString title;              // empty: the type's word
    QChar lineSeparator = u'|';
    QFont messageFont;
    QColor messageFontColor = Qt::black; // the message font's colour
    QFont buttonFont;
    QColor color;
    int indent = 14;
    int btnWidth = 75;
    int btnSpace = 15;
    int btnHeight = 25;
    qint32 helpContext = 0;
    bool showIcon = true;
    bool showGlyph = true;
};

} // namespace vyr
