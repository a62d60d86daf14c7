/*
 * Works out an employee's yearly income tax settlement as columns of whole crowns indexed by form
 * row. spocitej reads the stored corrections, sums the year's payslips, derives the found column
 * from those sums and then combines both into the total column. Corrections live in one table per
 * year, with one row per employee card and one field per form row. That table has to exist before
 * corrections are read or saved, so zaloz_rocni comes first.
 */
#include "payroll/yearend/tax_settlement.h"

#include "payroll/payslip/rounding.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/definitions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace payroll::zuctovani {

namespace {

QString korekce(int n)
{
    return QStringLiteral("korekce_%1").arg(n);
}

// Rounds to the nearest crown, halves away from zero: 1234.5 gives 1235 and -0.5 gives -1. A null
// value counts as 0.
qint64 cele(const QVariant &v)
{
    return std::llround(v.toDouble());
}

bool maRadek(db::Database &mzdy, int rok, int pocitadlo)
{
    return mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE pocitadlo_fk = :p").arg(tabulkaRocni(rok)),
                       {{QStringLiteral("p"), pocitadlo}})
               .toInt()
        > 0;
}

// Writes an explicit 0 for each correction, so a new row reads back as no corrections. The field
// and value lists grow in step and must stay the same length.
void pridejRadek(db::Database &mzdy, int rok, int pocitadlo)
{
    QStringList pole{QStringLiteral("pocitadlo_fk")}, hodnoty{QStringLiteral(":p")};
    for (int n = 1; n <= PocetRadku; ++n) {
        pole << korekce(n);
        hodnoty << QStringLiteral("0");
    }
    mzdy.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tabulkaRocni(rok), pole.join(QStringLiteral(", ")), hodnoty.join(QStringLiteral(", "))),
              {{QStringLiteral("p"), pocitadlo}});
}

} // namespace

// The first number is the index into a column, the second the label printed on the form, and the
// order here is the printed order. The two differ: index 30 is printed as 9 and index 10 as 11.
// Row references inside the texts use printed labels, so "ř. 25 - ř. 28" is index 24 minus index
// 27 in the code.
const std::vector<RadekFormulare> &radkyFormulare()
{
    static const std::vector<RadekFormulare> r{
        {1, "1.", "Úhrn příjmů od všech plátců"},
        {2, "2.", "neobsazeno"},
        {3, "3.", "neobsazeno"},
        {4, "4.", "hodnota darů"},
        {5, "5.", "úroky z úvěru (úvěrů)"},
        {6, "6.", "příspěvek na penzijní připojištění"},
        {7, "7.", "pojistné na soukromé životní pojištění"},
        {8, "8.", "členské příspěvky člena odborové organizace"},
        {30, "9.", "úhrady za zkoušky ověřující výsledky vzdělání"},
        {9, "10.", "Nezdanitelné částky celkem"},
        {10, "11.", "Základ daně snížený o nezdanitelné částky (zaokrouhlený na celé stovky Kč dolů)"},
        {11, "12.", "Vypočtená daň"},
        {12, "13.", "a) na poplatníka"},
        {13, "14.", "b) na manžela (manželku)"},
        {14, "15.", "c) na invaliditu prvního nebo druhého stupně"},
        {15, "16.", "d) na invaliditu třetího stupně"},
        {16, "17.", "e) poplatník je držitelem průkazu ZTP/P"},
        {17, "18.", "f) poplatník se soust. připravuje na bud. povolání"},
        {33, "18a.", "písm. g) za umístění dítěte"},
        {18, "19.", "Slevy na dani podle § 35ba zákona celkem"},
        {19, "20.", "Daň po slevě na dani (musí být >= 0)"},
        {20, "21.", "Úhrn sraž. záloh na daň"},
        {21, "22.", "Přeplatek (označ +) je-li ř. 21 > 20 / Nedoplatek (označ -) je-li ř. 21 < 20"},
        {22, "23.", "Daňové zvýhodnění Nárok celkem"},
        {23, "24.", "z toho sleva na dani"},
        {24, "25.", "daňový bonus"},
        {25, "26.", "Zúčtování záloh Daň po slevě"},
        {26, "27.", "Rozdíl na dani po slevě"},
        {27, "28.", "Vyplacené měsíční daňové bonusy od všech plátců"},
        {28, "29.", "Rozdíl na daňovém bonusu (ř. 25 - ř. 28)"},
        {29, "30.", "Doplatek ze zúčtování (kladná částka), nedoplatek ze zúčt. (záporná částka) (ř. 27 + ř. 29)"},
        {31, "31.", "Doplatek ze zúčtování (z ř. 30) činní a) - přeplatek na dani po slevě"},
        {32, "31.", "b) - doplatek na daňovém bonusu"},
    };
    return r;
}

