// What the XP style costs, for three forms painted once unstyled and once styled,
// alternating in one process so both see the same machine:
// - a form of edits, memos and buttons, painted whole (grab) and fed key strokes;
// - the gallery form, one control of every kind the style handles in every state,
//   painted whole;
// - the gallery's first menu (image, checked, disabled, default, separator and
//   submenu items) and its menu bar, painted.
// Prints for each the medians and the ratio styled / unstyled (the goal: 3 or less).
//
//   xpstyle-bench [--smoke]
#include "components/xpstyle/zq_xp_style.h"
#include "tests/components/xp_gallery_form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using vyr::xp::test::TGalleryForm;

constexpr double RatioGoal = 3.0;

std::unique_ptr<QWidget> MakeEditForm()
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

// One form of a scenario, unstyled or styled, and one round of work on it.
struct TSubject {
    std::unique_ptr<QWidget> EditForm;
    TGalleryForm Gallery;
};

using TRound = std::function<void(TSubject &)>;

void EditRound(TSubject &s)
{
    (void)s.EditForm->grab();
    auto *edit = s.EditForm->findChild<QLineEdit *>();
    QTest::keyClick(edit, Qt::Key_A);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

void GalleryRound(TSubject &s) { (void)s.Gallery.Form->grab(); }

void MenuRound(TSubject &s)
{
    (void)s.Gallery.FileMenu->grab();
    (void)s.Gallery.MenuBar->grab();
}

struct TScenario {
    const char *Name;
    TRound Round;
};

const std::array<TScenario, 3> Scenarios{{
    {"edit form: paints + keys", &EditRound},
    {"gallery form: paints", &GalleryRound},
    {"menu and menu bar: paints", &MenuRound},
}};

TSubject MakeSubject()
{
    TSubject s{MakeEditForm(), vyr::xp::test::MakeGalleryForm()};
    s.Gallery.FileMenu->adjustSize();
    return s;
}

void Style(vyr::TZqXPStyle &style, TSubject &s)
{
    style.StyleControls(s.EditForm.get());
    style.StyleControls(s.Gallery.Form.get());
    style.StyleMenus(s.Gallery.Form.get());
}

void Show(TSubject &s)
{
    s.EditForm->show();
    (void)vyr::xp::test::ShowGalleryStates(s.Gallery);
}

// Milliseconds for `rounds` rounds.
double Time(const TRound &round, TSubject &s, int rounds)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i)
        round(s);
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

    // The unstyled forms exist before the style: it takes over only forms created
    // after it.
    TSubject plain = MakeSubject();
    vyr::TZqXPStyle style(nullptr);
    TSubject styled = MakeSubject();
    Style(style, styled);
    Show(plain);
    Show(styled);
    QApplication::processEvents();
    std::printf("hooks: %lld\n", static_cast<long long>(style.Hooks().size()));

    bool withinGoal = true;
    for (const TScenario &scenario : Scenarios) {
        std::vector<double> unstyledMs, styledMs;
        for (int r = 0; r < runs; ++r) {
            unstyledMs.push_back(Time(scenario.Round, plain, rounds));
            styledMs.push_back(Time(scenario.Round, styled, rounds));
        }
        const double u = Median(unstyledMs), s = Median(styledMs);
        std::printf("%s\n", scenario.Name);
        std::printf("  unstyled: %.2f ms per %d rounds (median of %d)\n", u, rounds, runs);
        std::printf("  styled:   %.2f ms per %d rounds (median of %d)\n", s, rounds, runs);
        std::printf("  ratio styled/unstyled: %.2f (goal <= %.0f)\n", s / u, RatioGoal);
        withinGoal = withinGoal && s / u <= RatioGoal;
    }
    std::printf("all within the goal: %s\n", withinGoal ? "yes" : "no");
    return 0;
}
