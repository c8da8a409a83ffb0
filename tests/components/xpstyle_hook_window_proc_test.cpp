// The hook in front of a control: the control handles every event first, then
// the hook keeps its state and paints over it; what either raises is discarded.
#include "components/bit_btn.h"
#include "components/xp/blend.h"
#include "components/xp/palette.h"
#include "components/xpstyle/custom_status_bar.h"
#include "components/xpstyle/hook_window_proc.h"
#include "components/xpstyle/screen.h"
#include "components/xpstyle/zq_xp_style.h"
#include "platform/error.h"
#include "platform/error_report.h"
#include "tests/components/counting_widget.h"
#include "tests/components/xp_pixels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using vyr::THookWindowProc;
using vyr::TZqXPStyle;
namespace xp = vyr::xp;
using vyr::xp::test::At;
using vyr::xp::test::FirstColumnOf;
using vyr::xp::test::FirstRowOf;

namespace {

// Renders the widget with its children into an image, so each call shows the hook's current
// painting.
QImage Shot(QWidget *w) { return w->grab().toImage(); }

// A shown form with a fixed palette; the style hooks what the test puts on it.
class XPHook : public ::testing::Test {
protected:
    // A fixed palette, so the expected colours do not depend on the platform theme: a set window
    // colour, white base and black text.
    void SetUp() override
    {
        QPalette p;
        p.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::ButtonText, Qt::black);
        form->setPalette(p);
        form->resize(400, 200);
    }
    // The error reporter and the active-form callback are set through free functions rather than
    // the fixture, so each test clears them before the next.
    void TearDown() override
    {
        vyr::SetErrorReporter(nullptr);
        vyr::Screen().OnActiveFormChange = nullptr;
    }
    // The order is: show, wait for activation, then hook. Controls must already be on the form,
    // since StyleControls is handed the form to hook what it holds.
    void ShowAndStyle()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        style.StyleControls(form.get());
    }

    // The form owns every control a test creates, as their parent. It is declared before style, so
    // style is destroyed first.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TZqXPStyle style{nullptr};
};

// ---- Edit frame ----

TEST_F(XPHook, EditFramePixelsOnlyWithTheSunkenEdge)
{
    auto *framed = new QLineEdit(form.get());
    framed->setGeometry(10, 10, 120, 22);
    auto *bare = new QLineEdit(form.get());
    bare->setFrame(false);
    bare->setGeometry(10, 40, 120, 22);
    auto *memo = new QPlainTextEdit(form.get());
    memo->setGeometry(10, 70, 120, 60);
    memo->setLineWidth(2);
    auto *flat = new QPlainTextEdit(form.get());
    flat->setFrameShape(QFrame::NoFrame);
    flat->setGeometry(150, 70, 120, 60);
    ShowAndStyle();

    // The expected frame is an outer ring of EditLine on all four sides, then a one-pixel ring in
    // the control's white base. The corners keep no pixel of the native frame.
    const QImage e = Shot(framed);
    EXPECT_EQ(At(e, 0, 11), xp::EditLine);
    EXPECT_EQ(At(e, 60, 0), xp::EditLine);
    EXPECT_EQ(At(e, 119, 11), xp::EditLine);
    EXPECT_EQ(At(e, 60, 21), xp::EditLine);
    EXPECT_EQ(At(e, 1, 11), xp::clWhite) << "the ring of the control's colour";
    EXPECT_EQ(At(e, 60, 1), xp::clWhite);
    for (auto [x, y] : {std::pair{2, 2}, {117, 2}, {2, 19}, {117, 19}})
        EXPECT_EQ(At(e, x, y), xp::clWhite) << "no pixel of Qt's rounded frame in the corner " << x << "," << y;

    // With setFrame(false), no edit line is drawn.
    const QImage b = Shot(bare);
    EXPECT_NE(At(b, 0, 11), xp::EditLine);
    EXPECT_NE(At(b, 60, 0), xp::EditLine);

    // A line width of 2 still gives one EditLine pixel with white inside it. A frameless text area
    // stays white right to its edge.
    const QImage m = Shot(memo);
    EXPECT_EQ(At(m, 0, 30), xp::EditLine);
    EXPECT_EQ(At(m, 1, 30), xp::clWhite);
    EXPECT_EQ(At(Shot(flat), 0, 30), xp::clWhite) << "no frame: the text area reaches the edge";
}

