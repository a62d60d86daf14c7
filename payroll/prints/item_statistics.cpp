/*
 * Prepares the data behind the item statistics, from the checked input fields to rows ready to
 * print. The chosen months and worker limits become one union query over the monthly tables, and
 * its rows are then folded into benefit lines, net pay per worker or health insurance lines. The
 * folding functions walk the rows once and close a group when its key changes, so the rows must
 * arrive sorted by that key. Health insurance lines also pass through a table, from which they are
 * read back in the order of a chosen index. The rest builds headings, checks the overtime settings
 * and lists the payroll columns.
 */
#include "payroll/prints/item_statistics.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "payroll/payslip/rounding.h"
#include "payroll/prints/benefit_text.h"
#include "payroll/tables/employee_card.h"
#include "platform/db/definitions.h"

#include <algorithm>

#include <cmath>

namespace payroll::tisky {

namespace {

// An empty field yields the given default. Text that is no whole number, and a negative one such
// as -1, get the first message; 0 and 13 are valid numbers outside the calendar and get the
// second.
io::Result<int> mesic(const QString &text, int prazdne, const QString &pole)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return prazdne;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 0)
        return io::Result<int>::failure(QStringLiteral("Do pole \"%1\" zadejte celé nezáporné číslo.").arg(pole));
    if (n < 1 || n > 12)
        return io::Result<int>::failure(QStringLiteral("Do pole \"%1\" zadejte měsíc 1 až 12.").arg(pole));
    return n;
}

// The sums are built from doubles, where 0.1 + 0.2 - 0.3 does not come out as exactly 0, so they
// are tested against a tolerance.
bool nula(double v)
{
    return std::abs(v) <= 0.001;
}

} // namespace

// Checks the months first and the worker limits last, and stops at the first error, so the user
// sees one message at a time. With both month fields empty the period is 1 to 12.
io::Result<VyberStatistiky> nastav_meze_statistiky(const PoleStatistiky &pole)
{
    VyberStatistiky v;
    const auto od = mesic(pole.mesicOd, 1, QStringLiteral("Měsíc od"));
    if (!od)
        return io::Result<VyberStatistiky>::failure(od.error());
    const auto do_ = mesic(pole.mesicDo, 12, QStringLiteral("Měsíc do"));
    if (!do_)
        return io::Result<VyberStatistiky>::failure(do_.error());
    // Equal months are allowed and mean a single month. The defaults take part too: from 5 with an
    // empty end gives 5 to 12.
    if (od.value() > do_.value())
        return io::Result<VyberStatistiky>::failure(
            QStringLiteral("Zadané období je prázdné: měsíc od nesmí být větší než měsíc do."));
    const auto m = nastav_meze(pole.vyber);
    if (!m)
        return io::Result<VyberStatistiky>::failure(m.error());
    v.mesic_od = od.value();
    v.mesic_do = do_.value();
    v.meze = m.value();
    return v;
}

// Builds text to be appended to an existing condition, which is why each piece starts with "and".
// A negative value means the field is not filtered, whereas 0 is a real value to match. If only
// the third value is set, to 7, the result is " and (Volit_3=:v3)" with v3 bound to 7.
Podminka maska(const Meze &m)
{
    Podminka p;
    for (int n = 1; n <= 10; ++n) {
        const int v = m.volitelna_hodnota[size_t(n - 1)];
        if (v < 0)
            continue;
        p.sql += QStringLiteral(" and (Volit_%1=:v%1)").arg(n);
        p.params.insert(QStringLiteral("v%1").arg(n), v);
    }
    return p;
}

