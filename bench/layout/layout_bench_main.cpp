// Time to show catalogue text of growing size, offscreen, where the window shows it:
// a text pane (through the record set, laid out and painted), the memo viewer
// (opened and painted) and a grid cell (painted). Two kinds of text of each size:
// ordinary words, and one token without a break point; the ordinary text is the
// peer the unbroken one is measured against in the same run.
//
//   layout-bench [--smoke]    64 KB to 4 MB, median of 5 runs (smoke: 64 KB and 1 MB, once)
//
// Prints one line per size and kind: milliseconds per surface; per surface, the time
// per megabyte against that of the smallest size (1.0 = linear); and the pane and
// viewer together against the ordinary text of the same size (vs_words).
#include "catalogue/catalogo.h"
#include "catalogue/data_source.h"
#include "platform/fonts.h"
#include "tests/support/menus_packet.h"
#include "ui/db_memo.h"
#include "ui/grid_painter.h"
#include "ui/memo_viewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using namespace vyr;

constexpr qsizetype KB = 1024;
const QSize PaneSize(334, 95);
const QSize CellSize(250, 55);

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString Text(qsizetype size, bool unbroken)
{
    QString text(size, QLatin1Char('a'));
    if (!unbroken)
        for (qsizetype i = 7; i < size; i += 8)
            text[i] = QLatin1Char(' ');
    return text;
}

double Ms(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

// The pane as the window has it: a record set whose map holds the text.
struct Pane {
    TClientDataSet cds;
    TDataSource ds{&cds};
    TDBMemo memo;
    QString text;

    Pane()
    {
        cds.SetFieldDefs(CamposAjuda());
        cds.SetProvider([this] { return test::MenusPacket({{QStringLiteral("A"), QStringLiteral("x"), QString(), text}}); });
        memo.resize(PaneSize);
        memo.SetDataSource(&ds, QStringLiteral("MAPA_MNU"));
        memo.show();
    }

    double Show(const QString &t)
    {
        text = t;
        return Ms([this] {
            cds.Close();
            cds.Open();
            memo.grab();
        });
    }
};

double ShowViewer(const QString &text)
{
    return Ms([&] {
        TMemoViewer viewer(QStringLiteral("Localizador"), text);
        viewer.show();
        viewer.grab();
    });
}

double PaintCell(const QString &text)
{
    QImage canvas(CellSize, QImage::Format_RGB32);
    GridCellState s;
    s.text = text;
    s.font = TahomaFont(8, false);
    return Ms([&] {
        QPainter p(&canvas);
        PaintGridCell(p, canvas.rect(), s);
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool smoke = argc > 1 && QByteArray(argv[1]) == "--smoke";
    const std::vector<qsizetype> sizes = smoke ? std::vector<qsizetype>{64 * KB, 1024 * KB}
                                               : std::vector<qsizetype>{64 * KB, 256 * KB, 1024 * KB, 4096 * KB};
    const int runs = smoke ? 1 : 5;

    Pane pane;
    pane.Show(Text(KB, false));   // fonts and first paint out of the way
    ShowViewer(Text(KB, false));
    PaintCell(Text(KB, false));

    std::printf("text shown offscreen: ms (median of %d) and ms per MB against the %lld KB size (1.0 = linear)\n",
                runs, static_cast<long long>(sizes.front() / KB));
    std::printf("%8s %-9s %9s %9s %9s %7s %7s %7s %8s\n", "size_kb", "text", "pane_ms", "viewer_ms", "cell_ms",
                "pane_x", "view_x", "cell_x", "vs_words");
    std::map<bool, std::vector<double>> perMbAtFirst;   // by kind: pane, viewer, cell
    double wordsMs = 0;                                 // pane and viewer, ordinary text of this size
    for (qsizetype size : sizes) {
        for (bool unbroken : {false, true}) {
            const QString text = Text(size, unbroken);
            std::vector<double> paneMs, viewerMs, cellMs;
            for (int r = 0; r < runs; ++r) {
                paneMs.push_back(pane.Show(text));
                viewerMs.push_back(ShowViewer(text));
                cellMs.push_back(PaintCell(text));
            }
            const double mb = double(size) / (1024 * KB);
            const std::vector<double> perMb = {Median(paneMs) / mb, Median(viewerMs) / mb, Median(cellMs) / mb};
            if (!perMbAtFirst.count(unbroken))
                perMbAtFirst[unbroken] = perMb;
            const std::vector<double> &first = perMbAtFirst[unbroken];
            const double shownMs = Median(paneMs) + Median(viewerMs);
            if (!unbroken)
                wordsMs = shownMs;
            std::printf("%8lld %-9s %9.1f %9.1f %9.2f %7.2f %7.2f %7.2f %8.2f\n", static_cast<long long>(size / KB),
                        unbroken ? "unbroken" : "words", Median(paneMs), Median(viewerMs), Median(cellMs),
                        perMb[0] / first[0], perMb[1] / first[1], perMb[2] / first[2], shownMs / wordsMs);
            std::fflush(stdout);
        }
    }
    std::printf("pane: the record set reopened with the text as its map, the pane painted; viewer: opened and "
                "painted; cell: one grid cell painted\n");
    return 0;
}
