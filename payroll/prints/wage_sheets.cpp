/*
 * Collects a year's payroll data into a flat table for the printed wage sheet and reads it back in
 * print order, and also prepares the data for the second sheet and the staff lists.
 * nacti_mzdovy_list_1 turns cards, payslip rows and benefit rows into records whose Kod tells
 * their kind: 1 personal, 2 tax month, 3 child, 4 benefit, 5 note. ZapisListu stores them and
 * cti_mzdovy_list returns them sorted by worker and Kod. Both address the columns by their
 * position in poleListu, so the three must change together.
 */
#include "payroll/prints/wage_sheets.h"

#include "framework/base/texts.h"
#include "payroll/prints/item_statistics.h"
#include "payroll/prints/notes.h"
#include "platform/db/definitions.h"

#include <algorithm>
#include <cmath>

namespace payroll::tisky {

namespace {

// Cuts as well as pads, so the result is exactly sirka characters long. The child keys below are
// taken apart by fixed offsets and depend on that.
QString pevne(const QString &t, int sirka)
{
    return t.left(sirka).leftJustified(sirka, QLatin1Char(' '));
}

// Amounts within a thousandth of zero count as zero, so the residue of floating-point arithmetic
// does not make a month or benefit look filled.
bool nenula(double v)
{
    return std::abs(v) > 0.001;
}

// The order is a contract: ZapisListu binds by position counted from 1 and cti_mzdovy_list reads
// by position counted from 0. Hruba, for example, is parameter 15 and result column 14. Inserting
// a name in the middle shifts every number after it in both places. Pocitadlo is left out because
// the table numbers its rows itself.
const char *const poleListu[] = {
    "Kod", "Mesic", "Cislo_pracovnika", "Prijmeni", "Prijmeni_puvodni", "Jmeno", "Titul", "Ulice", "Bydliste", "PSC", "rc",
    "narozen", "pomer_od", "pomer_do", "Hruba", "Naturalni", "Poj_zam", "Socialni_zaklad", "Socialni_Kc", "Zdravotni_zaklad",
    "Zdravotni_Kc", "Dilci_zaklad", "Mzda_zaokrouhlena", "Dan_pred_slevou", "Sleva_poplatnik", "Sleva_invalidita",
    "Sleva_student", "Sleva_deti", "Danovy_bonus", "Dan_po_sleve", "jaka_dan", "Indikacni_udaje_o_diteti",
    "Hodnotove_udaje_o_diteti", "Dny_neod", "Kc_davky", "Socialni_davky", "text_ml", "misto_narozeni", "pohlavi",
    "rodinny_stav"};
constexpr int pocetPoli = int(std::size(poleListu));

// The statement appending one record; every field bound, unset ones as NULL.
class ZapisListu {
public:
    // Builds the INSERT once, with one placeholder for each name in poleListu, and zapis then runs
    // it for every record. The table name goes into the SQL text because a placeholder cannot
    // stand for a table.
    ZapisListu(db::Database &mzdy, const QString &tabulka)
    {
        QStringList jmena, mista;
        for (const char *p : poleListu) {
            jmena << QString::fromLatin1(p);
            mista << QStringLiteral("?");
        }
        m_q.emplace(mzdy, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabulka, jmena.join(QLatin1Char(',')),
                                                                              mista.join(QLatin1Char(','))));
    }
    void zapis(const VetaListu &v)
    {
        // All parameters start as NULL, so a field that the record's kind does not fill stays NULL
        // and nothing from the previous record carries over. The branches on kod then bind just
        // the fields belonging to that kind.
        db::Query &q = *m_q;
        for (int i = 1; i <= pocetPoli; ++i)
            q.bindNull(i);
        const auto text = [&](int i, const QString &t) {
            if (!t.isEmpty())
                q.bindText(i, t);
        };
        q.bindInteger(1, v.kod);
        // Personal records, children and notes belong to no month and keep NULL here.
        if (v.mesic > 0)
            q.bindInteger(2, v.mesic);
        q.bindInteger(3, v.cislo);
        text(4, v.prijmeni);
        text(6, v.jmeno);
        if (v.kod == 1) {
            text(5, v.prijmeni_puvodni);
            text(7, v.titul);
            text(8, v.ulice);
            text(9, v.bydliste);
            text(10, v.psc);
            text(11, v.rc);
            q.bindDate(12, v.narozen);
            text(13, v.pomer_od);
            text(14, v.pomer_do);
            text(38, v.misto_narozeni);
            text(39, v.pohlavi);
            text(40, v.rodinny_stav);
        } else if (v.kod == 2) {
            // The sixteen amounts must stand in the order of poleListu from Hruba to Dan_po_sleve,
            // since the loop binds them to parameters 15 to 30 by index alone.
            const double hodnoty[] = {v.hruba,       v.naturalni,        v.poj_zam,          v.socialni_zaklad, v.socialni,
                                      v.zdravotni_zaklad, v.zdravotni,   v.dilci_zaklad,     v.zaokrouhlena,    v.pred_slevou,
                                      v.sleva_poplatnik,  v.sleva_invalidita, v.sleva_student, v.sleva_deti,    v.bonus,
                                      v.po_sleve};
            for (int i = 0; i < 16; ++i)
                q.bindNumber(15 + i, hodnoty[i]);
            text(31, v.jaka_dan);
        } else if (v.kod == 3) {
            // Both texts are read by character position later, so their padding is part of the
            // data.
            q.bindTextAsIs(32, v.dite_indikace);
            q.bindTextAsIs(33, v.dite_castky);
        } else if (v.kod == 4) {
            q.bindNumber(34, v.dny_neod);
            q.bindNumber(35, v.kc_davky);
            text(36, v.davka_text);
        } else if (v.kod == 5) {
            text(37, v.text_ml);
        }
        q.exec();
    }

private:
    // Optional because the statement's text is put together in the constructor's body, after the
    // members have been initialised.
    std::optional<db::Query> m_q;
};

} // namespace

