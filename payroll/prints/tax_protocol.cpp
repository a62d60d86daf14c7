/*
 * Condenses payslip rows into one tax line per employee, with notes and overall totals. The rows
 * are read in runs of the same employee number, and the module number of each row decides which
 * cell and which total it feeds. Cells hold texts, while the totals, apart from the reliefs, add
 * whole numbers. An employee's line is added only after its run has been read, so the notes found
 * on the way stand before it.
 */
#include "payroll/prints/tax_protocol.h"

#include "framework/base/numbers.h"
#include "framework/base/payroll_constants.h"
#include "payroll/payslip/rounding.h"

#include <cmath>

namespace payroll::tisky {

namespace {

QString c(double v)
{
    return framework::desetinny_text(v);
}

// Rounds before the cast, which alone would cut the fraction off and turn 99.6 into 99.
qint64 zaokr(double v)
{
    return qint64(zaokrouhleni::na_desetiny(v, 0));
}

const QString Zalohova = QStringLiteral("zálohová");

} // namespace

// A negative value needs no sign added, as its text brings its own minus.
QString Plus_minus(double x)
{
    if (framework::porovnej_cisla(x, 0) == 0)
        return QStringLiteral("0");
    return x > 0 ? QStringLiteral("+") + c(x) : c(x);
}

DanovyProtokol danovy_protokol(const std::vector<RadekListiny> &radky, int rok, bool vsichni)
{
    DanovyProtokol p;
    SoucetProtokolu &s = p.soucet;
    // The step is taken inside the loop by `b = e`. The inner loop accepts at least the row at
    // `b`, so each pass moves on.
    for (size_t b = 0; b < radky.size();) {
        RadekProtokolu l;
        l.cislo = radky[b].Cislo_pracovnika;
        qint64 zdanovano = 0;
        double naturalni = 0, predSlevou = 0, dan = 0;
        QString rc;
        size_t e = b;
        for (; e < radky.size() && radky[e].Cislo_pracovnika == l.cislo; ++e) {
            const RadekListiny &r = radky[e];
            const double v = r.Hodnota;
            const QString &pozn = r.Poznamka;
            l.prijmeni = r.Prijmeni;
            l.jmeno = r.Jmeno;
            if (pozn.toUpper().contains(QStringLiteral("BLOK")))
                l.blok = true;
            switch (r.Modul) {
            case 2:
                zdanovano += zaokr(v);
                l.hruba = c(v);
                s.hruba += zaokr(v);
                break;
            case 3:
                zdanovano += zaokr(v);
                // The cell shows the sum of the exact values, written after the run, while
                // `zdanovano` and the total add each row rounded.
                naturalni += v;
                s.naturalni += zaokr(v);
                break;
            case 7:
                l.socKc = c(v);
                s.socKc += zaokr(v);
                break;
            case 8:
                l.zdrKc = c(v);
                s.zdrKc += zaokr(v);
                break;
            case 9: {
                // The note is read by position: the kind in the first 8 characters, the rounded
                // base in 10 characters from index 18. A note that is too short gives an empty
                // text.
                l.zaokrouhlena = pozn.mid(18, 10).trimmed();
                l.dan = Plus_minus(v);
                dan = v;
                l.druh = pozn.left(8);
                // "zálohová" has exactly 8 letters, so the cut keeps it whole; trimming serves
                // shorter kinds.
                if (l.druh.trimmed() != Zalohova) {
                    s.srazkova += zaokr(v);
                    l.popisek = l.druh;
                } else {
                    s.zalohova += zaokr(v);
                    // The sign splits advances from bonuses, and a bonus is added with its minus:
                    // 1500 and -400 give `zalohy` 1500, `bonusy` -400 and `zalohova` 1100.
                    const int z = framework::porovnej_cisla(v, 0);
                    if (z == 0) {
                        l.popisek.clear();
                    } else if (z == 1) {
                        l.popisek = QStringLiteral("záloha");
                        s.zalohy += zaokr(v);
                    } else {
                        l.popisek = QStringLiteral("bonus");
                        s.bonusy += zaokr(v);
                    }
                }
                break;
            }
            case 61:
                l.socKod = pozn.left(1).trimmed();
                l.socZaklad = c(v);
                s.socZaklady += zaokr(v);
                break;
            case 62:
                l.zdrKod = pozn.left(1).trimmed();
                l.zdrZaklad = c(v);
                s.zdrZaklady += zaokr(v);
                break;
            case 63: {
                l.danKod = pozn.left(1).trimmed();
                l.dilciZaklad = c(v);
                // The fraction is dropped, not rounded: 20000 / 1.34 is 14925.37 and gives 14925.
                const int g = int(std::trunc(v / 1.34));
                l.solZaklad = QStringLiteral("(%1)").arg(framework::zaklad_solidarni_dane(rok, g));
                l.solDan = QStringLiteral("(%1)").arg(framework::solidarni_zvyseni(rok, g));
                const bool zdanuje = pozn.contains(QStringLiteral("zdaňuje"));
                const bool od = pozn.contains(QStringLiteral("od pracovníka"));
                // "od pracovníka" wins when both phrases occur. It goes to the left cell without
                // its first two characters, the other note whole to the right. Either stays in the
                // list even if the employee's line is left out below.
                if (od)
                    p.polozky.push_back({true, pozn.mid(2), {}, {}});
                else if (zdanuje)
                    p.polozky.push_back({true, {}, pozn, {}});
                break;
            }
            case 64:
                l.predSlevou = c(v);
                predSlevou = v;
                s.predSlevou += zaokr(v);
                break;
            // ".." tells a row with a zero value from no row at all, which leaves the cell empty.
            case 65: l.deti = std::abs(v) <= 0.001 ? QStringLiteral("..") : c(v); break;
            case 66: l.poplatnik = c(v); break;
            case 67: l.invalidita = c(v); break;
            case 68: l.ostatni = c(v); break;
            case 69: l.manzelka = c(v); break;
            case 89: rc = pozn.mid(60, 13); break;
            default: break;
            }
        }
        // Must come before the `continue`, otherwise a skipped employee would be read again
        // without end.
        b = e;
        if (!vsichni && zdanovano == 0)
            continue;
        // A missing row counts as 0, and a bonus raises the relief: 1000 before relief and a tax
        // of -500 give 1500.
        const double sleva = predSlevou - dan;
        l.sleva = c(sleva);
        s.slevy += sleva;
        l.naturalni = c(naturalni);
        l.celkem = QString::number(zdanovano);
        l.rc = QStringLiteral("RČ ") + QString(rc).remove(QLatin1Char('-')).trimmed();
        const auto tecka = [](const QString &k) { return k.isEmpty() ? QStringLiteral(".") : k; };
        // A dot holds the place of each missing code, so "1", none and "1" become "1.1", and three
        // dots mean there is no code.
        const QString kod = tecka(l.socKod) + tecka(l.zdrKod) + tecka(l.danKod);
        l.kod = kod != QStringLiteral("...") ? QStringLiteral("Interní kód: ") + kod : QStringLiteral("kód:");
        // The kind comes from the module 9 row but is printed above the tax before relief, so it
        // goes when that cell is empty.
        if (l.predSlevou.isEmpty())
            l.druh.clear();
        if (l.dan.isEmpty())
            l.popisek.clear();
        PolozkaProtokolu polozka;
        polozka.radek = std::move(l);
        p.polozky.push_back(std::move(polozka));
    }
    return p;
}

} // namespace payroll::tisky
