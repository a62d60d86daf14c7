/*
 * Carries one movement from the browser's work table into text boxes and back into the kept
 * tables. nacti_vetu reads the row, boxy_z_vety turns it into texts, zkontroluj judges the edited
 * texts and uloz_opravu writes them both to the kept row and to the browser's row. uloz_opravu
 * converts the texts without checking them, so zkontroluj has to pass first. The field typ steers
 * all of it: 1 is a group row in Zvi_hrom, 2 the entry side of a row in Zvi_pol, other values its
 * retirement side.
 */
#include "livestock/corrections/record_correction.h"

#include "livestock/data/dates.h"
#include "platform/db/db.h"

#include <QRegularExpression>

#include <cmath>

namespace livestock::opravy {

namespace {

// Transfer kinds: Pohyb_ok lets a correction neither leave them nor switch to them.
bool jePrevod(int pohyb) { return pohyb == 48 || pohyb == 49 || pohyb == 98 || pohyb == 99; }

// The work table's name comes from the browser; it is still only ever a plain identifier.
QString jmenoTabulky(const QString &tabulka)
{
    // A table name cannot be bound as a parameter and is joined into the SQL text, so a name with
    // a space, dot, quote or leading digit is refused with an exception.
    static const QRegularExpression platne(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!platne.match(tabulka).hasMatch())
        throw db::Error(QStringLiteral("Neplatná pracovní tabulka."), tabulka);
    return tabulka;
}

// The fixed format keeps all digits of a long number; the default one would show 1234567 as
// 1.23457e+06.
QString cele(double v) { return QString::number(v, 'f', 0); }

// An empty box is stored as 0, which boxy_z_vety shows as an empty origin or destination again.
double cislo(const QString &text) { return text.trimmed().isEmpty() ? 0.0 : text.trimmed().toDouble(); }

// The values a statement names, of all the correction's values.
QVariantMap pouzite(const QString &sql, const QVariantMap &vse)
{
    QVariantMap m;
    // The word boundary keeps short names apart: ":p" is not found inside ":pohyb". For a group
    // row ":inv" does not occur in the statement, so the inventory number is left out of the bound
    // values.
    for (auto it = vse.begin(); it != vse.end(); ++it)
        if (sql.contains(QRegularExpression(QLatin1Char(':') + it.key() + QStringLiteral("\\b"))))
            m.insert(it.key(), it.value());
    return m;
}

} // namespace

VetaProhlizeni nacti_vetu(db::Database &zvirata, const QString &tabulka, qint64 radek)
{
    const std::vector<db::Record> r = zvirata.select(
        QStringLiteral("SELECT typ, rec_puv, Kategorie, Staj, Pohyb, Datum_pohybu, Doklad, text, Odkud_Kam, Inv_cislo "
                       "FROM ")
            + jmenoTabulky(tabulka) + QStringLiteral(" WHERE Pocitadlo = :p"),
        {{QStringLiteral("p"), radek}});
    // The browser's row may be gone by now; throwing here keeps an empty record from reaching the
    // window.
    if (r.empty())
        throw db::Error(kChybaOpravyVety());
    VetaProhlizeni v;
    v.typ = r[0].value(0).toInt();
    v.rec_puv = r[0].value(1).toLongLong();
    v.Kategorie = r[0].value(2).toInt();
    v.Staj = r[0].value(3).toInt();
    v.Pohyb = r[0].value(4).toInt();
    v.Datum_pohybu = r[0].value(5).toDate();
    v.Doklad = r[0].value(6).toLongLong();
    v.Text = r[0].value(7).toString();
    v.Odkud_Kam = r[0].value(8).toDouble();
    v.Inv_cislo = r[0].value(9).toDouble();
    return v;
}

BoxyOpravy boxy_z_vety(const VetaProhlizeni &v, const Ciselniky &c)
{
    BoxyOpravy b;
    b.pohyb = QString::number(v.Pohyb);
    b.datum = datum_na_text(QString(), v.Datum_pohybu);
    b.doklad = QString::number(v.Doklad);
    b.text = v.Text;
    // The tolerance treats a stored 0 as "not given". In a category followed in ÚE the box then
    // starts empty and zkontroluj asks for a value; in other categories it stays empty, as
    // zkontroluj demands.
    if (c.Sledujeme_v_UE(v.Kategorie) && std::fabs(v.Odkud_Kam) > 0.001)
        b.odkudKam = cele(v.Odkud_Kam);
    if (v.typ != 1)
        b.invCislo = cele(v.Inv_cislo);
    return b;
}

// Returns an empty string when the new kind is allowed, otherwise the message to show. The
// transfer tests come before the code list, so 48 to 10 and 10 to 48 are refused even though both
// kinds may exist, while 48 to 48 goes on and lets the other fields be corrected.
QString Pohyb_ok(int puvodni, const QString &pohyb, const Ciselniky &c)
{
    const QString text = pohyb.trimmed();
    if (text.isEmpty())
        return QStringLiteral("Nezadali jste pohyb.");
    const int nova = text.toInt();
    if (jePrevod(puvodni) && nova != puvodni)
        return QStringLiteral("Původni pohyb byl %1, a ten nelze při opravě měnit.").arg(puvodni);
    if (jePrevod(nova) && nova != puvodni)
        return QStringLiteral("Opravený pohyb nemůže mít hodnotu ") + text + QLatin1Char('.');
    if (!c.Pohyb_existuje(nova))
        return QStringLiteral("Pohyb číslo ") + text + QStringLiteral(" není povolen.");
    // Kinds below 48 are receipts and those above 50 issues, and a correction must not cross over:
    // 10 to 20 passes, 10 to 60 is refused here and 60 to 10 by the next test.
    if (puvodni < 48 && nova > 50)
        return QStringLiteral("Nepovolená oprava u pohybu - z příjmu jste udělali výdej.");
    if (puvodni > 50 && nova < 48)
        return QStringLiteral("Nepovolená oprava u pohybu - z výdeje jste udělali příjem.");
    return {};
}

// Stops at the first fault and returns its message with the box it belongs to; an empty message
// means that the correction can be saved.
ChybaOpravy zkontroluj(const VetaProhlizeni &v, const BoxyOpravy &b, const Ciselniky &c)
{
    if (const QString z = Pohyb_ok(v.Pohyb, b.pohyb, c); !z.isEmpty())
        return {z, Box::Pohyb};
    if (b.datum.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste datum."), Box::Datum};
    // The date box refuses a wrong date when left; F2 can still come while it holds one.
    if (!text_na_datum(b.datum).isValid())
        return {QStringLiteral("Datum není platné."), Box::Datum};
    if (b.doklad.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste číslo dokladu."), Box::Doklad};
    // The origin or destination is tested both ways: required when the category is followed in ÚE,
    // forbidden when it is not.
    const bool ue = c.Sledujeme_v_UE(v.Kategorie);
    if (ue && b.odkudKam.trimmed().isEmpty())
        return {QStringLiteral("Kategorie se sleduje v ÚE - musíte zadat \"odkud-kam\"."), Box::OdkudKam};
    if (!ue && !b.odkudKam.trimmed().isEmpty())
        return {QStringLiteral("Kategorie se nesleduje v ÚE - nelze zadávat \"odkud-kam\"."), Box::OdkudKam};
    if (v.typ != 1 && b.invCislo.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste inventární číslo."), Box::InvCislo};
    return {};
}

bool uloz_opravu(db::Database &zvirata, const QString &tabulka, qint64 radek, const VetaProhlizeni &v,
                 const BoxyOpravy &b)
{
    const QString prohlizeni = jmenoTabulky(tabulka);
    const QString kept = v.typ == 1 ? QStringLiteral("Zvi_hrom") : QStringLiteral("Zvi_pol");
    QVariantMap h{{QStringLiteral("p"), v.rec_puv},
                  {QStringLiteral("pohyb"), b.pohyb.trimmed().toInt()},
                  {QStringLiteral("datum"), text_na_datum(b.datum)},
                  {QStringLiteral("doklad"), b.doklad.trimmed().toLongLong()},
                  {QStringLiteral("text"), b.text},
                  {QStringLiteral("ok"), cislo(b.odkudKam)},
                  {QStringLiteral("inv"), cislo(b.invCislo)}};

    db::Transaction t(zvirata);
    // An UPDATE that matches no row is not an error in SQL, so a kept row deleted in the meantime
    // has to be found by counting. False is returned before anything is written.
    if (zvirata.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + kept + QStringLiteral(" WHERE Pocitadlo = :p"),
                       {{QStringLiteral("p"), v.rec_puv}})
            .toInt()
        == 0)
        return false;
    QString sql;
    // One row of Zvi_pol holds both the entry and the retirement of an animal, so typ decides
    // which set of columns is rewritten; the inventory number is common to both.
    if (v.typ == 1)
        sql = QStringLiteral("UPDATE Zvi_hrom SET Pohyb = :pohyb, Datum_pohybu = :datum, Doklad = :doklad, "
                             "Text = :text, odkud_kam = :ok WHERE Pocitadlo = :p");
    else if (v.typ == 2)
        sql = QStringLiteral("UPDATE Zvi_pol SET Inv_cislo = :inv, Pohyb_zar = :pohyb, Datum_zarazeni = :datum, "
                             "Doklad_zar = :doklad, Text_zar = :text, Odkud = :ok WHERE Pocitadlo = :p");
    else
        sql = QStringLiteral("UPDATE Zvi_pol SET Inv_cislo = :inv, Pohyb_vyr = :pohyb, Datum_vyrazeni = :datum, "
                             "Doklad_vyr = :doklad, Text_vyr = :text, Kam = :ok WHERE Pocitadlo = :p");
    zvirata.exec(sql, pouzite(sql, h));

    // From here ":p" means the browser's own row; until now it was rec_puv, the key of the kept
    // row.
    h.insert(QStringLiteral("p"), radek);
    sql = QStringLiteral("UPDATE ") + prohlizeni
        + QStringLiteral(" SET Pohyb = :pohyb, Datum_pohybu = :datum, Doklad = :doklad, text = :text, Odkud_Kam = :ok")
        + (v.typ == 1 ? QString() : QStringLiteral(", Inv_cislo = :inv")) + QStringLiteral(" WHERE Pocitadlo = :p");
    zvirata.exec(sql, pouzite(sql, h));
    // Both updates are committed together, so the browser cannot show a correction that the kept
    // table does not have.
    t.commit();
    return true;
}

} // namespace livestock::opravy
