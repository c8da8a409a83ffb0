/*
 * Holds the rule tables that map path codes to templates, and resolves a code against them.
 * ResolveCodigo takes the first matching rule of the server or the local chain, chosen by
 * ModoServidor. It expands that rule's result template and picks the directory to ensure, or it
 * expands the mode's fallback when no rule matches. Every matching override then replaces the
 * result. ExpandeModelo fills each {Name} from ValoresCaminho, and ChecaAno checks the year values
 * of the year-family codes.
 */
#include "tabela_caminhos.h"

#include "config/str_to_int.h"
#include "platform/text.h"

namespace vyr {
namespace {

using C = Casamento;

// Server mode (Servidor set): Diretorio_Servidor is the suite directory as this
// machine sees it, Caminho_Base_Dados as the database server sees it.
constexpr RegraCaminho kCadeiaServidor[] = {
    {{"D"}, C::CodigoInteiro, "{Diretorio_Servidor}SGB_DADOS\\", NaoGarante},
    {{"B"}, C::CodigoInteiro, "{PrefixoBase}:{Caminho_Base_Dados}SGB_DADOS{SeparadorBase}", NaoGarante},
    {{"DA"}, C::FamiliaAno, "{Diretorio_Servidor}SGB_DADOS\\", NaoGarante},
    {{"BA"}, C::FamiliaAno, "{PrefixoBase}:{Caminho_Base_Dados}SGB_DADOS{SeparadorBase}", NaoGarante},
    {{"TD"}, C::CodigoInteiro, "{RaizServidor}\\TABDEF\\", NaoGarante},
    {{"TB"}, C::CodigoInteiro, "{PrefixoTabDef}:{RaizTabDef}{SeparadorTabDef}TABDEF{SeparadorTabDef}", NaoGarante},
    {{"BK"}, C::CodigoInteiro, "{Caminho_Base_Dados}SGB_DADOS{SeparadorBase}", NaoGarante},
    {{"BKAD"}, C::CodigoInteiro, "{Diretorio_Servidor}SGB_DADOS\\BCK\\", GaranteResultado},
    {{"BKAB"}, C::CodigoInteiro, "{Caminho_Base_Dados}ARQ{Ano}{SeparadorBase}BCK{SeparadorBase}",
     "{Diretorio_Servidor}SGB_DADOS\\BCK\\"},
    {{"AP"}, C::CodigoInteiro, "{Diretorio_Servidor}", NaoGarante},
    {{"TPD"}, C::CodigoInteiro, "{Diretorio_Servidor}SGB_DADOS\\TEMP\\", GaranteResultado},
    {{"TPB"}, C::CodigoInteiro, "{Caminho_Base_Dados}SGB_DADOS{SeparadorBase}TEMP{SeparadorBase}",
     "{Diretorio_Servidor}SGB_DADOS\\TEMP\\"},
    {{"DE"}, C::CodigoInteiro, "{Diretorio_Servidor}SGB_DADOS\\EXPORTA\\", GaranteResultado},
    {{"DI"}, C::CodigoInteiro, "{Diretorio_Servidor}SGB_DADOS\\IMPORTA\\", GaranteResultado},
    {{"RTM"}, C::CodigoInteiro, "{Diretorio_Servidor}RTM\\", GaranteResultado},
    {{"RTMSSE"}, C::CodigoInteiro, "{Diretorio_SSE}RTM\\", GaranteResultado},
    {{"RPT"}, C::CodigoInteiro, "{Diretorio_Servidor}Relatorios{SeparadorBase}", "{Diretorio_Servidor}Relatorios\\"},
    {{"EXE"}, C::CodigoInteiro, "{RaizServidor}\\", NaoGarante},
};
// "IMA", "SB" and "STB" have no server form: they take the fallback.
constexpr char kFallbackServidor[] = "";

// Local mode (Servidor empty): Caminho_Base_Dados serves both sides.
constexpr RegraCaminho kCadeiaLocal[] = {
    {{"B"}, C::CodigoInteiro, "{PrefixoBase}:{Caminho_Base_Dados}SGB_DADOS\\", NaoGarante},
    {{"D", "BK"}, C::CodigoInteiro, "{Caminho_Base_Dados}SGB_DADOS\\", NaoGarante},
    {{"TD"}, C::CodigoInteiro, "{RaizTabDef}\\TABDEF\\", NaoGarante},
    {{"TB"}, C::CodigoInteiro, "{PrefixoTabDef}:{RaizTabDef}\\TABDEF\\", NaoGarante},
    {{"BA", "DA"}, C::FamiliaAno, "{Caminho_Base_Dados}SGB_DADOS\\", NaoGarante},
    {{"AP"}, C::CodigoInteiro, "{Caminho_Base_Dados}", NaoGarante},
    {{"BKAD", "BKAB"}, C::CodigoInteiro, "{Caminho_Base_Dados}SGB_DADOS\\BCK\\", GaranteResultado},
    {{"TPB", "TPD"}, C::CodigoInteiro, "{Caminho_Base_Dados}SGB_DADOS\\TEMP\\", GaranteResultado},
    {{"DE"}, C::CodigoInteiro, "{Caminho_Base_Dados}SGB_DADOS\\EXPORTA\\", GaranteResultado},
    {{"DI"}, C::CodigoInteiro, "{Caminho_Base_Dados}SGB_DADOS\\IMPORTA\\", GaranteResultado},
    {{"RTM"}, C::CodigoInteiro, "{Caminho_Base_Dados}RTM\\", GaranteResultado},
    {{"RTMSSE"}, C::CodigoInteiro, "{Diretorio_SSE}RTM\\", GaranteResultado},
    {{"RPT"}, C::CodigoInteiro, "{PrefixoBase}:{Caminho_Base_Dados}{SeparadorBase}Relatorios{SeparadorBase}",
     "{Caminho_Base_Dados}Relatorios\\"},
    {{"IMA"}, C::CodigoInteiro, "{Caminho_Base_Dados}IMAGENS\\", GaranteResultado},
    {{"SB"}, C::CodigoInteiro, "{PrefixoBase}:{Caminho_Base_Dados}SGB_DADOS\\", "{Caminho_Base_Dados}SGB_DADOS"},
    {{"STB"}, C::CodigoInteiro, "{PrefixoBase}:{RaizBase}{SeparadorBase}TABDEF{SeparadorBase}",
     "{RaizBase}{SeparadorBase}TABDEF"},
    {{"EXE"}, C::CodigoInteiro, "{RaizBase}\\", NaoGarante},
};
// A local code that is neither in kCadeiaLocal nor overridden, for example "XYZ", resolves to this
// template.
constexpr char kFallbackLocal[] = "{RaizBase}\\TABDEF\\";

// Both modes, after the chain, whatever it gave; none of them is in a chain.
constexpr RegraCaminho kSobreposicoes[] = {
    {{"DLLFB"}, C::CodigoInteiro, "{CaminhoDLLCON}{DLLCON}", NaoGarante},
    {{"CDLLFB"}, C::CodigoInteiro, "{CaminhoDLLCON}", NaoGarante},
    {{"PORTA"}, C::CodigoInteiro, "{PORTACON}", NaoGarante},
};

// Year-family rules compare only the first two letters, so "DA7" matches {"DA"} and "7" is its
// year part.
constexpr qsizetype TamanhoFamilia = 2;

bool Casa(const RegraCaminho &regra, const QString &codigoMaiusculo)
{
    // A code shorter than two letters compares as an empty string, which no family code equals, so
    // a one-letter code never matches a FamiliaAno rule.
    const QString comparado = regra.casamento == C::FamiliaAno
        ? (codigoMaiusculo.size() >= TamanhoFamilia ? codigoMaiusculo.left(TamanhoFamilia) : QString())
        : codigoMaiusculo;
    // Null entries in codigos are skipped.
    for (const char *codigo : regra.codigos)
        if (codigo && comparado == QLatin1StringView(codigo))
            return true;
    return false;
}

const RegraCaminho *Procura(std::span<const RegraCaminho> regras, const QString &codigoMaiusculo)
{
    // The first matching rule wins; any later rule for the same code is never reached.
    for (const RegraCaminho &regra : regras)
        if (Casa(regra, codigoMaiusculo))
            return &regra;
    return nullptr;
}

QString Expande(const char *modelo, const ValoresCaminho &v)
{
    bool ok = true;
    // ok turns false when a placeholder names no value. The assertion reports the template in
    // debug builds; otherwise the text comes back with that placeholder dropped.
    const QString texto = ExpandeModelo(QString::fromLatin1(modelo), v, &ok);
    Q_ASSERT_X(ok, "ExpandeModelo", modelo);
    return texto;
}

} // namespace

QString ExpandeModelo(QStringView modelo, const ValoresCaminho &v, bool *ok)
{
    QString out;
    qsizetype i = 0;
    while (i < modelo.size()) {
        // A '{' with no '}' after it ends the scan, and the rest of the text, brace included, is
        // copied unchanged.
        const qsizetype open = modelo.indexOf(u'{', i);
        const qsizetype close = open < 0 ? -1 : modelo.indexOf(u'}', open);
        if (close < 0) {
            out += modelo.mid(i);
            break;
        }
        out += modelo.mid(i, open - i);
        // The name is the text between the braces; for example, "{Ano}BCK" with Ano = "7" gives
        // "7BCK".
        const QStringView nome = modelo.mid(open + 1, close - open - 1);
        // An unknown name adds nothing and clears *ok when ok is given, and the scan continues
        // after the '}'.
        if (const QString *valor = ValorPorNome(v, nome))
            out += *valor;
        else if (ok)
            *ok = false;
        i = close + 1;
    }
    return out;
}

ResolucaoCaminho ResolveCodigo(const QString &codigo, const ValoresCaminho &v)
{
    // The code is compared in its UpperAZ form against the upper-case codes in the tables.
    const QString codigoMaiusculo = UpperAZ(codigo);
    ResolucaoCaminho r;
    const bool servidor = v.ModoServidor();
    if (const RegraCaminho *regra = Procura(servidor ? CadeiaServidor() : CadeiaLocal(), codigoMaiusculo)) {
        r.resultado = Expande(regra->resultado, v);
        // Only FamiliaAno rules ask for the year check, because their codes carry a year after the
        // two letters.
        r.checaAno = regra->casamento == C::FamiliaAno;
        // GaranteResultado means the result itself is ensured. Any other value that is not
        // NaoGarante is a template of its own: in server mode "BKAB" returns the database-server
        // path but ensures the local BCK directory.
        if (regra->garante == GaranteResultado)
            r.diretorio = r.resultado;
        else if (regra->garante != NaoGarante)
            r.diretorio = Expande(regra->garante, v);
    } else {
        // The fallback asks for no year check and ensures no directory.
        r.resultado = Expande(servidor ? kFallbackServidor : kFallbackLocal, v);
    }
    // Overrides replace only the result and leave checaAno and diretorio from the chain step. For
    // example, "DLLFB" takes the fallback in both modes and then becomes {CaminhoDLLCON}{DLLCON}.
    for (const RegraCaminho &sobreposicao : Sobreposicoes())
        if (Casa(sobreposicao, codigoMaiusculo))
            r.resultado = Expande(sobreposicao.resultado, v);
    return r;
}

void ChecaAno(const QString &codigo, const QString &ano)
{
    // Only the parse matters: StrToInt raises vyr::Erro on a year that is not an integer, and its
    // result is discarded.
    StrToInt(ano);
    // The part of the code after the two family letters must be an integer too, as in "DA7". A
    // bare "DA" checks only the year value.
    if (codigo.size() > TamanhoFamilia)
        StrToInt(codigo.mid(TamanhoFamilia));
}

// Read-only views of the tables above; ResolveCodigo walks these same spans.
std::span<const RegraCaminho> CadeiaServidor() { return kCadeiaServidor; }
std::span<const RegraCaminho> CadeiaLocal() { return kCadeiaLocal; }
std::span<const RegraCaminho> Sobreposicoes() { return kSobreposicoes; }
const char *FallbackServidor() { return kFallbackServidor; }
const char *FallbackLocal() { return kFallbackLocal; }

} // namespace vyr
