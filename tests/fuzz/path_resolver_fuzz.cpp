// The path resolver over a fuzzed vyr.ini and a fuzzed path code (the pure part:
// nothing is created on disk). Whatever the file holds, every template of the
// tables expands, a code resolves the same in any a-z letter case, the roots end
// at the suite's marker, and the year check fails only with the user's message.
#include "config/tabela_caminhos.h"
#include "config/valores_caminho.h"
#include "platform/error.h"
#include "platform/ini_reader.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace vyr;

void CheckTemplate(const char *modelo, const ValoresCaminho &v)
{
    if (!modelo || modelo == GaranteResultado)
        return;
    bool ok = true;
    ExpandeModelo(QString::fromLatin1(modelo), v, &ok);
    FUZZ_CHECK(ok);
}

void CheckRoot(const QString &value, const QString &root)
{
    const qsizetype at = UpperAZ(value).indexOf(QLatin1String(MarcadorSuite));
    if (at < 0) {
        FUZZ_CHECK(root == value);
    } else {
        FUZZ_CHECK(root.size() == at + qsizetype(sizeof MarcadorSuite - 1));
        FUZZ_CHECK(root.endsWith(QLatin1String(MarcadorSuite)));
        FUZZ_CHECK(value.startsWith(root.left(at)));
    }
}

void CheckCode(const QString &code, const ValoresCaminho &v)
{
    const ResolucaoCaminho r = ResolveCodigo(code, v);
    const ResolucaoCaminho lower = ResolveCodigo(fuzz::LowerAZ(code), v);
    FUZZ_CHECK(r.resultado == lower.resultado && r.diretorio == lower.diretorio
               && r.checaAno == lower.checaAno);
    if (r.checaAno) {
        try {
            ChecaAno(code, v.Ano);
        } catch (const Erro &e) {
            FUZZ_CHECK(!e.message().isEmpty());
        }
    }
}

void CheckTemplates(std::span<const RegraCaminho> rules, const ValoresCaminho &v)
{
    for (const RegraCaminho &rule : rules) {
        CheckTemplate(rule.resultado, v);
        CheckTemplate(rule.garante, v);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString code = QString::fromUtf8(input.ConsumeRandomLengthString(16));
    const IniFile ini = IniFile::Parse(fuzz::Bytes(input.ConsumeRemainingBytesAsString()));

    const ValoresCaminho v = LeValoresCaminho(ini);
    CheckRoot(v.Caminho_Base_Dados, v.RaizBase);
    CheckRoot(v.Caminho_TabDef, v.RaizTabDef);
    CheckRoot(v.Diretorio_Servidor, v.RaizServidor);
    CheckTemplate(FallbackServidor(), v);
    CheckTemplate(FallbackLocal(), v);
    CheckTemplates(CadeiaServidor(), v);
    CheckTemplates(CadeiaLocal(), v);
    CheckTemplates(Sobreposicoes(), v);
    CheckCode(code, v);
    return 0;
}
