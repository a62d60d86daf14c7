/*
 * Moves postings from another computer's journal into this company's journal. Each database has
 * its own transaction, so the rows are first appended here and listed in the table Dohrani in one
 * commit, then deleted there, and finally the list is cleared. A run that stops in between leaves
 * the list behind, and dokonciNedokoncene completes the deletion at the start of the next dohraj,
 * before rows are read again. The checks of the other journal's rows come before the first append,
 * under a lock held to the end.
 */
#include "ledger/yearend/merge.h"

#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"
#include "platform/io/clock.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ledger::yearend {

namespace {

using R = io::Result<VysledekDohrani>;

const QString kNedokonceno = QStringLiteral("Dohrani");

// Rows of the other journal already appended here whose deletion there is still due.
db::TableDef nedokoncenoDef()
{
    db::TableDef d;
    d.name = kNedokonceno;
    d.fields = {db::memo("Slozka"), db::integer("Pocitadlo")};
    return d;
}

QString ucetVe(const QString &slozka)
{
    return io::resolvePath(io::joinPath(slozka, QStringLiteral("Ucet")));
}

// Two spellings of one folder, such as a link and its target, give the same text.
// canonicalFilePath is empty for a path that does not exist, hence the absolute path instead.
QString kanonicka(const QString &slozka)
{
    const QFileInfo fi(slozka);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}

// Deletes the listed rows there, then forgets them here.
void smazVzdalene(db::Database &tento, db::Database &vzdaleny, const QString &slozka, const std::vector<qint64> &radky)
{
    {
        // The deletion there is committed before the list here is cleared. In the reverse order a
        // stop between the two would leave rows there with no record that they had already been
        // posted here.
        db::Transaction t(vzdaleny);
        db::Query q = vzdaleny.query(QStringLiteral("DELETE FROM Uctovano WHERE Pocitadlo = ?"));
        for (qint64 p : radky) {
            q.bindInteger(1, p);
            q.exec();
        }
        vzdaleny.touch(tabulkaUctovano());
        t.commit();
    }
    db::Transaction t(tento);
    tento.exec(QStringLiteral("DELETE FROM Dohrani WHERE Slozka = :s"), {{QStringLiteral("s"), slozka}});
    t.commit();
}

// An earlier merge committed here but did not delete there: finish that first.
io::Result<int> dokonciNedokoncene(db::Database &tento)
{
    if (!tento.tableExists(kNedokonceno))
        return 0;
    std::map<QString, std::vector<qint64>> podleSlozek;
    for (const db::Record &r : tento.select(QStringLiteral("SELECT Slozka, Pocitadlo FROM Dohrani")))
        podleSlozek[r.value(0).toString()].push_back(r.value(1).toLongLong());
    int pocet = 0;
    for (const auto &[slozka, radky] : podleSlozek) {
        // An unavailable folder refuses the whole merge and keeps its list; folders handled
        // earlier in the loop stay finished.
        if (!db::Database::existsIn(slozka))
            return io::Result<int>::failure(
                QStringLiteral("Předchozí dohrání nebylo dokončeno a složka vzdálené firmy %1 není dostupná.")
                    .arg(QFileInfo(slozka).dir().dirName()));
        db::Database vzdaleny(slozka);
        const db::ExclusiveLock zamek(vzdaleny, tabulkaUctovano());
        smazVzdalene(tento, vzdaleny, slozka, radky);
        pocet += int(radky.size());
    }
    return pocet;
}

} // namespace

QString textZustalo(qint64 zustalo)
{
    if (zustalo <= 0)
        return {};
    return QStringLiteral("Na vzdáleném počítači zůstalo ") + QString::number(zustalo) + QStringLiteral(" záznamů.");
}

