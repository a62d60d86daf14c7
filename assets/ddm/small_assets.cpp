/*
 * Builds the query that selects and sorts the items of Dhim, and calculates and stores the
 * retirement of pieces. The preview in the form and the write share zobrazit_konecne_stavy, so
 * what is shown and what is stored follow the same arithmetic. Invalid input comes back as a
 * failed Status before anything is written, while a missing item is reported by an exception.
 */
#include "assets/ddm/small_assets.h"

namespace assets::ddm {

Dotaz Filtruj_DKP(const Filtr &f, Trideni t)
{
    Dotaz d;
    // Moje is the trimmed number as an integer if it consists of digits only, otherwise NULL:
    // "007" gives 7, "12a" and a blank give NULL.
    d.sql = QStringLiteral(
        "SELECT *, CASE WHEN trim(Cislo) <> '' AND trim(Cislo) NOT GLOB '*[^0-9]*' "
        "THEN CAST(trim(Cislo) AS INTEGER) END AS Moje FROM Dhim");
    QStringList where;
    const std::pair<const QString *, const char *> cisla[] = {
        {&f.stred, "Stred"}, {&f.mistnost, "Mistnost"}, {&f.osoba, "Osoba"}, {&f.skupina, "Skupina"}};
    for (const auto &[text, pole] : cisla) {
        if (text->trimmed().isEmpty())
            continue;
        // The parameter is the column name in lower case, so Stred = :stred; the same p must name
        // it in the SQL and in the map.
        const QString p = QString::fromLatin1(pole).toLower();
        where << QStringLiteral("%1 = :%2").arg(QLatin1String(pole), p);
        d.params.insert(p, text->trimmed().toLongLong());
    }
    if (!f.nazev.trimmed().isEmpty()) {
        where << QStringLiteral("instr(upper(Nazev), upper(:nazev)) > 0");
        d.params.insert(QStringLiteral("nazev"), f.nazev.trimmed());
    }
    if (!where.isEmpty())
        d.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The first term is 0 for whole numbers and 1 for the rest, which is needed because SQLite
    // sorts NULL first. So 2 precedes 10, and 10A follows both; Pocitadlo settles ties.
    const QString cislo = QStringLiteral("(Moje IS NULL), Moje, Cislo, Pocitadlo");
    switch (t) {
    case Trideni::InvCislo: d.sql += QStringLiteral(" ORDER BY ") + cislo; break;
    case Trideni::Stredisko: d.sql += QStringLiteral(" ORDER BY Stred, ") + cislo; break;
    case Trideni::Mistnost: d.sql += QStringLiteral(" ORDER BY Mistnost, ") + cislo; break;
    case Trideni::Osoba: d.sql += QStringLiteral(" ORDER BY Osoba, ") + cislo; break;
    case Trideni::Skupina: d.sql += QStringLiteral(" ORDER BY Skupina, ") + cislo; break;
    case Trideni::Nazev: d.sql += QStringLiteral(" ORDER BY Nazev, Pocitadlo"); break;
    }
    return d;
}

Vyrazeni zobrazit_konecne_stavy(const PolozkaDdm &p, const QString &kusy)
{
    Vyrazeni v;
    v.R = kusy.trimmed().toInt();
    v.N = p.Kusy - v.R;
    // The remainder starts from the stored total: 10 pieces, 333.30 in all, at 33.33 each, less 3
    // pieces, leave 7 and 233.31, with 99.99 retired.
    v.T = p.Celkem - p.Cena * v.R;
    v.V = p.Celkem - v.T;
    v.lzeVyradit = v.R != 0 && v.N >= 0;
    return v;
}

io::Status Zapis_vetu_o_vyrazeni(db::Database &invMaj, const PolozkaDdm &p, const ZadaniVyrazeni &z,
                                 const std::function<void()> &poPripojeni)
{
    if (z.mesic.trimmed().isEmpty())
        return io::Status::failure(QStringLiteral("Nezadali jste měsíc vyřazení."));
    bool ok = false;
    const int mesic = z.mesic.trimmed().toInt(&ok);
    if (!ok || mesic < 1 || mesic > 12)
        return io::Status::failure(QStringLiteral("Měsíc vyřazení je chybný."));
    // Calculated again from p and the typed text, so the write does not depend on the state of the
    // form.
    const Vyrazeni v = zobrazit_konecne_stavy(p, z.kusy);
    if (!v.lzeVyradit)
        return io::Status::failure(QStringLiteral("Není zadané množství, záznam nelze uložit."));
    VyrazenaDdm r;
    r.Stred = p.Stred;
    r.Mistnost = p.Mistnost;
    r.Osoba = p.Osoba;
    r.Skupina = p.Skupina;
    r.Cislo = p.Cislo;
    r.Nazev = p.Nazev;
    r.Klice = p.Klice;
    r.Kusy = v.R;
    r.Cena = p.Cena;
    r.Celkem = v.V;
    r.Doklad = z.doklad.trimmed().toInt();
    r.Text = z.text;
    r.Mes_vyr = mesic;
    // The retired row and the item's remaining pieces together, or neither: never pieces twice.
    db::Transaction t(invMaj);
    dhimVyrPole().insert(invMaj, r);
    if (poPripojeni)
        poPripojeni();
    // Sets absolute values worked out from p, so p must hold the item's current pieces and total.
    db::Query q = invMaj.query(QStringLiteral("UPDATE Dhim SET Kusy = ?1, Celkem = ?2 WHERE Pocitadlo = ?3"));
    q.bindInteger(1, v.N);
    q.bindNumber(2, v.T);
    q.bindInteger(3, p.Pocitadlo);
    q.exec();
    // No changed row means the item no longer exists. Throwing before the commit keeps the retired
    // row from being stored without it.
    if (q.changes() == 0)
        throw db::Error(QStringLiteral("Položka %1 již v evidenci není.").arg(p.Cislo));
    t.commit();
    return {};
}

QString Mesic_slovy(int mesic)
{
    static const char *const nazvy[] = {"leden", "únor",     "březen", "duben", "květen",   "červen",
                                        "červenec", "srpen", "září",   "říjen", "listopad", "prosinec"};
    // The range is tested before indexing; month 1 is nazvy[0].
    return mesic >= 1 && mesic <= 12 ? QString::fromUtf8(nazvy[mesic - 1]) : QStringLiteral("???");
}

} // namespace assets::ddm
