/*
 * Holds the data side of browsing a month's gross wages: it builds the sorted, filtered and summed
 * queries, checks a correction, and reads, updates, deletes or repeats rows. The month chooses the
 * table through hrube, and Pocitadlo identifies a row within it. Functions that write do so inside
 * a transaction and commit as their last database step. The text helpers convert between stored
 * and typed dates and between a benefit row's fixed-position text and its four day bands.
 */
#include "payroll/grosswages/gross_browse.h"

#include <cmath>

namespace payroll {

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

// Digits of a fixed width in the text from a 1-based position; none when they are not digits.
std::optional<int> cislice(const QString &text, int od, int delka)
{
    // Positions count from 1 while mid counts from 0. The size test catches a text that ends too
    // early, for which mid returns fewer characters.
    const QString c = text.mid(od - 1, delka);
    if (c.size() != delka)
        return std::nullopt;
    // Each character is tested because toInt alone would also accept a sign or surrounding spaces,
    // such as "-12" or " 12".
    for (QChar ch : c)
        if (!ch.isDigit())
            return std::nullopt;
    return c.toInt();
}

// Pads with zeros on the left and keeps the last digits, so the width is always exact: 7 in width
// 3 gives "007". A longer result would shift every field after it.
QString nuly(int v, int delka) { return QStringLiteral("%1").arg(v, delka, 10, QLatin1Char('0')).right(delka); }

} // namespace

// The index of an entry is the poradi that Filtruj_vety takes, so this list and its array podle
// must keep the same order and length.
const QStringList &poradiProhlizeni()
{
    static const QStringList p = {s("Netříděno"),
                                  s("Číslo pracovníka"),
                                  s("Číslo pracovníka - Sloupec"),
                                  s("Sloupec - Číslo pracovníka"),
                                  s("Středisko - Číslo pracovníka"),
                                  s("Výkon - Číslo pracovníka"),
                                  s("Stroj - Číslo pracovníka"),
                                  s("Příjmení - Jméno"),
                                  s("Příjmení - Jméno - Sloupec")};
    return p;
}

// Each filter applies only when its text is a whole number; blank or other text drops it. With
// "12", an empty column and order 1, the query ends in "WHERE Cislo_pracovnika = :C ORDER BY
// Cislo_pracovnika, Pocitadlo". The typed values travel as parameters, and the sort text comes
// only from the fixed array.
DotazHrubych Filtruj_vety(const QString &cislo, const QString &sloupec, int poradi, int mesic)
{
    static const char *const podle[] = {
        "Pocitadlo",
        "Cislo_pracovnika, Pocitadlo",
        "Cislo_pracovnika, Sloupec, Pocitadlo",
        "Sloupec, Cislo_pracovnika, Pocitadlo",
        "Stredisko, Cislo_pracovnika, Sloupec, Pocitadlo",
        "Vykon, Cislo_pracovnika, Sloupec, Pocitadlo",
        "Stroj, Cislo_pracovnika, Sloupec, Pocitadlo",
        "Prijmeni, Jmeno, Pocitadlo",
        "Prijmeni, Jmeno, Sloupec, Pocitadlo"};
    DotazHrubych d;
    QStringList kde;
    bool ok = false;
    const qint64 c = cislo.trimmed().toLongLong(&ok);
    if (ok) {
        kde << QStringLiteral("Cislo_pracovnika = :C");
        d.params.insert(QStringLiteral("C"), c);
    }
    const qint64 sl = sloupec.trimmed().toLongLong(&ok);
    if (ok) {
        kde << QStringLiteral("Sloupec = :S");
        d.params.insert(QStringLiteral("S"), sl);
    }
    d.sql = QStringLiteral("SELECT * FROM %1").arg(hrube(mesic));
    if (!kde.isEmpty())
        d.sql += QStringLiteral(" WHERE ") + kde.join(QStringLiteral(" AND "));
    // An order outside 0 to 8 falls back to sorting by Pocitadlo. The other orders end with it
    // too, which settles the sequence of rows that are otherwise equal.
    d.sql += QStringLiteral(" ORDER BY ") + QString::fromLatin1(podle[poradi >= 0 && poradi < 9 ? poradi : 0]);
    return d;
}

