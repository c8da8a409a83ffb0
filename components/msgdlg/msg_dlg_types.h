#pragma once
// The message dialog's types: message type, buttons and their 16-bit set, placement
// and beep. Ordinals are fixed: other parts of the suite store and compare them.
#include <QtGlobal>
#include <initializer_list>

namespace vyr {

enum TMsgDlgType : quint8 { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : quint8 {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose,
};
inline constexpr int MsgDlgBtnCount = mbClose + 1;

// A set of buttons in 16 bits, bit n standing for the button of ordinal n:
// [mbOK] is 4, [mbYes, mbNo] is 3, [mbYes, mbNo, mbCancel] is 11.
class TMsgDlgButtons
{
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
    {
        for (TMsgDlgBtn b : buttons)
            FBits = quint16(FBits | Bit(b));
    }
    static constexpr TMsgDlgButtons FromBits(quint16 bits)
    {
        TMsgDlgButtons set;
        set.FBits = bits;
        return set;
    }

    constexpr quint16 Bits() const { return FBits; }
    constexpr bool Contains(TMsgDlgBtn b) const { return (FBits & Bit(b)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr int Count() const
    {
        int n = 0;
        for (int b = 0; b < MsgDlgBtnCount; ++b)
            n += Contains(TMsgDlgBtn(b)) ? 1 : 0;
        return n;
    }
    constexpr TMsgDlgButtons &Include(TMsgDlgBtn b)
    {
        FBits = quint16(FBits | Bit(b));
        return *this;
    }
    constexpr TMsgDlgButtons &Exclude(TMsgDlgBtn b)
    {
        FBits = quint16(FBits & ~Bit(b));
        return *this;
    }
    friend constexpr bool operator==(TMsgDlgButtons, TMsgDlgButtons) = default;

private:
    static constexpr quint16 Bit(TMsgDlgBtn b) { return quint16(1u << b); }
    quint16 FBits = 0;
};

enum TZqMsgDlgStyle : quint8 { msCenter, msPosition };

enum TZqBeepSound : quint8 { bsNone, bsAsterix, bsCriticalStop, bsDefault, bsExclamation, bsQuestion };

// Results of a modal message dialog (the button that closed it decides).
inline constexpr quint16 mrNone = 0;
inline constexpr quint16 mrOk = 1;
inline constexpr quint16 mrCancel = 2;
inline constexpr quint16 mrAbort = 3;
inline constexpr quint16 mrRetry = 4;
inline constexpr quint16 mrIgnore = 5;
inline constexpr quint16 mrYes = 6;
inline constexpr quint16 mrNo = 7;
inline constexpr quint16 mrAll = 8;

} // namespace vyr