TEST_F(XPHook, ComboBoxesAlwaysGetTheEditFrameAndTheArrowButton)
{
    auto *list = new QComboBox(form.get());
    list->addItem(QStringLiteral("Um"));
    list->setGeometry(10, 10, 120, 22);
    auto *editable = new QComboBox(form.get());
    editable->setEditable(true);
    editable->setFrame(false);
    editable->setGeometry(10, 40, 120, 22);
    ShowAndStyle();
    // Both combos get the edit frame, the editable one with setFrame(false) too. x 110 falls
    // inside the arrow button's border, which runs from W - 18 = 102 to 118.
    for (QComboBox *combo : {list, editable}) {
        const QImage shot = Shot(combo);
        EXPECT_EQ(At(shot, 0, 11), xp::EditLine);
        EXPECT_EQ(At(shot, 60, 21), xp::EditLine);
        // The arrow button's rounded border: (W - 2 - 16, 2, W - 2, H - 2).
        EXPECT_EQ(At(shot, 110, 2), xp::ArrowPen);
    }
}

// ---- Push buttons ----

QPushButton *Button(QWidget *parent, int y, const QString &caption = QStringLiteral("OK"))
{
    // A 75 x 25 button at x 10, the size the probes below assume.
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(10, y, 75, 25);
    return button;
}

TEST_F(XPHook, SpaceHeldShowsThePressedLookUntilReleased)
{
    auto *button = Button(form.get(), 10);
    ShowAndStyle();
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    // Above the gradient band and clear of the frames and the focus rectangle.
    const QPoint probe(37, 4);
    EXPECT_EQ(At(Shot(button), probe.x(), probe.y()), xp::clWhite);

    // Holding space sets Pressed and turns the probe to the pressed face.
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_TRUE(THookWindowProc::Of(button)->Pressed());
    EXPECT_EQ(At(Shot(button), probe.x(), probe.y()), xp::ButtonPressed);

    // The platform's repetition of a held key: no key-up that ends the press.
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    // An auto-repeated release, the last constructor argument true, leaves the button pressed.
    QApplication::sendEvent(button, &repeatUp);
    EXPECT_EQ(At(Shot(button), probe.x(), probe.y()), xp::ButtonPressed);

    // Only the real release clears Pressed and brings back the white face.
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_FALSE(THookWindowProc::Of(button)->Pressed());
    EXPECT_EQ(At(Shot(button), probe.x(), probe.y()), xp::clWhite);
}

TEST_F(XPHook, MouseOverAndHeldDown)
{
    auto *button = Button(form.get(), 10);
    ShowAndStyle();
    THookWindowProc *hook = THookWindowProc::Of(button);
    // The enter event alone sets MouseOver and shows the hot frame at (1, 4); no mouse move is
    // needed.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(15, 15));
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(hook->MouseOver());
    EXPECT_EQ(At(Shot(button), 1, 4), xp::HotFrame.OuterTopLeft);

    // The mouse held down gives the same pressed face as the space bar.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(30, 12));
    EXPECT_TRUE(hook->LButtonDown());
    EXPECT_EQ(At(Shot(button), 37, 4), xp::ButtonPressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(30, 12));
    EXPECT_FALSE(hook->LButtonDown());

    // Leaving clears the hover and the hot frame.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(hook->MouseOver());
    EXPECT_NE(At(Shot(button), 1, 4), xp::HotFrame.OuterTopLeft);
}

// The darkest pixel of the caption area: the colour of fully covered pixels.
xp::TColor DarkestCaptionPixel(const QImage &image)
{
    xp::TColor best = xp::clWhite;
    // The start is one above the largest sum, 3 * 255, so the first pixel always replaces the
    // white start. The 6- and 15-pixel margins keep the button's edges out of the search.
    int bestSum = 3 * 255 + 1;
    for (int y = 6; y < image.height() - 6; ++y)
        for (int x = 15; x < image.width() - 15; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < bestSum) {
                bestSum = c.red() + c.green() + c.blue();
                best = xp::FromQColor(c);
            }
        }
    return best;
}