QString tabulkaRocni(int rok)
{
    return QStringLiteral("Rocni%1").arg(rok);
}

db::TableDef rocniDef(int rok)
{
    std::vector<db::FieldDef> f{db::integer("pocitadlo_fk")};
    for (int n = 1; n <= PocetRadku; ++n)
        f.push_back({korekce(n), db::FieldType::Long, 0, false});
    return db::TableDef{tabulkaRocni(rok), std::move(f), {}};
}

// Returns true only when the table was created; adding the last field to an existing table still
// returns false.
bool zaloz_rocni(db::Database &mzdy, int rok)
{
    const QString t = tabulkaRocni(rok);
    if (!mzdy.tableExists(t)) {
        mzdy.createTable(rocniDef(rok));
        return true;
    }
    // A table of an older version has 32 corrections.
    const db::TableDef def = mzdy.tableDef(t);
    if (!def.field(korekce(33)))
        mzdy.addField(t, {QStringLiteral("Korekce_33"), db::FieldType::Long, 0, false});
    return false;
}

// Integer division drops the remainder: 25 399 becomes 25 300. It cuts towards zero, so -150
// becomes -100, which does no harm because a negative base is taxed as zero.
qint64 na_stovky(qint64 x)
{
    return x / 100 * 100;
}

qint64 dan_ze_zakladu(qint64 zaklad, const Legislativa &l)
{
    if (zaklad < 0)
        return 0;
    // With no yearly threshold in the law the whole base falls under the first rate. Otherwise a
    // threshold of 1 500 000 splits a base of 2 000 000 into 1 500 000 at the first rate and 500
    // 000 at the second.
    const qint64 hranice = l.hranice_23_rocni > 0 ? l.hranice_23_rocni : zaklad;
    const qint64 nizsi = std::min(zaklad, hranice);
    return zaokrouhleni::zaloha_celkem(nizsi, l.sazba_dane_1, zaklad - nizsi, l.sazba_dane_2);
}

// Adds up one employee's payslip rows by module. Months without a payslip table are skipped, and
// with no table at all the sums stay as they were created.
SouctyListin secti_listiny(db::Database &mzdy, int cisloPracovnika, const Legislativa &l)
{
    SouctyListin s;
    QStringList casti;
    for (int m = 1; m <= 12; ++m)
        if (mzdy.tableExists(listina(m)))
            casti << QStringLiteral("SELECT cislo_pracovnika, modul, hodnota, poznamka FROM %1 "
                                    "WHERE modul IN (2, 3, 17, 61, 62, 63, 66, 67, 68, 9, 65) AND cislo_pracovnika = :c")
                         .arg(listina(m));
    if (casti.isEmpty())
        return s;
    bool nad = false, radekDane = false;
    // UNION ALL keeps equal rows, which plain UNION would merge: the same pay in two months must
    // count twice. The sort by module is needed by case 9, which reads the sums of modules 2 and
    // 3.
    for (const db::Record &r : mzdy.select(casti.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY modul"),
                                           {{QStringLiteral("c"), cisloPracovnika}})) {
        const qint64 h = cele(r.value(2));
        switch (r.value(1).toInt()) {
        case 2:
            s.S2 += h;
            break;
        case 3:
            s.S3 += h;
            break;
        case 9:
            // Modules 2 and 3 come first, so the income is whole here.
            radekDane = true;
            nad = l.BonusMaximalni_Mesicni < s.S2 + s.S3;
            // Only rows whose note starts with these eight letters count. A positive amount is an
            // advance withheld; a negative one is a bonus paid out, so BON is zero or below.
            if (r.value(3).toString().left(8) == QStringLiteral("zálohová")) {
                if (h > 0)
                    s.ZAL += h;
                else if (h < 0)
                    s.BON += h;
            }
            break;
        case 65:
            s.DZ += h;
            break;
        case 66:
            s.P66 += h;
            break;
        case 67:
            // The kind of credit is told by the amount alone, compared with the monthly credits in
            // the law passed in. An amount equal to none of the three is not counted.
            if (h == l.SlevaNaDani_Mesicni_CastecneInvalidni)
                s.I1 += h;
            else if (h == l.SlevaNaDani_Mesicni_PlneInvalidni)
                s.I2 += h;
            else if (h == l.SlevaNaDani_Mesicni_ZTPP)
                s.I3 += h;
            break;
        case 68:
            s.ST += h;
            break;
        default:
            break;
        }
    }
    s.X = radekDane && nad ? s.BON : 0;
    return s;
}

