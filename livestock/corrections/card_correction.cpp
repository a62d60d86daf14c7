/*
 * Moves the tax and accounting data of one animal card between edit boxes, the card work table and
 * Zvi_pol, and works out the yearly tax deduction and the monthly accounting depreciation. Loading
 * finds the card by its counter in the work table; saving follows rec_puv from there to the source
 * row and writes the same values to both in one transaction. The checks only return messages and
 * the save functions do not call them, so the caller has to run them first. The calculated amounts
 * are likewise passed in by the caller, not computed during saving.
 */
#include "livestock/corrections/card_correction.h"

#include "assets/odpisy/odpisy.h"
#include "livestock/data/code_lists.h"
#include "livestock/data/dates.h"
#include "platform/db/db.h"

#include <QRegularExpression>

#include <cmath>

namespace livestock::opravy {

namespace {

// Takes a comma or a point as decimal sign. Text that is no number gives 0, the same as an empty
// box, so callers that must tell the two apart ask plny first.
double realne(const QString &t) { return t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
int cele(const QString &t) { return t.trimmed().toInt(); }

// As the decimal box types it: with the comma.
QString castka(double v)
{
    // Amounts within 0.001 of zero leave the box empty; 1234.5 becomes 1234,50, which realne reads
    // back.
    return std::fabs(v) > 0.001 ? QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) : QString();
}
QString kladne(int v) { return v >= 1 ? QString::number(v) : QString(); }

QString tabulkaKaret(const QString &tabulka)
{
    // A table name cannot be bound as a parameter and is joined into the SQL text, so it must be a
    // plain identifier: K12 passes, K 12 throws.
    static const QRegularExpression platne(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!platne.match(tabulka).hasMatch())
        throw db::Error(QStringLiteral("Neplatná pracovní tabulka."), tabulka);
    return tabulka;
}

// The order is shared: nacti_danove reads these columns by position and uloz_danove pairs them by
// index with its list of values. A change here has to be made in both.
const char *const kPole[] = {"Vstupni_cena_danova_11", "Povyseni", "Opravky_danove_11", "Danove_procento",
                             "Danova_skupina", "Ktery_rok", "Rok_zvyseni_vstupni_ceny", "Rocni_danovy_odpis"};

} // namespace

// Rocni_danovy_odpis has no box and is not filled here; the caller has to set it, for instance
// from rocni_danovy_odpis, before saving.
DanoveUdaje danove_z_boxu(const DanoveBoxy &b)
{
    DanoveUdaje u;
    u.Vstupni_cena_danova_11 = realne(b.vstupni);
    u.Povyseni = realne(b.povyseni);
    u.Opravky_danove_11 = realne(b.opravky);
    u.Danova_skupina = cele(b.skupina);
    u.Danove_procento = realne(b.procento);
    u.Ktery_rok = cele(b.rok);
    u.Rok_zvyseni_vstupni_ceny = cele(b.rokZvyseni);
    return u;
}

DanoveBoxy boxy_z_danovych(const DanoveUdaje &u)
{
    // Filled by position, so the order must match the members of DanoveBoxy, which differs from
    // the order in kPole.
    return {castka(u.Vstupni_cena_danova_11), castka(u.Povyseni),    castka(u.Opravky_danove_11),
            kladne(u.Danova_skupina),         castka(u.Danove_procento), kladne(u.Ktery_rok),
            kladne(u.Rok_zvyseni_vstupni_ceny)};
}

// Starts from the entry price plus its increase. A percentage gives a straight share of that sum,
// but a non-zero Ktery_rok replaces it with the accelerated calculation, and then a group outside
// 1 to 6 gives 0.
double rocni_danovy_odpis(const DanoveUdaje &u)
{
    namespace o = assets::odpisy;
    const long double a = (long double)u.Vstupni_cena_danova_11 + u.Povyseni;
    const long double c = u.Opravky_danove_11;
    long double y = 0;
    if (std::fabs(a) > 0.001L) {
        if (std::fabs(u.Danove_procento) > 0.001)
            y = o::R(u.Danove_procento * a / 100);
        if (u.Ktery_rok != 0) {
            const o::DanovaSkupina *g =
                u.Danova_skupina >= 1 && u.Danova_skupina <= 6 ? o::danovaSkupina(u.Danova_skupina) : nullptr;
            y = g ? o::zrychlenyOdpis(*g, a, c, u.Ktery_rok, u.Rok_zvyseni_vstupni_ceny != 0) : 0;
        }
    }
    // No more than the remaining value can be deducted: 20 percent of 10000 is 2000, but with 9000
    // already deducted the result is 1000. Deductions above the price would make it negative, so
    // kontrola_danovych belongs before this.
    if (y > a - c)
        y = a - c;
    return double(y);
}

QString kontrola_danovych(const DanoveUdaje &u)
{
    // The 0.001 absorbs rounding in the doubles. Equal amounts pass, as a fully depreciated animal
    // is valid. The increase is not counted in the price here.
    if (u.Opravky_danove_11 - u.Vstupni_cena_danova_11 > 0.001)
        return QStringLiteral("Vstupní cena daňová je nižší než daňové oprávky - nepřípustné.");
    return {};
}

DanoveUdaje nacti_danove(db::Database &zvirata, const QString &tabulka, qint64 radek, qint64 *rec_puv)
{
    QStringList pole;
    for (const char *p : kPole)
        pole << QLatin1String(p);
    const std::vector<db::Record> r =
        zvirata.select(QStringLiteral("SELECT rec_puv, ") + pole.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                           + tabulkaKaret(tabulka) + QStringLiteral(" WHERE Pocitadlo = :p"),
                       {{QStringLiteral("p"), radek}});
    // A missing card is an error here, while uloz_danove answers the same case with false.
    if (r.empty())
        throw db::Error(kChybaOpravy());
    if (rec_puv)
        *rec_puv = r[0].value(0).toLongLong();
    // Column 0 is rec_puv, so kPole[i] stands at i + 1. Null columns read as 0.
    DanoveUdaje u;
    u.Vstupni_cena_danova_11 = r[0].value(1).toDouble();
    u.Povyseni = r[0].value(2).toDouble();
    u.Opravky_danove_11 = r[0].value(3).toDouble();
    u.Danove_procento = r[0].value(4).toDouble();
    u.Danova_skupina = r[0].value(5).toInt();
    u.Ktery_rok = r[0].value(6).toInt();
    u.Rok_zvyseni_vstupni_ceny = r[0].value(7).toInt();
    u.Rocni_danovy_odpis = r[0].value(8).toDouble();
    return u;
}

// Returns false, with nothing written, when the card has no rec_puv or its animal is no longer in
// Zvi_pol. The lookup and both updates share one transaction, so the source row and the card on
// screen cannot end up with different values.
bool uloz_danove(db::Database &zvirata, const QString &tabulka, qint64 radek, const DanoveUdaje &u)
{
    const QString karty = tabulkaKaret(tabulka);
    db::Transaction t(zvirata);
    const QVariant rec = zvirata.scalar(QStringLiteral("SELECT rec_puv FROM ") + karty
                                            + QStringLiteral(" WHERE Pocitadlo = :p"),
                                        {{QStringLiteral("p"), radek}});
    if (rec.isNull()
        || zvirata.scalar(QStringLiteral("SELECT COUNT(*) FROM Zvi_pol WHERE Pocitadlo = :p"),
                          {{QStringLiteral("p"), rec}})
                   .toInt()
               == 0)
        return false;
    const QVariantList hodnoty{u.Vstupni_cena_danova_11, u.Povyseni, u.Opravky_danove_11, u.Danove_procento,
                               u.Danova_skupina,         u.Ktery_rok, u.Rok_zvyseni_vstupni_ceny,
                               u.Rocni_danovy_odpis};
    QStringList sety;
    QVariantMap h;
    for (int i = 0; i < hodnoty.size(); ++i) {
        sety << QStringLiteral("%1 = :v%2").arg(QLatin1String(kPole[i])).arg(i);
        h.insert(QStringLiteral("v%1").arg(i), hodnoty[i]);
    }
    const QString set
        = QStringLiteral(" SET ") + sety.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Pocitadlo = :p");
    // Both updates use the same SET text and values; only :p changes, from the animal's counter to
    // the card's.
    h.insert(QStringLiteral("p"), rec);
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol") + set, h);
    h.insert(QStringLiteral("p"), radek);
    zvirata.exec(QStringLiteral("UPDATE ") + karty + set, h);
    t.commit();
    return true;
}

} // namespace livestock::opravy