std::vector<db::FieldDef> poleMzdovehoListu()
{
    using namespace db;
    return {autoinc("Pocitadlo"),        smallint("Kod"),
            smallint("Mesic"),           integer("Cislo_pracovnika"),
            alpha("Prijmeni", 30),       alpha("Prijmeni_puvodni", 30),
            alpha("Jmeno", 20),          alpha("Titul", 15),
            alpha("Ulice", 30),          alpha("Bydliste", 30),
            alpha("PSC", 6),             alpha("rc", 13),
            date("narozen"),             alpha("pomer_od", 10),
            alpha("pomer_do", 10),       money("Hruba"),
            money("Naturalni"),          money("Poj_zam"),
            money("Socialni_zaklad"),    money("Socialni_Kc"),
            money("Zdravotni_zaklad"),   money("Zdravotni_Kc"),
            money("Dilci_zaklad"),       money("Mzda_zaokrouhlena"),
            money("Dan_pred_slevou"),    money("Sleva_poplatnik"),
            money("Sleva_invalidita"),   money("Sleva_student"),
            money("Sleva_deti"),         money("Danovy_bonus"),
            money("Dan_po_sleve"),       alpha("jaka_dan", 8),
            alpha("Indikacni_udaje_o_diteti", 93), alpha("Hodnotove_udaje_o_diteti", 84),
            money("Dny_neod"),           money("Kc_davky"),
            alpha("Socialni_davky", 60), memo("text_ml"),
            alpha("misto_narozeni", 50), alpha("pohlavi", 20),
            alpha("rodinny_stav", 20)};
}

