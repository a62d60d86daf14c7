#pragma once
// The result table ISP as the clerk reviews it: what each column holds.
#include <QString>

namespace service::ispv {

// The description of a column of ISP shown beside the grid; empty for Pocitadlo.
QString ktery_radek(const QString &pole);

} // namespace service::ispv