// Joins the same select over each month's table into one statement. Months outside 1 to 12 are cut
// off and months without a table are skipped; the months really used are returned in s.mesice. If
// none is left, s.sql stays empty, and callers must test for that before running it.
SjednoceniMesicu sjednoceni_obdobi(db::Database &mzdy, Rodina rodina, int od, int do_, const Meze &meze,
                                   const QString &podminka, const QString &razeni)
{
    SjednoceniMesicu s;
    const Podminka mk = maska(meze);
    QStringList casti;
    for (int m = std::max(od, 1); m <= std::min(do_, 12); ++m) {
        const QString t = rodina == Rodina::Listin ? listina(m) : hrube(m);
        // One absent table would make the whole union fail, so it is left out here.
        if (!mzdy.tableExists(t))
            continue;
        // podminka is joined with "and", so a condition containing "or" must bring its own outer
        // brackets. The three texts go in with one arg call, so a percent sign inside one of them
        // is not taken for another placeholder.
        casti << QStringLiteral("select * from %1 where ((cislo_pracovnika>=:od) and (cislo_pracovnika<=:do) and %2%3)")
                     .arg(t, podminka, mk.sql);
        s.mesice.push_back(m);
    }
    if (!casti.isEmpty()) {
        // The order clause is added once after the last select, where it sorts the whole union and
        // not just one month. The selects repeat the same parameter names, so a single set of
        // values serves them all.
        s.sql = casti.join(QStringLiteral(" union all ")) + razeni;
        s.params = mk.params;
        s.params.insert(QStringLiteral("od"), meze.cislo_od);
        s.params.insert(QStringLiteral("do"), meze.cislo_do);
    }
    return s;
}

// Gives one message per month of the period that has no payroll sheet table, and an empty list
// when none is absent. The period is cut to 1 to 12 just as in sjednoceni_obdobi, so these are the
// months which that query skips.
QStringList chybejici_listiny(db::Database &mzdy, int od, int do_)
{
    QStringList out;
    for (int m = std::max(od, 1); m <= std::min(do_, 12); ++m)
        if (!mzdy.tableExists(listina(m)))
            out << QStringLiteral("Nebyl nalezen soubor \"LISTIN%1.DB\".").arg(dve_cislice(m));
    return out;
}

// Returns no rows when the union found no table, as there is then no statement to run. The row
// order is that of the query, which rozpis_davek relies on.
std::vector<RadekHrubych> nacti_hrube_radky(db::Database &mzdy, const SjednoceniMesicu &s)
{
    std::vector<RadekHrubych> out;
    if (s.sql.isEmpty())
        return out;
    db::Query q(mzdy, s.sql);
    q.bindAll(s.params);
    std::optional<db::Reader<RadekHrubych>> cti;
    while (q.next()) {
        // The reader is set up at the first row and reused for the rest; an empty result never
        // needs one.
        if (!cti)
            cti.emplace(radkyHrubych(), q);
        out.push_back(cti->read());
    }
    return out;
}

// podleMesicu must have the same value here as in rozpis_davek, because the leading key is the one
// it groups by. In the name order the worker number follows the name, which keeps two workers with
// the same name apart, and Pocitadlo fixes the order of rows that are otherwise equal.
QString razeni_davek(Trideni t, bool podleMesicu)
{
    if (t == Trideni::Cislem)
        return podleMesicu ? QStringLiteral(" order by mesic,cislo_pracovnika,Pocitadlo")
                           : QStringLiteral(" order by cislo_pracovnika,mesic,Pocitadlo");
    return podleMesicu ? QStringLiteral(" order by Mesic,Prijmeni,Jmeno,cislo_pracovnika,Pocitadlo")
                       : QStringLiteral(" order by Prijmeni,Jmeno,cislo_pracovnika,mesic,Pocitadlo");
}

// The text is left with its outer bracket open so that the optional column test can join the list
// of modules; each return closes it. With sloupecVraceni at 0 or above, rows of that column are
// picked whatever their module is. Confirmations leave out module 5, in line with cista_mzda.
QString podminka_ciste_mzdy(bool potvrzeni, int sloupecVraceni)
{
    QString p = potvrzeni ? QStringLiteral("((modul=2) or (modul=4) or (modul=7) or (modul=8) or (modul=9) or (modul=90)")
                          : QStringLiteral("((modul=2) or (modul=4) or (modul=7) or (modul=8) or (modul=9) or (modul=5) or (modul=90)");
    if (sloupecVraceni >= 0)
        return p + QStringLiteral(" or (sloupec=%1))").arg(sloupecVraceni);
    return p + QLatin1Char(')');
}