// Refusals come back as a failure with a text for the user, and a db::Error thrown inside the try
// block becomes one too. Declining the question is not a failure: it returns a result with zruseno
// set.
io::Result<VysledekDohrani> dohraj(const ParametryDohrani &p, const PrubehDohrani &prubeh)
{
    if (kanonicka(p.vzdalenaSlozka) == kanonicka(p.slozkaFirmy))
        return R::failure(QStringLiteral("Nelze dohrát položky z vlastní složky firmy."));
    const QString ucetTento = ucetVe(p.slozkaFirmy);
    // This resolved path is also the key stored in Dohrani, from which a later run reopens the
    // folder.
    const QString ucetVzdaleny = kanonicka(ucetVe(p.vzdalenaSlozka));
    VysledekDohrani v;
    try {
        db::Database tento(ucetTento);
        const io::Result<int> dokonceno = dokonciNedokoncene(tento);
        if (!dokonceno)
            return R::failure(dokonceno.error());
        v.dokonceno = dokonceno.value();

        if (!db::Database::existsIn(ucetVzdaleny) || !db::Database(ucetVzdaleny).tableExists(tabulkaUctovano()))
            return R::failure(QStringLiteral("Ve složce vzdálené firmy není účetní deník (Ucet\\Uctovano)."));
        db::Database vzdaleny(ucetVzdaleny);
        // Declared outside the inner try so that a refused lock gets its own message, while a lock
        // obtained lasts until the outer try block ends. The rows checked, read and deleted are
        // thus the same ones.
        std::unique_ptr<db::ExclusiveLock> zamek;
        try {
            zamek = std::make_unique<db::ExclusiveLock>(vzdaleny, tabulkaUctovano());
        } catch (const db::Error &) {
            return R::failure(QStringLiteral("Účetní deník vzdálené firmy právě používá jiný program."));
        }

        if (vzdaleny.tableExists(tabulkaSetup()) && tento.tableExists(tabulkaSetup())) {
            const io::Result<FiremniUdaje> jeho = ctiFiremniUdaje(vzdaleny);
            const io::Result<FiremniUdaje> nase = ctiFiremniUdaje(tento);
            // Without a dotaz callback, differing numbers count as a refusal. If either side's
            // details cannot be read, no question is asked.
            if (jeho && nase && jeho->ICO.trimmed() != nase->ICO.trimmed()
                && !(prubeh.dotaz && prubeh.dotaz(QStringLiteral("Vzdálená firma má jiné IČO. Přesto dohrát?")))) {
                v.zruseno = true;
                return v;
            }
        }

        // A text in an account column would read as account 0 and be posted there.
        for (const db::Record &r : vzdaleny.select(QStringLiteral(
                 "SELECT Pocitadlo + 0, CASE WHEN typeof(Su) = 'text' THEN Su ELSE Au END || '' FROM Uctovano "
                 "WHERE typeof(Su) = 'text' OR typeof(Au) = 'text' ORDER BY Pocitadlo LIMIT 1")))
            return R::failure(QStringLiteral("Na vzdáleném počítači je záznam číslo %1 s účtem „%2“, který není číslo.\n"
                                             "Nic nebylo dohráno.")
                                  .arg(r.value(0).toLongLong())
                                  .arg(r.value(1).toString()));

        const io::Result<RidUcet> rid = cti_ridici_soubor(ucetTento);
        if (!rid)
            return R::failure(rid.error());
        // The other journal is checked and then read row by row: it is never held in memory.
        const QString bezny = QStringLiteral("(coalesce(Rok_zuctovani, 0) = :rok AND coalesce(Mesic_zuctovani, 0) <> 0)");
        const QVariantMap rok{{QStringLiteral("rok"), p.rok}};
        qint64 prvniUzavreny = -1; // the first row in Pocitadlo order that a closed month refuses
        bool pocatecni = false;
        // One result row per month with its lowest Pocitadlo, so jeUzavreno is asked once a month
        // rather than once a row.
        for (const db::Record &r : vzdaleny.select(
                 QStringLiteral("SELECT coalesce(Mesic_zuctovani, 0), min(Pocitadlo) FROM Uctovano WHERE %1 GROUP BY 1").arg(bezny), rok))
            if (rid->jeUzavreno(r.value(0).toInt()))
                if (const qint64 c = r.value(1).toLongLong(); prvniUzavreny < 0 || c < prvniUzavreny)
                    prvniUzavreny = c;
        // The lower Pocitadlo decides the message: with 40 in a closed month and 12 among the
        // opening rows, the opening state is reported. The negated condition also takes rows of
        // other years, and coalesce makes an empty month count as 0.
        if (p.pocatecniStavy && rid->jeUzavreno(0)) {
            const QVariant c = vzdaleny.scalar(QStringLiteral("SELECT min(Pocitadlo) FROM Uctovano WHERE NOT %1").arg(bezny), rok);
            if (!c.isNull() && (prvniUzavreny < 0 || c.toLongLong() < prvniUzavreny)) {
                prvniUzavreny = c.toLongLong();
                pocatecni = true;
            }
        }
        if (prvniUzavreny >= 0 && !pocatecni)
            return R::failure(QStringLiteral("Na vzdáleném počítači existuje záznam běžného roku,\n"
                                             "který spadá do uzavřeného měsíce v tomto počítači."));
        if (prvniUzavreny >= 0)
            return R::failure(QStringLiteral("Na vzdáleném počítači existuje záznam počátečního stavu,\n"
                                             "ale počáteční stav je v tomto počítači uzavřen."));
        // With opening states wanted the filter is the constant 1, which takes each row; it has no
        // :rok, so no parameter is bound.
        const QString vyber = p.pocatecniStavy ? QStringLiteral("1") : bezny;
        const QVariantMap parametry = p.pocatecniStavy ? QVariantMap() : rok;
        const qint64 kDohrani =
            vzdaleny.scalar(QStringLiteral("SELECT count(*) FROM Uctovano WHERE %1").arg(vyber), parametry).toLongLong();

        if (kDohrani > 0) {
            zaloz_ucetni_pripady(tento);
            std::vector<qint64> vzdalene;
            vzdalene.reserve(size_t(kDohrani));
            long double md = 0, dal = 0;
            {
                db::Transaction t(tento);
                // Batches are taken inside the write transaction: no other posting can take them meanwhile.
                std::array<int, 13> davky{};
                // Each month starts at batch 1 and moves one past the highest used: month 3 with
                // batches up to 7 gives 8. Slot 0 stays unused, so that the month is the index.
                davky.fill(1);
                for (const db::Record &r : tento.select(
                         QStringLiteral("SELECT Mesic_zuctovani, max(Davka) FROM Uctovano WHERE Rok_zuctovani = :rok "
                                        "AND Mesic_zuctovani BETWEEN 1 AND 12 GROUP BY Mesic_zuctovani"),
                         {{QStringLiteral("rok"), p.rok}}))
                    davky[size_t(r.value(0).toInt())] = r.value(1).toInt() + 1;
                if (!tento.tableExists(kNedokonceno))
                    tento.createTable(nedokoncenoDef());
                db::Query znac = tento.query(QStringLiteral("INSERT INTO Dohrani (Slozka, Pocitadlo) VALUES (?, ?)"));
                PripojovaniDoDeniku pripoj(tento);
                const QDateTime ted = io::Clock::now();
                db::Query cti = vzdaleny.query(QStringLiteral("SELECT * FROM Uctovano WHERE %1 ORDER BY Pocitadlo").arg(vyber));
                cti.bindAll(parametry);
                std::optional<db::Reader<UcetniZaznam>> ctec;
                while (cti.next()) {
                    if (!ctec)
                        ctec.emplace(uctovano(), cti);
                    UcetniZaznam z = ctec->read();
                    // The number the row has there, which the later deletion needs; taken before
                    // the row is appended here.
                    const qint64 puvodni = z.Pocitadlo;
                    // Months 1 to 12 of the merged year get the new batch, other months of that
                    // year get 0, and rows of other years keep the batch they came with.
                    if (z.Rok_zuctovani == p.rok && z.Mesic_zuctovani >= 1 && z.Mesic_zuctovani <= 12)
                        z.Davka = davky[size_t(z.Mesic_zuctovani)];
                    else if (z.Rok_zuctovani == p.rok)
                        z.Davka = 0;
                    z.Datum_Zapisu = ted;
                    z.Kontrola = 0;
                    pripoj.pripoj(z);
                    // Written in the same transaction as the posting, so a rollback removes both
                    // and a commit keeps both.
                    znac.bindText(1, ucetVzdaleny).bindInteger(2, puvodni);
                    znac.exec();
                    vzdalene.push_back(puvodni);
                    md += z.Kcs_MD;
                    dal += z.Kcs_Dal;
                    if (prubeh.poRadku)
                        prubeh.poRadku(int(vzdalene.size()));
                }
                t.commit();
            }
            v.pocet = int(vzdalene.size());
            v.md = double(md);
            v.dal = double(dal);
            if (prubeh.poPotvrzeni)
                prubeh.poPotvrzeni();
            // If this throws, the postings are already committed here; dohraj reports the failure
            // and the next run begins with the deletion.
            smazVzdalene(tento, vzdaleny, ucetVzdaleny, vzdalene);
        }
        // Counts what stays there, for example the opening rows when pocatecniStavy is off.
        v.zustalo = vzdaleny.rowCount(tabulkaUctovano());
    } catch (const db::Error &e) {
        qWarning("merge of postings: %s", qPrintable(e.detail()));
        return R::failure(e.message());
    }
    return v;
}

} // namespace ledger::yearend
