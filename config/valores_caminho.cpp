/*
 * Reads the twelve keys of section VYR from an already-read INI, in table order, each with a
 * literal default or with the value of a key read earlier, then fills the seven derived values
 * from those keys. kChaves and kDerivados give each of the nineteen values a name, so ValorPorNome
 * can find any of them by the name a template uses. DerivaValores reads only keys, so it must run
 * after they are set; LeValoresCaminho calls it last.
 */
#include "valores_caminho.h"

#include "platform/ini_reader.h"
#include "platform/text.h"

#include <array>

namespace vyr {
namespace {

// One key: its INI name, the member it fills, and its default, which is either literal text or the
// current value of another member.
struct Chave {
    const char *name;
    QString ValoresCaminho::*field;
    const char *defaultText;              // used when defaultFrom is null
    QString ValoresCaminho::*defaultFrom; // a key read before this one
};

// The default of CaminhoDLLCON when the INI gives none.
constexpr char DefaultCaminhoDLLCON[] = "C:\\Arquivos de programas\\Firebird\\Firebird_2_1\\bin\\";

// Order matters: ServidorTabDef and Caminho_TabDef default to keys read earlier.
const std::array<Chave, 12> kChaves = {{
    {"Ano", &ValoresCaminho::Ano, "", nullptr},
    {"Servidor", &ValoresCaminho::Servidor, "", nullptr},
    {"ServidorTabDef", &ValoresCaminho::ServidorTabDef, nullptr, &ValoresCaminho::Servidor},
    {"SO_Servidor", &ValoresCaminho::SO_Servidor, "WINDOWS", nullptr},
    {"SO_ServidorTabDef", &ValoresCaminho::SO_ServidorTabDef, "WINDOWS", nullptr},
    {"Caminho_Base_Dados", &ValoresCaminho::Caminho_Base_Dados, "", nullptr},
    {"Caminho_TabDef", &ValoresCaminho::Caminho_TabDef, nullptr, &ValoresCaminho::Caminho_Base_Dados},
    {"Diretorio_Servidor", &ValoresCaminho::Diretorio_Servidor, "", nullptr},
    {"Diretorio_SSE", &ValoresCaminho::Diretorio_SSE, "", nullptr},
    {"DLLCON", &ValoresCaminho::DLLCON, "fbclient.dll", nullptr},
    {"PORTACON", &ValoresCaminho::PORTACON, "3050", nullptr},
    {"CaminhoDLLCON", &ValoresCaminho::CaminhoDLLCON, DefaultCaminhoDLLCON, nullptr},
}};

// A value no INI key sets; the name lets a template refer to it.
struct Derivado {
    const char *name;
    QString ValoresCaminho::*field;
};

const std::array<Derivado, 7> kDerivados = {{
    {"PrefixoBase", &ValoresCaminho::PrefixoBase},
    {"PrefixoTabDef", &ValoresCaminho::PrefixoTabDef},
    {"RaizBase", &ValoresCaminho::RaizBase},
    {"RaizTabDef", &ValoresCaminho::RaizTabDef},
    {"RaizServidor", &ValoresCaminho::RaizServidor},
    {"SeparadorBase", &ValoresCaminho::SeparadorBase},
    {"SeparadorTabDef", &ValoresCaminho::SeparadorTabDef},
}};

// Server and port joined by a slash; only an empty server, not a blank one, becomes "localhost",
// so Servidor "" with PORTACON "3050" gives "localhost/3050".
QString Prefixo(const QString &servidor, const QString &porta)
{
    return (servidor.isEmpty() ? QStringLiteral("localhost") : servidor) + u'/' + porta;
}

// Only the exact upper-case "LINUX" selects the server's forward slash.
QString Separador(const QString &sistema)
{
    // Any other value, including "" or "Linux", gives a backslash.
    return sistema == QLatin1StringView("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
}

} // namespace

ValoresCaminho LeValoresCaminho(const IniFile &ini)
{
    const QString secao = QString::fromLatin1(SecaoVyr);
    ValoresCaminho v;
    for (const Chave &k : kChaves) {
        // The default is read from v, which already holds the earlier key because the loop follows
        // table order; an absent ServidorTabDef takes whatever Servidor has just received.
        const QString def = k.defaultFrom ? v.*k.defaultFrom : QString::fromLatin1(k.defaultText);
        v.*k.field = ini.Value(secao, QString::fromLatin1(k.name), def);
    }
    // The derived values are built from the keys just read, so this must come after the loop.
    DerivaValores(v);
    return v;
}

void DerivaValores(ValoresCaminho &v)
{
    v.PrefixoBase = Prefixo(v.Servidor, v.PORTACON);
    v.PrefixoTabDef = Prefixo(v.ServidorTabDef, v.PORTACON);
    v.RaizBase = CortaMarcador(v.Caminho_Base_Dados);
    v.RaizTabDef = CortaMarcador(v.Caminho_TabDef);
    v.RaizServidor = CortaMarcador(v.Diretorio_Servidor);
    v.SeparadorBase = Separador(v.SO_Servidor);
    v.SeparadorTabDef = Separador(v.SO_ServidorTabDef);
}

QString CortaMarcador(const QString &value)
{
    // Each start position is tried in turn, and the slice there is upper-cased before the
    // comparison; "c:\vyr7\dados" matches at position 3 and gives "c:\" + "VYR7" = "c:\VYR7".
    const QString marcador = QString::fromLatin1(MarcadorSuite);
    for (qsizetype i = 0; i < value.size(); ++i)
        if (UpperAZ(value.mid(i, marcador.size())) == marcador)
            return value.left(i) + marcador;
    return value;
}

const QString *ValorPorNome(const ValoresCaminho &v, QStringView name)
{
    // Keys are searched before derived values, and names must match exactly, letter case included;
    // the pointer refers into v and is only good while v lives.
    for (const Chave &k : kChaves)
        if (name == QLatin1StringView(k.name))
            return &(v.*k.field);
    for (const Derivado &d : kDerivados)
        if (name == QLatin1StringView(d.name))
            return &(v.*d.field);
    return nullptr;
}

} // namespace vyr
