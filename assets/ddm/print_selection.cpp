/*
 * Turns the typed choice for the small-asset prints into limits, heading texts and a filled work
 * table. Blank inputs become default limits in nastav_meze, and chci_tu_vetu then holds an item of
 * Dhim against these limits and the searched texts. naplnTisk writes the accepted items to the
 * work table with their subtotal texts and price band, and indexes it in the chosen sort order.
 * The MezeTisku passed on must come from nastav_meze for the same ZadaniTisku, because the
 * selection and the heading of limits read both together.
 */
#include "assets/ddm/print_selection.h"

#include "assets/prints/print_selection.h"
#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "platform/db/definitions.h"

#include <cmath>

namespace assets::ddm {

namespace {

bool prazdny(const QString &t) { return t.trimmed().isEmpty(); }

struct Klic {
    const char *pole, *nazev, *souctu, *paticka;
};
// Key k is the entry at index k - 1. The order must agree with the cases in hodnota_pro_soucet,
// and pole must be a column of the work table built in naplnTisk, because it goes into that
// table's index.
constexpr Klic kKlice[] = {
    {"Stred", "středisko", "středisko", "Součet za středisko:"},
    {"Mistnost", "místnost", "místnost", "Součet za místnost:"},
    {"Osoba", "odp.osoba", "odp.osoba", "Součet za odp.osobu:"},
    {"Skupina", "skupina", "skupina", "Součet za skupinu:"},
    {"Cislo", "inv.číslo", "inv.číslo", "Součet za inv.číslo:"},
    {"Nazev", "název", "název", "Součet za název:"},
    {"Cena", "cena", "cena", "Součet za cenu:"},
    {"Celkem", "celkem", "Kč celkem", "Součet za Kč celkem:"},
};

// Upper limits for inputs left blank, indexed by Rozsah. A range added to the enum needs its value
// at the same position here; a missing one would be 0 and shut out every item with a positive
// value.
const double kVychoziDo[PocetRozsahu] = {99, 999999, 999999, 999999, 999999999999.99, 999999999999.99, 999, 999};

// Carries over just the sort and sum keys, which is all that the shared check and the column
// layout get from this window; the other members keep their defaults.
tisky::Zadani klicePrintCentre(const ZadaniTisku &z)
{
    tisky::Zadani t;
    t.trideni = z.trideni;
    t.soucty = z.soucty;
    return t;
}

// Fifteen significant digits without trailing zeros, so that equal amounts give the same subtotal
// text: 1234.50 becomes "1234,5".
QString obecne(double x) { return QString::number(x, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

} // namespace

io::Result<MezeTisku> nastav_meze(const ZadaniTisku &z, int rok)
{
    MezeTisku m;
    for (int i = 0; i < PocetRozsahu; ++i) {
        const QString &od = z.rozsahy[size_t(i)][0], &do_ = z.rozsahy[size_t(i)][1];
        // A blank lower limit is 0, so an item with a negative number passes only when a negative
        // limit is typed.
        m.od[size_t(i)] = prazdny(od) ? 0 : framework::na_realne_cislo(od);
        m.do_[size_t(i)] = prazdny(do_) ? kVychoziDo[i] : framework::na_realne_cislo(do_);
    }
    m.bezObdobi = prazdny(z.mesicOd) && prazdny(z.rokOd) && prazdny(z.mesicDo) && prazdny(z.rokDo);
    // A blank month widens the period to the whole year: January at the start, December at the
    // end. Text that is not a number converts to 0 and is refused by the check below.
    const int mOd = prazdny(z.mesicOd) ? 1 : z.mesicOd.trimmed().toInt();
    const int mDo = prazdny(z.mesicDo) ? 12 : z.mesicDo.trimmed().toInt();
    if (mOd < 1 || mOd > 12 || mDo < 1 || mDo > 12)
        return io::Result<MezeTisku>::failure(QStringLiteral("Chybně zadané období."));
    // A month typed without a year belongs to the year passed in rok.
    const int rOd = prazdny(z.rokOd) ? rok : z.rokOd.trimmed().toInt();
    const int rDo = prazdny(z.rokDo) ? rok : z.rokDo.trimmed().toInt();
    // A side with neither month nor year is open. With rok 2024 and just "2" typed as the end
    // month, the period runs from 1 January 1900 to 29 February 2024.
    m.zacatek = prazdny(z.mesicOd) && prazdny(z.rokOd) ? QDate(1900, 1, 1) : QDate(rOd, mOd, 1);
    m.konec = prazdny(z.mesicDo) && prazdny(z.rokDo) ? QDate(3000, 12, 31)
                                                     : QDate(rDo, mDo, framework::dni_v_mesici(mDo, rDo));
    return m;
}

bool udaj_souhlasi(double hodnota, double dolni, double horni)
{
    // The two extra tests let an amount miss a limit by less than 0.001, so rounding in a stored
    // double does not drop an item lying on the limit. With an upper limit of 100, 100.0005 passes
    // and 100.01 does not.
    return (dolni <= hodnota && hodnota <= horni) || std::fabs(hodnota - dolni) < 0.001 || std::fabs(hodnota - horni) < 0.001;
}

bool chci_tu_vetu(const PolozkaDdm &p, const MezeTisku &m, const ZadaniTisku &z)
{
    // An item without a year of acquisition has no date: only a run without a period takes it.
    if (p.Rok_zar == 0) {
        if (!m.bezObdobi)
            return false;
    } else {
        // The day of acquisition is not known, so the middle of the month stands for it; limits
        // that start on the first and end on the last day of a month take such an item in. A month
        // outside 1 to 12 counts as January.
        const QDate datum(p.Rok_zar, p.Mes_zar >= 1 && p.Mes_zar <= 12 ? p.Mes_zar : 1, 15);
        if (!datum.isValid() || datum < m.zacatek || datum > m.konec)
            return false;
    }
    if (z.jenNenulove && p.Kusy == 0)
        return false;
    // Whole numbers are compared exactly; the two amounts go through udaj_souhlasi at the end
    // because they need its tolerance.
    const std::pair<Rozsah, int> cisla[] = {{RStred, p.Stred},           {RMistnost, p.Mistnost}, {ROsoba, p.Osoba},
                                            {RSkupina, p.Skupina},       {RUcetSU, p.maj_ucet_su}, {RUcetAU, p.maj_ucet_au}};
    for (const auto &[r, x] : cisla)
        if (x < m.od[r] || x > m.do_[r])
            return false;
    // A blank search text accepts every item. Otherwise the text may stand anywhere in the field,
    // in upper or lower case.
    const std::pair<const QString *, const QString *> texty[] = {{&z.cislo, &p.Cislo}, {&z.nazev, &p.Nazev}, {&z.klice, &p.Klice}};
    for (const auto &[hledam, kde] : texty)
        if (!prazdny(*hledam) && !kde->toUpper().contains(hledam->trimmed().toUpper()))
            return false;
    return udaj_souhlasi(p.Cena, m.od[RCena], m.do_[RCena]) && udaj_souhlasi(p.Celkem, m.od[RCelkem], m.do_[RCelkem]);
}

QChar hladina(double cena)
{
    // NaN has to be caught first: it fails both comparisons below and would end up in band C.
    if (std::isnan(cena))
        return u'?';
    return cena <= 1000 ? u'A' : cena <= 3000 ? u'B' : u'C';
}

QString textHladiny(QChar h)
{
    // The band '?' has no text and gives an empty string.
    switch (h.unicode()) {
    case 'A': return QStringLiteral("Celkem za cenovou hladinu 0 Kč až 1000 Kč");
    case 'B': return QStringLiteral("Celkem za cenovou hladinu 1001 Kč až 3000 Kč");
    case 'C': return QStringLiteral("Celkem za cenovou hladinu 3001 Kč a více");
    default: return {};
    }
}

int klic(const QString &text)
{
    // Spaces around the digit are allowed, so " 3 " is 3. Blank text, "x" and "9" all give 0,
    // which the callers take as no key.
    bool ok = false;
    const int k = text.trimmed().toInt(&ok);
    return ok && k >= 1 && k <= 8 ? k : 0;
}

QString jak_tridit(const QString &text)
{
    const int k = klic(text);
    return k ? QString::fromLatin1(kKlice[k - 1].pole) : QString();
}

// The text by which the lists can tell where a subtotal group ends. Without a key it is empty for
// every item, so the column never changes its value.
QString hodnota_pro_soucet(const QString &text, const PolozkaDdm &p)
{
    switch (klic(text)) {
    case 1: return QString::number(p.Stred);
    case 2: return QString::number(p.Mistnost);
    case 3: return QString::number(p.Osoba);
    case 4: return QString::number(p.Skupina);
    case 5: return p.Cislo;
    case 6: return p.Nazev;
    case 7: return obecne(p.Cena);
    case 8: return obecne(p.Celkem);
    default: return {};
    }
}

QString za_co_je_soucet(const QString &text)
{
    const int k = klic(text);
    return k ? QString::fromUtf8(kKlice[k - 1].paticka) : QString();
}

QString za_co_soucet_do_zahlavi(const QString &text)
{
    const int k = klic(text);
    return k ? QString::fromUtf8(kKlice[k - 1].souctu) : QString();
}

io::Status proved_kontrolu_zadani(const ZadaniTisku &z)
{
    return tisky::proved_kontrolu_zadani(klicePrintCentre(z));
}

QString jak_je_to_tridene(const ZadaniTisku &z)
{
    QStringList n;
    // Inputs without a valid key are skipped, so "1", "" and "5" give "TŘÍDĚNO:  středisko  -
    // inv.číslo".
    for (const QString &t : z.trideni)
        if (klic(t))
            n << QString::fromUtf8(kKlice[klic(t) - 1].nazev);
    return n.isEmpty() ? QStringLiteral("NETŘÍDĚNO") : QStringLiteral("TŘÍDĚNO:  ") + n.join(QStringLiteral("  -  "));
}

QString jake_jsou_tu_soucty(const ZadaniTisku &z)
{
    QStringList n;
    for (const QString &t : z.soucty)
        if (klic(t))
            n << za_co_soucet_do_zahlavi(t);
    return n.isEmpty() ? QStringLiteral("BEZ  SOUČTŮ") : QStringLiteral("SOUČTY  ZA:  ") + n.join(QStringLiteral("  -  "));
}

QString jake_bylo_omezeni(const ZadaniTisku &z, const MezeTisku &m)
{
    QStringList c;
    if (z.jenNenulove)
        c << QStringLiteral("jen nenulové položky");
    auto rozsah = [&](Rozsah r, const char *nazev, bool castka) {
        // One typed side is enough to print the range, and the other side then shows its default:
        // 10 typed as the lower centre gives "středisko 10 až 99".
        if (prazdny(z.rozsahy[r][0]) && prazdny(z.rozsahy[r][1]))
            return;
        auto t = [castka](double x) { return castka ? framework::cislo_na_text(0, 2, x).trimmed() : QString::number(qint64(x)); };
        c << QString::fromUtf8(nazev) + t(m.od[r]) + QStringLiteral(" až ") + t(m.do_[r]);
    };
    rozsah(RStred, "středisko ", false);
    rozsah(RMistnost, "místnost ", false);
    rozsah(ROsoba, "odp.osoba ", false);
    rozsah(RSkupina, "skupina ", false);
    if (!prazdny(z.cislo))
        c << QStringLiteral("inv. číslo obsahuje ") + z.cislo.trimmed();
    if (!prazdny(z.nazev))
        c << QStringLiteral("název ") + z.nazev.trimmed();
    if (!prazdny(z.klice))
        c << QStringLiteral("klíče ") + z.klice.trimmed();
    rozsah(RCena, "cena ", true);
    rozsah(RCelkem, "celkem Kč ", true);
    rozsah(RUcetSU, "maj. účet SU ", false);
    rozsah(RUcetAU, "maj. účet AU ", false);
    return c.isEmpty() ? QStringLiteral("BEZ  OMEZENÍ") : QStringLiteral("OMEZENÍ:  ") + c.join(QStringLiteral(",  "));
}

std::array<int, 3> sloupceSumarni(const ZadaniTisku &z)
{
    return tisky::sloupceSumarni(klicePrintCentre(z));
}

std::unique_ptr<db::WorkTable> naplnTisk(db::Database &invMaj, const ZadaniTisku &z, const MezeTisku &m, bool polozkovy,
                                         const std::function<bool(int, int)> &krok)
{
    using namespace db;
    const std::vector<FieldDef> pole = {
        autoinc("Pocitadlo"), smallint("Stred"), integer("Mistnost"), integer("Osoba"), integer("Skupina"),
        alpha("Cislo", 20), alpha("Nazev", 60), integer("Kusy"), amount("Cena"), amount("Celkem"),
        integer("Mes_zar"), integer("Rok_zar"), alpha("Udaj_pro_soucet_1", 30), alpha("Udaj_pro_soucet_2", 30),
        alpha("Udaj_pro_soucet_3", 30), alpha("Hladina", 1), integer("maj_ucet_su"), integer("maj_ucet_au")};
    QStringList trideni;
    for (const QString &t : z.trideni)
        if (!jak_tridit(t).isEmpty())
            trideni << jak_tridit(t);
    // The counter comes last so that items with equal keys keep a fixed order, and so that the
    // index has a column even when no sort key is chosen.
    trideni << QStringLiteral("Pocitadlo");
    auto tabulka = std::make_unique<WorkTable>(invMaj, polozkovy ? QStringLiteral("Dp") : QStringLiteral("Ds"), pole,
                                               std::vector<IndexDef>{index1(), index(QStringLiteral("By_Tr1"), trideni)});
    Transaction t(invMaj);
    Query q = invMaj.query(QStringLiteral(
        "INSERT INTO %1(Stred, Mistnost, Osoba, Skupina, Cislo, Nazev, Kusy, Cena, Celkem, Mes_zar, Rok_zar, "
        "Udaj_pro_soucet_1, Udaj_pro_soucet_2, Udaj_pro_soucet_3, Hladina, maj_ucet_su, maj_ucet_au) "
        "VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17)").arg(tabulka->name()));
    // The items are read in full before the loop, because krok needs their number from the first
    // call on.
    const std::vector<PolozkaDdm> polozky = dhimPole().select(invMaj, QStringLiteral("SELECT * FROM Dhim ORDER BY Pocitadlo"));
    int n = 0;
    for (const PolozkaDdm &p : polozky) {
        if (chci_tu_vetu(p, m, z)) {
            // The order must follow the column list of the INSERT above, since the values are
            // bound by position from 1 to 17. Pocitadlo is left out because the table numbers its
            // own rows.
            const QVariant hodnoty[] = {p.Stred, p.Mistnost, p.Osoba, p.Skupina, p.Cislo, p.Nazev, p.Kusy, p.Cena,
                                        p.Celkem, p.Mes_zar, p.Rok_zar, hodnota_pro_soucet(z.soucty[0], p),
                                        hodnota_pro_soucet(z.soucty[1], p), hodnota_pro_soucet(z.soucty[2], p),
                                        QString(hladina(p.Cena)), p.maj_ucet_su, p.maj_ucet_au};
            int i = 0;
            for (const QVariant &h : hodnoty)
                q.bind(++i, h);
            q.exec();
        }
        // Called for rejected items too, so the progress reaches the full count. When krok returns
        // false the function leaves before the commit and the caller gets a null pointer, which it
        // must test.
        if (krok && !krok(++n, int(polozky.size())))
            return nullptr;
    }
    t.commit();
    return tabulka;
}

} // namespace assets::ddm
