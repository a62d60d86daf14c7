/*
 * Turns the typed limits into bounds, decides for an asset whether a list takes it, and supplies
 * subtotal keys and header texts for the same choice. A run starts with nastav_meze;
 * najdi_hodnoty_pro_uctovany_mesic then works out an asset's values for the month, and
 * chci_tu_vetu tests record, values and bounds together. Sort and sum keys pass through polozka,
 * whose number picks the row of kPolozky. No state is kept between calls.
 */
#include "assets/prints/print_selection.h"

#include "assets/register/register_logic.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace assets::tisky {

namespace {

bool prazdny(const QString &s)
{
    return s.trimmed().isEmpty();
}

// Accepts either decimal sign: "12,5" and "12.5" both give 12.5. Text that is no number gives 0,
// so blank edits must be caught before the call to get their default.
double cislo(const QString &s)
{
    return QString(s.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Relies on Procento to Zustatek standing together in Mez.
bool desetinna(Mez m)
{
    return m >= Procento && m <= Zustatek;
}

// The pieces trideni and soucty end in the five characters "  -  ", which the chop(5) of the
// header lines counts on.
struct Polozka {
    const char *pole, *popis, *hlava, *trideni, *soucty;
};

// Items 1 to 14 of the sort and sum keys.
const Polozka kPolozky[14] = {
    {"Inv_cislo", "Součet za inventární číslo:", "invent.číslo", "inventární číslo  -  ", "inventární číslo  -  "},
    {"Skp", "Součet za SKP:", "S K P", "SKP  -  ", "SKP  -  "},
    {"Ucetni_skupina", "Součet za účetní skupinu:", "účetní skup.", "účetní skupina  -  ", "účetní skupina  -  "},
    {"Odpisova_skupina", "Součet za odpisovou skupinu:", "odpis. skup.", "odpisová skupina  -  ",
     "odpisová skupina  -  "},
    {"Stredisko", "Součet za středisko:", "středisko", "středisko  -  ", "středisko  -  "},
    {"Vykon", "Součet za výkon:", "výkon", "výkon  -  ", "výkon  -  "},
    {"Mistnost", "Součet za místnost:", "místnost", "místnost  -  ", "místnost  -  "},
    {"Stroj", "Součet za stroj:", "stroj", "stroj  -  ", "stroj  -  "},
    {"Ucetni_procento", "Součet za procento účet. odpisů:", "% úč.odpisů", "% účet. odpisů  -  ",
     "procento účet.odpisů  -  "},
    {"Mesicni_odpis", "Součet za měsíční odpis:", "měs.odpis", "měsíční odpis  -  ", "měsíční odpis  -  "},
    {"Vstupni_cena", "Součet za vstupní cenu:", "vstupní cena", "vstupní cena  -  ", "vstupní cena  -  "},
    {"Opravky", "Součet za oprávky:", "oprávky", "oprávky  -  ", "oprávky  -  "},
    {"Zustatkova_hodnota", "Součet za zůstatkovou hodnotu:", "zůst.hodnota", "zůstatková hodnota  -  ",
     "zůstatková hodnota  -  "},
    {"Rok_zarazeni", "Součet za rok_zařazení:", "rok zařazení", "rok zařazení  -  ", "rok zařazení  -  "},
};

const Polozka *najdi(const QString &klic)
{
    const int p = polozka(klic);
    return p == 0 ? nullptr : &kPolozky[p - 1];
}

QString text(const char *s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// Leading zeros make text order agree with number order: with width 2, 5 becomes "05" and sorts
// before "12". A longer number is not cut.
QString doplnene(double v, int sirka)
{
    return QString::number(qRound64(v)).rightJustified(sirka, QLatin1Char('0'));
}

bool vMezich(double v, const Meze &meze, Mez m)
{
    if (desetinna(m))
        return udaj_souhlasi(meze.do_[m], meze.od[m], v);
    return v >= meze.od[m] && v <= meze.do_[m];
}

} // namespace

// A negative monthly charge passes while its lower edit is blank; the other numeric items then
// start at 0.
double vychoziOd(Mez m)
{
    return m == MesicniOdpis ? -99999999.0 : 0.0;
}

// These limits hold even when nothing is typed, because chci_tu_vetu tests the numeric pairs
// regardless: with a blank upper edit Stredisko 99 passes and 100 does not.
double vychoziDo(Mez m)
{
    switch (m) {
    case UcetniSkupina: case OdpisovaSkupina: case Stredisko: return 99;
    case Vykon: return 999;
    case Mistnost: case Stroj: return 999999;
    case Procento: return 100;
    case RokZarazeni: case UcetSU: case UcetAU: return 9999;
    default: return 99999999999.99;
    }
}

Meze nastav_meze(const Zadani &z)
{
    Meze m;
    const QString mesic = z.mesic.trimmed();
    m.mesic = mesic.isEmpty() ? 0 : mesic.toInt();
    m.invCislo = z.invCislo.trimmed();
    m.skpOd = prazdny(z.meze[Skp][0]) ? QString() : z.meze[Skp][0];
    m.skpDoOtevrene = prazdny(z.meze[Skp][1]);
    // The ten underscores are for the header's limits line; chci_tu_vetu goes by skpDoOtevrene and
    // skips the upper test.
    m.skpDo = m.skpDoOtevrene ? QString(10, QLatin1Char('_')) : z.meze[Skp][1];
    // Starts after Skp, whose bounds are text. Sides are filled separately: Procento from "12,5"
    // with a blank upper edit runs from 12.5 to 100.
    for (int i = UcetniSkupina; i < PocetMezi; ++i) {
        const auto mez = Mez(i);
        m.od[i] = prazdny(z.meze[i][0]) ? vychoziOd(mez) : cislo(z.meze[i][0]);
        m.do_[i] = prazdny(z.meze[i][1]) ? vychoziDo(mez) : cislo(z.meze[i][1]);
    }
    return m;
}

// The tolerance absorbs rounding left by sums of doubles: with bounds 10 and 20, 20.0005 passes
// and 20.002 fails.
bool udaj_souhlasi(double horni, double dolni, double hodnota)
{
    if (std::fabs(hodnota - horni) < 0.001 || std::fabs(hodnota - dolni) < 0.001)
        return true;
    return hodnota > dolni && hodnota < horni;
}

double suma_odpisu(const Majetek &m)
{
    return rocni_suma_odpisu(m);
}

// Rolls the opening accumulated depreciation forward. With 1000 at the start, 100 charged monthly
// and an entry price of 5000, month 3 gives 300 for the year so far, 1300 accumulated and 3700
// remaining.
HodnotyMesice najdi_hodnoty_pro_uctovany_mesic(const Majetek &m, int mesic)
{
    HodnotyMesice h;
    // The month indexes odpis and vst directly, so a value outside 1 to 12 must stop here; the
    // caller then gets zeros.
    if (mesic < 1 || mesic > 12)
        return h;
    for (int k = 1; k <= mesic; ++k)
        h.odpisOdPocRoku += hodnota(m.odpis[size_t(k)]);
    h.opravky = hodnota(m.Opravky_ucetni_11) + h.odpisOdPocRoku;
    h.mesicniOdpis = hodnota(m.odpis[size_t(mesic)]);
    h.vstupniCena = hodnota(m.vst[size_t(mesic)]);
    h.zustatek = h.vstupniCena - h.opravky;
    return h;
}

// The first failed test refuses the asset. h must have been computed for meze.mesic, since the
// written-off test and four of the limits use it.
bool chci_tu_vetu(const Majetek &m, const HodnotyMesice &h, const Meze &meze, const Zadani &z, int rok)
{
    const double rocni = suma_odpisu(m);
    if (z.odpisy == Odpisy::JenOdpisovane && rocni == 0)
        return false;
    if (z.odpisy == Odpisy::JenNeodpisovane && rocni > 0)
        return false;
    // An asset put into use later in the report year is not there yet: for month 3, one from month
    // 4 is left out and one from month 3 stays.
    if (qRound64(hodnota(m.Rok_zarazeni)) == rok && hodnota(m.Mesic_zarazeni) > meze.mesic)
        return false;
    // 0 means not taken out. The removal month itself already counts as gone: with removal in
    // month 5 the asset still appears for month 4, but not for 5.
    const double vyrazeni = hodnota(m.Mesic_vyrazeni);
    if (vyrazeni != 0 && meze.mesic >= vyrazeni)
        return false;
    const bool odepsany = std::fabs(h.vstupniCena - h.opravky) <= 0.001;
    if (z.odepsane == Odepsane::JenNeodepsane && odepsany)
        return false;
    if (z.odepsane == Odepsane::JenOdepsane && !odepsany)
        return false;
    if (!meze.invCislo.isEmpty() && !m.Inv_cislo.contains(meze.invCislo, Qt::CaseSensitive))
        return false;
    // SKP is compared as text from the left, so an upper limit of "5" shuts out "51".
    if (m.Skp < meze.skpOd || (!meze.skpDoOtevrene && m.Skp > meze.skpDo))
        return false;
    // The order must follow Mez, because one index picks both the value and its bounds. The
    // leading 0 only holds the place of Skp, tested above.
    const double hodnoty[PocetMezi] = {
        0, hodnota(m.Ucetni_skupina), hodnota(m.Odpisova_skupina), hodnota(m.Stredisko), hodnota(m.Vykon),
        hodnota(m.Mistnost), hodnota(m.Stroj), hodnota(m.maj_ucet_su), hodnota(m.maj_ucet_au),
        hodnota(m.Ucetni_procento), h.mesicniOdpis, h.vstupniCena, h.opravky, h.zustatek, hodnota(m.Rok_zarazeni)};
    for (int i = UcetniSkupina; i < PocetMezi; ++i)
        if (!vMezich(hodnoty[i], meze, Mez(i)))
            return false;
    return true;
}

// "3", " 3 " and "03" all select item 3; "15", "x" and a blank give 0. najdi relies on this range
// to stay inside kPolozky.
int polozka(const QString &klic)
{
    bool ok = false;
    const int p = klic.trimmed().toInt(&ok);
    return ok && p >= 1 && p <= 14 ? p : 0;
}

QString jak_tridit(const QString &klic)
{
    const Polozka *p = najdi(klic);
    return p ? text(p->pole) : QString();
}

// Whole numbers are padded to the digits of their default upper bound, so Mistnost 12 becomes
// "000012". Items 10 to 13 come from h and follow the report month.
QString hodnota_pro_soucet(const QString &klic, const Majetek &m, const HodnotyMesice &h)
{
    QString v;
    switch (polozka(klic)) {
    case 1: v = m.Inv_cislo; break;
    case 2: v = m.Skp; break;
    case 3: v = doplnene(hodnota(m.Ucetni_skupina), 2); break;
    case 4: v = doplnene(hodnota(m.Odpisova_skupina), 2); break;
    case 5: v = doplnene(hodnota(m.Stredisko), 2); break;
    case 6: v = doplnene(hodnota(m.Vykon), 3); break;
    case 7: v = doplnene(hodnota(m.Mistnost), 6); break;
    case 8: v = doplnene(hodnota(m.Stroj), 6); break;
    case 9: v = framework::desetinny_text(hodnota(m.Ucetni_procento)); break;
    case 10: v = framework::desetinny_text(h.mesicniOdpis); break;
    case 11: v = framework::desetinny_text(h.vstupniCena); break;
    case 12: v = framework::desetinny_text(h.opravky); break;
    case 13: v = framework::desetinny_text(h.zustatek); break;
    case 14: v = doplnene(hodnota(m.Rok_zarazeni), 4); break;
    default: break;
    }
    // The Udaj_pro_soucet columns of the work table hold 15 characters.
    return v.left(15);
}

QString za_co_je_soucet(const QString &klic)
{
    const Polozka *p = najdi(klic);
    return p ? text(p->popis) : QString();
}

QString za_co_soucet_do_zahlavi(const QString &klic)
{
    const Polozka *p = najdi(klic);
    return p ? text(p->hlava) : QString();
}

// Checks the sort keys alone; sum keys may repeat. The message names the first clashing pair, with
// places counted from 1.
io::Status proved_kontrolu_zadani(const Zadani &z)
{
    // The same item in two spellings ("1", "01") is refused like the same text.
    auto stejne = [](const QString &a, const QString &b) {
        // Catches equal texts that select no item, such as "99" twice. Blank keys never clash, so
        // places may stay empty.
        if (!prazdny(a) && a == b)
            return true;
        return polozka(a) != 0 && polozka(a) == polozka(b);
    };
    const int dvojice[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto &d : dvojice)
        if (stejne(z.trideni[size_t(d[0])], z.trideni[size_t(d[1])]))
            return io::Status::failure(QStringLiteral("V políčku %1 a %2 je zadaná stejná položka\npro třídění - nepřípustné.")
                                           .arg(d[0] + 1)
                                           .arg(d[1] + 1));
    return {};
}

// Keys 5, 1 and 2 give "TŘÍDĚNO:  středisko  -  inventární číslo  -  SKP"; the final cut takes the
// separator after the last item.
QString jak_je_to_tridene(const Zadani &z)
{
    if (std::all_of(z.trideni.begin(), z.trideni.end(), prazdny))
        return QStringLiteral("NETŘÍDĚNO");
    QString t = QStringLiteral("TŘÍDĚNO:  ");
    for (const QString &k : z.trideni) {
        const Polozka *p = najdi(k);
        t += p ? text(p->trideni) : QStringLiteral(" -");
    }
    t.chop(5);
    return t;
}

// Unlike in the sort line, a blank level leaves no mark: keys 5, blank and 1 give "SOUČTY  ZA:
// středisko  -  inventární číslo".
QString jake_jsou_tu_soucty(const Zadani &z)
{
    if (std::all_of(z.soucty.begin(), z.soucty.end(), prazdny))
        return QStringLiteral("BEZ  SOUČTŮ");
    QString t = QStringLiteral("SOUČTY  ZA:  ");
    for (const QString &k : z.soucty)
        if (const Polozka *p = najdi(k))
            t += text(p->soucty);
    t.chop(5);
    return t;
}

// The typed text in z decides which limits are mentioned, while the printed numbers come from
// meze, so both must belong to the same run.
QString jake_bylo_omezeni(const Zadani &z, const Meze &meze)
{
    // Indexed by Mez, not by the position in poradi.
    static const char *nazvy[PocetMezi] = {"SKP ", "účet.skup. ", "odpis.skup. ", "střed. ", "výkon ",
                                           "místnost ", "stroj ", "maj. účet SU ", "maj. účet AU ",
                                           "proc.odpisů ", "měs.odpis ", "vstup.cena ", "oprávky ",
                                           "zůst.hodnota ", "rok zař. "};
    // The text's order: items 1 to 14, then the two account limits.
    static const Mez poradi[PocetMezi] = {Skp, UcetniSkupina, OdpisovaSkupina, Stredisko, Vykon, Mistnost, Stroj,
                                          Procento, MesicniOdpis, VstupniCena, Opravky, Zustatek, RokZarazeni,
                                          UcetSU, UcetAU};
    const QString sep = QStringLiteral(",  ");
    QString t;
    if (!prazdny(z.invCislo))
        t += QStringLiteral("inv.č. obsahuje ") + z.invCislo + sep;
    for (Mez m : poradi) {
        // One filled side is enough to show the pair, and the other appears with its default:
        // Stredisko from 5 prints "střed. 5 až 99".
        if (prazdny(z.meze[m][0]) && prazdny(z.meze[m][1]))
            continue;
        QString od, do_;
        if (m == Skp) {
            od = meze.skpOd;
            do_ = meze.skpDo;
        } else if (desetinna(m)) {
            od = framework::desetinny_text(meze.od[m]);
            do_ = framework::desetinny_text(meze.do_[m]);
        } else {
            od = QString::number(qRound64(meze.od[m]));
            do_ = QString::number(qRound64(meze.do_[m]));
        }
        t += QString::fromUtf8(nazvy[m]) + od + QStringLiteral(" až ") + do_ + sep;
    }
    if (z.odepsane == Odepsane::JenNeodepsane)
        t += QStringLiteral("jen neodepsané   ");
    else if (z.odepsane == Odepsane::JenOdepsane)
        t += QStringLiteral("jen odepsané   ");
    if (z.odpisy == Odpisy::JenOdpisovane)
        t += QStringLiteral("jen odepisované   ");
    else if (z.odpisy == Odpisy::JenNeodpisovane)
        t += QStringLiteral("jen neodepisované   ");
    if (t.isEmpty())
        return QStringLiteral("BEZ  OMEZENÍ");
    // The separator and the blanks after the state words are both three characters long, so one
    // cut fits whichever piece came last.
    t.chop(3);
    return QStringLiteral("OMEZENÍ:  ") + t;
}

TextyVystupu textyVystupu(const Zadani &z, const Meze &meze, int rok)
{
    TextyVystupu t;
    const QString yyyy = QString::number(rok);
    const QString mm = QString::number(meze.mesic).rightJustified(2, QLatin1Char('0'));
    const QString dni = QString::number(framework::dni_v_mesici(meze.mesic, rok));
    const QString datum = dni + QLatin1Char('.') + mm + QLatin1Char('.') + yyyy;
    const bool vlastni = !prazdny(z.nadpis);
    t.nadpisPolozkovy = vlastni ? z.nadpis : QStringLiteral("DLOUHODOBÝ  MAJETEK  -  stav k ") + datum;
    t.nadpisSumarni = vlastni ? z.nadpis : QStringLiteral("UNIVERZÁLNÍ  VÝSTUP  MAJETKU  SUMÁRNÍ");
    t.rok = QStringLiteral("Rok: ") + yyyy;
    t.trideni = jak_je_to_tridene(z);
    t.soucty = jake_jsou_tu_soucty(z);
    t.omezeni = jake_bylo_omezeni(z, meze);
    t.hlavaOdpisu = mm + QLatin1Char('/') + yyyy;
    t.hlavaK = QStringLiteral(" k ") + datum;
    t.odpisZa = QStringLiteral("odpis za ") + mm + QLatin1Char(':');
    t.odpis01 = QStringLiteral("odpis 01-") + mm + QLatin1Char(':');
    t.opravkyK = QStringLiteral("oprávky k ") + dni + QLatin1Char('.') + mm + QStringLiteral(".:");
    t.zustatekK = QStringLiteral("zůst.hod. k ") + dni + QLatin1Char('.') + mm + QStringLiteral(".:");
    t.stavK = QStringLiteral("(hodnotové údaje vyjadřují stav k ") + datum + QLatin1Char(')');
    for (size_t i = 0; i < 3; ++i) {
        t.popisSouctu[i] = za_co_je_soucet(z.soucty[i]);
        t.hlavaKlice[i] = za_co_soucet_do_zahlavi(z.soucty[i]);
        // Goes by the edit being filled, not by the item found.
        t.tisknoutUroven[i] = !prazdny(z.soucty[i]);
    }
    return t;
}

// Filled levels move left, the highest first, and blank ones go right: with levels 1 and 3 filled
// the columns show 3, 1, 2. The last return serves all three filled, 2 with 3, 3 alone, and none.
std::array<int, 3> sloupceSumarni(const Zadani &z)
{
    const bool k1 = !prazdny(z.soucty[0]), k2 = !prazdny(z.soucty[1]), k3 = !prazdny(z.soucty[2]);
    if (k1 && k2 && !k3)
        return {2, 1, 3};
    if (k1 && !k2 && k3)
        return {3, 1, 2};
    if (k1 && !k2 && !k3)
        return {1, 2, 3};
    if (!k1 && k2 && !k3)
        return {2, 3, 1};
    return {3, 2, 1};
}

} // namespace assets::tisky
