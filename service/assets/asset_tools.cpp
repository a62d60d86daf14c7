/*
 * Works on the asset registers Him and Dhim: writes a depreciation text file, clears the tax
 * values and appends the records of a partial file from another folder. Each operation takes the
 * company's asset database from the caller and turns a db::Error into a failed result with its
 * message. The two that change the register do so under an exclusive lock and in one transaction.
 * Paths typed by the user go through cestaNaDisku before the disk is touched, while the join's
 * messages keep the typed form.
 */
#include "service/assets/asset_tools.h"

#include "assets/tables/small_asset_record.h"
#include "assets/tables/tables.h"
#include "framework/base/drives.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>

namespace service {

namespace {
double cislo(const db::Record &r, const char *pole) { return r.value(QLatin1String(pole)).toDouble(); }

const QString &tabulkaHim()
{
    static const QString s = QStringLiteral("Him");
    return s;
}

// How a field of the added register reaches the new record.
enum class Kopie { Vzdy, NeNula, NadTisicinu, Prazdne };

// Picks the copy rule by field name, ignoring case; a field in none of the lists is copied as it
// is. A new field that should not carry zeros over must be added to a list here.
Kopie pravidloHim(const QString &pole)
{
    static const QStringList nenula = {"Ucetni_skupina", "Odpisova_skupina", "Stredisko", "Vykon", "Mistnost", "Stroj",
                                       "Danova_skupina", "Ktery_rok", "Rok_zvyseni_vstupni_ceny"};
    static const QStringList nad = {"Opravky_ucetni_11", "Ucetni_procento", "Vstupni_cena_danova_11", "Povyseni",
                                    "Opravky_danove_11", "Danove_procento", "Rocni_danovy_odpis"};
    static const QStringList prazdne = {"maj_ucet_su", "maj_ucet_au", "zbytkova_hodnota", "CZ_C"};
    if (nenula.contains(pole, Qt::CaseInsensitive))
        return Kopie::NeNula;
    if (nad.contains(pole, Qt::CaseInsensitive))
        return Kopie::NadTisicinu;
    if (prazdne.contains(pole, Qt::CaseInsensitive))
        return Kopie::Prazdne;
    return Kopie::Vzdy;
}

// The same choice for Dhim, which has no field with the thousandth rule.
Kopie pravidloDhim(const QString &pole)
{
    static const QStringList nenula = {"Stred", "Mistnost", "Osoba", "Skupina", "Mes_zar", "Rok_zar"};
    static const QStringList prazdne = {"maj_ucet_su", "maj_ucet_au", "Klice"};
    if (nenula.contains(pole, Qt::CaseInsensitive))
        return Kopie::NeNula;
    if (prazdne.contains(pole, Qt::CaseInsensitive))
        return Kopie::Prazdne;
    return Kopie::Vzdy;
}

// A null QVariant means the field stays empty in the new record. With NeNula a 0 becomes null;
// with NadTisicinu 0.0005 and 0.001 become null, while -5 is kept because the size is compared,
// not the sign.
QVariant zkopiruj(Kopie k, const QVariant &v)
{
    switch (k) {
    case Kopie::Vzdy: return v;
    case Kopie::NeNula: return v.isNull() || v.toDouble() == 0 ? QVariant() : v;
    case Kopie::NadTisicinu: return v.isNull() || std::abs(v.toDouble()) <= 0.001 ? QVariant() : v;
    case Kopie::Prazdne: return {};
    }
    return {};
}
} // namespace

// ---- depreciation text file

bool platnyNazevTxt(const QString &cesta)
{
    // Five characters mean at least one before the ending: "a.txt" passes, ".txt" does not.
    return cesta.size() >= 5 && cesta.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive);
}

// Only a path with a drive letter is moved: for "C:\data\x.txt" the rest "data/x.txt" is placed
// under the folder that stands for drive C. The slash after the colon is optional, so "C:x.txt"
// also starts at that folder. Other paths only get their backslashes turned.
QString cestaNaDisku(const QString &typed)
{
    static const QRegularExpression jednotka(QStringLiteral("^([A-Za-z]):[\\\\/]?"));
    QString cesta = typed;
    cesta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const auto m = jednotka.match(cesta);
    if (m.hasMatch())
        cesta = QDir(framework::koren_dat_na_jednotce(m.captured(1))).filePath(cesta.mid(m.capturedLength()));
    return cesta;
}

