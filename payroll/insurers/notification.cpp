/*
 * Checks the entries for a bulk notification to an insurer, picks the employment changes of a
 * month from the employee cards and stores them in a work table. Cards from vsechny_karty go
 * through radky_oznameni, which makes the finished texts, and tabulka_oznameni writes these
 * unchanged. The two checks return a message with the number of the field at fault, or nothing
 * when the input passes. The payer number check and the name format also serve the insured-person
 * prints.
 */
#include "payroll/insurers/notification.h"

#include "platform/db/definitions.h"

#include <QRegularExpression>
#include <QStringList>

namespace payroll {

namespace {

bool prazdne(const QString &t)
{
    return t.trimmed().isEmpty();
}

// Day and month have no leading zeros, as in 1.3.2026. The longest form, 31.12.2026, just fills
// the 10 characters of Datum_zmeny.
QString datum_textu(const QDate &d)
{
    return d.isValid() ? QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year()) : QString();
}

bool v_mesici(const QDate &d, int mesic, int rok)
{
    return d.isValid() && d.month() == mesic && d.year() == rok;
}

} // namespace

bool cislo_platce(const QString &platce)
{
    // Spaces around the number are ignored, but a space inside it fails, and so does an empty
    // text, as at least one digit is required. The expression is static, so it is built only once.
    static const QRegularExpression cislice(QStringLiteral("^[0-9]{1,10}$"));
    return cislice.match(platce.trimmed()).hasMatch();
}

QString zprava_cisla_platce()
{
    return QStringLiteral("Číslo plátce pojistného smí obsahovat jen číslice, nejvýše 10.");
}

std::optional<ChybaOznameni> kontrola_filtru_oznameni(const QString &pojistovna, const QString &mesic)
{
    if (prazdne(pojistovna))
        return ChybaOznameni{QStringLiteral("Nezadali jste číslo zdravotní pojišťovny."), 24};
    if (pojistovna.trimmed().toInt() > 50)
        return ChybaOznameni{QStringLiteral("Zdravotní pojišťovny mají čísla v intervalu 0 až 50."), 24};
    if (prazdne(mesic))
        return ChybaOznameni{QStringLiteral("Nezadali jste měsíc pro sestavení hromadného oznámeni."), 25};
    // Text that is not a number reads as 0 and is turned down by the range test below.
    const int m = mesic.trimmed().toInt();
    if (m < 1 || m > 12)
        return ChybaOznameni{QStringLiteral("Měsíc musí být v intervalu 1 až 12."), 25};
    return std::nullopt;
}

std::optional<ChybaOznameni> kontrola_tisku_oznameni(const QString &zkratka, const QString &kod,
                                                     const QString &platce, const QString &datum)
{
    if (prazdne(zkratka))
        return ChybaOznameni{QStringLiteral("Nezadali jste zkrácené jméno zdravotní pojišťovny."), 26};
    if (prazdne(kod))
        return ChybaOznameni{QStringLiteral("Nezadali jste kód zdravotní pojišťovny."), 27};
    // The blank test comes before the digit test because cislo_platce also refuses an empty text,
    // and the user would then see the message about digits instead.
    if (prazdne(platce))
        return ChybaOznameni{QStringLiteral("Nezadali jste číslo plátce pojistného."), 28};
    if (!cislo_platce(platce))
        return ChybaOznameni{zprava_cisla_platce(), 28};
    if (prazdne(datum))
        return ChybaOznameni{QStringLiteral("Nezadali jste datum vystavení."), 29};
    return std::nullopt;
}

// Two spaces part the surname from the first name, and the title follows after a comma only when
// there is one.
QString jmeno_oznameni(const OsobniKarta &k)
{
    QString j = k.Prijmeni + QStringLiteral("  ") + k.Jmeno;
    if (!k.Titul.isEmpty())
        j += QStringLiteral(",  ") + k.Titul;
    return j;
}

QString bydliste_oznameni(const OsobniKarta &k)
{
    QStringList casti;
    // Empty parts are left out before joining, so a card without a street does not start with a
    // comma.
    for (const QString &c : {k.Ulice, k.PSC, k.Bydliste})
        if (!c.isEmpty())
            casti << c;
    return casti.join(QStringLiteral(",  "));
}

// One card can give two rows: employment from 2.3. to 20.3. of the chosen year gives "P" with the
// start date and then "O" with the end date for March. A card with neither date in the month gives
// none, and an invalid date never matches.
std::vector<RadekOznameni> radky_oznameni(const std::vector<OsobniKarta> &karty, int pojistovna, int mesic, int rok)
{
    std::vector<RadekOznameni> radky;
    for (const OsobniKarta &k : karty) {
        if (k.Cislo_zdrav_poj != pojistovna)
            continue;
        if (v_mesici(k.pomer_od, mesic, rok))
            radky.push_back({QStringLiteral("P"), k.rc, jmeno_oznameni(k), bydliste_oznameni(k), datum_textu(k.pomer_od)});
        if (v_mesici(k.pomer_do, mesic, rok))
            radky.push_back({QStringLiteral("O"), k.rc, jmeno_oznameni(k), bydliste_oznameni(k), datum_textu(k.pomer_do)});
    }
    return radky;
}

std::vector<OsobniKarta> vsechny_karty(db::Database &mzdy)
{
    std::vector<OsobniKarta> karty;
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT * FROM Os_karty ORDER BY Pocitadlo")))
        karty.push_back(osobniKarty().read(r));
    return karty;
}

// The name must stay the same as that of the index defined in tabulka_oznameni.
QString indexOznameni()
{
    return QStringLiteral("By_Jmeno");
}

// The returned object stands for the work table, and its name() gives the table to insert into.
// Rows with the same name and address sort by Pocitadlo, that is in the order inserted here, so a
// person's "P" row stays ahead of the "O" row.
std::unique_ptr<db::WorkTable> tabulka_oznameni(db::Database &mzdy, const std::vector<RadekOznameni> &radky)
{
    auto t = std::make_unique<db::WorkTable>(
        mzdy, QStringLiteral("HO"),
        std::vector<db::FieldDef>{db::autoinc("Pocitadlo"), db::alpha("Kod", 1), db::alpha("Cislo_pojistence", 13),
                                  db::alpha("Jmeno", 70), db::alpha("Bydliste", 70), db::alpha("Datum_zmeny", 10)},
        std::vector<db::IndexDef>{db::index1(), db::index("By_Jmeno", "Jmeno;Bydliste;Pocitadlo")});
    db::Transaction tr(mzdy);
    for (const RadekOznameni &r : radky)
        mzdy.exec(QStringLiteral("INSERT INTO %1 (Kod, Cislo_pojistence, Jmeno, Bydliste, Datum_zmeny) "
                                 "VALUES (:k, :c, :j, :b, :d)")
                      .arg(t->name()),
                  {{QStringLiteral("k"), r.kod},
                   {QStringLiteral("c"), r.cislo},
                   {QStringLiteral("j"), r.jmeno},
                   {QStringLiteral("b"), r.bydliste},
                   {QStringLiteral("d"), r.datum}});
    tr.commit();
    return t;
}

} // namespace payroll