// Takes the day and the month around the dot at index 2: "05.03." gives "0503". An empty date
// stays empty.
QString datum_na_ddmm(const QString &datum)
{
    if (datum.trimmed().isEmpty())
        return {};
    return datum.mid(0, 2) + datum.mid(3, 2);
}

// The reverse of datum_na_ddmm: "0503" gives "05.03.". The input is not checked here; TForm19
// calls it only after the check has accepted the date or found it empty.
QString ddmm_na_datum(const QString &ddmm)
{
    const QString t = ddmm.trimmed();
    if (t.isEmpty())
        return {};
    return t.mid(0, 2) + QLatin1Char('.') + t.mid(2, 2) + QLatin1Char('.');
}

// Stops at the first failure and returns the message with the key of the field to go to. The date
// may be empty, and the centre and the output are examined only when the column allows them.
std::optional<ChybaOpravy> Udelej_kontrolu_opravy(const OpravaHrubych &o, int rokMezd, const SeznamyMezd &seznamy)
{
    bool ok = false;
    if (o.cislo.trimmed().toInt(&ok) == 0 || !ok)
        return ChybaOpravy{s("Nezadali jste číslo pracovníka."), QStringLiteral("cislo")};
    if (!o.datum.trimmed().isEmpty() && !Spravne_datum(o.datum.trimmed(), rokMezd))
        return ChybaOpravy{s("Chybně zadané datum."), QStringLiteral("datum")};
    if (o.strediskoPovoleno && o.stredisko.trimmed().isEmpty())
        return ChybaOpravy{s("Není zadané středisko."), QStringLiteral("stredisko")};
    if (o.vykonPovoleno) {
        const std::optional<int> v = seznamy.vykon_souhlasi(o.vykon);
        if (!v)
            return ChybaOpravy{s("Výkon není povolen."), QStringLiteral("vykon")};
        // The centre is compared with those belonging to the output just found. If the centre
        // field is disabled it cannot take the focus, so the error points to the output instead.
        if (!stredisko_souhlasi(o.stredisko, seznamy.strediska_vykonu(*v)))
            return ChybaOpravy{s("Výkon nemá povolené středisko."),
                               o.strediskoPovoleno ? QStringLiteral("stredisko") : QStringLiteral("vykon")};
    }
    return std::nullopt;
}

std::optional<DefiniceSloupce> definice_sloupce(db::Database &mzdy, int modul, int sloupec)
{
    const auto r = mzdy.select(QStringLiteral("SELECT Stredisko, Vykon FROM Ridici WHERE Modul = :M AND Sloupec = :S"),
                               {{QStringLiteral("M"), modul}, {QStringLiteral("S"), sloupec}});
    // A missing definition and a duplicate one are both refused, since neither tells which fields
    // the column uses.
    if (r.size() != 1)
        return std::nullopt;
    return DefiniceSloupce{r[0].value(0).toInt() != 0, r[0].value(1).toInt() != 0};
}

std::optional<PasmaDavek> pasma_z_textu(const QString &text)
{
    // Days and Kč per day of bands 1..4: 23-25 / 29-34, 26-28 / 35-40, 41-43 / 44-49, 50-52 / 53-58.
    const int dny[] = {23, 26, 41, 50}, kc[] = {29, 35, 44, 53};
    // Bands 1 and 2 store both day counts first and then both amounts, while bands 3 and 4 store
    // each count next to its amount. One unreadable field rejects the whole text, so a caller
    // never gets partly filled bands.
    PasmaDavek p;
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> d = cislice(text, dny[i], 3), k = cislice(text, kc[i], 6);
        if (!d || !k)
            return std::nullopt;
        p.dny[i] = *d;
        p.kcZaDen[i] = *k;
    }
    return p;
}

