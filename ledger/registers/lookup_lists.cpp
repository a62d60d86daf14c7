/*
 * Turns register rows into lines with fixed positions, sums the journal by month, copies selected
 * journal rows into a work table and translates VAT codes. The line builders all pad through
 * cisloNaSirku, so positions hold as long as the numbers fit their widths. Both journal scans read
 * in Pocitadlo order, let the window process events as they go, and check the caller's interrupt
 * flag before each row.
 */
#include "ledger/registers/lookup_lists.h"

#include "ledger/journal/journal.h"

#include <QCoreApplication>

#include <utility>

namespace ledger {

namespace {
// The order of this list is the order of the fields in the line: St1 to St10, then the interval
// ends Stod and Stdo. Changing it would shift what position-based lookups read.
const QStringList &poleStredisek()
{
    static const QStringList p = [] {
        QStringList l;
        for (int i = 1; i <= 10; ++i)
            l << QStringLiteral("St%1").arg(i);
        l << QStringLiteral("Stod") << QStringLiteral("Stdo");
        return l;
    }();
    return p;
}

// A null field is written like -1, so no field is skipped. With each value at most 99 the result
// is 24 characters; St1 = 5 and St2 null begin it with "05..".
QString strediska(const db::Record &r)
{
    QString s;
    for (const QString &f : poleStredisek())
        s += poleStrediska(r.value(f).isNull() ? -1 : r.value(f).toInt());
    return s;
}

// A null pointer means the scan cannot be interrupted. The flag is read again for each row, so a
// handler run by processEvents can end the scan.
bool preruseni(const bool *preruseno)
{
    return preruseno && *preruseno;
}

// Long scans keep the window alive.
void obcas(int &n)
{
    // Runs at rows 25, 50, 75 and so on. Handlers may therefore execute in the middle of a scan,
    // while its query is still open.
    if (++n % 25 == 0)
        QCoreApplication::processEvents();
}

// Each pair is the new code, then the old one. New codes are unique but old ones repeat, for
// example 320, 330, 350 and 360 all give 44, so the order of the pairs decides what the way back
// returns.
const std::pair<const char *, const char *> kodyDph[] = {
    {"210", "1"},   {"215", "2"},   {"220", "3"},   {"225", "4"},   {"230", "5"},   {"235", "6"},   {"260", "7"},
    {"265", "8"},   {"255", "9"},   {"270", "11"},  {"275", "12"},  {"410", "20"},  {"430", "22"},  {"425", "23"},
    {"310", "40"},  {"315", "41"},  {"340", "42"},  {"345", "43"},  {"320", "44"},  {"330", "44"},  {"350", "44"},
    {"325", "45"},  {"335", "45"},  {"355", "45"},  {"370", "46"},  {"360", "44"},  {"365", "45"},  {"311", "140"},
    {"316", "141"}, {"321", "144"}, {"326", "145"}, {"331", "144"}, {"336", "145"}, {"341", "142"}, {"346", "143"},
    {"351", "144"}, {"356", "145"}, {"361", "144"}, {"366", "145"}, {"520", "51"},  {"530", "50"},  {"540", "51"},
};
} // namespace

QString cisloNaSirku(qint64 cislo, int sirka)
{
    const QString s = QString::number(cislo);
    // With width 3, 7 becomes "007" and 1234 stays "1234", which pushes later fields to the right.
    // A negative number is not padded, as zeros before the minus sign would spoil it.
    return cislo >= 0 && s.size() < sirka ? QString(sirka - s.size(), QLatin1Char('0')) + s : s;
}

QString poleStrediska(int hodnota)
{
    return hodnota == -1 ? QStringLiteral("..") : cisloNaSirku(hodnota, 2);
}

// Three digits of Su, three of Au and 24 characters of centres put Nazev at position 30, counted
// from zero. Nazev comes last because its length varies.
QString radekOsnovy(const db::Record &r)
{
    return cisloNaSirku(r.value(QStringLiteral("Su")).toInt(), 3) + cisloNaSirku(r.value(QStringLiteral("Au")).toInt(), 3)
        + strediska(r) + r.value(QStringLiteral("Nazev")).toString();
}

QString radekVykonu(const db::Record &r)
{
    return cisloNaSirku(r.value(QStringLiteral("Vykon")).toInt(), 3) + strediska(r);
}

// Accounts shorter than 22 characters are filled with asterisks so that the text begins at
// position 22. Longer ones are not cut, and the text then starts later.
QString radekTextu(const QString &ucty, const QString &text)
{
    QString u = ucty;
    if (u.size() < 22)
        u += QString(22 - u.size(), QLatin1Char('*'));
    return u + text;
}

QStringList Nacti_osnovu(db::Database &ucet)
{
    QStringList l;
    for (const db::Record &r : ucet.select(QStringLiteral("SELECT * FROM Osnova ORDER BY Pocitadlo")))
        l << radekOsnovy(r);
    return l;
}

QStringList Nacti_vykony(db::Database &ucet)
{
    QStringList l;
    db::Cursor c(ucet, QStringLiteral("Vykony"), QStringLiteral("By_Vykon"));
    for (c.first(); !c.eof(); c.next())
        l << radekVykonu(c.record());
    return l;
}

QStringList Nacti_texty(db::Database &ucet)
{
    QStringList l;
    db::Cursor c(ucet, QStringLiteral("Texty"), QStringLiteral("By_Ucty"));
    for (c.first(); !c.eof(); c.next())
        l << radekTextu(c.value(QStringLiteral("Ucty")).toString(), c.value(QStringLiteral("Text")).toString());
    return l;
}

QStringList Nacti_kalkulacni_jednotky(db::Database &ucet)
{
    QStringList l;
    // Checked before the cursor is opened, because a company's database may lack this table.
    if (!ucet.tableExists(QStringLiteral("Kalk_jed")))
        return l;
    db::Cursor c(ucet, QStringLiteral("Kalk_jed"), QStringLiteral("By_Cislo"));
    for (c.first(); !c.eof(); c.next()) {
        const qint64 cislo = c.value(QStringLiteral("Cislo")).toLongLong();
        // Accepts 1 to 99999998, so each line is exactly eight digits: 123 gives "00000123". Zero,
        // negative and larger numbers are left out.
        if (cislo > 0 && cislo < 99999999)
            l << cisloNaSirku(cislo, 8);
    }
    return l;
}

// radkuCelkem counts each row read, radku those that fall into a period, and radkuSUctem those
// that also have an account. After an interrupt the result holds the sums of the rows read so far,
// so the caller has to look at its own flag to tell a partial recap from a full one.
Rekapitulace Nacti_ucetni_pripady(db::Database &ucet, int ucetniRok, const bool *preruseno)
{
    Rekapitulace r;
    db::Query q = ucet.query(QStringLiteral(
        "SELECT Mesic_zuctovani, Rok_zuctovani, Davka, Su, Kcs_MD, Kcs_Dal, Datum_Zapisu FROM Uctovano ORDER BY Pocitadlo"));
    int n = 0;
    while (!preruseni(preruseno) && q.next()) {
        ++r.radkuCelkem;
        obcas(n);
        const int m = q.value(0).toInt();
        const int y = q.value(1).toInt();
        // With ucetniRok 2024, a row of May 2023 goes to index 0, March 2024 to 3 and month 0 of
        // 2024 to 0. A row of 2025 or of month 13 keeps -1 and is skipped, which also protects the
        // 13-element arrays.
        int i = -1;
        if (y < ucetniRok)
            i = 0;
        else if (y == ucetniRok && m >= 0 && m <= 12)
            i = m;
        if (i < 0)
            continue;
        ++r.radku[i];
        // A row without an account stays in the row count but adds nothing to the amounts, the
        // highest batch or the last entry time.
        if (q.value(3).toInt() == 0)
            continue;
        r.davka[i] = std::max(r.davka[i], q.value(2).toInt());
        ++r.radkuSUctem[i];
        r.md[i] += q.value(4).toDouble();
        r.dal[i] += q.value(5).toDouble();
        const QDateTime zapis = q.value(6).toDateTime();
        // Each row overwrites the one before, so the last row with an account in Pocitadlo order
        // stands, even if its time is not the latest. An invalid time leaves the text empty.
        r.posledniZapis[i] = zapis.isValid() ? zapis.toString(QStringLiteral("d.M.yyyy H:mm:ss")).left(20) : QString();
    }
    r.zapsano = ucet.lastWritten(QStringLiteral("Uctovano"));
    r.vytvoreno = r.zapsano;
    return r;
}

bool chci_tu_vetu(const RidUcet &rid, int su)
{
    auto v = [su](int od, int d) { return su >= od && su <= d; };
    // Both ends of an interval belong to it. Zero is refused first, because an interval stored as
    // 0 to 0 would otherwise accept rows without an account.
    return su != 0
        && (v(rid.naklady_od, rid.naklady_do) || v(rid.vynosy_od, rid.vynosy_do)
            || v(rid.intervaly2[0], rid.intervaly2[1]) || v(rid.intervaly2[2], rid.intervaly2[3]));
}

// Rows are appended and nothing is deleted here, so a caller wanting a fresh calculation must
// empty the work table first. An interrupt ends the loop but the commit still follows: the rows
// copied so far stay and are the ones counted.
int Nacti_Kalkulace(db::Database &ucet, const QString &pracovniTabulka, const RidUcet &rid, const bool *preruseno)
{
    // Copied under the same names, so each of these fields has to exist in both Uctovano and the
    // work table.
    static const QStringList pole{QStringLiteral("Mesic_zuctovani"), QStringLiteral("Datum_zuctovani"),
                                  QStringLiteral("Doklad"),          QStringLiteral("Davka"),
                                  QStringLiteral("Su"),              QStringLiteral("Au"),
                                  QStringLiteral("St"),              QStringLiteral("Vykon"),
                                  QStringLiteral("Kalk_jed"),        QStringLiteral("Kcs_MD"),
                                  QStringLiteral("Kcs_Dal"),         QStringLiteral("Nj1"),
                                  QStringLiteral("Nj2"),             QStringLiteral("Puvod"),
                                  QStringLiteral("Text")};
    db::Transaction t(ucet);
    db::Cursor work(ucet, pracovniTabulka);
    db::Query q = ucet.query(QStringLiteral("SELECT * FROM Uctovano ORDER BY Pocitadlo"));
    int pocet = 0, n = 0;
    while (!preruseni(preruseno) && q.next()) {
        obcas(n);
        const db::Record r = q.record();
        if (!chci_tu_vetu(rid, r.value(QStringLiteral("Su")).toInt()))
            continue;
        work.append();
        for (const QString &f : pole)
            work.setValue(f, r.value(f));
        // The journal key goes to Polozka, which ties the copy to its source row without touching
        // the work table's own Pocitadlo.
        work.setValue(QStringLiteral("Polozka"), r.value(QStringLiteral("Pocitadlo")));
        work.post();
        ++pocet;
    }
    t.commit();
    return pocet;
}

// Spaces are ignored when comparing, so " 320 " gives "44". An unknown code comes back exactly as
// it was passed, spaces included.
QString kod_dph_novy_na_stary(const QString &kod)
{
    const QString k = kod.trimmed();
    for (const auto &[novy, stary] : kodyDph)
        if (k == QLatin1String(novy))
            return QString::fromLatin1(stary);
    return kod;
}

// The first pair with the old code wins: "44" gives "320" and "51" gives "520". A new code such as
// 330 therefore does not survive the way to old and back.
QString kod_dph_stary_na_novy(const QString &kod)
{
    const QString k = kod.trimmed();
    for (const auto &[novy, stary] : kodyDph)
        if (k == QLatin1String(stary))
            return QString::fromLatin1(novy);
    return kod;
}

QString popis_kodu_dph(int kod)
{
    // The texts are kept as users know them, slips included.
    static const std::pair<int, const char *> popisy[] = {
        {1, "Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku - zakladní sazba"},
        {2, "Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku - první snížená sazba"},
        {3, "Pořízení zboží z jiného členského státu EU - základní sazba"},
        {4, "Pořízení zboží z jiného členského státu EU - první snížená sazba"},
        {5, "Přijetí služby s místem plnění podle § 9 odst. 1 od osoby registrované k dani v jiném členském státě EU - záladní sazba"},
        {6, "Přijetí služby s místem plnění podle § 9 odst. 1 od osoby registrované k dani v jiném členském státě EU - první snížená sazba"},
        {7, "Dovoz zboží (§ 23)- základní sazba"},
        {8, "Dovoz zboží (§ 23)- první snížená sazba"},
        {9, "Pořízení nového dopravního prostředku (§ 19 odst. 4)"},
        {10, "Režim přenesení daňové povinnosti (§ 92a) odběratel zboží nebo příjemce služeb - základní sazba"},
        {11, "Režim přenesení daňové povinnosti (§ 92a) odběratel zboží nebo příjemce služeb - první snížená sazba"},
        {25, "Režim přenesené daňové povinnosti (§ 92a) - dodavatel zboží nebo poskytovatel služeb"},
        {30, "Odpočet daně z přijatých zdaitelných plnění od plátců - druhá snížená sazba"},
        {31, "Odpočet daně ze zdanitelných plnění vykázaných na řádcích 3 až 13 - druhá snížená sazba"},
        {35, "Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku - druhá snížená sazba"},
        {36, "Pořízení zboží z jiného členského státu EU - druhá snížená sazba"},
        {37, "Přijetí služby s místem plnění podle § 9 odst. 1 od osoby registrované k dani v jiném členském státě EU - druhá snížená sazba"},
        {38, "Dovoz zboží (§ 23)- druhá snížená sazba"},
        {39, "Režim přenesení daňové povinnosti (§ 92a) odběratel zboží nebo příjemce služeb - druhá snížená sazba"},
        {40, "Odpočet daně z přijatých zdaitelných plnění od plátců - základní sazba"},
        {41, "Odpočet daně z přijatých zdaitelných plnění od plátců - první snížená sazba"},
        {42, "Odpočet daně při dovozu zboží, kdy je správcem daně celní úřad"},
        {43, "Odpočet daně ze zdanitelných plnění vykázaných na řádcích 3 až 13 - základní sazba"},
        {44, "Odpočet daně ze zdanitelných plnění vykázaných na řádcích 3 až 13 - první snížená sazba"},
        {130, "Krácený odpočet daně z přijatých zdaitelných plnění od plátců - druhá snížená sazba"},
        {131, "Krácený odpočet daně ze zdanitelných plnění vykázaných na řádcích 3 až 13 - druhá snížená sazba"},
        {140, "Krácený odpočet daně z přijatých zdaitelných plnění od plátců - základní sazba"},
        {141, "Krácený odpočet daně z přijatých zdaitelných plnění od plátců - první snížená sazba"},
        {143, "Krácený odpočet daně ze zdanitelných plnění vykázaných na řádcích 3 až 13 - základní sazba"},
        {144, "Krácený odpočet ze zdanitelných plnění vykázaných na řádcích 3 až 13 - první snížená sazba"},
    };
    // The descriptions contain Czech letters and must be read as UTF-8; Latin-1 is enough for the
    // digits of the code table.
    for (const auto &[k, popis] : popisy)
        if (k == kod)
            return QString::fromUtf8(popis);
    return QStringLiteral("Neznámý kód DPH");
}

} // namespace ledger
