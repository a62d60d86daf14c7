/*
 * Exchanges the price list and the stock movements with another folder. Export copies both tables
 * out; the way back adds the rows of that folder to this inventory. Both directions first turn the
 * typed text into a real folder and refuse the inventory's own, then write inside one transaction
 * on the target, so the two tables are committed together.
 */
#include "inventory/yearend/exchange.h"

#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/yearend/annual_transfer.h"
#include "ledger/yearend/carried_rows.h"
#include "platform/io/paths.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

namespace inventory::dohrani {

using ledger::yearend::Prenos;
using ledger::yearend::PrenasenePole;

namespace {

// The folder the text names on this computer; empty when none. A drive-letter path ("X:\")
// names no folder here.
QString slozkaZTextu(const QString &text)
{
    const QString t = text.trimmed();
    // A letter and a colon are enough, so "C:" and "c:data" are refused as well as "X:\".
    static const QRegularExpression jednotka(QStringLiteral("^[A-Za-z]:"));
    if (t.isEmpty() || jednotka.match(t).hasMatch())
        return {};
    const QFileInfo f(io::resolvePath(QString(t).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    // The canonical path has links and ".." resolved, which lets vlastniSlozka compare folders as
    // plain strings.
    return f.isDir() ? f.canonicalFilePath() : QString();
}

// Expects slozka in canonical form, as slozkaZTextu returns it.
bool vlastniSlozka(const QString &slozka, const QString &dirZasoby)
{
    return slozka == QFileInfo(io::resolvePath(dirZasoby)).canonicalFilePath();
}

io::Result<QString> cilovaSlozka(const QString &dirZasoby, const QString &text)
{
    const QString s = slozkaZTextu(text);
    if (s.isEmpty())
        return io::Result<QString>::failure(QStringLiteral("Složka %1 neexistuje.").arg(text));
    if (vlastniSlozka(s, dirZasoby))
        return io::Result<QString>::failure(
            QStringLiteral("Zvolená složka je složkou zásob této firmy. Zvolte jinou složku."));
    return s;
}

// Every field but the counter as it is: an empty field stays empty, a 0 stays 0.
std::vector<PrenasenePole> polePohybu()
{
    std::vector<PrenasenePole> p;
    // The counter is left out because the target table numbers its own rows.
    for (const db::FieldDef &f : pohybyDef().fields)
        if (f.type != db::FieldType::AutoInc)
            p.push_back({f.name, Prenos::Vzdy});
    return p;
}

} // namespace

// Tells only whether the folder exists. The inventory's own folder passes here and is refused
// later by cilovaSlozka.
bool pouzitelna_slozka(const QString &slozka)
{
    return !slozkaZTextu(slozka).isEmpty();
}

// Opening the databases lies inside the try too, so a db::Error there also becomes a failed
// status. The user sees the folder as typed and the log gets the resolved path.
io::Status exportuj(const QString &dirZasoby, const QString &text)
{
    const io::Result<QString> s = cilovaSlozka(dirZasoby, text);
    if (!s)
        return io::Status::failure(s.error());
    try {
        db::Database zdroj(io::resolvePath(dirZasoby));
        db::Database cil(s.value());
        db::Transaction tx(cil);
        for (const QString &t : {tabulkaCenik(), tabulkaPohyby()})
            zdroj.copyTable(t, cil);
        tx.commit();
    } catch (const db::Error &e) {
        qWarning("export of the inventory into %s: %s", qPrintable(s.value()), qPrintable(e.detail()));
        return io::Status::failure(QStringLiteral("Export do složky %1 se nezdařil: %2").arg(text, e.message()));
    }
    return {};
}

// Checks the source completely before opening the target, so a refused folder leaves the inventory
// untouched. Unlike exportuj it catches nothing, and a db::Error reaches the caller with tx not
// committed.
io::Result<Pocty> dohraj(const QString &dirZasoby, const QString &text, const std::function<void()> &predPotvrzenim)
{
    const io::Result<QString> s = cilovaSlozka(dirZasoby, text);
    if (!s)
        return io::Result<Pocty>::failure(s.error());
    if (!db::Database::existsIn(s.value()))
        return io::Result<Pocty>::failure(QStringLiteral("Ve složce %1 nejsou soubory ceníku a pohybů.").arg(text));
    db::Database zdroj(s.value());
    for (const QString &t : {tabulkaCenik(), tabulkaPohyby()})
        if (!zdroj.tableExists(t))
            return io::Result<Pocty>::failure(QStringLiteral("Ve složce %1 chybí tabulka %2.").arg(text, t));
    db::Database cil(io::resolvePath(dirZasoby));
    Pocty n;
    db::Transaction tx(cil);
    zaloz_cenik(cil);
    zaloz_pohyby(cil);
    // Uses the annual transfer's field list, so price levels and VAT equal to 0 are not carried,
    // whereas movements keep their zeros.
    ledger::yearend::PrenosRadku polozka(cil, tabulkaCenik(), prevod::poleCeniku());
    db::Query c = zdroj.query(QStringLiteral("SELECT * FROM cenik ORDER BY Pocitadlo"));
    // The count rises after pripoj returns, so it holds the rows handed over; an empty table gives
    // 0.
    for (; c.next(); ++n.polozek)
        polozka.pripoj(c.record());
    ledger::yearend::PrenosRadku pohyb(cil, tabulkaPohyby(), polePohybu());
    db::Query p = zdroj.query(QStringLiteral("SELECT * FROM Pohyby ORDER BY Pocitadlo"));
    for (; p.next(); ++n.pohybu)
        pohyb.pripoj(p.record());
    // Both tables are filled but not committed here, so a throw tests that neither is kept without
    // the other.
    if (predPotvrzenim)
        predPotvrzenim();
    tx.commit();
    return n;
}

} // namespace inventory::dohrani
