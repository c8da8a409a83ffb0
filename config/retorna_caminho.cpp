/*
 * Resolves a path code against an ini file. All keys are read and the code's rule is expanded.
 * Then, in this order, the year is checked and the directory is ensured, and only after both does
 * the result come back.
 */
#include "retorna_caminho.h"

#include "config/garante_diretorio.h"
#include "config/tabela_caminhos.h"
#include "config/valores_caminho.h"
#include "platform/ini_reader.h"
#include "platform/program_dir.h"

namespace vyr {

QString ArquivoVyrIni()
{
    return ProgramDir() + QStringLiteral("vyr.ini");
}

QString RetornaCaminho(const QString &codigo)
{
    return RetornaCaminho(codigo, ArquivoVyrIni());
}

QString RetornaCaminho(const QString &codigo, const QString &iniFile)
{
    // Every key is read before any directory is touched.
    const ValoresCaminho valores = LeValoresCaminho(IniFile::Read(iniFile));
    const ResolucaoCaminho r = ResolveCodigo(codigo, valores);
    if (r.checaAno)
        ChecaAno(codigo, valores.Ano);
    if (r.diretorio)
        GaranteDiretorio(*r.diretorio);
    return r.resultado;
}

} // namespace vyr
