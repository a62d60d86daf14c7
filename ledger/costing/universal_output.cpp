/*
 * Turns the texts typed for one listing into bounds, picks the journal rows that meet them and
 * copies those rows into a work table for the prints. Input passes proved_kontrolu_zadani and
 * nastav_meze, either of which may refuse it; the resulting MezeVystupu goes to
 * PracovniVystup::napln, where chci_tu_vetu judges the rows. The table kPolozky ties these steps
 * together: default bounds, sort fields and captions come from it, item code n in cell n - 1.
 * napln has to run before a query from dotazSetridene finds rows. The remaining functions word the
 * sorting, subtotals and restriction as text.
 */
#include "ledger/costing/universal_output.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "platform/db/definitions.h"

#include <algorithm>
#include <cmath>

namespace ledger::costing {

namespace {

// Decides how nastav_meze parses a field and which bounds it fills: Cele and Datum go to od and
// do_, Desetinne to desOd and desDo.
enum class Typ { Cele, Datum, Desetinne };

// The texts are decoded as UTF-8 by u8 before use. The sort field is a column name of the work
// table, so it must match a name in the PracovniVystup constructor.
struct Polozka {
    const char *nazev;       // the form's row
    Typ typ;
    qint64 od, do_;          // bounds of empty fields, whole numbers
    double desOd, desDo;     // the same of decimal items
    const char *slovo;       // restriction word
    const char *trideni;     // sort field
    const char *slovoTrideni;
    const char *slovoSouctu;
    const char *popisSouctu;
    const char *zahlavi;
};

// End of the default range of item 4; the low end is its negative, so negative amounts also pass
// while the field is empty.
constexpr double kKc = 999999999999.99;
constexpr double kNj = 999999999999.999;

// The order is fixed: chci_tu_vetu, jake_bylo_omezeni and napln address cells by number, for
// example 2 for the date and 4 with 5 for the account. AU has an empty restriction word because
// the account is written as one pair under SU.
const Polozka kPolozky[kPolozekVystupu] = {
    {"1. Měsíc zúčtování", Typ::Cele, 1, 12, 0, 0, "měsic ", "mesic_zuctovani", "měsíc zúčtování  -  ",
     "měsíc zúčtování  -  ", "Součet za měsíc zúčtování:", "měsíc  zúčtování"},
    {"2. Účetní doklad", Typ::Cele, 0, 99999999, 0, 0, "doklad ", "doklad", "doklad  -  ", "doklad  -  ",
     "Součet za doklad:", "doklad"},
    {"3. Datum zúčtování", Typ::Datum, 0, 99999999, 0, 0, "datum zúčtování ", "datum_zuctovani",
     "datum zúčtování  -  ", "datum zúčtování  -  ", "Součet za datum zúčtování:", "datum  zúčtování"},
    {"4. Účtovaná částka", Typ::Desetinne, 0, 0, -kKc, kKc, "Kč ", "Kcs", "Kč  -  ", "Kč  -  ", "Součet za koruny:",
     "koruny"},
    {"5. SU", Typ::Cele, 0, 999, 0, 0, "účet ", "Su", "SU  -  ", "SU  -  ", "Součet za SU:", "SU"},
    {"6. AU", Typ::Cele, 0, 999, 0, 0, "", "Au", "AU  -  ", "AU  -  ", "Součet za AU:", "AU"},
    {"7. Středisko", Typ::Cele, 0, 99, 0, 0, "středisko ", "St", "středisko  -  ", "středisko  -  ",
     "Součet za středisko:", "středisko"},
    {"8. Výkon", Typ::Cele, 0, 999, 0, 0, "výkon ", "Vykon", "výkon  -  ", "výkon  -  ", "Součet za výkon:", "výkon"},
    {"9. Kalkulační jednotka", Typ::Cele, 0, 99999999, 0, 0, "kalk.jed. ", "Kalk_jed", "kalk.jed.  -  ",
     "kalk.jednotka  -  ", "Součet za kalkulační jednotku:", "kalk.jednotka"},
    {"10. NJ1", Typ::Desetinne, 0, 0, -kNj, kNj, "NJ1 ", "NJ1", "NJ1  -  ", "NJ1  -  ", "Součet za NJ1:", "NJ1"},
    {"11. NJ2", Typ::Desetinne, 0, 0, -kNj, kNj, "NJ2 ", "NJ2", "NJ2  -  ", "NJ2  -  ", "Součet za NJ2:", "NJ2"},
    {"12. Číslo faktury", Typ::Desetinne, 0, 0, 0, 999999999999.0, "Cfa ", "Cfa", "Cfa  -  ", "Cfa  -  ",
     "Součet za číslo faktury:", "Cfa"},
    {"13. Dodav.-odběr.", Typ::Cele, 0, 99999, 0, 0, "dod.-odb. ", "Dod_odb", "Dod./odb.  -  ", "dod./odb.  -  ",
     "Součet za dodavatele / odběratele:", "dod/odb."},
};

// Gives null for a code outside 1 to 13, so callers test the pointer and need no range check of
// their own.
const Polozka *polozka(int kod)
{
    return kod >= 1 && kod <= kPolozekVystupu ? &kPolozky[kod - 1] : nullptr;
}

QString u8(const char *t)
{
    return QString::fromUtf8(t);
}

// Blanks alone count as empty, so a field holding only spaces leaves the default bound in force.
bool vyplneno(const QString &t)
{
    return !t.trimmed().isEmpty();
}

// dd mm yyyy of eight digits that make a real date, as yyyymmdd.
std::optional<qint64> datum_cislem(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 8)
        return std::nullopt;
    // toInt would accept a sign, so without this test +1122025 would pass as 1 December 2025.
    for (const QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    const int d = t.left(2).toInt(), m = t.mid(2, 2).toInt(), y = t.mid(4).toInt();
    if (!QDate(y, m, d).isValid())
        return std::nullopt;
    // With the year first, the order of the numbers is the order of the dates: 01122025 becomes
    // 20250000 + 1200 + 1 = 20251201.
    return qint64(y) * 10000 + m * 100 + d;
}

std::optional<double> desetinne(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    // The separator must go before the comma turns into a point. If it is a dot, 1.234,5 becomes
    // 1234,5 and then 1234.5; the other order would delete the decimal point too.
    t.remove(framework::oddelovac_tisicu());
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The ends match with a tolerance under 0.001: a decimal such as 0.1 has no exact binary form, and
// a plain comparison could drop a row that equals the bound.
bool vMezich(double v, double od, double do_)
{
    return std::fabs(v - od) < 0.001 || std::fabs(v - do_) < 0.001 || (od < v && v < do_);
}

bool vMezich(qint64 v, qint64 od, qint64 do_)
{
    return od <= v && v <= do_;
}

// A missing date becomes 0, which lies inside the default range from 0 to 99999999 but outside a
// range that starts at a real date.
qint64 datumCislem(const QDate &d)
{
    return d.isValid() ? qint64(d.year()) * 10000 + d.month() * 100 + d.day() : 0;
}

QString kratkeDatum(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
}

// The member pointer selects which text of kPolozky is joined; fields without a valid code add
// nothing. Sort keys 5 and 6 first give "SU  -  AU  -  " and, once the last five characters are
// cut, "TŘÍDĚNO:  SU  -  AU". The joined words must therefore all end in that same separator.
QString klice(const std::array<QString, 4> &pole, const char *Polozka::*slovo, const QString &nic,
              const QString &uvod)
{
    QString t;
    for (const QString &p : pole)
        if (const Polozka *i = polozka(kod_klice(p)))
            t += u8(i->*slovo);
    if (t.isEmpty())
        return nic;
    t.chop(5); // the last "  -  "
    return uvod + t;
}

} // namespace

// Surrounding blanks and leading zeros do not matter: 05 gives 5, while 14, 0 and an empty field
// give 0.
int kod_klice(const QString &pole)
{
    bool ok = false;
    const int kod = pole.trimmed().toInt(&ok);
    return ok && kod >= 1 && kod <= kPolozekVystupu ? kod : 0;
}

// Tests the six pairs in order and reports the first match. The message counts fields from 1, the
// returned index from 0, and it points to the later field: keys 5, 3, 5 are reported as fields 1
// and 3 with index 2.
std::optional<OdmitnutiVystupu> proved_kontrolu_zadani(const ZadaniVystupu &z)
{
    for (const auto &[a, b] : {std::pair{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}})
        if (vyplneno(z.trideni[a]) && z.trideni[a] == z.trideni[b])
            return OdmitnutiVystupu{QStringLiteral("V políčku %1 a %2 je zadaná stejná položka\n"
                                                   "pro třídění - nepřípustné.")
                                        .arg(a + 1)
                                        .arg(b + 1),
                                    {PoleVystupu::Druh::Trideni, b}};
    return std::nullopt;
}

// Each item gets its default range first, then a filled end replaces its half: month "Od" 3 with
// an empty "Do" gives 3 to 12. A refusal returns at once and leaves m only partly set, so m must
// not be used after one.
std::optional<OdmitnutiVystupu> nastav_meze(const ZadaniVystupu &z, MezeVystupu &m)
{
    for (int i = 0; i < kPolozekVystupu; ++i) {
        const Polozka &p = kPolozky[i];
        m.od[i] = p.od;
        m.do_[i] = p.do_;
        m.desOd[i] = p.desOd;
        m.desDo[i] = p.desDo;
        // "Od" is read before "Do" and the items run from 1 to 13, so of several bad fields the
        // first in form order is reported.
        for (const bool horni : {false, true}) {
            const QString &text = horni ? z.do_[i] : z.od[i];
            if (!vyplneno(text))
                continue;
            const PoleVystupu pole{horni ? PoleVystupu::Druh::Do : PoleVystupu::Druh::Od, i};
            const QString nazev = u8(p.nazev) + QStringLiteral(", pole \"") + (horni ? QStringLiteral("Do") : QStringLiteral("Od"))
                                  + QStringLiteral("\": ");
            switch (p.typ) {
            case Typ::Datum: {
                const std::optional<qint64> d = datum_cislem(text);
                if (!d)
                    return OdmitnutiVystupu{nazev + QStringLiteral("zadejte platné datum ve tvaru DDMMRRRR (např. 01122025)."),
                                            pole};
                (horni ? m.do_ : m.od)[i] = *d;
                break;
            }
            case Typ::Desetinne: {
                const std::optional<double> v = desetinne(text);
                if (!v)
                    return OdmitnutiVystupu{nazev + QStringLiteral("zadejte číslo."), pole};
                (horni ? m.desDo : m.desOd)[i] = *v;
                break;
            }
            case Typ::Cele: {
                bool ok = false;
                const qint64 v = text.trimmed().toLongLong(&ok);
                if (!ok)
                    return OdmitnutiVystupu{nazev + QStringLiteral("zadejte celé číslo."), pole};
                (horni ? m.do_ : m.od)[i] = v;
                break;
            }
            }
        }
    }
    return std::nullopt;
}

// Expects m from a successful nastav_meze; a MezeVystupu as constructed has every bound at zero
// and would turn away nearly all rows.
bool chci_tu_vetu(const UcetniZaznam &r, const ZadaniVystupu &z, const MezeVystupu &m, int rok)
{
    if (r.Rok_zuctovani != rok)
        return false;
    // The side tests ask for a nonzero amount, not a positive one, so a negative posting still
    // belongs to its side.
    if (z.strana == ZadaniVystupu::Strana::MD && r.Kcs_MD == 0)
        return false;
    if (z.strana == ZadaniVystupu::Strana::DAL && r.Kcs_Dal == 0)
        return false;
    // Both texts go to upper case, so the filter is found anywhere in the row's text whatever the
    // case.
    if (vyplneno(z.filtr) && !r.Text.toUpper().contains(z.filtr.toUpper()))
        return false;
    // Pairs of cell number and row value. Cells 4 and 5 are left out because SU and AU are tested
    // below as one account number.
    const std::pair<int, qint64> cela[] = {{0, r.Mesic_zuctovani}, {1, r.Doklad},  {2, datumCislem(r.Datum_Zuctovani)},
                                           {6, r.St},              {7, r.Vykon},   {8, r.Kalk_jed},
                                           {12, r.Dod_odb}};
    for (const auto &[i, v] : cela)
        if (!vMezich(v, m.od[i], m.do_[i]))
            return false;
    const std::pair<int, double> desetinna[] = {{3, r.Kcs}, {9, r.Nj1}, {10, r.Nj2}, {11, r.Cfa}};
    for (const auto &[i, v] : desetinna)
        if (!vMezich(v, m.desOd[i], m.desDo[i]))
            return false;
    // SU and AU must not be compared separately. From 501/100 to 502/050 means 501100 to 502050,
    // so 501/900 is inside although 900 exceeds 50. An empty AU counts as 000 at the low end and
    // 999 at the high end, which covers the whole SU.
    const qint64 ucet = qint64(r.Su) * 1000 + r.Au;
    return m.od[4] * 1000 + m.od[5] <= ucet && ucet <= m.do_[4] * 1000 + m.do_[5];
}

// napln stores this text in the Udaj_pro_soucet columns. Month, SU and AU are padded to a fixed
// width, so March gives 03.
QString hodnota_pro_soucet(int kod, const UcetniZaznam &r)
{
    switch (kod) {
    case 1: return framework::ZeroPad(r.Mesic_zuctovani, 2);
    case 2: return QString::number(r.Doklad);
    case 3: return kratkeDatum(r.Datum_Zuctovani);
    case 4: return framework::cislo_na_text(0, 2, r.Kcs).trimmed();
    case 5: return framework::ZeroPad(r.Su, 3);
    case 6: return framework::ZeroPad(r.Au, 3);
    case 7: return QString::number(r.St);
    case 8: return QString::number(r.Vykon);
    case 9: return QString::number(r.Kalk_jed);
    case 10: return framework::desetinny_text(r.Nj1);
    case 11: return framework::desetinny_text(r.Nj2);
    case 12: return framework::desetinny_text(r.Cfa);
    case 13: return QString::number(r.Dod_odb);
    default: return {};
    }
}

QString za_co_je_soucet(int kod)
{
    const Polozka *p = polozka(kod);
    return p ? u8(p->popisSouctu) : QString();
}

QString za_co_soucet_do_zahlavi(int kod)
{
    const Polozka *p = polozka(kod);
    return p ? u8(p->zahlavi) : QString();
}

QString jak_je_to_tridene(const ZadaniVystupu &z)
{
    return klice(z.trideni, &Polozka::slovoTrideni, QStringLiteral("NETŘÍDĚNO"), QStringLiteral("TŘÍDĚNO:  "));
}

QString jake_jsou_tu_soucty(const ZadaniVystupu &z)
{
    return klice(z.soucty, &Polozka::slovoSouctu, QStringLiteral("BEZ  SOUČTŮ"), QStringLiteral("SOUČTY  ZA:  "));
}

// z tells which items were restricted and m supplies the values, so an item with one end filled is
// printed with its default at the other. Month from 3 on the MD side gives "OMEZENÍ:  měsic 3 až
// 12,  jen MD".
QString jake_bylo_omezeni(const ZadaniVystupu &z, const MezeVystupu &m)
{
    auto zadana = [&](int i) { return vyplneno(z.od[i]) || vyplneno(z.do_[i]); };
    QString t;
    for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}) {
        const Polozka &p = kPolozky[i];
        if (i == 4) {
            // One filled field of the four is enough to print the whole account range: SU "Od" 501
            // alone gives "účet 501/000 až 999/999".
            if (zadana(4) || zadana(5))
                t += QStringLiteral("účet ") + framework::ZeroPad(int(m.od[4]), 3) + QLatin1Char('/')
                     + framework::ZeroPad(int(m.od[5]), 3) + QStringLiteral(" až ") + framework::ZeroPad(int(m.do_[4]), 3)
                     + QLatin1Char('/') + framework::ZeroPad(int(m.do_[5]), 3) + QStringLiteral(",  ");
            continue;
        }
        if (!zadana(i))
            continue;
        QString od, do_;
        if (i == 3) {
            od = QString::number(m.desOd[i], 'f', 2);
            do_ = QString::number(m.desDo[i], 'f', 2);
        } else if (p.typ == Typ::Desetinne) {
            od = framework::desetinny_text(m.desOd[i]);
            do_ = framework::desetinny_text(m.desDo[i]);
        } else {
            od = QString::number(m.od[i]);
            do_ = QString::number(m.do_[i]);
        }
        t += u8(p.slovo) + od + QStringLiteral(" až ") + do_ + QStringLiteral(",  ");
    }
    if (vyplneno(z.filtr))
        t += QStringLiteral("  Filtr: ") + z.filtr + QStringLiteral(",  ");
    if (z.strana == ZadaniVystupu::Strana::MD)
        t += QStringLiteral("jen MD,  ");
    else if (z.strana == ZadaniVystupu::Strana::DAL)
        t += QStringLiteral("jen DAL,  ");
    if (t.isEmpty())
        return QStringLiteral("BEZ  OMEZENÍ");
    // Every part ends in a comma and two spaces; this removes the last such ending.
    t.chop(3);
    return QStringLiteral("OMEZENÍ:  ") + t;
}

