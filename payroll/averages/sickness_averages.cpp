/*
 * Works out each employee's daily average for sickness from the twelve months before the chosen
 * one. The period helpers decide which months and days count, and two checks let the caller refuse
 * a bad column choice or list missing months beforehand. The main function walks the cards,
 * gathers earnings and days month by month from this year's and last year's databases, divides
 * them and, if asked, stores the result on the card. Employee numbers can differ between the two
 * years, so each month is looked up under the number of its own year.
 */
#include "payroll/averages/sickness_averages.h"

#include "framework/base/calendar.h"
#include "payroll/payslip/rounding.h"
#include "payroll/tables/month_tables.h"
#include "platform/io/paths.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace payroll {

namespace {

QString slozkaRoku(const KontextMezd &k, int rok)
{
    // Any year but the payroll year maps to last year's folder, which holds because the period
    // spans just these two years.
    return rok == k.rok ? k.mzdy : k.mzdyMinulyRok;
}

std::optional<db::Database> otevri(const QString &slozka)
{
    // Existence is tested before opening, so a first year without predecessor gives nullopt.
    if (slozka.isEmpty() || !db::Database::existsIn(slozka))
        return std::nullopt;
    return db::Database(slozka);
}

QDate datumZeTextu(const QString &t, int pozice, int rok)
{
    // Reads two digits of day and two of month from pozice. Text that is too short or not numeric
    // gives an invalid date, and so does a day the month does not have, such as 30 February.
    bool okDen = false, okMesic = false;
    const int den = t.mid(pozice, 2).toInt(&okDen);
    const int mesic = t.mid(pozice + 2, 2).toInt(&okMesic);
    return okDen && okMesic ? QDate(rok, mesic, den) : QDate();
}

} // namespace

std::array<MesicObdobi, 12> referencni_obdobi(int mesic, int rokMezd)
{
    std::array<MesicObdobi, 12> o;
    for (int i = 0; i < 12; ++i) {
        // For month 5, i = 0 gives May and i = 7 December of last year; i = 8 makes 13, so January
        // of the payroll year, and i = 11 ends at April. For month 1 the whole period lies in last
        // year.
        const int m = mesic + i;
        o[i] = m <= 12 ? MesicObdobi{rokMezd - 1, m} : MesicObdobi{rokMezd, m - 12};
    }
    return o;
}

QString mesice_roku(const std::array<MesicObdobi, 12> &obdobi, int rok)
{
    QStringList m;
    for (const MesicObdobi &o : obdobi)
        if (o.rok == rok)
            m << QString::number(o.mesic);
    return QStringLiteral("Měsíce: ") + m.join(QStringLiteral(", "));
}

QString nadpis_prumeru_na_nemoc(int mesic, int rokMezd)
{
    return QStringLiteral("VÝPOČET  PRŮMĚRŮ  NA  NEMOC  pro  měsíc  ") + framework::nazev_mesice(mesic, rokMezd);
}

int dny_pomeru_v_mesici(const QDate &od, const QDate &do_, int rok, int mesic)
{
    QDate zacatek(rok, mesic, 1);
    QDate konec(rok, mesic, zacatek.daysInMonth());
    if (od.isValid() && od > zacatek)
        zacatek = od;
    if (do_.isValid() && do_ < konec)
        konec = do_;
    // Both ends count, hence the + 1: a start on 10 April with an open end gives 10 to 30 April,
    // 21 days. An employment wholly outside the month puts the start after the end and gives 0.
    return zacatek > konec ? 0 : int(zacatek.daysTo(konec)) + 1;
}

bool byl_v_pomeru(const QDate &od, int rok, int mesic, int rokMezd)
{
    // That day begins the earliest month a reference period can hold, so a card without a start
    // date passes for all twelve.
    const QDate zacatek = od.isValid() ? od : QDate(rokMezd - 1, 1, 1);
    return zacatek <= QDate(rok, mesic, QDate(rok, mesic, 1).daysInMonth());
}