// Accounting data -------------------------------------------------------------------------------

namespace livestock::opravy {

namespace {

// Both lists run parallel to the six boxes: 0 date, 1 movement, 2 document, 3 month, 4 text, 5
// Odkud or Kam. That lets one loop handle entry and retirement.
const char *const kZar[] = {"Datum_zarazeni", "Pohyb_zar", "Doklad_zar", "mesic_zuctovani_zar", "Text_zar", "Odkud"};
const char *const kVyr[] = {"Datum_vyrazeni", "Pohyb_vyr", "Doklad_vyr", "mesic_zuctovani_vyr", "Text_vyr", "Kam"};

QString celeNeboNic(const QVariant &v)
{
    return v.isNull() || v.toLongLong() == 0 ? QString() : QString::number(v.toLongLong());
}
QString realneNeboNic(const QVariant &v)
{
    return std::fabs(v.toDouble()) > 0.001 ? QString::number(v.toDouble(), 'f', 0) : QString();
}
bool plny(const QString &t) { return !t.trimmed().isEmpty(); }
// The counterpart of celeNeboNic: a stored 0 is shown as an empty box, and an empty box is saved
// as NULL, not as 0.
QVariant celeNeboNull(const QString &t) { return plny(t) ? QVariant(t.trimmed().toLongLong()) : QVariant(); }
QVariant realneNeboNull(const QString &t) { return plny(t) ? QVariant(realne(t)) : QVariant(); }

} // namespace

UcetniKarta nacti_ucetni(db::Database &zvirata, const Ciselniky &c, const QString &tabulka, qint64 radek)
{
    const std::vector<db::Record> r = zvirata.select(QStringLiteral("SELECT * FROM ") + tabulkaKaret(tabulka)
                                                         + QStringLiteral(" WHERE Pocitadlo = :p"),
                                                     {{QStringLiteral("p"), radek}});
    if (r.empty())
        throw db::Error(kChybaOpravy());
    const db::Record &z = r[0];
    UcetniKarta k;
    k.Kategorie = z.value(QStringLiteral("Kategorie")).toInt();
    k.Staj = z.value(QStringLiteral("Staj")).toInt();
    // Evidence kind 3 marks an animal kept as an asset; this flag decides which columns are read
    // below.
    k.him = c.Jaka_je_evidence(k.Kategorie) == 3;
    for (int i = 0; i < 2; ++i) {
        const char *const *pole = i == 0 ? kZar : kVyr;
        std::array<QString, 6> &b = i == 0 ? k.b.zar : k.b.vyr;
        b[0] = datum_na_text(QString(), z.value(QLatin1String(pole[0])).toDate());
        for (int j = 1; j <= 3; ++j)
            b[size_t(j)] = celeNeboNic(z.value(QLatin1String(pole[j])));
        b[4] = z.value(QLatin1String(pole[4])).toString();
        b[5] = realneNeboNic(z.value(QLatin1String(pole[5])));
    }
    k.b.inv = QString::number(z.value(QStringLiteral("Inv_cislo")).toDouble(), 'f', 0);
    // The same box holds kcs_0 for an asset and koruny_0 for the others, so uloz_ucetni must get
    // the same him as was used for loading.
    if (k.him) {
        k.b.ucetniSkupina = celeNeboNic(z.value(QStringLiteral("Ucetni_skupina")));
        k.b.odpisovaSkupina = celeNeboNic(z.value(QStringLiteral("Odpisova_skupina")));
        k.b.skp = z.value(QStringLiteral("SKP")).toString().trimmed();
        k.b.procento = castka(z.value(QStringLiteral("Ucetni_procento")).toDouble());
        k.b.vstupni = castka(z.value(QStringLiteral("kcs_0")).toDouble());
        k.b.opravky = castka(z.value(QStringLiteral("opravky_0")).toDouble());
    } else {
        k.b.vstupni = castka(z.value(QStringLiteral("koruny_0")).toDouble());
    }
    for (int m = 1; m <= 12; ++m) {
        k.odpis[size_t(m)] = z.value(QStringLiteral("odpis_%1").arg(m)).toDouble();
        // Slot 0 collects the year's total, months sit at 1 to 12.
        k.odpis[0] += k.odpis[size_t(m)];
    }
    return k;
}

// Depreciation starts the month after entry and ends the month before retirement; 13 stands for no
// retirement. Entry in 4 and retirement in 9 gives posledni 8 and n 4, for months 5 to 8; without
// retirement it is 12 and 8. An empty entry month reads as 0, so the animal is charged from
// January.
std::array<double, 13> ucetni_plan(const UcetniBoxy &b)
{
    std::array<double, 13> a{};
    const int m = cele(b.zar[3]);
    const int r = plny(b.vyr[3]) ? cele(b.vyr[3]) : 13;
    const int posledni = r == 13 ? 12 : r - 1;
    const int n = r == 13 ? 12 - m : (r == m ? 0 : r - m - 1);
    // Covers entry in 12, retirement in the entry month and retirement in the month right after
    // it: none leaves a month to charge, and the plan stays zero.
    if (n <= 0 || posledni <= m)
        return a;
    const assets::odpisy::MesicniPlan p =
        assets::odpisy::mesicniPlan(realne(b.vstupni), realne(b.opravky), 0, realne(b.procento), m, posledni, n);
    for (int i = 1; i <= 12; ++i) {
        a[size_t(i)] = double(p.odpis[size_t(i)]);
        a[0] += a[size_t(i)];
    }
    return a;
}

// Collects the messages instead of stopping at the first, so they can be shown together; an empty
// list means the boxes passed. Range checks apply only to filled boxes.
QStringList kontrola_ucetnich(const UcetniBoxy &b, bool him, const Ciselniky &c)
{
    QStringList z;
    // Date, movement, document and month belong together. The text and the last box are optional
    // and do not count.
    auto vsechnyNeboZadny = [](const std::array<QString, 6> &x) {
        const int n = plny(x[0]) + plny(x[1]) + plny(x[2]) + plny(x[3]);
        return n == 0 || n == 4;
    };
    if (plny(b.zar[1]) && cele(b.zar[1]) >= 50)
        z << QStringLiteral("Zařazení: pohyb není v intervalu 1-49.");
    if (plny(b.zar[1]) && !c.Pohyb_existuje(cele(b.zar[1])))
        z << QStringLiteral("Zařazení: pohyb neexistuje.");
    if (plny(b.zar[3]) && (cele(b.zar[3]) < 1 || cele(b.zar[3]) > 12))
        z << QStringLiteral("Zařazení: Měsíc zařazení musí být 1-12.");
    if (!vsechnyNeboZadny(b.zar))
        z << QStringLiteral("Zařazení: údaj 1 až 4 musí být vždy nebo nikdy.");
    // 50 itself is refused on both sides: entries must stay below it, retirements above it.
    if (plny(b.vyr[1]) && cele(b.vyr[1]) <= 50)
        z << QStringLiteral("Vyřazení: pohyb není v intervalu 51-99.");
    if (plny(b.vyr[1]) && !c.Pohyb_existuje(cele(b.vyr[1])))
        z << QStringLiteral("Vyřazení: pohyb neexistuje.");
    if (plny(b.vyr[3]) && (cele(b.vyr[3]) < 1 || cele(b.vyr[3]) > 12))
        z << QStringLiteral("Zařazení: Měsíc vyřazení musí být 1-12.");
    if (!vsechnyNeboZadny(b.vyr))
        z << QStringLiteral("Vyřazení: údaj 1 až 4 musí být vždy nebo nikdy.");
    if (!plny(b.inv))
        z << QStringLiteral("Nezadali jste inventární číslo.");
    // Retirement in the entry month is allowed; only an earlier one is refused.
    if (plny(b.zar[3]) && plny(b.vyr[3]) && cele(b.vyr[3]) < cele(b.zar[3]))
        z << QStringLiteral("Měsíc zařazení je větší než měsíc vyřazení.");
    if (him) {
        if (!plny(b.ucetniSkupina))
            z << QStringLiteral("Nezadali jste účetní skupinu.");
        if (!plny(b.odpisovaSkupina))
            z << QStringLiteral("Nezadali jste odpisovou skupinu.");
        if (!plny(b.procento))
            z << QStringLiteral("Nezadali jste procento účetních odpisů.");
        if (!plny(b.vstupni))
            z << QStringLiteral("Nezadali jste vstupní cenu účetní k 1.1.");
    } else if (!plny(b.vstupni)) {
        z << QStringLiteral("Nezadali jste hodnotu v Kč.");
    }
    return z;
}

QString kontrola_opravek(const UcetniBoxy &b)
{
    if (realne(b.opravky) - realne(b.vstupni) > 0.001)
        return QStringLiteral("Vstupní cena účetní je nižší než účetní oprávky - nepřípustné.");
    return {};
}

// Builds the SET list once for both tables. For an asset it also stores the plan, which the caller
// must have made from the same boxes; for the others the plan is ignored. Like uloz_danove it
// returns false when the card or its animal cannot be found.
bool uloz_ucetni(db::Database &zvirata, const QString &tabulka, qint64 radek, const UcetniBoxy &b, bool him,
                 const std::array<double, 13> &plan)
{
    const QString karty = tabulkaKaret(tabulka);
    QStringList sety;
    QVariantMap h;
    // The parameter number is the count of columns so far. The value has to go in before the
    // column is appended, or the two numbers would differ.
    auto nastav = [&](const QString &pole, const QVariant &v) {
        h.insert(QStringLiteral("v%1").arg(sety.size()), v);
        sety << QStringLiteral("%1 = :v%2").arg(pole).arg(sety.size());
    };
    for (int i = 0; i < 2; ++i) {
        const char *const *pole = i == 0 ? kZar : kVyr;
        const std::array<QString, 6> &x = i == 0 ? b.zar : b.vyr;
        const QDate d = text_na_datum(x[0]);
        // An empty or unreadable date is stored as NULL.
        nastav(QLatin1String(pole[0]), d.isValid() ? QVariant(d) : QVariant());
        for (int j = 1; j <= 3; ++j)
            nastav(QLatin1String(pole[j]), celeNeboNull(x[size_t(j)]));
        nastav(QLatin1String(pole[4]), x[4]);
        nastav(QLatin1String(pole[5]), realneNeboNull(x[5]));
    }
    nastav(QStringLiteral("Inv_cislo"), realne(b.inv));
    if (him) {
        nastav(QStringLiteral("Ucetni_skupina"), cele(b.ucetniSkupina));
        nastav(QStringLiteral("Odpisova_skupina"), cele(b.odpisovaSkupina));
        nastav(QStringLiteral("SKP"), b.skp.trimmed());
        nastav(QStringLiteral("Ucetni_procento"), realne(b.procento));
        nastav(QStringLiteral("kcs_0"), realne(b.vstupni));
        // An empty box counts as no accumulated depreciation.
        nastav(QStringLiteral("opravky_0"), realne(b.opravky));
        // The total in slot 0 has no column and is not written.
        for (int m = 1; m <= 12; ++m)
            nastav(QStringLiteral("odpis_%1").arg(m), plan[size_t(m)]);
    } else {
        nastav(QStringLiteral("koruny_0"), realne(b.vstupni));
    }
    const QString set
        = QStringLiteral(" SET ") + sety.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Pocitadlo = :p");

    db::Transaction t(zvirata);
    const QVariant rec = zvirata.scalar(QStringLiteral("SELECT rec_puv FROM ") + karty
                                            + QStringLiteral(" WHERE Pocitadlo = :p"),
                                        {{QStringLiteral("p"), radek}});
    if (rec.isNull()
        || zvirata.scalar(QStringLiteral("SELECT COUNT(*) FROM Zvi_pol WHERE Pocitadlo = :p"),
                          {{QStringLiteral("p"), rec}})
                   .toInt()
               == 0)
        return false;
    h.insert(QStringLiteral("p"), rec);
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol") + set, h);
    h.insert(QStringLiteral("p"), radek);
    zvirata.exec(QStringLiteral("UPDATE ") + karty + set, h);
    t.commit();
    return true;
}

} // namespace livestock::opravy
