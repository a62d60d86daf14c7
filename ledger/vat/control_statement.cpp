/*
 * Builds the control statement from the journal: one grouped query per section gives Skupina
 * records, dphkh1 turns them into elements with typed attributes, and zapis_pisemnost checks and
 * writes the result. The bases are added up along the way, so the closing VetaC can only be made
 * after the sections. vytvor_kh is the entry that first checks the period. The on-screen list uses
 * the same row condition as the grouped queries, with the section filter added separately.
 */
#include "ledger/vat/control_statement.h"

#include "framework/base/numbers.h"

namespace ledger::vat {

namespace {
// Shared by the list and the grouped query so that both take the same period. The trailing blank
// matters, as further conditions are appended directly.
const QString kVyber = QStringLiteral(
    "FROM Uctovano WHERE Rok_zuctovani = :rok AND Mesic_zuctovani >= :od AND Mesic_zuctovani <= :do ");

// Section elements with the fields that split their groups beyond partner, document and date.
enum class Klic { Doklad, Predmet, RezimA44, PomerA44, Souhrn }; // Souhrn: the whole section

// The result of one group. In z (bases) and d (taxes) index 0 is DPH22, 1 is DPH5 and 2 is DPH10;
// the select in skupiny and the numbered attributes in dane and zaklady depend on this order.
struct Skupina {
    QString dic, doklad;
    QDate datum;
    int kod = 0;     // KH_PREDMET or KH_REZIM
    bool pomer = false, p44 = false;
    double z[3] = {0, 0, 0}, d[3] = {0, 0, 0};
    // Lowest journal counter in the group; zero tells that the sum covered no rows.
    qint64 pocitadlo = 0;
};

// Runs one query for a section and returns its groups sorted by partner, document and date, then
// by the splitting fields.
std::vector<Skupina> skupiny(db::Database &ucet, const QString &sekce, Klic klic, const ZadaniKh &z)
{
    QString pole;
    // Each choice supplies exactly three columns, with constant zeros for what doesn't split the
    // section. That keeps every later column at its place and lets 4, 5 and 6 in GROUP BY mean
    // these result columns.
    switch (klic) {
    case Klic::Predmet: pole = QStringLiteral("KH_PREDMET, 0, 0"); break;
    case Klic::RezimA44: pole = QStringLiteral("KH_REZIM, 0, KH_44ZDPH"); break;
    case Klic::PomerA44: pole = QStringLiteral("0, KH_POMER, KH_44ZDPH"); break;
    case Klic::Doklad:
    case Klic::Souhrn: pole = QStringLiteral("0, 0, 0"); break;
    }
    // Without GROUP BY an aggregate query returns one row even when nothing matches, so Souhrn
    // yields a record for an empty section too; the caller has to test pocitadlo.
    const QString skupina = klic == Klic::Souhrn
        ? QString()
        : QStringLiteral("GROUP BY Dic, DPH_Doklad, Datum_Zdanitelneho_plneni, 4, 5, 6 "
                         "ORDER BY Dic, DPH_Doklad, Datum_Zdanitelneho_plneni, 4, 5, 6");
    // TOTAL gives 0 where SUM would give null. MIN over a grouping column simply returns the value
    // the group shares.
    db::Query q = ucet.query(
        QStringLiteral("SELECT MIN(Dic), MIN(DPH_Doklad), MIN(Datum_Zdanitelneho_plneni), %1, "
                       "TOTAL(DPH22_zaklad), TOTAL(DPH5_zaklad), TOTAL(DPH10_zaklad), TOTAL(DPH22_Kcs), "
                       "TOTAL(DPH5_Kcs), TOTAL(DPH10_kcs), MIN(Pocitadlo) ")
            .arg(pole)
        + kVyber + QStringLiteral("AND KH_SEKCE = :sekce ") + skupina);
    int od = 0, do_ = 0;
    mesice_obdobi(z.polozka, &od, &do_);
    q.bindAll(parametry_kh(z.rok, od, do_)).bind(QStringLiteral(":sekce"), sekce);
    std::vector<Skupina> v;
    while (q.next()) {
        Skupina s;
        s.dic = q.text(0);
        s.doklad = q.text(1);
        s.datum = q.date(2);
        s.kod = int(q.integer(3));
        s.pomer = q.integer(4) != 0;
        s.p44 = q.integer(5) != 0;
        for (int i = 0; i < 3; ++i) {
            s.z[i] = q.number(6 + i);
            s.d[i] = q.number(9 + i);
        }
        s.pocitadlo = q.integer(12);
        v.push_back(s);
    }
    return v;
}

// The zero date of the journal means no date.
QString datumKh(const QDate &d)
{
    // An empty result in a required date attribute is reported by chyby as a missing value, which
    // stops the file.
    return d.isValid() && d.year() > 1899 ? datum_podani(d) : QString();
}

QString an(bool b)
{
    return b ? QStringLiteral("A") : QStringLiteral("N");
}

// Starts an element that remembers its first journal row, so that an error message can lead the
// user to the entry.
Prvek veta(const char *nazev, const Skupina &s)
{
    Prvek p{QLatin1String(nazev), {}, {}};
    if (s.pocitadlo > 0)
        p.puvod = QStringLiteral("řádek deníku %1").arg(s.pocitadlo);
    return p;
}

void dane(Prvek &p, const Skupina &s)
{
    p.a("dan1", castka_kh(s.d[0]), cislo(17, 2)).a("dan2", castka_kh(s.d[1]), cislo(17, 2))
        .a("dan3", castka_kh(s.d[2]), cislo(17, 2));
}

void zaklady(Prvek &p, const Skupina &s)
{
    p.a("zakl_dane1", castka_kh(s.z[0]), cislo(17, 2)).a("zakl_dane2", castka_kh(s.z[1]), cislo(17, 2))
        .a("zakl_dane3", castka_kh(s.z[2]), cislo(17, 2));
}
} // namespace

// The prefix test keeps out rows with no section or with one outside A. and B.
QString sql_seznamu_kh()
{
    return QStringLiteral("SELECT * ") + kVyber
        + QStringLiteral("AND substr(KH_SEKCE, 1, 2) IN ('A.', 'B.') ORDER BY KH_SEKCE, Pocitadlo");
}

QVariantMap parametry_kh(int rok, int od, int do_)
{
    return {{QStringLiteral(":rok"), rok}, {QStringLiteral(":od"), od}, {QStringLiteral(":do"), do_}};
}

// The comma is replaced because the number check of the filing accepts a decimal point only.
QString castka_kh(double castka)
{
    return framework::zaokrouhli_na_text(castka).replace(u',', u'.');
}

// Puts the elements together in filing order: VetaD, VetaP, the A sections, the B sections, VetaC.
// Nothing is validated here; that happens when the file is written.
Pisemnost dphkh1(db::Database &ucet, const ZadaniKh &z, const Podatel &p)
{
    Pisemnost x;
    x.formular = QStringLiteral("DPHKH1");
    x.verzePis = QStringLiteral("03.02");
    Prvek d{QStringLiteral("VetaD"), {}, {}};
    // Of mesic and ctvrt one is empty and is then left out of the XML. Item 13 gives no month and
    // quarter 2; item 4 gives month 5 and no quarter.
    d.a("d_poddp", datum_podani(z.dnes), datum())
        .a("khdph_forma", QString(z.forma), text(1, true))
        .a("k_uladis", QStringLiteral("DPH"), text(3, true))
        .a("rok", QString::number(z.rok), cislo(4, 0, true))
        .a("dokument", QStringLiteral("KH1"), text(3, true))
        .a("mesic", mesic_obdobi(z.polozka), cislo(2))
        .a("ctvrt", ctvrtleti_obdobi(z.polozka), cislo(1));
    x.vety.push_back(d);
    x.vety.push_back(veta_p(p, {"typ_ds", "sest_telef", "naz_obce", "zkrobchjm", "sest_prijmeni", "c_ufo", "c_pop",
                                "c_orient", "dic", "ulice", "email", "psc", "sest_jmeno", "c_telef", "jmeno", "prijmeni",
                                "opr_jmeno", "opr_prijmeni", "opr_postaveni", "c_pracufo", "stat"}));

    // VetaC's totals, added up unrounded.
    long double plnRezPren = 0, celkA2 = 0, obrat23 = 0, obrat5 = 0, pln23 = 0, pln5 = 0, rezPren23 = 0, rezPren5 = 0;
    for (const Skupina &s : skupiny(ucet, QStringLiteral("A.1."), Klic::Predmet, z)) {
        Prvek v = veta("VetaA1", s);
        // This section files a single base, so the three rates are added together and no tax is
        // written.
        v.a("zakl_dane1", castka_kh(s.z[0] + s.z[1] + s.z[2]), cislo(17, 2, true))
            .a("c_evid_dd", s.doklad, text(60, true))
            .a("kod_pred_pl", QString::number(s.kod), text(3, true))
            .a("dic_odb", dic_bez_predpony(s.dic), cislice(10, true))
            .a("duzp", datumKh(s.datum), datum(true));
        plnRezPren += (long double)s.z[0] + s.z[1] + s.z[2];
        x.vety.push_back(v);
    }
    for (const Skupina &s : skupiny(ucet, QStringLiteral("A.2."), Klic::Doklad, z)) {
        Prvek v = veta("VetaA2", s);
        v.a("c_evid_dd", s.doklad, text(60));
        dane(v, s);
        // The partner's number is split into the two leading characters and up to 12 that follow:
        // "DE123456789" gives k_stat "DE" and vatid_dod "123456789".
        v.a("dppd", datumKh(s.datum), datum(true))
            .a("k_stat", s.dic.left(2), text(2))
            .a("vatid_dod", s.dic.mid(2, 12), text(12));
        zaklady(v, s);
        celkA2 += (long double)s.z[0] + s.z[1] + s.z[2];
        x.vety.push_back(v);
    }
    for (const Skupina &s : skupiny(ucet, QStringLiteral("A.4."), Klic::RezimA44, z)) {
        Prvek v = veta("VetaA4", s);
        v.a("c_evid_dd", s.doklad, text(60, true));
        dane(v, s);
        v.a("dic_odb", dic_bez_predpony(s.dic), cislice(10, true))
            .a("dppd", datumKh(s.datum), datum(true))
            .a("kod_rezim_pl", QString::number(s.kod), text(1, true));
        zaklady(v, s);
        v.a("zdph_44", an(s.p44), text(1, true));
        // The first rate and the two others are totalled apart, and VetaA5 later adds to the same
        // pair. Bases of 100, 20 and 5 raise obrat23 by 100 and obrat5 by 25.
        obrat23 += s.z[0];
        obrat5 += (long double)s.z[1] + s.z[2];
        x.vety.push_back(v);
    }
    // Files a whole section as one element and adds its bases to the totals passed by reference.
    // The element carries no journal row, since it stands for many.
    auto souhrn = [&](const char *nazev, const QString &sekce, long double &zakladni, long double &snizena) {
        // A month without such supplies files no zero line for them.
        const std::vector<Skupina> v = skupiny(ucet, sekce, Klic::Souhrn, z);
        if (v.empty() || v.front().pocitadlo == 0) // the sum over no rows
            return;
        const Skupina &s = v.front();
        Prvek e{QLatin1String(nazev), {}, {}};
        dane(e, s);
        zaklady(e, s);
        zakladni += s.z[0];
        snizena += (long double)s.z[1] + s.z[2];
        x.vety.push_back(e);
    };
    souhrn("VetaA5", QStringLiteral("A.5."), obrat23, obrat5);
    for (const Skupina &s : skupiny(ucet, QStringLiteral("B.1."), Klic::Predmet, z)) {
        Prvek v = veta("VetaB1", s);
        v.a("c_evid_dd", s.doklad, text(60, true));
        dane(v, s);
        v.a("dic_dod", dic_bez_predpony(s.dic), cislice(10, true))
            .a("duzp", datumKh(s.datum), datum(true))
            .a("kod_pred_pl", QString::number(s.kod), text(3, true));
        zaklady(v, s);
        rezPren23 += s.z[0];
        rezPren5 += (long double)s.z[1] + s.z[2];
        x.vety.push_back(v);
    }
    for (const Skupina &s : skupiny(ucet, QStringLiteral("B.2."), Klic::PomerA44, z)) {
        Prvek v = veta("VetaB2", s);
        v.a("c_evid_dd", s.doklad, text(60, true));
        dane(v, s);
        v.a("dic_dod", dic_bez_predpony(s.dic), cislice(10, true))
            .a("dppd", datumKh(s.datum), datum(true))
            .a("pomer", an(s.pomer), text(1, true));
        zaklady(v, s);
        v.a("zdph_44", an(s.p44), text(1, true));
        pln23 += s.z[0];
        pln5 += (long double)s.z[1] + s.z[2];
        x.vety.push_back(v);
    }
    souhrn("VetaB3", QStringLiteral("B.3."), pln23, pln5);
    Prvek c{QStringLiteral("VetaC"), {}, {}};
    // Rounding happens once per total, here. A zero total is written as "0" and not omitted,
    // because its text isn't empty.
    const std::pair<const char *, long double> soucty[] = {
        {"pln_rez_pren", plnRezPren}, {"celk_zd_a2", celkA2}, {"obrat23", obrat23}, {"obrat5", obrat5},
        {"pln23", pln23}, {"pln5", pln5}, {"rez_pren23", rezPren23}, {"rez_pren5", rezPren5}};
    for (const auto &[nazev, soucet] : soucty)
        c.a(nazev, castka_kh(double(soucet)), cislo(19, 2));
    x.vety.push_back(c);
    return x;
}

// Accepts items 0 to 11 for everyone and 12 to 15 only when typ_ds is "F". Item 13 with "P" is
// refused, and so is an index of -1.
io::Status kontrola_obdobi_kh(const ZadaniKh &z, const Podatel &p)
{
    if (z.polozka < 0 || z.polozka >= polozky_obdobi().size())
        return io::Status::failure(QStringLiteral("Kontrolní hlášení se podává za jeden měsíc nebo za jedno čtvrtletí."));
    if (z.polozka >= 12 && p.typ_ds != QLatin1String("F"))
        return io::Status::failure(QStringLiteral("Právnická osoba podává kontrolní hlášení za každý měsíc. Čtvrtletí "
                                                  "zvolte jen u fyzické osoby, která podává přiznání čtvrtletně."));
    return {};
}

// The period is checked first because the file name and the queries are both derived from it. Item
// 2 of the year 2024 gives "KH_Březen_2024.xml".
io::Result<QString> vytvor_kh(db::Database &ucet, const ZadaniKh &z, const Podatel &p, const QString &vystupy)
{
    if (const io::Status s = kontrola_obdobi_kh(z, p); !s.ok())
        return io::Result<QString>::failure(s.error());
    const QString soubor = QStringLiteral("KH_%1_%2.xml").arg(polozky_obdobi().value(z.polozka)).arg(z.rok);
    return zapis_pisemnost(vystupy, soubor, dphkh1(ucet, z, p));
}

} // namespace ledger::vat
