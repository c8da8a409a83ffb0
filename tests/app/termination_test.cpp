// The program ends with exit code 0 on SIGTERM or SIGINT whatever it is doing: the
// catalogue loaded (the Firebird client library, with handlers of its own, loaded
// too), a box open before the window is shown or while FormShow runs, and options
// of the toolkit after the launch argument change nothing.
#include "tests/support/firebird_test_db.h"
#include "tests/support/program_process.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

namespace t = vyr::test;

enum class Install {
    Catalogue,        // TABDEF.FDB on the test server, one row
    DeadServer,       // vyr.ini names a port nobody listens on: the load error box
    NoBroadcastLib,   // the box "Could not load DLL" while the window is made
};

struct Case {
    const char *name;
    Install install;
    QStringList args;
    int signal;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class Termination : public testing::TestWithParam<Case> {
protected:
    void Prepare(Install install)
    {
        switch (install) {
        case Install::Catalogue:
            t::MakeTestDatabase(m_program.TabDef(),
                                t::MenusTableSql()
                                    + QStringLiteral("insert into MENUS (COD_MNU, MODULO_MNU, DESCRMENU_MNU, "
                                                     "IDACAO_MNU) values (1, 'PRINCIPAL', 'Municípios', 1001);\n"));
            ASSERT_TRUE(m_program.WriteIni(t::TestServerIni(m_program.Suite(), t::TestFbPort())));
            break;
        case Install::DeadServer:
            ASSERT_TRUE(m_program.WriteIni(t::TestServerIni(m_program.Suite(), t::DeadPort())));
            break;
        case Install::NoBroadcastLib:
            ASSERT_TRUE(QFile::remove(m_program.Dir() + QStringLiteral("/BCASTDLL.DLL")));
            ASSERT_TRUE(m_program.WriteIni(t::TestServerIni(m_program.Suite(), t::DeadPort())));
            break;
        }
    }

    t::ProgramProcess m_program;
};

TEST_P(Termination, EndsWithExitCodeZero)
{
    const Case &c = GetParam();
    ASSERT_TRUE(m_program.IsValid());
    Prepare(c.install);
    ASSERT_TRUE(m_program.Start(c.args));
    ASSERT_TRUE(m_program.Settle());
    EXPECT_EQ(m_program.SignalAndWait(c.signal), 0);
}

const QString Launch = QStringLiteral("wreahebi");

INSTANTIATE_TEST_SUITE_P(
    Cases, Termination,
    testing::Values(Case{"SigtermWithTheCatalogueLoaded", Install::Catalogue, {Launch}, SIGTERM},
                    Case{"SigintWithTheCatalogueLoaded", Install::Catalogue, {Launch}, SIGINT},
                    // The first argument is "-x": refused, the launch guard's box is open.
                    Case{"SigtermInTheLaunchGuardsBox", Install::DeadServer, {QStringLiteral("-x"), Launch}, SIGTERM},
                    Case{"SigtermInTheLoadErrorBox", Install::DeadServer, {Launch}, SIGTERM},
                    Case{"SigtermInTheBoxShownWhileTheWindowIsMade", Install::NoBroadcastLib, {Launch}, SIGTERM},
                    Case{"SigintInTheBoxShownWhileTheWindowIsMade", Install::NoBroadcastLib, {}, SIGINT},
                    // Options of the toolkit after the launch argument are the program's
                    // further arguments: ignored, not acted on (an unknown platform would
                    // abort). scripts/window-manager-test shows -reverse mirrors nothing.
                    Case{"PlatformOptionIsIgnored", Install::Catalogue,
                         {Launch, QStringLiteral("-platform"), QStringLiteral("xyz")}, SIGTERM}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
