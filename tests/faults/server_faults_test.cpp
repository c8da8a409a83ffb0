// The database server failing under the program: killed mid-session (the next
// keystroke gets an error box, the program lives on and Sair ends it), frozen with
// SIGSTOP, or replaced by a listener that never answers (SIGTERM still ends the
// program with exit code 0, through the watchdog when the load holds the loop).
#include "tests/support/private_fb_server.h"
#include "tests/support/program_process.h"
#include "tests/ui/window_fixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace t = vyr::test;
using t::WindowFixture;

const QString OneRow = QStringLiteral(
    "insert into MENUS (COD_MNU, MODULO_MNU, DESCRMENU_MNU, IDACAO_MNU) values (1, 'PRINCIPAL', 'Municípios', 1001);\n");

// A loopback port where the system completes every connection and nothing ever
// answers: the listening socket is never read.
class SilentListener {
public:
    SilentListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && ::listen(m_fd, 16) == 0
            && ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
            m_port = QString::number(ntohs(a.sin_port));
    }
    ~SilentListener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    const QString &Port() const { return m_port; }

private:
    int m_fd = -1;
    QString m_port;
};

TEST_F(WindowFixture, ServerKilledMidSessionThenAKeystroke)
{
    t::PrivateFbServer server;
    ASSERT_FALSE(server.Port().isEmpty());
    t::MakeTestDatabase(Suite() + QStringLiteral("TABDEF/TABDEF.FDB"), t::MenusTableSql() + OneRow, server.Port());
    WriteIni(server.Port());
    Open();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_EQ(RowCount(), 1);

    server.Kill();
    window->msk01->setFocus();
    QTest::keyClick(window->msk01, Qt::Key_M);

    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->cdsAjuda()->Active());
    window->BtnSair->click();
    EXPECT_EQ(terminations, 1);
}

enum class Fault { FrozenBeforeStart, FrozenAfterLoad, SilentListener };

struct Case {
    const char *name;
    Fault fault;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class ServerFault : public testing::TestWithParam<Case> {};

TEST_P(ServerFault, SigtermEndsTheProgramWithExitCodeZero)
{
    t::ProgramProcess program;
    ASSERT_TRUE(program.IsValid());
    t::PrivateFbServer server;
    ASSERT_FALSE(server.Port().isEmpty());
    SilentListener listener;
    ASSERT_FALSE(listener.Port().isEmpty());

    const Fault fault = GetParam().fault;
    t::MakeTestDatabase(program.TabDef(), t::MenusTableSql() + OneRow, server.Port());
    const QString port = fault == Fault::SilentListener ? listener.Port() : server.Port();
    ASSERT_TRUE(program.WriteIni(t::TestServerIni(program.Suite(), port)));

    if (fault == Fault::FrozenBeforeStart)
        server.Freeze();   // the first load hangs in its attach
    ASSERT_TRUE(program.Start({QStringLiteral("wreahebi")}));
    ASSERT_TRUE(program.Settle());
    if (fault == Fault::FrozenAfterLoad)
        server.Freeze();   // the loop answers; the detach at the end hangs

    EXPECT_EQ(program.SignalAndWait(SIGTERM), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ServerFault,
                         testing::Values(Case{"FrozenServerDuringTheFirstLoad", Fault::FrozenBeforeStart},
                                         Case{"ServerFrozenAfterTheLoad", Fault::FrozenAfterLoad},
                                         Case{"ListenerThatNeverAnswers", Fault::SilentListener}),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
