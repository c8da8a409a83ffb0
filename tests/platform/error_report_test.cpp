/*
 * Tests how exceptions become user-visible messages. The Reports fixture installs a reporter that
 * records each message and restores the previous reporter afterwards. Guarded runs a callable and
 * reports one message for the exception it throws, if any; Guard wraps a lambda so it can serve as
 * a slot whose signal passes more arguments than it takes. The ErrorBox test inspects the modal
 * box shown by ReportError from a zero-delay timer, because the box blocks until it is closed.
 */
#include "platform/error.h"
#include "platform/error_report.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <new>
#include <stdexcept>

using namespace vyr;

namespace {

// Collects what the general error reporting is asked to show.
class Reports : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetErrorReporter returns the reporter it replaces; keeping it lets TearDown put it back,
        // so this lambda, which captures the fixture, does not outlive the test.
        m_previous = SetErrorReporter([this](const QString &m) { m_messages << m; });
    }
    void TearDown() override { SetErrorReporter(m_previous); }
    QStringList m_messages;

private:
    ErrorReporter m_previous;
};

} // namespace

TEST_F(Reports, GuardedReportsTheMessageEachExceptionCarries)
{
    struct Row {
        const char *name;
        std::function<void()> raise;
        QString expected;
    };
    // The expected texts: an Erro and a runtime_error show their own message, both allocation
    // failures one fixed memory text, out_of_range its message after "Erro interno: ", and a
    // thrown int a fixed unknown-error text.
    const Row rows[] = {
        {"our own", [] { throw Erro(QStringLiteral("Não é possível criar o diretório: X\\")); },
         QStringLiteral("Não é possível criar o diretório: X\\")},
        {"a failure at run time", [] { throw std::runtime_error("Table unknown MENUSX"); },
         QStringLiteral("Table unknown MENUSX")},
        {"memory exhausted", [] { throw std::bad_alloc(); },
         QStringLiteral("Memória insuficiente para concluir a operação.")},
        {"an array too long to allocate", [] { throw std::bad_array_new_length(); },
         QStringLiteral("Memória insuficiente para concluir a operação.")},
        {"a broken precondition", [] { throw std::out_of_range("vector::_M_range_check"); },
         QStringLiteral("Erro interno: vector::_M_range_check")},
        {"no exception class", [] { throw 42; }, QStringLiteral("Erro desconhecido.")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        m_messages.clear();
        Guarded(row.raise);
        EXPECT_EQ(m_messages, QStringList{row.expected});
    }
    m_messages.clear();
    // A callable that returns normally reports nothing.
    Guarded([] {});
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(Reports, GuardAcceptsSlotsTakingFewerArgumentsThanTheSignal)
{
    QPushButton button;
    int clicks = 0;
    // It starts true, so a false afterwards shows the signal's checked argument, false for a
    // non-checkable button, reached the one-argument slot.
    bool checkedSeen = true;
    QObject::connect(&button, &QPushButton::clicked, &button, Guard([&] { ++clicks; }));
    QObject::connect(&button, &QPushButton::clicked, &button, Guard([&](bool c) { checkedSeen = c; }));
    // The throwing slot is connected last; the expectations show the first two still ran and
    // exactly one message was reported.
    QObject::connect(&button, &QPushButton::clicked, &button, Guard([] { throw Erro(QStringLiteral("no clique")); }));
    button.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(checkedSeen);
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("no clique")});
}

TEST(ErrorBox, ShowsTheMessageAsPlainTextWithOneOk)
{
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The timer fires inside the modal loop that ReportError runs, reads the box's settings, and
    // accepts it so ReportError can return.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        format = box->textFormat();
        buttons = box->standardButtons();
        icon = box->icon();
        box->accept();
    });
    // The text looks like markup, so only Qt::PlainText keeps it from being rendered as an image
    // tag.
    ReportError(QStringLiteral("<img src=x> Unable to complete network request"));
    EXPECT_EQ(text, QStringLiteral("<img src=x> Unable to complete network request"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(icon, QMessageBox::Critical);
}
