/*
 * Moves definition rows between three forms: the model text, the RadekDefinice structures and
 * database tables. A model goes from rozeberVzor through zapisVzory to zapisDefinici, which writes
 * one table; nactiDefinice reads such a table back. Parsing touches no database, so bad text is
 * refused before anything is written.
 */
#include "ledger/statements/statement_lines.h"

#include "ledger/journal/registers.h"

#include <QStringList>

namespace ledger::statements {

int uroven(const QString &oznaceni)
{
    const QString o = oznaceni.trimmed();
    if (o.isEmpty())
        return 0;
    if (o.size() < 3)
        return 1;
    // The first character and the last are left out, so the closing dot does not count: "A.IV.1."
    // leaves ".IV.1", whose two dots give level 3.
    return 1 + int(o.mid(1, o.size() - 2).count(QLatin1Char('.')));
}

std::vector<RadekDefinice> nactiDefinice(db::Database &db, const QString &tabulka)
{
    std::vector<RadekDefinice> radky;
    // A table name cannot be a bound parameter, so it is put into the text; callers must pass a
    // plain table name.
    for (const db::Record &r : db.select(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(tabulka))) {
        RadekDefinice d;
        d.Pocitadlo = r.value(QStringLiteral("Pocitadlo")).toInt();
        // Sekce and Typ are trimmed here because they serve as codes; Oznaceni keeps its blanks,
        // so whoever compares it must trim it.
        d.Sekce = r.value(QStringLiteral("Sekce")).toString().trimmed();
        d.Oznaceni = r.value(QStringLiteral("Oznaceni")).toString();
        d.Nazev = r.value(QStringLiteral("Nazev")).toString();
        d.Radek = r.value(QStringLiteral("Radek")).toInt();
        d.Ucty = r.value(QStringLiteral("Ucty")).toString();
        d.UctyK = r.value(QStringLiteral("UctyK")).toString();
        d.Kor = r.value(QStringLiteral("Kor")).toDouble();
        d.Kor_min = r.value(QStringLiteral("Kor_min")).toDouble();
        d.Typ = r.value(QStringLiteral("Typ")).toString().trimmed();
        d.Zkraceny = r.value(QStringLiteral("Zkraceny")).toBool();
        radky.push_back(d);
    }
    return radky;
}

io::Result<std::vector<RadekDefinice>> rozeberVzor(const QString &text)
{
    using R = io::Result<std::vector<RadekDefinice>>;
    std::vector<RadekDefinice> radky;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = line.split(QLatin1Char('|'));
        // cislo stays false when the row does not have eight columns, so the test below refuses a
        // wrong count and a bad line number alike, and the direct c[4] to c[7] after it stay in
        // range. "A|3|B.I.|S|1|||Text" has eight columns, two of them empty.
        bool cislo = false;
        RadekDefinice d;
        if (c.size() == 8)
            d.Radek = c[1].toInt(&cislo);
        const QString typ = c.value(3);
        // The message counts blank and comment lines as well, so its number matches the text file.
        if (!cislo || !QStringList{QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("Z")}.contains(c[0])
            || !QStringList{QStringLiteral("S"), QStringLiteral("R"), QStringLiteral("U")}.contains(typ))
            return R::failure(QStringLiteral("Chybný řádek %1 vzorové struktury výkazů.").arg(i + 1));
        // Numbered by accepted rows from 1, so the order of the text becomes the order in which
        // nactiDefinice reads. Kor and Kor_min have no column in the text and stay 0.
        d.Pocitadlo = int(radky.size()) + 1;
        d.Sekce = c[0];
        d.Oznaceni = c[2];
        d.Typ = typ;
        d.Zkraceny = c[4] == QLatin1String("1");
        d.Ucty = c[5];
        d.UctyK = c[6];
        d.Nazev = c[7];
        radky.push_back(d);
    }
    return radky;
}

void zapisDefinici(db::Database &db, const QString &tabulka, const std::vector<RadekDefinice> &radky)
{
    // Replacing the table and filling it share one transaction, committed after the last row.
    db::Transaction t(db);
    db::TableDef def = vykazyHDef();
    def.name = tabulka;
    db.createTable(def, true);
    db::Query q(db, QStringLiteral("INSERT INTO %1 (Pocitadlo, Sekce, Oznaceni, Nazev, Radek, Ucty, UctyK, Kor, "
                                   "Kor_min, Typ, Zkraceny) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(tabulka));
    // One prepared statement serves all rows, so each pass must bind all eleven parameters, in the
    // order of the column list.
    for (const RadekDefinice &d : radky) {
        q.bindInteger(1, d.Pocitadlo).bindText(2, d.Sekce).bindText(3, d.Oznaceni).bindText(4, d.Nazev);
        q.bindInteger(5, d.Radek).bindText(6, d.Ucty).bindText(7, d.UctyK).bindNumber(8, d.Kor);
        q.bindNumber(9, d.Kor_min).bindText(10, d.Typ).bindLogical(11, d.Zkraceny);
        q.exec();
    }
    t.commit();
}

void zapisVzory(db::Database &sablony, const std::vector<RadekDefinice> &radky)
{
    db::Transaction t(sablony);
    // Both end years are included, which makes fifteen tables with the same rows, written inside
    // the outer transaction.
    for (int rok = kPrvniRokVzoru; rok <= kPosledniRokVzoru; ++rok)
        zapisDefinici(sablony, QStringLiteral("VykazyH_%1").arg(rok), radky);
    t.commit();
}

} // namespace ledger::statements
