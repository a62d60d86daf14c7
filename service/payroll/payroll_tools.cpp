/*
 * Carries names and the ten Volit columns from the employee cards into the month tables, fills
 * bank details into rows of the fixed items, and reads or writes the module columns of the payroll
 * control file. Both database jobs work inside one transaction and commit as their last step, so a
 * stop or a db::Error leaves before the commit. The caller gets failures as io::Status or
 * io::Result, not as exceptions of type db::Error. The control file jobs do not touch the
 * database.
 */
#include "service/payroll/payroll_tools.h"

#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"

#include <QFileInfo>

#include <map>

namespace service {

namespace {
struct Karta {
    QString prijmeni, jmeno, titul;
    std::array<qint64, 10> volit{};
};

QString volit(int i) { return QStringLiteral("Volit_%1").arg(i); }

// Falls back to 20 characters when the table has no such field or the field states no positive
// size, so the cut of the joined name has a usable length.
int delkaPole(const db::TableDef &def, const QString &pole)
{
    const db::FieldDef *f = def.field(pole);
    return f && f->size > 0 ? f->size : 20;
}

// Number to card, the later card in table order winning.
std::map<qint64, Karta> karty(db::Database &mzdy)
{
    std::map<qint64, Karta> k;
    QStringList pole = {QStringLiteral("Cislo"), QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"), QStringLiteral("Titul")};
    for (int i = 1; i <= 10; ++i)
        pole << volit(i);
    // Result columns follow the order of `pole`: 0 is the number, 1 to 3 the names, 4 to 13 the
    // ten dimensions.
    db::Query q = mzdy.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                 .arg(pole.join(QStringLiteral(", ")), payroll::tabulky::os_karty().name));
    while (q.next()) {
        Karta c;
        c.prijmeni = q.text(1);
        c.jmeno = q.text(2);
        c.titul = q.text(3);
        for (int i = 0; i < 10; ++i)
            c.volit[size_t(i)] = q.integer(4 + i);
        // Plain assignment replaces an earlier card of the same number; insert or emplace would
        // keep the first one.
        k[q.integer(0)] = c;
    }
    return k;
}

// Returns false when the progress asked to stop.
bool opravTabulku(db::Database &mzdy, const QString &tabulka, bool listina, const std::map<qint64, Karta> &k,
                  const PrubehMezd &prubeh)
{
    const int delkaJmena = delkaPole(mzdy.tableDef(tabulka), QStringLiteral("Jmeno"));
    QString sql = QStringLiteral("UPDATE %1 SET Prijmeni = ?, Jmeno = ?").arg(tabulka);
    for (int i = 1; i <= 10; ++i)
        sql += QStringLiteral(", %1 = ?").arg(volit(i));
    // Parameters run 1 surname, 2 first name, 3 to 12 dimensions, 13 employee number; the bindings
    // below depend on this order.
    sql += QStringLiteral(" WHERE Cislo_pracovnika = ?");
    db::Query q = mzdy.query(sql);
    int hotovo = 0;
    const int celkem = int(k.size());
    // The loop goes over cards, not table rows: a row whose number has no card keeps its values,
    // and a card without a row still counts in the progress.
    for (const auto &[cislo, c] : k) {
        QString jmeno = c.jmeno;
        // "Jan" with "Ing." gives "Jan, Ing."; in a field of 6 characters it would be cut to "Jan,
        // I". A blank title adds no comma.
        if (listina && !c.titul.trimmed().isEmpty())
            jmeno = (c.jmeno + QStringLiteral(", ") + c.titul).left(delkaJmena);
        q.bindText(1, c.prijmeni).bindText(2, jmeno);
        for (int i = 0; i < 10; ++i)
            q.bindInteger(3 + i, c.volit[size_t(i)]);
        q.bindInteger(13, cislo);
        q.exec();
        if (prubeh && !prubeh(tabulka, ++hotovo, celkem))
            return false;
    }
    return true;
}

bool prazdne(const QString &s) { return s.trimmed().isEmpty(); }
} // namespace

io::Status dohrajVolitelnaHlediska(db::Database &mzdy, const PrubehMezd &prubeh)
{
    const io::Status preruseno = io::Status::failure(QStringLiteral("Dohrání bylo přerušeno, data se nezměnila."));
    try {
        db::Transaction t(mzdy);
        const std::map<qint64, Karta> k = karty(mzdy);
        // The twelve Hrube tables come first, then the twelve Listin tables; the progress count
        // starts again with each table.
        for (const bool listina : {false, true})
            for (int mesic = 1; mesic <= 12; ++mesic) {
                const QString tabulka = listina ? payroll::listina(mesic) : payroll::hrube(mesic);
                // The existence test must stay on the left: a month without a table is skipped,
                // and only a stop from the progress ends the run.
                if (mzdy.tableExists(tabulka) && !opravTabulku(mzdy, tabulka, listina, k, prubeh))
                    return preruseno;
            }
        t.commit();
        return {};
    } catch (const db::Error &e) {
        return io::Status::failure(e.message());
    }
}

ChybaZadani zkontrolujSpojeni(const BankovniSpojeni &z)
{
    // The position in this array is the field number returned to the caller, so entries must not
    // be reordered. The first blank one wins: with column and account both empty, the result is 0.
    const std::pair<const QString *, const char *> kontroly[] = {
        {&z.sloupec, "Nezadali jste sloupec."},
        {&z.ucet, "Nezadali jste bankovní účet."},
        {&z.kodBanky, "Nezadali jste kód banky."},
        {&z.variabilni, "Nezadali jste variabilní symbol."},
        {&z.konstantni, "Nezadali jste konstantní symbol."},
    };
    for (int i = 0; i < 5; ++i)
        if (prazdne(*kontroly[i].first))
            return {i, QString::fromUtf8(kontroly[i].second)};
    return {};
}

io::Result<int> doplnBankovniSpojeni(db::Database &mzdy, const BankovniSpojeni &z, const PrubehMezd &prubeh)
{
    if (const ChybaZadani ch = zkontrolujSpojeni(z); ch.pole >= 0)
        return io::Result<int>::failure(ch.zprava);
    // An empty limit opens that end of the range; both ends count, so 10 and 20 take employees 10
    // and 20 as well.
    const qint64 od = prazdne(z.od) ? 1 : z.od.trimmed().toLongLong();
    const qint64 do_ = prazdne(z.do_) ? 999999 : z.do_.trimmed().toLongLong();
    const qint64 sloupec = z.sloupec.trimmed().toLongLong();
    const QString tabulka = payroll::tabulky::fixni().name;
    try {
        db::Transaction t(mzdy);
        db::Query vyber = mzdy.query(QStringLiteral(
            "SELECT rowid, Cislo_pracovnika, Sloupec, Ucet, Kod_banky, Variabilni, Konstantni, Specificky "
            "FROM %1 ORDER BY rowid").arg(tabulka));
        db::Query zmen = mzdy.query(QStringLiteral(
            "UPDATE %1 SET Ucet = ?, Kod_banky = ?, Variabilni = ?, Konstantni = ?, Specificky = ? WHERE rowid = ?")
                                        .arg(tabulka));
        const int celkem = int(mzdy.rowCount(tabulka));
        int radek = 0, zmeneno = 0;
        // Row ids are gathered first and updated after the SELECT has been read through, so the
        // table does not change under the open cursor.
        std::vector<qint64> radky;
        while (vyber.next()) {
            ++radek;
            const qint64 cislo = vyber.integer(1);
            // Having no bank details means that all five fields are blank or zero; a row with just
            // a specific symbol already counts as having some.
            const bool bezSpojeni = prazdne(vyber.text(3)) && vyber.integer(4) == 0 && prazdne(vyber.text(5))
                                    && vyber.integer(6) == 0 && prazdne(vyber.text(7));
            if (cislo >= od && cislo <= do_ && vyber.integer(2) == sloupec && (!z.jenBezSpojeni || bezSpojeni))
                radky.push_back(vyber.integer(0));
            // A stop can come only while rows are being read, before the first UPDATE. A table
            // with fewer than 25 rows never asks.
            if (prubeh && radek % 25 == 0 && !prubeh(tabulka, radek, celkem))
                return io::Result<int>::failure(QStringLiteral("Doplnění bylo přerušeno, data se nezměnila."));
        }
        for (const qint64 id : radky) {
            zmen.bindText(1, z.ucet).bindInteger(2, z.kodBanky.trimmed().toLongLong()).bindText(3, z.variabilni)
                .bindInteger(4, z.konstantni.trimmed().toLongLong()).bindText(5, z.specificky).bindInteger(6, id);
            zmen.exec();
            // Counts the rows written, including those that already held the same values.
            ++zmeneno;
        }
        t.commit();
        return zmeneno;
    } catch (const db::Error &e) {
        return io::Result<int>::failure(e.message());
    }
}

io::Result<SloupceModulu> nactiStrukturuVyplatnice(const QString &dirMzdy)
{
    payroll::VetaRidiciMzdy veta;
    if (const io::Status s = veta.nacti(payroll::souborRidiciMzdy(dirMzdy)); !s)
        return io::Result<SloupceModulu>::failure(s.error());
    SloupceModulu m{};
    for (int i = 0; i < PocetModulu; ++i)
        m[size_t(i)] = veta.modul(i);
    return m;
}

io::Status ulozStrukturuVyplatnice(const QString &dirMzdy, const SloupceModulu &sloupce)
{
    const QString cesta = payroll::souborRidiciMzdy(dirMzdy);
    // Checked before the write, so a missing file ends here with its path in the message.
    if (!QFileInfo::exists(cesta))
        return io::Status::failure(QStringLiteral("Soubor %1 neexistuje.").arg(cesta));
    const io::Result<payroll::VetaRidiciMzdy> r =
        payroll::zmen_ridici_soubor_mzdy(dirMzdy, payroll::VetaRidiciMzdy{}, [&](payroll::VetaRidiciMzdy &v) {
            // The callback sets the module columns and leaves the other fields of the record as it
            // got them.
            for (int i = 0; i < PocetModulu; ++i)
                v.setModul(i, sloupce[size_t(i)]);
        });
    if (!r)
        return io::Status::failure(r.error());
    return {};
}

} // namespace service
