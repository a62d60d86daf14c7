#include "service/ispv/results.h"

#include "service/ispv/sources.h"

#include <QHash>

namespace service::ispv {

QString ktery_radek(const QString &pole)
{
    static const QHash<QString, QString> popisy = [] {
        QHash<QString, QString> h;
        h.insert(QStringLiteral("JMENO"), QStringLiteral("Příjmení - jméno  (do dávky XML se nezapisuje)"));
        // Column 1 of the item grid, its two leading spaces included.
        for (int r = 1; r <= 56; ++r)
            h.insert(QStringLiteral("U%1").arg(r), QStringLiteral("údaj %1:    %2").arg(r).arg(polozka(r).nazev));
        const char *const dalsi[] = {"kód postavení v zaměstnání", "počet dnů nemoci za sledované období",
                                     "evidenční dny zaměstnání", "doba absence", "místo obvyklého výkonu práce"};
        for (int r = 57; r <= 61; ++r)
            h.insert(QStringLiteral("U%1").arg(r), QStringLiteral("údaj %1:  %2").arg(r).arg(QString::fromUtf8(dalsi[r - 57])));
        // The seventeen card values carry their code and name in the item grid's rows 57 to 73.
        for (int r = 57; r <= kPocetRadku; ++r)
            h.insert(polozka(r).kod, polozka(r).nazev);
        return h;
    }();
    return popisy.value(pole.toUpper());
}

} // namespace service::ispv
