// What the XP style costs: a form of edits, memos and buttons painted whole
// (grab) and fed key strokes, once unstyled and once styled, alternating in one
// process so both see the same machine. Prints the medians and the ratio
// styled / unstyled.
//
//   xpstyle-bench [--smoke]
#include "components/xpstyle/zq_xp_style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<QWidget> MakeForm()
{
    auto form = std::make_unique<QWidget>();
    form->resize(700, 540);
    for (int i = 0; i < 10; ++i) {
        auto *edit = new QLineEdit(QStringLiteral("CADASTRO DE BAIRROS"), form.get());
        edit->setGeometry(10, 10 + 30 * i, 200, 22);
        auto *button = new QPushButton(QStringLiteral("&Executa"), form.get());
        button->setGeometry(230, 10 + 30 * i, 75, 25);
    }
    for (int i = 0; i < 2; ++i) {
        auto *memo = new QPlainTextEdit(QStringLiteral("Cadastros > Bairros\nMapa"), form.get());
        memo->setGeometry(330, 10 + 160 * i, 350, 150);
    }
    return form;
}

// Milliseconds for `rounds` whole paints and key strokes.
double Run(QWidget &form, int rounds)
{
    auto *edit = form.findChild<QLineEdit *>();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i) {
        (void)form.grab();
        QTest::keyClick(edit, Qt::Key_A);
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    return double(t.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    QApplication app(argc, argv);
    const int runs = smoke ? 1 : 7;
    const int rounds = smoke ? 5 : 100;

    auto plain = MakeForm();
    auto styled = MakeForm();
    vyr::TZqXPStyle style(nullptr);
    style.StyleControls(styled.get());
    plain->show();
    styled->show();
    QApplication::processEvents();

    std::vector<double> unstyledMs, styledMs;
    for (int r = 0; r < runs; ++r) {
        unstyledMs.push_back(Run(*plain, rounds));
        styledMs.push_back(Run(*styled, rounds));
    }
    const double u = Median(unstyledMs), s = Median(styledMs);
    std::printf("hooks: %lld\n", static_cast<long long>(style.Hooks().size()));
    std::printf("unstyled: %.2f ms per %d paints+keys (median of %d)\n", u, rounds, runs);
    std::printf("styled:   %.2f ms per %d paints+keys (median of %d)\n", s, rounds, runs);
    std::printf("ratio styled/unstyled: %.2f\n", s / u);
    return 0;
}
