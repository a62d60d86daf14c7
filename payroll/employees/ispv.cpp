/*
 * Turns the survey prescriptions stored in ini files into row values. Rows are read by section and
 * the placeholders "#ob" and "#pr" are replaced; vyhodnot_radky then works in two passes, sending
 * calls that start with "@" to the caller's evaluator and computing formulas that start with "#"
 * from the texts the first pass left. Replacement has to come before evaluation, or a placeholder
 * would reach the evaluator as it stands. No state is kept between calls. Listing the gaps in
 * employee numbers is separate from the survey.
 */
#include "payroll/employees/ispv.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"

#include <cmath>

namespace payroll {

namespace {

QString sekcePracovnika(int cislo) { return QStringLiteral("CISLO_") + QString::number(cislo); }
QString klic(int radek) { return QStringLiteral("RADEK_") + QString::number(radek); }

QString nahrad(QString text, const QString &co, const QString &cim)
{
    return text.replace(co, cim, Qt::CaseInsensitive);
}

// Gives exactly pocet rows, with RADEK_1 at index 0. A missing section or key becomes an empty
// text, so callers can index the result without checking.
QStringList nactiRadky(const io::IniFile::Contents &ini, const QString &sekce, int pocet)
{
    const QHash<QString, QString> klice = ini.value(sekce.toLower());
    QStringList radky;
    for (int i = 1; i <= pocet; ++i)
        radky << klice.value(klic(i).toLower());
    return radky;
}

// Row values are written with a decimal comma; a point or anything else is not a number.
bool cisloRadku(const QString &text, double &hodnota)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char('.')))
        return false;
    bool ok = false;
    hodnota = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(hodnota);
}

} // namespace

void Ispv_obdobi(const QString &pololeti, QString &obdobi, QString &odLedna)
{
    if (pololeti == QStringLiteral("1. pololetí")) {
        obdobi = QStringLiteral("1:6");
        odLedna = QStringLiteral("1:6");
    } else if (pololeti == QStringLiteral("2. pololetí")) {
        obdobi = QStringLiteral("7:12");
        odLedna = QStringLiteral("1:12");
    }
}

QString uzavrene_pololeti(const io::IniFile &ispvSum)
{
    const int p = ispvSum.readInteger(QStringLiteral("NASTAVENI"), QStringLiteral("UZAVRENE_pololeti"), 1);
    return p == 2 ? QStringLiteral("2. pololetí") : QStringLiteral("1. pololetí");
}

QString hodnota_na_text(const QVariant &hodnota)
{
    const auto typ = hodnota.typeId();
    if (typ == QMetaType::Double || typ == QMetaType::Float)
        return framework::desetinny_text(hodnota.toDouble());
    return hodnota.toString();
}

io::Result<QString> Ispv_hodnota(const QString &radek, const VyhodnoceniFunkce &funkce)
{
    const QString text = radek.trimmed();
    // A formula row starting with "#" leaves here as plain text too; vyhodnot_radky computes it
    // later.
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    const io::Result<QVariant> v = funkce(text);
    if (!v)
        return io::Result<QString>::failure(v.error());
    return hodnota_na_text(*v);
}

io::Result<QString> Ispv_hodnota_globalni(const QStringList &radkyOrganizace, int radek, const VyhodnoceniFunkce &funkce)
{
    if (radek < 1 || radek > kRadkuIspvOrganizace)
        return QString();
    return Ispv_hodnota(radkyOrganizace.value(radek - 1), funkce);
}

io::Result<QString> Ispv_hodnota_individualni(const QStringList &radkyPracovnika, int radek,
                                              const VyhodnoceniFunkce &funkce)
{
    if (radek < 1 || radek > kRadkuIspv)
        return QString();
    return Ispv_hodnota(radkyPracovnika.value(radek - 1), funkce);
}

QStringList radky_organizace(const io::IniFile &ispvSum, const QString &obdobi)
{
    QStringList radky = nactiRadky(ispvSum.readAll(), QStringLiteral("MI"), kRadkuIspvOrganizace);
    for (QString &r : radky)
        r = nahrad(r, QStringLiteral("#ob"), obdobi);
    return radky;
}

QStringList radky_pracovnika(const io::IniFile &ispvSum, const io::IniFile &ispvInd, int cislo,
                             const QString &obdobi)
{
    return radky_pracovnika(ispvSum.readAll(), ispvInd.readAll(), cislo, obdobi);
}

QStringList radky_pracovnika(const io::IniFile::Contents &ispvSum, const io::IniFile::Contents &ispvInd, int cislo,
                             const QString &obdobi)
{
    const QStringList spolecne = nactiRadky(ispvSum, QStringLiteral("CISLO_0"), kRadkuIspv);
    QStringList radky = Ma_individualni_ispv(ispvInd, cislo)
                            ? nactiRadky(ispvInd, sekcePracovnika(cislo), kRadkuIspv)
                            : spolecne;
    for (int i = 0; i < radky.size(); ++i) {
        // Filling comes before replacement, so a row borrowed from the common prescription also
        // gets this employee's number for "#pr". Both lists have kRadkuIspv entries, so index i is
        // valid in either.
        if (radky[i].isEmpty())
            radky[i] = spolecne[i];
        radky[i] = nahrad(nahrad(radky[i], QStringLiteral("#ob"), obdobi), QStringLiteral("#pr"),
                          QString::number(cislo));
    }
    return radky;
}

