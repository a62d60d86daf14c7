#pragma once
// The employer's data of the survey: what the employer window holds and ISP_2.txt keeps.
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

namespace service::ispv {

inline constexpr int kRadkuZamestnavatele = 14;

struct UdajeZamestnavatele {
    // Lines 1 to 14 of ISP_2.txt at indexes 0 to 13: Edit1 to Edit3, Edit5 to Edit14 and the
    // collective-agreement item's text.
    QStringList radky;
    QString datumSberu; // Edit4, yyyymmdd, not kept
    QString cisloOd;    // Edit15 and Edit16, not kept
    QString cisloDo;

    QString kodZarizeni() const { return radky.value(0); } // U8 of every row
};

// The collective-agreement items.
const QStringList &kolektivniSmlouvy();

QString souborZamestnavatele(const QString &slozka);
// False when the file is missing (the lines are then left as they were).
bool nactiZamestnavatele(const QString &slozka, UdajeZamestnavatele &udaje);
io::Status zapisZamestnavatele(const QString &slozka, const UdajeZamestnavatele &udaje);

} // namespace service::ispv
