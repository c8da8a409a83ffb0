#include "ui/status_words.h"

#include <array>

namespace vyr {

namespace {

struct StatusWordEntry {
    qint32 status;
    const char16_t *word;
};

// Note the two different words: "Sem Responsta" for 0, "Sem Respostas" for the rest.
constexpr std::array<StatusWordEntry, 5> StatusWords{{
    {0, u"Sem Responsta"},
    {1, u"Lendo"},
    {2, u"OK"},
    {3, u"Nenhuma Aplicação Aberta"},
    {StatusNone, u""},
}};

constexpr const char16_t *OtherStatusWord = u"Sem Respostas";

} // namespace

QString StatusWord(qint32 status)
{
    for (const StatusWordEntry &entry : StatusWords) {
        if (entry.status == status)
            return QString::fromUtf16(entry.word);
    }
    return QString::fromUtf16(OtherStatusWord);
}

QString AplicacoesAbertas(qint32 count)
{
    return QStringLiteral("Aplicações Abertas: ") + QString::number(count);
}

} // namespace vyr