// Titles use the period either in numbers or in month names, and a period of one month is
// shortened. In numbers, months 1 to 3 of 2024 give "1 - 3 / 2024" and month 3 alone gives "3 /
// 2024".
QString nadpis_statistiky(Statistika s, int od, int do_, int rok)
{
    const bool jeden = od == do_;
    const auto cisla = [&](const QString &sep) {
        return jeden ? QStringLiteral("%1 / %2").arg(od).arg(rok) : QStringLiteral("%1%2%3 / %4").arg(od).arg(sep).arg(do_).arg(rok);
    };
    // The first name of a range is asked for with 0 as the year and only the second with the real
    // one.
    const auto nazvy = [&](const QString &sep) {
        return jeden ? framework::nazev_mesice(od, rok) : framework::nazev_mesice(od, 0) + sep + framework::nazev_mesice(do_, rok);
    };
    switch (s) {
    case Statistika::Davky:
        return QStringLiteral("PŘEHLED  VYPLACENÝCH  NEMOCENSKÝCH  DÁVEK  ") + cisla(QStringLiteral(" - "));
    case Statistika::CistaMzda:
        return jeden ? QStringLiteral("ČISTÁ  MZDA   - %1 / %2").arg(od).arg(rok)
                     : QStringLiteral("ČISTÁ  MZDA  %1 - %2 / %3").arg(od).arg(do_).arg(rok);
    case Statistika::Evidencni:
        return QStringLiteral("PODKLADY  PRO  EVIDENČNÍ  LISTY  ") + cisla(QStringLiteral(" - "));
    case Statistika::Zdravotni:
        return QStringLiteral("ROZPIS  ZDRAVOTNÍHO  POJIŠTĚNÍ  -  ") + nazvy(QStringLiteral("  až  "));
    case Statistika::Stavy:
        return QStringLiteral("EVIDENČNÍ  A  PŘEPOČTENÉ  STAVY  PRACOVNÍKŮ  ") + cisla(QStringLiteral(" - "));
    case Statistika::Prumery:
        return QStringLiteral("PRŮMĚRNÉ  VÝDĚLKY  ") + nazvy(QStringLiteral(" - "));
    }
    return {};
}

QString obdobi_potvrzeni(int od, int do_, int rok)
{
    if (od == do_)
        return QStringLiteral("za období  ") + framework::nazev_mesice(od, rok);
    return QStringLiteral("za období  ") + framework::nazev_mesice(od, 0) + QStringLiteral(" - ")
           + framework::nazev_mesice(do_, rok);
}

// The dots carry two trailing blanks, which are part of the text that the reports print.
QString castka_nebo_mezera(double v)
{
    return nula(v) ? QStringLiteral("...  ") : framework::cislo_na_text(0, 2, v);
}