// Gives up to 15 significant digits with a decimal comma and no exponent.
QString cisloDm(double x)
{
    if (!std::isfinite(x))
        return QStringLiteral("0");
    QString s = QString::number(x, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        // Very small or large numbers come out with an exponent and are written again in full. For
        // 0.00001234 the order is -5, so 19 decimals are printed, and cutting the zeros leaves
        // 0.00001234.
        const int rad = x == 0 ? 0 : int(std::floor(std::log10(std::abs(x))));
        s = QString::number(x, 'f', std::max(0, 14 - rad));
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

// An empty result means that the asset does not belong in the file for month m.
QString radekDm(const db::Record &r, int m, int rokFirmy)
{
    const int mesic = int(cislo(r, "Mesic_zarazeni"));
    const int rok = int(cislo(r, "Rok_zarazeni"));
    const int vyrazeni = int(cislo(r, "Mesic_vyrazeni"));
    // For month 6 of 2019, an asset entered in 8/2019 is left out, but one from 8/2018 stays.
    if (rok == rokFirmy && mesic > m)
        return {};
    // The month of removal itself is already left out: removed in month 6, an asset still appears
    // for month 5 but not for 6.
    if (vyrazeni != 0 && m >= vyrazeni)
        return {};
    auto alespon = [](double x) { return std::abs(x) <= 0.001 ? QStringLiteral("0") : cisloDm(x); };
    double odpisy = 0;
    // Adds the monthly depreciation up to m. With 1000 already written off, 100 a month and m = 6,
    // odpisy is 600 and opravky 1600; an entry price of 10000 then leaves 8400.
    for (int i = 1; i <= m && i <= 12; ++i)
        odpisy += r.value(QStringLiteral("odpis%1").arg(i)).toDouble();
    const double vstupni = cislo(r, "Vstupni_cena_ucetni_11");
    const double opravky = cislo(r, "Opravky_ucetni_11") + odpisy;
    QString cisloInv = r.value(QStringLiteral("Inv_cislo")).toString().trimmed();
    if (cisloInv.isEmpty())
        cisloInv = QStringLiteral("0");
    // The order of the columns is the file's format. A missing entry date becomes 12/1991, and the
    // last field also ends with a semicolon.
    const QStringList pole = {cisloInv,
                              r.value(QStringLiteral("Nazev")).toString(),
                              cisloDm(cislo(r, "Ucetni_skupina")),
                              cisloDm(cislo(r, "Odpisova_skupina")),
                              QStringLiteral("%1/%2").arg(mesic == 0 ? 12 : mesic).arg(rok == 0 ? 1991 : rok),
                              alespon(vstupni),
                              alespon(cislo(r, "Ucetni_procento")),
                              cisloDm(odpisy),
                              cisloDm(opravky),
                              cisloDm(vstupni - opravky)};
    return pole.join(QLatin1Char(';')) + QLatin1Char(';');
}

// Name and folder are checked before the register is read, and the text is complete in memory
// before the output file is opened, so a database error leaves an existing file untouched. A
// register without matching assets gives an empty file.
io::Status zapisTextovySouborDm(db::Database &invMaj, int m, int rokFirmy, const QString &typedPath)
{
    if (!platnyNazevTxt(typedPath))
        return io::Status::failure(QStringLiteral("Chybné jméno souboru."));
    const QString cesta = cestaNaDisku(typedPath);
    if (!QFileInfo(cesta).absoluteDir().exists())
        return io::Status::failure(QStringLiteral("Zadaná cesta pro uložení souboru neexistuje."));
    QByteArray obsah;
    try {
        db::Cursor c(invMaj, tabulkaHim(), QStringLiteral("By_cislo"));
        for (c.first(); !c.eof(); c.next()) {
            const QString radek = radekDm(c.record(), m, rokFirmy);
            if (!radek.isEmpty())
                obsah += io::toCp1250(radek) + "\r\n";
        }
    } catch (const db::Error &e) {
        return io::Status::failure(e.message());
    }
    // The whole file or none: an accountant must never import half of it.
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return io::Status::failure(QStringLiteral("Zadaná cesta pro uložení souboru neexistuje."));
    f.write(obsah);
    // QSaveFile remembers a failed write and reports it here, so the result of write() needs no
    // check of its own.
    if (!f.commit())
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(cesta), f.errorString()));
    return {};
}

// ---- tax values

const QStringList &danovaPole()
{
    // The eight names go into the UPDATE as column names and also stand in the lists of
    // pravidloHim, so a renamed column must be changed in both places.
    static const QStringList s = {"Vstupni_cena_danova_11", "Povyseni", "Opravky_danove_11", "Danova_skupina",
                                  "Danove_procento", "Ktery_rok", "Rocni_danovy_odpis", "Rok_zvyseni_vstupni_ceny"};
    return s;
}

io::Status zrusDanoveHodnoty(db::Database &invMaj)
{
    try {
        // Declared before the transaction, so the lock is released after the transaction has
        // ended.
        db::ExclusiveLock zamek(invMaj, tabulkaHim());
        db::Transaction t(invMaj);
        QStringList prirazeni;
        for (const QString &p : danovaPole())
            prirazeni << p + QStringLiteral(" = NULL");
        // There is no condition: the tax values of the whole register are emptied to NULL, not set
        // to zero.
        invMaj.exec(QStringLiteral("UPDATE %1 SET %2").arg(tabulkaHim(), prirazeni.join(QStringLiteral(", "))));
        t.commit();
        return {};
    } catch (const db::Error &e) {
        return io::Status::failure(e.message());
    }
}

