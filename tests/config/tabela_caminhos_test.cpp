/*
 * Checks the path table behind vyr::ResolveCodigo and the year check vyr::ChecaAno. The first test
 * expands every template with the values of an empty [VYR] section: the server chain, the local
 * chain, the overrides and both fallbacks. Another test checks that override codes never appear as
 * whole codes in a chain. ResolveCodigo returns a result path, an optional directory to ensure and
 * a checaAno flag. MessageOf turns an error thrown by ChecaAno into a string so the tests can
 * compare it.
 */
#include "config/tabela_caminhos.h"

#include "platform/error.h"
#include "platform/ini_reader.h"

#include <gtest/gtest.h>

using vyr::ResolveCodigo;

namespace {

// Adds the section header so that tests pass only key lines; an empty argument gives the defaults
// of LeValoresCaminho.
vyr::ValoresCaminho Valores(const QByteArray &ini)
{
    return vyr::LeValoresCaminho(vyr::IniFile::Parse("[VYR]\n" + ini));
}

QString MessageOf(const QString &codigo, const QString &ano)
{
    try {
        vyr::ChecaAno(codigo, ano);
    } catch (const vyr::Erro &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST(TabelaCaminhos, EveryTemplateNamesKnownValues)
{
    const vyr::ValoresCaminho v = Valores("");
    auto check = [&](std::span<const vyr::RegraCaminho> regras) {
        for (const vyr::RegraCaminho &r : regras) {
            SCOPED_TRACE(r.codigos[0]);
            bool ok = true;
            // The one ok flag is shared by every expansion in the loop, and the {Nada} case below
            // shows that an unknown placeholder makes it false.
            vyr::ExpandeModelo(QString::fromLatin1(r.resultado), v, &ok);
            EXPECT_TRUE(ok);
            // NaoGarante and GaranteResultado are compared as marker values and skipped; any other
            // garante is a template and is expanded too.
            if (r.garante != vyr::NaoGarante && r.garante != vyr::GaranteResultado) {
                vyr::ExpandeModelo(QString::fromLatin1(r.garante), v, &ok);
                EXPECT_TRUE(ok);
            }
        }
    };
    check(vyr::CadeiaServidor());
    check(vyr::CadeiaLocal());
    check(vyr::Sobreposicoes());
    bool ok = true;
    vyr::ExpandeModelo(QString::fromLatin1(vyr::FallbackLocal()), v, &ok);
    vyr::ExpandeModelo(QString::fromLatin1(vyr::FallbackServidor()), v, &ok);
    EXPECT_TRUE(ok);
    vyr::ExpandeModelo(u"{Nada}", v, &ok);
    EXPECT_FALSE(ok);
}

TEST(TabelaCaminhos, OverridingCodesAreInNoChain)
{
    for (const vyr::RegraCaminho &o : vyr::Sobreposicoes())
        for (auto chain : {vyr::CadeiaServidor(), vyr::CadeiaLocal()})
            for (const vyr::RegraCaminho &r : chain)
                for (const char *c : r.codigos)
                    if (c && r.casamento == vyr::Casamento::CodigoInteiro) {
                        EXPECT_STRNE(c, o.codigos[0]);
                    }
}

TEST(ResolveCodigo, ReportsTheDirectoryToEnsureWithoutTouchingIt)
{
    const vyr::ValoresCaminho server = Valores("Servidor=SRV\nAno=2015\nCaminho_Base_Dados=C:\\VYR7\\\n"
                                               "Diretorio_Servidor=\\\\srv\\vyr7\\\n");
    // Lower-case bkab still resolves. The result is the local base path plus ARQ and the year. The
    // directory is built on Diretorio_Servidor under SGB_DADOS\BCK\, and ResolveCodigo only
    // reports it.
    const vyr::ResolucaoCaminho bkab = ResolveCodigo(QStringLiteral("bkab"), server);
    EXPECT_EQ(bkab.resultado, QStringLiteral("C:\\VYR7\\ARQ2015\\BCK\\"));
    EXPECT_EQ(bkab.diretorio, QStringLiteral("\\\\srv\\vyr7\\SGB_DADOS\\BCK\\"));
    EXPECT_FALSE(bkab.checaAno);

    const vyr::ResolucaoCaminho bkad = ResolveCodigo(QStringLiteral("BKAD"), server);
    EXPECT_EQ(bkad.diretorio, bkad.resultado);

    for (const char *codigo : {"TB", "DLLFB", "PORTA", "CDLLFB", "IMA", "SB", "STB", "B", "TD", "EXE"}) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(ResolveCodigo(QString::fromLatin1(codigo), server).diretorio, std::nullopt);
    }

    const vyr::ValoresCaminho local = Valores("Caminho_Base_Dados=C:\\VYR7\\\n");
    EXPECT_EQ(ResolveCodigo(QStringLiteral("SB"), local).diretorio, QStringLiteral("C:\\VYR7\\SGB_DADOS"));
    EXPECT_EQ(ResolveCodigo(QStringLiteral("STB"), local).diretorio, QStringLiteral("C:\\VYR7\\TABDEF"));
    EXPECT_EQ(ResolveCodigo(QStringLiteral("RPT"), local).diretorio, QStringLiteral("C:\\VYR7\\Relatorios\\"));
    // The result puts PrefixoBase and a colon in front of the path, and adds its own separator
    // after the base path's trailing one. That gives the doubled backslash, which the directory
    // does not have.
    EXPECT_EQ(ResolveCodigo(QStringLiteral("RPT"), local).resultado,
              QStringLiteral("localhost/3050:C:\\VYR7\\\\Relatorios\\"));
}

TEST(ResolveCodigo, FamiliesMatchOnTheirFirstTwoCharacters)
{
    const vyr::ValoresCaminho local = Valores("Caminho_Base_Dados=X\\\n");
    // Family codes match on their first two characters in either case, so da2015, BAxyz and Ba all
    // resolve like DA. A single letter or a leading space does not match.
    for (const char *codigo : {"DA", "da2015", "BAxyz", "Ba"}) {
        SCOPED_TRACE(codigo);
        const vyr::ResolucaoCaminho r = ResolveCodigo(QString::fromLatin1(codigo), local);
        EXPECT_TRUE(r.checaAno);
        EXPECT_EQ(r.resultado, QStringLiteral("X\\SGB_DADOS\\"));
    }
    EXPECT_FALSE(ResolveCodigo(QStringLiteral("D"), local).checaAno);
    EXPECT_FALSE(ResolveCodigo(QStringLiteral(" DA"), local).checaAno);
}

TEST(ChecaAno, ConvertsAnoFirstThenTheTail)
{
    EXPECT_EQ(MessageOf(QStringLiteral("DA2015"), QStringLiteral("2015")), QStringLiteral("<no error>"));
    EXPECT_EQ(MessageOf(QStringLiteral("DA"), QStringLiteral("2015")), QStringLiteral("<no error>"));
    // ChecaAno converts ano first and then the code's text after its first two characters. DADOS
    // with a valid year reports 'DOS'; with ano set to 'ano' the year's error comes first.
    EXPECT_EQ(MessageOf(QStringLiteral("DADOS"), QStringLiteral("2015")),
              QStringLiteral("'DOS' is not a valid integer value"));
    EXPECT_EQ(MessageOf(QStringLiteral("DADOS"), QStringLiteral("ano")),
              QStringLiteral("'ano' is not a valid integer value"));
    EXPECT_EQ(MessageOf(QStringLiteral("dados"), QStringLiteral("2015")),
              QStringLiteral("'dos' is not a valid integer value"));
    EXPECT_EQ(MessageOf(QStringLiteral("DA"), QString()), QStringLiteral("'' is not a valid integer value"));
}
