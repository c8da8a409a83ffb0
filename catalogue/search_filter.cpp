#include "catalogue/search_filter.h"

#include "platform/text.h"

#include <array>

namespace vyr {
namespace {

constexpr QLatin1StringView Abertura(" WHERE ( ");
constexpr QLatin1StringView PrimeiraPalavra(" DESCRMENU_MNU CONTAINING '");
constexpr QLatin1StringView AposPalavra("'");
constexpr QLatin1StringView OutraPalavra(" OR DESCRMENU_MNU CONTAINING ");
constexpr QLatin1StringView TesteLocalizador(" OR LOCALIZADOR_MNU LIKE ");
constexpr QLatin1StringView AberturaPadrao("'%");
constexpr QLatin1StringView FechamentoPadrao("%')");

// Later words shorter than this are skipped (the first word always counts).
constexpr int TamanhoMinimoPalavra = 4;

using Fendas = std::array<QString, FiltroSlots>;

// Every blank starts a new slot, so two blanks in a row leave an empty slot
// between the words; characters after the last slot are dropped.
Fendas SeparaPalavras(const QString &texto)
{
    Fendas fendas;
    int slot = 0;
    for (const QChar c : texto) {
        if (c == QLatin1Char(' '))
            ++slot;
        else if (slot < FiltroSlots)
            fendas[size_t(slot)] += c;
    }
    return fendas;
}

// The words, in slot order, up to the first empty slot.
QStringList Palavras(const Fendas &fendas)
{
    QStringList palavras;
    for (size_t i = 0; i < fendas.size(); ++i) {
        const QString w = Trim(fendas[i]);
        if (w.isEmpty())
            break;
        if (i == 0 || w.size() >= TamanhoMinimoPalavra)
            palavras << w;
    }
    return palavras;
}

// One CONTAINING test per word: the first opens the clause, the others join it with OR.
QString ClausulaPalavras(const QStringList &palavras)
{
    QString clausula;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        if (i == 0)
            clausula = PrimeiraPalavra + AspasDobradas(palavras[i]) + AposPalavra;
        else
            clausula += OutraPalavra + AposPalavra + AspasDobradas(palavras[i]) + AposPalavra;
    }
    return clausula;
}

} // namespace

QString AspasDobradas(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QStringList PalavrasDoFiltro(const QString &boxText)
{
    return Palavras(SeparaPalavras(Trim(boxText)));
}

QString MontaFiltro(const QString &boxText)
{
    const QString texto = Trim(boxText);
    if (texto.isEmpty())
        return {};
    return Abertura + ClausulaPalavras(Palavras(SeparaPalavras(texto))) + TesteLocalizador + AberturaPadrao
           + AspasDobradas(texto) + FechamentoPadrao;
}

} // namespace vyr