Sloupec zjisteno(const SouctyListin &s, const Legislativa &l)
{
    Sloupec z{};
    z[1] = s.S2 + s.S3;
    z[3] = z[1] + z[2];
    z[10] = na_stovky(z[3]);
    z[11] = dan_ze_zakladu(z[10], l);
    // One month with the credit is enough for the full yearly amount: a monthly 2570 gives 30 840.
    // The credits below are instead the sums actually applied, capped at twelve months.
    z[12] = s.P66 > 0 ? 12LL * l.SlevaNaDani_Mesicni_Zakladni : 0;
    z[14] = std::min<qint64>(12LL * l.SlevaNaDani_Mesicni_CastecneInvalidni, s.I1);
    z[15] = std::min<qint64>(12LL * l.SlevaNaDani_Mesicni_PlneInvalidni, s.I2);
    z[16] = std::min<qint64>(12LL * l.SlevaNaDani_Mesicni_ZTPP, s.I3);
    z[17] = std::min<qint64>(12LL * l.SlevaNaDani_Mesicni_Student, s.ST);
    z[18] = z[12] + z[13] + z[14] + z[15] + z[16] + z[17] + z[33];
    // Rows 13 and 33 are still zero here, since the payslips supply nothing for them; they can
    // only come from corrections.
    z[19] = std::max<qint64>(0, z[11] - z[18]);
    z[20] = s.ZAL;
    z[21] = z[20] - z[19];
    z[22] = s.DZ;
    // With child relief the result moves from row 21 to rows 23-29. For tax after credits of 10
    // 000 and relief of 15 204, 10 000 lowers the tax and 5 204 is bonus, leaving no tax. Advances
    // of 3 000 then come back in full, and with 4 000 of bonus already paid another 1 204 is due,
    // so row 29 is 4 204.
    if (z[22] != 0) {
        z[21] = 0;
        z[23] = std::min(z[19], z[22]);
        z[24] = z[22] - z[23];
        z[25] = z[19] - z[23];
        z[26] = z[20] - z[25];
        z[27] = std::abs(s.BON);
        // Below six monthly minimum wages of income the new bonus is not used and the row takes X
        // from the payslip sums.
        z[28] = z[1] < 6LL * l.MinimalniMzda ? s.X : z[24] - z[27];
        z[29] = z[26] + z[28];
    }
    return z;
}

// Corrections are added to the input rows only, and the derived rows are calculated again from the
// results. A correction stored for a derived row such as 10, 18 or 29 therefore has no effect.
Sloupec celkem(const Sloupec &z, const Sloupec &k, qint64 X, const Legislativa &l)
{
    Sloupec c{};
    c[1] = z[1] + k[1];
    c[2] = z[2] + k[2];
    c[3] = c[1] + c[2];
    // The payslips hold no deductions, so these rows consist of the corrections alone.
    for (int n : {4, 5, 6, 7, 8, 30})
        c[n] = k[n];
    c[9] = c[4] + c[5] + c[6] + c[7] + c[8] + c[30];
    // Deductions larger than the income make this negative, and dan_ze_zakladu then returns 0.
    c[10] = na_stovky(c[3] - c[9]);
    c[11] = dan_ze_zakladu(c[10], l);
    c[12] = z[12] + k[12];
    c[13] = std::min<qint64>(z[13] + k[13], l.limit_prijmu_manzela_rocni);
    c[14] = std::min<qint64>(12LL * l.SlevaNaDani_Mesicni_CastecneInvalidni, z[14] + k[14]);
    c[15] = std::min<qint64>(12LL * l.SlevaNaDani_Mesicni_PlneInvalidni, z[15] + k[15]);
    c[16] = std::min<qint64>(12LL * l.SlevaNaDani_Mesicni_ZTPP, z[16] + k[16]);
    c[17] = std::min<qint64>(z[17] + k[17], 12LL * l.SlevaNaDani_Mesicni_Student);
    c[33] = z[33] + k[33];
    c[18] = c[12] + c[13] + c[14] + c[15] + c[16] + c[17] + c[33];
    c[19] = std::max<qint64>(0, c[11] - c[18]);
    c[20] = z[20] + k[20];
    c[21] = c[20] - c[19];
    c[22] = z[22] + k[22];
    if (c[22] != 0) {
        const bool nizkyPrijem = c[1] < 6LL * l.MinimalniMzda;
        c[21] = 0;
        c[23] = std::min(c[22], c[19]);
        c[24] = c[22] - c[23];
        c[25] = c[19] - c[23];
        c[26] = c[20] - c[25];
        // The found value is already positive, so a correction that raises the bonuses paid is
        // entered as a positive number too.
        c[27] = z[27] + k[27];
        c[28] = nizkyPrijem ? X : c[24] - c[27];
        c[29] = c[26] + c[28];
        // Rows 31 and 32 split row 29 into its tax and bonus parts. When the parts cancel out, say
        // 500 and -500, both rows stay 0.
        if (c[29] != 0) {
            c[31] = c[20] - c[25];
            c[32] = nizkyPrijem ? X : c[24] - c[27];
        }
    }
    return c;
}

