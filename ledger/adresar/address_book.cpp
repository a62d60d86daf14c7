/*
 * Builds the queries over Adresy, checks typed entries and writes single rows. adresy() ties the
 * members of Adresa to table columns, and reading, inserting and updating all go through that
 * mapping. sestav_dotaz and vyhledej merely compose a DotazAdres; nacti or neplatnaIco runs it, so
 * one query can serve both a list and a report. The writes repeat none of the checks in kontrola,
 * so a caller has to run those first.
 */
#include "ledger/adresar/address_book.h"

#include "framework/base/input_checks.h"
#include "ledger/journal/registers.h"

namespace ledger {

namespace {

const QString kNazev = QStringLiteral("nazev");
const QString kIco = QStringLiteral("ico");

// The whole trimmed text must fit an int: " 12 " passes, while an empty text, "12a" and
// "3000000000" do not.
bool jeCislo(const QString &text)
{
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

// podminka is pasted into the SQL as it stands, so it has to be fixed text; values belong in
// params.
bool existuje(db::Database &ucet, const QString &podminka, const QVariantMap &params)
{
    try {
        return ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Adresy WHERE ") + podminka, params).toLongLong() > 0;
    } catch (const db::Error &e) {
        // As the shared count helpers: a failed query answers "no".
        qWarning("Adresy: %s", qPrintable(e.detail()));
        return false;
    }
}

} // namespace

QString text_kodu_banky(int kod)
{
    // Padding to four digits turns 100 into "0100" and leaves 5500 alone. Zero is handled apart
    // because it would come out as "0000".
    return kod == 0 ? QStringLiteral("0") : QStringLiteral("%1").arg(kod, 4, 10, QLatin1Char('0'));
}

const db::Fields<Adresa> &adresy()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Each name below must exist in adresyDef(), since the pointer found for it is
    // dereferenced at once.
    static const db::Fields<Adresa> f = [] {
        const db::TableDef t = adresyDef();
        const auto p = [&t](const char *name, auto member) {
            const db::FieldDef *d = t.field(QString::fromLatin1(name));
            Q_ASSERT(d);
            return db::Field<Adresa>(*d, member);
        };
        return db::Fields<Adresa>(
            t.name, {p("Pocitadlo", &Adresa::Pocitadlo), p("Cislo", &Adresa::Cislo), p("Radek1", &Adresa::Radek1),
                     p("Radek2", &Adresa::Radek2), p("Radek3", &Adresa::Radek3), p("Radek4", &Adresa::Radek4),
                     p("Psc", &Adresa::Psc), p("Ico", &Adresa::Ico), p("Dic", &Adresa::Dic), p("Su_od", &Adresa::Su_od),
                     p("Au_od", &Adresa::Au_od), p("St_od", &Adresa::St_od), p("Su_do", &Adresa::Su_do),
                     p("Au_do", &Adresa::Au_do), p("St_do", &Adresa::St_do), p("Bankovni_ucet", &Adresa::Bankovni_ucet),
                     p("Kod_banky", &Adresa::Kod_banky), p("Zkraceny_nazev", &Adresa::Zkraceny_nazev)});
    }();
    return f;
}

DotazAdres sestav_dotaz(const FiltrAdres &filtr)
{
    DotazAdres d;
    QStringList where;
    // The text is used untrimmed, unlike in vyhledej, so a typed blank is part of what is searched
    // for. One bound value serves both columns.
    if (!filtr.nazev.isEmpty()) {
        where << QStringLiteral("(instr(UPPER(Radek1), :nazev) > 0 OR instr(UPPER(Zkraceny_nazev), :nazev) > 0)");
        d.params.insert(kNazev, db::upperCzech(filtr.nazev));
    }
    // Compares as many leading characters as were typed: "123" finds "12345678" but not
    // "91234567".
    if (!filtr.ico.isEmpty()) {
        where << QStringLiteral("substr(UPPER(Ico), 1, length(:ico)) = :ico");
        d.params.insert(kIco, db::upperCzech(filtr.ico));
    }
    // Pocitadlo closes each ordering so that rows with equal values keep a fixed order from one
    // reload to the next.
    QString order;
    switch (filtr.trideni) {
    case Trideni::Netridit: order = QStringLiteral("Pocitadlo"); break;
    case Trideni::Cislo: order = QStringLiteral("Cislo, Pocitadlo"); break;
    case Trideni::Nazev: order = QStringLiteral("Radek1 COLLATE CZECH_CI, Pocitadlo"); break;
    case Trideni::Obec: order = QStringLiteral("Radek4 COLLATE CZECH_CI, Pocitadlo"); break;
    }
    d.sql = QStringLiteral("SELECT * FROM Adresy");
    if (!where.isEmpty())
        d.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    d.sql += QStringLiteral(" ORDER BY ") + order;
    return d;
}

DotazAdres vyhledej(const QString &text)
{
    DotazAdres d;
    d.sql = QStringLiteral("SELECT * FROM Adresy");
    const QString t = text.trimmed();
    // A blank text adds no condition, so the picker then offers the whole book.
    if (!t.isEmpty()) {
        d.sql += QStringLiteral(" WHERE instr(UPPER(Radek1), :t) > 0 OR instr(UPPER(Radek4), :t) > 0"
                                " OR instr(UPPER(Ico), :t) > 0 OR instr(UPPER(Zkraceny_nazev), :t) > 0");
        d.params.insert(QStringLiteral("t"), db::upperCzech(t));
    }
    d.sql += QStringLiteral(" ORDER BY Pocitadlo");
    return d;
}

std::vector<Adresa> nacti(db::Database &ucet, const DotazAdres &dotaz)
{
    return adresy().select(ucet, dotaz.sql, dotaz.params);
}

std::vector<Adresa> neplatnaIco(db::Database &ucet, const DotazAdres &dotaz)
{
    std::vector<Adresa> out;
    // The loop keeps the vector returned by nacti alive, so its rows can be moved out instead of
    // copied.
    for (Adresa &a : nacti(ucet, dotaz))
        // The rule applies to the value as stored: a leading blank makes it invalid.
        if (!a.Ico.trimmed().isEmpty() && !framework::kontrola_ico(a.Ico))
            out.push_back(std::move(a));
    return out;
}

int navrhni_cislo(db::Database &ucet)
{
    const QVariant v = ucet.scalar(QStringLiteral("SELECT MAX(Cislo) FROM Adresy"));
    // MAX over an empty table yields NULL, hence the 1. Gaps are not filled: numbers 1, 2 and 7
    // give 8.
    return v.isNull() ? 1 : v.toInt() + 1;
}

QStringList kontrola(db::Database &ucet, const ZadaniAdresy &z, bool pridavam, qint64 pocitadlo)
{
    QStringList chyby;
    // Eight fields share one message, so the first that is not a number ends the loop. An empty
    // field fails too; a zero has to be written out.
    for (const QString *t : {&z.cislo, &z.kod_banky, &z.su_od, &z.au_od, &z.st_od, &z.su_do, &z.au_do, &z.st_do})
        if (!jeCislo(*t)) {
            chyby << QStringLiteral("Není číslo");
            break;
        }
    if (jeCislo(z.cislo)) {
        const int cislo = z.cislo.trimmed().toInt();
        // On edit the row itself is left out of the search: saving row 5 with its unchanged number
        // 12 is no clash, but another row holding 12 is.
        const bool obsazene = pridavam
                                  ? existuje(ucet, QStringLiteral("Cislo = :c"), {{QStringLiteral("c"), cislo}})
                                  : existuje(ucet, QStringLiteral("Cislo = :c AND Pocitadlo <> :p"),
                                             {{QStringLiteral("c"), cislo}, {QStringLiteral("p"), pocitadlo}});
        if (obsazene)
            chyby << QStringLiteral("Číslo již existuje");
    }
    // A repeated IČO is refused while adding and not looked for on edit. An empty one may occur in
    // many rows.
    const QString ico = z.ico.trimmed();
    if (pridavam && !ico.isEmpty() && existuje(ucet, QStringLiteral("Ico = :i"), {{QStringLiteral("i"), ico}}))
        chyby << QStringLiteral("IČO již existuje");
    if (z.radek1.trimmed().size() < 3)
        chyby << QStringLiteral("První řádek adresy alespoň 3 znaky");
    return chyby;
}

qint64 pridej(db::Database &ucet, const Adresa &a)
{
    db::Transaction t(ucet);
    const qint64 klic = adresy().insert(ucet, a);
    t.commit();
    return klic;
}

void uprav(db::Database &ucet, const Adresa &a)
{
    QStringList sety;
    // Each placeholder is named after its column. The key has the separate name :klic, so the
    // WHERE value stays apart from the values being set.
    for (const QString &pole : adresy().written())
        sety << pole + QStringLiteral(" = :") + pole;
    db::Transaction t(ucet);
    db::Query q = ucet.query(QStringLiteral("UPDATE Adresy SET ") + sety.join(QStringLiteral(", "))
                             + QStringLiteral(" WHERE Pocitadlo = :klic"));
    db::Binder<Adresa>(adresy(), q).bind(a);
    q.bind(QStringLiteral("klic"), a.Pocitadlo);
    q.exec();
    t.commit();
}

void smaz(db::Database &ucet, qint64 pocitadlo)
{
    db::Transaction t(ucet);
    ucet.exec(QStringLiteral("DELETE FROM Adresy WHERE Pocitadlo = :p"), {{QStringLiteral("p"), pocitadlo}});
    t.commit();
}

} // namespace ledger
