/*
 * Keeps the table that ties account patterns to rows of the VAT return, and reads those patterns
 * in three different ways. A rule typed in the editor goes through kontrola_pravidla as raw text,
 * is written by uloz_pravidlo and comes back with its peers from nacti_pravidla. pole_pravidla
 * then names the form field, and one of the au_dle_ functions decides whether an account belongs.
 * The same AU text can match in one reading and fail in another, so the three are not
 * interchangeable.
 */
#include "ledger/vat/vat_rules.h"

#include "platform/db/definitions.h"

namespace ledger::vat {

namespace {
// Equal length; "*" stands for any one character (any digit where `cislice`).
bool shoda(const QString &vzor, const QString &hodnota, bool cislice)
{
    if (vzor.size() != hodnota.size())
        return false;
    for (qsizetype i = 0; i < vzor.size(); ++i) {
        if (vzor[i] == u'*') {
            if (cislice && !hodnota[i].isDigit())
                return false;
        } else if (vzor[i] != hodnota[i]) {
            return false;
        }
    }
    return true;
}

// On failure *hodnota keeps its old value, so callers test the result before they use the number.
bool celeCislo(const QString &text, int *hodnota)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        *hodnota = v;
    return ok;
}
} // namespace

QString tabulkaRidDph()
{
    return QStringLiteral("rid-dph");
}

db::TableDef ridDphDef()
{
    return {tabulkaRidDph(),
            {db::autoinc("Pocitadlo"), db::smallint("radek"), db::smallint("SU"), db::alpha("AU", 3)},
            {db::index1(), db::index("By_radek", "radek;SU;AU;Pocitadlo")}};
}

bool zaloz_rid_dph(db::Database &ucet)
{
    if (ucet.tableExists(tabulkaRidDph()))
        return false;
    ucet.createTable(ridDphDef());
    return true;
}

std::vector<PravidloDph> nacti_pravidla(db::Database &ucet)
{
    std::vector<PravidloDph> v;
    // Pocitadlo closes the By_radek key, so rules with equal row, SU and AU still come in a fixed
    // order.
    db::Cursor c(ucet, tabulkaRidDph(), QStringLiteral("By_radek"));
    for (c.first(); !c.eof(); c.next())
        v.push_back({c.value(QStringLiteral("Pocitadlo")).toLongLong(), c.value(QStringLiteral("radek")).toInt(),
                     c.value(QStringLiteral("SU")).toInt(), c.value(QStringLiteral("AU")).toString()});
    return v;
}

qint64 uloz_pravidlo(db::Database &ucet, const PravidloDph &p)
{
    db::Cursor c(ucet, tabulkaRidDph());
    // A nonzero number that is no longer in the table falls through to the append. The new record
    // does not take over p.pocitadlo, so the caller must go on with the returned number.
    if (p.pocitadlo != 0 && c.locate({QStringLiteral("Pocitadlo")}, {p.pocitadlo}))
        c.edit();
    else
        c.append();
    c.setValue(QStringLiteral("radek"), p.radek);
    c.setValue(QStringLiteral("SU"), p.su);
    c.setValue(QStringLiteral("AU"), p.au.left(3));
    c.post();
    return c.value(QStringLiteral("Pocitadlo")).toLongLong();
}

void smaz_pravidlo(db::Database &ucet, qint64 pocitadlo)
{
    db::Cursor c(ucet, tabulkaRidDph());
    if (c.locate({QStringLiteral("Pocitadlo")}, {pocitadlo}))
        c.remove();
}

QString pole_pravidla(int radek)
{
    switch (radek) {
    case 20: case 21: case 22: case 23: case 24: case 26: case 50:
        return QString::number(radek);
    case 47:
        return QStringLiteral("47a");
    case 51:
        return QStringLiteral("51a");
    default:
        return {};
    }
}

QStringList kontrola_pravidla(const QString &radek, const QString &su, const QString &au)
{
    QStringList chyby;
    int r = 0;
    // Rows 30 and 31 are let through by name because pole_pravidla gives them an empty field,
    // which otherwise marks a forbidden row.
    if (radek.trimmed().isEmpty())
        chyby << QStringLiteral("Zadejte Číslo řádku");
    else if (!celeCislo(radek, &r) || (pole_pravidla(r).isEmpty() && r != 30 && r != 31))
        chyby << QStringLiteral("Řádek není 20-24, 26, 30-31, 47 nebo 50-51");
    int s = 0;
    if (su.trimmed().isEmpty())
        chyby << QStringLiteral("Zadejte SU");
    else if (!celeCislo(su, &s) || s < 1 || s > 999)
        chyby << QStringLiteral("SU musí být v rozmezí 1-999");
    if (au.trimmed().isEmpty())
        chyby << QStringLiteral("Zadejte AU");
    return chyby;
}

// "1*" takes 10 to 19 but neither 1 nor 100; "005" does not take 5, whose text is "5".
bool au_dle_priznani(const QString &vzor, int au)
{
    return shoda(vzor, QString::number(au), false);
}

// "5" becomes "005" and takes 5; "*" becomes "00*" and takes 0 to 9. An AU of 1000 has four digits
// and matches no three-character pattern.
bool au_dle_starych_podkladu(const QString &vzor, int au)
{
    const QString v = vzor.isEmpty() ? QStringLiteral("***") : vzor.rightJustified(3, u'0');
    return au >= 0 && shoda(v, QStringLiteral("%1").arg(au, 3, 10, QLatin1Char('0')), true);
}

// "005" takes 5 here, while an empty pattern or one with "*" is no number and takes nothing.
bool au_dle_souhrnneho_hlaseni(const QString &vzor, int au)
{
    int v = 0;
    return celeCislo(vzor, &v) && v == au;
}

} // namespace ledger::vat