// The two named indexes follow the two sort orders of cti_mzdovy_list. Kod right after the worker
// number puts the personal record first, then tax months, children, benefits and notes.
std::vector<db::IndexDef> indexyMzdovehoListu()
{
    const auto ix = [](const char *jmeno, const char *pole) {
        return db::IndexDef{QString::fromLatin1(jmeno), QString::fromLatin1(pole).split(QLatin1Char(';'))};
    };
    return {db::IndexDef{QStringLiteral("Index1"), {QStringLiteral("Pocitadlo")}, true, true},
            ix("By_cislo", "Cislo_pracovnika;Kod;Mesic;Pocitadlo"),
            ix("By_jmeno", "Prijmeni;Jmeno;Cislo_pracovnika;Kod;Mesic;Pocitadlo")};
}

// The match is exact; any code other than these three gives an empty text.
QString pohlavi_slovy(const QString &pohlavi)
{
    if (pohlavi == QStringLiteral("M"))
        return QStringLiteral("muž");
    if (pohlavi == QStringLiteral("Ž"))
        return QStringLiteral("žena");
    if (pohlavi == QStringLiteral("0"))
        return QStringLiteral("nezjištěno");
    return {};
}

// A blank status is settled first, whatever the sex. Otherwise both codes must be known: status
// "2" gives "vdaná" for "Ž" and "ženatý/vdaná" for "0", while an unlisted status or sex gives an
// empty text.
QString rodinny_stav_slovy(const QString &pohlavi, const QString &stav)
{
    if (stav.trimmed().isEmpty())
        return QStringLiteral("nezjištěn");
    struct Slova {
        const char *kod, *oba, *muz, *zena;
    };
    static const Slova slova[] = {{"1", "svobodný/á", "svobodný", "svobodná"},
                                  {"2", "ženatý/vdaná", "ženatý", "vdaná"},
                                  {"4", "rozvedený/á", "rozvedený", "rozvedená"},
                                  {"5", "ovdovělý/á", "ovdovělý", "ovdovělá"}};
    for (const Slova &s : slova) {
        if (stav != QLatin1String(s.kod))
            continue;
        if (pohlavi == QStringLiteral("M"))
            return QString::fromUtf8(s.muz);
        if (pohlavi == QStringLiteral("Ž"))
            return QString::fromUtf8(s.zena);
        if (pohlavi == QStringLiteral("0"))
            return QString::fromUtf8(s.oba);
        return {};
    }
    return {};
}

// Keeps three letters of a kind starting with z and four of any other, then adds a dot: "zálohová"
// becomes "zál." and "srážková" becomes "sráž.". A blank kind stays empty and gets no dot.
QString zkratka_dane(const QString &druh)
{
    if (druh.trimmed().isEmpty())
        return {};
    const bool z = druh.startsWith(QLatin1Char('z'), Qt::CaseInsensitive);
    return druh.left(z ? 3 : 4) + QLatin1Char('.');
}

// Decides whether the month gets a record at all. The kind of tax and od_pracovnika are not looked
// at, so a month holding nothing else is dropped.
bool DanovyMesic::jsou_hodnoty() const
{
    const double v[] = {hruba,           naturalni,        socialni_zaklad, socialni,    zdravotni_zaklad,
                        zdravotni,       dilci_zaklad,     zaokrouhlena,    pred_slevou, sleva_poplatnik,
                        sleva_invalidita, sleva_student,   sleva_deti,      zaporna_dan, po_sleve};
    return std::any_of(std::begin(v), std::end(v), nenula);
}

