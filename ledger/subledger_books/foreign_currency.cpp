/*
 * Finds journal rows whose text carries a three-star mark and puts them to two uses: a filtered
 * overview in a work table, or a complete journal of one currency in another database. For the
 * overview, typed limits pass through meze_cizi_meny into sestav_prehled, while omezeni_cizi_meny
 * words the same limits for display. For the complete journal, slozka_cizi_meny yields the folder
 * that uplne_ucetnictvi then writes to. Both uses start from the rough SQL selection in oznacene
 * and leave the exact test to ma_znacku_meny and the reading to zjisti_uctovane_hodnoty.
 */
#include "ledger/subledger_books/foreign_currency.h"

#include "framework/base/numbers.h"
#include "ledger/journal/journal.h"
#include "platform/db/definitions.h"
#include "platform/io/clock.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace ledger::subledger_books {

namespace {

const QString kHvezdicka = QStringLiteral("*");

QString tri(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Fixed notation without decimals; the default format of QString::number would turn 999999999999
// into "1e+12".
QString cislo(double d)
{
    return QString::number(d, 'f', 0);
}

// Both ends belong to the range, with a tolerance of 0.001: for od = 100 the value 99.9995 passes
// and 99.99 does not.
bool souhlasi_udaj(double hodnota, double od, double po)
{
    return (hodnota >= od && hodnota <= po) || std::fabs(hodnota - od) <= 0.001 || std::fabs(hodnota - po) <= 0.001;
}

std::vector<db::FieldDef> polePrehledu()
{
    using namespace db;
    return {autoinc("Pocitadlo_hlavni"), integer("Pocitadlo"), smallint("Mesic_zuctovani"), smallint("Rok_zuctovani"),
            smallint("Davka"),          date("Datum_Zuctovani"), integer("Doklad"),         smallint("Su"),
            smallint("Au"),             smallint("St"),         alpha("Mena", 15),         amount("MD_cizi_mena"),
            amount("Dal_cizi_mena"),    alpha("Text", 30),      amount("Cfa"),             alpha("Puvod", 21),
            timestamp("Datum_Zapisu")};
}

// The names By_Tr1 to By_Tr5 are repeated in trideni_cizi_meny and must agree with it. These five
// end in Pocitadlo, so rows with equal sort fields keep the journal's order.
std::vector<db::IndexDef> indexyPrehledu()
{
    return {db::primaryIndex({QStringLiteral("Pocitadlo_hlavni")}),
            db::index("By_Tr1", "Mesic_zuctovani;Su;Au;St;Pocitadlo"),
            db::index("By_Tr2", "Mesic_zuctovani;Mena;Su;Au;St;Pocitadlo"),
            db::index("By_Tr3", "Mena;Su;Au;St;Pocitadlo"),
            db::index("By_Tr4", "Mena;Mesic_zuctovani;Su;Au;St;Pocitadlo"),
            db::index("By_Tr5", "Su;Au;St;Pocitadlo")};
}

// One star is enough here, which is wider than the mark itself, so callers still have to test
// ma_znacku_meny.
std::vector<db::Record> oznacene(db::Database &ucet)
{
    return ucet.select(QStringLiteral("SELECT * FROM %1 WHERE instr(Text, '*') > 0 ORDER BY Pocitadlo").arg(tabulkaUctovano()));
}

} // namespace

// Counts stars and looks no further: "*abc*EUR*" passes although its amount cannot be read, and a
// fourth star anywhere in the text fails.
bool ma_znacku_meny(const QString &text)
{
    return text.count(QLatin1Char('*')) == 3;
}

CiziMena zjisti_uctovane_hodnoty(const QString &text)
{
    const qsizetype a = text.indexOf(QLatin1Char('*'));
    // A star not found stops the search with -1; searching on from -1 + 1 would start at 0 and
    // find the first star again.
    const qsizetype b = a < 0 ? -1 : text.indexOf(QLatin1Char('*'), a + 1);
    const qsizetype c = b < 0 ? -1 : text.indexOf(QLatin1Char('*'), b + 1);
    if (c >= 0 && b - a > 1 && c - b > 1) {
        const QString castka = text.mid(a + 1, b - a - 1);
        if (framework::platne_cislo(castka))
            return {text.mid(b + 1, c - b - 1), framework::na_realne_cislo(castka)};
    }
    return {QStringLiteral("???"), 0};
}

MezeCiziMeny meze_cizi_meny(const ZadaniCiziMeny &z)
{
    MezeCiziMeny m;
    // Whatever is not a whole number takes the default, so both an empty field and "1,5" as the
    // upper month give 12. Nothing is clamped or swapped: months 12 to 1 match no row.
    auto cele = [](const QString &t, qint64 vychozi) {
        bool ok = false;
        const qint64 n = t.trimmed().toLongLong(&ok);
        return ok ? n : vychozi;
    };
    m.mesicOd = int(cele(z.mesicOd, 1));
    m.mesicDo = int(cele(z.mesicDo, 12));
    m.dokladOd = cele(z.dokladOd, 0);
    m.dokladDo = cele(z.dokladDo, 99999999);
    m.suOd = int(cele(z.suOd, 0));
    m.auOd = int(cele(z.auOd, 0));
    m.suDo = int(cele(z.suDo, 999));
    m.auDo = int(cele(z.auDo, 999));
    m.stOd = int(cele(z.stOd, 0));
    m.stDo = int(cele(z.stDo, 99));
    m.cfaOd = double(cele(z.cfaOd, 0));
    m.cfaDo = double(cele(z.cfaDo, 999999999999LL));
    m.mena = z.mena.trimmed().toUpper();
    return m;
}

// A group is worded when one of its limits differs from the default, so months 3 to 5 with EUR
// give "OMEZENÍ: měs: 3-5   měna: EUR   ". The defaults are repeated here as numbers and must
// follow those in meze_cizi_meny.
QString omezeni_cizi_meny(const MezeCiziMeny &m)
{
    const QString mezery = QStringLiteral("   ");
    QString t;
    if (m.mesicOd != 1 || m.mesicDo != 12)
        t += QStringLiteral("měs: %1-%2").arg(m.mesicOd).arg(m.mesicDo) + mezery;
    if (m.dokladOd != 0 || m.dokladDo != 99999999)
        t += QStringLiteral("doklad: %1-%2").arg(m.dokladOd).arg(m.dokladDo) + mezery;
    if (m.suOd != 0 || m.auOd != 0 || m.suDo != 999 || m.auDo != 999)
        t += QStringLiteral("účet: ") + tri(m.suOd) + QLatin1Char('/') + tri(m.auOd) + QStringLiteral(" - ") + tri(m.suDo)
             + QLatin1Char('/') + tri(m.auDo) + mezery;
    if (m.stOd != 0 || m.stDo != 99)
        t += QStringLiteral("střed.: %1-%2").arg(m.stOd).arg(m.stDo) + mezery;
    if (m.cfaOd != 0 || m.cfaDo != 999999999999.0)
        t += QStringLiteral("Čfa: ") + cislo(m.cfaOd) + QLatin1Char('-') + cislo(m.cfaDo) + mezery;
    if (!m.mena.isEmpty())
        t += QStringLiteral("měna: ") + m.mena + mezery;
    return t.isEmpty() ? QStringLiteral("BEZ  OMEZENÍ") : QStringLiteral("OMEZENÍ: ") + t;
}

// The position in this list is also the position in the combo box of TForm77, and the first entry
// is the order in which the overview opens.
const std::vector<std::pair<QString, QString>> &trideni_cizi_meny()
{
    static const std::vector<std::pair<QString, QString>> t = {
        {QStringLiteral("Měsíc, SU, AU, Středisko"), QStringLiteral("By_Tr1")},
        {QStringLiteral("Měsíc, Měna, SU, AU, Středisko"), QStringLiteral("By_Tr2")},
        {QStringLiteral("Měna, SU, AU, Středisko"), QStringLiteral("By_Tr3")},
        {QStringLiteral("Měna, Měsíc, SU, AU, Středisko"), QStringLiteral("By_Tr4")},
        {QStringLiteral("SU, AU, Středisko"), QStringLiteral("By_Tr5")},
    };
    return t;
}

PrehledCiziMeny sestav_prehled(db::Database &ucet, int rok, const MezeCiziMeny &m)
{
    const std::vector<db::Record> radky = oznacene(ucet);
    PrehledCiziMeny p;
    p.tabulka = std::make_unique<db::WorkTable>(ucet, QStringLiteral("C"), polePrehledu(), indexyPrehledu());
    db::Transaction t(ucet);
    db::Query vloz(ucet, QStringLiteral("INSERT INTO %1 (Pocitadlo, Mesic_zuctovani, Rok_zuctovani, Davka, Datum_Zuctovani, "
                                        "Doklad, Su, Au, St, Mena, MD_cizi_mena, Dal_cizi_mena, Text, Cfa) VALUES "
                                        "(:poc, :mes, :rok, :dav, :dat, :dok, :su, :au, :st, :mena, :md, :dal, :text, :cfa)")
                             .arg(p.tabulka->name()));
    for (const db::Record &r : radky) {
        const UcetniZaznam z = UcetniZaznam::zeZaznamu(r);
        // SU and AU are compared as one number, 221/005 being 221005. The range 221/005 to 311/002
        // therefore includes 221/900, which separate tests of SU and AU would reject.
        const int ucet1000 = z.Su * 1000 + z.Au;
        if (z.Rok_zuctovani != rok || z.Mesic_zuctovani == 0 || z.Mesic_zuctovani < m.mesicOd
            || z.Mesic_zuctovani > m.mesicDo || z.Doklad < m.dokladOd || z.Doklad > m.dokladDo
            || ucet1000 < m.suOd * 1000 + m.auOd || ucet1000 > m.suDo * 1000 + m.auDo || z.St < m.stOd || z.St > m.stDo
            || !souhlasi_udaj(z.Cfa, m.cfaOd, m.cfaDo) || (!m.mena.isEmpty() && !z.Text.toUpper().contains(m.mena))
            || !ma_znacku_meny(z.Text))
            continue;
        const CiziMena c = zjisti_uctovane_hodnoty(z.Text);
        // The mark does not say which side it belongs to; the crown amounts decide. With Kcs_MD
        // filled and Kcs_Dal zero, 15.60 goes to MD_cizi_mena and Dal_cizi_mena stays NULL, which
        // the print shows as dots.
        vloz.bindAll({{QStringLiteral("poc"), z.Pocitadlo},
                      {QStringLiteral("mes"), z.Mesic_zuctovani},
                      {QStringLiteral("rok"), z.Rok_zuctovani},
                      {QStringLiteral("dav"), z.Davka},
                      {QStringLiteral("dat"), z.Datum_Zuctovani},
                      {QStringLiteral("dok"), z.Doklad},
                      {QStringLiteral("su"), z.Su},
                      {QStringLiteral("au"), z.Au},
                      {QStringLiteral("st"), z.St},
                      {QStringLiteral("mena"), c.mena.toUpper()},
                      {QStringLiteral("md"), std::fabs(z.Kcs_MD) > 0.001 ? QVariant(c.castka) : QVariant()},
                      {QStringLiteral("dal"), std::fabs(z.Kcs_Dal) > 0.001 ? QVariant(c.castka) : QVariant()},
                      {QStringLiteral("text"), z.Text},
                      {QStringLiteral("cfa"), std::fabs(z.Cfa) > 0.01 ? QVariant(z.Cfa) : QVariant()}});
        vloz.exec();
        ++p.pocet;
    }
    t.commit();
    return p;
}

io::Result<QString> slozka_cizi_meny(const framework::Firma &firma)
{
    const QString jmeno = QStringLiteral("CM") + firma.nazev;
    // Gives the parent folder, so the currency company is looked for beside the current one:
    // "/data/firma" leads to "/data". A trailing slash in firma.slozka would give "/data/firma"
    // instead.
    const QString koren = QFileInfo(firma.slozka).absolutePath();
    auto chybi = [](const QString &nazev) {
        return io::Result<QString>::failure(QStringLiteral("Adresář \"") + nazev
                                            + QStringLiteral("\" pro cizí měnu neexistuje.\n\nZaložte ho volbou v OBSLUŽNÝCH."));
    };
    const framework::Firma cm = framework::firmaVeSlozce(koren, jmeno);
    if (!QFileInfo(cm.slozka).isDir())
        return chybi(jmeno);
    const QString ucet = cm.ucet();
    if (!QFileInfo(ucet).isDir())
        return chybi(jmeno + QLatin1Char('/') + framework::nazevAgendy(framework::Agenda::Ucet));
    return ucet;
}

io::Result<int> uplne_ucetnictvi(db::Database &ucet, const QString &slozkaCm, const QString &mena,
                                 const std::function<bool()> &prepsat)
{
    const QString hledana = mena.trimmed().toUpper();
    if (hledana.isEmpty())
        return io::Result<int>::failure(QStringLiteral("Nezadali jste měnu."));
    db::Database cm(slozkaCm);
    // The question is asked only when a journal exists, and a missing callback counts as a
    // refusal. The empty message tells the caller to end quietly.
    if (cm.tableExists(tabulkaUctovano()) && !(prepsat && prepsat()))
        return io::Result<int>::failure(QString());

    db::TableDef def = uctovanoDef();
    std::erase_if(def.fields, [](const db::FieldDef &f) { return f.name.compare(QLatin1String("Kontrola"), Qt::CaseInsensitive) == 0; });
    db::WorkTable nova(cm, QStringLiteral("CM"), def.fields, def.indexes);

    static const char *const kopirovana[] = {"Mesic_zuctovani", "Rok_zuctovani", "Davka", "Datum_Zuctovani", "Doklad",
                                             "Su", "Au", "St", "Vykon", "Text", "Puvod", "Datum_vystaveni",
                                             "Datum_splatnosti", "Dod_odb", "A1", "A2", "A3", "A4",
                                             "Datum_Zdanitelneho_plneni"};
    // Both lists grow in step, so each column meets its own parameter in the INSERT. Pocitadlo is
    // in neither, so the old row numbers are not carried over.
    QStringList pole, parametry;
    for (const char *p : kopirovana) {
        pole << QString::fromLatin1(p);
        parametry << QLatin1Char(':') + QString::fromLatin1(p);
    }
    // These columns are not copied by name; each needs its own bind in the loop below.
    for (const char *p : {"Kcs_MD", "Kcs_Dal", "Kcs", "Cfa", "Kalk_jed", "Nj1", "Nj2", "Datum_Zapisu"}) {
        pole << QString::fromLatin1(p);
        parametry << QLatin1Char(':') + QString::fromLatin1(p);
    }
    const QDateTime ted = io::Clock::now();
    int pocet = 0;
    {
        db::Transaction t(cm);
        db::Query vloz(cm, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(nova.name(), pole.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))));
        for (const db::Record &r : oznacene(ucet)) {
            const UcetniZaznam z = UcetniZaznam::zeZaznamu(r);
            if (!ma_znacku_meny(z.Text))
                continue;
            const CiziMena c = zjisti_uctovane_hodnoty(z.Text);
            if (c.mena.toUpper() != hledana)
                continue;
            const QVariantMap h = z.hodnoty();
            for (const char *p : kopirovana)
                vloz.bind(QString::fromLatin1(p), h.value(QString::fromLatin1(p)));
            // The currency amount replaces the crowns on the side that was posted, and the other
            // side gets 0, not NULL as in the overview. Kcs takes the amount in either case.
            vloz.bind(QStringLiteral("Kcs_MD"), std::fabs(z.Kcs_MD) > 0.001 ? c.castka : 0.0);
            vloz.bind(QStringLiteral("Kcs_Dal"), std::fabs(z.Kcs_Dal) > 0.001 ? c.castka : 0.0);
            vloz.bind(QStringLiteral("Kcs"), c.castka);
            vloz.bind(QStringLiteral("Cfa"), std::fabs(z.Cfa) > 0.01 ? z.Cfa : 0.0);
            vloz.bind(QStringLiteral("Kalk_jed"), z.Kalk_jed);
            vloz.bind(QStringLiteral("Nj1"), std::fabs(z.Nj1) > 0.0001 ? z.Nj1 : 0.0);
            vloz.bind(QStringLiteral("Nj2"), std::fabs(z.Nj2) > 0.0001 ? z.Nj2 : 0.0);
            vloz.bind(QStringLiteral("Datum_Zapisu"), ted);
            vloz.exec();
            ++pocet;
        }
        // The old journal goes only together with the new one's arrival.
        cm.dropTable(tabulkaUctovano());
        // The name must be free before the rename, hence the drop first. The swap also happens
        // when no row matched, leaving an empty journal and a count of 0.
        cm.renameTable(nova.name(), tabulkaUctovano());
        t.commit();
    }
    // The table lives on as the journal, so the work table object has to give it up before it goes
    // out of scope.
    nova.release();
    return pocet;
}

QString hlaseni_uplneho_ucetnictvi(const QString &nazevSlozky, int pocet)
{
    return QStringLiteral("Soubor pro sledování cizí měny v úplném účetnictví\nbyl řádně vytvořen v adresáři \"") + nazevSlozky
           + QStringLiteral("\".\n\nPočet zápisu v účetním souboru: ") + QString::number(pocet) + QLatin1Char('.');
}

} // namespace ledger::subledger_books