int dny_nemoci_v_mesici(const QString &poznamka, int mesic, int rok)
{
    // The last date digit sits at index 12, so the text needs at least 13 characters.
    if (poznamka.size() <= 12)
        return 0;
    const QDate konec = datumZeTextu(poznamka, 9, rok);
    if (!konec.isValid())
        return 0;
    bool ok = false;
    // The start's month is read before its date is built because it decides the year. Digits
    // 28120501 with year 2024 mean 28 December to 5 January; 12 > 1 puts the start in 2023, and
    // January 2024 gets 5 days.
    const int mesicZacatku = poznamka.mid(7, 2).toInt(&ok);
    if (!ok)
        return 0;
    const QDate zacatek = datumZeTextu(poznamka, 5, mesicZacatku > konec.month() ? rok - 1 : rok);
    if (!zacatek.isValid() || zacatek > konec)
        return 0;
    return dny_pomeru_v_mesici(zacatek, konec, rok, mesic);
}

QString kontrola_sloupcu_nemoc(int mesic, int rokMezd, int radkuLoni, int vybranoLoni, int vybranoLetos)
{
    if (radkuLoni > 0 && vybranoLoni == 0)
        return QStringLiteral("Nevybrali jste žádný sloupec pro rok %1.").arg(rokMezd - 1);
    // In January the period has no month of the payroll year, so no tick is needed for it.
    if (vybranoLetos == 0 && mesic != 1)
        return QStringLiteral("Nevybrali jste žádný sloupec pro rok %1.").arg(rokMezd);
    return {};
}

QString chybejici_mesice_nemoc(const KontextMezd &kontext, int mesic)
{
    QString text;
    for (const MesicObdobi &o : referencni_obdobi(mesic, kontext.rok)) {
        auto d = otevri(slozkaRoku(kontext, o.rok));
        // If a year's database is not there, all of its months in the period are listed.
        if (!d || !d->tableExists(listina(o.mesic)))
            text += QStringLiteral("V roce %1 neexistuje měsíc %2\n").arg(o.rok).arg(o.mesic);
    }
    return text;
}

