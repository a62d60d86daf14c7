/*
 * Turns the document typed on an entry panel into movement records. Uloz_doklad works in two
 * phases: a switch over the panel number converts the fields that must be valid and packs the
 * writes into a closure, and only then does w.uloz get that closure to run. A conversion that
 * throws ends in a failure status before anything is written. Transfers and moves write an
 * outgoing movement and its incoming counterpart, whose number is 50 lower. The remaining
 * functions answer the form's questions around a save: whether to ask about the month, what to
 * clear afterwards, and which inventory numbers are taken.
 */
#include "livestock/movements/document_save.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "livestock/data/dates.h"
#include "livestock/data/movement_writer.h"
#include "livestock/movements/animal_lists.h"
#include "livestock/movements/entry_selection.h"

#include <cmath>
#include <stdexcept>

namespace livestock {

namespace {

// Like the other converters here it reports bad input by throwing, which Uloz_doklad turns into a
// failure status. It must therefore be called while the closure is being prepared, not inside it.
QDate datum_nebo_chyba(const QString &text)
{
    const QDate d = text_na_datum(text.trimmed());
    if (!d.isValid())
        throw std::runtime_error(QStringLiteral("'%1' není platné datum.").arg(text).toStdString());
    return d;
}

// A number the panel must hold as one; blank reads as 0.
double cislo_nebo_chyba(const QString &text)
{
    if (!framework::neprazdny(text))
        return 0;
    if (!framework::platne_cislo(text.trimmed()))
        throw std::runtime_error(QStringLiteral("'%1' není platné číslo.").arg(text).toStdString());
    return framework::na_realne_cislo(text.trimmed());
}

// Panels 22, 29 and 30 call this for the check alone and pass the document number on as text.
int doklad_nebo_chyba(const QString &text)
{
    return framework::cele_cislo_nebo_chyba(text.trimmed());
}

// Blank text is refused here, while cislo_nebo_chyba reads it as 0: an animal can't be stored
// without its number.
double inv_nebo_chyba(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !framework::platne_cislo(t))
        throw std::runtime_error(QStringLiteral("'%1' není platné inventární číslo.").arg(text).toStdString());
    return framework::na_realne_cislo(t);
}

// The number at the head of a list line, which may carry thousands separators.
double inv_z_radku(const QString &radek)
{
    // Blanks and separators are dropped before the check, so a head such as "      12 345" reads
    // as 12345.
    QString t;
    for (QChar c : radek.left(12))
        if (!c.isSpace() && c != framework::oddelovac_tisicu())
            t += c;
    return inv_nebo_chyba(t);
}

// Reads a field without checking it first, so it raises no message of its own; used for values
// that may stay blank.
double lenive(const QString &text)
{
    return framework::na_realne_cislo(text.trimmed());
}

int lenive_cele(const QString &text)
{
    // Rounds to a whole number; under the default rounding mode a half goes to the even neighbour,
    // so 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(framework::na_realne_cislo(text.trimmed())));
}

double na_halere(double castka)
{
    return std::nearbyint(castka * 100) / 100;
}

struct Zvire {
    qint64 pocitadlo = 0;
    double cislo = 0;
};

// The marked animals of the list in list order; the number is read from positions 1-12.
std::vector<Zvire> oznacena(int panel, const QStringList &seznam)
{
    // List order matters to the callers, since panels 23 and 30 hand out shares by an animal's
    // place in this result.
    std::vector<Zvire> z;
    for (const QString &r : seznam)
        if (je_oznacen(panel, r))
            z.push_back({pocitadlo_radku(panel, r), inv_z_radku(r)});
    return z;
}

// Everything one panel needs, converted before anything is written.
struct Hodnoty {
    QDate datum;
    int doklad = 0;
    QString doklad_text, text;
    int pohyb = 0, kategorie = 0;
};

// A typed kilogram correction is valued at the category's growth price, so a price of about zero
// stops the save while nothing has been written. A blank field needs no price and passes.
void over_cenu_prirustku(const DokladKUlozeni &d, const char *kg_pole)
{
    if (framework::neprazdny(d.vstup.text(QString::fromLatin1(kg_pole)))
        && !(std::fabs(cena_prirustku(d.radek_kategorie)) > 0.001))
        throw std::runtime_error(
            "Pro zvolenou kategorii není v parametrech cena přírůstku - nelze pokračovat.");
}

// Does nothing unless more than 0.1 kg was typed, the checks left a table and its T[1][4] is not
// zero. It runs at the start of the write closure, ahead of the retirements, so a throw from here
// leaves through w.uloz and not through the catch in Uloz_doklad.
void koriguj_kg(db::Database &zvirata, const DokladKUlozeni &d, const char *kg_pole)
{
    if (!(lenive(d.vstup.text(QString::fromLatin1(kg_pole))) > 0.1) || !d.kontrola.tabulka
        || !(std::fabs(d.kontrola.tabulka->T[1][4]) > 0.001))
        return;
    const io::Status s = uprav_tabulku_presunu(zvirata, d.seznam, *d.kontrola.tabulka, d.zadavany_mesic,
                                               cena_prirustku(d.radek_kategorie), d.panel);
    if (!s)
        throw std::runtime_error(s.error().toStdString());
}

// A blank target box means the animals stay in the document's own stable; odkud_kam then returns
// zeros for the pair.
int cil_staj(const DokladKUlozeni &d, const char *box)
{
    const QString t = d.vstup.text(QString::fromLatin1(box));
    return framework::neprazdny(t) ? cislo_polozky(t) : d.staj;
}

} // namespace