// Sorts one payslip row into the month's fields by its module. Values are assigned, not added, so
// a second row of the same module replaces the first. Modules not listed are ignored.
void DanovyMesic::pridej(const RadekListiny &r)
{
    const double h = r.Hodnota;
    switch (r.Modul) {
    case 2: hruba = h; break;
    case 3: naturalni = h; break;
    case 7: socialni = h; break;
    case 8: zdravotni = h; break;
    case 61: socialni_zaklad = h; break;
    case 62: zdravotni_zaklad = h; break;
    case 64: pred_slevou = h; break;
    case 65: sleva_deti = h; break;
    case 66: sleva_poplatnik = h; break;
    case 67: sleva_invalidita = h; break;
    case 68: sleva_student = h; break;
    case 63:
        dilci_zaklad = h;
        od_pracovnika = framework::castka_od_pracovnika(r.Poznamka);
        break;
    case 9:
        // The note of the tax row holds several fixed-position fields. Each length test makes sure
        // the field is there; with a shorter note the member keeps its earlier value.
        if (r.Poznamka.size() > 7)
            druh_dane = r.Poznamka.left(8);
        if (r.Poznamka.size() > 27)
            zaokrouhlena = std::trunc(cislo_z_poznamky(r.Poznamka, 19, 10));
        // A negative tax is a bonus and is kept apart: -1000 goes to zaporna_dan and leaves
        // po_sleve alone, and the written record then shows a bonus of 1000.
        if (h < 0)
            zaporna_dan = h;
        else
            po_sleve = h;
        break;
    default: break;
    }
}

// Reads twelve fields of seven characters, January first. Text that is too short or not a number
// yields 0 for the months concerned.
std::array<int, 12> mesicni_castky(const QString &text84)
{
    std::array<int, 12> out{};
    for (int m = 0; m < 12; ++m) {
        QString pole = text84.mid(m * 7, 7);
        // Zeros may stand before the minus sign, and toInt would reject such a field. Cutting at
        // the sign turns "000-200" into "-200".
        const int minus = pole.indexOf(QLatin1Char('-'));
        if (minus >= 0)
            pole = pole.mid(minus);
        out[size_t(m)] = pole.trimmed().toInt();
    }
    return out;
}

// The reverse of mesicni_castky. An amount needing more than seven characters cannot survive the
// round trip, because the reader steps by exactly seven.
QString mesicni_text(const std::array<int, 12> &castky)
{
    QString t;
    for (int c : castky)
        t += framework::ZeroPad(c, 7);
    return t;
}

// Keeps one text per child, sorted: a key of 149 characters (6 worker number, 30 surname, 20 first
// name, 93 from the note) followed by twelve monthly amounts. Rows with the same key add to the
// same entry. If a name or the child's details change during the year, the key differs and a
// second entry appears.
void SeznamDeti::pridej(const RadekListiny &r)
{
    const QString klic = framework::ZeroPad(r.Cislo_pracovnika, 6) + pevne(r.Prijmeni, 30) + pevne(r.Jmeno, 20) +
                         pevne(r.Poznamka.left(93), 93);
    // The search compares keys alone, since the amounts behind them change as rows arrive.
    // Zero-padding the worker number makes text order agree with numeric order.
    auto it = std::lower_bound(m_polozky.begin(), m_polozky.end(), klic,
                               [](const QString &p, const QString &k) { return p.left(DelkaKlice) < k; });
    // A new child starts with 84 zeros, which read back as twelve zero amounts.
    if (it == m_polozky.end() || it->left(DelkaKlice) != klic)
        it = m_polozky.insert(it, klic + QString(84, QLatin1Char('0')));
    std::array<int, 12> castky = mesicni_castky(it->mid(DelkaKlice));
    // Adds to the month, so several rows of one child in one month are summed. The fraction is
    // dropped, and a month outside 1 to 12 leaves the amounts unchanged.
    if (r.Mesic >= 1 && r.Mesic <= 12)
        castky[size_t(r.Mesic - 1)] += int(std::trunc(cislo_z_poznamky(r.Poznamka, 94, 7)));
    *it = klic + mesicni_text(castky);
}

