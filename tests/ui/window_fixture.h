#pragma once
// The main window on a test installation of its own: a temporary directory with
// VYR7/TABDEF/TABDEF.FDB on the private test server and a vyr.ini naming it. The
// window's boxes, its termination request and the general error reporting are
// caught here instead of being shown.
#include "catalogue/search_filter.h"
#include "platform/error_report.h"
#include "tests/support/firebird_test_db.h"
#include "ui/ajuda_vyr.h"
#include "ui/db_grid.h"
#include "ui/db_memo.h"
#include "ui/status_bar.h"
#include "ui/strip_button.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

// Readable texts in the failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace vyr::test {

// One catalogue row: module, caption, action, locator, map.
struct MenuRow {
    int cod;
    QString modulo;
    QString descr;
    int acao;
    QString localizador;
    QString mapa;
};

inline QString Literal(const QString &text)
{
    return QLatin1Char('\'') + AspasDobradas(text) + QLatin1Char('\'');
}

inline QString InsertSql(const std::vector<MenuRow> &rows)
{
    QString sql;
    for (const MenuRow &r : rows)
        sql += QStringLiteral("insert into MENUS (COD_MNU, MODULO_MNU, DESCRMENU_MNU, IDACAO_MNU, "
                              "LOCALIZADOR_MNU, MAPA_MNU) values (%1, %2, %3, %4, %5, %6);\n")
                   .arg(r.cod)
                   .arg(Literal(r.modulo), Literal(r.descr))
                   .arg(r.acao)
                   .arg(Literal(r.localizador), Literal(r.mapa));
    return sql;
}

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previousReporter = SetErrorReporter([this](const QString &m) { errors << m; });
    }

    void TearDown() override
    {
        window.reset();
        SetErrorReporter(m_previousReporter);
    }

    QString Suite() const { return m_dir.path() + QStringLiteral("/VYR7/"); }
    QString IniFile() const { return m_dir.path() + QStringLiteral("/vyr.ini"); }

    void WriteIni(const QString &port)
    {
        QFile f(IniFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(TestServerIni(Suite(), port));
    }

    // TABDEF.FDB with these rows, and vyr.ini naming it on the test server.
    void MakeCatalogue(const std::vector<MenuRow> &rows)
    {
        MakeTestDatabase(Suite() + QStringLiteral("TABDEF/TABDEF.FDB"), MenusTableSql() + InsertSql(rows));
        WriteIni(TestFbPort());
    }

    TFAjudaVyrOptions Options()
    {
        TFAjudaVyrOptions o;
        o.msgSender.libraryDir = m_dir.path();   // no broadcast library there
        o.msgSender.showLoadError = [](const QString &) {};
        o.refusalBox = [this](const QString &text, const QString &title) { refusals << QStringList{text, title}; };
        o.terminate = [this] { ++terminations; };
        o.iniFile = IniFile();
        return o;
    }

    // Creates the window with `firstArgument` and shows it; FormShow has run on return.
    TFAjudaVyr &Open(const QString &firstArgument = QStringLiteral("wreahebi"))
    {
        window = std::make_unique<TFAjudaVyr>(firstArgument, Options());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // FormShow runs on the loop's next turn, once.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        return *window;
    }

    int RowCount() const { return window->dsAjuda()->rowCount(); }

    QString Field(int row, const char *name) const
    {
        const int column = window->dsAjuda()->FieldColumn(QString::fromLatin1(name));
        return window->dsAjuda()->index(row, column).data().toString();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TFAjudaVyr> window;
    QStringList errors;
    QList<QStringList> refusals;
    int terminations = 0;
    ErrorReporter m_previousReporter;
};

// A small catalogue of three modules, inserted out of order: COMPRAS has three
// rows (actions 30, 10, 20), PRINCIPAL two, ALMOXARIFADO one.
inline std::vector<MenuRow> ThreeModules()
{
    return {
        {1, QStringLiteral("PRINCIPAL"), QStringLiteral("Municípios"), 1001, QStringLiteral("Cadastros > Municípios"),
         QStringLiteral("Mapa dos municípios")},
        {2, QStringLiteral("COMPRAS"), QStringLiteral("Fornecedores"), 30, QStringLiteral("Cadastros > Fornecedores"),
         QStringLiteral("Mapa fornecedores")},
        {3, QStringLiteral("COMPRAS"), QStringLiteral("Pedidos de Compra"), 10, QStringLiteral("Movimento > Pedidos"),
         QStringLiteral("Mapa pedidos")},
        {4, QStringLiteral("COMPRAS"), QStringLiteral("Cotações de D'Oeste"), 20, QStringLiteral("MOVIMENTO > D'OESTE"),
         QStringLiteral("Mapa cotações")},
        {5, QStringLiteral("PRINCIPAL"), QStringLiteral("Distritos"), 1002, QStringLiteral("Cadastros > Distritos"),
         QStringLiteral("Mapa dos distritos")},
        {6, QStringLiteral("ALMOXARIFADO"), QStringLiteral("Requisições"), 5, QStringLiteral("Movimento > Requisições"),
         QStringLiteral("Mapa requisições")},
    };
}

} // namespace vyr::test
