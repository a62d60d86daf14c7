/*
 * Turns the texts of one entry panel into a list of findings, computed label texts and the enabled
 * state of its fields, without touching the screen. Proved_kontrolu_a_vypocty builds a Kontrola
 * for a single run, the panel number picks one pNN method, and that method fills vysledek through
 * the small shared helpers. Reads go through text() and povoleno(), which prefer what the run has
 * already written over what came in. The order of calls therefore decides both the order of the
 * findings and the values later steps see.
 */
#include "livestock/movements/entry_checks.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "livestock/data/dates.h"
#include "livestock/movements/entry_selection.h"

#include <algorithm>
#include <cmath>

namespace livestock {

namespace {

using framework::neprazdny;

// The text is tested before it is converted, and on failure *cislo stays as it was, so callers
// must look at the return value first.
bool cislo_textu(const QString &text, double *cislo)
{
    if (!framework::platne_cislo(text))
        return false;
    *cislo = framework::na_realne_cislo(text);
    return true;
}

// One run of a panel's check: the findings and what it writes, over the fields as they stand.
class Kontrola {
public:
    Kontrola(const VstupKontroly &v, const KontextKontroly &k)
        : m_v(v)
        , m_k(k)
    {
    }

    VysledekKontroly vysledek;

    // A text written in this run wins over the one on the screen, even when it is empty, hence
    // contains() and not a test of the value. If p13 disables Edit24 while it still shows 250,
    // celkem() already reads it as blank.
    QString text(const QString &nazev) const
    {
        return vysledek.texty.contains(nazev) ? vysledek.texty.value(nazev) : m_v.text(nazev);
    }
    bool prazdne(const QString &nazev) const { return !neprazdny(text(nazev)); }
    // Same precedence as text(): a decision made by povol() in this run outweighs the state the
    // field had on the screen.
    bool povoleno(const QString &nazev) const
    {
        return vysledek.povoleni.contains(nazev) ? vysledek.povoleni.value(nazev) : !m_v.zakazana.contains(nazev);
    }
    void chyba(const QString &t) { vysledek.chyby << t; }
    void jeli_prazdne(const QString &nazev, const QString &t)
    {
        if (prazdne(nazev))
            chyba(t);
    }

    // Only a month after the entered one is a finding, and it takes two lines of the list. With
    // month 4 being entered, a date in May is refused here, while one in March passes and is left
    // to the question asked at saving.
    void datum(const QString &nazev)
    {
        if (prazdne(nazev)) {
            chyba(QStringLiteral("Nezadali jste datum."));
            return;
        }
        const QDate d = text_na_datum(text(nazev).trimmed());
        if (d.isValid() && d.month() > m_k.zadavany_mesic) {
            chyba(QStringLiteral("Datum větší než"));
            chyba(QStringLiteral("   účtovaný měsíc"));
        }
    }
    void doklad(const QString &nazev) { jeli_prazdne(nazev, QStringLiteral("Zadejte číslo dokladu.")); }
    // The field is required for a movement row that je_UE accepts and must stay blank for the
    // others, so a leftover text is a finding too.
    void registr(const QString &nazev)
    {
        if (je_UE(m_k.radek_kategorie)) {
            jeli_prazdne(nazev, QStringLiteral("Zadejte \"odkud-kam\"."));
        } else if (!prazdne(nazev)) {
            chyba(QStringLiteral("Nezadávat \"odkud-kam\"."));
        }
    }
    // Tests the chosen stable against the target category. Callers use it only while the target
    // stable box is blank, which is when the animals stay in the chosen stable. An unknown
    // category adds a message to hlasky besides the finding.
    void stanice_povolena(const QString &kombo)
    {
        if (!Staj_povolena(m_k.c, cislo_polozky(text(kombo)), m_k.staj, &vysledek.hlasky)) {
            chyba(QStringLiteral("Kategorie ") + text(kombo).left(3) + QStringLiteral(" nemá"));
            chyba(QStringLiteral("   povolenou stáj ") + QString::number(m_k.staj) + QLatin1Char('.'));
        }
    }
    // The count label is compared as text, so exactly "0" means that no animal is picked.
    void zvire(const QString &pocet)
    {
        if (text(pocet) == QLatin1String("0"))
            chyba(QStringLiteral("Zadejte zvíře."));
    }
    // Disabling also writes an empty text, so the later steps of the same run no longer count the
    // old content.
    void povol(const QString &nazev, bool ano)
    {
        vysledek.povoleni.insert(nazev, ano);
        if (!ano)
            vysledek.texty.insert(nazev, QString());
    }
    // Call it after povol(), because the quantities are read through text(). The amount is kept
    // twice: as a number for the save and as label text for the screen.
    void celkem(const QString &kusy, const QString &kg, const QString &cena, const QString &stitek)
    {
        vysledek.kc_pohybu = kc_pohybu(cena_za_kus(m_k.radek_kategorie), text(kusy), text(kg), text(cena));
        vysledek.texty.insert(stitek, framework::cislo_na_text(0, 2, vysledek.kc_pohybu));
    }