// Fills the table in three passes: cards with their notes, payslip rows giving tax months and
// children, and benefit rows. Returns false as soon as the progress callback does, and so never
// reaches the commit. Without a callback it runs to the end.
bool nacti_mzdovy_list_1(db::Database &mzdy, const QString &tabulka, const Meze &meze, bool proplacime_davky,
                         const PrubehListu &prubeh)
{
    const auto dale = [&](const QString &krok, int pozice, int pocet) { return !prubeh || prubeh(krok, pozice, pocet); };
    db::Transaction tr(mzdy);
    ZapisListu zapis(mzdy, tabulka);

    // Personal data and notes.
    const QString krokKarty = QStringLiteral("Čtu  osobní  karty.");
    if (!dale(krokKarty, 0, 0))
        return false;
    const Podminka p = podminka_vyberu(meze, QStringLiteral("Cislo"));
    const auto karty = mzdy.select(QStringLiteral("SELECT Cislo, Prijmeni, Prijmeni_puvodni, Jmeno, Titul, Ulice, Bydliste, PSC, rc, "
                                                  "narozen, pomer_od, pomer_do, Misto_narozeni, CSSZ102, CSSZ103, Text_ml "
                                                  "FROM Os_karty WHERE %1 ORDER BY rowid")
                                       .arg(p.sql),
                                   p.params);
    int n = 0;
    for (const db::Record &k : karty) {
        if (!dale(krokKarty, n++, int(karty.size())))
            return false;
        VetaListu v;
        v.kod = 1;
        v.cislo = k.value(0).toInt();
        v.prijmeni = k.value(1).toString();
        v.prijmeni_puvodni = k.value(2).toString();
        v.jmeno = k.value(3).toString();
        v.titul = k.value(4).toString();
        // Street and town are cut to the 30 characters of their columns.
        v.ulice = k.value(5).toString().left(30);
        v.bydliste = k.value(6).toString().left(30);
        v.psc = k.value(7).toString();
        v.rc = k.value(8).toString();
        v.narozen = k.value(9).toDate();
        v.pomer_od = datum_karty(k.value(10).toDate());
        v.pomer_do = datum_karty(k.value(11).toDate());
        v.misto_narozeni = k.value(12).toString();
        const QString pohlavi = k.value(13).toString();
        v.pohlavi = pohlavi_slovy(pohlavi);
        v.rodinny_stav = rodinny_stav_slovy(pohlavi, k.value(14).toString());
        zapis.zapis(v);
        const QString poznamka = k.value(15).toString();
        if (!poznamka.trimmed().isEmpty()) {
            VetaListu t;
            t.kod = 5;
            t.cislo = v.cislo;
            t.prijmeni = v.prijmeni;
            t.jmeno = v.jmeno;
            t.text_ml = poznamka;
            zapis.zapis(t);
        }
    }

    // Tax months and children, one pass over the rows ordered by worker and month.
    if (!dale(QStringLiteral("Sumarizuji  daňové  hodnoty."), 0, 0))
        return false;
    // The order by worker and month is essential: the loop below closes a month when either value
    // changes, so unsorted rows would split one month into several records.
    const SjednoceniMesicu s = sjednoceni_obdobi(mzdy, Rodina::Listin, 1, 12, meze, QStringLiteral("(1=1)"),
                                                 QStringLiteral(" order by cislo_pracovnika,mesic"));
    const QString krokDane = QStringLiteral("Čtu  daňové  údaje  z  výplatních  listin.");
    if (!dale(krokDane, 0, 0))
        return false;
    const auto radky = nacti_radky(mzdy, s, [&](int pozice, int pocet) { return dale(krokDane, pozice, pocet); });
    if (!radky)
        return false;
    SeznamDeti deti;
    DanovyMesic mesic;
    // A worker number of -1 means that no month is open yet, so the first change of group writes
    // nothing.
    int cislo = -1, mes = -1;
    QString prijmeni, jmeno;
    const auto zapis_mesic = [&] {
        if (cislo < 0 || !mesic.jsou_hodnoty())
            return;
        VetaListu v;
        v.kod = 2;
        v.cislo = cislo;
        v.mesic = mes;
        v.prijmeni = prijmeni;
        v.jmeno = jmeno;
        v.hruba = mesic.hruba;
        v.naturalni = mesic.naturalni;
        // The contribution is what remains of the partial tax base: with a base of 40000, a gross
        // wage of 30000, no income in kind and 800 in od_pracovnika, it is 9200.
        v.poj_zam = mesic.dilci_zaklad - mesic.hruba - mesic.naturalni - mesic.od_pracovnika;
        v.socialni_zaklad = mesic.socialni_zaklad;
        v.socialni = mesic.socialni;
        v.zdravotni_zaklad = mesic.zdravotni_zaklad;
        v.zdravotni = mesic.zdravotni;
        v.dilci_zaklad = mesic.dilci_zaklad;
        v.zaokrouhlena = mesic.zaokrouhlena;
        v.pred_slevou = mesic.pred_slevou;
        v.sleva_poplatnik = mesic.sleva_poplatnik;
        v.sleva_invalidita = mesic.sleva_invalidita;
        v.sleva_student = mesic.sleva_student;
        v.sleva_deti = mesic.sleva_deti;
        v.bonus = -mesic.zaporna_dan;
        v.po_sleve = mesic.po_sleve;
        v.jaka_dan = zkratka_dane(mesic.druh_dane);
        zapis.zapis(v);
    };
    for (const RadekListiny &r : *radky) {
        if (r.Cislo_pracovnika != cislo || r.Mesic != mes) {
            // The finished month has to be written before its values are reset and the new worker
            // and month are taken over.
            zapis_mesic();
            mesic = DanovyMesic{};
            cislo = r.Cislo_pracovnika;
            mes = r.Mesic;
        }
        // Child rows are gathered for the whole year, not by month, and are written after the
        // loop. They still take part in the change of month above.
        if (r.Modul == 88)
            deti.pridej(r);
        else
            mesic.pridej(r);
        // Names are taken over after the check for a new group; any earlier, and the month just
        // closed would be written under the next worker's name.
        prijmeni = r.Prijmeni;
        jmeno = r.Jmeno;
    }
    // No further row follows to close the last month, so it is written here.
    zapis_mesic();

    // Takes the key apart at the offsets SeznamDeti::pridej used to build it: number at 0, surname
    // at 6, first name at 36, child at 56, amounts at 149. Names lose their padding, the child's
    // two texts keep it.
    for (const QString &e : deti.polozky()) {
        VetaListu v;
        v.kod = 3;
        v.cislo = e.left(6).toInt();
        v.prijmeni = e.mid(6, 30).trimmed();
        v.jmeno = e.mid(36, 20).trimmed();
        v.dite_indikace = e.mid(56, 93);
        v.dite_castky = e.mid(149, 84);
        zapis.zapis(v);
    }

    // Social benefits.
    if (!dale(QStringLiteral("Sumarizuji  údaje  o  sociálních  dávkách."), 0, 0))
        return false;
    const SjednoceniMesicu sd = sjednoceni_obdobi(mzdy, Rodina::Hrube, 1, 12, meze, QStringLiteral("(modul=4)"), QString());
    const QString krokDavky = QStringLiteral("Čtu  údaje  o  sociálních  dávkách.");
    if (!dale(krokDavky, 0, 0))
        return false;
    const std::vector<RadekHrubych> davky = nacti_hrube_radky(mzdy, sd);
    n = 0;
    for (const RadekHrubych &h : davky) {
        // Progress is reported, and a cancel noticed, at every 25th row.
        if (n % 25 == 0 && !dale(krokDavky, n, int(davky.size())))
            return false;
        ++n;
        // When proplacime_davky is set, benefits without an amount are left out; otherwise they
        // are written too, with their days. Each remaining row becomes its own record, with no
        // summing.
        if (proplacime_davky && !nenula(h.Kc_cel))
            continue;
        VetaListu v;
        v.kod = 4;
        v.mesic = h.Mesic;
        v.cislo = h.Cislo_pracovnika;
        v.prijmeni = h.Prijmeni;
        v.jmeno = h.Jmeno;
        v.dny_neod = h.Dny_neod;
        v.kc_davky = h.Kc_cel;
        v.davka_text = h.Text;
        zapis.zapis(v);
    }
    tr.commit();
    return true;
}