std::vector<PrumerNaNemoc> spocitej_prumery_na_nemoc(const KontextMezd &kontext, const ZadaniPrumeruNaNemoc &z)
{
    const auto obdobi = referencni_obdobi(z.mesic, kontext.rok);
    db::Database mzdy(kontext.mzdy);
    std::optional<db::Database> loni = otevri(kontext.mzdyMinulyRok);
    // Gives null when there is no last year, so d is tested before each use. Payroll-year reads go
    // through the same connection as the updates.
    const auto slozka = [&](int rok) -> db::Database * { return rok == kontext.rok ? &mzdy : (loni ? &*loni : nullptr); };

    const auto karty = mzdy.select(QStringLiteral("SELECT Pocitadlo, Cislo_min_rok, pomer_od, pomer_do, Prijmeni, Jmeno, "
                                                  "%1 FROM Os_karty ORDER BY Pocitadlo")
                                       .arg(sloupceFiltru()));
    std::vector<PrumerNaNemoc> vysledek;
    db::Transaction transakce(mzdy);
    int krok = 0;
    for (const db::Record &karta : karty) {
        // Counted before the filter, so the progress reaches its total even when cards are
        // skipped.
        if (z.prubeh)
            z.prubeh(++krok, int(karty.size()));
        if (!z.filtr.bere(karta))
            continue;
        PrumerNaNemoc p;
        p.cislo = karta.value(QStringLiteral("Cislo")).toInt();
        p.cisloLoni = karta.value(QStringLiteral("Cislo_min_rok")).toInt();
        p.prijmeni = karta.value(QStringLiteral("Prijmeni")).toString();
        p.jmeno = karta.value(QStringLiteral("Jmeno")).toString();
        // An empty or unreadable date becomes an invalid QDate, which the helpers treat as an open
        // end.
        const QDate od = QDate::fromString(karta.value(QStringLiteral("pomer_od")).toString(), Qt::ISODate);
        const QDate do_ = QDate::fromString(karta.value(QStringLiteral("pomer_do")).toString(), Qt::ISODate);
        bool nejakyZaklad = false;
        int dnyCelkem = 0;
        for (int i = 0; i < 12; ++i) {
            const MesicObdobi &o = obdobi[i];
            const int cislo = o.rok == kontext.rok ? p.cislo : p.cisloLoni;
            db::Database *d = slozka(o.rok);
            // No number for that year, or a month before the employment began, adds neither
            // earnings nor days.
            if (cislo == 0 || !byl_v_pomeru(od, o.rok, o.mesic, kontext.rok))
                continue;
            // The days start as calendar days in employment and lose the excluded days and the
            // sickness days found below: 30 - 4 - 5 = 21.
            int dny = dny_pomeru_v_mesici(od, do_, o.rok, o.mesic);
            double zaklad = 0;
            if (d && d->tableExists(QStringLiteral("Nahrady"))) {
                try {
                    dny -= d->scalar(QStringLiteral("SELECT TOTAL(Vyloucene_dny) FROM Nahrady WHERE Cislo_pracovnika = :c "
                                                    "AND Mesic = :m"),
                                     {{QStringLiteral("c"), cislo}, {QStringLiteral("m"), o.mesic}})
                               .toInt();
                } catch (const db::Error &) {
                    // A damaged record table leaves the days as they are.
                }
            }
            if (d && d->tableExists(listina(o.mesic))) {
                const bool letos = o.rok == kontext.rok;
                const QSet<int> &sloupce = letos ? z.sloupceLetos : z.sloupceLoni;
                for (const db::Record &r : d->select(QStringLiteral("SELECT Modul, Sloupec, Hodnota, Mesic, Poznamka FROM %1 "
                                                                    "WHERE Cislo_pracovnika = :c AND Modul IN (1, 3, 4)")
                                                         .arg(listina(o.mesic)),
                                                     {{QStringLiteral("c"), cislo}})) {
                    const int modul = r.value(QStringLiteral("Modul")).toInt();
                    const int sl = r.value(QStringLiteral("Sloupec")).toInt();
                    // Module 1 counts by the ticked columns of the row's own year, module 3 only
                    // in the payroll year. Module 4 adds no earnings; its note holds the sickness
                    // dates that shorten the days.
                    if (modul == 1 && sloupce.contains(sl))
                        zaklad += r.value(QStringLiteral("Hodnota")).toDouble();
                    else if (modul == 3 && letos && z.sloupceLetosModul3.contains(sl))
                        zaklad += r.value(QStringLiteral("Hodnota")).toDouble();
                    else if (modul == 4)
                        dny -= dny_nemoci_v_mesici(r.value(QStringLiteral("Poznamka")).toString(),
                                                   r.value(QStringLiteral("Mesic")).toInt(), o.rok);
                }
            }
            p.zaklady[i] = zaklad;
            p.dny[i] = dny;
            p.zaklad += zaklad;
            dnyCelkem += dny;
            // Tested per month, so bases of 500 and -500 that cancel out still give a report row,
            // although the stored average is then 0.
            if (std::fabs(zaklad) > 0.001)
                nejakyZaklad = true;
        }
        // The day count is kept as a 16-bit number like the work table holds it.
        p.kalendarniDny = qint16(dnyCelkem);
        // A base of 182500 over 365 days gives 500 a day; without any days the average is 0
        // instead of a division by zero.
        p.denni = p.kalendarniDny == 0 ? 0 : zaokrouhleni::na_desetiny(p.zaklad / p.kalendarniDny, 2);
        if (nejakyZaklad)
            vysledek.push_back(p);
        // Runs for every card that passed the filter, even one without a report row, so that an
        // old average is replaced by 0. The month becomes part of the column name, such as
        // Prum_nemoc_5, and must therefore be 1 to 12.
        if (z.zapsat && z.mesic >= 1 && z.mesic <= 12)
            mzdy.exec(QStringLiteral("UPDATE Os_karty SET Prum_nemoc_%1 = :d WHERE Pocitadlo = :p").arg(z.mesic),
                      {{QStringLiteral("d"), std::fabs(p.zaklad) <= 0.001 ? 0.0 : p.denni},
                       {QStringLiteral("p"), karta.value(QStringLiteral("Pocitadlo"))}});
    }
    // The averages of all cards are committed together after the last one, so an error midway
    // commits none of them.
    transakce.commit();
    return vysledek;
}

} // namespace payroll
