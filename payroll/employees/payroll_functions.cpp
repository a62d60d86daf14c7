/*
 * Evaluates one call such as "@os(12,tpd)" given as text and returns a text, a number or a failure
 * message. VyhodnotFunkci finds the function by its name, wraps the text in a Volani that cuts it
 * into arguments, and vyhodnot computes the value by the function's position in kNazvy. The
 * helpers below it do not return errors: they throw through selhej, and VyhodnotFunkci alone turns
 * the exceptions into a failed result. Column expressions from the call pass through
 * vyraz_nad_sloupci before they become part of a statement.
 */
#include "payroll/employees/payroll_functions.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "framework/base/input_checks.h"
#include "framework/base/lists.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "payroll/tables/month_tables.h"
#include "platform/io/clock.h"

#include <cmath>
#include <stdexcept>

namespace payroll {

namespace {

// Any failure inside a function: raised to the caller as its message.
struct Selhani {
    QString zprava;
};

QString chybnyVyraz(const QString &text) { return QStringLiteral("Chybně zadaný výraz: ") + text; }

// Marked noreturn so that functions returning a value, such as Volani::mesice, may end a branch
// with this call.
[[noreturn]] void selhej(const QString &zprava) { throw Selhani{zprava}; }

QString bezMezer(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

// One call cut into its arguments. It keeps a reference to the sources, so it must not outlive
// them; VyhodnotFunkci builds it as a temporary for a single evaluation.
class Volani {
public:
    Volani(const ZdrojeFunkci &z, const QString &text) : m_z(z), m_text(text)
    {
        // The argument text runs from the first "(" to just before the last character:
        // "@os(12,tpd)" gives "12,tpd". Without a parenthesis it stays empty, which suits the
        // company functions that take no arguments.
        const qsizetype p = text.indexOf(QLatin1Char('('));
        if (p >= 0)
            m_argumenty = text.mid(p + 1, text.size() - p - 2);
    }

    QStringList casti(bool bezMezer_ = false) const
    {
        const QString a = bezMezer_ ? bezMezer(m_argumenty) : m_argumenty;
        // An empty argument text means no arguments, not one empty argument, so nejmene can count
        // the parts.
        if (a.isEmpty())
            return {};
        return framework::rozdel_text(a, QLatin1Char(','));
    }
    // Checks only the lower bound; surplus arguments pass and are ignored, because callers read by
    // index. After this check indexes up to pocet - 1 are valid.
    QStringList nejmene(int pocet, bool bezMezer_ = false) const
    {
        const QStringList c = casti(bezMezer_);
        if (c.size() < pocet)
            selhej(QStringLiteral("Chybně zadané parametry funkce: ") + m_text);
        return c;
    }
    int cele(const QString &text) const
    {
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        if (!ok)
            selhej(QStringLiteral("Chybně zadané parametry funkce: ") + m_text);
        return n;
    }
    std::pair<int, int> mesice(const QString &text) const
    {
        // The exception is caught here so that the message quotes the wrong month text; left to
        // VyhodnotFunkci, it would become the general message about wrong parameters.
        try {
            auto [od, do_] = framework::rozsah_mesicu(text);
            return {od, do_};
        } catch (const std::exception &) {
            selhej(chybnyVyraz(text));
        }
    }
    std::pair<QDate, QDate> obdobi(const QString &text) const
    {
        try {
            return framework::obdobi_mesicu(text, m_z.rok);
        } catch (const std::exception &) {
            selhej(chybnyVyraz(text));
        }
    }

    const ZdrojeFunkci &z() const { return m_z; }
    // Dereferenced without a test: the functions from @hr onwards need an open database in
    // ZdrojeFunkci, while the company ones before them never come here.
    db::Database &mzdy() const { return *m_z.mzdy; }

private:
    const ZdrojeFunkci &m_z;
    QString m_text;
    QString m_argumenty;
};

// Brings a failed result onto the same throwing path as the other errors, so callers can use the
// condition text directly.
QString podminka(const io::Result<QString> &r)
{
    if (!r)
        selhej(r.error());
    return *r;
}

// Each condition gets its own parentheses, so an OR inside one cannot reach over the AND. Empty
// conditions drop out: "A = 1", "" and "B = 2" give " WHERE (A = 1) AND (B = 2)", and with nothing
// left the statement covers the whole table.
QString spoj(const QStringList &podminky)
{
    QStringList c;
    for (const QString &p : podminky)
        if (!p.isEmpty())
            c << QLatin1Char('(') + p + QLatin1Char(')');
    return c.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c.join(QStringLiteral(" AND "));
}

// The sum over the month tables of one family, not rounded.
double soucet(const Volani &v, bool hrube_, const QString &mesice, const QString &pracovnici,
              const QString &polozky, const QString &vyraz)
{
    const auto [od, do_] = v.mesice(mesice);
    const QString kdo = podminka(framework::podminka_seznamu(pracovnici, QStringLiteral("CISLO_PRACOVNIKA")));
    // Yields two conditions: rows matching the first are added, rows matching the second, when it
    // is not empty, are subtracted. Sums of 1000 and 300 in a month contribute 700.
    const auto co = framework::podminky_modulu(polozky);
    if (!co)
        selhej(co.error());
    QString soucet_ = QStringLiteral("HODNOTA");
    if (hrube_) {
        // The expression is checked once against the definition for month 1 and the resulting text
        // is used for every month, so the month tables of this family must share their columns.
        const io::Result<QString> s = vyraz_nad_sloupci(vyraz, hrubeDef(1));
        if (!s)
            selhej(s.error());
        soucet_ = *s;
    }
    double vysledek = 0.0;
    // Months outside 1 to 12 are cut off: 0 to 14 runs as 1 to 12. A range whose start lies after
    // its end adds nothing.
    for (int m = std::max(od, 1); m <= std::min(do_, 12); ++m) {
        const QString tabulka = hrube_ ? hrube(m) : listina(m);
        // A month whose table does not exist counts as zero instead of failing the whole sum.
        if (!v.mzdy().tableExists(tabulka))
            continue;
        const QString zaklad = QStringLiteral("SELECT SUM(") + soucet_ + QStringLiteral(") AS HODNOTA FROM ") + tabulka;
        vysledek += v.mzdy().scalar(zaklad + spoj({kdo, co->first})).toDouble();
        if (!co->second.isEmpty())
            vysledek -= v.mzdy().scalar(zaklad + spoj({kdo, co->second})).toDouble();
    }
    return vysledek;
}

// The card of one employee, "*" the first card; an empty record when there is none.
db::Record karta(const Volani &v, const QString &pracovnik, const QString &pole = QStringLiteral("*"))
{
    // The column text goes straight into the statement, so pass only a constant or the output of
    // vyraz_nad_sloupci; the employee number is bound instead.
    QString sql = QStringLiteral("SELECT ") + pole + QStringLiteral(" FROM Os_karty");
    QVariantMap p;
    if (pracovnik != QStringLiteral("*")) {
        sql += QStringLiteral(" WHERE Cislo = :c");
        p.insert(QStringLiteral("c"), v.cele(pracovnik));
    }
    // The fixed order makes the choice repeatable: with several rows for one number, the one with
    // the lowest Pocitadlo is taken.
    sql += QStringLiteral(" ORDER BY Cislo, Pocitadlo LIMIT 1");
    const std::vector<db::Record> r = v.mzdy().select(sql, p);
    return r.empty() ? db::Record() : r.front();
}

// A missing column, as in the empty record karta returns for an unknown employee, gives an invalid
// date, so callers need to test only isValid.
QDate datum(const db::Record &r, const char *pole)
{
    const int i = r.indexOf(QString::fromLatin1(pole));
    return i < 0 ? QDate() : r.value(i).toDate();
}

QString textHodnoty(const QVariant &h)
{
    if (h.typeId() == QMetaType::QDate)
        return h.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (h.typeId() == QMetaType::Double)
        return framework::desetinny_text(h.toDouble());
    return h.toString();
}

// Counts the days of pracovni_dny2 over the overlap of the employment with the period and
// multiplies them by a fifth of the weekly hours: 21 days at 40 hours give 21 * 40 / 5 = 168. The
// hours come from the third argument when standardni is set, otherwise from the card's tpd.
QString fond(const Volani &v, bool standardni)
{
    const QStringList c = v.nejmene(standardni ? 3 : 2, true);
    const auto [r1, r2] = v.obdobi(c[0]);
    const db::Record k = karta(v, c[1]);
    if (k.count() == 0)
        return QStringLiteral("0");
    QDate od = datum(k, "pomer_od");
    QDate do_ = datum(k, "pomer_do");
    // An open end must be filled in before the overlap test: an invalid date compares as earlier
    // than r1 and would end in "0".
    if (!do_.isValid())
        do_ = r2;
    if ((od.isValid() && od > r2) || do_ < r1)
        return QStringLiteral("0");
    if (!od.isValid() || od < r1)
        od = r1;
    if (do_ > r2)
        do_ = r2;
    const double hodiny = standardni ? framework::castka_z_textu(c[2]) : k.value(QStringLiteral("tpd")).toDouble();
    return framework::format_tecka(framework::pracovni_dny2(od, do_) * hodiny / 5.0);
}

// The case numbers are positions in kNazvy; the two must be changed together.
QVariant vyhodnot(const Volani &v, int funkce)
{
    switch (funkce) {
    case 0: return v.z().firma.Adr1;
    case 1: return v.z().firma.Adr2;
    case 2: return v.z().firma.Adr3;
    case 3: return v.z().firma.ICO;
    case 4: return v.z().firma.DIC;
    case 5: return framework::psc_z_textu(v.z().firma.Adr3);
    case 6: return framework::obec_z_textu(v.z().firma.Adr3);
    case 7: { // @hr
        const QStringList c = v.nejmene(5);
        return framework::zaokrouhli_na(v.cele(c[4]), false, soucet(v, true, c[0], c[1], c[2], c[3]));
    }
    case 8: { // @ci
        const QStringList c = v.nejmene(4);
        return framework::zaokrouhli_na(v.cele(c[3]), false, soucet(v, false, c[0], c[1], c[2], {}));
    }
    case 9: { // @os
        const QStringList c = v.nejmene(2, true);
        // The expression is checked against the card table and selected under one alias, so the
        // value is read back as column 0 whatever the user wrote.
        const io::Result<QString> pole = vyraz_nad_sloupci(c[1], v.mzdy().tableDef(QStringLiteral("Os_karty")));
        if (!pole)
            selhej(pole.error());
        const db::Record k = karta(v, c[0], *pole + QStringLiteral(" AS HODNOTA"));
        return k.count() == 0 ? QString() : textHodnoty(k.value(0));
    }
    case 10: { // @ispv_roknar
        const QDate d = datum(karta(v, v.nejmene(1, true)[0]), "narozen");
        return d.isValid() ? QString::number(d.year()).rightJustified(4, QLatin1Char('0')) : QString();
    }
    case 11: { // @ispv_pohlavi
        const db::Record k = karta(v, v.nejmene(1, true)[0]);
        const int p = k.count() ? framework::pohlavi_z_rc(k.value(QStringLiteral("rc")).toString()) : 0;
        return p == 1 ? QStringLiteral("M") : p == 2 ? QStringLiteral("Z") : QString();
    }
    case 12: { // @ispv_invald
        const db::Record k = karta(v, v.nejmene(1, true)[0]);
        // A missing card is treated as 0 and so ends in "Z", like any value other than 210, 420
        // and 1765.
        const int odpocet = k.count() ? k.value(QStringLiteral("Odp_invalidita")).toInt() : 0;
        return odpocet == 210 ? QStringLiteral("C") : (odpocet == 420 || odpocet == 1765) ? QStringLiteral("P")
                                                                                          : QStringLiteral("Z");
    }
    case 13: { // @ispv_dobazam
        // Two arguments are required, but only the second, the employee, is read.
        const db::Record k = karta(v, v.nejmene(2, true)[1]);
        const QDate dnes = v.z().dnes.isValid() ? v.z().dnes : io::Clock::today();
        QDate do_ = datum(k, "pomer_do");
        const double roky = framework::roky_mezi(datum(k, "pomer_od"), do_.isValid() ? do_ : dnes);
        return QString::number(roky, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    case 14: { // @ispv_eviddny
        const QStringList c = v.nejmene(2, true);
        const QDate konec = v.obdobi(c[0]).second;
        const QDate od = datum(karta(v, c[1]), "pomer_od");
        const QDate ledna(v.z().rok, 1, 1);
        // Counting starts on the later of 1 January and the start of employment; the period
        // supplies only its last day. Both end days count: 1 January to 31 March of a common year
        // is 89 + 1 = 90.
        const QDate zacatek = od.isValid() && od > ledna ? od : ledna;
        return QString::number(std::abs(zacatek.daysTo(konec)) + 1);
    }
    case 15: return fond(v, true);
    case 16: return fond(v, false);
    case 17: { // @ispv_absnemoc
        const QStringList c = v.nejmene(4);
        const auto [od, do_] = v.mesice(c[0]);
        const int desetin = v.cele(c[3]);
        const QString kdo = podminka(framework::podminka_seznamu(c[1], QStringLiteral("Cislo_pracovnika")));
        if (!v.mzdy().tableExists(QStringLiteral("Nahrady")))
            return framework::zaokrouhli_na(desetin, false, 0.0);
        const QString pismena = c[2].toLower();
        long long minuty = 0;
        const QString sql = QStringLiteral("SELECT Fond_A, Fond_B, Fond_C FROM Nahrady") +
                            spoj({QStringLiteral("Mesic >= :od AND Mesic <= :do"), kdo});
        for (const db::Record &r : v.mzdy().select(sql, {{QStringLiteral("od"), od}, {QStringLiteral("do"), do_}}))
            for (int i = 0; i < 3; ++i)
                if (pismena.contains(QLatin1Char(char('a' + i))) && !r.value(i).toString().trimmed().isEmpty())
                    minuty += framework::cas_na_minuty(r.value(i).toString());
        return framework::zaokrouhli_na(desetin, false, double(minuty) / 60.0);
    }
    case 18: { // @ispv_absdovol
        const QStringList c = v.nejmene(5);
        const int desetin = v.cele(c[4]);
        const double s = soucet(v, true, c[0], c[1], c[2], c[3]);
        // The same argument that filters the sum also picks the card, so it must be "*" or a
        // single number; anything else fails in Volani::cele.
        const db::Record k = karta(v, bezMezer(c[1]));
        const double tpd = k.count() ? k.value(QStringLiteral("tpd")).toDouble() : 0.0;
        return framework::zaokrouhli_na(desetin, false, s * tpd / 5.0);
    }
    case 19: { // @ispv_konecep
        const QStringList c = v.nejmene(2, true);
        const QDate konec = v.obdobi(c[0]).second;
        const QDate d = datum(karta(v, c[1]), "pomer_do");
        // An end on the very last day of the period is reported as "0", just like no end at all.
        if (!d.isValid() || d == konec)
            return QStringLiteral("0");
        return d.toString(QStringLiteral("yyyyMMdd"));
    }
    default: return QString();
    }
}

// The index is the case number in vyhodnot, so a new name goes to the end. Names are matched as
// prefixes and the last match wins, so a name that begins with another must stand after it.
const char *const kNazvy[] = {"@adr1",         "@adr2",        "@adr3",         "@ico",          "@dic",
                              "@psc",          "@obec",        "@hr",           "@ci",           "@os",
                              "@ispv_roknar",  "@ispv_pohlavi", "@ispv_invald", "@ispv_dobazam", "@ispv_eviddny",
                              "@ispv_fondsta", "@ispv_fondsje", "@ispv_absnemoc", "@ispv_absdovol",
                              "@ispv_konecep"};

// Deliberately plain ASCII, unlike QChar::isLetter: an accented letter falls through to the error
// branch of vyraz_nad_sloupci.
bool jePismeno(QChar c) { return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_'); }
bool jeCislice(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

// Reads the text once from left to right, with operand telling whether a value or an operator may
// come next. With a column A, "(A+2)*1,5" becomes ( "A" + 2 ) * 1.5.
io::Result<QString> vyraz_nad_sloupci(const QString &vyraz, const db::TableDef &tabulka)
{
    const auto chyba = [&] { return io::Result<QString>::failure(chybnyVyraz(vyraz)); };
    // Tokens go out separated by blanks, so no two of them can meet as a comment ("--", "/*").
    QStringList sql;
    int hloubka = 0;
    bool operand = false; // the last token was a value: an operator or ")" may follow
    for (qsizetype i = 0; i < vyraz.size();) {
        const QChar c = vyraz[i];
        if (c == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        if (jePismeno(c)) {
            if (operand)
                return chyba();
            qsizetype j = i;
            while (j < vyraz.size() && (jePismeno(vyraz[j]) || jeCislice(vyraz[j])))
                ++j;
            // The name written out is the one from the table definition, never the user's
            // spelling; an unknown name ends the parse.
            const db::FieldDef *pole = tabulka.field(vyraz.mid(i, j - i));
            if (!pole)
                return chyba();
            sql << QLatin1Char('"') + pole->name + QLatin1Char('"');
            operand = true;
            i = j;
        } else if (jeCislice(c)) {
            if (operand)
                return chyba();
            qsizetype j = i;
            while (j < vyraz.size() && jeCislice(vyraz[j]))
                ++j;
            if (j < vyraz.size() && (vyraz[j] == QLatin1Char('.') || vyraz[j] == QLatin1Char(','))) {
                ++j;
                const qsizetype desetiny = j;
                while (j < vyraz.size() && jeCislice(vyraz[j]))
                    ++j;
                // A separator needs a digit after it, so "5," is refused.
                if (j == desetiny)
                    return chyba();
            }
            sql << QString(vyraz.mid(i, j - i)).replace(QLatin1Char(','), QLatin1Char('.'));
            operand = true;
            i = j;
        } else if (c == QLatin1Char('(')) {
            // A parenthesis directly after a value is refused, which also keeps SQL function calls
            // such as "abs(A)" out.
            if (operand)
                return chyba();
            ++hloubka;
            sql << QString(c);
            ++i;
        } else if (c == QLatin1Char(')')) {
            // Needing a value first refuses "()", and a depth below zero catches a ")" that was
            // never opened.
            if (!operand || --hloubka < 0)
                return chyba();
            sql << QString(c);
            ++i;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/')) {
            // A sign may open an operand; otherwise an operator needs a value before it.
            if (!operand && c != QLatin1Char('-') && c != QLatin1Char('+'))
                return chyba();
            sql << QString(c);
            operand = false;
            ++i;
        } else {
            return chyba();
        }
    }
    // Refuses an empty text, a trailing operator and an unclosed parenthesis.
    if (!operand || hloubka != 0)
        return chyba();
    return sql.join(QLatin1Char(' '));
}

io::Result<QVariant> VyhodnotFunkci(const ZdrojeFunkci &z, const QString &volani)
{
    int funkce = -1;
    for (int i = 0; i < int(std::size(kNazvy)); ++i)
        if (volani.startsWith(QLatin1String(kNazvy[i]), Qt::CaseInsensitive))
            funkce = i; // a later name wins
    // An unknown name is not an error: the caller gets a successful empty text.
    if (funkce < 0)
        return QVariant(QString());
    try {
        return vyhodnot(Volani(z, volani), funkce);
    } catch (const Selhani &s) {
        return io::Result<QVariant>::failure(s.zprava);
    } catch (const db::Error &e) {
        return io::Result<QVariant>::failure(e.message());
    } catch (const std::exception &) {
        return io::Result<QVariant>::failure(QStringLiteral("Chybně zadané parametry funkce: ") + volani);
    }
}

} // namespace payroll