// Must follow the positions read by pasma_z_textu. The first 22 characters are kept, or padded
// with spaces when there are fewer, so that band 1 starts at 23; the bands add 36 more, which
// gives 58 characters.
QString text_s_pasmy(const QString &text, const PasmaDavek &p)
{
    return text.left(22).leftJustified(22, QLatin1Char(' ')) + nuly(p.dny[0], 3) + nuly(p.dny[1], 3)
           + nuly(p.kcZaDen[0], 6) + nuly(p.kcZaDen[1], 6) + nuly(p.dny[2], 3) + nuly(p.kcZaDen[2], 6)
           + nuly(p.dny[3], 3) + nuly(p.kcZaDen[3], 6);
}

std::optional<RadekHrubych> cti_vetu_hrubych(db::Database &mzdy, int mesic, qint64 pocitadlo)
{
    const auto r = mzdy.select(QStringLiteral("SELECT * FROM %1 WHERE Pocitadlo = :P").arg(hrube(mesic)),
                               {{QStringLiteral("P"), pocitadlo}});
    if (r.empty())
        return std::nullopt;
    return radkyHrubych().read(r.front());
}

void smaz_vetu_hrubych(db::Database &mzdy, int mesic, qint64 pocitadlo)
{
    // The row is read first because its module decides whether a compensation record has to go
    // with it. If the row no longer exists, nothing is deleted.
    const std::optional<RadekHrubych> r = cti_vetu_hrubych(mzdy, mesic, pocitadlo);
    if (!r)
        return;
    db::Transaction t(mzdy);
    // A compensation's record of an earlier month belongs to that month's row and stays.
    if (r->Modul == 5 && mzdy.tableExists(QStringLiteral("Nahrady")))
        mzdy.exec(QStringLiteral("DELETE FROM Nahrady WHERE Id_hrube = :P AND Mesic = :M"),
                  {{QStringLiteral("P"), pocitadlo}, {QStringLiteral("M"), mesic}});
    mzdy.exec(QStringLiteral("DELETE FROM %1 WHERE Pocitadlo = :P").arg(hrube(mesic)), {{QStringLiteral("P"), pocitadlo}});
    t.commit();
}

// Writes every column supplied by radkyHrubych except the key, so the caller must pass a complete
// row and not just the changed values.
void uloz_opravu_hrubych(db::Database &mzdy, int mesic, const RadekHrubych &r)
{
    db::Transaction t(mzdy);
    QVariantMap v = radkyHrubych().values(r);
    QStringList nastav;
    // Each column becomes a pair such as "Dny_od = :Dny_od", with the placeholder named after its
    // key in the map. Pocitadlo is left out of SET but still has to be bound for the WHERE.
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        if (it.key() != QStringLiteral("Pocitadlo"))
            nastav << QStringLiteral("%1 = :%1").arg(it.key());
    v.remove(QStringLiteral("Pocitadlo"));
    v.insert(QStringLiteral("Pocitadlo"), r.Pocitadlo);
    mzdy.exec(QStringLiteral("UPDATE %1 SET %2 WHERE Pocitadlo = :Pocitadlo").arg(hrube(mesic), nastav.join(QStringLiteral(", "))),
              v);
    t.commit();
}

