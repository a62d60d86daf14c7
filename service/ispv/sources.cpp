/*
 * Builds the fixed table of survey items and loads, completes, checks and saves the source text
 * belonging to each. A source list keeps row k at index k - 1; it is filled from the file or from
 * the defaults, the fixed sources are then laid over it by a separate call, and the check returns
 * one flag per row without changing the list. The item table is built on first use, stays constant
 * and decides which rows need a typed source. Sources are normalised only for checking, so the
 * file keeps them as typed.
 */
#include "service/ispv/sources.h"

#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace service::ispv {

namespace {

QString zruseno() { return QStringLiteral("ÚDAJ ZRUŠEN"); }

// Fills the table in four stretches: rows 1 to 29 one by one, 30 to 52 from a list of names, 53 to
// 56, and the coded rows 57 to 73.
std::array<RadekPolozky, kPocetRadku> sestav()
{
    // The two flags of an item have no initial value here, so each of the 73 rows must be passed
    // to dej once; a skipped row would carry undefined flags.
    std::array<RadekPolozky, kPocetRadku> r;
    auto dej = [&](int radek, QString nazev, bool uziv, QString vychozi, bool pevny = false) {
        RadekPolozky &p = r[radek - 1];
        p.nazev = std::move(nazev);
        p.uzivatelsky = uziv;
        p.vychozi = std::move(vychozi);
        p.pevny = pevny;
        // Rows up to 56 get a two-digit number as their code, so row 7 reads "  07.". The later
        // rows have codes of their own, set in the last loop.
        if (radek <= 56)
            p.kod = QStringLiteral("  %1.").arg(radek, 2, 10, QLatin1Char('0'));
    };
    const QString karta = QStringLiteral("KARTA");
    const QString pomlcky = QStringLiteral("-----");
    const QString vl = QStringLiteral("VL");
    dej(1, QStringLiteral("Sledované období"), true, {});
    dej(2, QStringLiteral("IČO zaměstnavatele / IČO předkladatele"), true, {});
    dej(3, QStringLiteral("Fyzická osoba - kód"), false, QStringLiteral("osobní číslo"));
    dej(4, QStringLiteral("Rok - ročník (rok narozeni)"), false, QStringLiteral("datum narození"));
    dej(5, QStringLiteral("Pohlaví osoby - kód"), false, QStringLiteral("rodné číslo"));
    dej(6, QStringLiteral("Stupeň nejvyššího dosaženého vzdělání - kód"), false, karta);
    dej(7, QStringLiteral("Kód státu"), false, karta);
    dej(8, QStringLiteral("Kód zařízení bez vlastního IČ"), false, QStringLiteral(">>zadáte později<<"));
    dej(9, QStringLiteral("Zaměstnání"), false, karta);
    dej(10, QStringLiteral("Zaměstnanec ve státní správě"), false, karta);
    dej(11, QStringLiteral("Druh právního vztahu - kód"), false, karta);
    dej(12, QStringLiteral("Týdenní pracovní doba"), false, QStringLiteral("týdenní pracovní doba"));
    dej(13, QStringLiteral("Doba zaměstnání"), false, QStringLiteral("datum nástupu"));
    dej(14, zruseno(), false, pomlcky);
    dej(15, QStringLiteral("Odpracovaná doba včetně přesčasové práce"), false, QStringLiteral("odpracovaná doba"));
    // HR, and likewise OSOH and VL below, are only beginnings of a source. Radek_ok refuses them
    // until digits follow, as in HR07, OSOH2 or VL01, whereas STALY and KARTA pass as they stand.
    dej(16, QStringLiteral("Práce přesčas"), true, QStringLiteral("HR"));
    dej(17, QStringLiteral("Neodpracovaná doba s náhradou platu celkem"), true, QStringLiteral("HR"));
    dej(18, QStringLiteral("Neodpracovaná doba s náhradou platu - dovolená"), true, QStringLiteral("HR"));
    dej(19, QStringLiteral("Koeficient průměrného evidenčního stavu zaměstnance přepočtený"), false, {});
    dej(20, QStringLiteral("Kód evid.stavu zaměstnance k poslednímu dni sledovaného období"), false, {});
    const QString kv = QStringLiteral("KARTA/VOL");
    // The hint is part of the item's name, pushed to the right by blanks, so it appears wherever
    // nazev is shown, the column descriptions of the result table included.
    dej(21, QStringLiteral("Platová třída zaměstnance") + QString(50, QLatin1Char(' ')) + kv, true, karta);
    dej(22, QStringLiteral("Platový stupeň zaměstnance") + QString(47, QLatin1Char(' ')) + kv, true, karta);
    dej(23, QStringLiteral("Druh platového tarifu - kód") + QString(50, QLatin1Char(' ')) + kv, true, karta);
    dej(24, QStringLiteral("Platový tarif přiznaný"), true, QStringLiteral("STALY"));
    dej(25, QStringLiteral("Příplatek osobní přiznaný"), true, QStringLiteral("OSOH"));
    dej(26, QStringLiteral("Příplatek za vedení přiznaný"), true, QStringLiteral("OSOH"));
    dej(27, zruseno(), true, pomlcky);
    dej(28, QStringLiteral("Příplatky zvláštní přiznané celkem"), true, QStringLiteral("OSOH"));
    dej(29, zruseno(), true, pomlcky);
    const char *const vyplaty[] = {
        "Celkový plat zúčtovaný k výplatě", "Platový tarif zúčtovaný k výplatě",
        "Plat za práci ve svátek zúčtovaný k výplatě", "Plat za práci přesčas zúčtovaný k výplatě",
        "Plat při výkonu jiné práce zúčtovaný k výplatě", "ÚDAJ ZRUŠEN",
        "Doplatek do minimální mzdy zúčtovaný k výplatě", "Příplatky celkem zúčtované k výplatě",
        "Příplatek za práci přesčas zúčtovaný k výplatě", "Příplatek za práci v sobotu a v něděli zúčtovaný k výplatě",
        "Příplatek za vedení zúčtovaný k výplatě", "ÚDAJ ZRUŠEN", "Příplatek osobní zúčtovaný k výplatě",
        "Příplatky zvláštní zúčtované k výplatě", "ÚDAJ ZRUŠEN", "Příplatky ostatní zúčtované k výplatě",
        "Odměny zúčtované k výplatě", "Ostatní složky platu jinde nespecifikované zúčtované k výplatě",
        "Odměna za pracovní pohotovost celkem zúčtovaná k výplatě", "ÚDAJ ZRUŠEN", "ÚDAJ ZRUŠEN",
        "Náhrady platu celkem zúčtované k výplatě", "Náhrady za dovolenou zúčtované k výplatě"};
    // Index 0 is row 30 and index 22 is row 52, so the list must keep exactly 23 names in row
    // order. A cancelled item holds its place, or the names after it would move up by one row.
    for (int i = 0; i < 23; ++i)
        dej(30 + i, QString::fromUtf8(vyplaty[i]), true, vl);
    dej(53, QStringLiteral("Průměrný hodinový výdělek pro pracovně právní účely"), false, QStringLiteral("osobní karta"));
    for (int radek = 54; radek <= 56; ++radek)
        dej(radek, zruseno(), false, pomlcky);
    struct Kodovy {
        int radek;
        const char *kod;
        const char *nazev;
        bool uziv;
        const char *zdroj;
    };
    static const Kodovy kodove[] = {
        {57, "AA0085", "Stupeň invalidity", false, "KARTA"},
        {58, "AA0744", "Počet hodin nepřítomnosti v práci", false, "VL modul 54"},
        {59, "AA0568", "Datum vynětí z evidenčního stavu", false, "Zaměstnán do"},
        {60, "AA0750", "Náhrady platu za nemoc zúčtované k výplatě", false, "náhrady.celková náhrada"},
        {61, "AA1586", "Smluvní plat", true, "VL"},
        {62, "AA1591", "Stupeň řízení", false, "KARTA"},
        {63, "AA1594", "Skupina prací podle míry ztěžujících vlivů pracovních podmínek", false, "KARTA"},
        {64, "AA1595", "Příplatek za práci ve ztíženém pracovním prostředí přiznaný", true, "VL"},
        {65, "AA1598", "Příplatek specializační pedagogického pracovníka přiznaný", true, "VL"},
        {66, "AA0749", "Příplatky ostatní přiznané", true, "VL"},
        {67, "AA0603", "Příplatek za práci v noční době zúčtovaný k výplatě", true, "VL"},
        {68, "AA1596", "Příplatek za práci ve ztíženém pracovním prostředí zúčtovaný k výplatě", true, "VL"},
        {69, "AA1597", "Příplatek za rozdělenou směnu", true, "VL"},
        {70, "AA1592", "Příplatek za přímou pedagogickou činnost zúčtovaný k výplatě", true, "VL"},
        {71, "AA1593", "Příplatek specializační pedagogického pracovníka zúčtovaný k výplatě", true, "VL"},
        {72, "AA1587", "Počet hodin nemoci bez nemocenského", false, "náhrady.fondA+fondB"},
        {73, "AA0745", "Počet hodin dočasné pracovní neschopnosti a karantény", false, "náhrady.fondC"},
    };
    for (const Kodovy &k : kodove) {
        // In this block a row the clerk does not type is also a fixed one: row 57 gets KARTA again
        // at each call of pevneZdroje, while row 61 keeps what was typed.
        dej(k.radek, QString::fromUtf8(k.nazev), k.uziv, QString::fromUtf8(k.zdroj), !k.uziv);
        // Set after dej, which leaves the code empty for rows above 56.
        r[k.radek - 1].kod = QString::fromLatin1(k.kod);
    }
    return r;
}

// Tells whether two digits stand at i. The length is tested first, so callers may pass a position
// at or past the end. isDigit also accepts digits of other scripts, hence the limit to codes below
// 128.
bool dveCislice(const QString &s, int i)
{
    return i + 1 < s.size() && s[i].isDigit() && s[i + 1].isDigit() && s[i].unicode() < 128 && s[i + 1].unicode() < 128;
}

} // namespace

