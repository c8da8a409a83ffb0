#pragma once
// The code tables of RetornaCaminho, as data, and the pure lookup over them: which
// text a path code gives, which directory it must ensure and whether it runs the
// year check. Nothing here touches the disk.
#include "config/valores_caminho.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace vyr {

enum class Casamento {
    CodigoInteiro, // the whole upper-cased code equals the listed one
    FamiliaAno,    // the code's first two characters, upper-cased; runs the year check
};

// A result or directory is a template: literal text with {Name} for a value of
// ValoresCaminho ({PrefixoBase}, {Caminho_Base_Dados}, ...).
struct RegraCaminho {
    std::array<const char *, 2> codigos; // one or two codes; the second may be null
    Casamento casamento;
    const char *resultado;
    const char *garante; // the directory to ensure, NaoGarante or GaranteResultado
};

inline constexpr const char *NaoGarante = nullptr;
inline constexpr char GaranteResultado[] = "{Resultado}";

struct ResolucaoCaminho {
    QString resultado;
    std::optional<QString> diretorio; // to ensure before the result is handed back
    bool checaAno = false;            // convert Ano and the code's tail first
};

// The code as the caller passed it (any letter case, not trimmed).
ResolucaoCaminho ResolveCodigo(const QString &codigo, const ValoresCaminho &v);

// Year check of the "DA" and "BA" families: Ano must convert to a whole number,
// then the code's characters after its first two, when it has any. Raises the
// conversion error of the first text that does not convert.
void ChecaAno(const QString &codigo, const QString &ano);

// The template with every {Name} replaced; an unknown name clears *ok.
QString ExpandeModelo(QStringView modelo, const ValoresCaminho &v, bool *ok = nullptr);

std::span<const RegraCaminho> CadeiaServidor();
std::span<const RegraCaminho> CadeiaLocal();
std::span<const RegraCaminho> Sobreposicoes();
// What a code that matches no rule of the chain gives.
const char *FallbackServidor();
const char *FallbackLocal();

} // namespace vyr
