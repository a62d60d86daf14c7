/*
 * Turns the typed input of the price-list print into limits, picks the items that meet them and
 * writes those into a work table. A caller first runs proved_kontrolu and rekonstrukce, then
 * nastav_meze, and hands the results to napln_polozky or napln_ucty. Both fill functions ask one
 * StavPolozky for the values of an item, so the current and the rebuilt state go through the same
 * code. They write inside one transaction and return null when the progress callback stops them.
 * Amounts are compared with a tolerance of 0.001, because they are doubles.
 */
#include "inventory/stocklists/price_list_print.h"

#include "framework/base/numbers.h"
#include "inventory/data/stock_rules.h"
#include "platform/db/definitions.h"

#include <cmath>

namespace inventory::tisk_ceniku {

namespace {

// Blanks alone count as an empty field, here and in the functions that ask whether something was
// typed.
bool prazdny(const QString &t) { return t.trimmed().isEmpty(); }

// Stands for "no limit" on amounts when a bound is left empty.
constexpr double kMaxCastka = 999999999999.99;

// Text that is not a number gives 0, not the default; the default is for an empty field.
int cele(const QString &t, int vychozi) { return prazdny(t) ? vychozi : t.trimmed().toInt(); }
double realne(const QString &t, double vychozi) { return prazdny(t) ? vychozi : framework::na_realne_cislo(t.trimmed()); }

struct Klic {
    const char *pole, *trideni, *soucet, *nadpis;
};
// The row order is the meaning of the keys: key k, as typed by the user, is row k - 1. The first
// column is a field name of the work table; the second ends with a separator so that several can
// be joined and the last one cut off.
const Klic kKlice[] = {
    {"sklad", "sklad  -  ", "Součet za sklad:", "sklad"},
    {"mat_sk", "mat.skupina  -  ", "Součet za materiálovou skupinu:", "mater. skupina"},
    {"Nomenklatura", "nomenklatura  -  ", "Součet za nomenklaturu:", "nomenklatura"},
    {"Nazev", "název  -  ", "Součet za název:", "název"},
    {"mnozstvi", "množství  -  ", "Součet za množství:", "množství"},
    {"cena_skladova", "cena skladová  -  ", "Součet za skladovou cenu:", "cena skladová"},
    {"Kcs_celkem", "celkem Kč  -  ", "Součet za koruny celkem:", "celkem Kč"},
};

// Texts closed by a separator each, the last separator removed.
QString bezPosledniho(const QString &s, const QString &oddelovac)
{
    return s.endsWith(oddelovac) ? s.left(s.size() - oddelovac.size()) : s;
}

// poradi goes into the statement as it stands, so it has to be a valid list of columns; the
// callers pass fixed ones.
std::vector<PolozkaCeniku> polozky(db::Database &zasoby, const QString &poradi)
{
    return cenik().select(zasoby, QStringLiteral("SELECT * FROM cenik ORDER BY ") + poradi);
}

} // namespace

// Each bound falls back on its own: a warehouse range of "" and "5" gives 0 to 5.
Meze nastav_meze(const Zadani &z)
{
    Meze m;
    m.skladOd = cele(z.sklad[0], 0);
    m.skladDo = cele(z.sklad[1], 99);
    m.skupinaOd = cele(z.skupina[0], 0);
    m.skupinaDo = cele(z.skupina[1], 99);
    // The lower default is negative so that items with a negative quantity are not lost; the total
    // below does the same.
    m.mnozstviOd = realne(z.mnozstvi[0], -kMaxCastka);
    m.mnozstviDo = realne(z.mnozstvi[1], kMaxCastka);
    // From 0.01: items without a stock price stay out unless a lower bound is typed.
    m.cenaOd = realne(z.cena[0], 0.01);
    m.cenaDo = realne(z.cena[1], kMaxCastka);
    m.celkemOd = realne(z.celkem[0], -kMaxCastka);
    m.celkemDo = realne(z.celkem[1], kMaxCastka);
    return m;
}

// Returns the first problem found, or nothing when the input is fine. Fields "1", "", "1" clash in
// the pair {0, 2}: the message speaks of fields 1 and 3, counted from one, and the returned index
// 0 sends the focus to the first.
std::optional<ChybaZadani> proved_kontrolu(const Zadani &z, bool polozkovy)
{
    const auto &t = z.trideni;
    if (polozkovy && prazdny(t[0]) && prazdny(t[1]) && prazdny(t[2]))
        return ChybaZadani{QStringLiteral("U této volby musíte zadat třídící hledisko."), 0};
    const std::pair<int, int> dvojice[] = {{0, 1}, {0, 2}, {1, 2}};
    // Two empty fields do not count as equal, so the first of a pair must hold something before
    // the comparison.
    for (const auto &[a, b] : dvojice)
        if (!prazdny(t[size_t(a)]) && t[size_t(a)].trimmed() == t[size_t(b)].trimmed())
            return ChybaZadani{QStringLiteral("V políčku %1 a %2 je zadaná stejná položka\r\npro třídění - nepřípustné.")
                                   .arg(a + 1)
                                   .arg(b + 1),
                               a};
    return std::nullopt;
}

bool udaj_souhlasi(double hodnota, double od, double do_)
{
    // The tolerance keeps values that miss a bound by rounding. With a lower bound of 0.01, a
    // price of 0.0095 passes, while 0 is 0.01 away and stays out.
    return std::fabs(hodnota - od) < 0.001 || std::fabs(hodnota - do_) < 0.001 || (hodnota > od && hodnota < do_);
}

bool rekonstrukce_povolena(const QString &mesic, const QString &den)
{
    // Equal answers mean that both fields are filled or both empty, and neither case names one
    // state. A filled day is enough here; whether it is a date is decided later by rekonstrukce.
    if (prazdny(mesic) == prazdny(den))
        return false;
    if (prazdny(mesic))
        return true;
    bool ok = false;
    const int m = mesic.trimmed().toInt(&ok);
    return ok && m >= 1 && m <= 12;
}

// The month goes first and is not checked again, so the caller should have asked
// rekonstrukce_povolena before.
io::Result<Rekonstrukce> rekonstrukce(const Zadani &z)
{
    Rekonstrukce r;
    if (!prazdny(z.mesic)) {
        r.mesic = z.mesic.trimmed().toInt();
        return r;
    }
    r.text = z.den.trimmed();
    QString t = r.text;
    // Lets "1. 2. 2024" be read as "1.2.2024"; r.text keeps the spaces for the heading.
    t.remove(QLatin1Char(' '));
    for (const char *tvar : {"d.M.yyyy", "d.M.yy"}) {
        QDate d = QDate::fromString(t, QLatin1String(tvar));
        if (d.isValid() && QLatin1String(tvar) == QLatin1String("d.M.yy"))
            d = d.addYears(100 * ((2000 - d.year()) / 100));
        if (d.isValid()) {
            r.den = d;
            return r;
        }
    }
    return io::Result<Rekonstrukce>::failure(QStringLiteral("\"") + r.text
                                             + QStringLiteral("\" není platné datum. Zadejte den ve tvaru d.m.rrrr."));
}

struct StavPolozky::Dotaz {
    db::Query q;
};

// For the current state no query is made, and the null m_dotaz later tells hodnoty to return the
// stored values. TOTAL gives 0 and not NULL when an item has no later movement. Parameter 4 is
// bound once here, and hodnoty binds just 1 to 3, so the value has to survive its q.reset().
StavPolozky::StavPolozky(db::Database &zasoby, const Rekonstrukce &r)
{
    if (!r.aktivni())
        return;
    // Movements of the day itself stay in the state: only later days come out.
    const QString sql = QStringLiteral("SELECT TOTAL(mnozstvi), TOTAL(celkem_Kc) FROM Pohyby "
                                       "WHERE Sklad = ?1 AND Nomenklatura = ?2 AND Mat_sk = ?3 AND ")
                        + (r.mesic > 0 ? QStringLiteral("ucetni_obdobi > ?4") : QStringLiteral("Datum > ?4"));
    m_dotaz = std::make_unique<Dotaz>(Dotaz{zasoby.query(sql)});
    if (r.mesic > 0)
        m_dotaz->q.bindInteger(4, r.mesic);
    else
        m_dotaz->q.bindDate(4, r.den);
}

// Defined here because destroying the unique_ptr needs the complete Dotaz, which the header merely
// declares.
StavPolozky::~StavPolozky() = default;

// Works back from the stored state by subtracting the later movements. With 10 pieces worth 500
// now and 4 pieces worth 200 moved later, the result is 6 pieces, 300 and a price of 50.
Hodnoty StavPolozky::hodnoty(const PolozkaCeniku &p)
{
    if (!m_dotaz)
        return {p.mnozstvi, p.cena_skladova, p.Kcs_celkem};
    db::Query &q = m_dotaz->q;
    q.bindInteger(1, p.sklad);
    q.bindText(2, p.Nomenklatura);
    q.bindInteger(3, p.mat_sk);
    double mno = 0, kc = 0;
    if (q.next()) {
        mno = q.number(0);
        kc = q.number(1);
    }
    // Frees the statement for the bindings of the next item.
    q.reset();
    Hodnoty h;
    h.mnozstvi = p.mnozstvi - mno;
    h.kc = p.Kcs_celkem - kc;
    // With practically no quantity left there is nothing to divide by, so the stored price is
    // used. Such an item can therefore still pass the default lower price limit.
    h.cena = std::fabs(h.mnozstvi) > kNulaMnozstvi ? h.kc / h.mnozstvi : p.cena_skladova;
    return h;
}

// Tests on the item's own fields come first, since hodnoty may run a query. h is filled once they
// pass, so a caller may use it when the result is true.
bool chci_tu_vetu(const PolozkaCeniku &p, const Meze &m, const Zadani &z, StavPolozky &stav, Hodnoty &h)
{
    if (p.sklad < m.skladOd || p.sklad > m.skladDo || p.mat_sk < m.skupinaOd || p.mat_sk > m.skupinaDo)
        return false;
    // The item number must begin with the typed text in the same case, whereas the name may
    // contain it anywhere in either case.
    if (!prazdny(z.nomenklatura) && !p.Nomenklatura.startsWith(z.nomenklatura))
        return false;
    if (!prazdny(z.nazev) && !p.Nazev.toUpper().contains(z.nazev.toUpper()))
        return false;
    h = stav.hodnoty(p);
    // Zero is judged by the total value, not the quantity: 5 pieces worth 0 count as a zero state.
    // In a reconstruction the rebuilt value decides.
    if (z.stavy == Stavy::Nenulove && std::fabs(h.kc) < 0.001)
        return false;
    if (z.stavy == Stavy::Nulove && std::fabs(h.kc) > 0.001)
        return false;
    return udaj_souhlasi(h.mnozstvi, m.mnozstviOd, m.mnozstviDo) && udaj_souhlasi(h.cena, m.cenaOd, m.cenaDo)
           && udaj_souhlasi(h.kc, m.celkemOd, m.celkemDo);
}

// The range check matters to the functions below, which use the result as an index into kKlice and
// treat 0 as no key.
int klic(const QString &text)
{
    bool ok = false;
    const int k = text.trimmed().toInt(&ok);
    return ok && k >= 1 && k <= 7 ? k : 0;
}

QString tridici_pole(int k) { return k ? QString::fromLatin1(kKlice[k - 1].pole) : QString(); }
QString popis_trideni(int k) { return k ? QString::fromUtf8(kKlice[k - 1].trideni) : QString(); }
QString za_co_je_soucet(int k) { return k ? QString::fromUtf8(kKlice[k - 1].soucet) : QString(); }
QString nadpis_souctu(int k) { return k ? QString::fromUtf8(kKlice[k - 1].nadpis) : QString(); }

// The text that marks an item's sum group. The warehouse is padded to two digits, so 5 becomes
// "05", while the material group is not. Key 0 gives an empty text.
QString hodnota_pro_soucet(int k, const PolozkaCeniku &p, const Hodnoty &h)
{
    switch (k) {
    case 1: return QStringLiteral("%1").arg(p.sklad, 2, 10, QLatin1Char('0'));
    case 2: return QString::number(p.mat_sk);
    case 3: return p.Nomenklatura;
    case 4: return p.Nazev;
    case 5: return framework::desetinny_text(h.mnozstvi);
    case 6: return framework::desetinny_text(h.cena);
    case 7: return framework::desetinny_text(h.kc);
    default: return {};
    }
}

// Keys "2" and "1" give "TŘÍDĚNO:  mat.skupina  -  sklad". Fields without a valid key add nothing.
QString jak_je_to_tridene(const Zadani &z)
{
    QString s;
    for (const QString &t : z.trideni)
        s += popis_trideni(klic(t));
    return s.isEmpty() ? QStringLiteral("NETŘÍDĚNO") : QStringLiteral("TŘÍDĚNO:  ") + bezPosledniho(s, QStringLiteral("  -  "));
}

QString jake_jsou_tu_soucty(const Zadani &z)
{
    QString s;
    for (const QString &t : z.soucty)
        s += popis_trideni(klic(t));
    return s.isEmpty() ? QStringLiteral("BEZ  SOUČTŮ") : QStringLiteral("SOUČTY  ZA:  ") + bezPosledniho(s, QStringLiteral("  -  "));
}

QString jake_bylo_omezeni(const Zadani &z, const Meze &m)
{
    const QString konec = QStringLiteral(",  ");
    QString s;
    // A range is mentioned when at least one end was typed, and the other end shows its default: a
    // lower warehouse of 5 gives "sklad 5 až 99".
    auto rozsah = [&](const std::array<QString, 2> &pole, const char *nazev, const QString &od, const QString &do_) {
        if (!prazdny(pole[0]) || !prazdny(pole[1]))
            s += QString::fromUtf8(nazev) + od + QStringLiteral(" až ") + do_ + konec;
    };
    const auto cislo = [](double x) { return framework::desetinny_text(x); };
    rozsah(z.sklad, "sklad ", QString::number(m.skladOd), QString::number(m.skladDo));
    rozsah(z.skupina, "mat.skupina ", QString::number(m.skupinaOd), QString::number(m.skupinaDo));
    if (!prazdny(z.nomenklatura))
        s += QStringLiteral("nom. ") + z.nomenklatura + konec;
    if (!prazdny(z.nazev))
        s += QStringLiteral("název ") + z.nazev + konec;
    rozsah(z.mnozstvi, "množství ", cislo(m.mnozstviOd), cislo(m.mnozstviDo));
    rozsah(z.cena, "cena skl. ", cislo(m.cenaOd), cislo(m.cenaDo));
    rozsah(z.celkem, "celkem Kč ", cislo(m.celkemOd), cislo(m.celkemDo));
    if (z.stavy == Stavy::Nenulove)
        s += QStringLiteral("jen nenulové") + konec;
    else if (z.stavy == Stavy::Nulove)
        s += QStringLiteral("jen nulové") + konec;
    return s.isEmpty() ? QStringLiteral("BEZ  OMEZENÍ") : QStringLiteral("OMEZENÍ:  ") + bezPosledniho(s, konec);
}

// The month is tested first, and the current state gives an empty text. rok serves the month
// wording alone.
QString jaka_rekonstrukce(const Rekonstrukce &r, int rok)
{
    if (r.mesic > 0)
        return QStringLiteral("rekonstrukce ke konci účetního období %1/%2").arg(r.mesic).arg(rok);
    if (r.den.isValid())
        return QStringLiteral("rekonstrukce k ") + r.text;
    return {};
}

// Pads the part after the slash to three characters: "112" becomes "112/000" and "112/5" becomes
// "112/005". A longer part stays as it is, the maximum with 0 preventing a negative padding
// length.
QString upraveny_ucet(const QString &predpis)
{
    const QString t = predpis.trimmed();
    const qsizetype lomitko = t.indexOf(QLatin1Char('/'));
    if (lomitko < 0)
        return t + QStringLiteral("/000");
    const QString au = t.mid(lomitko + 1);
    return t.left(lomitko + 1) + QString(std::max<qsizetype>(0, 3 - au.size()), QLatin1Char('0')) + au;
}

// Rows of kind 0 are the asset accounts. Group 1 with "112/5" becomes "01112/005"; the fixed two
// digits in front are what ucet_skupiny cuts off again.
std::vector<QString> seznam_uctu(const std::vector<UcetniPredpis> &predpisy)
{
    std::vector<QString> ucty;
    for (const UcetniPredpis &p : predpisy)
        if (p.druh_poh == 0)
            ucty.push_back(QStringLiteral("%1").arg(p.mat_sk, 2, 10, QLatin1Char('0')) + upraveny_ucet(p.predpis));
    return ucty;
}

QString ucet_skupiny(const std::vector<QString> &ucty, int mat_sk)
{
    const QString skupina = QStringLiteral("%1").arg(mat_sk, 2, 10, QLatin1Char('0'));
    for (const QString &u : ucty)
        if (u.left(2) == skupina)
            return u.mid(2);
    return bez_uctu();
}

QString bez_uctu()
{
    return QStringLiteral("\?\?\?/\?\?\?");
}

// The rows hold values as they are in the chosen state, so readers of the table need not rebuild
// anything. Stopping returns before t.commit().
std::unique_ptr<db::WorkTable> napln_polozky(db::Database &zasoby, const Zadani &z, const Meze &m,
                                             const Rekonstrukce &r, bool polozkovy, const Prubeh &prubeh)
{
    using namespace db;
    const std::vector<FieldDef> pole = {
        autoinc("Pocitadlo"), smallint("sklad"), smallint("mat_sk"), alpha("Nomenklatura", 15), alpha("Nazev", 30),
        alpha("MJ", 8), amount("mnozstvi"), amount("cena_skladova"), amount("Kcs_celkem"),
        alpha("Udaj_pro_soucet_1", 30), alpha("Udaj_pro_soucet_2", 30), alpha("Udaj_pro_soucet_3", 30)};
    // Different texts can name the same key, such as "1" and "01", so a column is put into the
    // index just once.
    QStringList trideni;
    for (const QString &t : z.trideni)
        if (klic(t) && !trideni.contains(tridici_pole(klic(t))))
            trideni << tridici_pole(klic(t));
    // As the last key, the counter keeps items with equal sort values in the order they were
    // inserted.
    trideni << QStringLiteral("Pocitadlo");
    auto tabulka = std::make_unique<WorkTable>(zasoby, polozkovy ? QStringLiteral("CP") : QStringLiteral("CS"), pole,
                                               std::vector<IndexDef>{index1(), index(QStringLiteral("By_Tr1"), trideni)});
    StavPolozky stav(zasoby, r);
    const std::vector<PolozkaCeniku> vse = polozky(zasoby, QStringLiteral("Pocitadlo"));
    Transaction t(zasoby);
    Query q = zasoby.query(QStringLiteral("INSERT INTO %1(sklad, mat_sk, Nomenklatura, Nazev, MJ, mnozstvi, cena_skladova, "
                                          "Kcs_celkem, Udaj_pro_soucet_1, Udaj_pro_soucet_2, Udaj_pro_soucet_3) "
                                          "VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11)")
                               .arg(tabulka->name()));
    int n = 0;
    for (const PolozkaCeniku &p : vse) {
        // Called before an item is handled, so n starts at 0 and the last call reports one less
        // than the total.
        if (prubeh && !prubeh(n, int(vse.size())))
            return nullptr;
        ++n;
        Hodnoty h;
        if (!chci_tu_vetu(p, m, z, stav, h))
            continue;
        q.bindInteger(1, p.sklad);
        q.bindInteger(2, p.mat_sk);
        q.bindText(3, p.Nomenklatura);
        q.bindText(4, p.Nazev);
        q.bindText(5, p.MJ);
        q.bindNumber(6, h.mnozstvi);
        q.bindNumber(7, h.cena);
        q.bindNumber(8, h.kc);
        // Parameters 9 to 11 are the three sum texts; an unused sum field stores an empty one.
        for (int u = 0; u < 3; ++u)
            q.bindText(9 + u, hodnota_pro_soucet(klic(z.soucty[size_t(u)]), p, h));
        q.exec();
    }
    t.commit();
    return tabulka;
}

// Adds up values while the account stays the same. If groups 1 and 2 use 112/000, group 3 uses
// 131/000 and group 4 uses 112/000 again, three rows result, two of them for 112/000. The typed
// restrictions have no influence here, as the function does not receive them.
std::unique_ptr<db::WorkTable> napln_ucty(db::Database &zasoby, const Rekonstrukce &r, const std::vector<QString> &ucty,
                                          const Prubeh &prubeh)
{
    using namespace db;
    auto tabulka = std::make_unique<WorkTable>(
        zasoby, QStringLiteral("CU"), std::vector<FieldDef>{autoinc("Pocitadlo"), alpha("ucet", 7), amount("Kcs")},
        std::vector<IndexDef>{index1(), index("By_ucet", "ucet;Pocitadlo")});
    StavPolozky stav(zasoby, r);
    // Sorting by material group first keeps a group's items together; in another order one run
    // would fall apart into many rows.
    const std::vector<PolozkaCeniku> vse = polozky(zasoby, QStringLiteral("mat_sk, Nomenklatura, Pocitadlo"));
    Transaction t(zasoby);
    Query q = zasoby.query(QStringLiteral("INSERT INTO %1(ucet, Kcs) VALUES(?1, ?2)").arg(tabulka->name()));
    auto zapis = [&q](const QString &ucet, double kc) {
        // A run whose values cancel out leaves no row.
        if (std::fabs(kc) < 0.001)
            return;
        q.bindText(1, ucet);
        q.bindNumber(2, kc);
        q.exec();
    };
    // Means that no item has been read yet. It keeps the first item from closing a run that never
    // began, and an empty price list from writing a row.
    const QString znacka = QStringLiteral("xxxxxx");
    QString bezici = znacka;
    double soucet = 0;
    int n = 0;
    for (const PolozkaCeniku &p : vse) {
        if (prubeh && !prubeh(n, int(vse.size())))
            return nullptr;
        ++n;
        const QString ucet = ucet_skupiny(ucty, p.mat_sk);
        if (bezici != znacka && bezici != ucet) {
            zapis(bezici, soucet);
            soucet = 0;
        }
        soucet += stav.hodnoty(p).kc;
        bezici = ucet;
    }
    // The last run has no following account to close it, so it is written after the loop.
    if (bezici != znacka)
        zapis(bezici, soucet);
    t.commit();
    return tabulka;
}

} // namespace inventory::tisk_ceniku
