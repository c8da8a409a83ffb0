// Measures the catalogue's reload over an open connection, the way the window does
// it (close, command text, open), and the memory of a process holding the result.
//
//   catalogue-bench sql [BOXTEXT]              the statement for a search box text, in
//                                              WIN1252, on standard output (for isql-fb)
//   catalogue-bench compare DSN RUNS STMTFILE EMPTYFILE [BOXTEXT]
//                                              connects, loads once, then RUNS timed
//                                              reloads, each followed by one
//                                              isql-fb run of STMTFILE and one of EMPTYFILE
//                                              (its start/attach/detach), alternating so
//                                              that both sides see the same machine load;
//                                              prints "rows N ours_ms A isql_ms B base_ms C"
//   catalogue-bench hold DSN                   connects, loads once; prints the resident
//                                              memory before and after, and the peak (kB)
// DSN: localhost/PORT:/path/TABDEF.FDB. The client library is the system's.
#include "catalogue/catalogo.h"
#include "catalogue/search_filter.h"
#include "platform/error.h"
#include "platform/win1252.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long StatusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toLong();
    return -1;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Wall time of one isql-fb run of `file` (WIN1252, output discarded), in ms.
double IsqlMs(const QString &dsn, const QString &file)
{
    QProcess isql;
    isql.setStandardOutputFile(QProcess::nullDevice());
    isql.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("WIN1252"),
                                            QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                            QStringLiteral("-password"), QStringLiteral("vendaloro"),
                                            QStringLiteral("-i"), file, dsn});
    if (!isql.waitForFinished(600000) || isql.exitCode() != 0)
        throw vyr::Erro(QStringLiteral("isql-fb failed on %1").arg(file));
    return double(t.nsecsElapsed()) / 1e6;
}

struct Chain {
    vyr::TConexao conexao;
    vyr::TSQLDataSet sql;
    vyr::TDataSetProvider dsp;
    vyr::TClientDataSet cds;

    explicit Chain(const QString &dsn)
    {
        conexao.SetBeforeConnect([dsn](vyr::TConexao &c) {
            c.SetParam(vyr::TConexao::VendorLib, QString());
            c.SetParam(vyr::TConexao::UserName, QStringLiteral("SYSDBA"));
            c.SetParam(vyr::TConexao::Password, QStringLiteral("vendaloro"));
            c.SetParam(vyr::TConexao::SQLDialect, QStringLiteral("3"));
            c.SetParam(vyr::TConexao::ServerCharSet, QStringLiteral("WIN1252"));
            c.SetParam(vyr::TConexao::DataBase, dsn);
        });
        sql.SetConnection(&conexao);
        dsp.SetDataSet(&sql);
        cds.SetProvider([this] { return dsp.GetPacket(); });
        cds.SetFieldDefs(vyr::CamposAjuda());
    }
};

int Run(const QStringList &args)
{
    const QString mode = args.value(1);
    if (mode == QLatin1String("sql")) {
        const QByteArray sql = vyr::ToWin1252(vyr::SqlBase + vyr::MontaFiltro(args.value(2)) + vyr::SqlOrdem);
        std::fwrite(sql.constData(), 1, size_t(sql.size()), stdout);
        std::fputs(";\n", stdout);
        return 0;
    }
    if (mode == QLatin1String("compare") && args.size() >= 6) {
        Chain chain(args.at(2));
        const int runs = std::max(1, args.at(3).toInt());
        const QString filter = vyr::MontaFiltro(args.value(6));
        vyr::Recarrega(chain.cds, chain.sql, filter);   // connects; not timed
        std::vector<double> ours, isql, base;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            vyr::Recarrega(chain.cds, chain.sql, filter);
            ours.push_back(double(t.nsecsElapsed()) / 1e6);
            isql.push_back(IsqlMs(args.at(2), args.at(4)));
            base.push_back(IsqlMs(args.at(2), args.at(5)));
        }
        std::printf("rows %d ours_ms %.2f isql_ms %.2f base_ms %.2f\n", chain.cds.RecordCount(), Median(ours),
                    Median(isql), Median(base));
        return 0;
    }
    if (mode == QLatin1String("hold") && args.size() >= 3) {
        Chain chain(args.at(2));
        chain.conexao.Open();
        const long before = StatusKb("VmRSS:");
        vyr::Recarrega(chain.cds, chain.sql, QString());
        std::printf("rows %d rss_connected_kb %ld rss_loaded_kb %ld peak_kb %ld\n", chain.cds.RecordCount(), before,
                    StatusKb("VmRSS:"), StatusKb("VmHWM:"));
        return 0;
    }
    std::fputs("usage: catalogue-bench sql [TEXT] | compare DSN RUNS STMTFILE EMPTYFILE [TEXT] | hold DSN\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        return Run(app.arguments());
    } catch (const vyr::Erro &e) {
        std::fprintf(stderr, "catalogue-bench: %s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
}
