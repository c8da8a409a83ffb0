#pragma once
// MENUS rows for a record set without a database: a data packet with the fields of
// the window's record set and one row per item, the fields the window does not show
// made up.
//
//   cds.SetFieldDefs(CamposAjuda());
//   cds.SetProvider([] { return vyr::test::MenusPacket({{"COMPRAS", "Pedidos", "Movimento > Pedidos"}}); });
#include "catalogue/catalogo.h"
#include "catalogue/record_set.h"

#include <QString>

#include <vector>

namespace vyr::test {

struct MenusItem {
    QString modulo, descr, localizador;
    QString mapa = QStringLiteral("mapa");
};

inline DataPacket MenusPacket(const std::vector<MenusItem> &items)
{
    DataPacket p;
    for (const FieldDef &f : CamposAjuda())
        p.fields.push_back({f.name, QString(), 0});
    int cod = 1;
    for (const MenusItem &i : items) {
        p.rows.push_back({i.modulo, i.descr, i.localizador, cod, cod * 10, QVariant(), QVariant(), QVariant(), i.mapa});
        ++cod;
    }
    return p;
}

} // namespace vyr::test
