/*
 * Reads, checks and interprets the Parametr texts that say which accounts belong to a statement
 * line. A text is a comma-separated list of terms; testuj_radek cuts it up and testuj_ucet judges
 * each piece by its length. Checked rows become list items of a letter, three digits and the
 * parameter, and PolozkaParametru parses such an item once and then answers for any number of
 * accounts. The parser does not repeat the syntax check, so texts should pass nacti_parametry or
 * ulozParametr first. The two tables differ in their sum rows and in whether a leading K is
 * accepted.
 */
#include "ledger/legacy_statements/parameters.h"

#include "platform/db/sql.h"

#include <algorithm>
#include <array>

namespace ledger::legacy {

namespace {
// The syntax check works on a text of exactly this length: a shorter one is padded with blanks, a
// longer one is cut.
constexpr int kDelkaParametru = 50;

bool maska(QChar c) { return znak(c); }

bool jeSoucet(int radek, std::initializer_list<int> radky)
{
    return std::find(radky.begin(), radky.end(), radek) != radky.end();
}

// The form of a checked term: D Z Z, then the variants of the table of forms.
bool ucetDZZ(const QString &t, int od)
{
    // Reads three characters without a length check; the callers choose the offset from the size
    // of the term. The first must be a real digit, so "5**" passes and "*11" does not.
    return cislice(t.at(od)) && maska(t.at(od + 1)) && maska(t.at(od + 2));
}

bool analytikaZZZ(const QString &t, int od)
{
    return t.at(od) == QLatin1Char('/') && maska(t.at(od + 1)) && maska(t.at(od + 2)) && maska(t.at(od + 3));
}

bool znamenko(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

// "AE", and "AÚ" as the service program writes its base parameters: both accepted, neither feeds.
bool neucetniAnalytika(const QString &t)
{
    // Called for terms of six characters, so what follows the slash is exactly two: "221/AE"
    // leaves "AE".
    const QString a = t.mid(4).toUpper();
    return t.at(3) == QLatin1Char('/') && (a == QLatin1String("AE") || a == QStringLiteral("AÚ"));
}

bool pasuje(const QString &vzor, int cislo)
{
    // The number is padded to three digits to line up with the mask: account 11 is compared as
    // "011", so the mask "01*" takes it. The mask must have at least three characters.
    const QString c = QStringLiteral("%1").arg(cislo, 3, 10, QLatin1Char('0'));
    for (int i = 0; i < 3; ++i)
        if (vzor.at(i) != QLatin1Char('*') && vzor.at(i) != c.at(i))
            return false;
    return true;
}

using Druh = PolozkaParametru::Druh;
using Clen = PolozkaParametru::Clen;

// Tells the kind of a term from its length alone, after the K is taken off: 3 or 7 plain, 4 or 8
// signed, 5 or 9 in brackets, where the longer form carries an analytic part. Any other length
// gives a term of kind Nic, among them the six characters of "221/AE".
Clen rozeberClen(QString t)
{
    Clen c;
    if (t.size() > 1 && (t.at(0) == QLatin1Char('K') || t.at(0) == QLatin1Char('k'))) {
        c.korekce = true;
        t.remove(0, 1);
    }
    if (t.size() == 5 || t.size() == 9) {
        if (!t.startsWith(QLatin1Char('(')))
            return {};
        // A K combined with brackets, or below with a sign, ends as Nic, and rozeberParametr then
        // leaves the term out. The correction mark therefore survives on plain terms only.
        c.druh = c.korekce ? Druh::Nic : Druh::Vylouceny;
        t = t.mid(1, t.size() - 2);
    } else if (t.size() == 4 || t.size() == 8) {
        c.druh = c.korekce ? Druh::Nic : (t.endsWith(QLatin1Char('+')) ? Druh::Kladny : Druh::Zaporny);
        t.chop(1);
    } else if (t.size() == 3 || t.size() == 7) {
        c.druh = Druh::Prosty;
    } else {
        return {};
    }
    // By now the brackets or the sign are gone, so "(511/100)" has become "511/100": the first
    // three characters are su, and the three after the slash are au.
    c.su = t.left(3);
    if (t.size() == 7)
        c.au = t.mid(4, 3);
    return c;
}

std::vector<Clen> rozeberParametr(const QString &parametr)
{
    std::vector<Clen> cleny;
    // Empty pieces, as between two commas, come back as Nic and are skipped, so an empty parameter
    // gives no terms and selects no account.
    for (const QString &cast : parametr.split(QLatin1Char(','))) {
        const Clen c = rozeberClen(cast.trimmed());
        if (c.druh != Druh::Nic)
            cleny.push_back(c);
    }
    return cleny;
}
} // namespace

QString nazevTabulky(Tabulka t)
{
    return t == Tabulka::Hospodarska ? QStringLiteral("ROVY_H_P.Db") : QStringLiteral("ROVY_PRI.Db");
}

QString tabulkaDb(Tabulka t)
{
    return t == Tabulka::Hospodarska ? QStringLiteral("rovy_h_p") : QStringLiteral("rovy_pri");
}

QString popisSestavy(Tabulka t)
{
    return t == Tabulka::Hospodarska ? QStringLiteral("(hospodářská organizace plný rozsah)")
                                     : QStringLiteral("(příspěvková organizace)");
}

bool znak(QChar c)
{
    return cislice(c) || c == QLatin1Char('*');
}

bool cislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Accepts one term in one of the fixed forms, chosen by its length. The length cases also protect
// the helpers, which index characters without checking that they exist.
bool testuj_ucet(Tabulka tabulka, const QString &vykaz, int radek, const QString &clen)
{
    QString t = clen;
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    t = t.trimmed();
    if (tabulka == Tabulka::Hospodarska && vykaz.startsWith(QLatin1Char('R')) && radek >= 1 && radek <= 61
        && t.size() > 1 && (t.at(0) == QLatin1Char('K') || t.at(0) == QLatin1Char('k')))
        t.remove(0, 1);
    switch (t.size()) {
    // An empty term is valid, so doubled commas and the padding after a final comma pass.
    case 0:
        return true;
    case 3:
        return ucetDZZ(t, 0);
    case 4:
        return ucetDZZ(t, 0) && znamenko(t.at(3));
    case 5:
        return t.at(0) == QLatin1Char('(') && ucetDZZ(t, 1) && t.at(4) == QLatin1Char(')');
    case 6:
        // No "*" is allowed in front of "/AE" or "/AÚ": the three characters have to be digits.
        return cislice(t.at(0)) && cislice(t.at(1)) && cislice(t.at(2)) && neucetniAnalytika(t);
    case 7:
        return ucetDZZ(t, 0) && analytikaZZZ(t, 3);
    case 8:
        return ucetDZZ(t, 0) && analytikaZZZ(t, 3) && znamenko(t.at(7));
    case 9:
        return t.at(0) == QLatin1Char('(') && ucetDZZ(t, 1) && analytikaZZZ(t, 4) && t.at(8) == QLatin1Char(')');
    default:
        return false;
    }
}

int testuj_radek(Tabulka tabulka, const QString &vykaz, int radek, const QString &parametr)
{
    if (parametr.trimmed().isEmpty())
        return 0;
    const QString text = parametr.leftJustified(kDelkaParametru, QLatin1Char(' '), true);
    int zacatek = 0;
    for (int i = 0; i < kDelkaParametru; ++i) {
        // A term ends at a comma or at the last position, so the final term needs no comma. In
        // "011,5X1" the first piece passes, the next one starts at index 4 and fails, and the
        // result is position 5.
        if (text.at(i) != QLatin1Char(',') && i < kDelkaParametru - 1)
            continue;
        if (!testuj_ucet(tabulka, vykaz, radek, text.mid(zacatek, i - zacatek + 1)))
            return zacatek + 1;
        zacatek = i + 1;
    }
    return 0;
}

// The letter is compared in upper case, as RadekParametru::pismeno() delivers it. Letters other
// than R and V have no sum rows. Each table has its own line numbers, so the same line can be a
// sum in one and not in the other.
bool je_to_souctovy_radek(QChar pismeno, Tabulka tabulka, int radek)
{
    const bool h = tabulka == Tabulka::Hospodarska;
    if (pismeno == QLatin1Char('R'))
        return h ? jeSoucet(radek, {1, 3, 4, 13, 23, 31, 32, 39, 47, 57, 62, 66, 67, 68, 72, 77, 80, 83, 84, 85, 90, 101,
                                    113, 117})
                 : jeSoucet(radek, {1, 9, 15, 26, 33, 41, 42, 51, 58, 66, 69, 74, 75, 79, 83, 88, 89, 96, 103, 109, 118,
                                    119, 124, 125, 126, 131, 138, 141, 151, 158, 159, 166, 172, 175, 178, 184, 187,
                                    189, 195, 196, 201, 202});
    if (pismeno == QLatin1Char('V'))
        return h ? jeSoucet(radek, {3, 4, 8, 11, 12, 19, 22, 30, 33, 48, 52, 55, 58, 60, 62, 63})
                 : jeSoucet(radek, {31, 58, 59, 62});
    return false;
}

std::vector<RadekParametru> nactiRadky(db::Database &ucet, Tabulka tabulka)
{
    std::vector<RadekParametru> radky;
    db::Query q = db::Sql(QStringLiteral("SELECT Pocitadlo, jaky_vykaz, Radek, Oznaceni, Text, Parametr FROM "))
                      .name(tabulkaDb(tabulka))
                      .add(QStringLiteral(" ORDER BY Pocitadlo"))
                      .query(ucet);
    // The positions follow the column list of the SELECT and, at the same time, the order of the
    // members of RadekParametru. A change to one of the three needs the other two.
    while (q.next())
        radky.push_back({q.integer(0), q.text(1), int(q.integer(2)), q.text(3), q.text(4), q.text(5)});
    return radky;
}

bool maTabulku(db::Database &ucet, Tabulka tabulka)
{
    return ucet.tableExists(tabulkaDb(tabulka));
}

bool maZkracenouTabulku(db::Database &ucet)
{
    return ucet.tableExists(QStringLiteral("rovy_h_z"));
}

// Reads the statement and line from the stored row instead of taking them from the caller, because
// the K rule of the check depends on both. Nothing is written when the row no longer exists or the
// text fails the check.
io::Status ulozParametr(db::Database &ucet, Tabulka tabulka, qint64 pocitadlo, const QString &parametr)
{
    db::Query q = db::Sql(QStringLiteral("SELECT jaky_vykaz, Radek FROM "))
                      .name(tabulkaDb(tabulka))
                      .add(QStringLiteral(" WHERE Pocitadlo = :p"))
                      .query(ucet);
    q.bind(QStringLiteral(":p"), pocitadlo);
    if (!q.next())
        return io::Status::failure(QStringLiteral("Řádek parametrů mezitím zmizel."));
    const int pozice = testuj_radek(tabulka, q.text(0), int(q.integer(1)), parametr);
    if (pozice != 0)
        return io::Status::failure(QStringLiteral("chyba na posici %1").arg(pozice));
    db::Sql(QStringLiteral("UPDATE "))
        .name(tabulkaDb(tabulka))
        .add(QStringLiteral(" SET Parametr = "))
        .value(parametr)
        .add(QStringLiteral(" WHERE Pocitadlo = "))
        .number(pocitadlo)
        .exec(ucet);
    return {};
}

QString polozkaSeznamu(const RadekParametru &r)
{
    // The fixed prefix of four characters is what the PolozkaParametru constructor cuts by
    // position. A row without a statement name still contributes one (null) character, so the
    // digits stay in place; the line number must not exceed 999.
    return QString(r.pismeno()) + QStringLiteral("%1").arg(r.Radek, 3, 10, QLatin1Char('0')) + r.Parametr;
}

SeznamParametru nacti_parametry(const std::vector<RadekParametru> &radky, Tabulka tabulka)
{
    SeznamParametru s;
    for (const RadekParametru &r : radky) {
        if (testuj_radek(tabulka, r.jaky_vykaz, r.Radek, r.Parametr) != 0) {
            s.chyba = QStringLiteral("Výkaz: %1, Řádek: %2, Parametr: %3").arg(r.jaky_vykaz).arg(r.Radek).arg(r.Parametr);
            return s;
        }
        s.polozky << polozkaSeznamu(r);
    }
    return s;
}

QString zpravaLogickeChyby(Tabulka tabulka, const QString &chyba)
{
    // Both texts go in through a single arg call, so a "%1" inside the error text, which quotes
    // the parameter, is not taken for a placeholder.
    return QStringLiteral("Soubor \"%1\" vykazuje logickou chybu.\n%2\n\nNelze pokračovat - proveďte kontrolu a opravu.")
        .arg(nazevTabulky(tabulka), chyba);
}

bool vyhovujeHledani(const QString &hledany, const QString &parametr)
{
    // A blank search matches every row. Otherwise the text is brought to three characters: "51" is
    // searched as "51*" and finds a parameter with 511 or 518, while anything beyond three
    // characters is cut off.
    const QString h = hledany.trimmed();
    if (h.isEmpty())
        return true;
    // The searched text padded with "*": found as it stands, or matching a group of the parameter.
    const QString p3 = h.leftJustified(3, QLatin1Char('*'), true);
    if (parametr.contains(p3))
        return true;
    // Slides over every three neighbouring characters, so it needs no split into terms. The first
    // digit must be equal; a "*" in the searched text fits anything.
    for (int i = 0; i + 2 < parametr.size(); ++i) {
        const QChar a = parametr.at(i), b = parametr.at(i + 1), c = parametr.at(i + 2);
        if (!cislice(a) || !znak(b) || !znak(c) || a != p3.at(0))
            continue;
        const bool bOk = b == p3.at(1) || p3.at(1) == QLatin1Char('*');
        const bool cOk = c == p3.at(2) || p3.at(2) == QLatin1Char('*');
        // A group of the parameter that itself has a "*" counts as found once its first digit
        // agrees, so a search for 511 finds a line with "5**".
        if ((bOk && cOk) || b == QLatin1Char('*') || c == QLatin1Char('*'))
            return true;
    }
    return false;
}

Zarazeni patri_do_radku(const QString &parametr, const Ucet &ucet)
{
    // The constructor skips a letter and three digits, so a bare parameter gets a dummy prefix of
    // that length.
    return PolozkaParametru(QStringLiteral("X000") + parametr).patri(ucet);
}

PolozkaParametru::PolozkaParametru(const QString &polozka)
    : m_pismeno(polozka.isEmpty() ? QChar() : polozka.at(0)), m_radek(polozka.mid(1, 3).toInt()),
      m_cleny(rozeberParametr(polozka.mid(4)))
{
}

// Decides in a fixed order: exclusions, then signed terms, then plain ones. An exclusion wins
// wherever it stands, so "5**,(511)" takes 512 but not 511. The balance itself is not tested here;
// the condition goes back to the caller in the result.
Zarazeni PolozkaParametru::patri(const Ucet &ucet) const
{
    auto sedi = [&](const Clen &c) { return pasuje(c.su, ucet.su) && (c.au.isEmpty() || pasuje(c.au, ucet.au)); };
    for (const Clen &c : m_cleny)
        if (c.druh == Druh::Vylouceny && sedi(c))
            return {};
    // The signed rules in their order, whatever the order of the terms.
    const std::array<std::pair<Druh, bool>, 4> pravidla{
        {{Druh::Kladny, false}, {Druh::Zaporny, false}, {Druh::Kladny, true}, {Druh::Zaporny, true}}};
    // The index plus one is the Podminka value, so the array must keep the order of that enum.
    // With "311/100+,311-" and account 311/100 the second rule matches first and gives
    // SyntetikaZaporna, although the analytic term is written earlier.
    for (size_t i = 0; i < pravidla.size(); ++i)
        for (const Clen &c : m_cleny)
            if (c.druh == pravidla[i].first && c.au.isEmpty() != pravidla[i].second && sedi(c))
                return {true, Podminka(int(i) + 1), false};
    // Among plain terms the first one written wins and brings its own correction mark: "072,k07*"
    // takes 072 without correction and 073 with it.
    for (const Clen &c : m_cleny)
        if (c.druh == Druh::Prosty && sedi(c))
            return {true, Podminka::Zadna, c.korekce};
    return {};
}

} // namespace ledger::legacy
