// Measures the main window around a reload, offscreen, on a real server:
//
//   ui-bench change INI RUNS    the window loaded from the installation that INI names;
//                               then RUNS changes of the search box (between "" and " ",
//                               both the whole catalogue), each timed from the change to
//                               the grid's first paint with the new rows, beside the
//                               database part of the same reload (the provider's fetch).
//                               Prints "rows N total_ms A db_ms B window_ms C share S"
//                               (medians; share = window / db).
//   ui-bench search INI RUNS    RUNS pairs of changes of the search box between "DE" and
//                               "DE " (one statement, the same rows, many of them with
//                               the word marked), each timed from the change to the
//                               grid's first paint: in turns "marked" as the help runs,
//                               and "plain" with the matches and the long load's note
//                               turned off. Prints "rows N plain_ms A marked_ms B"
//                               (medians).
//   ui-bench start INI          from the window's creation to the grid's first paint
//                               with the loaded catalogue (connect and first load
//                               included). Prints "rows N start_ms A db_ms B".
#include "ui/ajuda_vyr.h"
#include "ui/db_grid.h"
#include "ui/load_note.h"
#include "ui/match_finder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QAbstractItemModel>
#include <QEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Counts the paint events of the grid, and those that had rows to show.
class PaintSpy : public QObject {
public:
    int paints = 0;
    int paintsWithRows = 0;
    const QAbstractItemModel *model = nullptr;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            if (model && model->rowCount() > 0)
                ++paintsWithRows;
        }
        return false;
    }
};

struct Bench {
    QTemporaryDir noLibrary;   // the broadcast library is not looked for anywhere useful
    std::unique_ptr<vyr::TFAjudaVyr> window;
    PaintSpy spy;
    QElapsedTimer dbClock;
    double lastDbMs = 0;

    void Create(const QString &ini)
    {
        vyr::TFAjudaVyrOptions o;
        o.msgSender.libraryDir = noLibrary.path();
        o.msgSender.showLoadError = [](const QString &) {};
        o.iniFile = ini;
        window = std::make_unique<vyr::TFAjudaVyr>(QStringLiteral("wreahebi"), o);
        // The database part of each reload: the provider's fetch, the whole packet.
        vyr::TFAjudaVyr *w = window.get();
        w->cdsAjuda()->SetProvider([this, w] {
            dbClock.start();
            vyr::DataPacket p = w->Catalogue().dspAjuda()->GetPacket();
            lastDbMs = double(dbClock.nsecsElapsed()) / 1e6;
            return p;
        });
        spy.model = window->dsAjuda();
        window->DBGrid2->viewport()->installEventFilter(&spy);
    }

    // Runs the event loop until the grid has painted once more.
    // The first paint with rows, after FormShow's load; false after a minute without it.
    bool WaitForFirstPaint()
    {
        QElapsedTimer limit;
        limit.start();
        while (spy.paintsWithRows == 0 && limit.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return spy.paintsWithRows > 0;
    }

    // Shows the window and waits for the loaded catalogue's first paint; says so when
    // it does not come.
    bool ShowLoaded()
    {
        window->show();
        if (WaitForFirstPaint())
            return true;
        std::fprintf(stderr, "ui-bench: the catalogue did not load\n");
        return false;
    }

    void WaitForPaint()
    {
        const int before = spy.paintsWithRows;
        while (spy.paintsWithRows == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

int Change(const QString &ini, int runs)
{
    Bench b;
    b.Create(ini);
    if (!b.ShowLoaded())
        return 1;
    std::vector<double> total, db, own;
    for (int i = 0; i < runs + 1; ++i) {
        QElapsedTimer t;
        t.start();
        b.window->msk01->setText(i % 2 ? QString() : QStringLiteral(" "));
        b.WaitForPaint();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (i == 0)
            continue;   // the first change warms the caches up
        total.push_back(ms);
        db.push_back(b.lastDbMs);
        own.push_back(ms - b.lastDbMs);
    }
    const double d = Median(db), w = Median(own);
    std::printf("rows %d total_ms %.2f db_ms %.2f window_ms %.2f share %.4f\n", b.window->dsAjuda()->rowCount(),
                Median(total), d, w, d > 0 ? w / d : 0.0);
    return b.window->cdsAjuda()->Active() ? 0 : 1;
}

int Search(const QString &ini, int runs)
{
    Bench b;
    b.Create(ini);
    if (!b.ShowLoaded())
        return 1;
    // The two ways in turns, so that both meet the same conditions of the machine.
    vyr::TFAjudaVyr *w = b.window.get();
    std::vector<double> plain, marked;
    for (int i = 0; i < 2 * (runs + 1); ++i) {
        const bool plainTurn = i % 2 == 0;
        w->sqlAjuda()->SetProgress(plainTurn ? vyr::TSQLDataSet::Progress()
                                             : [note = w->LoadNote()](int rows) { note->Progress(rows); });
        QElapsedTimer t;
        t.start();
        w->msk01->setText(plainTurn ? QStringLiteral("DE") : QStringLiteral("DE "));
        if (plainTurn)
            w->DBGrid2->SetMatchFinder(vyr::MatchFinder());
        b.WaitForPaint();
        if (i < 2)
            continue;   // the first changes warm the caches up
        (plainTurn ? plain : marked).push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("rows %d plain_ms %.2f marked_ms %.2f\n", w->dsAjuda()->rowCount(), Median(plain), Median(marked));
    return w->cdsAjuda()->Active() ? 0 : 1;
}

int Start(const QString &ini)
{
    QElapsedTimer t;
    t.start();
    Bench b;
    b.Create(ini);
    b.window->show();
    // FormShow loads on the loop's first turn; then the grid paints the rows.
    b.WaitForFirstPaint();
    std::printf("rows %d start_ms %.2f db_ms %.2f\n", b.window->dsAjuda()->rowCount(), double(t.nsecsElapsed()) / 1e6,
                b.lastDbMs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QStringList args = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    QApplication app(argc, argv);
    if (args.size() == 3 && args[0] == QLatin1String("change"))
        return Change(args[1], args[2].toInt());
    if (args.size() == 3 && args[0] == QLatin1String("search"))
        return Search(args[1], args[2].toInt());
    if (args.size() == 2 && args[0] == QLatin1String("start"))
        return Start(args[1]);
    std::fprintf(stderr, "usage: ui-bench change INI RUNS | ui-bench search INI RUNS | ui-bench start INI\n");
    return 2;
}