// Panels 23, 26 and 30 have no date field and give nullptr, so a caller must test the result
// before using it.
const char *datove_pole(int panel)
{
    switch (panel) {
    case 11: return "Edit1";
    case 12: return "Edit11";
    case 13: return "Edit21";
    case 14: return "Edit31";
    case 21: return "Edit41";
    case 22: return "Edit51";
    case 24: return "Edit71";
    case 25: return "Edit81";
    case 27: return "Edit171";
    case 28: return "Edit181";
    case 29: return "Edit191";
    default: return nullptr;
    }
}

bool mesic_k_dotazu(const DokladKUlozeni &d)
{
    const char *pole = datove_pole(d.panel);
    if (!pole)
        return false;
    const QDate datum = text_na_datum(d.vstup.text(QString::fromLatin1(pole)).trimmed());
    // Compares month numbers: a date in March with entry month 4 gives true, one in April false.
    // An invalid date gives false here and gets its message later, from datum_nebo_chyba.
    return datum.isValid() && datum.month() < d.zadavany_mesic;
}

// Splits a total into n shares that still add up to it. The first n - 1 are rounded, kilograms to
// whole numbers and money to two decimals, and the last takes the rest: 100 kg and 1000 in three
// parts give 33 and 333.33 twice, then 34 and 333.34. The result is never empty; for n below 2 the
// whole amount is the one share.
std::vector<std::pair<double, double>> rozdel(double kg, double kc, int n)
{
    if (n < 2)
        return {{kg, kc}};
    const double kg_podil = std::nearbyint(kg / n);
    const double kc_podil = std::nearbyint(kc / n * 100) / 100;
    std::vector<std::pair<double, double>> podily(size_t(n - 1), {kg_podil, kc_podil});
    podily.emplace_back(kg - (n - 1) * kg_podil, na_halere(kc - (n - 1) * kc_podil));
    return podily;
}

// Returns the unit of the source stable, then that of the target. The outgoing row is given the
// second and the incoming row the first, so each names its opposite side. Stables of the same unit
// give zeros, as nothing crosses between units.
std::pair<double, double> odkud_kam(const Ciselniky &c, int staj, int cilova_staj)
{
    const double z = c.staj_UE(staj), do_ = c.staj_UE(cilova_staj);
    if (staj == cilova_staj || std::fabs(z - do_) < 0.001)
        return {0, 0};
    return {z, do_};
}