// Lists the benefit rows and keeps two sets of sums: skupina for the open group, a month or a
// worker according to podleMesicu, and out for the whole list. Places 0, 1 and 2 stand for
// sickness, care and maternity benefit in both.
RozpisDavek rozpis_davek(const std::vector<RadekHrubych> &radky, bool proplacime, bool podleMesicu, int rok)
{
    RozpisDavek out;
    std::array<double, 3> skupina{};
    int posledniSkupina = 0;
    bool otevrena = false;
    const auto uzavri = [&] {
        if (!otevrena || out.radky.empty())
            return;
        // The footer is attached to the last row already stored, so no separate row is needed. It
        // is written only when benefits are paid out and at least one of the three sums is not
        // zero.
        if (proplacime && (!nula(skupina[0]) || !nula(skupina[1]) || !nula(skupina[2]))) {
            const QString sumy = QStringLiteral(":  nemoc: %1 Kč,  OČR: %2 Kč,  peněžitá  pomoc: %3 Kč")
                                     .arg(framework::cislo_na_text(0, 2, skupina[0]), framework::cislo_na_text(0, 2, skupina[1]),
                                          framework::cislo_na_text(0, 2, skupina[2]));
            out.radky.back().pata = podleMesicu
                                        ? QStringLiteral("Součet  za  %1 ").arg(framework::nazev_mesice(posledniSkupina, rok)) + sumy
                                        : QStringLiteral("Součet  za  pracovníka") + sumy;
        }
        // Cleared even when no footer was written; otherwise these sums would run into the next
        // group.
        skupina = {};
    };
    for (const RadekHrubych &h : radky) {
        const int klic = podleMesicu ? h.Mesic : h.Cislo_pracovnika;
        const std::optional<DavkaZTextu> d = dekoduj_davku(h.Text);
        // A decoded row with nothing paid is dropped before the group check, so it cannot open a
        // group that would have no lines. A row that cannot be decoded is kept even at zero.
        if (d && proplacime && nula(h.Kc_cel))
            continue;
        if (!otevrena || klic != posledniSkupina) {
            // The old group must be closed before the new group's first row is stored, as its
            // footer goes to whatever row is last.
            uzavri();
            posledniSkupina = klic;
            otevrena = true;
        }
        RadekDavek r;
        r.mesic = h.Mesic;
        r.cislo = h.Cislo_pracovnika;
        r.jmeno = h.Prijmeni + QStringLiteral("  ") + h.Jmeno;
        r.skupina = klic;
        // The row is shown with the worker and a notice, but since its kind is unknown it enters
        // neither the sums nor the day counts.
        if (!d) {
            r.nelze = true;
            r.druh = QStringLiteral("větu nelze jednoznačně dekódovat");
            out.radky.push_back(r);
            continue;
        }
        const size_t k = d->druh == DruhDavky::Nemoc ? 0 : d->druh == DruhDavky::Ocr ? 1 : 2;
        r.druh = k == 0 ? QStringLiteral("nemoc") : k == 1 ? QStringLiteral("OČR") : QStringLiteral("pen. pomoc");
        r.doklad = d->doklad;
        // Only sickness and care rows carry the period, the average and the four day bands; for
        // the third kind these fields keep their defaults.
        if (k < 2) {
            r.obdobi = d->obdobi;
            r.prumer = d->prumer;
            for (size_t b = 0; b < 4; ++b) {
                if (d->dny[b] != 0) {
                    r.dny[b] = QString::number(d->dny[b]);
                    r.sazba[b] = QString::number(d->kcZaDen[b]);
                    // The product is formed in 64 bits, so it cannot overflow int. A band of 5
                    // days at 400 prints 2000.
                    r.celkem[b] = QString::number(qint64(d->dny[b]) * d->kcZaDen[b]);
                } else {
                    r.dny[b] = QStringLiteral("..");
                    r.sazba[b] = QStringLiteral("...");
                    r.celkem[b] = QStringLiteral("...");
                }
            }
        }
        // The paid amount is the one stored in the row, not the sum of the bands above, and it is
        // also what the totals add up.
        r.proplaceno = framework::cislo_na_text(0, 2, h.Kc_cel);
        r.dnyCelkem = QString::number(d->dnyCelkem);
        r.neodpracovane = framework::desetinny_text(h.Dny_neod);
        skupina[k] += h.Kc_cel;
        out.soucet[k] += h.Kc_cel;
        out.dny[k] += d->dnyCelkem;
        out.neodpracovano[k] += h.Dny_neod;
        out.radky.push_back(r);
    }
    uzavri();
    return out;
}