bool Ma_individualni_ispv(const io::IniFile &ispvInd, int cislo)
{
    // The section alone counts, even without a single row.
    return ispvInd.sectionExists(sekcePracovnika(cislo));
}

bool Ma_individualni_ispv(const io::IniFile::Contents &ispvInd, int cislo)
{
    return ispvInd.contains(sekcePracovnika(cislo).toLower());
}

QStringList radky_predpisu(const io::IniFile::Contents &ini, const QString &sekce, int pocet)
{
    return nactiRadky(ini, sekce, pocet);
}

QString poznamka_ispv_individualni()
{
    return QStringLiteral("Má individuální údaje ISPV a bude zařazen do zpracování.");
}

// Takes the number of decimals from after the comma, then walks the expression once and applies
// the pending operator whenever a row number ends. With rows 1 to 3 holding 10, 4 and 2,
// "#1+2*3,0" goes 10, 14, 28. A referenced row that is empty or not a number makes the whole
// result 0.
double Vypocti_ispv_vzorec(const QString &vzorec, const QStringList &hodnoty)
{
    const QStringList casti = framework::rozdel_text(vzorec, QLatin1Char(','));
    if (casti.size() < 2)
        return 0.0;
    bool ok = false;
    const int desetin = casti[1].toInt(&ok);
    if (!ok || desetin < 0 || desetin > 15)
        return 0.0;
    const QString &f = casti[0];

    double vysledek = 0.0;
    QChar operace = QLatin1Char('+');
    QString cislo = QStringLiteral("0");
    const auto pouzij = [&]() -> bool {
        const int radek = cislo.toInt(&ok);
        if (!ok || radek < 1 || radek > kRadkuIspv)
            return false;
        double v = 0.0;
        if (!cisloRadku(hodnoty.value(radek - 1), v))
            return false;
        // A zero row leaves the result as it is: it is never divided by, and multiplying by it
        // does not clear the result.
        if (v == 0.0)
            return true;
        switch (operace.unicode()) {
        case '+': vysledek += v; break;
        case '-': vysledek -= v; break;
        case '*': vysledek *= v; break;
        case '/': vysledek /= v; break;
        default: break;
        }
        return true;
    };
    // Index 0 is the "#". An expression that starts with an operator, or has two in a row, finds
    // row number 0 and gives 0.
    for (int i = 1; i < f.size(); ++i) {
        if (f[i].isDigit() && f[i].unicode() < 128) {
            cislo += f[i];
            continue;
        }
        if (!pouzij())
            return 0.0;
        operace = f[i];
        cislo = QStringLiteral("0");
    }
    if (!pouzij())
        return 0.0;
    return std::isfinite(vysledek) ? framework::zaokrouhli_na(desetin, false, vysledek) : 0.0;
}

io::Result<QStringList> vyhodnot_radky(const QStringList &radky, const VyhodnoceniFunkce &funkce)
{
    QStringList hodnoty;
    for (int i = 1; i <= radky.size(); ++i) {
        const io::Result<QString> h = Ispv_hodnota_individualni(radky, i, funkce);
        if (!h)
            return io::Result<QStringList>::failure(h.error());
        hodnoty << *h;
    }
    // Results are written back in row order, so a formula can use an earlier formula row. One that
    // points to a later formula row still finds the "#" text there, which is not a number, and
    // yields 0.
    for (QString &h : hodnoty)
        if (h.startsWith(QLatin1Char('#')))
            h = framework::desetinny_text(Vypocti_ispv_vzorec(h, hodnoty));
    return hodnoty;
}

// Expects ascending numbers; p is the last one seen. For 1, 2, 5, 7 the step to 5 adds "3 až 4"
// and the step to 7 adds "6", so pocet is 3. Zero and negative numbers are skipped.
VolnaCisla volna_cisla(const std::vector<int> &vzestupnaCisla)
{
    VolnaCisla v;
    int p = 0;
    for (const int n : vzestupnaCisla) {
        // A number on two cards is one number.
        if (n <= p) {
            continue;
        }
        if (n != p + 1) {
            v.radky << (n == p + 2 ? QString::number(p + 1)
                                   : QString::number(p + 1) + QStringLiteral(" až ") + QString::number(n - 1));
            v.pocet += n - p - 1;
        }
        p = n;
    }
    return v;
}

QString celkem_volnych(int pocet)
{
    return QStringLiteral("Celkem ") + QString::number(pocet) + QStringLiteral(" volných čísel.");
}

} // namespace payroll
