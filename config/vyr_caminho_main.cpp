// vyr-caminho CODE...: prints, one line per code, what the help resolves for it
// from the vyr.ini beside this tool, exactly as the program does. Administrators
// use it to see where the help looks for its client library and database.
#include "config/retorna_caminho.h"
#include "platform/error_report.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: vyr-caminho CODE...   (for example: vyr-caminho DLLFB TB PORTA)\n", stderr);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        try {
            const QString codigo = QString::fromLocal8Bit(argv[i]);
            const QByteArray linha = vyr::RetornaCaminho(codigo).toUtf8() + '\n';
            std::fwrite(linha.constData(), 1, size_t(linha.size()), stdout);
            std::fflush(stdout);
        } catch (...) {
            const QByteArray mensagem = vyr::CurrentExceptionMessage().toUtf8() + '\n';
            std::fwrite(mensagem.constData(), 1, size_t(mensagem.size()), stderr);
            return 1;
        }
    }
    return 0;
}
