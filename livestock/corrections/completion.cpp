/*
 * Reads and writes the registry values of one Zvi_pol row, found by its Pocitadlo, and tells which
 * rows still lack some of them. nacti turns the stored values into texts for editing, and uloz
 * parses such texts and builds one UPDATE from them. The two report trouble differently: nacti
 * throws db::Error when the row is gone, while uloz answers false.
 */
#include "livestock/corrections/completion.h"

#include "framework/base/calendar.h"
#include "livestock/data/dates.h"
#include "platform/db/db.h"

namespace livestock::doplneni {

namespace {
// A null column and a date whose day number is zero or below both count as no date.
bool nulove(const QVariant &v) { return v.isNull() || framework::den_skaly(v.toDate()) <= 0; }
} // namespace

QString dotazRadku() { return QStringLiteral("SELECT * FROM Zvi_pol ORDER BY Staj, Kategorie, Pocitadlo"); }

bool neuplny(const db::Record &r)
{
    return r.value(QStringLiteral("Plemeno")).toString().trimmed().isEmpty()
        || r.value(QStringLiteral("StatniRegOtce")).toString().trimmed().isEmpty()
        || nulove(r.value(QStringLiteral("Datum_narozeni"))) || nulove(r.value(QStringLiteral("Datum_zarazeni")));
}

Hodnoty nacti(db::Database &zvirata, qint64 pocitadlo, double *inv_cislo)
{
    const std::vector<db::Record> r = zvirata.select(
        QStringLiteral("SELECT Plemeno, StatniRegOtce, Datum_zarazeni, Datum_narozeni, Inv_cislo FROM Zvi_pol "
                       "WHERE Pocitadlo = :p"),
        {{QStringLiteral("p"), pocitadlo}});
    if (r.empty())
        throw db::Error(kNeulozeno());
    auto datum = [](const QVariant &v) { return nulove(v) ? QString() : datum_na_text(QString(), v.toDate()); };
    if (inv_cislo)
        *inv_cislo = r[0].value(4).toDouble();
    // The columns are read by position, so this order must follow both the SELECT list and the
    // members of Hodnoty.
    return {r[0].value(0).toString().trimmed(), r[0].value(1).toString().trimmed(), datum(r[0].value(2)),
            datum(r[0].value(3))};
}

bool uloz(db::Database &zvirata, qint64 pocitadlo, const Hodnoty &h)
{
    QString sql = QStringLiteral("UPDATE Zvi_pol SET Plemeno = :pl, StatniRegOtce = :ot");
    QVariantMap p{{QStringLiteral("p"), pocitadlo},
                  {QStringLiteral("pl"), h.plemeno.trimmed().isEmpty() ? QVariant() : QVariant(h.plemeno.trimmed())},
                  {QStringLiteral("ot"), h.otec.trimmed().isEmpty() ? QVariant() : QVariant(h.otec.trimmed())}};
    const std::pair<const QString *, const char *> data[] = {{&h.datumZarazeni, "Datum_zarazeni"},
                                                            {&h.datumNarozeni, "Datum_narozeni"}};
    int i = 0;
    for (const auto &[text, pole] : data) {
        // Counted before the skip, so the parameter number stays tied to the column: with the
        // birth date alone, the statement gets "Datum_narozeni = :d2".
        ++i;
        if (text->trimmed().isEmpty())
            continue;
        const QDate d = text_na_datum(*text);
        if (!d.isValid())
            return false;
        sql += QStringLiteral(", %1 = :d%2").arg(QLatin1String(pole)).arg(i);
        p.insert(QStringLiteral("d%1").arg(i), d);
    }
    // A table error is a failed save like a wrong date: the window says so and lists the rows anew.
    try {
        db::Transaction t(zvirata);
        const QVariantMap klic{{QStringLiteral("p"), pocitadlo}};
        // An UPDATE that matches no row raises no SQL error, so a missing row has to be found by
        // counting first.
        if (zvirata.scalar(QStringLiteral("SELECT COUNT(*) FROM Zvi_pol WHERE Pocitadlo = :p"), klic).toInt() == 0)
            return false;
        zvirata.exec(sql + QStringLiteral(" WHERE Pocitadlo = :p"), p);
        t.commit();
    } catch (const db::Error &e) {
        qWarning("doplneni hodnot: %s", qPrintable(e.detail()));
        return false;
    }
    return true;
}

} // namespace livestock::doplneni
