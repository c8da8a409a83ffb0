/*
 * Tests CortaMarcador and LeValoresCaminho. CortaMarcador upper-cases the first case-insensitive
 * occurrence of the marker and drops everything after it. A path without the marker comes back
 * unchanged. LeValoresCaminho turns an IniFile's [VYR] keys into path values. The tests cover its
 * defaults, the defaults it copies from keys read earlier, and the server OS value that selects
 * '/'.
 */
#include "config/valores_caminho.h"

#include "platform/ini_reader.h"

#include <gtest/gtest.h>

using vyr::CortaMarcador;
using vyr::IniFile;
using vyr::LeValoresCaminho;

TEST(CortaMarcador, CutsJustAfterTheFirstMarkerInUpperCase)
{
    struct Row {
        const char *name;
        QString value;
        QString root;
    };
    // Only ASCII case is ignored. Inside '/opt/avyr70/x/' the marker still cuts just after its 7,
    // giving '/opt/aVYR7', and the accented letter before it is kept as written.
    const Row rows[] = {
        {"empty", QString(), QString()},
        {"no marker keeps the trailing separator", QStringLiteral("D:\\Dados\\"), QStringLiteral("D:\\Dados\\")},
        {"marker deeper inside", QStringLiteral("D:\\Sistemas\\VYR7\\Dados\\"), QStringLiteral("D:\\Sistemas\\VYR7")},
        {"marker twice", QStringLiteral("D:\\vyr7\\VYR7\\"), QStringLiteral("D:\\VYR7")},
        {"marker at the start", QStringLiteral("vyr7\\x"), QStringLiteral("VYR7")},
        {"marker is the whole value", QStringLiteral("Vyr7"), QStringLiteral("VYR7")},
        {"marker at the very end", QStringLiteral("/opt/vyr7"), QStringLiteral("/opt/VYR7")},
        {"part of a longer name", QStringLiteral("/opt/avyr70/x/"), QStringLiteral("/opt/aVYR7")},
        {"three letters of it at the end", QStringLiteral("/opt/VYR"), QStringLiteral("/opt/VYR")},
        {"accented letters are not letters a to z", QStringLiteral("/Ývyr7/"), QStringLiteral("/ÝVYR7")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CortaMarcador(row.value), row.root);
    }
}

TEST(LeValoresCaminho, DefaultsOfAnEmptyFile)
{
    // A default-constructed IniFile has no [VYR] section, so every field takes its default.
    // RaizBase is empty because an empty base path cuts to an empty root.
    const vyr::ValoresCaminho v = LeValoresCaminho(IniFile());
    EXPECT_FALSE(v.ModoServidor());
    EXPECT_EQ(v.SO_Servidor, QStringLiteral("WINDOWS"));
    EXPECT_EQ(v.SO_ServidorTabDef, QStringLiteral("WINDOWS"));
    EXPECT_EQ(v.DLLCON, QStringLiteral("fbclient.dll"));
    EXPECT_EQ(v.PORTACON, QStringLiteral("3050"));
    EXPECT_EQ(v.CaminhoDLLCON, QStringLiteral("C:\\Arquivos de programas\\Firebird\\Firebird_2_1\\bin\\"));
    EXPECT_EQ(v.PrefixoBase, QStringLiteral("localhost/3050"));
    EXPECT_EQ(v.PrefixoTabDef, QStringLiteral("localhost/3050"));
    EXPECT_EQ(v.SeparadorBase, QStringLiteral("\\"));
    EXPECT_EQ(v.RaizBase, QString());
}

TEST(LeValoresCaminho, TwoDefaultsAreTheKeysReadJustBefore)
{
    // When ServidorTabDef and Caminho_TabDef are absent, they copy Servidor and
    // Caminho_Base_Dados. PrefixoTabDef then becomes 'SRV/1' from the copied server and
    // PORTACON=1. RaizTabDef is the copied path cut after the marker: 'C:\VYR7'.
    const vyr::ValoresCaminho absent =
        LeValoresCaminho(IniFile::Parse("[VYR]\nServidor=SRV\nCaminho_Base_Dados=C:\\VYR7\\B\\\nPORTACON=1\n"));
    EXPECT_EQ(absent.ServidorTabDef, QStringLiteral("SRV"));
    EXPECT_EQ(absent.Caminho_TabDef, QStringLiteral("C:\\VYR7\\B\\"));
    EXPECT_EQ(absent.PrefixoTabDef, QStringLiteral("SRV/1"));
    EXPECT_EQ(absent.RaizTabDef, QStringLiteral("C:\\VYR7"));

    // Present but empty is not absent.
    const vyr::ValoresCaminho empty =
        LeValoresCaminho(IniFile::Parse("[VYR]\nServidor=SRV\nServidorTabDef=\nCaminho_Base_Dados=X\nCaminho_TabDef=\n"));
    EXPECT_EQ(empty.ServidorTabDef, QString());
    // When ServidorTabDef is present but empty, the prefix falls back to 'localhost/3050', while
    // Servidor alone still makes ModoServidor true.
    EXPECT_EQ(empty.PrefixoTabDef, QStringLiteral("localhost/3050"));
    EXPECT_EQ(empty.Caminho_TabDef, QString());
    EXPECT_TRUE(empty.ModoServidor());
}

TEST(LeValoresCaminho, OnlyExactUpperCaseLinuxGivesTheSlash)
{
    const vyr::ValoresCaminho v =
        LeValoresCaminho(IniFile::Parse("[VYR]\nSO_Servidor=LINUX\nSO_ServidorTabDef=Linux\n"));
    // 'Linux' is not exactly 'LINUX', so the TabDef separator stays a backslash.
    EXPECT_EQ(v.SeparadorBase, QStringLiteral("/"));
    EXPECT_EQ(v.SeparadorTabDef, QStringLiteral("\\"));
    const vyr::ValoresCaminho w = LeValoresCaminho(IniFile::Parse("[VYR]\nSO_Servidor=linux\nSO_ServidorTabDef= LINUX \n"));
    EXPECT_EQ(w.SeparadorBase, QStringLiteral("\\"));
    EXPECT_EQ(w.SeparadorTabDef, QStringLiteral("/")); // the reader trims values
}