std::vector<VetaListu> cti_mzdovy_list(db::Database &mzdy, const QString &tabulka, Trideni t)
{
    // The worker number follows the names so that namesakes do not mix: two called Černá Jana with
    // numbers 3 and 5 come out as two separate blocks. Pocitadlo settles ties by the order of
    // writing.
    const QString poradi = t == Trideni::Abecedne
                               ? QStringLiteral("Prijmeni COLLATE NOCASE, Jmeno COLLATE NOCASE, Cislo_pracovnika, Kod, Mesic, Pocitadlo")
                               : QStringLiteral("Cislo_pracovnika, Kod, Mesic, Pocitadlo");
    QStringList jmena;
    for (const char *p : poleListu)
        jmena << QString::fromLatin1(p);
    db::Query q(mzdy, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(jmena.join(QLatin1Char(',')), tabulka, poradi));
    std::vector<VetaListu> out;
    while (q.next()) {
        VetaListu v;
        v.kod = int(q.integer(0));
        v.mesic = int(q.integer(1));
        v.cislo = int(q.integer(2));
        v.prijmeni = q.text(3);
        v.prijmeni_puvodni = q.text(4);
        v.jmeno = q.text(5);
        v.titul = q.text(6);
        v.ulice = q.text(7);
        v.bydliste = q.text(8);
        v.psc = q.text(9);
        v.rc = q.text(10);
        v.narozen = q.date(11);
        v.pomer_od = q.text(12);
        v.pomer_do = q.text(13);
        // Pointers in the same order as the values in ZapisListu::zapis; here they take result
        // columns 14 to 29.
        double *hodnoty[] = {&v.hruba,        &v.naturalni,        &v.poj_zam,       &v.socialni_zaklad, &v.socialni,
                             &v.zdravotni_zaklad, &v.zdravotni,    &v.dilci_zaklad,  &v.zaokrouhlena,    &v.pred_slevou,
                             &v.sleva_poplatnik,  &v.sleva_invalidita, &v.sleva_student, &v.sleva_deti,  &v.bonus,
                             &v.po_sleve};
        for (int i = 0; i < 16; ++i)
            *hodnoty[i] = q.number(14 + i);
        v.jaka_dan = q.text(30);
        v.dite_indikace = q.text(31);
        v.dite_castky = q.text(32);
        v.dny_neod = q.number(33);
        v.kc_davky = q.number(34);
        v.davka_text = q.text(35);
        v.text_ml = q.text(36);
        v.misto_narozeni = q.text(37);
        v.pohlavi = q.text(38);
        v.rodinny_stav = q.text(39);
        out.push_back(std::move(v));
    }
    return out;
}

