#include "msg_dlg_tables.h"

#include "platform/sound.h"

#include <QGuiApplication>
#include <array>

namespace vyr {
namespace {

// Indexed by TMsgDlgBtn. The "to all" buttons take the kinds No and Yes and so give
// their results. mbClose is an empty button of no kind that does nothing.
constexpr std::array<MsgDlgButtonInfo, MsgDlgBtnCount> Buttons = {{
    {u"&Sim", bkYes},
    {u"&Não", bkNo},
    {u"&OK", bkOK},
    {u"&Cancelar", bkCancel},
    {u"&Abortar", bkAbort},
    {u"&Repetir", bkRetry},
    {u"&Ignorar", bkIgnore},
    {u"&Todos", bkAll},
    {u"Não To&dos", bkNo},
    {u"S&im Todos", bkYes},
    {u"A&juda", bkHelp},
    {u"", bkCustom},
}};

// Indexed by TMsgDlgType; mtCustom takes the application's title.
constexpr std::array<const char16_t *, mtCustom> TypeCaptions = {
    u"Atenção", u"Erro", u"Informação", u"Confirmação",
};

// Indexed by TZqBeepSound. bsDefault asks for 1, not 0.
constexpr std::array<unsigned, bsQuestion + 1> BeepCodes = {
    0, BeepAsterisk, BeepHand, BeepDefault, BeepExclamation, BeepQuestion,
};

} // namespace

MsgDlgButtonInfo ButtonInfo(TMsgDlgBtn button)
{
    return Buttons[button];
}

QString TypeCaption(TMsgDlgType type)
{
    if (type == mtCustom)
        return QGuiApplication::applicationDisplayName();
    return QString::fromUtf16(TypeCaptions[type]);
}

unsigned BeepCode(TZqBeepSound sound)
{
    return BeepCodes[sound];
}

} // namespace vyr