// Built at the first call and kept until the program ends, so references to its items stay valid.
const std::array<RadekPolozky, kPocetRadku> &polozky()
{
    static const std::array<RadekPolozky, kPocetRadku> r = sestav();
    return r;
}

// Takes the row number from 1. The checked access throws std::out_of_range for a row outside 1 to
// 73, row 0 included.
const RadekPolozky &polozka(int radek) { return polozky().at(radek - 1); }

// The list is padded to full length first, because the assignments by index need existing entries.
// Rows 1 and 2 have no default and keep what the caller had in them.
void vychoziZdroje(Zdroje &zdroje)
{
    while (zdroje.size() < kPocetRadku)
        zdroje << QString();
    for (int radek = 3; radek <= kPocetRadku; ++radek)
        zdroje[radek - 1] = polozka(radek).vychozi;
}

// Replaces rows 57 to 60, 62, 63, 72 and 73, whatever the file held: row 59, for example, reads
// "Zaměstnán do" again.
void pevneZdroje(Zdroje &zdroje)
{
    while (zdroje.size() < kPocetRadku)
        zdroje << QString();
    for (int radek = 1; radek <= kPocetRadku; ++radek)
        if (polozka(radek).pevny)
            zdroje[radek - 1] = polozka(radek).vychozi;
}

