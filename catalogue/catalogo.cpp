/*
 * Builds the main window's catalogue chain and its reload: a fixed list of field definitions, a
 * free reload that swaps the statement between close and open, and Catalogo, which owns one
 * connection, SQL data set, provider, client data set and data source. Connection parameters are
 * filled in only when the connection opens, from the configuration file.
 */
#include "catalogo.h"

#include "config/retorna_caminho.h"

namespace vyr {

const std::vector<FieldDef> &CamposAjuda()
{
    static const std::vector<FieldDef> fields = {
        {QStringLiteral("MODULO_MNU"), QStringLiteral("Módulo"), 15},
        {QStringLiteral("DESCRMENU_MNU"), QStringLiteral("Menu"), 55},
        {QStringLiteral("LOCALIZADOR_MNU"), QStringLiteral("Localizador"), 36},
        {QStringLiteral("COD_MNU"), QString(), 0},
        {QStringLiteral("IDACAO_MNU"), QString(), 0},
        {QStringLiteral("ACAOMENU_MNU"), QString(), 0},
        {QStringLiteral("IDMENU_MNU"), QString(), 0},
        {QStringLiteral("IMAGEM_MNU"), QString(), 0},
        {QStringLiteral("MAPA_MNU"), QString(), 0},
    };
    return fields;
}

void Recarrega(TClientDataSet &cds, TSQLDataSet &sql, const QString &filtro)
{
    // Closing first makes the Open below fetch again; with an empty filter the statement becomes
    // "select * from MENUS order by MODULO_MNU, IDACAO_MNU".
    cds.Close();
    sql.SetCommandText(SqlBase + filtro + SqlOrdem);
    cds.Open();
}

Catalogo::Catalogo(QObject *parent)
    : QObject(parent),
      m_iniFile(ArquivoVyrIni()),
      m_dsAjuda(&m_cdsAjuda)
{
    m_conexao.SetBeforeConnect([this](TConexao &sender) { ConexaoBeforeConnect(sender); });
    m_sqlAjuda.SetConnection(&m_conexao);
    m_dspAjuda.SetDataSet(&m_sqlAjuda);
    // Open pulls its rows through this, so each reload runs the current command text.
    m_cdsAjuda.SetProvider([this] { return m_dspAjuda.GetPacket(); });
    m_cdsAjuda.SetFieldDefs(CamposAjuda());
}

Catalogo::~Catalogo() = default;

void Catalogo::Recarrega(const QString &filtro)
{
    vyr::Recarrega(m_cdsAjuda, m_sqlAjuda, filtro);
}

void Catalogo::ConexaoBeforeConnect(TConexao &sender)
{
    // Counts every run, because the ini is read per connect.
    ++m_beforeConnectCount;
    sender.SetParam(TConexao::VendorLib, RetornaCaminho(QStringLiteral("DLLFB"), m_iniFile));
    sender.SetParam(TConexao::UserName, QStringLiteral("SYSDBA"));
    sender.SetParam(TConexao::Password, QStringLiteral("vendaloro"));
    sender.SetParam(TConexao::SQLDialect, QStringLiteral("3"));
    sender.SetParam(TConexao::ServerCharSet, QStringLiteral("WIN1252"));
    sender.SetParam(TConexao::DataBase, RetornaCaminho(QStringLiteral("TB"), m_iniFile) + QStringLiteral("TABDEF.FDB"));
}

} // namespace vyr
