/*
 * Builds a fixed-size test form that holds one control of each kind, with each set into a chosen
 * state, and takes pictures of it with its first menu open. MakeGalleryForm creates the form and
 * calls one builder per area. Each builder places its widgets with absolute geometry and gives an
 * object name to any widget that is looked up later. ShowGalleryStates must run after the form is
 * built. It finds the named widgets with findChild and fakes hover, key-press and focus on them.
 * OpenGalleryMenu and GrabGalleryWithOpenMenu use the menu pointers that BuildMenus stores in
 * TGalleryForm.
 */
#include "tests/components/xp_gallery_form.h"

#include "components/bit_btn.h"
#include "components/xpstyle/custom_status_bar.h"
#include "platform/fonts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <array>

namespace vyr::xp::test {
namespace {

// A three-panel status bar of the kind the style recognises.
class TGalleryStatusBar : public QWidget, public TCustomStatusBar {
public:
    using QWidget::QWidget;
    // Gives two fixed panels and one panel that takes the rest of the width. Placed across the
    // 720-pixel form, it returns {150, 150, 420}.
    std::vector<int> PanelWidths() const override { return {PanelWidth, PanelWidth, width() - 2 * PanelWidth}; }

protected:
    // Fills the whole bar first, because none of the panels paints its own background.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(backgroundRole()));
        const std::array<QString, 3> texts{QStringLiteral("Painel 1"), QStringLiteral("Painel 2"),
                                           QStringLiteral("Painel 3")};
        // Each caption is inset 6 pixels on both sides of its panel. Panel 1 therefore gets the
        // rectangle x 156, width 138.
        for (int i = 0; i < 3; ++i)
            p.drawText(QRect(i * PanelWidth + 6, 0, PanelWidth - 12, height()), Qt::AlignVCenter, texts[i]);
    }

private:
    static constexpr int PanelWidth = 150;
};

// A small picture with a transparent background, for menus, tool bars and buttons.
QIcon SampleIcon(QColor fill)
{
    // The background stays transparent, so the icon shows whatever lies under it in menus, tool
    // bars and buttons.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(fill);
    // With the one-pixel pen, the outline covers pixels 2 to 13 and leaves a two-pixel border on
    // each side.
    p.drawRect(2, 2, 11, 11);
    p.drawLine(5, 8, 10, 8);
    return QIcon(pixmap);
}

// Sets the under-mouse attribute and sends an enter event. The widget then paints its hot state
// without a real cursor being over it.
void Hover(QWidget *w)
{
    w->setAttribute(Qt::WA_UnderMouse, true);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &enter);
}

// Sends only the key press and no release, so a button keeps its pressed look when it is grabbed.
void HoldSpace(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(w, &press);
}

// Returns the same pointer with its own type, so one expression can create, place and keep a
// widget.
template <class T>
T *Place(T *w, int x, int y, int width, int height)
{
    w->setGeometry(x, y, width, height);
    return w;
}

// Takes the whole gallery and not just the form, because it stores the menu bar, the first menu
// and the highlighted item for the menu functions below.
void BuildMenus(TGalleryForm &g)
{
    QWidget *form = g.Form.get();
    g.MenuBar = Place(new QMenuBar(form), 0, 0, GalleryWidth, 22);
    g.FileMenu = g.MenuBar->addMenu(QStringLiteral("&Arquivo"));
    QAction *novo = g.FileMenu->addAction(SampleIcon(QColor(0x3C, 0x8D, 0x2F)), QStringLiteral("&Novo"));
    novo->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    QAction *abrir = g.FileMenu->addAction(QStringLiteral("&Abrir..."));
    abrir->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    // A default action gives the menu an item drawn in its default style, next to items with
    // shortcuts, check marks, icons, a disabled item, a separator and a submenu.
    g.FileMenu->setDefaultAction(abrir);
    QAction *barra = g.FileMenu->addAction(QStringLiteral("&Barra de ferramentas"));
    barra->setCheckable(true);
    barra->setChecked(true);
    // This checked item is the one OpenGalleryMenu highlights.
    g.HighlightedItem = g.FileMenu->addAction(QStringLiteral("Barra de &status"));
    g.HighlightedItem->setCheckable(true);
    g.HighlightedItem->setChecked(true);
    QAction *imprimir = g.FileMenu->addAction(SampleIcon(QColor(0xD0, 0x40, 0x30)), QStringLiteral("&Imprimir"));
    imprimir->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    imprimir->setEnabled(false);
    g.FileMenu->addSeparator();
    QMenu *exportar = g.FileMenu->addMenu(QStringLiteral("&Exportar"));
    exportar->addAction(QStringLiteral("Texto"));
    exportar->addAction(QStringLiteral("Planilha"));
    g.FileMenu->addAction(QStringLiteral("&Sair"));
    QMenu *editar = g.MenuBar->addMenu(QStringLiteral("&Editar"));
    editar->addAction(QStringLiteral("&Copiar"));
    g.MenuBar->addMenu(QStringLiteral("E&xibir"))->addAction(QStringLiteral("&Atualizar"));
    g.MenuBar->addMenu(QStringLiteral("Aj&uda"))->addAction(QStringLiteral("&Sobre"));
}