TEST_F(XPHook, DisabledPushButtonCaptionAndNoHotFrame)
{
    auto *button = Button(form.get(), 10, QStringLiteral("HHHH"));
    // A 16-pixel bold caption, so some pixels are fully covered and show the pure text colour.
    QFont font = button->font();
    font.setPixelSize(16);
    font.setBold(true);
    button->setFont(font);
    ShowAndStyle();
    EXPECT_EQ(DarkestCaptionPixel(Shot(button)), xp::clBlack);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(15, 15));
    QApplication::sendEvent(button, &enter);
    // The button is hovered first and then disabled, so disabling has to drop the hover by itself.
    button->setEnabled(false);
    EXPECT_FALSE(THookWindowProc::Of(button)->MouseOver()) << "disabling ends the hover";
    const QImage shot = Shot(button);
    EXPECT_EQ(DarkestCaptionPixel(shot), xp::DisabledText);
    EXPECT_NE(At(shot, 1, 4), xp::HotFrame.OuterTopLeft);

    // A new enter event on the disabled button does not make it hot.
    QApplication::sendEvent(button, &enter);
    EXPECT_FALSE(THookWindowProc::Of(button)->MouseOver()) << "hot only while enabled";
}

TEST_F(XPHook, DefaultButtonsFocusFrameMovesToTheFocusedButton)
{
    auto *edit = new QLineEdit(form.get());
    edit->setGeometry(10, 100, 100, 22);
    auto *defaultButton = Button(form.get(), 10);
    defaultButton->setDefault(true);
    auto *other = Button(form.get(), 40);
    ShowAndStyle();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    // With focus on the edit, the default button keeps the focus frame and the other button shows
    // none.
    EXPECT_EQ(At(Shot(defaultButton), 1, 4), xp::FocusFrame.OuterTopLeft);
    EXPECT_EQ(At(Shot(other), 1, 4), xp::clWhite);

    // Focusing another button moves the frame to it.
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    EXPECT_EQ(At(Shot(defaultButton), 1, 4), xp::clWhite);
    EXPECT_EQ(At(Shot(other), 1, 4), xp::FocusFrame.OuterTopLeft);
}

TEST_F(XPHook, AFocusedPlainButtonLeavesADefaultBitmapButtonItsFrame)
{
    auto *bit = new vyr::TBitBtn(form.get());
    bit->setText(QStringLiteral("OK"));
    bit->setGeometry(10, 10, 75, 25);
    bit->SetDefault(true);
    auto *plain = Button(form.get(), 40);
    auto *bit2 = new vyr::TBitBtn(form.get());
    bit2->setGeometry(10, 70, 75, 25);
    ShowAndStyle();
    plain->setFocus();
    ASSERT_TRUE(plain->hasFocus());
    // A focused plain QPushButton leaves the default TBitBtn its frame, while focusing another
    // TBitBtn takes the frame away.
    EXPECT_EQ(At(Shot(bit), 1, 4), xp::FocusFrame.OuterTopLeft);
    bit2->setFocus();
    EXPECT_EQ(At(Shot(bit), 1, 4), xp::clWhite);
}

// A form that previews its controls' keys, as the message dialog does.
class KeyPreview : public QObject {
public:
    QList<int> keys;
    bool consume = false;

protected:
    // Only key presses are recorded; every other event passes. Returning true, when consume is
    // set, stops the key before the control.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        keys << static_cast<QKeyEvent *>(event)->key();
        return consume;
    }
};

TEST_F(XPHook, FiltersPutOnAControlBeforeItWasHookedStillSeeItsEventsFirst)
{
    auto *edit = new QLineEdit(form.get());
    KeyPreview preview;
    // The filter is installed before StyleControls creates the hook.
    edit->installEventFilter(&preview);
    ShowAndStyle();
    ASSERT_NE(THookWindowProc::Of(edit), nullptr);

    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(preview.keys, QList<int>{Qt::Key_A});
    EXPECT_EQ(edit->text(), QStringLiteral("a"));

    // Swallowing B in the filter must keep it from the line edit, so the text stays "a".
    preview.consume = true;
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(preview.keys, (QList<int>{Qt::Key_A, Qt::Key_B}));
    EXPECT_EQ(edit->text(), QStringLiteral("a")) << "taken by the preview, never reached the control";
}