// Adds up one line per worker from rows that must be grouped by worker. Module 2 adds to the net
// pay, modules 7, 8 and 90 reduce it, and module 9 does so only when positive. So 30000 in module
// 2 with 2000, 1350 and 1000 in modules 7, 8 and 90 and -500 in module 9 gives 25650.
std::vector<CistaMzda> cista_mzda(const std::vector<RadekListiny> &radky, const NastaveniCisteMzdy &n)
{
    std::vector<CistaMzda> out;
    CistaMzda p;
    bool ma = false;
    const auto uzavri = [&] {
        // A worker is left out only when all three sums are near zero.
        if (ma && (!nula(p.cista) || !nula(p.davky) || !nula(p.vraceni)))
            out.push_back(p);
        ma = false;
    };
    // True when the refund column lies within the deduction columns. Its values are then counted
    // with the opposite sign, so -300 there becomes a refund of 300. With prvniSrazka at 0 no
    // range is set and the sign stays.
    const bool vSrazkach = n.sloupec >= 0 && n.prvniSrazka > 0 && n.sloupec >= n.prvniSrazka && n.sloupec <= n.posledniSrazka;
    for (const RadekListiny &r : radky) {
        if (!ma || p.cislo != r.Cislo_pracovnika) {
            uzavri();
            p = CistaMzda{r.Cislo_pracovnika, r.Prijmeni, r.Jmeno};
            ma = true;
        }
        switch (r.Modul) {
        case 2: p.cista += r.Hodnota; break;
        case 7:
        case 8:
        case 90: p.cista -= r.Hodnota; break;
        case 9:
            if (r.Hodnota > 0)
                p.cista -= r.Hodnota;
            break;
        case 4: p.davky += r.Hodnota; break;
        case 5:
            // Module 5 counts only in the listed columns and not for confirmations. The potvrzeni
            // test is needed although the query leaves the module out, since the refund column can
            // still bring such a row in.
            if (!n.potvrzeni && r.Sloupec > 0 && std::find(n.nahrady.begin(), n.nahrady.end(), r.Sloupec) != n.nahrady.end())
                p.davky += r.Hodnota;
            break;
        default: break;
        }
        // This stands outside the switch on purpose of the sums: a row of the refund column counts
        // here in addition to what its module did above.
        if (n.sloupec >= 0 && r.Sloupec == n.sloupec)
            p.vraceni += vSrazkach ? -r.Hodnota : r.Hodnota;
    }
    uzavri();
    return out;
}

// Returns a card only when exactly one has the number. All matches are read just to count them, so
// both an unknown number and a duplicate one end in nullopt.
std::optional<KartaPotvrzeni> karta_pracovnika(db::Database &mzdy, int cislo)
{
    db::Query q(mzdy, QStringLiteral("select * from Os_karty where cislo=:c"));
    q.bind(QStringLiteral("c"), cislo);
    std::optional<KartaPotvrzeni> k;
    int pocet = 0;
    while (q.next()) {
        ++pocet;
        const OsobniKarta o = db::Reader<OsobniKarta>(osobniKarty(), q).read();
        k = KartaPotvrzeni{o.Prijmeni, o.Jmeno, o.Titul, o.Ulice, o.PSC, o.Bydliste, o.rc, o.pomer_od, o.pomer_do};
    }
    if (pocet != 1)
        return std::nullopt;
    return k;
}

// Builds one line per worker for a single month; the rows carry the parts in different modules and
// must be grouped by worker. Values are assigned, not added, so if a module occurs twice for a
// worker the later row wins.
std::vector<RadekZdravotni> zdravotni_mesice(const std::vector<RadekListiny> &radky, int mesic, double sazbaPodniku,
                                             int jenUstav)
{
    std::vector<RadekZdravotni> out;
    RadekZdravotni p;
    bool ma = false;
    const auto uzavri = [&] {
        // A line is dropped when both the base and the worker's share are near zero. A negative
        // jenUstav takes all institutions, any other value only the matching one.
        if (ma && !(nula(p.zaklad) && nula(p.pracovnik)) && (jenUstav < 0 || p.ustav == jenUstav))
            out.push_back(p);
        ma = false;
    };
    for (const RadekListiny &r : radky) {
        if (!ma || p.cislo != r.Cislo_pracovnika) {
            uzavri();
            // Starting from a fresh record keeps a worker who lacks some module from inheriting
            // the previous worker's value.
            p = RadekZdravotni{};
            p.cislo = r.Cislo_pracovnika;
            p.jmeno = r.Prijmeni + QLatin1Char(' ') + r.Jmeno;
            p.mesic = mesic;
            ma = true;
        }
        switch (r.Modul) {
        case 2: p.hruba = r.Hodnota; break;
        case 8: p.pracovnik = r.Hodnota; break;
        case 62:
            p.zaklad = r.Hodnota;
            // The employer's share is not stored in the rows; it is worked out from the base and
            // the rate passed in.
            p.podnik = double(zaokrouhleni::procento_nahoru(r.Hodnota, sazbaPodniku));
            break;
        case 87:
            // The note has a two-digit code in front and the name from the sixth character on: "12
            // - Pojistovna" gives 12 and "Pojistovna". A shorter note, or one without the digits,
            // leaves the institution unset.
            if (r.Poznamka.size() > 6 && r.Poznamka.at(0).isDigit() && r.Poznamka.at(1).isDigit()) {
                p.ustav = r.Poznamka.left(2).toInt();
                p.ustavSlovy = r.Poznamka.mid(5);
            }
            break;
        case 89:
            // These are fixed zero-based positions in the note. A note that is too short gives
            // shorter or empty texts, not an error.
            p.rodne = r.Poznamka.mid(60, 13);
            p.duchodce = r.Poznamka.mid(87, 1);
            p.student = r.Poznamka.mid(88, 1);
            break;
        default: break;
        }
    }
    uzavri();
    return out;
}

