#include "garante_diretorio.h"

#include "platform/error.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>

namespace vyr {
namespace {

bool EhDiretorio(const QByteArray &nome)
{
    struct stat st {};
    return ::stat(nome.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

[[noreturn]] void Falha(const QString &diretorio)
{
    throw Erro(QString::fromUtf8(MensagemNaoCriaDiretorio) + diretorio);
}

} // namespace

QString NomeNoSistemaDeArquivos(const QString &diretorio)
{
    QString nome = diretorio;
    nome.replace(u'\\', u'/');
    return nome;
}

bool TemLetraDeUnidade(const QString &diretorio)
{
    if (diretorio.size() < 2 || diretorio.at(1) != u':')
        return false;
    const char16_t c = diretorio.at(0).unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

void GaranteDiretorio(const QString &diretorio)
{
    // "C:\..." would otherwise become a relative "C:/..." below the working directory.
    if (TemLetraDeUnidade(diretorio) || diretorio.isEmpty())
        Falha(diretorio);
    const QByteArray nome = QFile::encodeName(NomeNoSistemaDeArquivos(diretorio));
    if (EhDiretorio(nome))
        return;
    if (::mkdir(nome.constData(), 0777) == 0)
        return;
    // Someone else may have made it in the meantime: that is as good as ours.
    if (errno == EEXIST && EhDiretorio(nome))
        return;
    Falha(diretorio);
}

} // namespace vyr
