// The note of a long load on the real window, over a catalogue big enough for the
// load to pass half a second on the test server: it appears with a growing count,
// painted alone while no event is handled, and goes; keys typed meanwhile are
// handled after the load. And the window is painted before its first load.
#include "tests/ui/window_fixture.h"
#include "ui/load_note.h"

#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>

namespace vyr::test {
namespace {

// Enough rows for a load of well over half a second on the test server.
constexpr int BigCatalogueRows = 30000;

// Watches paints: of the load note, with its text, and of the window.
class PaintLog : public QObject {
public:
    QStringList noteTexts;
    QStringList boxTextAtNote;
    int windowPaints = 0;
    std::function<void()> onFirstNote;
    QWidget *note = nullptr;
    QLineEdit *box = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == note) {
            noteTexts << static_cast<TLoadNote *>(note)->Text();
            boxTextAtNote << box->text();
            if (noteTexts.size() == 1 && onFirstNote)
                onFirstNote();
        } else {
            ++windowPaints;
        }
        return false;
    }
};

class LoadNoteTest : public WindowFixture {
protected:
    void MakeBigCatalogue()
    {
        QProcess make;
        make.setProcessChannelMode(QProcess::MergedChannels);
        make.start(SourceDir() + QStringLiteral("/scripts/make-tabdef"),
                   {QStringLiteral("--rows"), QString::number(BigCatalogueRows), QStringLiteral("--port"),
                    TestFbPort(), Suite() + QStringLiteral("TABDEF/TABDEF.FDB")});
        ASSERT_TRUE(make.waitForFinished(600000)) << "make-tabdef did not finish";
        ASSERT_EQ(make.exitCode(), 0) << make.readAll().toStdString();
        WriteIni(TestFbPort());
    }

    // Creates the window with its paints logged, shows it; FormShow has run on return.
    void Show(PaintLog &log)
    {
        window = std::make_unique<TFAjudaVyr>(QStringLiteral("wreahebi"), Options());
        log.note = window->LoadNote();
        log.box = window->msk01;
        window->LoadNote()->installEventFilter(&log);
        window->installEventFilter(&log);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }
};

int RowsIn(const QString &noteText)
{
    static const QRegularExpression count(QStringLiteral("^Carregando o catálogo\\.\\.\\. (\\d+) linhas$"));
    const auto m = count.match(noteText);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST_F(LoadNoteTest, LongLoadSaysHowFarItIsAndKeysWaitForIt)
{
    MakeBigCatalogue();
    PaintLog log;
    // A key typed while the first load runs.
    log.onFirstNote = [&] {
        QCoreApplication::postEvent(window->msk01, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    };
    Show(log);   // FormShow's load, then the key
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // The first load's notes: those painted before the key was handled. The key was
    // posted at the first of them, so a second one shows that the load went on
    // without handling it.
    QStringList firstLoad;
    for (int i = 0; i < log.noteTexts.size() && log.boxTextAtNote[i].isEmpty(); ++i)
        firstLoad << log.noteTexts[i];
    ASSERT_GE(firstLoad.size(), 2) << "the note was not painted again during the load";
    int previous = 0;
    for (const QString &text : firstLoad) {
        const int rows = RowsIn(text);
        EXPECT_GT(rows, previous) << text.toStdString();
        EXPECT_LE(rows, BigCatalogueRows);
        previous = rows;
    }
    // Then the key was handled: one more search.
    EXPECT_EQ(window->msk01->text(), QStringLiteral("X"));
    EXPECT_EQ(window->sqlAjuda()->CommandText(), SqlBase + MontaFiltro(QStringLiteral("X")) + SqlOrdem);
    EXPECT_FALSE(window->LoadNote()->isVisible());
}

TEST_F(LoadNoteTest, ShortLoadShowsNoNote)
{
    MakeCatalogue(ThreeModules());
    PaintLog log;
    Show(log);
    ASSERT_EQ(RowCount(), 6);
    window->msk01->setText(QStringLiteral("PED"));
    EXPECT_TRUE(log.noteTexts.isEmpty());
    EXPECT_FALSE(window->LoadNote()->isVisible());
}

TEST_F(LoadNoteTest, WindowIsPaintedBeforeTheFirstLoad)
{
    MakeCatalogue(ThreeModules());
    PaintLog log;
    int paintsAtLoad = -1;
    window = std::make_unique<TFAjudaVyr>(QStringLiteral("wreahebi"), Options());
    TFAjudaVyr *w = window.get();
    w->cdsAjuda()->SetProvider([&, w] {
        if (paintsAtLoad < 0)
            paintsAtLoad = log.windowPaints;
        return w->Catalogue().dspAjuda()->GetPacket();
    });
    w->installEventFilter(&log);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->cdsAjuda()->Active(); }, 5000));
    EXPECT_GT(paintsAtLoad, 0);
    EXPECT_EQ(RowCount(), 6);
}

} // namespace
} // namespace vyr::test