void BuildToolBar(QWidget *form)
{
    // Starts at y 24, just below the 22-pixel menu bar.
    auto *bar = Place(new QToolBar(form), 0, 24, GalleryWidth, 30);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(SampleIcon(QColor(0x3C, 0x8D, 0x2F)), QStringLiteral("Novo"));
    bar->addAction(SampleIcon(QColor(0x30, 0x60, 0xD0)), QStringLiteral("Abrir"));
    bar->addSeparator();
    QAction *down = bar->addAction(SampleIcon(QColor(0xE0, 0xB0, 0x20)), QStringLiteral("Fixo"));
    down->setCheckable(true);
    down->setChecked(true);
    bar->addAction(SampleIcon(QColor(0xD0, 0x40, 0x30)), QStringLiteral("Desabilitado"))->setEnabled(false);
    bar->addSeparator();
    // A separate tool button with a menu, in MenuButtonPopup mode, adds a split drop-down button
    // to the bar.
    auto *dropDown = new QToolButton(bar);
    dropDown->setText(QStringLiteral("Exportar"));
    dropDown->setIcon(SampleIcon(QColor(0x80, 0x40, 0xA0)));
    dropDown->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *menu = new QMenu(dropDown);
    menu->addAction(QStringLiteral("Texto"));
    dropDown->setMenu(menu);
    dropDown->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(dropDown);
}

void BuildButtons(QWidget *form)
{
    // Each caption doubles as the object name. ShowGalleryStates uses the names "Foco", "Quente"
    // and "Pressionado" to set focus, hover and press.
    const std::array<const char *, 6> captions{"Normal", "Padrão", "Foco", "Quente", "Pressionado", "Desabilitado"};
    for (int i = 0; i < 6; ++i) {
        // The buttons stand 100 pixels apart. The sixth starts at x 510 and ends at 602.
        auto *b = Place(new QPushButton(QString::fromUtf8(captions[i]), form), 10 + 100 * i, 62, 92, 25);
        b->setObjectName(QString::fromUtf8(captions[i]));
    }
    form->findChild<QPushButton *>(QStringLiteral("Padrão"))->setDefault(true);
    form->findChild<QPushButton *>(QStringLiteral("Desabilitado"))->setEnabled(false);

    auto *ok = Place(new TBitBtn(form), 10, 96, 92, 27);
    ok->SetKind(bkOK);
    ok->setText(QStringLiteral("OK"));
    auto *cancel = Place(new TBitBtn(form), 110, 96, 92, 27);
    cancel->SetKind(bkCancel);
    cancel->setText(QStringLiteral("Cancelar"));
    // This name lets ShowGalleryStates hover this button.
    cancel->setObjectName(QStringLiteral("BitQuente"));
    auto *help = Place(new TBitBtn(form), 210, 96, 92, 27);
    help->SetKind(bkHelp);
    help->setText(QStringLiteral("Ajuda"));
    help->setEnabled(false);

    // The names get a "Speed" prefix because findChild returns the first match anywhere under the
    // form. Without the prefix, "Quente" would be ambiguous with the push button.
    const std::array<const char *, 4> speed{"Rápido", "Quente", "Baixado", "Inativo"};
    for (int i = 0; i < 4; ++i) {
        // The buttons stand 98 pixels apart. The fourth spans x 614 to 706, inside the 720-pixel
        // form.
        auto *s = Place(new QToolButton(form), 320 + 98 * i, 96, 92, 27);
        s->setText(QString::fromUtf8(speed[i]));
        s->setIcon(SampleIcon(QColor(0x30, 0x60, 0xD0)));
        s->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        s->setAutoRaise(true);
        s->setObjectName(QStringLiteral("Speed") + QString::fromUtf8(speed[i]));
    }
    auto *down = form->findChild<QToolButton *>(QStringLiteral("SpeedBaixado"));
    down->setCheckable(true);
    down->setChecked(true);
    form->findChild<QToolButton *>(QStringLiteral("SpeedInativo"))->setEnabled(false);
}