// ---- joining partial files

QString tabulkaDilcihoSouboru(DilciSoubor s) { return s == DilciSoubor::Him ? tabulkaHim() : QStringLiteral("Dhim"); }

// Shortens "A:\" to "A:", so that the messages, which add their own slash, show "A:/HIM.DB".
QString upravCestu(const QString &slozka)
{
    if (slozka.size() == 3 && slozka.startsWith(QLatin1String("A:")))
        return QStringLiteral("A:");
    return slozka;
}

UdajeSouboru udajeSouboru(db::Database &invMaj, DilciSoubor s)
{
    const QString t = tabulkaDilcihoSouboru(s);
    UdajeSouboru u;
    u.jmeno = (t + QStringLiteral(".DB")).toUpper();
    u.ulozen = QDir::cleanPath(invMaj.folder());
    // Without the table only the name and the folder are filled in; the count and the date keep
    // their defaults.
    if (invMaj.tableExists(t)) {
        u.zaznamu = invMaj.rowCount(t);
        const QDateTime kdy = invMaj.lastWritten(t).toLocalTime();
        // Only the minutes are padded, so the text reads like "5.3.2024 v 9.07 hod.".
        if (kdy.isValid())
            u.aktualizace = QStringLiteral("%1.%2.%3 v %4.%5 hod.")
                                .arg(kdy.date().day()).arg(kdy.date().month()).arg(kdy.date().year())
                                .arg(kdy.time().hour()).arg(kdy.time().minute(), 2, 10, QLatin1Char('0'));
    }
    return u;
}

// Returns the number of records added, 0 for an empty partial file. The fields are checked before
// the first insert, so a file that does not fit changes nothing.
io::Result<int> spojDilciSoubory(db::Database &invMaj, DilciSoubor s, const QString &slozka,
                                 const std::function<void(int)> &poZaznamu)
{
    const QString t = tabulkaDilcihoSouboru(s);
    const QString upravena = upravCestu(slozka);
    const QString nenalezen = QStringLiteral("Soubor \"%1/%2\" nebyl nalezen.").arg(upravena, (t + QStringLiteral(".DB")).toUpper());
    const QString cesta = cestaNaDisku(upravena);
    // Checked before the folder is opened as a database, so a wrong folder ends in the "not found"
    // message.
    if (!QFileInfo(cesta).isDir() || !db::Database::existsIn(cesta))
        return io::Result<int>::failure(nenalezen);
    try {
        db::Database pridavany(cesta);
        if (!pridavany.tableExists(t))
            return io::Result<int>::failure(nenalezen);
        const db::TableDef cil = invMaj.tableDef(t);
        const db::TableDef zdroj = pridavany.tableDef(t);
        QStringList pole;
        std::vector<Kopie> pravidla;
        for (const db::FieldDef &f : cil.fields) {
            // The counter is left out, so the target table assigns its own and the added records
            // do not bring numbers already in use.
            if (f.type == db::FieldType::AutoInc)
                continue;
            const Kopie k = s == DilciSoubor::Him ? pravidloHim(f.name) : pravidloDhim(f.name);
            // The target's fields decide: each must exist in the source unless it stays empty
            // anyway, and extra source fields are ignored.
            if (k != Kopie::Prazdne && !zdroj.field(f.name))
                return io::Result<int>::failure(QStringLiteral("Soubor \"%1/%2\" nemá pole %3 - nelze ho přidat.")
                                                    .arg(upravena, (t + QStringLiteral(".DB")).toUpper(), f.name));
            pole << f.name;
            pravidla.push_back(k);
        }
        // Read whole before the write starts: the added folder may be the company's own.
        const std::vector<db::Record> zaznamy =
            pridavany.select(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(t));
        QStringList znacky;
        for (int i = 1; i <= pole.size(); ++i)
            znacky << QStringLiteral("?%1").arg(i);

        db::ExclusiveLock zamek(invMaj, t);
        db::Transaction tr(invMaj);
        db::Query q = invMaj.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(t, pole.join(QLatin1Char(',')), znacky.join(QLatin1Char(','))));
        int pocet = 0;
        for (const db::Record &r : zaznamy) {
            // Each parameter is bound for every record, nulls included, because the query is
            // reused and must not keep a value from the previous record.
            for (int i = 0; i < pole.size(); ++i) {
                const Kopie k = pravidla[size_t(i)];
                // Prazdne is decided before the record is read, since the source may lack that
                // field.
                const QVariant v = k == Kopie::Prazdne ? QVariant() : zkopiruj(k, r.value(pole[i]));
                if (v.isNull())
                    q.bindNull(i + 1);
                else
                    q.bind(i + 1, v);
            }
            q.exec();
            ++pocet;
            // Runs inside the transaction, so the reported count is progress only; the records are
            // final after the commit.
            if (poZaznamu)
                poZaznamu(pocet);
        }
        tr.commit();
        return pocet;
    } catch (const db::Error &e) {
        return io::Result<int>::failure(e.message());
    }
}

} // namespace service
