/*
 * Turns the rows of one SA work table into a second work table, SS. sestav_souhrn() drives it: it
 * creates SS from souhrnDef(), loads the address book into memory, lets SQL group and sum the SA
 * rows, and inserts one SS row per group. sidlo() and cele_sude() shape the seat and the amounts
 * on the way. The inserts share one transaction, and the returned object owns the table.
 */
#include "ledger/saldokonto/subledger_summary.h"

#include "framework/base/input_checks.h"
#include "ledger/journal/registers.h"
#include "platform/db/definitions.h"

#include <QStringList>

#include <cmath>

namespace ledger::saldokonto {

Adresar nacti_adresar(db::Database &ucet)
{
    Adresar a;
    if (!ucet.tableExists(adresyDef().name))
        return a;
    db::Query q = ucet.query(QStringLiteral("SELECT Cislo, Radek1, Radek2, Radek3, Radek4, Ico FROM Adresy ORDER BY Pocitadlo"));
    // try_emplace ignores a number it already holds, so the order by Pocitadlo decides which of
    // several rows with one Cislo is used.
    while (q.next())
        a.try_emplace(q.value(0).toInt(), Adresa{q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                                 q.value(4).toString(), q.value(5).toString()});
    return a;
}

// sestav_souhrn() spells these column names out again in its INSERT, so a renamed field has to
// change in both places.
db::TableDef souhrnDef()
{
    db::TableDef t;
    t.name = QStringLiteral("SS");
    t.fields = {db::alpha("ID", 32),         db::alpha("Nazev", 30),          db::alpha("IC", 15),
                db::alpha("Stat", 3),        db::alpha("Sidlo", 50),          db::integer("Cislo_faktury"),
                db::alpha("Mena", 3),        db::integer("Fakturovano"),      db::integer("Neuhrazeno"),
                db::date("Datum_vystaveni"), db::date("Datum_splatnosti")};
    t.indexes = {db::primaryIndex({QStringLiteral("ID")})};
    return t;
}

QString sidlo(const QString &radek2, const QString &radek3, const QString &radek4)
{
    QStringList casti;
    // Blank lines are skipped so that they leave no stray comma: "Hlavní 1", "" and "Dolní" give
    // "Hlavní 1, Dolní".
    for (const QString &r : {radek2, radek3, radek4})
        if (!r.trimmed().isEmpty())
            casti << r;
    return casti.join(QStringLiteral(", ")).left(50);
}

qint64 cele_sude(double castka)
{
    // Rid of binary noise first, so 100.5 summed from parts is still a half.
    const double c = std::round(castka * 1e6) / 1e6;
    // floor() goes down for negatives too, so the remainder is never negative: -2.5 gives -3 and
    // 0.5, and the odd -3 moves up to -2.
    const double dolu = std::floor(c);
    const double zbytek = c - dolu;
    if (zbytek > 0.5)
        return qint64(dolu) + 1;
    if (zbytek < 0.5)
        return qint64(dolu);
    return std::fmod(dolu, 2.0) == 0 ? qint64(dolu) : qint64(dolu) + 1;
}

std::unique_ptr<db::WorkTable> sestav_souhrn(db::Database &ucet, const QString &tabulkaSa)
{
    const db::TableDef def = souhrnDef();
    auto ss = std::make_unique<db::WorkTable>(ucet, def.name, def.fields, def.indexes);
    // The address book has no index: read once, not once per invoice.
    const Adresar adresy = nacti_adresar(ucet);
    db::Transaction t(ucet);
    db::Query skupiny = ucet.query(QStringLiteral("SELECT Dod_odb, Cfa, SUM(Fakturovano), SUM(Kcs), MAX(Datum_vystaveni), "
                                                  "MAX(Datum_splatnosti) FROM %1 GROUP BY Dod_odb, Cfa")
                                       .arg(tabulkaSa));
    db::Query vloz = ucet.query(QStringLiteral("INSERT INTO %1 (ID, Nazev, IC, Stat, Sidlo, Cislo_faktury, Mena, Fakturovano, "
                                               "Neuhrazeno, Datum_vystaveni, Datum_splatnosti) VALUES (?, ?, ?, 'CZ', ?, ?, "
                                               "'CZK', ?, ?, ?, ?)")
                                    .arg(ss->name()));
    while (skupiny.next()) {
        QString nazev, ic, sidloPartnera;
        // A partner missing from the address book still gets its row, with name, number and seat
        // left empty.
        if (const auto a = adresy.find(skupiny.value(0).toInt()); a != adresy.end()) {
            nazev = a->second[0];
            ic = a->second[4];
            sidloPartnera = sidlo(a->second[1], a->second[2], a->second[3]);
        }
        const auto datum = [&](int i) { return QDate::fromString(skupiny.value(i).toString().left(10), Qt::ISODate); };
        // Amounts are rounded after summing: three rows of 0.5 make 1.5 and are stored as 2, while
        // rounding each first would give 0.
        vloz.bindText(1, framework::nove_guid()).bindText(2, nazev).bindText(3, ic).bindText(4, sidloPartnera)
            .bindInteger(5, qint64(skupiny.value(1).toDouble()))
            .bindInteger(6, cele_sude(skupiny.value(2).toDouble()))
            .bindInteger(7, cele_sude(skupiny.value(3).toDouble()))
            .bindDate(8, datum(4)).bindDate(9, datum(5));
        vloz.exec();
    }
    t.commit();
    return ss;
}

} // namespace ledger::saldokonto