// ---- Speed button ----

TEST_F(XPHook, ASpeedButtonsOwnPaintingNeverRunsWhileHooked)
{
    // Before styling, the tool button paints itself, which the nonzero paints count confirms.
    auto *speed = new vyr::xp::test::Counting<QToolButton>(form.get());
    speed->setText(QStringLiteral("Ir"));
    speed->setGeometry(10, 10, 40, 25);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    (void)Shot(speed);
    ASSERT_GT(speed->paints, 0);

    // After hooking, a grab, a repaint, a hover and a click, with all pending events processed,
    // must leave the count at zero.
    style.StyleControls(form.get());
    speed->paints = 0;
    (void)Shot(speed);
    speed->repaint();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(15, 15));
    QApplication::sendEvent(speed, &enter);
    QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(speed->paints, 0);
    EXPECT_TRUE(THookWindowProc::Of(speed)->MouseOver());

    // What shows is the XP painter's face: raised and hot.
    const QImage shot = Shot(speed);
    // The expected face has the top edge in the button border colour, the hot frame on the left
    // and the face colour inside.
    EXPECT_EQ(At(shot, 20, 0), xp::ButtonBorder);
    EXPECT_EQ(At(shot, 1, 12), xp::HotFrame.OuterTopLeft);
    EXPECT_EQ(At(shot, 3, 3), xp::ButtonFace);
}

// ---- The guard ----

class ThrowingEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *) override
    {
        // Counts each key press before throwing, so the test can see that both presses arrived.
        ++keys;
        throw vyr::Erro(QStringLiteral("tecla"));
    }
    // The mouse handler throws a standard exception, not the program's own error type.
    void mousePressEvent(QMouseEvent *) override { throw std::runtime_error("mouse"); }
};

TEST_F(XPHook, AnExceptionInAHookedControlsKeyOrMouseHandlerIsDiscarded)
{
    QStringList reported;
    vyr::SetErrorReporter([&](const QString &m) { reported << m; });
    auto *edit = new ThrowingEdit(form.get());
    edit->setGeometry(10, 10, 100, 22);
    ShowAndStyle();
    ASSERT_NE(THookWindowProc::Of(edit), nullptr);

    // Two keys and a click each throw inside the control. The hook discards all three, none
    // reaches the error reporter, and the control keeps working.
    QTest::keyClick(edit, Qt::Key_A);
    QTest::keyClick(edit, Qt::Key_B);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(edit->keys, 2);
    EXPECT_TRUE(reported.isEmpty());
    // The hook still works afterwards.
    EXPECT_EQ(At(Shot(edit), 0, 11), xp::EditLine);
}

TEST_F(XPHook, AnExceptionInAClickHandlerReachesTheErrorReport)
{
    QStringList reported;
    vyr::SetErrorReporter([&](const QString &m) { reported << m; });
    auto *button = Button(form.get(), 10);
    QObject::connect(button, &QPushButton::clicked,
                     vyr::Guard([](bool) { throw vyr::Erro(QStringLiteral("Falhou o clique")); }));
    ShowAndStyle();
    ASSERT_NE(THookWindowProc::Of(button), nullptr);

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(30, 12));
    EXPECT_EQ(reported, QStringList{QStringLiteral("Falhou o clique")});
    button->setFocus();
    // A space-bar click through the hook runs the slot again and adds a second report.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(reported.size(), 2);
}

// A control that goes away from inside its own key handler.
class SelfDeletingEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Deletes the control while its own event is still being delivered through the hook.
    void keyPressEvent(QKeyEvent *) override { delete this; }
};

TEST_F(XPHook, AControlDeletedWhileItHandlesAnEventTakesItsHookSafely)
{
    QPointer<QLineEdit> edit = new SelfDeletingEdit(form.get());
    ShowAndStyle();
    // One hook for the one control on the form.
    ASSERT_EQ(style.Hooks().size(), 1);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // The QPointer turns null once the control is gone, and the style keeps no hook child behind.
    QApplication::sendEvent(edit, &key);
    EXPECT_TRUE(edit.isNull());
    EXPECT_TRUE(style.findChildren<THookWindowProc *>().isEmpty());
}

// ---- Check boxes, radio buttons, group boxes, tool bars and page controls ----

