/*
 * One month of the invoice books is compared with the journal by gathering both into one
 * fixed-width text line per invoice number. zkontroluj feeds a ParovaciSeznam first from the books
 * and then from the journal, and konecny_list sorts the finished lines into paired, unpaired and
 * not evaluated. The lines themselves hold the running sums and counts, which are read back from
 * their columns before each addition, so column positions and widths must stay exact. New keys are
 * kept apart until radky() merges them, so results have to be taken through it.
 */
#include "invoicing/books/book_reconciliation.h"

#include "ledger/journal/journal.h"

#include <algorithm>
#include <cmath>

namespace invoicing {

namespace {

// Where the fields of a pairing line start (0-based) and how wide they are.
constexpr int kKlic = 0, kKniha = 12, kFakturovano = 13, kZaplaceno = 28, kPocetKnihy = 43, kDal = 48, kMd = 63,
              kDoklad = 78, kPocetDeniku = 86, kDelka = 91;
// Each start is the previous one plus its width: 13 + 15 = 28, 43 + 5 = 48, 78 + 8 = 86, and 86 +
// 5 = 91 ends the line. Changing a width moves the columns after it.
constexpr int kCastka = 15, kPocet = 5, kSirkaDokladu = 8;

// Amounts live in the lines as haléře written with two decimals and a decimal comma, right-aligned
// in 15 and without grouping, as the shared fixed-width formatter writes them; adding works on the
// whole haléře, so a long run of additions neither drifts nor pays for a formatter per row.
QString castkaZHaleru(qint64 h)
{
    // The sign is taken off first because division and remainder of a negative number would yield
    // negative digits: -1205 becomes "-12,05" and -5 becomes "-0,05".
    const qint64 a = h < 0 ? -h : h;
    QString s = QString::number(a / 100) + QLatin1Char(',') + QLatin1Char(char('0' + a % 100 / 10)) + QLatin1Char(char('0' + a % 10));
    if (h < 0)
        s.prepend(QLatin1Char('-'));
    // Padding does not shorten, so an amount has to fit 15 characters or it would run into the
    // next column.
    return s.rightJustified(kCastka, QLatin1Char(' '));
}

// The comma and blanks are passed over, so "12,05" reads as 1205; this relies on exactly two
// decimals being written.
qint64 ctiHalere(const QString &radek, int od)
{
    qint64 h = 0;
    bool minus = false;
    for (int i = od; i < od + kCastka; ++i) {
        const QChar c = radek.at(i);
        if (c == u'-')
            minus = true;
        else if (c >= u'0' && c <= u'9')
            h = h * 10 + (c.unicode() - u'0');
    }
    return minus ? -h : h;
}

double ctiCastku(const QString &radek, int od) { return ctiHalere(radek, od) / 100.0; }

int ctiPocet(const QString &radek, int od, int sirka = kPocet) { return radek.mid(od, sirka).trimmed().toInt(); }

// Overwrites as many characters as it writes, which leaves the later columns in place.
void pis(QString &radek, int od, const QString &text) { radek.replace(od, text.size(), text); }

void pricti(QString &radek, int od, double x)
{
    // Rounding matters because 0.29 * 100 is slightly under 29 as a double and would lose a haléř
    // if cut off.
    if (x != 0)
        pis(radek, od, castkaZHaleru(ctiHalere(radek, od) + std::llround(x * 100)));
}

QString pocet(int n, int sirka = kPocet) { return QString::number(n).rightJustified(sirka, QLatin1Char(' ')); }

// The key must already be 12 wide; the parts then add up to 12 + 1 + 15 + 15 + 5 + 15 + 15 + 8 + 5
// = 91.
QString novyRadek(const QString &klic)
{
    const QString nula = castkaZHaleru(0);
    return klic + QLatin1Char('0') + nula + nula + pocet(0) + nula + nula + pocet(0, kSirkaDokladu) + pocet(0);
}

// A side with nothing on it: the span (1-based, inclusive) goes blank and "n e n í" is spelt from `pismeno`.
void neni(QString &radek, int od, int do_, int pismeno)
{
    for (int i = od; i <= do_ && i <= radek.size(); ++i)
        radek[i - 1] = QLatin1Char(' ');
    const QChar pismena[] = {u'n', u'e', u'n', u'í'};
    // The letters take each second cell, seven in all, and the blanks between them come from the
    // clearing above.
    for (int i = 0; i < 4; ++i)
        radek[pismeno - 1 + 2 * i] = pismena[i];
}

bool nula(double x) { return std::fabs(x) < 0.001; }

// Keys are right-aligned and a blank sorts before a digit, so text order is also numeric order for
// non-negative numbers.
bool menshiKlic(const QString &radek, const QString &klic)
{
    return QStringView(radek).left(12).compare(QStringView(klic)) < 0;
}

} // namespace

double koruny_uhrady(const std::array<Platba, kPocetPlateb> &platby, int rok, int mesic)
{
    double suma = 0;
    for (const Platba &p : platby) {
        const QStringView t = QStringView(p.datum).trimmed();
        // In "5.3.2024" the dots stand at 1 and 3, and the length test gives 2 + 2 + 4 + 2 = 10. A
        // two-digit year gives 8 and the payment is passed over.
        const qsizetype a = t.indexOf(u'.'), b = a < 0 ? -1 : t.indexOf(u'.', a + 1);
        if (b < 0 || t.indexOf(u'.', b + 1) >= 0)
            continue;
        // A one-digit day or month is read with its zero; the text must then be d.m.yyyy long.
        if (std::max<qsizetype>(a, 2) + std::max<qsizetype>(b - a - 1, 2) + (t.size() - b - 1) + 2 != 10)
            continue;
        bool okM = false, okR = false;
        const int m = t.mid(a + 1, b - a - 1).toInt(&okM), r = t.mid(b + 1).toInt(&okR);
        // The day does not matter, so its digits are never converted.
        if (okM && okR && m == mesic && r == rok)
            suma += p.kcs;
    }
    return suma;
}

// Both sides build their key here, which is what makes them meet on one line. The number has to
// fit 12 characters, the width compared in the list.
QString klic_faktury(double cislo)
{
    return QString::number(qint64(std::llround(cislo))).rightJustified(12, QLatin1Char(' '));
}

void ParovaciSeznam::clear()
{
    m_radky.clear();
    m_nove.clear();
}

// Finish with the returned reference before asking for another key or merging, since a merge moves
// the lines elsewhere.
QString &ParovaciSeznam::radek(const QString &klic)
{
    // The binary search needs m_radky sorted by key, which slouc maintains.
    const auto it = std::lower_bound(m_radky.begin(), m_radky.end(), klic, menshiKlic);
    if (it != m_radky.end() && QStringView(*it).left(12) == klic)
        return *it;
    // New keys wait beside the list and join it in one merge: inserting each into the middle of
    // the vector would move its tail every time.
    auto n = m_nove.find(klic);
    if (n == m_nove.end())
        n = m_nove.insert(klic, novyRadek(klic));
    return *n;
}

void ParovaciSeznam::slouc()
{
    if (m_nove.empty())
        return;
    std::vector<QString> nove;
    nove.reserve(size_t(m_nove.size()));
    for (QString &radek : m_nove)
        nove.push_back(std::move(radek));
    // Whole lines are compared, but the keys lead them and are distinct, so this is key order.
    std::sort(nove.begin(), nove.end());
    std::vector<QString> spojene;
    spojene.reserve(m_radky.size() + nove.size());
    auto a = m_radky.begin();
    for (QString &radek : nove) {
        // Equal keys cannot meet here, because radek adds a new key only after failing to find it
        // in the list.
        while (a != m_radky.end() && menshiKlic(*a, radek.left(12)))
            spojene.push_back(std::move(*a++));
        spojene.push_back(std::move(radek));
    }
    std::move(a, m_radky.end(), std::back_inserter(spojene));
    m_radky = std::move(spojene);
    m_nove.clear();
}

const std::vector<QString> &ParovaciSeznam::radky()
{
    slouc();
    return m_radky;
}

void ParovaciSeznam::zapis_vetu_knihy(const RadekKnihyKontroly &r, int kniha, int rok, int mesic, CisloVUcetnictvi cislo)
{
    // The invoice counts in its posting month, but payments count by their own dates: one posted
    // in January and paid in March brings just its payment into March.
    const double fakturovano = r.Rok == rok && r.Mesic_zuctovani == mesic ? r.Fakturovano : 0;
    const double zaplaceno = koruny_uhrady(r.platby, rok, mesic);
    // Must come before the line is fetched, since fetching creates it and would list invoices with
    // nothing in this month.
    if (std::fabs(fakturovano) <= 0.001 && std::fabs(zaplaceno) <= 0.001)
        return;
    QString &l = radek(klic_faktury(cislo == CisloVUcetnictvi::SkutecneCislo ? r.Cfa : r.Por_cislo));
    pis(l, kKniha, QString::number(kniha % 10));
    pricti(l, kFakturovano, fakturovano);
    pricti(l, kZaplaceno, zaplaceno);
    // Counts invoices, not payments; a count above 1 later makes the line impossible to evaluate.
    if (std::fabs(fakturovano) >= 0.001)
        pis(l, kPocetKnihy, pocet(ctiPocet(l, kPocetKnihy) + 1));
}

void ParovaciSeznam::zapis_vetu_ucetnictvi(const RadekDenikuKontroly &r)
{
    // Tiny remainders become exactly 0, so the plain comparison with 0 below is reliable.
    const double md = std::fabs(r.Kcs_MD) > 0.001 ? r.Kcs_MD : 0;
    const double dal = std::fabs(r.Kcs_Dal) > 0.001 ? r.Kcs_Dal : 0;
    QString &l = radek(klic_faktury(r.Cfa));
    pricti(l, kDal, dal);
    pricti(l, kMd, md);
    // The credit side carries the invoice, so it alone sets the document number and the count;
    // with several such rows the last number stays.
    if (dal != 0) {
        pis(l, kDoklad, pocet(r.Doklad, kSirkaDokladu));
        pis(l, kPocetDeniku, pocet(ctiPocet(l, kPocetDeniku) + 1));
    }
}

Vysledek zarad(const QString &l)
{
    const int b = ctiPocet(l, kPocetKnihy), j = ctiPocet(l, kPocetDeniku);
    // With two invoices under one number on either side, it is unclear which belongs to which,
    // even if the sums agree.
    if (b > 1 || j > 1)
        return Vysledek::Nevyhodnocene;
    const bool platby = nula(ctiCastku(l, kZaplaceno) - ctiCastku(l, kMd));
    // Both amounts must agree: 1000 invoiced and 1000 credited still stay unpaired if the payments
    // differ.
    if (b == 1 && j == 1)
        return nula(ctiCastku(l, kFakturovano) - ctiCastku(l, kDal)) && platby ? Vysledek::Sparovane : Vysledek::Neparovane;
    if (b == 1 || j == 1)
        return Vysledek::Neparovane;
    // Neither side has the invoice this month, as when an earlier one is paid now, so the payments
    // decide alone.
    return platby ? Vysledek::Sparovane : Vysledek::Neparovane;
}

QString radek_vysledku(const QString &l, Vysledek v)
{
    const int b = ctiPocet(l, kPocetKnihy), j = ctiPocet(l, kPocetDeniku);
    // A count of 0 is not enough for a missing side, because payments alone also leave it at 0.
    const bool bezKnihy = b == 0 && nula(ctiCastku(l, kFakturovano)) && nula(ctiCastku(l, kZaplaceno));
    const bool bezDeniku = j == 0 && nula(ctiCastku(l, kDal)) && nula(ctiCastku(l, kMd));
    const QString klic = l.mid(kKlic, 12);
    if (v == Vysledek::Nevyhodnocene) {
        // The first bar replaces the book digit and the first cell of the invoiced amount, and the
        // second is inserted after the first cell of the credit amount. Both counts are kept and
        // the document number is left out, giving 84 characters.
        QString s = klic + QStringLiteral(" |") + l.mid(kFakturovano + 1, kDal - kFakturovano - 1) + l.at(kDal)
                    + QLatin1Char('|') + l.mid(kDal + 1, kCastka - 1) + l.mid(kMd, kCastka) + l.mid(kPocetDeniku, kPocet);
        if (bezKnihy)
            neni(s, 15, 49, 28);
        if (bezDeniku)
            neni(s, 51, s.size(), 64);
        return s;
    }
    QString dal = l.mid(kDal, kCastka);
    // The bar overwrites the second cell of the credit amount, so it lands on position 48 and the
    // 87-character line keeps its columns. The spans blanked below, 15 to 47 and 49 to 87, lie on
    // either side of it.
    dal[1] = QLatin1Char('|');
    QString s = klic + QStringLiteral(" | ") + l.at(kKniha) + l.mid(kFakturovano, kCastka) + l.mid(kZaplaceno, kCastka)
                + dal + l.mid(kMd, kCastka) + QStringLiteral("   ") + l.mid(kDoklad, kSirkaDokladu);
    if (v == Vysledek::Neparovane) {
        if (bezKnihy)
            neni(s, 15, 47, 27);
        if (bezDeniku)
            neni(s, 49, 87, 64);
    }
    return s;
}

VysledekKontroly konecny_list(const std::vector<QString> &radky)
{
    VysledekKontroly k;
    // Lines arrive in key order, and appending keeps that order inside each group.
    for (const QString &l : radky) {
        const Vysledek v = zarad(l);
        (v == Vysledek::Sparovane ? k.sparovane : v == Vysledek::Neparovane ? k.neparovane : k.nevyhodnocene)
            << radek_vysledku(l, v);
    }
    return k;
}

QString titulek(Vysledek v, int n)
{
    const QString nazev = v == Vysledek::Sparovane    ? QStringLiteral("Spárované")
                          : v == Vysledek::Neparovane ? QStringLiteral("Nepárované")
                                                      : QStringLiteral("Nevyhodnocené");
    return nazev + QStringLiteral(" (") + QString::number(n) + QStringLiteral("x)");
}

std::optional<VysledekKontroly> zkontroluj(db::Database &faktury, db::Database &ucet, const ZadaniKontroly &z,
                                           const KrokKontroly &krok)
{
    ParovaciSeznam seznam;
    QString platby;
    for (int i = 1; i <= kPocetPlateb; ++i)
        platby += QStringLiteral(", Zapl%1_datum, Zapl%1_Kcs").arg(i);
    for (int n = 1; n <= 9; ++n) {
        const QString tabulka = tabulkaKnihy(n);
        if (!faktury.tableExists(tabulka))
            continue;
        const int celkem = int(faktury.rowCount(tabulka));
        // The whole book is read, since an invoice posted in another month may have a payment in
        // this one.
        db::Query q = faktury.query(
            QStringLiteral("SELECT Rok, Mesic_zuctovani, Fakturovano, Cfa, Por_cislo%1 FROM %2 ORDER BY Pocitadlo")
                .arg(platby, tabulka));
        int i = 0;
        while (q.next()) {
            RadekKnihyKontroly r;
            r.Rok = int(q.integer(0));
            r.Mesic_zuctovani = int(q.integer(1));
            r.Fakturovano = q.number(2);
            r.Cfa = q.number(3);
            r.Por_cislo = int(q.integer(4));
            // Five fixed columns come first, so payment 0 sits in columns 5 and 6 and payment 1 in
            // 7 and 8.
            for (int p = 0; p < kPocetPlateb; ++p)
                r.platby[size_t(p)] = {q.text(5 + 2 * p), q.number(6 + 2 * p)};
            seznam.zapis_vetu_knihy(r, n, z.rok, z.mesic, z.cislo);
            if (krok && !krok(++i, celkem))
                return std::nullopt;
        }
    }
    // Without the journal table its side stays empty and the books are still evaluated.
    if (ucet.tableExists(ledger::tabulkaUctovano())) {
        // Only the month's rows of the supplier account: the same rows a walk of the whole journal
        // would keep, found through the index on year, month and account.
        const QString kde = QStringLiteral(" FROM Uctovano WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2 AND Su = ?3");
        // The count uses the same condition as the row query below, so the total given to krok
        // fits the rows walked.
        db::Query pocet = ucet.query(QStringLiteral("SELECT COUNT(*)") + kde);
        pocet.bind(1, z.rok).bind(2, z.mesic).bind(3, z.ucetDodavatelu);
        const int celkem = pocet.next() ? int(pocet.integer(0)) : 0;
        db::Query q = ucet.query(QStringLiteral("SELECT Cfa, Kcs_MD, Kcs_Dal, Doklad") + kde + QStringLiteral(" ORDER BY Pocitadlo"));
        q.bind(1, z.rok).bind(2, z.mesic).bind(3, z.ucetDodavatelu);
        int i = 0;
        while (q.next()) {
            seznam.zapis_vetu_ucetnictvi({q.number(0), q.number(1), q.number(2), qint32(q.integer(3))});
            if (krok && !krok(++i, celkem))
                return std::nullopt;
        }
    }
    return konecny_list(seznam.radky());
}

} // namespace invoicing