QString souborZdroju(const QString &slozka) { return QDir(slozka).filePath(QStringLiteral("ISP_1.txt")); }

// A file that cannot be opened counts as missing. Otherwise the whole list is replaced by exactly
// 73 entries, and further lines of the file are ignored. Fixed sources are not restored here; that
// takes a call of pevneZdroje.
void nactiZdroje(const QString &slozka, Zdroje &zdroje)
{
    QFile f(souborZdroju(slozka));
    if (!f.open(QIODevice::ReadOnly)) {
        vychoziZdroje(zdroje);
        return;
    }
    QStringList radky = io::fromCp1250(f.readAll()).split(QStringLiteral("\r\n"));
    zdroje.clear();
    for (int i = 0; i < kPocetRadku; ++i) {
        QString r = radky.value(i);
        // A single CR can remain at the end of a piece, for instance when the file stops between
        // CR and LF.
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
        zdroje << r;
    }
}

// Writes 73 lines even from a shorter list, the absent ones empty, so that line numbers keep
// matching rows. QSaveFile replaces the old file only at commit, so a failed write leaves the
// previous sources in place.
io::Status zapisZdroje(const QString &slozka, const Zdroje &zdroje)
{
    QByteArray obsah;
    for (int i = 0; i < kPocetRadku; ++i)
        obsah += io::toCp1250(zdroje.value(i)) + "\r\n";
    QSaveFile f(souborZdroju(slozka));
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        return io::Status::failure(QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(souborZdroju(slozka)));
    return {};
}

