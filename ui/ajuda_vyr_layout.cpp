// The window's controls, each at its place and size of the design (the window is
// of fixed size: absolute geometry, no layouts).
#include "ui/ajuda_vyr.h"

#include "platform/fonts.h"
#include "ui/bevel_panel.h"
#include "ui/db_grid.h"
#include "ui/db_memo.h"
#include "ui/status_bar.h"
#include "ui/strip_button.h"
#include "ui/upper_case_validator.h"

#include <QLabel>
#include <QLineEdit>
#include <climits>

namespace vyr {
namespace {

// Each place is in its parent's coordinates. The window's rows stack as Panel1 at y 0, Panel4 at
// 388, Panel2 at 483 and Sts at 520, with heights summing to ClientHeight (388+95+37+19 = 539).
// Memo1 and Memo2 split Panel4's 694 pixels as 360 + 334.
const QRect Panel1Place(0, 0, 694, 388);
const QRect Panel3Place(2, 2, 690, 39);
const QPoint Label1Place(3, 2);
const QRect Msk01Place(3, 17, 685, 21);
const QRect Grid2Place(2, 41, 690, 345);
const QRect Panel4Place(0, 388, 694, 95);
const QRect Memo1Place(0, 0, 360, 95);
const QRect Memo2Place(360, 0, 334, 95);
const QRect Panel2Place(0, 483, 694, 37);
const QRect StsPlace(0, 520, 694, 19);

constexpr int ButtonHeight = 31;

// One row of the strip: the window member that receives the created button, its object name,
// picture and caption, and its place in Panel2. Every button shares ButtonHeight.
struct ButtonDesign {
    TStripButton *TFAjudaVyr::*member;
    const char *name;
    ButtonPicture picture;
    const char *caption;
    int left, top, width;
};

// In creation order: each navigation button overlaps its left neighbour by 2 pixels
// and lies above it.
const ButtonDesign Buttons[] = {
    {&TFAjudaVyr::BtnPrimeiro, "BtnPrimeiro", ButtonPicture::Primeiro, "", 5, 3, 36},
    {&TFAjudaVyr::BtnAnterior, "BtnAnterior", ButtonPicture::Anterior, "", 39, 3, 36},
    {&TFAjudaVyr::BtnProximo, "BtnProximo", ButtonPicture::Proximo, "", 73, 3, 36},
    {&TFAjudaVyr::BtnUltimo, "BtnUltimo", ButtonPicture::Ultimo, "", 107, 3, 36},
    {&TFAjudaVyr::BtnConfirma, "BtnConfirma", ButtonPicture::Executa, "&Executa", 491, 4, 100},
    {&TFAjudaVyr::BtnSair, "BtnSair", ButtonPicture::Sair, "&Sair", 591, 4, 100},
};

// Panel1 and Panel2 use the bevelled look; Panel3 and Panel4 are flat.
const PanelLook WhiteRaisedLowered{Qt::white, Bevel::Raised, Bevel::Lowered};
const PanelLook WhitePlain{Qt::white, Bevel::None, Bevel::None};

// Returns the widget with its own type, so the result can be assigned straight to a typed member.
template <class W>
W *Named(W *widget, const char *name, const QRect &place)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

} // namespace

void TFAjudaVyr::CreateControls()
{
    // Auto-fill is needed for the Window role of the palette to be painted behind the panels.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));   // the button-face colour
    setPalette(pal);

    Panel1 = Named(new TBevelPanel(WhiteRaisedLowered, this), "Panel1", Panel1Place);
    Panel3 = Named(new TBevelPanel(WhitePlain, Panel1), "Panel3", Panel3Place);

    Label1 = new QLabel(QString::fromUtf8("Descreva o qual Aplicação ou Relatório você deseja encontrar."), Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(TahomaFont(8, true));
    Label1->move(Label1Place);
    // The label keeps its position and takes the size of its text.
    Label1->adjustSize();

    msk01 = Named(new QLineEdit(Panel3), "msk01", Msk01Place);
    // This lifts QLineEdit's default limit of 32767 characters.
    msk01->setMaxLength(INT_MAX);
    msk01->setValidator(new TUpperCaseValidator(msk01));

    DBGrid2 = Named(new TDBGrid(Panel1), "DBGrid2", Grid2Place);
    // dsAjuda() goes through m_catalogo, so the catalogue must exist before this runs; the
    // constructor creates it before calling CreateControls.
    DBGrid2->SetDataSource(dsAjuda());

    Panel4 = Named(new TBevelPanel(WhitePlain, this), "Panel4", Panel4Place);
    DBMemo1 = Named(new TDBMemo(Panel4), "DBMemo1", Memo1Place);
    // Both panes read fields of the same data source that the grid shows.
    DBMemo1->SetDataSource(dsAjuda(), QStringLiteral("LOCALIZADOR_MNU"));
    DBMemo2 = Named(new TDBMemo(Panel4), "DBMemo2", Memo2Place);
    DBMemo2->SetDataSource(dsAjuda(), QStringLiteral("MAPA_MNU"));

    Panel2 = Named(new TBevelPanel(WhiteRaisedLowered, this), "Panel2", Panel2Place);
    // Buttons are created in table order, and each later sibling stacks above the earlier ones.
    // For example, BtnAnterior at x 39..74 covers columns 39 and 40 of BtnPrimeiro (5..40). The
    // pointer-to-member stores each button in the field named by its row.
    for (const ButtonDesign &b : Buttons) {
        auto *button = new TStripButton(b.picture, QString::fromUtf8(b.caption), Panel2);
        this->*b.member = Named(button, b.name, QRect(b.left, b.top, b.width, ButtonHeight));
    }

    Sts = Named(new TStatusBar(this), "Sts", StsPlace);

    // Tab order: the search box first, then the grid, the panes and the strip
    // (Sair, the four navigation buttons, Executa).
    QWidget *order[] = {msk01, DBGrid2, DBMemo1, DBMemo2, BtnSair, BtnPrimeiro,
                        BtnAnterior, BtnProximo, BtnUltimo, BtnConfirma};
    // Links neighbours pairwise, making nine setTabOrder calls for the ten widgets.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // If the window is not yet active, the search box gets focus when the window becomes active.
    msk01->setFocus();
}

} // namespace vyr