// Repeats one row for the employees whose cards lie in the range, leaving out the sample's own
// employee, and returns the number of rows added. A bound that is not a number opens that side to
// 1 or 999999; a lower bound above the upper one matches nobody and gives 0.
int opakuj_vety(db::Database &mzdy, int mesic, qint64 pocitadlo, const QString &od, const QString &po, bool sKc)
{
    const std::optional<RadekHrubych> vzor = cti_vetu_hrubych(mzdy, mesic, pocitadlo);
    if (!vzor)
        return 0;
    bool ok = false;
    qint64 dolni = od.trimmed().toLongLong(&ok);
    if (!ok)
        dolni = 1;
    qint64 horni = po.trimmed().toLongLong(&ok);
    if (!ok)
        horni = 999999;
    const auto karty = mzdy.select(QStringLiteral("SELECT * FROM Os_karty WHERE Cislo BETWEEN :O AND :P AND Cislo <> :V "
                                                  "ORDER BY Cislo"),
                                   {{QStringLiteral("O"), dolni}, {QStringLiteral("P"), horni},
                                    {QStringLiteral("V"), vzor->Cislo_pracovnika}});
    // Values within 0.001 of zero become exactly 0, while real negative amounts pass: 0.0005 gives
    // 0 and -250 stays -250.
    const auto jen = [](double x) { return std::abs(x) > 0.001 ? x : 0.0; };
    db::Transaction t(mzdy);
    int pocet = 0;
    for (const db::Record &k : karty) {
        // A fresh row is filled for each card: the number, name and Volit fields come from the
        // card, the rest from the sample. Pocitadlo is not carried over, as it identifies the
        // sample itself.
        RadekHrubych r;
        r.Cislo_pracovnika = k.value(QStringLiteral("Cislo")).toInt();
        r.Prijmeni = k.value(QStringLiteral("Prijmeni")).toString();
        r.Jmeno = k.value(QStringLiteral("Jmeno")).toString();
        int *volit[] = {&r.Volit_1, &r.Volit_2, &r.Volit_3, &r.Volit_4, &r.Volit_5,
                        &r.Volit_6, &r.Volit_7, &r.Volit_8, &r.Volit_9, &r.Volit_10};
        for (int i = 0; i < 10; ++i)
            *volit[i] = k.value(QStringLiteral("Volit_%1").arg(i + 1)).toInt();
        r.Mesic = vzor->Mesic;
        r.Modul = vzor->Modul;
        r.Sloupec = vzor->Sloupec;
        r.Sloupec_slovy = vzor->Sloupec_slovy;
        r.Datum = vzor->Datum;
        r.Text = vzor->Text;
        r.Dny_od = jen(vzor->Dny_od);
        r.Dny_neod = jen(vzor->Dny_neod);
        r.Hod_od = jen(vzor->Hod_od);
        r.Hod_neod = jen(vzor->Hod_neod);
        r.Hod_vedl = jen(vzor->Hod_vedl);
        r.Stredisko = std::max(vzor->Stredisko, 0);
        r.Vykon = std::max(vzor->Vykon, 0);
        r.Stroj = std::max(vzor->Stroj, 0);
        // Without sKc the amounts keep the defaults of a new row, so only the days, hours and
        // other details are repeated.
        if (sKc) {
            r.Kc1 = jen(vzor->Kc1);
            r.Kc2 = jen(vzor->Kc2);
            r.Kc3 = jen(vzor->Kc3);
            r.Kc4 = jen(vzor->Kc4);
            r.Kc_cel = jen(vzor->Kc_cel);
        }
        pripojRadek(mzdy, mesic, r);
        ++pocet;
    }
    t.commit();
    return pocet;
}

// The index of a page is the stranka of sql_sum, so both lists have to stay in the same order.
const QStringList &strankySum()
{
    static const QStringList p = {s("Pracovník - Sloupec"), s("Pracovník"), s("Sloupec - Pracovník"), s("Sloupec")};
    return p;
}

// The same column list goes into SELECT, GROUP BY and ORDER BY, so each selected column is either
// grouped or summed. Pages 0 and 2 give the same groups in a different order; page 3 gives one row
// per wage column. An unknown page is treated as 0.
QString sql_sum(int stranka, int mesic)
{
    static const char *const skupiny[] = {"Cislo_pracovnika, Sloupec", "Cislo_pracovnika",
                                          "Sloupec, Cislo_pracovnika", "Sloupec"};
    const QString podle = QString::fromLatin1(skupiny[stranka >= 0 && stranka < 4 ? stranka : 0]);
    return QStringLiteral("SELECT %1, SUM(Kc_cel) AS Kc_cel, SUM(Dny_od) AS Dny_od, SUM(Dny_neod) AS Dny_neod, "
                          "SUM(Hod_od) AS Hod_od, SUM(Hod_neod) AS Hod_neod, SUM(Hod_vedl) AS Hod_vedl FROM %2 "
                          "GROUP BY %1 ORDER BY %1")
        .arg(podle, hrube(mesic));
}

} // namespace payroll
