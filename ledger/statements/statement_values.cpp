/*
 * Builds the rows of the balance sheet and the profit and loss from definition lines and journal
 * balances. One Zustatky object answers for this year and one for the previous year, and
 * hodnotaSeznamu turns an account list into an amount through them. spocitejVykazy then works in
 * passes whose order matters: account rows, sum rows from the deepest level up, formula rows, and
 * net amounts last, each pass reading what the earlier ones left. spocitejFirmu opens the journals
 * for this, and radkyTisku picks the rows to print.
 */
#include "ledger/statements/statement_values.h"

#include "framework/base/calendar.h"
#include "ledger/statements/account_lists.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace ledger::statements {

namespace {
// For rok 2024 and mesic 3 this takes 2024/1 to 2024/3, all of 2023 and before, and month 0 of
// whatever year, but not 2024/4. A query that includes it must bind both :rok and :mesic.
const QString kObdobi = QStringLiteral("(Mesic_zuctovani = 0 OR Rok_zuctovani < :rok "
                                       "OR (Rok_zuctovani = :rok AND Mesic_zuctovani <= :mesic))");
}

Zustatky::Zustatky(db::Database &ucet, int rok, int mesic) : m_db(ucet), m_rok(rok), m_mesic(mesic)
{
    db::Query q(ucet, QStringLiteral("SELECT Su, TOTAL(Kcs_MD) - TOTAL(Kcs_Dal) FROM Uctovano WHERE ") + kObdobi
                          + QStringLiteral(" GROUP BY Su"));
    q.bind(QStringLiteral(":rok"), rok).bind(QStringLiteral(":mesic"), mesic);
    while (q.next())
        m_poSu[int(q.integer(0))] = q.number(1);
}

double Zustatky::rozsah(int suOd, int suDo, int auOd, int auDo) const
{
    if (!m_db)
        return 0;
    // The map has one total per synthetic account with no analytic split, so it can answer only
    // for a single account over the full range 0 to 999. Other ranges need their own query.
    if (suOd == suDo && auOd == 0 && auDo == 999) {
        const auto it = m_poSu.find(suOd);
        return it == m_poSu.end() ? 0 : it->second;
    }
    db::Query q(*m_db, QStringLiteral("SELECT TOTAL(Kcs_MD) - TOTAL(Kcs_Dal) FROM Uctovano WHERE ") + kObdobi
                           + QStringLiteral(" AND Su BETWEEN :suOd AND :suDo AND Au BETWEEN :auOd AND :auDo"));
    q.bind(QStringLiteral(":rok"), m_rok).bind(QStringLiteral(":mesic"), m_mesic);
    q.bind(QStringLiteral(":suOd"), suOd).bind(QStringLiteral(":suDo"), suDo);
    q.bind(QStringLiteral(":auOd"), auOd).bind(QStringLiteral(":auDo"), auDo);
    return q.next() ? q.number(0) : 0;
}

double hodnotaSeznamu(const QString &seznam, const QString &sekce, const Zustatky &zustatky, bool tisice)
{
    const bool vysledovka = sekce == QLatin1String("Z");
    double soucet = 0;
    for (const QString &text : polozkySeznamu(seznam)) {
        const PolozkaUctu p = rozeberPolozku(text);
        if (p.prazdna)
            continue;
        // Items are rounded before the sign and side rules and before adding, so the result can
        // differ from a rounded total of the same accounts.
        double v = zaokrouhliPolozku(zustatky.rozsah(p.suOd, p.suDo, p.auOd, p.auDo), tisice);
        if (vysledovka) {
            // Revenue has a credit balance, which is negative here: 602 with 1000 on credit gives
            // -1000 and counts as 1000. The range must lie wholly within 600 to 699 to be turned.
            if (p.suOd >= 600 && p.suDo <= 699)
                v = -v;
        } else if ((p.strana == QLatin1Char('+') && v < 0) || (p.strana == QLatin1Char('-') && v > 0)) {
            // An item marked + counts only with a debit balance and one marked - only with a
            // credit balance. With a balance of -50, a + item gives 0 and a - item gives -50.
            v = 0;
        }
        soucet += p.odecist ? -v : v;
    }
    return soucet;
}