// Picks just the modules that zdravotni_mesice evaluates, for one month, and sorts by worker
// because that function groups by it. A module added there has to be added here as well.
SjednoceniMesicu dotaz_zdravotni(db::Database &mzdy, int mesic, const Meze &meze)
{
    return sjednoceni_obdobi(mzdy, Rodina::Listin, mesic, mesic, meze,
                             QStringLiteral("((modul=2) or (modul=8) or (modul=62) or (modul=87) or (modul=89)) "),
                             QStringLiteral(" order by cislo_pracovnika"));
}

// The names are repeated in the insert and the select below, and the widths 50 and 30 are the ones
// zapis_vetu_zdrav_poj cuts its texts to.
std::vector<db::FieldDef> poleZdravotni()
{
    return {db::autoinc("Pocitadlo"),      db::integer("Cislo_pracovnika"), db::alpha("Jmeno", 50),
            db::alpha("Duchodce", 1),      db::alpha("Student", 1),         db::alpha("Rodne", 13),
            db::smallint("Ustav"),         db::smallint("Mesic"),           db::money("Hruba"),
            db::money("Zaklad"),           db::money("Plati_pracovnik"),    db::money("Plati_podnik"),
            db::alpha("Ustav_slovy", 30)};
}

// The numbers in the names matter: By_tr11 to By_tr14 are By_tr1 to By_tr4 with Jmeno in place of
// the worker number. Nastav_souctove_hodnoty_na_Form62 works out the name by adding 10.
std::vector<db::IndexDef> indexyZdravotni()
{
    const auto ix = [](const char *jmeno, const char *pole) {
        return db::IndexDef{QString::fromLatin1(jmeno), QString::fromLatin1(pole).split(QLatin1Char(';'))};
    };
    return {db::IndexDef{QStringLiteral("Index1"), {QStringLiteral("Pocitadlo")}, true, true},
            ix("By_tr1", "Ustav;Mesic;Cislo_pracovnika;Pocitadlo"),
            ix("By_tr2", "Mesic;Ustav;Cislo_pracovnika;Pocitadlo"),
            ix("By_tr3", "Mesic;Cislo_pracovnika;Pocitadlo"),
            ix("By_tr4", "Cislo_pracovnika;Mesic;Pocitadlo"),
            ix("By_tr11", "Ustav;Mesic;Jmeno;Pocitadlo"),
            ix("By_tr12", "Mesic;Ustav;Jmeno;Pocitadlo"),
            ix("By_tr13", "Mesic;Jmeno;Pocitadlo"),
            ix("By_tr14", "Jmeno;Mesic;Pocitadlo")};
}

// Pocitadlo is not in the list, as it is an autoincrement field. Name and institution are cut to
// the width of their columns.
void zapis_vetu_zdrav_poj(db::Database &mzdy, const QString &tabulka, const RadekZdravotni &r)
{
    mzdy.exec(QStringLiteral("INSERT INTO %1 (Cislo_pracovnika, Jmeno, Duchodce, Student, Rodne, Ustav, Mesic, Hruba, Zaklad, "
                             "Plati_pracovnik, Plati_podnik, Ustav_slovy) VALUES (:c, :j, :d, :s, :r, :u, :m, :h, :z, :pp, :po, :us)")
                  .arg(tabulka),
              {{QStringLiteral("c"), r.cislo}, {QStringLiteral("j"), r.jmeno.left(50)}, {QStringLiteral("d"), r.duchodce},
               {QStringLiteral("s"), r.student}, {QStringLiteral("r"), r.rodne}, {QStringLiteral("u"), r.ustav},
               {QStringLiteral("m"), r.mesic}, {QStringLiteral("h"), r.hruba}, {QStringLiteral("z"), r.zaklad},
               {QStringLiteral("pp"), r.pracovnik}, {QStringLiteral("po"), r.podnik},
               {QStringLiteral("us"), r.ustavSlovy.left(30)}});
}