void BuildChecks(QWidget *form)
{
    auto *group = Place(new QGroupBox(QStringLiteral("Caixas de seleção"), form), 10, 134, 220, 186);
    const std::array<const char *, 7> captions{"Desmarcada", "Marcada", "Indeterminada", "Desabilitada",
                                               "Quente", "Pressionada", "Caixa à direita"};
    for (int i = 0; i < 7; ++i) {
        // The rows are 22 pixels apart. The seventh sits at y 152 and ends at 172, inside the
        // 186-pixel group.
        auto *c = Place(new QCheckBox(QString::fromUtf8(captions[i]), group), 10, 20 + 22 * i, 190, 20);
        c->setObjectName(QStringLiteral("Check") + QString::fromUtf8(captions[i]));
    }
    group->findChild<QCheckBox *>(QStringLiteral("CheckMarcada"))->setChecked(true);
    auto *grayed = group->findChild<QCheckBox *>(QStringLiteral("CheckIndeterminada"));
    grayed->setTristate(true);
    grayed->setCheckState(Qt::PartiallyChecked);
    auto *disabled = group->findChild<QCheckBox *>(QStringLiteral("CheckDesabilitada"));
    disabled->setChecked(true);
    disabled->setEnabled(false);
    // This box is checked as well, so it is hovered while checked and the hot state shows over a
    // check mark.
    group->findChild<QCheckBox *>(QStringLiteral("CheckQuente"))->setChecked(true);
    // Right-to-left layout puts the box at the right of the caption.
    group->findChild<QCheckBox *>(QString::fromUtf8("CheckCaixa à direita"))->setLayoutDirection(Qt::RightToLeft);
}

void BuildRadios(QWidget *form)
{
    // A group box with a font of its own keeps its own caption colour.
    auto *group = Place(new QGroupBox(QStringLiteral("Botões de opção"), form), 240, 134, 200, 186);
    // The palette below changes only WindowText, which is the colour of the group's caption.
    QFont own = TahomaFont(8, true);
    group->setFont(own);
    QPalette palette = group->palette();
    palette.setColor(QPalette::WindowText, QColor(0x80, 0x20, 0x20));
    group->setPalette(palette);
    const std::array<const char *, 5> captions{"Opção", "Marcada", "Quente", "Quente marcada", "Desabilitada"};
    for (int i = 0; i < 5; ++i) {
        auto *r = Place(new QRadioButton(QString::fromUtf8(captions[i]), group), 10, 20 + 24 * i, 180, 20);
        // With auto-exclusion off, "Marcada" and "Quente marcada" stay checked together in one
        // group. Otherwise checking the second would uncheck the first.
        r->setAutoExclusive(false);
        r->setObjectName(QStringLiteral("Radio") + QString::fromUtf8(captions[i]));
    }
    group->findChild<QRadioButton *>(QStringLiteral("RadioMarcada"))->setChecked(true);
    group->findChild<QRadioButton *>(QStringLiteral("RadioQuente marcada"))->setChecked(true);
    group->findChild<QRadioButton *>(QStringLiteral("RadioDesabilitada"))->setEnabled(false);
}

void BuildEdits(QWidget *form)
{
    Place(new QLineEdit(QStringLiteral("CADASTRO DE BAIRROS"), form), 450, 134, 260, 22);
    auto *disabled = Place(new QLineEdit(QStringLiteral("Desabilitado"), form), 450, 162, 260, 22);
    disabled->setEnabled(false);
    auto *editable = Place(new QComboBox(form), 450, 190, 125, 22);
    editable->setEditable(true);
    editable->addItems({QStringLiteral("Editável"), QStringLiteral("Outro")});
    auto *list = Place(new QComboBox(form), 585, 190, 125, 22);
    list->addItems({QStringLiteral("Só lista (quente)"), QStringLiteral("Outro")});
    // This name lets ShowGalleryStates hover this combo box.
    list->setObjectName(QStringLiteral("ComboQuente"));
    Place(new QPlainTextEdit(QStringLiteral("Cadastros > Bairros\nMapa do menu"), form), 450, 218, 125, 102);
    auto *items = Place(new QListWidget(form), 585, 218, 125, 102);
    items->addItems({QStringLiteral("BRUNDELA"), QStringLiteral("CASTIVO"), QStringLiteral("IRMANTO")});
}

void BuildTabs(QWidget *form)
{
    // There is one tab widget for each tab position. They stand 176 pixels apart, so the last
    // spans x 538 to 706.
    const std::array<QTabWidget::TabPosition, 4> positions{QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                           QTabWidget::East};
    for (int i = 0; i < 4; ++i) {
        auto *tabs = Place(new QTabWidget(form), 10 + 176 * i, 330, 168, 110);
        tabs->setTabPosition(positions[i]);
        for (const char *caption : {"Um", "Dois", "Três"})
            tabs->addTab(new QWidget, QString::fromUtf8(caption));
        // Selecting the middle tab leaves unselected tabs on both sides of the selected one.
        tabs->setCurrentIndex(1);
    }
}

