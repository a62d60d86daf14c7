/*
 * Sums last year's journal per account, centre and performance and stores the result as the table
 * Min_rok. sestav_min_rok checks its inputs, feeds the journal rows to SoucetMinulehoRoku, which
 * filters, renumbers and adds them, and writes the sums to a work table that replaces the old one.
 * Its checks and the question to the user come before the current table is touched.
 */
#include "ledger/costing/last_year_costs.h"

#include "framework/base/calendar.h"
#include "framework/base/texts.h"
#include "ledger/costing/overhead_parameters.h"
#include "ledger/costing/overhead_run.h"
#include "ledger/journal/registers.h"

#include <QDir>
#include <QFileInfo>

namespace ledger::costing {

namespace {

const QString kMinRok = QStringLiteral("Min_rok");

// Both ends belong to the interval; with od above do_ nothing fits.
bool v(int x, int od, int do_)
{
    return od <= x && x <= do_;
}

} // namespace

// An existing table and its rows are left alone, so repeated calls change nothing.
void zaloz_databazi(db::Database &ucet)
{
    if (!ucet.tableExists(kMinRok))
        ucet.createTable(minRokDef());
}

// Looks for last year's folder beside the current one. Without a different name the result is
// empty, which sestav_min_rok treats as a missing journal.
QString ucetMinulehoRoku(const framework::Firma &firma)
{
    const QString nazev = framework::predchozi_rok_slozky(firma.nazev);
    if (nazev.isEmpty() || nazev.compare(firma.nazev, Qt::CaseInsensitive) == 0)
        return {};
    return framework::firmaVeSlozce(QFileInfo(firma.slozka).absolutePath(), nazev).ucet();
}

SoucetMinulehoRoku::SoucetMinulehoRoku(const RidUcet &rid, int odVykonu, int doVykonu, int posun)
    : m_rid(rid), m_od(odVykonu), m_do(doVykonu), m_posun(posun)
{
}

void SoucetMinulehoRoku::pridej(const RadekMinulehoRoku &r)
{
    // The test uses last year's performance number; the shift comes later, in napln_listbox.
    if (!v(r.vykon, m_od, m_do))
        return;
    const auto &i2 = m_rid.intervaly2;
    // Once per interval that holds the account: overlapping intervals add it more than once.
    for (const auto &[od, do_] : {std::pair{m_rid.naklady_od, m_rid.naklady_do}, {m_rid.vynosy_od, m_rid.vynosy_do},
                                  {i2[0], i2[1]}, {i2[2], i2[3]}})
        if (v(r.su, od, do_))
            napln_listbox(r);
}

// The shift is part of the key: performance 150 with a posun of 100 is summed under 250.
// naDveDesetiny is applied after every addition, not once at the end.
void SoucetMinulehoRoku::napln_listbox(const RadekMinulehoRoku &r)
{
    auto &[md, dal] = m_soucty[{r.su, r.au, r.st, r.vykon + m_posun}];
    md = naDveDesetiny(md + r.md);
    dal = naDveDesetiny(dal + r.dal);
}

// Account 501/001, centre 12 and performance 150 open the line as 50100112150, followed by the two
// amounts.
QStringList SoucetMinulehoRoku::seznam() const
{
    QStringList l;
    for (const auto &[k, s] : m_soucty)
        l << framework::ZeroPad(k[0], 3) + framework::ZeroPad(k[1], 3) + framework::ZeroPad(k[2], 2)
                 + framework::ZeroPad(k[3], 3) + mezera15(s.first) + mezera15(s.second);
    return l;
}

std::vector<RadekMinulehoRoku> SoucetMinulehoRoku::radky() const
{
    std::vector<RadekMinulehoRoku> v;
    for (const auto &[k, s] : m_soucty)
        v.push_back({k[0], k[1], k[2], k[3], s.first, s.second});
    return v;
}

Sestaveni sestav_min_rok(db::Database &ucet, const QString &ucetFolder, const QString &loniUcetFolder,
                         const std::function<bool()> &prepsat)
{
    auto chyba = [](const QString &text) { return Sestaveni{VysledekSestaveni::Chyba, text, 0}; };
    if (!QFileInfo::exists(cestaRidicihoSouboru(ucetFolder, RidNv::soubor())))
        return chyba(QStringLiteral("Soubor \"MIN_ROK\" nelze vytvořit automaticky,\n"
                                    "protože nebyl nalezen soubor \"RID_NV.IDX\"."));
    const io::Result<RidNv> nv = precti_ridici_soubor_pro_nedokoncenou_vyrobu(ucetFolder);
    if (!nv)
        return chyba(nv.error());
    if (!std::all_of(nv->vykony.begin(), nv->vykony.end(), je_udaj))
        return chyba(QStringLiteral("Soubor \"MIN_ROK\" nelze vytvořit,\n"
                                    "protože není zadán interval výkonů běžného a příštího roku\n"
                                    "u nedokončené výroby v souboru \"RID_NV.IDX\"."));
    const io::Result<RidUcet> rid = cti_ridici_soubor(ucetFolder);
    if (!rid)
        return chyba(rid.error());
    // The tests stop at the first failure, so the database is opened only in an existing folder
    // that holds one.
    const bool jeDenik = !loniUcetFolder.isEmpty() && QFileInfo(loniUcetFolder).isDir()
                         && db::Database::existsIn(loniUcetFolder)
                         && db::Database(loniUcetFolder).tableExists(QStringLiteral("Uctovano"));
    if (!jeDenik)
        return chyba(QStringLiteral("Soubor \"%1\".\n\nNový soubor nelze vytvořit.")
                         .arg(QDir::toNativeSeparators(loniUcetFolder + QLatin1Char('/')) + QStringLiteral("Uctovano.db")));
    // Asked last, once the other checks have passed. An empty table is replaced without asking,
    // and a missing callback counts as a refusal.
    if (ucet.tableExists(kMinRok) && ucet.rowCount(kMinRok) > 0 && !(prepsat && prepsat()))
        return {VysledekSestaveni::Odmitnuto, {}, 0};

    // With vykony[2] 100, vykony[3] 199 and vykony[0] 200 the shift is 100, so last year's 150
    // becomes 250.
    SoucetMinulehoRoku soucet(*rid, cisloUdaje(nv->vykony[2]), cisloUdaje(nv->vykony[3]),
                              cisloUdaje(nv->vykony[0]) - cisloUdaje(nv->vykony[2]));
    ucet.setAlias(QStringLiteral("loni"), loniUcetFolder);
    {
        // The enclosing block ends this query before loni is detached, so nothing still reads
        // through the alias then.
        db::Query q = ucet.query(
            QStringLiteral("SELECT Su, Au, St, Vykon, Kcs_MD, Kcs_Dal FROM loni.Uctovano ORDER BY Pocitadlo"));
        while (q.next())
            soucet.pridej({int(q.integer(0)), int(q.integer(1)), int(q.integer(2)), int(q.integer(3)), q.number(4),
                           q.number(5)});
    }
    ucet.detach(QStringLiteral("loni"));

    const db::TableDef def = minRokDef();
    // The sums go to a new table first. The old Min_rok is dropped after all rows are in, and the
    // inserts, the drop and the rename are committed together.
    db::WorkTable nova(ucet, QStringLiteral("MR"), def.fields, def.indexes);
    db::Transaction tx(ucet);
    db::Query vloz = ucet.query(
        QStringLiteral("INSERT INTO %1 (U1, U2, U3, U4, Kcs_Md, Kcs_Dal) VALUES (?1, ?2, ?3, ?4, ?5, ?6)").arg(nova.name()));
    Sestaveni s;
    for (const RadekMinulehoRoku &r : soucet.radky()) {
        vloz.bindInteger(1, r.su).bindInteger(2, r.au).bindInteger(3, r.st).bindInteger(4, r.vykon);
        vloz.bindNumber(5, r.md).bindNumber(6, r.dal).exec();
        ++s.zaznamu;
    }
    ucet.dropTable(kMinRok);
    ucet.renameTable(nova.name(), def.name);
    tx.commit();
    return s;
}

} // namespace ledger::costing
