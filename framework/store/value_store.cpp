/*
 * Keeps named text values in the table Hodnoty, one row per name regardless of letter case. Reads
 * and writes first pass the name through klic(), so a name that was shortened when stored is found
 * again. The free functions build a Hodnoty object for the active company on each call and forward
 * to it. The table must exist before values are read or written.
 */
#include "framework/store/value_store.h"

#include "framework/base/globals.h"
#include "platform/io/paths.h"

namespace framework {

namespace {

// Sets both the column width and the cut in klic(), which must agree.
const int kNazev = 50;
const int kHodnota = 255;

// Worked out on each call, so a change of active company takes effect at the next read or write.
QString ucetAktivniFirmy()
{
    return io::resolvePath(io::joinPath(globals().DirAktivniFirma, QStringLiteral("Ucet")));
}

// The field keeps 50 characters without trailing blanks; looking up the same form finds the row again.
QString klic(const QString &nazev)
{
    // Cut first, then strip: 49 letters, a blank and more text become 49 letters. The other order
    // could leave a blank at the end.
    QString k = nazev.left(kNazev);
    while (k.endsWith(QLatin1Char(' ')))
        k.chop(1);
    return k;
}

} // namespace

db::TableDef hodnotyDef()
{
    db::TableDef t;
    t.name = QStringLiteral("Hodnoty");
    t.fields = {{QStringLiteral("Pocitadlo"), db::FieldType::AutoInc, 0, false},
                {QStringLiteral("Nazev"), db::FieldType::Alpha, kNazev, false},
                {QStringLiteral("Hodnota"), db::FieldType::Alpha, kHodnota, false}};
    db::IndexDef primary;
    primary.name = QStringLiteral("Index1");
    primary.fields = {QStringLiteral("Pocitadlo")};
    primary.primary = true;
    primary.unique = true;
    // Unique and case-insensitive, so the table itself refuses a second row whose name differs
    // only in case.
    db::IndexDef byNazev;
    byNazev.name = QStringLiteral("By_Nazev");
    byNazev.fields = {QStringLiteral("Nazev")};
    byNazev.unique = true;
    byNazev.caseInsensitive = true;
    t.indexes = {primary, byNazev};
    return t;
}

Hodnoty::Hodnoty(const QString &ucetFolder) : m_db(ucetFolder) {}

bool Hodnoty::zaloz()
{
    if (m_db.tableExists(QStringLiteral("Hodnoty")))
        return false;
    m_db.createTable(hodnotyDef());
    return true;
}

QString Hodnoty::cti(const QString &nazev, const QString &vychozi)
{
    db::Query q = m_db.query(QStringLiteral(
        "SELECT Hodnota FROM Hodnoty WHERE upper(Nazev) = upper(?) ORDER BY Pocitadlo LIMIT 1"));
    q.bind(1, klic(nazev));
    // Only a missing row gives the default; a stored empty text is returned as it is.
    if (!q.next())
        return vychozi;
    return q.value(0).toString();
}

void Hodnoty::zapis(const QString &nazev, const QString &hodnota)
{
    const QString k = klic(nazev);
    // The lookup and the write it decides on share one transaction.
    db::Transaction t(m_db);
    // -1 stands for no row found and leads to the insert.
    qint64 radek = -1;
    {
        // The inner block ends this query before the row is written.
        db::Query najdi = m_db.query(QStringLiteral(
            "SELECT Pocitadlo FROM Hodnoty WHERE upper(Nazev) = upper(?) ORDER BY Pocitadlo LIMIT 1"));
        najdi.bind(1, k);
        if (najdi.next())
            radek = najdi.value(0).toLongLong();
    }
    if (radek >= 0) {
        db::Query uprav = m_db.query(QStringLiteral("UPDATE Hodnoty SET Hodnota = ? WHERE Pocitadlo = ?"));
        // Longer values are shortened to the column width without notice to the caller.
        uprav.bind(1, hodnota.left(kHodnota));
        uprav.bind(2, radek);
        uprav.exec();
    } else {
        db::Query pridej = m_db.query(QStringLiteral("INSERT INTO Hodnoty (Nazev, Hodnota) VALUES (?, ?)"));
        pridej.bind(1, k);
        pridej.bind(2, hodnota.left(kHodnota));
        pridej.exec();
    }
    t.commit();
}

void zaloz_hodnoty()
{
    Hodnoty(ucetAktivniFirmy()).zaloz();
}

QString cti_hodnotu(const QString &nazev, const QString &vychozi)
{
    return Hodnoty(ucetAktivniFirmy()).cti(nazev, vychozi);
}

void zapis_hodnotu(const QString &nazev, const QString &hodnota)
{
    Hodnoty(ucetAktivniFirmy()).zapis(nazev, hodnota);
}

} // namespace framework
