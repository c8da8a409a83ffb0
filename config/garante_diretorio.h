#pragma once
// Ensuring the directory a path code names: the only thing RetornaCaminho does
// to the disk.
#include <QString>

namespace vyr {

inline constexpr char MensagemNaoCriaDiretorio[] = "Não é possível criar o diretório: ";

// The directory's name as the Linux file system takes it: every '\' becomes '/'.
QString NomeNoSistemaDeArquivos(const QString &diretorio);

// Whether the text starts with a drive letter ("C:..."), which no Linux directory has.
bool TemLetraDeUnidade(const QString &diretorio);

// Nothing happens when `diretorio` is an existing directory. Otherwise it is created
// as one directory, one level deep (its parent must exist; nothing in between is
// created). A file of that name, a missing parent, a drive-letter path or any other
// failure raises vyr::Erro("Não é possível criar o diretório: " + diretorio), the
// text as given, '\' and trailing separator included. Relative names resolve
// against the working directory.
void GaranteDiretorio(const QString &diretorio);

} // namespace vyr
