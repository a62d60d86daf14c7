/*
 * Builds the query behind the employee list, keeps the marks, deletes an employee and turns stored
 * codes into short texts. dotaz_pracovniku only composes SQL and its parameters; running it is
 * left to the caller. Deletion takes separate steps: duvody_nesmazani finds wage rows that forbid
 * it, smazane_s_pracovnikem tells what would go along, and smaz_pracovnika deletes. The last step
 * repeats neither check, so the caller must ask first.
 */
#include "payroll/employees/employee_list.h"

#include "framework/base/numbers.h"
#include "payroll/tables/month_tables.h"

#include <QtDebug>

#include <algorithm>

namespace payroll {

namespace {

// Pads to two digits, so month 3 is shown as 03.
QString dvema(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The typed text matched as it is: its own % and _ are no wildcards (LIKE with a backslash escape).
QString vzor(const QString &text)
{
    // The backslash has to be doubled first; done later, it would also double the ones just put
    // before % and _. The text 5%_a becomes %5\%\_A%, where only the outer percent signs are
    // wildcards. Upper case here answers the UPPER around the column in the query.
    QString t = db::upperCzech(text.trimmed());
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

// A missing table counts as having no rows; the existence test comes first so that the SELECT
// isn't run against it.
bool maRadky(db::Database &mzdy, const QString &tabulka, const QString &pole, int cislo)
{
    return mzdy.tableExists(tabulka)
        && mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :c").arg(tabulka, pole),
                       {{QStringLiteral("c"), cislo}})
                   .toLongLong()
        > 0;
}

// Both ends are included: A to C gives 'A','B','C', ready to stand inside an IN list.
QString znaky(QChar od, QChar po)
{
    QStringList t;
    for (char16_t c = od.unicode(); c <= po.unicode(); ++c)
        t << QStringLiteral("'%1'").arg(QChar(c));
    return t.join(QLatin1Char(','));
}

} // namespace

// The position of a text is the value of poradi in the filter, so this list and the ORDER BY array
// in dotaz_pracovniku must keep the same order.
const QStringList &poradiPracovniku()
{
    static const QStringList p{QStringLiteral("Čísla pracovníka"), QStringLiteral("Příjmení a jména"),
                               QStringLiteral("Jména a příjmení"), QStringLiteral("Datumu narození")};
    return p;
}

// Each active filter adds one bracketed condition and all of them are joined by AND, so every
// further filter narrows the list. Typed values travel as parameters; only integers and fixed
// names are put into the SQL text itself. With no filter active the WHERE is left out.
DotazPracovniku dotaz_pracovniku(db::Database &mzdy, const FiltrPracovniku &f)
{
    DotazPracovniku d;
    QStringList podminky;
    // Marks 3 and 7 give (Cislo IN (3,7)). An empty IN list isn't valid standard SQL, hence the
    // condition that is false for every row.
    if (f.oznacene) {
        QStringList cisla;
        for (int c : f.oznaceno)
            cisla << QString::number(c);
        // No marked employee marks no row.
        podminky << (cisla.isEmpty() ? QStringLiteral("(0 = 1)")
                                     : QStringLiteral("(Cislo IN (%1))").arg(cisla.join(QLatin1Char(','))));
    }
    if (!f.klice.trimmed().isEmpty()) {
        podminky << QStringLiteral("(UPPER(klice) LIKE :klice ESCAPE '\\')");
        d.params.insert(QStringLiteral("klice"), vzor(f.klice));
    }
    // The month is forced into 1 to 12 before it names a table: 0 reads as 1 and 13 as 12. If that
    // month has no table, nobody qualifies and the list comes out empty instead of the query
    // failing.
    if (f.narokNaSlevu) {
        const QString t = listina(std::clamp(f.narokMesic, 1, 12));
        podminky << (mzdy.tableExists(t)
                         ? QStringLiteral("(EXISTS (SELECT * FROM %1 listin WHERE listin.Modul = 61 AND listin.Poznamka "
                                          "LIKE '5%' AND Os_karty.Cislo = listin.Cislo_pracovnika))")
                               .arg(t)
                         : QStringLiteral("(0 = 1)"));
    }
    // EXISTS keeps one row per card; a join would repeat an employee once for each child.
    if (f.majiDeti)
        podminky << QStringLiteral("(EXISTS (SELECT * FROM Deti WHERE Os_karty.Cislo = Deti.Cislo_pracovnika))");
    if (f.majiEPodani)
        podminky << QStringLiteral("(EXISTS (SELECT * FROM epodani WHERE Os_karty.Cislo = epodani.Cislo_pracovnika))");
    if (f.rocniZuctovani)
        podminky << QStringLiteral("(Rocni_zuctovani = 1)");
    // Only a missing end date counts as active, so an employment with an end still in the future
    // is left out too.
    if (f.aktivni)
        podminky << QStringLiteral("(pomer_do IS NULL)");
    if (f.slevaSoc)
        podminky << QStringLiteral("(TRIM(TYP_SLEVY_SOC) <> '')");
    // COALESCE makes NULL and 0 mean the same, no calendar assigned.
    if (f.nemaKalendar)
        podminky << QStringLiteral("(COALESCE(Id_rpd, 0) = 0)");
    if (!f.cislo.trimmed().isEmpty()) {
        podminky << QStringLiteral("(Cislo = :cislo)");
        d.params.insert(QStringLiteral("cislo"), framework::na_cele_cislo(f.cislo.trimmed()));
    }
    // The first number picks the column Volit_1 to Volit_10, while the parameter is named after
    // the filter's position. With volit1 = 4 and the value 7 the condition is (Volit_4 = :volit1).
    // Both filters may therefore name the same column without one overwriting the other's value.
    const std::pair<int, QString> volit[] = {{f.volit1, f.hodnota1}, {f.volit2, f.hodnota2}};
    for (int i = 0; i < 2; ++i) {
        const auto &[n, hodnota] = volit[i];
        // The number becomes part of a column name, so one outside 1 to 10 must not get through;
        // such a filter, or one with a blank value, is skipped.
        if (n < 1 || n > 10 || hodnota.trimmed().isEmpty())
            continue;
        const QString p = QStringLiteral("volit%1").arg(i + 1);
        podminky << QStringLiteral("(Volit_%1 = :%2)").arg(n).arg(p);
        d.params.insert(p, framework::na_cele_cislo(hodnota.trimmed()));
    }
    if (!f.jmeno.trimmed().isEmpty()) {
        podminky << QStringLiteral("((UPPER(Prijmeni) LIKE :jmeno ESCAPE '\\') OR (UPPER(Jmeno) LIKE :jmeno ESCAPE '\\'))");
        d.params.insert(QStringLiteral("jmeno"), vzor(f.jmeno));
    }
    // The letters follow text_druhu_cinnosti: A to J are agreements on work activity, T to Z
    // agreements to complete a job. With both set, the letters are merged into one IN list; two
    // conditions joined by AND would match nobody.
    if (f.dpp || f.dpc) {
        QStringList mnozina;
        if (f.dpc)
            mnozina << znaky(u'A', u'J');
        if (f.dpp)
            mnozina << znaky(u'T', u'Z');
        podminky << QStringLiteral("(Cssz_druh_cinnosti IN (%1))").arg(mnozina.join(QLatin1Char(',')));
    }

    // Pocitadlo closes each ordering so that employees with equal names or birth dates keep a
    // fixed order between runs.
    static const char *const poradi[] = {"ORDER BY Cislo, Pocitadlo", "ORDER BY Prijmeni, Jmeno, Pocitadlo",
                                         "ORDER BY Jmeno, Prijmeni, Pocitadlo", "ORDER BY narozen, Pocitadlo"};
    d.sql = QStringLiteral("SELECT * FROM Os_karty\n");
    if (!podminky.isEmpty())
        d.sql += QStringLiteral("WHERE ") + podminky.join(QStringLiteral("\nAND\n")) + QLatin1Char('\n');
    // The clamp keeps the index inside the four orderings; a value below 0 sorts by number and one
    // above 3 by birth date.
    d.sql += QString::fromLatin1(poradi[std::clamp(f.poradi, 0, 3)]);
    return d;
}

// Marked numbers stay in the order of marking. 0 and negative numbers are never added, so a row
// without a number can't be marked.
void prepni_oznaceni(std::vector<int> &oznaceno, int cislo)
{
    const auto it = std::find(oznaceno.begin(), oznaceno.end(), cislo);
    if (it != oznaceno.end())
        oznaceno.erase(it);
    else if (cislo > 0)
        oznaceno.push_back(cislo);
}

// An empty result means no month's wage tables hold the employee and nothing here forbids the
// deletion. Gross wages of all months come first, then the payslip tables, with one line for each
// month that has rows.
QStringList duvody_nesmazani(db::Database &mzdy, int cislo)
{
    QStringList d;
    const QString cp = QStringLiteral("Cislo_pracovnika");
    for (int m = 1; m <= 12; ++m)
        if (maRadky(mzdy, hrube(m), cp, cislo))
            d << QStringLiteral("- má hodnoty v hrubých mzdách ") + dvema(m);
    for (int m = 1; m <= 12; ++m)
        if (maRadky(mzdy, listina(m), cp, cislo))
            d << QStringLiteral("- má hodnoty ve výplatní listině ") + dvema(m);
    return d;
}

namespace {
// The line break goes before each entry; after a heading that itself ends in a line break this
// leaves one blank line.
QString radky(const QStringList &r)
{
    QString t;
    for (const QString &s : r)
        t += QLatin1Char('\n') + s;
    return t;
}
} // namespace

QString zprava_nesmazani(int cislo, const QStringList &duvody)
{
    return QStringLiteral("Pracovníka číslo %1 nelze vypustit, protože:\n").arg(cislo) + radky(duvody);
}

// Looks at the same two tables that smaz_pracovnika empties. A table added to one of them has to
// be added to the other, or the user is not told what disappears.
QStringList smazane_s_pracovnikem(db::Database &mzdy, int cislo)
{
    QStringList r;
    const QString cp = QStringLiteral("Cislo_pracovnika");
    if (maRadky(mzdy, QStringLiteral("Deti"), cp, cislo))
        r << QStringLiteral("- pracovník %1 má údaje v souboru \"DETI.DB\"").arg(cislo);
    if (maRadky(mzdy, QStringLiteral("Fixni"), cp, cislo))
        r << QStringLiteral("- pracovník %1 má údaje ve fixních položkách").arg(cislo);
    return r;
}

QString zprava_pozor(const QStringList &r)
{
    return QStringLiteral("POZOR:  \n") + radky(r) + QStringLiteral("\n\nTyto hodnoty budou nyní vymazané.");
}

// The dependent rows are found by cislo but the card by pocitadlo, so both arguments must belong
// to the same employee. The commit comes last, after every DELETE has succeeded.
io::Status smaz_pracovnika(db::Database &mzdy, qint64 pocitadlo, int cislo)
{
    try {
        db::Transaction tr(mzdy);
        const QVariantMap c{{QStringLiteral("c"), cislo}};
        // Either table may be absent and is then passed over, so the card can still be deleted.
        for (const char *t : {"Deti", "Fixni"})
            if (mzdy.tableExists(QString::fromLatin1(t)))
                mzdy.exec(QStringLiteral("DELETE FROM %1 WHERE Cislo_pracovnika = :c").arg(QString::fromLatin1(t)), c);
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty WHERE Pocitadlo = :p"), {{QStringLiteral("p"), pocitadlo}});
        tr.commit();
        return {};
    } catch (const db::Error &e) {
        qWarning().noquote() << "employee not deleted:" << e.detail();
        return io::Status::failure(e.message());
    }
}

// The codes are those of sleva_invalidity. An unknown code gives an empty text, not the question
// marks used by the regime texts below.
QString text_invalidity(int kod)
{
    switch (kod) {
    case 0: return QStringLiteral("INVALIDITA  NENÍ");
    case 1: return QStringLiteral("ČÁSTEČNÁ  INVALIDITA");
    case 2: return QStringLiteral("PLNÁ  INVALIDITA");
    case 3: return QStringLiteral("ZTP - P");
    case 4: return QStringLiteral("PLNÁ  INVALIDITA + ZTP - P");
    default: return {};
    }
}

// Each entry begins with its own code, so the array is both key and text. Only the first character
// of kod counts and case matters: "A1" finds the entry for A, while "a" gives the dashes.
QString text_druhu_cinnosti(const QString &kod)
{
    static const char *const texty[] = {
        "1 první pracovní poměr",
        "2 druhý pracovní poměr u téhož zaměstnavatele",
        "3 třetí pracovní poměr u téhož zaměstnavatele",
        "4 čtvrtý pracovní poměr u téhož zaměstnavatele",
        "5 pátý pracovní poměr u téhož zaměstnavatele",
        "6 šestý pracovní poměr u téhož zaměstnavatele",
        "A dohoda o pracovní činnosti",
        "B druhá dohoda o pracovní činnosti u téhož zaměstnavatele",
        "C třetí dohoda o pracovní činnosti u téhož zaměstnavatele",
        "D čtvrtá dohoda o pracovní činnosti u téhož zaměstnavatele",
        "E pátá dohoda o pracovní činnosti u téhož zaměstnavatele",
        "F šestá dohoda o pracovní činnosti u téhož zaměstnavatele",
        "G sedmá dohoda o pracovní činnosti u téhož zaměstnavatele",
        "H osmá dohoda o pracovní činnosti u téhož zaměstnavatele",
        "I devátá dohoda o pracovní činnosti u téhož zaměstnavatele",
        "J desátá dohoda o pracovní činnosti u téhož zaměstnavatele",
        "K dobrovolný pracovník pečovatelské služby",
        "L domácký zaměstnanec",
        "M pěstouni ve zvláštních případech",
        "N smluvní zaměstnanec",
        "O člen družstva - (§5 písm. a) b. 4 ZNP)",
        "P prokuristé",
        "Q členové kolektivních orgánů právnických osob",
        "R likvidátoři",
        "S společník, jednatel, komandista, ředitel obecně prospěšné společnosti",
        "T první dohoda o provedení práce u téhož zaměstnavatele",
        "U druhá dohoda o provedení práce u téhož zaměstnavatele",
        "V třetí dohoda o provedení práce u téhož zaměstnavatele",
        "W čtvrtá dohoda o provedení práce u téhož zaměstnavatele",
        "X pátá dohoda o provedení práce u téhož zaměstnavatele",
        "Y šestá dohoda o provedení práce u téhož zaměstnavatele",
        "Z sedmá dohoda o provedení práce u téhož zaměstnavatele",
    };
    if (kod.isEmpty())
        return QStringLiteral("---");
    const QChar k = kod.at(0);
    for (const char *t : texty)
        if (QChar::fromLatin1(t[0]) == k)
            return QString::fromUtf8(t);
    return QStringLiteral("---");
}

// Codes 1 to 5 are the positions in the card's list plus one. Any other value, 0 included, shows
// question marks so that an unset code stays visible.
QString text_socialniho(int kod, double procSoc, const Legislativa &zakon)
{
    switch (kod) {
    case 1: return framework::desetinny_text(procSoc) + QStringLiteral(" %");
    case 2: return QStringLiteral("ne do 4500 Kč");
    // The limit of agreements is the year's, as the card and the computation use it.
    case 3: return QStringLiteral("ne do %1 Kč").arg(zakon.limit_dpp);
    case 4: return QStringLiteral("nikdy");
    case 5: return QStringLiteral("důchodce");
    default: return QStringLiteral("???");
    }
}

// The order of codes differs from the social list: here 2 is the minimum premium and "never" is 5,
// not 4. The limit shown for code 4 comes from the caller, not from the legislation record.
QString text_zdravotniho(int kod, double procZdrav, int duchodceNeplati)
{
    switch (kod) {
    case 1: return framework::desetinny_text(procZdrav) + QStringLiteral(" %");
    case 2: return QStringLiteral("minimální");
    case 3: return QStringLiteral("ne do 4500 Kč");
    case 4: return QStringLiteral("ne do %1 Kč").arg(duchodceNeplati);
    case 5: return QStringLiteral("nikdy");
    default: return QStringLiteral("???");
    }
}

// Of these texts only code 2 shows an amount, taken from the year's legislation; the others are
// fixed short names for the card's longer entries.
QString text_dane(int kod, const Legislativa &zakon)
{
    switch (kod) {
    case 1: return QStringLiteral("dle zadání");
    case 2: return QStringLiteral("15 % do %1 Kč").arg(zakon.limit_dpp);
    case 3: return QStringLiteral("15 % autoři");
    case 4: return QStringLiteral("15 % statut.");
    case 5: return QStringLiteral("nikdy");
    default: return QStringLiteral("???");
    }
}

} // namespace payroll