TEST_F(XPHook, EveryHookedKindIsPainted)
{
    auto *check = new QCheckBox(QStringLiteral("Marcar"), form.get());
    check->setGeometry(10, 10, 100, 17);
    auto *radio = new QRadioButton(QStringLiteral("Opção"), form.get());
    radio->setGeometry(10, 30, 100, 18);
    auto *group = new QGroupBox(QStringLiteral("Grupo"), form.get());
    group->setGeometry(120, 10, 120, 60);
    auto *bar = new QToolBar(form.get());
    bar->setGeometry(10, 75, 200, 30);
    QAction *checked = bar->addAction(QStringLiteral("Novo"));
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction *separator = bar->addSeparator();
    auto *pages = new QTabWidget(form.get());
    pages->setGeometry(10, 110, 250, 80);
    pages->addTab(new QWidget, QStringLiteral("Um"));
    pages->addTab(new QWidget, QStringLiteral("Dois"));
    ShowAndStyle();

    // (17 - 13) / 2 - 1 + 6 = 7, so row 7 at the left edge is expected in the check box border
    // colour.
    EXPECT_EQ(At(Shot(check), 0, (17 - 13) / 2 - 1 + 6), xp::CheckBorder);
    // (18 - 14) / 2 + 1 = 3, so x 6 on row 3 is expected in the radio ring colour.
    EXPECT_EQ(At(Shot(radio), 6, (18 - 14) / 2 + 1), xp::RadioRing);
    EXPECT_EQ(At(Shot(group), 1, 30), xp::GroupFrame);

    QWidget *down = bar->widgetForAction(checked);
    ASSERT_TRUE(THookWindowProc::Of(down));
    // The checked action's button shows the down face at its middle column.
    EXPECT_EQ(At(Shot(down), down->width() / 2, 2), xp::ButtonDownFace);
    QWidget *gap = bar->widgetForAction(separator);
    ASSERT_TRUE(THookWindowProc::Of(gap));
    const QImage gapShot = Shot(gap);
    // The separator's widget is hooked too. It shows the disabled text colour just left of its
    // middle, with the form's window colour at the corner.
    EXPECT_EQ(At(gapShot, gap->width() / 2 - 1, gap->height() / 2), xp::DisabledText);
    EXPECT_EQ(At(gapShot, 0, 0), xp::FromQColor(form->palette().color(QPalette::Window))) << "the bar shows the form";

    // The tabs are the page control's painting: Qt's tab row draws nothing over them.
    const QImage pagesShot = Shot(pages);
    const QTabBar *tabs = pages->findChild<QTabBar *>();
    const QRect active = tabs->tabRect(0).translated(tabs->pos());
    // The active tab shows the page body colour inside it, and the page border runs along the
    // control's right edge.
    EXPECT_EQ(At(pagesShot, active.left() + 4, active.center().y()), xp::PageBody);
    EXPECT_EQ(At(pagesShot, pages->width() - 1, pages->height() - 10), xp::PageBorder);
}

// A tab is hot where the mouse is, not where Qt's tab row last saw it.
TEST_F(XPHook, TheTabUnderTheMouseShowsItsHotBar)
{
    auto *pages = new QTabWidget(form.get());
    pages->setGeometry(10, 10, 250, 80);
    pages->addTab(new QWidget, QStringLiteral("Um"));
    pages->addTab(new QWidget, QStringLiteral("Dois"));
    ShowAndStyle();
    const QTabBar *tabs = pages->findChild<QTabBar *>();
    const QRect second = tabs->tabRect(1).translated(tabs->pos());
    const QPoint probe(second.left() + 6, second.top() + 1);

    // The real cursor is moved, first to a corner of the form away from the tabs, then to the
    // second tab's centre.
    QCursor::setPos(form->mapToGlobal(QPoint(390, 190)));
    EXPECT_EQ(At(Shot(pages), probe.x(), probe.y()), xp::TabFrame.OuterTopLeft);
    QCursor::setPos(pages->mapToGlobal(second.center()));
    EXPECT_EQ(At(Shot(pages), probe.x(), probe.y()), xp::TabHotBar);
}