// The database is held by reference and must outlive this object. The input is copied, so later
// changes to it do not reach the table.
PracovniVystup::PracovniVystup(db::Database &ucet, const ZadaniVystupu &z) : m_ucet(ucet), m_z(z)
{
    using namespace db;
    // Polozka keeps the journal's Pocitadlo, while the table's own Pocitadlo numbers the inserts.
    // The INSERT in napln names these columns, so both lists have to change together.
    std::vector<FieldDef> pole{autoinc("Pocitadlo"), integer("Polozka"),  smallint("Mesic_zuctovani"),
                               smallint("Davka"),    date("Datum_Zuctovani"), integer("Doklad"),
                               smallint("Su"),       smallint("Au"),       smallint("St"),
                               smallint("Vykon"),    amount("Kcs_MD"),     amount("Kcs_Dal"),
                               amount("Kcs"),        alpha("Text", 30),    integer("Kalk_jed"),
                               amount("Nj1"),        amount("Nj2"),        amount("Cfa"),
                               integer("Dod_odb"),   alpha("Puvod", 21)};
    // 30 characters: amounts above ten thousand million stay apart.
    for (int n = 1; n <= 4; ++n)
        pole.push_back({QStringLiteral("Udaj_pro_soucet_%1").arg(n), FieldType::Alpha, 30, false});
    // By_Tr1 comes after the fill: one sort instead of an index kept up at every row.
    m_tabulka = std::make_unique<WorkTable>(ucet, QStringLiteral("U"), pole, std::vector<IndexDef>{index1()});
}

