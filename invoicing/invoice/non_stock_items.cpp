/*
 * Builds and runs the SQL for the table FNESPOL and keeps the small helpers its list and dialog
 * need. A filter text passes through two functions, one giving the statement and one the bound
 * value, and both must get the same text. Insert and update share one binder, to which the update
 * adds the key. The row helpers work on a list already read, so their row numbers hold until the
 * table or the filter changes.
 */
#include "invoicing/invoice/non_stock_items.h"

#include "framework/base/numbers.h"
#include "platform/db/definitions.h"

namespace invoicing {

const db::Fields<NeskladovaPolozka> &neskladovePolozky()
{
    using namespace db;
    using N = NeskladovaPolozka;
    // Built at the first call and shared afterwards. A new column needs an entry here and also a
    // place in the INSERT, the UPDATE and svaz, which name their columns themselves.
    static const Fields<N> f(QStringLiteral("fnespol"), {
        field(autoinc("Pocitadlo"), &N::Pocitadlo),
        field(alpha("Text", 50), &N::Text),
        field(alpha("MJ", 5), &N::MJ),
        field(amount("Mnozstvi"), &N::Mnozstvi),
        field(amount("CenaBez"), &N::CenaBez),
        field(amount("CelkemBez"), &N::CelkemBez),
        field(amount("Sleva"), &N::Sleva),
        field(amount("ProcDph"), &N::ProcDph),
    });
    return f;
}

QString dotaz_neskladovych(const QString &filtr)
{
    QString sql = QStringLiteral("SELECT * FROM FNESPOL\n");
    // Same condition as in parametry_neskladovych, so that :FILTR and its value appear together or
    // not at all.
    if (!filtr.isEmpty())
        sql += QStringLiteral("WHERE UPPER(TEXT) LIKE :FILTR\n");
    return sql + QStringLiteral("ORDER BY TEXT");
}

QVariantMap parametry_neskladovych(const QString &filtr)
{
    QVariantMap p;
    // The filter "ab" becomes %AB%, in upper case because the statement compares UPPER(TEXT).
    if (!filtr.isEmpty())
        p.insert(QStringLiteral("FILTR"), QLatin1Char('%') + filtr.toUpper() + QLatin1Char('%'));
    return p;
}

std::vector<NeskladovaPolozka> seznam_neskladovych(db::Database &faktury, const QString &filtr)
{
    return neskladovePolozky().select(faktury, dotaz_neskladovych(filtr), parametry_neskladovych(filtr));
}

namespace {

// Pocitadlo is left out because the INSERT has no placeholder for it.
void svaz(db::Query &q, const NeskladovaPolozka &p)
{
    q.bind(QStringLiteral("TEXT"), p.Text)
        .bind(QStringLiteral("MJ"), p.MJ)
        .bind(QStringLiteral("MNOZSTVI"), p.Mnozstvi)
        .bind(QStringLiteral("CENABEZ"), p.CenaBez)
        .bind(QStringLiteral("CELKEMBEZ"), p.CelkemBez)
        .bind(QStringLiteral("SLEVA"), p.Sleva)
        .bind(QStringLiteral("PROCDPH"), p.ProcDph);
}

} // namespace

qint64 pridej_neskladovou(db::Database &faktury, const NeskladovaPolozka &p)
{
    db::Query q = faktury.query(QStringLiteral(
        "INSERT INTO FNESPOL\n(TEXT, MJ, MNOZSTVI, CENABEZ, CELKEMBEZ, SLEVA, PROCDPH)\nVALUES\n"
        "(:TEXT, :MJ, :MNOZSTVI, :CENABEZ, :CELKEMBEZ, :SLEVA, :PROCDPH)"));
    svaz(q, p);
    q.exec();
    return q.lastInsertId();
}

void uprav_neskladovou(db::Database &faktury, const NeskladovaPolozka &p)
{
    db::Query q = faktury.query(QStringLiteral(
        "UPDATE FNESPOL SET\nTEXT=:TEXT, MJ=:MJ, MNOZSTVI=:MNOZSTVI, CENABEZ=:CENABEZ, CELKEMBEZ=:CELKEMBEZ, "
        "SLEVA=:SLEVA, PROCDPH=:PROCDPH\nWHERE POCITADLO=:POCITADLO"));
    svaz(q, p);
    q.bind(QStringLiteral("POCITADLO"), p.Pocitadlo);
    q.exec();
}

void smaz_neskladovou(db::Database &faktury, qint64 pocitadlo)
{
    db::Query q = faktury.query(QStringLiteral("DELETE FROM FNESPOL\nWHERE POCITADLO=:POCITADLO"));
    q.bind(QStringLiteral("POCITADLO"), pocitadlo);
    q.exec();
}

int radek_textu(const std::vector<NeskladovaPolozka> &seznam, const QString &text)
{
    // Whole texts are compared: "doprava" finds "Doprava" but not "Doprava 2". Among equal texts
    // the first wins; -1 means none.
    for (int i = 0; i < int(seznam.size()); ++i)
        if (seznam[i].Text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int radek_pocitadla(const std::vector<NeskladovaPolozka> &seznam, qint64 pocitadlo)
{
    for (int i = 0; i < int(seznam.size()); ++i)
        if (seznam[i].Pocitadlo == pocitadlo)
            return i;
    return -1;
}

qint64 pocitadlo_po_smazani(const std::vector<NeskladovaPolozka> &seznam, int radek)
{
    // With counters 7, 9, 12, deleting row 2 gives 9; deleting row 0 gives 0, as does a row
    // outside the list.
    if (radek <= 0 || radek >= int(seznam.size()))
        return 0;
    return seznam[radek - 1].Pocitadlo;
}

QString castka_dialogu(double castka)
{
    return framework::format_cisla(castka);
}

io::Result<double> castka_z_dialogu(const QString &text)
{
    QString s;
    // Spaces and the thousands separator go before the check, so "1 234" is read as 1234; the
    // message still quotes the text as typed.
    for (QChar c : text)
        if (!c.isSpace() && c != framework::oddelovac_tisicu())
            s += c;
    if (!framework::platne_cislo(s))
        return io::Result<double>::failure(QStringLiteral("'%1' není platné číslo.").arg(text));
    return framework::na_realne_cislo(s);
}

} // namespace invoicing