io::Status Uloz_doklad(ZapisPohybu &w, db::Database &zvirata, const Ciselniky &c, const DokladKUlozeni &d)
{
    const VstupKontroly &v = d.vstup;
    auto t = [&v](const char *pole) { return v.text(QString::fromLatin1(pole)); };
    const int pohyb = cislo_pohybu(d.radek_pohybu);
    const int kategorie = cislo_kategorie(d.radek_kategorie);
    const int staj = d.staj;
    const bool za_kus = cena_za_kus(d.radek_kategorie);
    // Filled by the switch and run after it. Variables declared inside a case are gone by then, so
    // each closure must capture them by copy; the default reference capture is meant for
    // parameters and for locals of the whole function, such as pohyb, kategorie and t.
    std::function<void()> zapisy;

    // Covers the conversions only; the closures run after this block has ended.
    try {
        switch (d.panel) {
        case 11: {
            const QDate datum = datum_nebo_chyba(t("Edit1"));
            const int doklad = doklad_nebo_chyba(t("Edit2"));
            const double cena = cislo_nebo_chyba(t("Edit5"));
            zapisy = [&, datum, doklad, cena] {
                w.Zapis_hromadnou_vetu(datum, pohyb, kategorie, doklad, lenive_cele(t("Edit3")), lenive(t("Edit4")), cena,
                                       d.kc_pohybu, t("Edit6"), staj, lenive(t("Edit7")));
            };
            break;
        }
        case 12: {
            const QDate datum = datum_nebo_chyba(t("Edit11"));
            const int doklad = doklad_nebo_chyba(t("Edit12"));
            const double kc = cislo_nebo_chyba(t("Edit13"));
            zapisy = [&, datum, doklad, kc] {
                // This panel changes value alone, so pieces, kilograms and price are written as 0.
                w.Zapis_hromadnou_vetu(datum, pohyb, kategorie, doklad, 0, 0, 0, kc, t("Edit14"), staj, 0);
            };
            break;
        }
        case 13: {
            const QDate datum = datum_nebo_chyba(t("Edit21"));
            const int doklad = doklad_nebo_chyba(t("Edit22"));
            const double cena = cislo_nebo_chyba(t("Edit25"));
            const int cil = cislo_polozky(t("ComboBox1"));
            const int cs = cil_staj(d, "ComboBox2");
            const auto zk = odkud_kam(c, staj, cs);
            const double z = zk.first, k = zk.second;
            const int kusy = lenive_cele(t("Edit23"));
            const double kg = lenive(t("Edit24"));
            std::vector<double> cisla;
            // A target that keeps animals one by one needs a valid number for every piece. With 3
            // pieces and 2 memo lines the third reads as blank and throws, so the document is
            // refused as a whole.
            if (c.Jaka_je_evidence(cil) != 1)
                for (int i = 0; i < kusy; ++i)
                    cisla.push_back(inv_nebo_chyba(i < v.memo.size() ? v.memo[i] : QString()));
            zapisy = [&, datum, doklad, cena, cil, cs, z, k, kusy, kg, cisla] {
                w.Zapis_hromadnou_vetu(datum, pohyb, kategorie, doklad, kusy, za_kus ? 0 : kg, cena, d.kc_pohybu,
                                       t("Edit26"), staj, k);
                // The amount is taken from the writer after the outgoing row, so that both sides
                // of the transfer carry the same value. Keep it below that call.
                const double kc = w.kc_pohybu();
                if (c.Jaka_je_evidence(cil) == 1) {
                    const bool cil_za_kus = c.Jaka_je_cena(cil) == 1;
                    const double delitel = cil_za_kus ? kusy : kg;
                    // The target may be priced by another unit than the source, so the price is
                    // worked out anew: 10000 for 4 pieces weighing 500 kg gives 2500 a piece or 20
                    // a kilogram. A divisor near zero gives price 0.
                    const double cena_cile = std::fabs(delitel) > 0.001 ? std::nearbyint(kc / delitel * 100) / 100 : 0;
                    w.Zapis_hromadnou_vetu(datum, pohyb - 50, cil, doklad, kusy, cil_za_kus ? 0 : kg, cena_cile, kc,
                                           t("Edit26"), cs, z);
                    return;
                }
                // There is at least one share for each number in cisla, as both are counted from
                // kusy.
                const auto podily = rozdel(za_kus ? 0 : kg, kc, kusy);
                for (size_t i = 0; i < cisla.size(); ++i)
                    w.Zapis_polozkovou_vetu(datum, pohyb - 50, cil, doklad, cisla[i], podily[i].first, podily[i].second,
                                            0, 0, 0, t("Edit26"), cs, z, {}, {}, {}, {}, QDate());
            };
            break;
        }
        case 14: {
            const QDate datum = datum_nebo_chyba(t("Edit31"));
            const int doklad = doklad_nebo_chyba(t("Edit32"));
            const double cena = cislo_nebo_chyba(t("Edit35"));
            const int cs = cislo_polozky(t("ComboBox3"));
            const auto zk = odkud_kam(c, staj, cs);
            const double z = zk.first, k = zk.second;
            zapisy = [&, datum, doklad, cena, cs, z, k] {
                const int kusy = lenive_cele(t("Edit33"));
                const double kg = lenive_cele(t("Edit34"));
                // The outgoing row comes first because the incoming one takes its amount from
                // w.kc_pohybu().
                w.Zapis_hromadnou_vetu(datum, pohyb, kategorie, doklad, kusy, kg, cena, d.kc_pohybu, t("Edit36"), staj, k);
                w.Zapis_hromadnou_vetu(datum, pohyb - 50, kategorie, doklad, kusy, kg, cena, w.kc_pohybu(), t("Edit36"),
                                       cs, z);
            };
            break;
        }
        case 21: {
            const QDate datum = datum_nebo_chyba(t("Edit41"));
            const int doklad = doklad_nebo_chyba(t("Edit42"));
            struct Novy {
                double cislo, kg, kc, odkud;
                QString plemeno, otec;
            };
            std::vector<Novy> nove;
            // Grid rows are read from index 1, and a row without an inventory number is skipped
            // whatever its other columns hold. All rows are converted before the first write, so a
            // bad number in the fifth row also holds back the four above it.
            for (int r = 1; r <= kRadkuMrizky; ++r) {
                const auto &m = v.mrizka[size_t(r)];
                if (!framework::neprazdny(m[1]))
                    continue;
                // The registry partner of the row takes precedence over the document's.
                nove.push_back({inv_nebo_chyba(m[1]), za_kus ? 0 : double(lenive_cele(m[2])), lenive(m[3]),
                                framework::neprazdny(m[4]) ? lenive(m[4]) : lenive(t("Edit44")), m[5], m[6]});
            }
            zapisy = [&, datum, doklad, nove] {
                for (const Novy &n : nove)
                    w.Zapis_polozkovou_vetu(datum, pohyb, kategorie, doklad, n.cislo, n.kg, n.kc, 0, 0, 0, t("Edit43"),
                                            staj, n.odkud, t("Edit8"), t("Edit9"), n.plemeno, n.otec, QDate());
            };
            break;
        }
        case 22:
        // Both panels retire the marked animals without an incoming row; 29 reads its own set of
        // fields and first applies the kilogram correction.
        case 29: {
            const bool s_kg = d.panel == 29;
            const QDate datum = datum_nebo_chyba(t(s_kg ? "Edit191" : "Edit51"));
            const QString doklad = t(s_kg ? "Edit192" : "Edit52");
            doklad_nebo_chyba(doklad);
            const auto zvirata_ = oznacena(d.panel, d.seznam);
            zapisy = [&, datum, doklad, zvirata_, s_kg] {
                if (s_kg)
                    koriguj_kg(zvirata, d, "Edit193");
                for (const Zvire &z : zvirata_)
                    w.Vyrad_zvire(z.pocitadlo, z.cislo, kategorie, staj, pohyb, datum, doklad,
                                  t(s_kg ? "Edit194" : "Edit53"), lenive(t(s_kg ? "Edit195" : "Edit54")));
            };
            break;
        }
        case 23: {
            // The count comes from the panel's label, while the animals come from the marks in the
            // list. The two must agree for the shares to add up to the total.
            const int n = lenive_cele(t("Label173"));
            const double kc = std::nearbyint(framework::castka_z_textu(t("Label113")));
            const auto podily = rozdel(lenive(t("Edit62")), kc, n);
            const auto zvirata_ = oznacena(d.panel, d.seznam);
            zapisy = [&, podily, zvirata_, n] {
                int poradi = 0;
                for (const Zvire &z : zvirata_) {
                    // Keeps the index inside podily, which has max(n, 1) entries: with n = 3 the
                    // fourth animal would again get index 2, and with n = 0 every animal gets
                    // index 0.
                    const size_t i = size_t(std::min(poradi++, std::max(n - 1, 0)));
                    w.zapis_prirustek_u_zvirete(z.pocitadlo, z.cislo, podily[i].first, podily[i].second, t("Edit61"));
                }
            };
            break;
        }
        case 30: {
            const int n = lenive_cele(t("Label85"));
            const QString doklad = t("Edit201");
            doklad_nebo_chyba(doklad);
            const double celkem = cislo_nebo_chyba(t("Edit202"));
            // Only money is divided here, so the kilogram half of each share stays 0 and is not
            // used.
            const auto podily = rozdel(0, celkem, n);
            const auto zvirata_ = oznacena(d.panel, d.seznam);
            zapisy = [&, podily, zvirata_, n, doklad] {
                int poradi = 0;
                for (const Zvire &z : zvirata_) {
                    const size_t i = size_t(std::min(poradi++, std::max(n - 1, 0)));
                    w.zapis_povyseni(z.pocitadlo, z.cislo, podily[i].second, doklad);
                }
            };
            break;
        }
        case 26: {
            // Called for its check; the writer gets the trimmed text itself.
            cislo_nebo_chyba(t("Edit91"));
            if (d.vybrany_radek.isEmpty())
                return io::Status::failure(QStringLiteral("Není vybráno žádné zvíře."));
            // Panel 26 has no marks and works on the one selected line, so the counter is read
            // from right behind the value.
            const Zvire z{pocitadlo_radku(26, d.vybrany_radek), inv_z_radku(d.vybrany_radek)};
            zapisy = [&, z] { w.zapis_povyseni_hodnoty_u_zvirete(z.pocitadlo, z.cislo, t("Edit91").trimmed()); };
            break;
        }
        case 24:
        case 27: {
            const bool s_kg = d.panel == 27;
            // Must come before the closure is built, so that a missing growth price stops the save
            // ahead of any retirement.
            if (s_kg)
                over_cenu_prirustku(d, "Edit173");
            const QDate datum = datum_nebo_chyba(t(s_kg ? "Edit171" : "Edit71"));
            const QString doklad = t(s_kg ? "Edit172" : "Edit72");
            const int doklad_c = doklad_nebo_chyba(doklad);
            const QString text = t(s_kg ? "Edit174" : "Edit73");
            const int cs = cislo_polozky(t(s_kg ? "ComboBox7" : "ComboBox4"));
            const auto zk = odkud_kam(c, staj, cs);
            const double z = zk.first, k = zk.second;
            const auto zvirata_ = oznacena(d.panel, d.seznam);
            const int evidence = c.Jaka_je_evidence(kategorie);
            zapisy = [&, s_kg, datum, doklad, doklad_c, text, cs, z, k, zvirata_, evidence] {
                if (s_kg)
                    koriguj_kg(zvirata, d, "Edit173");
                for (const Zvire &a : zvirata_) {
                    // A refused animal stays where it was: no new row from another animal's values.
                    if (!w.Vyrad_zvire(a.pocitadlo, a.cislo, kategorie, staj, pohyb, datum, doklad, text, k))
                        continue;
                    // These values describe the animal just retired, so they are used up before
                    // the next Vyrad_zvire call.
                    const PrenosVyrazeneho &p = w.prenos();
                    // With evidence 3 the new row takes over price, corrections and increase and
                    // has 0 kg; otherwise it takes kilograms and item value, with zeros in the
                    // asset fields.
                    if (evidence == 3)
                        w.Zapis_polozkovou_vetu(datum, pohyb - 50, kategorie, doklad_c, a.cislo, 0, p.kcs, p.opravky,
                                                p.opravky_danove_11, p.povyseni, text, cs, z, p.KodZemeOdkud,
                                                p.KodZemeKam, p.Plemeno, p.StatniRegOtce, p.Datum_narozeni);
                    else
                        w.Zapis_polozkovou_vetu(datum, pohyb - 50, kategorie, doklad_c, a.cislo, p.kg, p.koruny, 0, 0, 0,
                                                text, cs, z, p.KodZemeOdkud, p.KodZemeKam, p.Plemeno, p.StatniRegOtce,
                                                p.Datum_narozeni);
                }
            };
            break;
        }
        case 25:
        case 28: {
            const bool s_kg = d.panel == 28;
            if (s_kg)
                over_cenu_prirustku(d, "Edit183");
            const QDate datum = datum_nebo_chyba(t(s_kg ? "Edit181" : "Edit81"));
            const QString doklad = t(s_kg ? "Edit182" : "Edit82");
            const int doklad_c = doklad_nebo_chyba(doklad);
            const QString text = t(s_kg ? "Edit184" : "Edit84");
            const int cil = cislo_polozky(t(s_kg ? "ComboBox8" : "ComboBox5"));
            const int cs = cil_staj(d, s_kg ? "ComboBox9" : "ComboBox6");
            const auto zk = odkud_kam(c, staj, cs);
            const double z = zk.first, k = zk.second;
            const auto zvirata_ = oznacena(d.panel, d.seznam);
            const int ev_zdroj = c.Jaka_je_evidence(kategorie), ev_cil = c.Jaka_je_evidence(cil);
            const bool cil_za_kus = c.Jaka_je_cena(cil) == 1;
            const double kg_pole = lenive(t("Edit83"));
            zapisy = [&, s_kg, datum, doklad, doklad_c, text, cil, cs, z, k, zvirata_, ev_zdroj, ev_cil, cil_za_kus,
                      kg_pole] {
                if (s_kg)
                    koriguj_kg(zvirata, d, "Edit183");
                // A target with evidence 2 or 3 gets one incoming row for each animal; any other
                // target gets a single row with the sums, built further down.
                if (ev_cil == 2 || ev_cil == 3) {
                    double opravky = 0, Kcs = 0;
                    for (const Zvire &a : zvirata_) {
                        if (!w.Vyrad_zvire(a.pocitadlo, a.cislo, kategorie, staj, pohyb, datum, doklad, text, k))
                            continue;
                        const PrenosVyrazeneho &p = w.prenos();
                        // Fills opravky and Kcs for the new row according to the kinds of records
                        // on both sides, so it has to run before the write below.
                        nastav_hodnoty_pro_zarazeni_polozky(ev_zdroj, ev_cil, p, opravky, Kcs, d.hlaska);
                        // A target priced by the piece stores no kilograms. On panel 25 a source
                        // priced by the piece has no weight to hand over, so the typed one is
                        // used; otherwise the animal's own is carried.
                        const double kg = cil_za_kus ? 0 : (!s_kg && za_kus ? kg_pole : p.kg);
                        w.Zapis_polozkovou_vetu(datum, pohyb - 50, cil, doklad_c, a.cislo, kg, Kcs, opravky, 0, 0, text,
                                                cs, z, p.KodZemeOdkud, p.KodZemeKam, p.Plemeno, p.StatniRegOtce,
                                                p.Datum_narozeni);
                    }
                    return;
                }
                double K = 0, V = 0;
                int kusy = 0;
                for (const Zvire &a : zvirata_) {
                    // A refused animal adds nothing to the sums or the count, so the incoming row
                    // matches what really left.
                    if (!w.Vyrad_zvire(a.pocitadlo, a.cislo, kategorie, staj, pohyb, datum, doklad, text, 0))
                        continue;
                    const PrenosVyrazeneho &p = w.prenos();
                    K += p.kg;
                    // Net value: an asset of 10000 with corrections of 4000 adds 6000, and the
                    // item value is added on top.
                    V += p.kcs - p.opravky + p.koruny;
                    ++kusy;
                }
                // If every retirement was refused there is nothing to receive, and no empty row is
                // written.
                if (kusy == 0)
                    return;
                if (!s_kg && za_kus)
                    K = kg_pole;
                // The price is cut, not rounded, to two decimals: 200 for 3 kg gives 66.66. The
                // added 0.001 keeps a quotient that lands just under a whole hundredth from losing
                // it. A weight near zero gives price 0.
                const double cena = std::fabs(K) > 0.001 ? std::trunc(V * 100 / K + 0.001) / 100 : 0;
                w.Zapis_hromadnou_vetu(datum, pohyb - 50, cil, doklad_c, kusy, K, cena, V, text, cs, c.staj_UE(cs));
            };
            break;
        }
        default:
            return io::Status::failure(QStringLiteral("Panel pro zadání nenalezen."));
        }
    } catch (const std::exception &e) {
        // The messages were stored as UTF-8 by toStdString, so they are read back the same way to
        // keep the Czech letters.
        return io::Status::failure(QString::fromUtf8(e.what()));
    }
    // The writer is told the category and stable before it runs the closure.
    w.vyber(kategorie, staj);
    const io::Status s = w.uloz(zapisy);
    // A kilogram correction with no animal staying changes the stable's kilograms outside the writers.
    if (s && d.panel >= 27 && d.panel <= 29)
        w.obnov_stavy();
    return s;
}