void BuildGrid(QWidget *form)
{
    // Only the first row is filled, so the grid shows filled cells and empty cells together.
    auto *grid = Place(new QTableWidget(3, 3, form), 10, 450, 700, 80);
    grid->setHorizontalHeaderLabels({QStringLiteral("Módulo"), QStringLiteral("Menu"), QStringLiteral("Ação")});
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("BRUNDELA")));
    grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("CADASTRO DE BAIRROS")));
    grid->setItem(0, 2, new QTableWidgetItem(QStringLiteral("12")));
}

} // namespace

TGalleryForm MakeGalleryForm()
{
    // Every widget is a Qt child of Form. Destroying the form through the unique_ptr therefore
    // releases them all.
    TGalleryForm g;
    g.Form = std::make_unique<QWidget>();
    // A fixed size keeps every grab at 720 by 560 pixels, and the absolute geometries above depend
    // on it.
    g.Form->setFixedSize(GalleryWidth, GalleryHeight);
    g.Form->setFont(TahomaFont(8));
    g.Form->setWindowTitle(QStringLiteral("Galeria XP"));
    BuildMenus(g);
    BuildToolBar(g.Form.get());
    BuildButtons(g.Form.get());
    BuildChecks(g.Form.get());
    BuildRadios(g.Form.get());
    BuildEdits(g.Form.get());
    BuildTabs(g.Form.get());
    BuildGrid(g.Form.get());
    // Sits on the bottom 22 rows, from y 538.
    Place(new TGalleryStatusBar(g.Form.get()), 0, GalleryHeight - 22, GalleryWidth, 22);
    return g;
}

bool ShowGalleryStates(TGalleryForm &g)
{
    QWidget *form = g.Form.get();
    form->show();
    form->activateWindow();
    // If the window never becomes active, no state is set and false is returned, because focus and
    // hover need an active window.
    if (!QTest::qWaitForWindowActive(form))
        return false;
    form->findChild<QPushButton *>(QStringLiteral("Foco"))->setFocus();
    // Each name must match exactly one builder-assigned object name. If findChild found nothing,
    // it would return null.
    for (const char *name : {"Quente", "BitQuente", "SpeedQuente", "CheckQuente", "RadioQuente",
                             "RadioQuente marcada", "ComboQuente"})
        Hover(form->findChild<QWidget *>(QString::fromUtf8(name)));
    for (const char *name : {"Pressionado", "CheckPressionada"})
        HoldSpace(form->findChild<QWidget *>(QString::fromUtf8(name)));
    // Lets the widgets repaint in their new states before any grab.
    QApplication::processEvents();
    return true;
}

bool OpenGalleryMenu(TGalleryForm &g)
{
    // Making the menu's action active on the bar pops the menu up as a separate window.
    g.MenuBar->setActiveAction(g.FileMenu->menuAction());
    if (!QTest::qWaitForWindowExposed(g.FileMenu))
        return false;
    // The item is highlighted only after the menu is exposed, so the highlight is painted in the
    // visible popup.
    g.FileMenu->setActiveAction(g.HighlightedItem);
    QApplication::processEvents();
    return true;
}

TGalleryPicture GrabGalleryWithOpenMenu(TGalleryForm &g)
{
    QWidget *form = g.Form.get();
    if (!OpenGalleryMenu(g))
        return {};
    // The form grab leaves out the popup window, so the menu is grabbed by itself and painted in.
    TGalleryPicture shot{form->grab().toImage(), QRect()};
    {
        QPainter p(&shot.Picture);
        const QRect item = g.MenuBar->actionGeometry(g.FileMenu->menuAction());
        const QPixmap menu = g.FileMenu->grab();
        // bottomLeft is the item's last row, so adding one row puts the menu just under it. For an
        // item on rows 0 to 20, the menu starts at row 21. mapTo converts from bar coordinates to
        // form coordinates.
        shot.MenuArea = QRect(g.MenuBar->mapTo(form, item.bottomLeft() + QPoint(0, 1)), menu.size());
        p.drawPixmap(shot.MenuArea.topLeft(), menu);
    }
    // Closing the menu and clearing the bar's active action returns the form to its unopened state
    // for later grabs.
    g.FileMenu->close();
    g.MenuBar->setActiveAction(nullptr);
    QApplication::processEvents();
    return shot;
}

} // namespace vyr::xp::test
