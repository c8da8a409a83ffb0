#pragma once
// The catalogue chain of the main window, as its design wires it:
//   Conexao -> sqlAjuda -> dspAjuda -> cdsAjuda -> dsAjuda
// Nothing connects on construction; the first reload connects (ConexaoBeforeConnect
// reads vyr.ini then, and only then) and the connection stays open for later ones.
//
//   vyr::Catalogo catalogo;                       // owned by the window
//   grid->setModel(catalogo.dsAjuda());           // columns: Módulo, Menu, Localizador, ...
//   catalogo.Recarrega(filtro);                   // close, SqlBase + filtro + SqlOrdem, open;
//                                                 // raises vyr::Erro, the record set then closed
//   if (catalogo.cdsAjuda()->Active()) ...        // navigation and fields by name:
//   catalogo.cdsAjuda()->AsInteger("IDACAO_MNU");
//   connect(catalogo.dsAjuda(), &vyr::TDataSource::currentChanged, ...);
#include "catalogue/conexao.h"
#include "catalogue/data_set_provider.h"
#include "catalogue/data_source.h"
#include "catalogue/record_set.h"
#include "catalogue/sql_data_set.h"

#include <QObject>
#include <QString>

namespace vyr {

// The statement's fixed pieces; the filter, empty or " where ...", goes between them.
inline const QString SqlBase = QStringLiteral("select * from MENUS ");
inline const QString SqlOrdem = QStringLiteral("order by MODULO_MNU, IDACAO_MNU");

// cdsAjuda's persistent fields, in the record set's order (titles and display
// widths of the grid's three columns).
const std::vector<FieldDef> &CamposAjuda();

// Reload: close the record set, set the command text to SqlBase + filter + SqlOrdem,
// open the record set (which runs the statement through its provider).
void Recarrega(TClientDataSet &cds, TSQLDataSet &sql, const QString &filtro);

class Catalogo : public QObject {
    Q_OBJECT
public:
    explicit Catalogo(QObject *parent = nullptr);
    ~Catalogo() override;

    TConexao *Conexao() { return &m_conexao; }
    TSQLDataSet *sqlAjuda() { return &m_sqlAjuda; }
    TDataSetProvider *dspAjuda() { return &m_dspAjuda; }
    TClientDataSet *cdsAjuda() { return &m_cdsAjuda; }
    TDataSource *dsAjuda() { return &m_dsAjuda; }

    void Recarrega(const QString &filtro);

    // The configuration file the before-connect event reads (vyr.ini beside the
    // program unless a test names another).
    void SetIniFile(const QString &path) { m_iniFile = path; }
    const QString &IniFile() const { return m_iniFile; }

    // How many times ConexaoBeforeConnect ran.
    int BeforeConnectCount() const { return m_beforeConnectCount; }

private:
    void ConexaoBeforeConnect(TConexao &sender);

    QString m_iniFile;
    int m_beforeConnectCount = 0;
    // Declared in the order they depend on each other, so they are destroyed the other way.
    TConexao m_conexao;
    TSQLDataSet m_sqlAjuda;
    TDataSetProvider m_dspAjuda;
    TClientDataSet m_cdsAjuda;
    TDataSource m_dsAjuda;
};

} // namespace vyr