// Pocitadlo closes the list, so rows with equal keys, or a listing without keys, stay in the order
// of insertion. Keys 5 and 6 give Su, Au, Pocitadlo. The index and the query both take their order
// from here, which keeps them matched.
QStringList PracovniVystup::poradi() const
{
    QStringList tridit;
    for (const QString &k : m_z.trideni)
        if (const Polozka *p = polozka(kod_klice(k)))
            tridit << u8(p->trideni);
    tridit << QStringLiteral("Pocitadlo");
    return tridit;
}

PracovniVystup::~PracovniVystup() = default;

const QString &PracovniVystup::nazev() const
{
    return m_tabulka->name();
}

// pole goes into the SQL as it stands, so it must be a list of columns of the work table.
QString PracovniVystup::dotazSetridene(const QString &pole) const
{
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(pole, m_tabulka->name(), poradi().join(QStringLiteral(", ")));
}

qint64 PracovniVystup::napln(const MezeVystupu &m, int rok)
{
    // The test reads what it needs; the engine copies the chosen row itself.
    const bool filtr = vyplneno(m_z.filtr);
    // Without a filter a constant takes the place of Text instead of the column being dropped, so
    // the positions read below stay the same.
    db::Query cti = m_ucet.query(QStringLiteral(
        "SELECT Pocitadlo, Rok_zuctovani, Mesic_zuctovani, Datum_Zuctovani, Doklad, Su, Au, St, Vykon, Kcs_MD, "
        "Kcs_Dal, Kcs, %1, Kalk_jed, Nj1, Nj2, Cfa, Dod_odb FROM Uctovano ORDER BY Pocitadlo")
                                     .arg(filtr ? QStringLiteral("Text") : QStringLiteral("''")));
    // Spans all inserts and the building of the index, so rows are not committed one by one.
    db::Transaction t(m_ucet);
    // ?1 is the journal row to copy, ?2 to ?5 are the subtotal texts. Kcs takes the credit amount
    // unless it is zero, then the debit amount, and is NULL when both are zero.
    db::Query vloz = m_ucet.query(
        QStringLiteral("INSERT INTO %1 (Polozka, Mesic_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, Vykon, "
                       "Kcs_MD, Kcs_Dal, Kcs, Text, Kalk_jed, Nj1, Nj2, Cfa, Dod_odb, Puvod, Udaj_pro_soucet_1, "
                       "Udaj_pro_soucet_2, Udaj_pro_soucet_3, Udaj_pro_soucet_4) "
                       "SELECT Pocitadlo, Mesic_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, Vykon, Kcs_MD, "
                       "Kcs_Dal, CASE WHEN Kcs_Dal <> 0 THEN Kcs_Dal WHEN Kcs_MD <> 0 THEN Kcs_MD END, Text, Kalk_jed, "
                       "Nj1, Nj2, Cfa, Dod_odb, Puvod, ?2, ?3, ?4, ?5 FROM Uctovano WHERE Pocitadlo = ?1")
            .arg(m_tabulka->name()));
    std::array<int, 4> soucty{};
    for (int n = 0; n < 4; ++n)
        soucty[n] = kod_klice(m_z.soucty[n]);
    // A date is read only when something asks for it: with the default bounds every date passes.
    const bool datum = m.od[2] != kPolozky[2].od || m.do_[2] != kPolozky[2].do_
                       || std::find(soucty.begin(), soucty.end(), 3) != soucty.end();
    qint64 pocet = 0;
    // One record serves the whole loop. A date that is not read stays invalid, counts as 0 and so
    // passes the default range; Text is looked at only when there is a filter.
    UcetniZaznam r;
    while (cti.next()) {
        r.Pocitadlo = cti.integer(0);
        r.Rok_zuctovani = int(cti.integer(1));
        r.Mesic_zuctovani = int(cti.integer(2));
        if (datum)
            r.Datum_Zuctovani = cti.date(3);
        r.Doklad = qint32(cti.integer(4));
        r.Su = int(cti.integer(5));
        r.Au = int(cti.integer(6));
        r.St = int(cti.integer(7));
        r.Vykon = int(cti.integer(8));
        r.Kcs_MD = cti.number(9);
        r.Kcs_Dal = cti.number(10);
        r.Kcs = cti.number(11);
        if (filtr)
            r.Text = cti.text(12);
        r.Kalk_jed = qint32(cti.integer(13));
        r.Nj1 = cti.number(14);
        r.Nj2 = cti.number(15);
        r.Cfa = cti.number(16);
        r.Dod_odb = qint32(cti.integer(17));
        if (!chci_tu_vetu(r, m_z, m, rok))
            continue;
        vloz.bindInteger(1, r.Pocitadlo);
        // An unused subtotal key has code 0 and binds an empty text, so all four parameters are
        // set anew for each inserted row.
        for (int n = 0; n < 4; ++n)
            vloz.bindText(2 + n, hodnota_pro_soucet(soucty[n], r));
        vloz.exec();
        ++pocet;
    }
    m_ucet.addIndex(m_tabulka->name(), db::index(QStringLiteral("By_Tr1"), poradi()));
    t.commit();
    return pocet;
}

} // namespace ledger::costing