// The numeric values of PoradiZdravotni have to match the index numbers. A value of 2 sorted by
// name makes By_tr12, hence the order Mesic, Ustav, Jmeno, Pocitadlo. Without a matching index
// poradi would stay empty, and cti_zdravotni would have nothing to put after ORDER BY.
SouctoveHodnoty Nastav_souctove_hodnoty_na_Form62(PoradiZdravotni p, Trideni t)
{
    const bool abc = t == Trideni::Abecedne;
    SouctoveHodnoty s;
    int n = int(p) + (abc ? 10 : 0);
    s.index = QStringLiteral("By_tr%1").arg(n);
    for (const db::IndexDef &i : indexyZdravotni())
        if (i.name == s.index)
            s.poradi = i.fields;
    // The two orders without a second level of sums set only vnitrni and leave vnejsi empty.
    switch (p) {
    case PoradiZdravotni::UstavMesic: s.vnejsi = QStringLiteral("Ustav"); s.vnitrni = QStringLiteral("Mesic"); break;
    case PoradiZdravotni::MesicUstav: s.vnejsi = QStringLiteral("Mesic"); s.vnitrni = QStringLiteral("Ustav"); break;
    case PoradiZdravotni::Mesic: s.vnitrni = QStringLiteral("Mesic"); break;
    case PoradiZdravotni::Pracovnik: s.vnitrni = QStringLiteral("Cislo_pracovnika"); break;
    }
    return s;
}

std::vector<RadekZdravotni> cti_zdravotni(db::Database &mzdy, const QString &tabulka, const SouctoveHodnoty &s)
{
    std::vector<RadekZdravotni> out;
    QStringList klice;
    // Names are compared without regard to case, which in SQLite covers only the unaccented
    // letters A to Z.
    for (const QString &f : s.poradi)
        klice << (f == QStringLiteral("Jmeno") ? QStringLiteral("Jmeno COLLATE NOCASE") : f);
    for (const db::Record &z : mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Jmeno, Duchodce, Student, Rodne, Ustav, Mesic, "
                                                          "Hruba, Zaklad, Plati_pracovnik, Plati_podnik, Ustav_slovy FROM %1 ORDER BY %2")
                                               .arg(tabulka, klice.join(QLatin1Char(','))))) {
        RadekZdravotni r;
        // Values are taken by position, so this sequence must stay the same as the column list of
        // the select.
        r.cislo = z.value(0).toInt();
        r.jmeno = z.value(1).toString();
        r.duchodce = z.value(2).toString();
        r.student = z.value(3).toString();
        r.rodne = z.value(4).toString();
        r.ustav = z.value(5).toInt();
        r.mesic = z.value(6).toInt();
        r.hruba = z.value(7).toDouble();
        r.zaklad = z.value(8).toDouble();
        r.pracovnik = z.value(9).toDouble();
        r.podnik = z.value(10).toDouble();
        r.ustavSlovy = z.value(11).toString();
        out.push_back(r);
    }
    return out;
}