// Reports missing monthly tables, two for each month, as text for the user. An empty result means
// that all 24 exist.
QString kontrola_souboru_roku(db::Database &mzdy)
{
    QString t;
    for (int m = 1; m <= 12; ++m) {
        if (!mzdy.tableExists(hrube(m)))
            t += QStringLiteral("\n- nebyl nalezen soubor \"HRUBE%1.DB\"").arg(dve_cislice(m));
        if (!mzdy.tableExists(listina(m)))
            t += QStringLiteral("\n- nebyl nalezen soubor \"LISTIN%1.DB\".\n").arg(dve_cislice(m));
    }
    return t;
}

// Sorting by Mod_sl and then month brings a payslip column's rows together in calendar order. The
// filter drops modules 61 to 68 and 88, which feed the first sheet's tax months and children.
SjednoceniMesicu dotaz_mzdoveho_listu_2(db::Database &mzdy, const Meze &meze, Trideni t)
{
    return sjednoceni_obdobi(mzdy, Rodina::Listin, 1, 12, meze, QStringLiteral("((modul<=55) or (modul=71) or (modul=90))"),
                             razeni(t, QStringLiteral("Mod_sl,mesic,Pocitadlo")));
}

// Writes no leading zeros, as in 31.5.2024; an invalid date becomes an empty text, which the
// functions below take as no date.
QString datum_karty(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
}