// Leading blanks stay: "vl01  " becomes "VL01", but " VL01" keeps its blank and is refused by
// Radek_ok.
QString normalizuj(const QString &zdroj)
{
    QString s = zdroj.toUpper();
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

// Checks what follows the two-letter prefix, which the caller has already tested, so it serves VL
// and HR alike. Two digits must come first, then groups of a sign and two digits. In "VL01+02-15"
// the loop finds the signs at 2 and 5 and ends at 8, the length of the rest; "VL1" and "VL01+" are
// refused.
bool VL_ok(const QString &zdroj)
{
    const QString s = zdroj.mid(2);
    if (s.isEmpty() || !dveCislice(s, 0))
        return false;
    int i = 2;
    while (i < s.size()) {
        if ((s[i] != QLatin1Char('+') && s[i] != QLatin1Char('-')) || !dveCislice(s, i + 1))
            return false;
        i += 3;
    }
    return true;
}

// Requires digits on both sides of a single slash: "123/4567" passes, "1234567" does not. The
// number of digits is not tested, and nothing is trimmed, so a trailing blank is refused.
bool spravne_ICO(const QString &text)
{
    if (text.size() <= 2 || text.count(QLatin1Char('/')) != 1 || text.startsWith(QLatin1Char('/'))
        || text.endsWith(QLatin1Char('/')))
        return false;
    for (QChar c : text)
        if (c != QLatin1Char('/') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    return true;
}

// Rows without a typed source pass unread. For the others an empty text is refused, and the
// accepted forms are tried in turn.
bool Radek_ok(int radek, const QString &zdroj)
{
    if (!polozka(radek).uzivatelsky)
        return true;
    const QString s = normalizuj(zdroj);
    if (s.isEmpty())
        return false;
    // Any text beginning with X is accepted, in either case, whatever follows it.
    if (s.startsWith(QLatin1Char('X')))
        return true;
    // Only the first five characters are compared, so text after them does not matter.
    const QString pet = s.left(5);
    static const QStringList prijate{QStringLiteral("STALY"), QStringLiteral("OSOH1"), QStringLiteral("OSOH2"),
                                     QStringLiteral("OSOH3"), QStringLiteral("OSOH4"), QStringLiteral("OSOH5"),
                                     QStringLiteral("KARTA")};
    if (prijate.contains(pet))
        return true;
    if (s.startsWith(QLatin1String("VL")) || s.startsWith(QLatin1String("HR")))
        return VL_ok(s);
    // VOL takes a number from 1 to 10 without a leading zero: VOL1 and VOL10 pass, VOL0 and VOL01
    // do not.
    if (s.startsWith(QLatin1String("VOL")))
        return (s.size() == 4 && s[3] >= QLatin1Char('1') && s[3] <= QLatin1Char('9'))
               || (s.size() == 5 && s.endsWith(QLatin1String("10")));
    return false;
}

// Rows 1 and 2 hold a month count and a pair of numbers, not a source, and have checks of their
// own; Radek_ok would refuse a correct "12". Entries absent from a short list read as empty, so a
// typed row that is not there counts as an error.
std::array<bool, kPocetRadku> proved_kontrolu(const Zdroje &zdroje)
{
    std::array<bool, kPocetRadku> chyby{};
    bool ok = false;
    const int n = zdroje.value(0).trimmed().toInt(&ok);
    // Blanks around the number are allowed. Text that is no whole number is refused just like 0 or
    // 13.
    chyby[0] = !ok || n < 1 || n > 12;
    chyby[1] = !spravne_ICO(zdroje.value(1));
    for (int radek = 3; radek <= kPocetRadku; ++radek)
        if (radek != 8)
            chyby[radek - 1] = !Radek_ok(radek, zdroje.value(radek - 1));
    return chyby;
}

int pocetChyb(const std::array<bool, kPocetRadku> &chyby)
{
    return int(std::count(chyby.begin(), chyby.end(), true));
}

} // namespace service::ispv