// Returns the first problem found, or an empty text when the settings can be used. Unset values
// are tested before ranges, so that a 0 gets the message about a value not entered and not the one
// about the interval.
QString kontrola_prescasu(int druh, bool nejakaListina, int sloupec, int pozice, int prvni1, int posledni1)
{
    const bool noc = druh == 2;
    if (!nejakaListina)
        return QStringLiteral("V datovém adresáři nejsou žádné výplatní listiny.");
    if (sloupec == 0)
        return noc ? QStringLiteral("V doplňujících parametrech není zadaný sloupec pro noční práci.")
                   : QStringLiteral("V doplňujících parametrech není zadaný sloupec pro přesčasy.");
    if (sloupec > 255 || sloupec < prvni1 || sloupec > posledni1)
        return (noc ? QStringLiteral("Sloupec pro noční práci v doplňujících parametrech musí být v intervalu ")
                    : QStringLiteral("Sloupec pro přesčasy v doplňujících parametrech musí být v intervalu "))
               + QStringLiteral("%1 až %2.").arg(prvni1).arg(posledni1);
    const QString u = noc ? QStringLiteral("u noční práce") : QStringLiteral("u přesčasů");
    if (pozice == 0)
        return QStringLiteral("V doplňujících parametrech není zadaný parametr pro hodiny %1.").arg(u);
    // The same 1 to 4 that prescasy accepts as the position of the hours; any other value would
    // add nothing there.
    if (pozice < 1 || pozice > 4)
        return QStringLiteral("Parametr pro hodiny v doplňujících parametrech %1\nmusí být v intervalu 1 až 4.").arg(u);
    return {};
}

// Lists the selectable columns as text lines that end with the marker ne. b holds the column
// bounds of the modules by position: with 1 and 5 in the first two places, module 1 gets five
// lines.
QStringList seznam_sloupcu_vl(const std::array<int, 18> &b, const std::function<QString(int)> &nazev, const QString &ne)
{
    QStringList polozky;
    for (const char *d : {"51:   -dny odpracované     ", "52:   -dny neodpracované   ", "53:   -hodiny odpracované  ",
                          "54:   -hodiny neodpracované", "55:   -hodiny vedl.poměr   "})
        polozky << QString::fromUtf8(d) + QLatin1Char(' ') + ne;
    // Names are padded or cut to 20 characters, so the marker stays in the same place on each
    // line.
    const auto pridej = [&](int modul, int sloupec) {
        polozky << QStringLiteral("%1: %2-%3 %4")
                       .arg(dve_cislice(modul), dve_cislice(sloupec), nazev(sloupec).leftJustified(20, QLatin1Char(' '), true), ne);
    };
    // Positions are counted from 1, as in the calls below, while the array starts at 0.
    const auto mez = [&](int pozice) { return b[size_t(pozice - 1)]; };
    // In an optional range a lower bound of 0 means the module has no columns. Without that test,
    // bounds of 0 and 0 would list a column 0.
    const auto rozsah = [&](int modul, int od, int do_, bool volitelny) {
        if (volitelny && mez(od) == 0)
            return;
        for (int s = mez(od); s <= mez(do_); ++s)
            pridej(modul, s);
    };
    const auto jeden = [&](int modul, int pozice, bool volitelny) {
        if (!volitelny || mez(pozice) != 0)
            pridej(modul, mez(pozice));
    };
    // The order of these calls is the order of the list, and together they use each of the 18
    // positions once.
    rozsah(1, 1, 2, false);
    jeden(2, 3, false);
    rozsah(3, 4, 5, true);
    jeden(4, 6, false);
    rozsah(5, 7, 8, true);
    jeden(6, 9, false);
    jeden(7, 10, false);
    jeden(8, 11, false);
    jeden(9, 12, false);
    rozsah(10, 13, 14, true);
    jeden(11, 15, true);
    jeden(12, 16, false);
    jeden(13, 17, true);
    jeden(14, 18, false);
    return polozky;
}

// Passes on the worker limits and filters with a fresh list in which each line is marked NE, Czech
// for no, which agrees with a selected count of 0.
PredaniForm48 Nastav_hodnoty_na_FORM48(const PoleVyberu &pole, Trideni t, const std::array<int, 18> &b,
                                       const std::function<QString(int)> &nazev)
{
    PredaniForm48 f;
    f.pracod = pole.od;
    f.pracdo = pole.do_;
    f.volit = pole.volit;
    f.trideni = t == Trideni::Abecedne ? 1 : 0;
    f.vybrane = 0;
    f.polozky = seznam_sloupcu_vl(b, nazev, QStringLiteral(" NE"));
    return f;
}

} // namespace payroll::tisky