// Reading also writes: an employee with no row for the year gets one filled with zeros.
Sloupec nacti_korekce(db::Database &mzdy, int rok, int pocitadlo)
{
    Sloupec k{};
    const auto radky = mzdy.select(QStringLiteral("SELECT * FROM %1 WHERE pocitadlo_fk = :p").arg(tabulkaRocni(rok)),
                                   {{QStringLiteral("p"), pocitadlo}});
    if (radky.empty()) {
        pridejRadek(mzdy, rok, pocitadlo);
        return k;
    }
    // A field absent from the year's table leaves its correction at 0.
    for (int n = 1; n <= PocetRadku; ++n)
        if (radky.front().contains(korekce(n)))
            k[size_t(n)] = cele(radky.front().value(korekce(n)));
    return k;
}

void uloz_korekci(db::Database &mzdy, int rok, int pocitadlo, int n, qint64 hodnota)
{
    // A row number outside the form is ignored without an error. The check also matters because
    // the number becomes part of a field name in the statement.
    if (n < 1 || n > PocetRadku)
        return;
    // Keeps a newly added row and its first correction together: either both are stored or neither
    // is.
    db::Transaction t(mzdy);
    if (!maRadek(mzdy, rok, pocitadlo))
        pridejRadek(mzdy, rok, pocitadlo);
    mzdy.exec(QStringLiteral("UPDATE %1 SET %2 = :h WHERE pocitadlo_fk = :p").arg(tabulkaRocni(rok), korekce(n)),
              {{QStringLiteral("h"), hodnota}, {QStringLiteral("p"), pocitadlo}});
    t.commit();
}

// Nothing is cached, so calling this again after uloz_korekci gives the updated columns. The order
// is fixed, as the found column needs the sums and the total needs everything before it.
Vysledek spocitej(db::Database &mzdy, int rok, int pocitadlo, int cisloPracovnika, const Legislativa &l)
{
    Vysledek v;
    v.k = nacti_korekce(mzdy, rok, pocitadlo);
    v.s = secti_listiny(mzdy, cisloPracovnika, l);
    v.z = zjisteno(v.s, l);
    v.c = celkem(v.z, v.k, v.s.X, l);
    return v;
}

QString zobraz(int n, qint64 hodnota)
{
    // Index 3 carries the sum of rows 1 and 2 for the calculation, but the form marks that row as
    // unoccupied, so the sum is not shown.
    if (n == 3)
        return QStringLiteral("0");
    if (n == 19 && hodnota > 0)
        return QStringLiteral("+") + QString::number(hodnota);
    return QString::number(hodnota);
}

// Lists the employees marked for yearly settlement, with both ends of the number range included.
// COALESCE matters because joining text with a null would make the whole name null.
std::vector<Pracovnik> pracovnici(db::Database &mzdy, int cisloOd, int cisloDo)
{
    std::vector<Pracovnik> v;
    const auto radky = mzdy.select(
        QStringLiteral("SELECT Cislo, COALESCE(Titul, '') || ' ' || COALESCE(Prijmeni, '') || ' ' || COALESCE(Jmeno, '') "
                       "AS cele_jmeno, Pocitadlo, psc, ulice, bydliste, titul, prijmeni, jmeno, rc FROM os_karty "
                       "WHERE rocni_zuctovani = 1 AND Cislo >= :CisloOd AND Cislo <= :CisloDo ORDER BY Cislo"),
        {{QStringLiteral("CisloOd"), cisloOd}, {QStringLiteral("CisloDo"), cisloDo}});
    for (const db::Record &r : radky) {
        Pracovnik p;
        // Fields are read by position, so a change to the SELECT list has to be matched here.
        p.cislo = r.value(0).toInt();
        p.cele_jmeno = r.value(1).toString();
        p.pocitadlo = r.value(2).toInt();
        p.psc = r.value(3).toString();
        p.ulice = r.value(4).toString();
        p.bydliste = r.value(5).toString();
        p.titul = r.value(6).toString();
        p.prijmeni = r.value(7).toString();
        p.jmeno = r.value(8).toString();
        p.rc = r.value(9).toString();
        v.push_back(p);
    }
    return v;
}

QString jmeno_prijmeni(const Pracovnik &p)
{
    QString s = p.prijmeni + QLatin1Char(' ') + p.jmeno;
    // The title goes after the name, and a blank one adds no trailing space.
    if (!p.titul.trimmed().isEmpty())
        s += QLatin1Char(' ') + p.titul.trimmed();
    return s;
}

// Joins street and town only; the postal code stays in its own field.
QString adresa_bydliste(const Pracovnik &p)
{
    return p.ulice + QStringLiteral(", ") + p.bydliste;
}

} // namespace payroll::zuctovani