io::Result<std::vector<RadekHodnot>> spocitejVykazy(const std::vector<RadekDefinice> &definice,
                                                    const Zustatky &letos, const Zustatky &loni, bool tisice)
{
    using R = io::Result<std::vector<RadekHodnot>>;
    std::vector<RadekHodnot> radky;
    std::set<std::pair<QString, int>> klice;
    for (const RadekDefinice &d : definice) {
        // Formula rows look lines up by section and number, so the pair must be unique. A
        // duplicate stops the run before anything is computed.
        if (!klice.insert({d.Sekce, d.Radek}).second)
            return R::failure(QStringLiteral("Duplicitní řádek %1 v sekci %2.").arg(d.Radek).arg(d.Sekce));
        RadekHodnot h;
        // Only the definition part is assigned; the amounts keep their initial 0.
        static_cast<RadekDefinice &>(h) = d;
        h.Level = uroven(d.Oznaceni);
        radky.push_back(h);
    }
    std::sort(radky.begin(), radky.end(), [](const RadekHodnot &a, const RadekHodnot &b) {
        return a.Sekce != b.Sekce ? a.Sekce < b.Sekce : a.Radek < b.Radek;
    });

    for (RadekHodnot &h : radky) {
        if (h.Typ == QLatin1String("U")) {
            // Liabilities have credit balances, so section P turns the sign: a balance of -500
            // shows as 500.
            const double znamenko = h.Sekce == QLatin1String("P") ? -1 : 1;
            h.Brutto = znamenko * hodnotaSeznamu(h.Ucty, h.Sekce, letos, tisice);
            h.Brutto_minule = znamenko * hodnotaSeznamu(h.Ucty, h.Sekce, loni, tisice);
            // Corrections are held as positive amounts in every section, to be taken off Brutto: a
            // balance of -300 becomes 300.
            h.Korekce = -hodnotaSeznamu(h.UctyK, h.Sekce, letos, tisice);
            h.Korekce_minule = -hodnotaSeznamu(h.UctyK, h.Sekce, loni, tisice);
        }
        // Added before the sums are made, so the rows above include it. Sum and formula rows are
        // overwritten later and do not keep it.
        if (tisice) {
            h.Brutto += h.Kor;
            h.Brutto_minule += h.Kor_min;
        }
    }

    // Sum rows, deepest level first, so a sum takes sums already made below it.
    std::vector<RadekHodnot *> souctove;
    // The pointers stay valid only while radky is neither resized nor sorted again.
    for (RadekHodnot &h : radky)
        if (h.Typ == QLatin1String("S"))
            souctove.push_back(&h);
    std::stable_sort(souctove.begin(), souctove.end(), [](const RadekHodnot *a, const RadekHodnot *b) {
        return a->Sekce != b->Sekce ? a->Sekce < b->Sekce : a->Level > b->Level;
    });
    for (RadekHodnot *s : souctove) {
        double b = 0, k = 0, bm = 0, km = 0;
        for (const RadekHodnot &h : radky) {
            // Only rows exactly one level deeper count. Still deeper rows arrive through their own
            // parent, so no amount is added twice.
            if (h.Sekce != s->Sekce || h.Level != s->Level + 1 || !h.Oznaceni.startsWith(s->Oznaceni))
                continue;
            b += h.Brutto;
            k += h.Korekce;
            bm += h.Brutto_minule;
            km += h.Korekce_minule;
        }
        s->Brutto = b;
        s->Korekce = k;
        s->Brutto_minule = bm;
        s->Korekce_minule = km;
    }

    // Formulas run after the sums and in line order, so a formula can use the result of another
    // formula only if that one has a lower line number.
    for (RadekHodnot &r : radky) {
        if (r.Typ != QLatin1String("R"))
            continue;
        double b = 0, k = 0, bm = 0, km = 0;
        for (const ClenVzorce &c : rozeberVzorec(r.Ucty)) {
            const auto it = std::find_if(radky.begin(), radky.end(), [&](const RadekHodnot &h) {
                return h.Sekce == r.Sekce && h.Radek == c.radek;
            });
            // A term naming a line that is not defined adds nothing.
            if (it == radky.end())
                continue;
            b += c.znamenko * it->Brutto;
            k += c.znamenko * it->Korekce;
            bm += c.znamenko * it->Brutto_minule;
            km += c.znamenko * it->Korekce_minule;
        }
        r.Brutto = b;
        r.Korekce = k;
        r.Brutto_minule = bm;
        r.Korekce_minule = km;
    }

    for (RadekHodnot &h : radky) {
        h.Netto = h.Brutto - h.Korekce;
        h.Netto_minule = h.Brutto_minule - h.Korekce_minule;
    }
    return radky;
}

QString ucetMinulehoRoku(const framework::Firma &firma)
{
    const QString dataRoot = QFileInfo(firma.slozka).absolutePath();
    const QString nazev = framework::predchozi_rok_slozky(firma.nazev);
    // An unchanged name would lead back to the same folder and compare the company with itself.
    if (nazev.isEmpty() || nazev.compare(firma.nazev, Qt::CaseInsensitive) == 0)
        return {};
    const QString ucet = framework::firmaVeSlozce(dataRoot, nazev).ucet();
    // The tests go from folder to database to table, so a database is opened only where one
    // exists.
    if (!QFileInfo(ucet).isDir() || !db::Database::existsIn(ucet) || !db::Database(ucet).tableExists(QStringLiteral("Uctovano")))
        return {};
    return ucet;
}

io::Result<std::vector<RadekHodnot>> spocitejFirmu(const framework::Firma &firma, const VolbyVykazu &volby)
{
    db::Database ucet(firma.ucet());
    const Zustatky letos(ucet, firma.rok, volby.mesic);
    const QString minuly = ucetMinulehoRoku(firma);
    // Without a previous journal the default Zustatky supplies zero balances for that year.
    if (minuly.isEmpty())
        return spocitejVykazy(nactiDefinice(ucet), letos, Zustatky(), volby.tisice);
    db::Database loniDb(minuly);
    const Zustatky loni(loniDb, firma.rok - 1, volby.mesic);
    return spocitejVykazy(nactiDefinice(ucet), letos, loni, volby.tisice);
}

QString keDni(int rok, int mesic)
{
    const QDate d(rok, mesic, 1);
    // Counting from the first day handles leap years: 1.2.2024 plus 28 days is 29.2.2024.
    return d.addDays(d.daysInMonth() - 1).toString(QStringLiteral("d.M.yyyy"));
}

std::vector<RadekHodnot> radkyTisku(const std::vector<RadekHodnot> &radky, const QStringList &sekce, bool zkraceny)
{
    std::vector<RadekHodnot> vyber;
    // The outer loop makes the order of sekce decide the order of the sections; the inner one
    // keeps the line order within each.
    for (const QString &s : sekce)
        for (const RadekHodnot &h : radky)
            if (h.Sekce == s && (!zkraceny || h.Zkraceny))
                vyber.push_back(h);
    return vyber;
}

} // namespace ledger::statements