    void p11()
    {
        datum(QStringLiteral("Edit1"));
        doklad(QStringLiteral("Edit2"));
        // A disabled field can't be filled in by the keeper, so it is demanded only while it is
        // enabled.
        if (povoleno(QStringLiteral("Edit3")))
            jeli_prazdne(QStringLiteral("Edit3"), QStringLiteral("Zadejte kusy."));
        if (povoleno(QStringLiteral("Edit4")))
            jeli_prazdne(QStringLiteral("Edit4"), QStringLiteral("Zadejte kilogramy."));
        jeli_prazdne(QStringLiteral("Edit5"), QStringLiteral("Zadejte cenu."));
        registr(QStringLiteral("Edit7"));
        celkem(QStringLiteral("Edit3"), QStringLiteral("Edit4"), QStringLiteral("Edit5"), QStringLiteral("Label13"));
    }
    void p12()
    {
        datum(QStringLiteral("Edit11"));
        doklad(QStringLiteral("Edit12"));
        jeli_prazdne(QStringLiteral("Edit13"), QStringLiteral("Zadejte koruny."));
    }
    void p13()
    {
        const QString kombo = QStringLiteral("ComboBox1");
        datum(QStringLiteral("Edit21"));
        doklad(QStringLiteral("Edit22"));
        jeli_prazdne(QStringLiteral("Edit23"), QStringLiteral("Zadejte kusy."));
        jeli_prazdne(QStringLiteral("Edit25"), QStringLiteral("Zadejte cenu."));
        if (!prazdne(kombo)) {
            const int cil = cislo_polozky(text(kombo));
            // testuj_zadavane_kilogramy_13
            const bool bez_kg = cena_za_kus(m_k.radek_kategorie) && m_k.c.Jaka_je_cena(cil) == 1;
            // Kilograms are closed when the source category is priced per piece and the target's
            // price code is 1; in the other cases they are open and required.
            povol(QStringLiteral("Edit24"), !bez_kg);
            if (!bez_kg)
                jeli_prazdne(QStringLiteral("Edit24"), QStringLiteral("Nezadali jste kilogramy."));
            // With a target stable picked in ComboBox2 the chosen stable no longer matters, so
            // neither this test nor the existence test below is made.
            if (prazdne(QStringLiteral("ComboBox2")))
                stanice_povolena(kombo);
        } else {
            chyba(QStringLiteral("Zadejte novou kategorii."));
        }
        if (!prazdne(kombo) && prazdne(QStringLiteral("ComboBox2")) && !m_k.c.Staj_existuje(m_k.staj))
            chyba(QStringLiteral("Stáj číslo ") + QString::number(m_k.staj) + QStringLiteral(" neexistuje."));
        // Inventory numbers are examined only when the target's evidence code is not 1 and the
        // memo holds some lines; an empty memo is no finding here.
        if (!prazdne(kombo) && m_k.c.Jaka_je_evidence(cislo_polozky(text(kombo))) != 1 && !m_v.memo.isEmpty())
            inventarni_cisla();
        celkem(QStringLiteral("Edit23"), QStringLiteral("Edit24"), QStringLiteral("Edit25"), QStringLiteral("Label44"));
    }
    // Works in three passes: convert the lines, compare them with one another, then look them up
    // among the numbers in use. Each number keeps its line index, so messages can quote the text
    // as typed.
    void inventarni_cisla()
    {
        // A pasted line that is no number is a finding of its own and takes no part in the rest.
        std::vector<std::pair<int, double>> cisla;
        for (int i = 0; i < m_v.memo.size(); ++i) {
            double x = 0;
            if (cislo_textu(m_v.memo[i], &x))
                cisla.emplace_back(i, x);
            else
                chyba(QStringLiteral("ř. %1: chyba zadání.").arg(i + 1));
        }
        // Each pair is compared once, so a number entered three times gives three findings. The
        // tolerance is there because the numbers are doubles.
        for (size_t i = 0; i < cisla.size(); ++i)
            for (size_t j = i + 1; j < cisla.size(); ++j)
                if (std::fabs(cisla[i].second - cisla[j].second) < 0.001)
                    chyba(QStringLiteral("Opakování IČ ") + m_v.memo[cisla[i].first] + QLatin1Char('.'));
        for (const auto &[i, x] : cisla)
            if (m_k.cisla.obsahuje(x))
                chyba(QStringLiteral("IČ ") + m_v.memo[i] + QStringLiteral(" již existuje."));
    }
    void p14()
    {
        datum(QStringLiteral("Edit31"));
        doklad(QStringLiteral("Edit32"));
        jeli_prazdne(QStringLiteral("Edit33"), QStringLiteral("Zadejte kusy."));
        if (povoleno(QStringLiteral("Edit34")))
            jeli_prazdne(QStringLiteral("Edit34"), QStringLiteral("Zadejte kilogramy."));
        jeli_prazdne(QStringLiteral("Edit35"), QStringLiteral("Zadejte cenu."));
        jeli_prazdne(QStringLiteral("ComboBox3"), QStringLiteral("Zadejte novou stáj."));
        celkem(QStringLiteral("Edit33"), QStringLiteral("Edit34"), QStringLiteral("Edit35"), QStringLiteral("Label60"));
    }
    // Rows and columns count from 1 as on the grid; the array has a spare row 0 and column 0 so
    // that no index needs shifting.
    const QString &bunka(int r, int s) const { return m_v.mrizka[r][s]; }
    void p21()
    {
        // The totals are blanked first, so a grid that fails the check below doesn't keep showing
        // sums from an earlier state.
        for (const char *s : {"Label74", "Label77", "Label79"})
            vysledek.texty.insert(QString::fromLatin1(s), QString());
        datum(QStringLiteral("Edit41"));
        doklad(QStringLiteral("Edit42"));
        odkud_kam_21();
        mrizka_21();
    }
    // Edit44 speaks for the whole document, column 4 for a single row. When the origin is required
    // and Edit44 is blank, every row with an animal number needs its own: with numbers in rows 1
    // and 2 and column 4 filled only in row 1, row 2 is reported. When it isn't required, both
    // places must be blank.
    void odkud_kam_21()
    {
        const bool ue = je_UE(m_k.radek_kategorie);
        if (!ue && !prazdne(QStringLiteral("Edit44")))
            chyba(QStringLiteral("Nezadávat \"odkud-kam\"."));
        if (ue && !prazdne(QStringLiteral("Edit44")))
            return;
        for (int r = 1; r <= kRadkuMrizky; ++r) {
            const bool chybi = ue ? neprazdny(bunka(r, 1)) && !neprazdny(bunka(r, 4)) : neprazdny(bunka(r, 4));
            if (chybi) {
                chyba(ue ? QStringLiteral("Zadejte \"odkud\".") : QStringLiteral("Nezadávat \"odkud\"."));
                chyba(QStringLiteral("   pro řádek ") + QString::number(r));
            }
        }
    }
    // A row passes when columns 1 to 3 are all blank, or when number and price are both there and
    // kilograms follow the pricing: forbidden per piece, required per kilogram. The two kilogram
    // cases add their own finding, and mrizka_21() then adds the general one for the same row.
    bool radek_string_ok(int r)
    {
        if (!neprazdny(bunka(r, 1)) && !neprazdny(bunka(r, 2)) && !neprazdny(bunka(r, 3)))
            return true;
        if (!neprazdny(bunka(r, 1)) || !neprazdny(bunka(r, 3)))
            return false;
        if (cena_za_kus(m_k.radek_kategorie) && neprazdny(bunka(r, 2))) {
            chyba(QStringLiteral("ř. %1: nelze zadávat kg.").arg(r));
            return false;
        }
        if (!cena_za_kus(m_k.radek_kategorie) && !neprazdny(bunka(r, 2))) {
            chyba(QStringLiteral("ř. %1: musíte zadat též kg.").arg(r));
            return false;
        }
        return true;
    }
    void mrizka_21()
    {
        bool prazdny = true;
        for (int r = 1; r <= kRadkuMrizky; ++r)
            for (int s = 1; s <= 6; ++s)
                prazdny = prazdny && !neprazdny(bunka(r, s));
        if (prazdny) {
            chyba(QStringLiteral("Zadejte údaje o zvířatech."));
            return;
        }
        // Remembers how many findings the date, document and origin checks left, so that only
        // errors of the grid itself hold back the totals.
        const auto pred = vysledek.chyby.size();
        bool spatny = false;
        for (int r = 1; r <= kRadkuMrizky; ++r) {
            if (!radek_string_ok(r)) {
                chyba(QStringLiteral("ř. %1: chyba zadání.").arg(r));
                spatny = true;
            }
        }
        // Numbers are compared only once every row is complete; until then the list shows just the
        // incomplete rows.
        if (!spatny) {
            std::vector<std::pair<int, double>> cisla;
            for (int r = 1; r <= kRadkuMrizky; ++r) {
                double x = 0;
                if (!neprazdny(bunka(r, 1)))
                    continue;
                if (cislo_textu(bunka(r, 1), &x))
                    cisla.emplace_back(r, x);
                else
                    chyba(QStringLiteral("ř. %1: chyba zadání.").arg(r));
            }
            for (size_t i = 0; i < cisla.size(); ++i)
                for (size_t j = i + 1; j < cisla.size(); ++j)
                    if (std::fabs(cisla[i].second - cisla[j].second) < 0.001)
                        chyba(QStringLiteral("Opakování IČ ") + framework::desetinny_text(cisla[i].second)
                              + QLatin1Char('.'));
            for (const auto &[r, x] : cisla)
                if (m_k.cisla.obsahuje(x))
                    chyba(QStringLiteral("IČ ") + framework::desetinny_text(x) + QStringLiteral(" již existuje."));
        }
        // A finding added since pred means the cells can't be summed, and the labels stay blank as
        // p21() left them.
        if (vysledek.chyby.size() != pred)
            return;
        // Sumarizuj_StringGrid1
        int kusy = 0, kg = 0;
        double cena = 0;
        // Rows without an animal number don't count. Two animals with 200 and 250 kg give 2 in
        // Label74 and, when priced per kilogram, 450 in Label79.
        for (int r = 1; r <= kRadkuMrizky; ++r) {
            if (!neprazdny(bunka(r, 1)))
                continue;
            ++kusy;
            cena += framework::na_realne_cislo(bunka(r, 3));
            kg += framework::na_cele_cislo(bunka(r, 2));
        }
        vysledek.texty.insert(QStringLiteral("Label74"), QString::number(kusy));
        vysledek.texty.insert(QStringLiteral("Label77"), framework::desetinny_text(cena));
        if (!cena_za_kus(m_k.radek_kategorie))
            vysledek.texty.insert(QStringLiteral("Label79"), QString::number(kg));
    }
    void p22()
    {
        datum(QStringLiteral("Edit51"));
        doklad(QStringLiteral("Edit52"));
        zvire(QStringLiteral("Label96"));
        registr(QStringLiteral("Edit54"));
    }
    void p23()
    {
        doklad(QStringLiteral("Edit61"));
        zvire(QStringLiteral("Label173"));
        const int kg = framework::na_cele_cislo(text(QStringLiteral("Edit62")));
        const double cena = framework::na_realne_cislo(text(QStringLiteral("Edit63")));
        // Both values are tested as numbers, so a typed 0 is reported as well. The product goes to
        // Label113 even when there are findings: 480 kg at 2.5 makes 1200.
        if (kg == 0)
            chyba(QStringLiteral("Zadejte kilogramy."));
        if (std::fabs(cena) < 0.001)
            chyba(QStringLiteral("Zadejte cenu."));
        vysledek.texty.insert(QStringLiteral("Label113"), framework::cislo_carka(12, 2, kg * cena));
    }
    void p24()
    {
        datum(QStringLiteral("Edit71"));
        doklad(QStringLiteral("Edit72"));
        zvire(QStringLiteral("Label105"));
        jeli_prazdne(QStringLiteral("ComboBox4"), QStringLiteral("Zadejte novou stáj."));
    }
    void p25()
    {
        const QString kombo = QStringLiteral("ComboBox5");
        datum(QStringLiteral("Edit81"));
        doklad(QStringLiteral("Edit82"));
        zvire(QStringLiteral("Label127"));
        // Everything below depends on the target category, so without one the check ends here and
        // leaves Edit83 as it was.
        if (prazdne(kombo)) {
            chyba(QStringLiteral("Zadejte kategorii."));
            return;
        }
        // testuj_zadavane_kilogramy_25
        const int cil = cislo_polozky(text(kombo));
        // Kilograms are asked for only when the move goes from a category priced per piece to one
        // with price code 2; otherwise the field is emptied and disabled.
        const bool kg = cena_za_kus(m_k.radek_kategorie) && m_k.c.Jaka_je_cena(cil) == 2;
        povol(QStringLiteral("Edit83"), kg);
        if (kg) {
            // One weight is entered for the whole document, so where the target's evidence code is
            // not 1 it can belong to one animal only; a count of 3 is refused.
            if (m_k.c.Jaka_je_evidence(cil) != 1 && text(QStringLiteral("Label127")) != QLatin1String("1"))
                chyba(QStringLiteral("Převádět můžete jen jeden kus."));
            jeli_prazdne(QStringLiteral("Edit83"), QStringLiteral("Nezadali jste kilogramy."));
        }
        if (prazdne(QStringLiteral("ComboBox6")))
            stanice_povolena(kombo);
    }
    void p26() { jeli_prazdne(QStringLiteral("Edit91"), QStringLiteral("Vyčíslete povýšení hodnoty.")); }
    // The move table; false when the actual kilograms are no whole number (a finding then).
    bool tabulka(const QString &kg)
    {
        // Must run before zadne_zvire() and kilogramy_presunu(). When the conversion throws,
        // vysledek.tabulka stays empty and both skip their tests, so one bad text gives one
        // finding. The catch is needed because the check runs while the keeper is still typing.
        try {
            vysledek.tabulka = spocitej_tabulku_presunu(m_v.seznam, text(kg));
            return true;
        } catch (const framework::ChybaPrevodu &e) {
            chyba(QString::fromStdString(e.what()));
            return false;
        }
    }
    void zadne_zvire()
    {
        // T[1] holds the animals being moved and T[2] those that stay; column 1 is pieces and
        // column 2 kilograms.
        if (vysledek.tabulka && std::fabs(vysledek.tabulka->T[1][1]) < 0.001)
            chyba(QStringLiteral("Zadejte zvíře."));
    }
    void kilogramy_presunu(const QString &kg)
    {
        if (!vysledek.tabulka)
            return;
        const auto &T = vysledek.tabulka->T;
        // With nobody staying behind, the moved weight is simply the whole weight, so a typed
        // figure is refused.
        if (std::fabs(T[2][1]) < 0.01 && !prazdne(kg)) {
            chyba(QStringLiteral("Přesouváme všechna zvířata"));
            chyba(QStringLiteral("  nelze zadávat kg."));
        }
        // The ceiling is the weight of both rows together. With 300 kg moving and 700 kg staying,
        // 1000 passes and 1200 is reported with the maximum of 1000.
        const double vse = T[1][2] + T[2][2];
        if (framework::na_realne_cislo(text(kg)) > vse) {
            chyba(QStringLiteral("Přesunout můžete"));
            chyba(QStringLiteral("   max.") + framework::desetinny_text(vse) + QStringLiteral(" kg."));
        }
    }
    void p27()
    {
        const QString kg = QStringLiteral("Edit173");
        tabulka(kg);
        datum(QStringLiteral("Edit171"));
        doklad(QStringLiteral("Edit172"));
        zadne_zvire();
        jeli_prazdne(QStringLiteral("ComboBox7"), QStringLiteral("Zadejte novou stáj."));
        kilogramy_presunu(kg);
    }
    void p28()
    {
        const QString kg = QStringLiteral("Edit183");
        tabulka(kg);
        datum(QStringLiteral("Edit181"));
        doklad(QStringLiteral("Edit182"));
        zadne_zvire();
        // The stable is tested only when a category is chosen, as a blank box would be looked up
        // as category 0; the blank box gets its own finding on the next step.
        if (!prazdne(QStringLiteral("ComboBox8")) && prazdne(QStringLiteral("ComboBox9")))
            stanice_povolena(QStringLiteral("ComboBox8"));
        jeli_prazdne(QStringLiteral("ComboBox8"), QStringLiteral("Zadejte novou kategorii."));
        kilogramy_presunu(kg);
    }
    void p29()
    {
        const QString kg = QStringLiteral("Edit193");
        tabulka(kg);
        datum(QStringLiteral("Edit191"));
        doklad(QStringLiteral("Edit192"));
        zadne_zvire();
        kilogramy_presunu(kg);
        registr(QStringLiteral("Edit195"));
    }
    void p30()
    {
        doklad(QStringLiteral("Edit201"));
        jeli_prazdne(QStringLiteral("Edit202"), QStringLiteral("Zadejte koruny."));
        zvire(QStringLiteral("Label85"));
    }

private:
    // Both inputs are held by reference and must outlive the object, which holds because it lives
    // only inside Proved_kontrolu_a_vypocty.
    const VstupKontroly &m_v;
    const KontextKontroly &m_k;
};

} // namespace

double kc_pohybu(bool za_kus, const QString &kusy, const QString &kg, const QString &cena)
{
    const double mnozstvi = framework::na_realne_cislo(za_kus ? kusy : kg);
    // Rounds in hundredths; under the default rounding mode nearbyint takes halves to the even
    // side. One piece at 0.125 is 12.5 hundredths and gives 0.12, while 0.375 is 37.5 and gives
    // 0.38.
    return std::nearbyint(mnozstvi * framework::na_realne_cislo(cena) * 100) / 100;
}

bool Staj_povolena(const Ciselniky &c, int kategorie, int staj, QStringList *hlasky)
{
    const QString radek = radek_kategorie_cislem(c, kategorie);
    // A category without a row in the code list counts as not allowed; hlasky may be null when the
    // caller doesn't want the message.
    if (radek.isEmpty()) {
        if (hlasky)
            *hlasky << QStringLiteral("Sem by neměl dojít.");
        return false;
    }
    const std::vector<int> staje = seznam_staji(radek);
    return std::find(staje.begin(), staje.end(), staj) != staje.end();
}

int cislo_polozky(const QString &polozka)
{
    // Without the separator the whole text is taken, so "120" also gives 120, and a text that
    // doesn't start with a number gives 0.
    return polozka.section(QStringLiteral(" - "), 0, 0).trimmed().toInt();
}

VysledekKontroly Proved_kontrolu_a_vypocty(int panel, const VstupKontroly &v, const KontextKontroly &k)
{
    Kontrola kontrola(v, k);
    switch (panel) {
    case 11: kontrola.p11(); break;
    case 12: kontrola.p12(); break;
    case 13: kontrola.p13(); break;
    case 14: kontrola.p14(); break;
    case 21: kontrola.p21(); break;
    case 22: kontrola.p22(); break;
    case 23: kontrola.p23(); break;
    case 24: kontrola.p24(); break;
    case 25: kontrola.p25(); break;
    case 26: kontrola.p26(); break;
    case 27: kontrola.p27(); break;
    case 28: kontrola.p28(); break;
    case 29: kontrola.p29(); break;
    case 30: kontrola.p30(); break;
    // A panel number not listed above gets an empty result, without findings or changes to fields.
    default: break;
    }
    return kontrola.vysledek;
}

} // namespace livestock