// Says what the form should reset after a successful save. Only the panels from 11 to 21 name a
// field for the focus; for the others fokus keeps its default.
PoUlozeni po_ulozeni(int panel)
{
    PoUlozeni p;
    switch (panel) {
    case 11: p.vyprazdnit = {"Edit3", "Edit4", "Edit5", "Edit7"}; p.fokus = "Edit1"; break;
    case 12: p.vyprazdnit = {"Edit13"}; p.fokus = "Edit11"; break;
    case 13:
        p.vyprazdnit = {"Edit23", "Edit24", "Edit25"};
        p.memo = true;
        p.kombo_vice = {"ComboBox1"};
        p.kombo = {"ComboBox2"};
        p.fokus = "Edit21";
        break;
    case 14: p.vyprazdnit = {"Edit33", "Edit34", "Edit35"}; p.fokus = "Edit31"; break;
    case 21: p.mrizka = true; p.fokus = "Edit41"; break;
    case 22: p.vyprazdnit = {"Edit53", "Edit54"}; break;
    case 29: p.vyprazdnit = {"Edit193", "Edit194", "Edit195"}; break;
    case 23: p.vyprazdnit = {"Edit62", "Edit63"}; break;
    case 30: p.vyprazdnit = {"Edit202"}; break;
    case 26: p.vyprazdnit = {"Edit91"}; break;
    case 24: p.vyprazdnit = {"Edit73"}; break;
    case 27: p.vyprazdnit = {"Edit173"}; break;
    case 25:
        p.vyprazdnit = {"Edit83"};
        p.kombo_vice = {"ComboBox5"};
        p.kombo = {"ComboBox6"};
        break;
    case 28:
        p.vyprazdnit = {"Edit183"};
        p.kombo_vice = {"ComboBox8"};
        p.kombo = {"ComboBox9"};
        break;
    default: break;
    }
    // Set from the panel number after the switch, so a new panel numbered 22 or higher gets both
    // flags without a case of its own. Panel 22 sets both, 23 and 26 only the list, 14 neither.
    p.seznam = panel >= 22;
    p.cisla = panel >= 22 && panel != 23 && panel != 26;
    return p;
}

void obnov_cisla_v_pouziti(db::Database &zvirata, CislaVPouziti &cisla)
{
    // Emptied first, so numbers of animals retired since the last call drop out and can be used
    // again.
    cisla.vyprazdni();
    db::Query q = zvirata.query(QStringLiteral(
        "SELECT Inv_cislo FROM Zvi_pol WHERE (mesic_zuctovani_vyr IS NULL) OR (mesic_zuctovani_vyr = 0)"));
    // A retirement month of NULL or 0 both mean the animal is still kept, the same condition as in
    // Napln_seznam_zvirat, but here across all categories and stables.
    while (q.next())
        cisla.pridej(q.number(0));
}

} // namespace livestock