TEST_F(XPHook, TheHookKeepsTheMessageItHandles)
{
    auto *group = new QGroupBox(QStringLiteral("Grupo"), form.get());
    group->setGeometry(10, 10, 120, 60);
    ShowAndStyle();
    THookWindowProc *hook = THookWindowProc::Of(group);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(15, 15));
    QApplication::sendEvent(group, &enter);
    // Msg holds the type of the last event the hook handled: Enter, then Leave, then Paint after
    // the synchronous repaint.
    EXPECT_EQ(hook->Msg(), QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(group, &leave);
    EXPECT_EQ(hook->Msg(), QEvent::Leave);
    group->repaint();
    EXPECT_EQ(hook->Msg(), QEvent::Paint);
}

// The glyph, found by its edges, moves one pixel right and down while the mouse
// or the space bar holds the button, and comes back when released.
TEST_F(XPHook, BitmapButtonGlyphMovesWhileTheMouseOrTheSpaceBarHoldsIt)
{
    auto *button = new vyr::TBitBtn(form.get());
    button->setGeometry(10, 10, 75, 25);
    QImage glyph(10, 10, QImage::Format_RGB32);
    glyph.fill(Qt::red);
    glyph.setPixelColor(0, 9, Qt::magenta);
    button->SetGlyph(QPixmap::fromImage(glyph));
    ShowAndStyle();
    button->setFocus();
    const auto glyphAt = [&] {
        const QImage shot = Shot(button);
        // The glyph's left column and top row as found in the shot, or -1 when the colour is
        // missing.
        return QPoint(FirstColumnOf(shot, 0x000000FF).value_or(-1), FirstRowOf(shot, 0x000000FF).value_or(-1));
    };
    const QPoint up = glyphAt();
    // A 10 x 10 glyph centred in 75 x 25: (75 - 10) / 2 = 32 and (25 - 10) / 2 = 7.
    ASSERT_EQ(up, QPoint((75 - 10) / 2, (25 - 10) / 2));

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(30, 12));
    EXPECT_EQ(glyphAt(), up + QPoint(1, 1)) << "mouse down";
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(30, 12));
    EXPECT_EQ(glyphAt(), up) << "mouse released";

    // The space bar gives the same one-pixel shift as the mouse.
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(glyphAt(), up + QPoint(1, 1)) << "space held";
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(glyphAt(), up) << "space released";
}

// ---- Status bar ----

class TwoPanelBar : public QWidget, public vyr::TCustomStatusBar {
public:
    using QWidget::QWidget;
    // Two panels: the first is 150 pixels wide, the second takes the rest of the bar's width.
    std::vector<int> PanelWidths() const override { return {150, width() - 150}; }
    bool SizeGrip() const override { return true; }
};

TEST_F(XPHook, StatusBarRowsGrooveAndGripOnlyOnAResizableForm)
{
    auto *bar = new TwoPanelBar(form.get());
    bar->setGeometry(0, 181, 400, 19);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, Qt::white);
    bar->setPalette(p);
    // A white, filled bar background, so every blend below is against white.
    bar->setAutoFillBackground(true);
    ShowAndStyle();

    const QImage shot = Shot(bar);
    // The top rows fade from StatusEdge toward white, with blend values 38 and 76 in rows 1 and 2.
    // At x 150, the end of the first panel, lies the groove; one pixel to the right is background.
    EXPECT_EQ(At(shot, 10, 0), xp::StatusEdge);
    EXPECT_EQ(At(shot, 10, 1), xp::BlendRgb(xp::StatusEdge, xp::clWhite, 38));
    EXPECT_EQ(At(shot, 10, 2), xp::BlendRgb(xp::StatusEdge, xp::clWhite, 76));
    EXPECT_EQ(At(shot, 150, 9), xp::BlendRgb(xp::StatusEdge, xp::clWhite, 50));
    EXPECT_EQ(At(shot, 151, 9), xp::clWhite);
    EXPECT_EQ(At(shot, 396, 15), xp::BlendRgb(xp::StatusEdge, xp::clWhite, 50)) << "grip on a resizable form";

    // Fixing the form's size removes the grip, while SizeGrip still returns true.
    form->setFixedSize(form->size());
    EXPECT_EQ(At(Shot(bar), 396, 15), xp::clWhite) << "no grip on a form of fixed size";
}

} // namespace