namespace {

// Month and year of a "d.m.yyyy" text; false for a blank one.
bool mesic_a_rok(const QString &datum, int &mesic, int &rok)
{
    // Three parts are required, so an incomplete date is refused like a blank one, and then both
    // outputs stay untouched. "31.5.2024" gives 5 and 2024.
    const QStringList c = datum.trimmed().split(QLatin1Char('.'));
    if (datum.trimmed().isEmpty() || c.size() < 3)
        return false;
    mesic = c[1].toInt();
    rok = c[2].left(4).toInt();
    return true;
}

} // namespace

// Compares whole months and ignores days. An end of 31.5.2024 still counts for May 2024 but not
// for June, and a start on any day of May counts for May. A missing start means the employment has
// begun, a missing end that it goes on.
bool pracovni_pomer_trva(const QString &od, const QString &do_, int mesic, int rok)
{
    int m = 0, r = 0;
    const bool zacal = !mesic_a_rok(od, m, r) || r < rok || (r == rok && m <= mesic);
    const bool netrval = mesic_a_rok(do_, m, r) && !(r > rok || (r == rok && m >= mesic));
    return zacal && !netrval;
}

// Builds the mark printed after a name: "31.5.2024" gives "   *05*", and no end date gives
// nothing.
QString Mesic_ukonceni(const QString &do_)
{
    int m = 0, r = 0;
    if (!mesic_a_rok(do_, m, r))
        return {};
    return QStringLiteral("   *") + framework::ZeroPad(m, 2) + QLatin1Char('*');
}

// Blank input means no month filter, and 13 or more is an error. Text that is not a number becomes
// month 0, which differs from no filter: karty_seznamu still applies it.
io::Result<std::optional<int>> mesic_seznamu(const QString &edit)
{
    if (edit.trimmed().isEmpty())
        return std::optional<int>();
    bool ok = false;
    const int m = edit.trimmed().toInt(&ok);
    if (ok && m >= 13)
        return io::Result<std::optional<int>>::failure(QStringLiteral("Zadali jste chybný měsíc."));
    return std::optional<int>(ok ? m : 0);
}

std::vector<KartaSeznamu> karty_seznamu(db::Database &mzdy, const Meze &meze, Trideni t, std::optional<int> mesic, int rok)
{
    const Podminka p = podminka_vyberu(meze, QStringLiteral("cislo"));
    const QString poradi = t == Trideni::Abecedne ? QStringLiteral(" order by Prijmeni,Jmeno,cislo,Pocitadlo")
                                                  : QStringLiteral(" order by cislo,Pocitadlo");
    std::vector<KartaSeznamu> out;
    for (const db::Record &r : mzdy.select(QStringLiteral("select Cislo, Prijmeni, Jmeno, Titul, Ulice, Bydliste, PSC, rc, narozen, "
                                                          "pomer_od, pomer_do, Sazba_OT from Os_karty where %1%2")
                                               .arg(p.sql, poradi),
                                           p.params)) {
        KartaSeznamu k;
        k.cislo = r.value(0).toInt();
        k.prijmeni = r.value(1).toString();
        k.jmeno = r.value(2).toString();
        k.titul = r.value(3).toString();
        k.ulice = r.value(4).toString();
        k.bydliste = r.value(5).toString();
        k.psc = r.value(6).toString();
        k.rc = r.value(7).toString();
        k.narozen = datum_karty(r.value(8).toDate());
        k.pomer_od = datum_karty(r.value(9).toDate());
        k.pomer_do = datum_karty(r.value(10).toDate());
        k.sazba_ot = r.value(11).toDouble();
        // Without a month every selected card is kept and rok plays no part. The test for a
        // missing month must come first, because *mesic may be read only when a value is present.
        if (!mesic || pracovni_pomer_trva(k.pomer_od, k.pomer_do, *mesic, rok))
            out.push_back(k);
    }
    return out;
}

} // namespace payroll::tisky
