#pragma once
// What RetornaCaminho builds its answers from: the twelve keys of section "VYR"
// of vyr.ini and the values derived from them. Pure: no file is read here, the
// caller hands in the already-read INI.
#include <QString>

namespace vyr {

class IniFile;

inline constexpr char SecaoVyr[] = "VYR";
// The suite's root directory name; roots end with it, always in upper case.
inline constexpr char MarcadorSuite[] = "VYR7";

struct ValoresCaminho {
    // The keys, in the order they are read.
    QString Ano;
    QString Servidor;
    QString ServidorTabDef;
    QString SO_Servidor;
    QString SO_ServidorTabDef;
    QString Caminho_Base_Dados;
    QString Caminho_TabDef;
    QString Diretorio_Servidor;
    QString Diretorio_SSE;
    QString DLLCON;
    QString PORTACON;
    QString CaminhoDLLCON;
    // Derived from them.
    QString PrefixoBase;
    QString PrefixoTabDef;
    QString RaizBase;
    QString RaizTabDef;
    QString RaizServidor;
    QString SeparadorBase;
    QString SeparadorTabDef;

    // Server mode when Servidor names a database server, local mode otherwise.
    bool ModoServidor() const { return !Servidor.isEmpty(); }
};

// Reads the twelve keys in order, each with its default (two defaults are keys read
// just before), and derives the rest.
ValoresCaminho LeValoresCaminho(const IniFile &ini);

// Fills the derived values from the keys.
void DerivaValores(ValoresCaminho &v);

// The value cut just after the first "VYR7" (any letter case), with the marker
// written in upper case; a value without the marker comes back unchanged.
QString CortaMarcador(const QString &value);

// The value named `name` ("Ano", "PrefixoBase", ...), or nullptr for an unknown name.
const QString *ValorPorNome(const ValoresCaminho &v, QStringView name);

} // namespace vyr
