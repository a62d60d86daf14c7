/*
 * Appends the provisional rows kept in the invoicing folder to the ledger's journal and then
 * deletes them from the source. The two tables lie in separate databases with separate
 * transactions, so a marker row in the invoicing database ties them together: it is committed
 * before the journal, and the clean-up removes it. The next run first compares a leftover marker
 * with the journal to learn whether that transfer went through, and then starts its own. Batch
 * numbers, closed months and the highest counter are read before the first row is appended.
 */
#include "invoicing/posting/journal_transfer.h"

#include "framework/base/drives.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/journal.h"
#include "platform/db/definitions.h"
#include "platform/db/shared_lock.h"
#include "platform/io/clock.h"

#include <QtDebug>

#include <cmath>
#include <memory>

namespace invoicing {

namespace {

const QString kPouzivano = QStringLiteral("Učetnictví je používáno - NELZE pokračovat.");

// The journal's columns a transfer writes, in this order; the provisional rows are read in the same.
const QStringList &sloupce()
{
    // The order has to match enum Sloupec name for name, since the code addresses columns by
    // position and not by name.
    static const QStringList s{
        "Mesic_zuctovani", "Rok_zuctovani", "Davka", "Datum_Zuctovani", "Doklad", "Su", "Au", "St", "Vykon",
        "Kcs_MD", "Kcs_Dal", "Text", "Cfa", "Kalk_jed", "Nj1", "Nj2", "Puvod", "Datum_Zapisu", "Datum_vystaveni",
        "Datum_splatnosti", "Dod_odb", "A1", "A2", "A3", "A4", "Kcs", "Datum_Zdanitelneho_plneni", "DPH22_kod",
        "DPH22_Kcs", "DPH22_zaklad", "DPH5_kod", "DPH5_Kcs", "DPH5_zaklad", "DPH_Doklad", "Dic", "DPH10_kod",
        "DPH10_kcs", "DPH10_zaklad", "KH_SEKCE", "DATUM_PD", "KH_PREDMET", "KH_REZIM", "KH_POMER", "KH_44ZDPH"};
    return s;
}

// Position of a column in sloupce(). Reading counts from 0 and binding from 1, so KcsMD is read as
// column 9 and bound as parameter 10. PocetSloupcu, 44, is also the position of the Pocitadlo that
// the reading query adds behind the list.
enum Sloupec {
    Mesic, Rok, Davka, DatumZuct, Doklad, Su, Au, St, Vykon, KcsMD, KcsDal, Text, Cfa, KalkJed, Nj1, Nj2, Puvod,
    DatumZapisu, Vystaveni, Splatnosti, DodOdb, A1, A2, A3, A4, Kcs, Duzp, Kod22, Kcs22, Zaklad22, Kod5, Kcs5,
    Zaklad5, DphDoklad, Dic, Kod10, Kcs10, Zaklad10, KhSekce, DatumPD, KhPredmet, KhRezim, KhPomer, Kh44,
    PocetSloupcu
};

// Selects the pair of read and bind calls with which kopie moves a value.
enum class Druh { Cislo, Castka, Text, Datum, Logicky };

// Asked by kopie alone. Columns without a case are read as integers, so an amount such as KcsMD,
// which has none, must go through castka instead. A new text or date column copied by kopie needs
// its own case here.
Druh druh(int s)
{
    switch (s) {
    case Text: case Puvod: case A1: case A2: case A3: case A4: case Dic: case DphDoklad: case KhSekce:
        return Druh::Text;
    case DatumZuct: case Duzp:
        return Druh::Datum;
    case Kcs:
        return Druh::Castka;
    case KhPomer: case Kh44:
        return Druh::Logicky;
    default:
        return Druh::Cislo;
    }
}

// Holds one row describing one transfer. Davky keeps the twelve batch numbers as one text, so the
// batches need no table of their own.
db::TableDef znackaDef()
{
    db::TableDef t;
    t.name = tabulkaZnackyPrevodu();
    t.fields = {db::timestamp("Datum_Zapisu"), db::integer("Radku"), db::integer("Posledni"), db::integer("Pred"),
                db::integer("Rok"), db::memo("Davky")};
    return t;
}

// A transfer whose journal part may have committed.
struct Znacka {
    // Whole seconds, the same value the appended rows carry in Datum_Zapisu; radkyPrevodu compares
    // the two for equality.
    QDateTime zapsano;
    qint64 radku = 0;
    qint64 posledni = 0; // last provisional Pocitadlo it took
    qint64 pred = 0;     // the journal's last Pocitadlo before it
    int rok = 0;
    // The month's batch the transfer took: new when it took it, so no other program's rows of
    // the same second share both the moment and the batch. Empty in a marker of an older release.
    QList<int> davky;
};

// Twelve numbers in month order, for instance "8;1;1;..." when January got batch 8. ctiZnacku
// splits the text again and relies on that order.
QString textDavek(const std::array<int, 12> &davky)
{
    QStringList out;
    for (int d : davky)
        out << QString::number(d);
    return out.join(u';');
}

// No value means there is no earlier transfer to settle; a marker table without a row counts the
// same.
std::optional<Znacka> ctiZnacku(db::Database &faktury)
{
    if (!faktury.tableExists(tabulkaZnackyPrevodu()))
        return std::nullopt;
    const std::vector<db::Record> r = faktury.select(QStringLiteral("SELECT * FROM PrevodFaktur LIMIT 1"));
    if (r.empty())
        return std::nullopt;
    const db::Record &z = r.front();
    Znacka out;
    out.zapsano = z.value(QStringLiteral("Datum_Zapisu")).toDateTime();
    out.radku = z.value(QStringLiteral("Radku")).toLongLong();
    out.posledni = z.value(QStringLiteral("Posledni")).toLongLong();
    out.pred = z.value(QStringLiteral("Pred")).toLongLong();
    // Without this column davky stays empty, and radkyPrevodu then judges by counter and moment
    // alone.
    if (z.contains(QStringLiteral("Davky"))) {
        out.rok = z.value(QStringLiteral("Rok")).toInt();
        for (const QString &d : z.value(QStringLiteral("Davky")).toString().split(u';', Qt::SkipEmptyParts))
            out.davky << d.toInt();
    }
    return out;
}

// The journal's rows of that transfer. Its transaction held the journal, so its rows are the
// counters right after `pred`; they count only with its moment and, where the marker names them,
// in its batches, since others take those counters when it did not commit.
qint64 radkyPrevodu(db::Database &ucet, const Znacka &z)
{
    // With pred 500 and radku 3 the rows looked at are 501 to 503. Counting them instead of
    // testing for one lets the caller tell a complete transfer from an uncertain one.
    db::Query q = ucet.query(QStringLiteral("SELECT Rok_zuctovani, Mesic_zuctovani, Davka FROM Uctovano "
                                            "WHERE Pocitadlo > ?1 AND Pocitadlo <= ?3 AND Datum_Zapisu = ?2"));
    q.bindInteger(1, z.pred);
    q.bindStamp(2, z.zapsano);
    q.bindInteger(3, z.pred + z.radku);
    qint64 n = 0;
    while (q.next()) {
        const int mesic = int(q.integer(1));
        // The month is tested before it serves as an index, because at(mesic - 1) needs 0 to 11.
        if (z.davky.size() != 12
            || (q.integer(0) == z.rok && mesic >= 1 && mesic <= 12 && q.integer(2) == z.davky.at(mesic - 1)))
            ++n;
    }
    return n;
}

// The provisional rows the transfer took leave with its marker; the table goes when it is empty.
void uklid(db::Database &faktury, qint64 posledni)
{
    // The rows and the marker have to go in one commit. If the marker went and the rows stayed,
    // the next run would append them to the journal a second time.
    db::Transaction t(faktury);
    if (faktury.tableExists(ledger::tabulkaUctovano())) {
        // Rows with a counter above posledni were not part of the transfer; they stay, and so does
        // their table.
        db::Query q = faktury.query(QStringLiteral("DELETE FROM Uctovano WHERE Pocitadlo <= ?1"));
        q.bindInteger(1, posledni);
        q.exec();
    }
    faktury.dropTable(tabulkaZnackyPrevodu());
    if (faktury.tableExists(ledger::tabulkaUctovano()) && faktury.rowCount(ledger::tabulkaUctovano()) == 0)
        faktury.dropTable(ledger::tabulkaUctovano());
    t.commit();
}

QString datum(const QDateTime &d)
{
    return d.toString(QStringLiteral("d.M.yyyy H:mm:ss"));
}

// Sets the outcome and message on a copy of the result gathered so far. A caller that passes v
// keeps its batches, counts and dokonceno; one that leaves it out returns them empty.
VysledekPrevodu konec(KonecPrevodu k, const QString &zprava, VysledekPrevodu v = {})
{
    v.konec = k;
    v.zprava = zprava;
    return v;
}

// An exact test, so an amount of 0.0005 still counts as non-zero, unlike the VAT columns with
// their 0.001 threshold.
bool nenulove(double x)
{
    return x != 0.0;
}

} // namespace

QString zprava_o_prevodu(const VysledekPrevodu &v, int rok)
{
    if (v.radku == 0)
        return QStringLiteral("Mezi zúčtovanými položkami faktur není žádný řádek, do účetnictví se nic nepřevedlo.");
    QString z = QStringLiteral("Do účetnictví převedeno řádků: %1").arg(v.radku);
    // Months that received no row are left out, though davky holds a number for them too.
    for (int m = 1; m <= 12; ++m)
        if (const int n = v.radkuMesicu[size_t(m - 1)])
            z += QStringLiteral("\nměsíc %1/%2, dávka %3: %4").arg(m).arg(rok).arg(v.davky[size_t(m - 1)]).arg(n);
    return z;
}

QString tabulkaZnackyPrevodu()
{
    return QStringLiteral("PrevodFaktur");
}

// Zero is turned away first; otherwise a slot holding 0 in either array would match an empty
// account.
bool je_to_dod_odb(const ledger::RidUcet &rid, int ucet)
{
    if (ucet == 0)
        return false;
    for (int i = 0; i < 10; ++i)
        if (rid.ucty_odberatelu[size_t(i)] == ucet || rid.ucty_dodavatelu[size_t(i)] == ucet)
            return true;
    return false;
}

// The order of the steps carries the guarantee: hold the journal, settle an old marker, open the
// journal transaction, choose batches, read the control record, refuse closed months, append,
// commit the marker, commit the journal, clean up. Each return ahead of t->commit() leaves the
// journal as it was. Whether rows were moved is told by konec together with radku, not by radku
// alone.
VysledekPrevodu preved_provizorni_polozky_do_ucetnictvi(StavFaktur &stav, const PrubehPrevodu &prubeh)
{
    VysledekPrevodu v;
    try {
        // A marker alone is reason enough to go on, since it still has to be settled. With neither
        // table the default result is returned: Prevedeno and no message.
        if (!ledger::maTabulku(stav.dir_faktury, ledger::tabulkaUctovano())
            && !ledger::maTabulku(stav.dir_faktury, tabulkaZnackyPrevodu()))
            return v;
        db::Database faktury(stav.dir_faktury);
        // Tested before the database is opened; a missing journal is reported to the user in the
        // same words as one in use.
        if (!ledger::maTabulku(stav.dir_ucetnictvi, ledger::tabulkaUctovano()))
            return konec(KonecPrevodu::Pouzivano, kPouzivano);
        db::Database ucet(stav.dir_ucetnictvi);
        // Declared ahead of the transaction, so on leaving the function the hold is released after
        // the transaction has ended.
        std::unique_ptr<db::SharedLock> drzeni;
        try {
            drzeni = std::make_unique<db::SharedLock>(ucet, ledger::tabulkaUctovano());
        } catch (const db::Error &e) {
            qWarning() << "převod faktur do účetnictví:" << e.message();
            return konec(KonecPrevodu::Pouzivano, kPouzivano);
        }

        // An earlier transfer that committed its journal part but not its clean-up.
        if (const std::optional<Znacka> z = ctiZnacku(faktury)) {
            const qint64 nalezeno = radkyPrevodu(ucet, *z);
            // The full count proves that the journal part was committed and just the clean-up is
            // owed.
            if (nalezeno == z->radku) {
                uklid(faktury, z->posledni);
                v.dokonceno = QStringLiteral("Zúčtované položky převedené do účetnictví ") + datum(z->zapsano)
                              + QStringLiteral(" už v účetnictví jsou, znovu se nepřevádějí.");
            } else if (nalezeno == 0) {
                // None of its rows arrived, so that journal part did not commit. The marker goes,
                // the provisional rows stay, and this run transfers them below.
                db::Transaction t(faktury);
                faktury.dropTable(tabulkaZnackyPrevodu());
                t.commit();
            } else {
                // A partial count, say 2 of 3, fits neither outcome. Repeating could double rows
                // and clearing could lose them, so both tables are left as they are.
                return konec(KonecPrevodu::Chyba,
                             QStringLiteral("Převod faktur do účetnictví z ") + datum(z->zapsano)
                                 + QStringLiteral(" nelze v účetnictví ověřit - NELZE pokračovat."));
            }
            // uklid dropped the table because no newer rows were in it, or there was none beside
            // the marker. Nothing is left to transfer, and the note about the earlier one becomes
            // the message.
            if (!faktury.tableExists(ledger::tabulkaUctovano()))
                return konec(KonecPrevodu::Prevedeno, v.dokonceno, v);
        }

        // Opened before the scan, so the batch numbers, the highest counter and the appended rows
        // belong to the same transaction. The separate catch reports a failed start as a journal
        // in use instead of a general error.
        std::unique_ptr<db::Transaction> t;
        try {
            t = std::make_unique<db::Transaction>(ucet);
        } catch (const db::Error &e) {
            qWarning() << "převod faktur do účetnictví:" << e.message() << e.detail();
            return konec(KonecPrevodu::Pouzivano, kPouzivano, v);
        }

        // Batch numbers: one above the highest of each month among rows with a synthetic account.
        if (prubeh.zacatek)
            prubeh.zacatek(12);
        {
            // The year and month are fixed by the condition, so Davka decides the order and the
            // first row holds the month's highest batch.
            db::Query q = ucet.query(QStringLiteral(
                "SELECT Davka FROM Uctovano WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2 AND +Su <> 0 "
                "AND Davka IS NOT NULL ORDER BY Rok_zuctovani DESC, Mesic_zuctovani DESC, Davka DESC LIMIT 1"));
            for (int m = 1; m <= 12; ++m) {
                // One statement serves twelve months and has to be reset before it is bound again.
                q.reset();
                q.bindInteger(1, stav.firma.rok);
                q.bindInteger(2, m);
                const qint64 d = q.next() ? q.integer(0) : 0;
                // A highest batch of 7 gives 8. A month without rows gives 1, and so does a
                // negative number, which is raised to 0 first.
                v.davky[size_t(m - 1)] = int(std::max<qint64>(d, 0)) + 1;
                // Interrupting is possible up to here, while nothing has been written to either
                // database. The message stays empty because the user asked for the stop.
                if (prubeh.krok && !prubeh.krok(m))
                    return konec(KonecPrevodu::Preruseno, {}, v);
            }
        }

        // With a separate posting folder this has to come before the control record is read, or
        // the closed flags could come from an older copy.
        if (framework::jina_slozka(stav.dir_ucetnictvi, stav.dir_ucet)) {
            const ChybejiciSoubory ch = testuj_ucetnictvi_v_hlavnim_pocitaci(stav.dir_ucetnictvi);
            if (ch.konec())
                return konec(KonecPrevodu::ChybiSoubory, ch.zprava(), v);
            if (const io::Status s = prepis_ridici_soubor_pro_ucetnictvi(stav); !s)
                return konec(KonecPrevodu::ChybiSoubory, s.error(), v);
        }
        const io::Result<ledger::RidUcet> rid = ledger::cti_ridici_soubor(stav.dir_ucetnictvi);
        if (!rid)
            return konec(KonecPrevodu::Chyba, rid.error(), v);
        // The caller's state gets the fresh record too, even if a closed month then refuses the
        // transfer.
        stav.rid_ucet = *rid;

        // Pass 1: a closed month refuses the whole transfer.
        {
            db::Query q = faktury.query(QStringLiteral("SELECT Mesic_zuctovani FROM Uctovano ORDER BY Pocitadlo"));
            while (q.next()) {
                const int m = int(q.integer(0));
                // A month below 1 is refused along with the closed ones, because pass 2 uses mesic
                // - 1 as an index.
                if (rid->jeUzavreno(m) || m < 1)
                    return konec(KonecPrevodu::Uzavreno,
                                 QStringLiteral("Mesic %1/%2 je v účetnictví uzavřený,\nproto nelze zúčtování faktur spustit.")
                                     .arg(m, 2, 10, QLatin1Char('0'))
                                     .arg(stav.firma.rok, 4, 10, QLatin1Char('0')),
                                 v);
            }
        }

        // Pass 2: every provisional row appended by the copy rules.
        Znacka znacka;
        znacka.zapsano = io::Clock::now();
        // Cuts the fraction, so 14:05:09.700 becomes 14:05:09. The rows and the marker all receive
        // this one value, not a new reading of the clock.
        znacka.zapsano.setTime(QTime(znacka.zapsano.time().hour(), znacka.zapsano.time().minute(),
                                     znacka.zapsano.time().second()));
        {
            // Has to be read before the first insert. An empty journal gives 0, so its first row
            // is still above pred.
            db::Query mx = ucet.query(QStringLiteral("SELECT COALESCE(MAX(Pocitadlo), 0) FROM Uctovano"));
            znacka.pred = mx.next() ? mx.integer(0) : 0;
        }
        QStringList parametry;
        for (int i = 1; i <= PocetSloupcu; ++i)
            parametry << QStringLiteral("?%1").arg(i);
        db::Query vloz = ucet.query(QStringLiteral("INSERT INTO Uctovano (") + sloupce().join(u',')
                                    + QStringLiteral(") VALUES (") + parametry.join(u',') + u')');
        // Pocitadlo comes last, behind the 44 copied columns. Ordering by it keeps the rows in the
        // sequence they were posted.
        db::Query cti = faktury.query(QStringLiteral("SELECT ") + sloupce().join(u',')
                                      + QStringLiteral(", Pocitadlo FROM Uctovano ORDER BY Pocitadlo"));
        const QDate prelom(1900, 1, 1);
        while (cti.next()) {
            // Copied as stored, an empty field staying empty.
            auto kopie = [&](int s) {
                if (cti.isNull(s)) {
                    vloz.bindNull(s + 1);
                    return;
                }
                switch (druh(s)) {
                case Druh::Cislo: vloz.bindInteger(s + 1, cti.integer(s)); break;
                case Druh::Castka: vloz.bindNumber(s + 1, cti.number(s)); break;
                case Druh::Text: vloz.bindText(s + 1, cti.text(s)); break;
                case Druh::Datum: vloz.bindDate(s + 1, cti.date(s)); break;
                case Druh::Logicky: vloz.bindLogical(s + 1, cti.integer(s) != 0); break;
                }
            };
            // A stored 0 and an empty field both end up empty in the journal.
            auto cislo = [&](int s) {
                const qint64 x = cti.integer(s);
                x != 0 ? vloz.bindInteger(s + 1, x) : vloz.bindNull(s + 1);
            };
            auto castka = [&](int s, bool podminka) {
                podminka ? vloz.bindNumber(s + 1, cti.number(s)) : vloz.bindNull(s + 1);
            };
            auto den = [&](int s) {
                const QDate d = cti.date(s);
                d.isValid() ? vloz.bindDate(s + 1, d) : vloz.bindNull(s + 1);
            };
            const int mesic = int(cti.integer(Mesic));
            for (int s : {Mesic, Rok, DatumZuct, Doklad, Su, Au, St, Text, Puvod, A1, A2, A3, A4, Dic, Kcs, Duzp})
                kopie(s);
            // The number in the provisional row is ignored; the row gets the batch chosen above
            // for its month.
            vloz.bindInteger(Davka + 1, v.davky[size_t(mesic - 1)]);
            for (int s : {Vykon, KalkJed, Kod22, Kod5, Kod10})
                cislo(s);
            for (int s : {KcsMD, KcsDal, Cfa, Nj1, Nj2})
                castka(s, nenulove(cti.number(s)));
            // Rounding remnants up to 0.001 are stored as empty. The absolute value keeps negative
            // tax, as on a credit note: -21 is copied.
            for (int s : {Kcs22, Zaklad22, Kcs5, Zaklad5, Kcs10, Zaklad10})
                castka(s, std::fabs(cti.number(s)) > 0.001);
            vloz.bindStamp(DatumZapisu + 1, znacka.zapsano);
            den(Vystaveni);
            den(Splatnosti);
            const int su = int(cti.integer(Su));
            // The partner number is kept where the synthetic account is one of the customer or
            // supplier accounts of the control record, and left empty on other accounts.
            je_to_dod_odb(*rid, su) ? vloz.bindInteger(DodOdb + 1, cti.integer(DodOdb)) : vloz.bindNull(DodOdb + 1);
            // One non-zero code among the three rates is enough to carry the VAT document and the
            // control-statement fields. Without a code those fields get neutral values, whatever
            // the provisional row holds.
            const bool sDph = cti.integer(Kod22) != 0 || cti.integer(Kod5) != 0 || cti.integer(Kod10) != 0;
            if (sDph) {
                for (int s : {DphDoklad, KhSekce, KhPredmet, KhRezim, KhPomer, Kh44})
                    kopie(s);
                const QDate pd = cti.date(DatumPD);
                // 1 January 1900 itself counts as no date; the first day accepted is 2 January
                // 1900.
                pd.isValid() && pd > prelom ? vloz.bindDate(DatumPD + 1, pd) : vloz.bindNull(DatumPD + 1);
            } else {
                vloz.bindNull(DphDoklad + 1);
                vloz.bindText(KhSekce + 1, QString());
                vloz.bindInteger(KhPredmet + 1, 0);
                vloz.bindInteger(KhRezim + 1, 0);
                vloz.bindLogical(KhPomer + 1, false);
                vloz.bindLogical(Kh44 + 1, false);
                vloz.bindNull(DatumPD + 1);
            }
            vloz.exec();
            ++v.radku;
            ++v.radkuMesicu[size_t(mesic - 1)];
            // Rows come in ascending order, so after the loop this is the highest counter read and
            // the limit for uklid.
            znacka.posledni = cti.integer(PocetSloupcu);
            if (prubeh.poRadku)
                prubeh.poRadku(v.radku);
        }
        // An empty provisional table gives 0 rows and posledni 0. The marker is still written, and
        // uklid then drops the empty table.
        znacka.radku = v.radku;

        // The marker commits before the journal does and leaves with the provisional rows.
        {
            // A stop between this commit and the journal's leaves a marker with no matching rows,
            // so the next run transfers them. A stop after the journal's commit leaves one that
            // matches fully, so the next run just cleans up. With the commits in the other order,
            // a stop between them would leave nothing to recognise the transfer by.
            db::Transaction tz(faktury);
            faktury.createTable(znackaDef(), true);
            db::Query q = faktury.query(
                QStringLiteral("INSERT INTO PrevodFaktur (Datum_Zapisu, Radku, Posledni, Pred, Rok, Davky) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
            q.bindStamp(1, znacka.zapsano);
            q.bindInteger(2, znacka.radku);
            q.bindInteger(3, znacka.posledni);
            q.bindInteger(4, znacka.pred);
            q.bindInteger(5, stav.firma.rok);
            q.bindText(6, textDavek(v.davky));
            q.exec();
            tz.commit();
        }
        t->commit();
        t.reset();
        // The journal is committed by now, so a failure here must not reach the outer handlers,
        // one of which tells the user that nothing was written.
        try {
            if (prubeh.poZapisu)
                prubeh.poZapisu();
            uklid(faktury, znacka.posledni);
        } catch (const std::exception &e) {
            qWarning() << "převod faktur do účetnictví, úklid:" << e.what();
            return konec(KonecPrevodu::Prevedeno,
                         QStringLiteral("Položky jsou převedeny do účetnictví, ale zúčtované položky faktur se "
                                        "nepodařilo smazat.\nPři příštím převodu se rozpoznají a znovu se nepřevedou."),
                         v);
        }
        QString zprava = zprava_o_prevodu(v, stav.firma.rok);
        if (!v.dokonceno.isEmpty())
            zprava = v.dokonceno + QStringLiteral("\n\n") + zprava;
        return konec(KonecPrevodu::Prevedeno, zprava, v);
    } catch (const db::Error &e) {
        qWarning() << "převod faktur do účetnictví:" << e.message() << e.detail();
        // v may already count rows whose append was not committed, so konec has to be looked at
        // before radku.
        return konec(KonecPrevodu::Chyba, e.message(), v);
    } catch (const std::exception &e) {
        qWarning() << "převod faktur do účetnictví:" << e.what();
        return konec(KonecPrevodu::Chyba,
                     QStringLiteral("Převod faktur do účetnictví se nezdařil, do účetnictví nebylo nic zapsáno."), v);
    }
}

} // namespace invoicing
