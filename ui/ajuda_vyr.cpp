#include "ui/ajuda_vyr.h"

#include "components/msgdlg/zq_msg_dlg.h"
#include "components/xpstyle/zq_xp_style.h"
#include "platform/error_report.h"
#include "platform/fonts.h"
#include "ui/key_preview.h"
#include "ui/strip_button.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace vyr {
namespace {
constexpr const char *DesignCaption = "Zivu Davedovuze - Vyr 7.5";
constexpr const char *MessengerId = "ZivuDavedovuze";
} // namespace

TFAjudaVyr::TFAjudaVyr(const QString &firstArgument, TFAjudaVyrOptions options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_firstArgument(firstArgument),
      m_options(std::move(options))
{
    setObjectName(QStringLiteral("FAjudaVyr"));
    setWindowTitle(QString::fromUtf8(DesignCaption));
    setFont(TahomaFont(8));
    setFixedSize(ClientWidth, ClientHeight);

    // Non-visual components, in the design's order. The messenger loads the broadcast
    // library now and reports a missing one itself.
    m_catalogo = new Catalogo(this);
    if (!m_options.iniFile.isEmpty())
        m_catalogo->SetIniFile(m_options.iniFile);
    m_msgSender = new TMsgSender(this, m_options.msgSender);
    m_msgSender->SetIDString(ShortString(QString::fromLatin1(MessengerId)));
    m_msg = new TZqMsgDlg(this);
    m_msg->SetButtonFont(TahomaFont(8));
    m_msg->SetMessageFont(TahomaFont(8));
    // The XP look for every form; controls tagged 99 keep their own.
    m_zqXPStyle1 = new TZqXPStyle(this);
    m_zqXPStyle1->SetSkipTag(99);

    CreateControls();
    WireEvents();
    CreateSearchFeedback();
    CentreOnScreen();

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("RefreshTimer"));
    m_refreshTimer->setInterval(RefreshInterval);
    connect(m_refreshTimer, &QTimer::timeout, this, Guard([this] { RefreshTimerTimer(); }));
    m_refreshTimer->start();

    // The design is complete: the style hooks the window's controls now.
    m_zqXPStyle1->Loaded();
}

TFAjudaVyr::~TFAjudaVyr() = default;

void TFAjudaVyr::WireEvents()
{
    connect(msk01, &QLineEdit::textChanged, this, Guard([this](const QString &) { msk01Change(); }));
    connect(BtnSair, &QAbstractButton::clicked, this, Guard([this] { BtnSairClick(); }));
    connect(BtnPrimeiro, &QAbstractButton::clicked, this, Guard([this] { BtnPrimeiroClick(); }));
    connect(BtnAnterior, &QAbstractButton::clicked, this, Guard([this] { BtnAnteriorClick(); }));
    connect(BtnProximo, &QAbstractButton::clicked, this, Guard([this] { BtnProximoClick(); }));
    connect(BtnUltimo, &QAbstractButton::clicked, this, Guard([this] { BtnUltimoClick(); }));
    connect(BtnConfirma, &QAbstractButton::clicked, this, Guard([this] { BtnConfirmaClick(); }));
    // Key preview: Esc reaches FormKeyPress before the focused control.
    m_keyPreview = new TKeyPreview(this, Guard([this] { FormKeyPress(QChar(27)); }));
}

void TFAjudaVyr::CentreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - ClientWidth) / 2, area.top() + (area.height() - ClientHeight) / 2);
}

void TFAjudaVyr::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // FormShow runs once, on the first turn of the event loop after the window's
    // first paint, so that a slow first load shows a painted window; restoring a
    // minimised window shows it again without running it.
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    QWindow *surface = windowHandle();
    if (surface && !surface->isExposed())
        surface->installEventFilter(this);   // painted when exposed
    else
        QueueFormShow();
}

bool TFAjudaVyr::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *surface = windowHandle();
    if (watched == surface && event->type() == QEvent::Expose && surface->isExposed()) {
        surface->removeEventFilter(this);
        QueueFormShow();   // after the paint that this exposure brings
    }
    return QWidget::eventFilter(watched, event);
}

void TFAjudaVyr::QueueFormShow()
{
    QTimer::singleShot(0, this, Guard([this] { FormShow(); }));
}

void TFAjudaVyr::RequestTerminate()
{
    if (m_options.terminate)
        m_options.terminate();
    else
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TFAjudaVyr::RefreshTimerTimer()
{
    Atualiza(99);
}

} // namespace vyr
