/*
 * Tests GaranteDiretorio, which makes a directory or raises vyr::Erro, together with the helpers
 * that rewrite separators and spot a drive letter. MessageOf turns each call into the raised
 * message, or "<ok>", so each case is one comparison. Only one level is created, an existing
 * directory is accepted, a file in the way or a missing parent fails, and the message names the
 * path as it was given, backslashes included.
 */
#include "config/garante_diretorio.h"

#include "platform/error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Any other exception passes through and fails the test.
QString MessageOf(const QString &diretorio)
{
    try {
        vyr::GaranteDiretorio(diretorio);
    } catch (const vyr::Erro &e) {
        return e.message();
    }
    return QStringLiteral("<ok>");
}

} // namespace

TEST(GaranteDiretorio, NamesForTheFileSystem)
{
    // Every backslash becomes '/', and a trailing one is kept.
    EXPECT_EQ(vyr::NomeNoSistemaDeArquivos(QStringLiteral("/tmp/a\\b\\")), QStringLiteral("/tmp/a/b/"));
    EXPECT_TRUE(vyr::TemLetraDeUnidade(QStringLiteral("C:\\VYR7\\")));
    EXPECT_TRUE(vyr::TemLetraDeUnidade(QStringLiteral("d:")));
    EXPECT_FALSE(vyr::TemLetraDeUnidade(QStringLiteral("/c:/")));
    // A drive letter must be an alphabetic first character followed by ':'.
    EXPECT_FALSE(vyr::TemLetraDeUnidade(QStringLiteral("1:\\")));
}

TEST(GaranteDiretorio, CreatesOneLevelOnlyAndNamesTheDirectoryAsGiven)
{
    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    EXPECT_EQ(MessageOf(base + QStringLiteral("A\\")), QStringLiteral("<ok>"));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("A")).isDir());
    EXPECT_EQ(MessageOf(base + QStringLiteral("A\\")), QStringLiteral("<ok>")); // already there
    EXPECT_EQ(MessageOf(base + QStringLiteral("B\\C\\")),
              QStringLiteral("Não é possível criar o diretório: ") + base + QStringLiteral("B\\C\\"));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("B")));

    QFile file(base + QStringLiteral("F"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A file of that name counts as failure, whether or not the name ends with a separator.
    EXPECT_EQ(MessageOf(base + QStringLiteral("F")), QStringLiteral("Não é possível criar o diretório: ") + base + u'F');
    EXPECT_EQ(MessageOf(base + QStringLiteral("F\\")),
              QStringLiteral("Não é possível criar o diretório: ") + base + QStringLiteral("F\\"));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("F")).isFile());
}

TEST(GaranteDiretorio, DriveLetterAndEmptyNamesFail)
{
    // A name with a drive letter is refused even though it would be a plain relative name here; an
    // empty name gives the bare message prefix.
    EXPECT_EQ(MessageOf(QStringLiteral("C:\\VYR7\\RTM\\")),
              QStringLiteral("Não é possível criar o diretório: C:\\VYR7\\RTM\\"));
    EXPECT_EQ(MessageOf(QString()), QStringLiteral("Não é possível criar o diretório: "));
}
