// The XP style on the program's own windows: which controls of the main window it
// hooks and paints, and the message dialogs' bitmap buttons.
#include "components/bit_btn.h"
#include "components/msgdlg/zq_msg_dlg.h"
#include "components/xp/blend.h"
#include "components/xp/palette.h"
#include "components/xpstyle/hook_window_proc.h"
#include "components/xpstyle/zq_xp_style.h"
#include "tests/ui/window_fixture.h"
#include "ui/bevel_panel.h"

#include <QDialog>
#include <QLabel>

namespace {

using namespace vyr;
namespace xp = vyr::xp;

bool Hooked(const QWidget *w) { return THookWindowProc::Of(w) != nullptr; }
xp::TColor At(const QImage &image, int x, int y) { return xp::FromQColor(image.pixelColor(x, y)); }
QImage Shot(QWidget *w) { return w->grab().toImage(); }

// The window refuses to start without its argument, which leaves it standing with
// no catalogue: enough for its looks.
class XPMainWindow : public test::WindowFixture {};

TEST_F(XPMainWindow, CensusOfHookedAndPaintedControls)
{
    TFAjudaVyr &w = Open(QString());
    ASSERT_NE(w.ZqXPStyle1(), nullptr);
    EXPECT_EQ(w.ZqXPStyle1()->SkipTag(), 99);
    EXPECT_TRUE(w.ZqXPStyle1()->Active());

    for (QWidget *c : std::vector<QWidget *>{w.msk01, w.DBMemo1, w.DBMemo2, w.Sts, w.DBGrid2})
        EXPECT_TRUE(Hooked(c)) << c->objectName().toStdString();
    for (QWidget *c : std::vector<QWidget *>{w.BtnPrimeiro, w.BtnAnterior, w.BtnProximo, w.BtnUltimo, w.BtnConfirma,
                                             w.BtnSair, w.Panel1, w.Panel2, w.Panel3, w.Panel4, w.Label1})
        EXPECT_FALSE(Hooked(c)) << c->objectName().toStdString();
    EXPECT_EQ(w.ZqXPStyle1()->Hooks().size(), 5);

    // Painted: the search box and both panes get the blue line and the ring.
    for (QWidget *c : std::vector<QWidget *>{w.msk01, w.DBMemo1, w.DBMemo2}) {
        const QImage shot = Shot(c);
        const int y = shot.height() / 2;
        EXPECT_EQ(At(shot, 0, y), xp::EditLine) << c->objectName().toStdString();
        EXPECT_EQ(At(shot, shot.width() - 1, y), xp::EditLine) << c->objectName().toStdString();
        EXPECT_EQ(At(shot, 1, y), xp::FromQColor(c->palette().color(QPalette::Base)))
            << c->objectName().toStdString();
    }
    // The grid keeps its own look.
    const QImage grid = Shot(w.DBGrid2);
    EXPECT_NE(At(grid, 0, grid.height() / 2), xp::EditLine);
    EXPECT_NE(At(grid, grid.width() / 2, 0), xp::EditLine);
}

TEST_F(XPMainWindow, StatusBarRowsAndTheGrooveAt150)
{
    TFAjudaVyr &w = Open(QString());
    const QImage bar = Shot(w.Sts);
    ASSERT_EQ(bar.height(), 19);
    const xp::TColor white = xp::clWhite;
    for (int x : {10, 300, 690}) {
        EXPECT_EQ(At(bar, x, 0), xp::StatusEdge) << x;
        EXPECT_EQ(At(bar, x, 1), xp::BlendRgb(xp::StatusEdge, white, 38)) << x;
        EXPECT_EQ(At(bar, x, 2), xp::BlendRgb(xp::StatusEdge, white, 76)) << x;
        EXPECT_EQ(At(bar, x, 17), xp::BlendRgb(xp::StatusEdge, white, 76)) << x;
        EXPECT_EQ(At(bar, x, 18), xp::BlendRgb(xp::StatusEdge, white, 38)) << x;
    }
    const xp::TColor groove = xp::BlendRgb(xp::StatusEdge, white, 50);
    for (int y = 4; y <= 14; ++y) {
        EXPECT_EQ(At(bar, 150, y), groove) << y;
        EXPECT_EQ(At(bar, 151, y), white) << y;
    }
    EXPECT_EQ(At(bar, 149, 9), white);
    EXPECT_EQ(At(bar, 152, 9), white);
    // A form of fixed size: no grip.
    EXPECT_NE(At(bar, 690, 14), groove);
    int grooves = 0;
    for (int x = 0; x < bar.width(); ++x)
        grooves += At(bar, x, 9) == groove;
    EXPECT_EQ(grooves, 1);
}

TEST_F(XPMainWindow, MessageDialogButtonsArePaintedAsBitmapButtons)
{
    TFAjudaVyr &w = Open(QString());
    int buttons = 0;
    bool hooked = true;
    xp::TColor border = 0, corner = 0;
    const auto previous = TZqMsgDlg::SetAnswerer([&](QDialog &dialog) -> quint16 {
        // Shown and made active like a real one: the style picks it up then.
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        const QList<TBitBtn *> list = dialog.findChildren<TBitBtn *>();
        buttons = int(list.size());
        for (TBitBtn *b : list)
            hooked = hooked && Hooked(b);
        if (list.isEmpty())
            return 0;
        const QImage shot = Shot(list.first());
        border = At(shot, shot.width() / 2, 0);
        corner = At(shot, 0, 1);
        // The dialog still sees its buttons' keys first: the accelerator letter
        // alone presses its button, styled or not.
        QTest::keyClick(list.first(), Qt::Key_N);
        dialog.hide();
        return quint16(dialog.result());
    });
    EXPECT_EQ(w.msg()->MsgConfirmation(QStringLiteral("Continuar?")), 7) << "Não";
    TZqMsgDlg::SetAnswerer(previous);
    EXPECT_EQ(buttons, 2);
    EXPECT_TRUE(hooked);
    EXPECT_EQ(border, xp::ButtonBorder);
    EXPECT_NE(corner, xp::ButtonBorder) << "softened corner";
}

} // namespace
