/*
 * Carries cattle movements from the item records into a work table, from there into a fixed-width
 * text file, and can take one day's report back. The typed input is checked first, and the checked
 * form of it drives the selection, which judges the entry and the retirement of each record
 * separately. The stamp fields in Zvi_pol link the steps: a filled stamp keeps a movement out of
 * later selections, and clearing it lets the movement in again. The work table collects rows
 * between selection and file, and is dropped only after both the file and its archive have been
 * written.
 */
#include "livestock/registry/cattle_registry.h"

#include "framework/base/calendar.h"
#include "framework/base/drives.h"
#include "livestock/data/dates.h"
#include "platform/db/definitions.h"
#include "platform/io/clock.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>

namespace livestock::registr {

namespace {

// Blank text, text that is not a number and a number too large for int all give the default.
int cislo(const QString &text, int vychozi)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : vychozi;
}

// Pads to at least two digits and does not shorten: callers pass the year as year % 100, so 2024
// becomes "24" and 2005 becomes "05".
QString dve(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// QSaveFile collects the data in a temporary file and replaces the target only in commit. After a
// failed or short write the previous file is therefore still whole.
bool zapis_bezpecne(const QString &cesta, const QByteArray &obsah)
{
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(obsah) != obsah.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace

// The checks stop at the first failure, so the selection is completely filled only when the
// returned pole is 0; the caller must not use it otherwise. Blank days have defaults, while blank
// categories and birth kinds are refused.
ChybaZadani Proved_kontrolu_zadani(const ZadaniUESkotu &z, int rok, VyberUESkotu &v)
{
    v.mesicText = z.mesic.trimmed();
    v.mesic = cislo(z.mesic, 0);
    v.rok = rok;
    // The month length is looked up only for a real month; otherwise 31 is the limit. For February
    // 2023 a blank last day becomes 28, and a typed 29 is refused with box 3.
    const int dni = (v.mesic >= 1 && v.mesic <= 12) ? framework::dni_v_mesici(v.mesic, rok) : 31;
    v.denOd = cislo(z.dnyOd, 1);
    v.denDo = cislo(z.dnyDo, dni);
    if (v.denOd > dni)
        return {QStringLiteral("Chybné zadání \"DNY OD\"."), 2};
    if (v.denDo > dni)
        return {QStringLiteral("Chybné zadání \"DNY DO\"."), 3};
    if (v.denDo < v.denOd)
        return {QStringLiteral("Nestandardní zadání intervalu u dní."), 2};
    if (z.kategorieOd.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste dolní interval pro kategorii zvířat."), 4};
    if (z.kategorieDo.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste horní interval pro kategorii zvířat."), 5};
    v.kategorieOd = cislo(z.kategorieOd, 0);
    v.kategorieDo = cislo(z.kategorieDo, 0);
    if (v.kategorieDo < v.kategorieOd)
        return {QStringLiteral("Nestandardní zadání intervalu u kategorie."), 4};
    // Both birth kinds are required because the selection compares an entry's movement with each
    // of them to recognise a birth.
    const QString narozeni = QStringLiteral("Nezadali jste číslo pohybu pro narození zvířete.");
    if (z.narozeni1.trimmed().isEmpty())
        return {narozeni, 6};
    if (z.narozeni2.trimmed().isEmpty())
        return {narozeni, 7};
    v.narozeni1 = cislo(z.narozeni1, 0);
    v.narozeni2 = cislo(z.narozeni2, 0);
    return {};
}

// The tests that need no answer come first, so the user is asked only about a movement that meets
// all the other conditions.
bool Zaradit_do_UE(const PohybPolozky &p, bool vyrazeni, const VyberUESkotu &v, const Dotaz &zeptej)
{
    if (p.kategorie < v.kategorieOd || p.kategorie > v.kategorieDo)
        return false;
    // A filled stamp means the movement was already reported. The from/to number is a double, so
    // anything closer to zero than 0.001 counts as not given.
    if (!p.razitko.trimmed().isEmpty() || p.mesic != v.mesic || p.pohyb == 0 || std::fabs(p.odkud_kam) < 0.001)
        return false;
    // When the date lies outside the accounting month, the day range says nothing about it and the
    // user decides instead. A movement accounted in May but dated 30 April is asked about even if
    // the range is 1 to 10.
    if (p.datum.month() != p.mesic) {
        const QString text = QStringLiteral("V měsíci ") + v.mesicText + QLatin1Char('/') + QString::number(v.rok)
            + (vyrazeni ? QStringLiteral(" bylo vyřazeno zvíře:\r\n\r\n") : QStringLiteral(" bylo zařazeno zvíře:\r\n\r\n"))
            + QStringLiteral("kategorie: ") + QString::number(p.kategorie) + QStringLiteral("\r\n")
            + QStringLiteral("pohyb: ") + QString::number(p.pohyb) + QStringLiteral("\r\n\r\n")
            + QStringLiteral("Položka má datum ") + datum_na_text(QString(), p.datum) + QStringLiteral("\r\n\r\n")
            + QStringLiteral("Má být tato věta zařazena do Ústřední evidence?\r\n\r");
        // Without a question function the answer is No, so such a movement is left out.
        return zeptej && zeptej(text);
    }
    // Both ends belong to the range: 1 to 15 takes the 1st as well as the 15th.
    return p.datum.day() >= v.denOd && p.datum.day() <= v.denDo;
}

// 5 March gives "05.03.". Zrus_hlaseni builds the same text from the typed day to find the stamps,
// so the two formats must change together.
QString razitko_hlaseni(const QDate &den)
{
    return dve(den.day()) + QLatin1Char('.') + dve(den.month()) + QLatin1Char('.');
}

// Pocitadlo closes each By_tr index so that rows with equal keys keep the order in which they were
// added. The file is written in the order of By_tr2 and the form is printed in that of By_tr4;
// their queries spell the keys out again.
db::TableDef tabulka_ue_skot()
{
    using namespace db;
    return {kUeSkot,
            {autoinc("Pocitadlo"), amount("Inv_cislo"), date("Datum"), alpha("rok", 2), smallint("Pohyb_zvirata"),
             smallint("Pohyb_UE"), amount("Staj_UE"), amount("odkud_kam"), alpha("Datum_Zapisu", 15),
             logical("Je_to_narozeni"), smallint("Prubeh_porodu")},
            {index1(), index("By_tr1", "Datum_Zapisu;Pocitadlo"), index("By_tr2", "Pohyb_zvirata;Inv_cislo;Pocitadlo"),
             index("By_tr3", "Inv_cislo;Pohyb_zvirata;Pocitadlo"), index("By_tr4", "Staj_UE;Inv_cislo;Pocitadlo")}};
}

// Works in two passes: the first reads the records, asks the questions and keeps the chosen
// movements in memory, the second stamps and inserts them.
int Nacti_pohyby_polozkove(db::Database &z, const VyberUESkotu &v, const Ciselniky &ciselniky, const Dotaz &zeptej)
{
    // Taken once before the questions, so the whole run has one stamp even if the answers last
    // past midnight.
    const QString razitko = razitko_hlaseni(io::Clock::today());
    const QString rok = dve(v.rok % 100);
    // The questions come first: no write lock is held while a question waits for the user.
    struct Vybrany {
        qint64 id = 0;
        bool vyrazeni = false;
        QVariantMap radek;
    };
    std::vector<Vybrany> vybrane;
    {
        // The column order matters, because the loop below reads by position. The block ends the
        // query before the transaction starts.
        db::Query q(z, QStringLiteral("SELECT Pocitadlo, Kategorie, Staj, Inv_cislo, Pohyb_zar, mesic_zuctovani_zar, "
                                      "Datum_zarazeni, odkud, Datum_Zapisu_zar, Datum_hlaseni_UE_zar, Pohyb_vyr, "
                                      "mesic_zuctovani_vyr, Datum_vyrazeni, kam, Datum_Zapisu_vyr, Datum_hlaseni_UE_vyr "
                                      "FROM Zvi_pol ORDER BY Pocitadlo"));
        while (q.next()) {
            // One record can give two rows, its entry first and then its retirement.
            for (int vyr = 0; vyr < 2; ++vyr) {
                // The entry's six columns start at 4 and the retirement's at 10, in the same
                // order. The stamp at o + 5 is thus column 9 or 15, and a column added to the
                // SELECT would shift these offsets.
                const int o = vyr ? 10 : 4;
                const PohybPolozky p{int(q.integer(1)), int(q.integer(o)), int(q.integer(o + 1)), q.date(o + 2),
                                     q.number(o + 3), q.text(o + 5)};
                if (!Zaradit_do_UE(p, vyr == 1, v, zeptej))
                    continue;
                // Only an entry can be a birth. A retirement with the same movement number is not
                // marked and gets no value for the course of birth.
                const bool narozeni = !vyr && (p.pohyb == v.narozeni1 || p.pohyb == v.narozeni2);
                // The keys of the map have to match the parameter names in the INSERT below, as
                // the whole map is bound at once.
                vybrane.push_back({q.integer(0), vyr == 1,
                                   {{QStringLiteral("inv"), q.number(3)},
                                    {QStringLiteral("datum"), p.datum},
                                    {QStringLiteral("rok"), rok},
                                    {QStringLiteral("pohyb"), p.pohyb},
                                    {QStringLiteral("ue"), ciselniky.Najdi_pohyb_UE(p.pohyb)},
                                    {QStringLiteral("staj"), ciselniky.staj_UE(int(q.integer(2)))},
                                    {QStringLiteral("ok"), p.odkud_kam},
                                    {QStringLiteral("zapis"), q.text(o + 4)},
                                    {QStringLiteral("nar"), narozeni},
                                    {QStringLiteral("porod"), narozeni ? QVariant(1) : QVariant()}}});
            }
        }
    }
    db::Transaction t(z);
    if (!z.tableExists(kUeSkot))
        z.createTable(tabulka_ue_skot());
    db::Query vloz(z, QStringLiteral("INSERT INTO Ue_skot (Inv_cislo, Datum, rok, Pohyb_zvirata, Pohyb_UE, Staj_UE, "
                                     "odkud_kam, Datum_Zapisu, Je_to_narozeni, Prubeh_porodu) VALUES (:inv, :datum, "
                                     ":rok, :pohyb, :ue, :staj, :ok, :zapis, :nar, :porod)"));
    // Another user may have stamped a chosen movement since it was read: only a stamp that is
    // still empty is taken, and only the chosen movement's own stamp is written.
    const QString razituj = QStringLiteral("UPDATE Zvi_pol SET %1 = :r WHERE Pocitadlo = :id AND COALESCE(%1, '') = ''");
    db::Query razitujZar(z, razituj.arg(QStringLiteral("Datum_hlaseni_UE_zar")));
    db::Query razitujVyr(z, razituj.arg(QStringLiteral("Datum_hlaseni_UE_vyr")));
    int pridano = 0;
    for (const Vybrany &m : vybrane) {
        db::Query &r = m.vyrazeni ? razitujVyr : razitujZar;
        // The stamp is written before the row because its change count tells whether the movement
        // was still free. With the row first, a movement stamped by someone else meanwhile would
        // be reported twice.
        r.bind(QStringLiteral("r"), razitko).bind(QStringLiteral("id"), m.id);
        r.exec();
        if (r.changes() == 0)
            continue;
        vloz.bindAll(m.radek);
        vloz.exec();
        ++pridano;
    }
    t.commit();
    return pridano;
}

// Rounds to the nearest whole number before padding, so a double such as 12344.9999999 gives
// "0000012345". A number longer than delka is not cut.
QString Dopln_nuly(double cislo, int delka)
{
    return QString::number(qint64(std::llround(cislo))).rightJustified(delka, QLatin1Char('0'));
}

// The receiver finds the fields by position, so each part has a fixed width. With values that fit,
// a line has 1 + 10 + 2 + 2 + 12 + 6 + 2 + 12 + 6 = 53 characters. Both dates are written year
// first: 5 March 2024 is "240305".
QByteArray radek_UEskot(const db::Record &r, const QDate &dnes)
{
    const QDate datum = r.value(QStringLiteral("Datum")).toDate();
    const bool narozeni = r.value(QStringLiteral("Je_to_narozeni")).toBool();
    QString s = QStringLiteral("1") + Dopln_nuly(r.value(QStringLiteral("Staj_UE")).toDouble())
        + dve(r.value(QStringLiteral("Pohyb_UE")).toInt()) + QStringLiteral("CZ")
        + Dopln_nuly(r.value(QStringLiteral("Inv_cislo")).toDouble(), 12)
        + r.value(QStringLiteral("rok")).toString().rightJustified(2, QLatin1Char('0')) + dve(datum.month())
        + dve(datum.day()) + (narozeni ? QStringLiteral("CZ") : QStringLiteral("00"))
        + Dopln_nuly(r.value(QStringLiteral("odkud_kam")).toDouble(), 12) + dve(dnes.year() % 100)
        + dve(dnes.month()) + dve(dnes.day());
    // Only a birth line carries this last part, which makes it one character longer with the value
    // 1 that the selection stores.
    if (narozeni)
        s += QString::number(r.value(QStringLiteral("Prubeh_porodu")).toInt());
    return s.toLatin1();
}

// An empty work table gives empty content, not an error.
QByteArray obsah_UEskot(db::Database &z, const QDate &dnes)
{
    QByteArray obsah;
    for (const db::Record &r : z.select(QStringLiteral("SELECT * FROM Ue_skot ORDER BY Pohyb_zvirata, Inv_cislo, Pocitadlo")))
        obsah += radek_UEskot(r, dnes) + "\r\n";
    return obsah;
}

// A drive letter is split from the rest, so "C:\export" gives "C" and "\export", and the rest is
// joined to the data root of that drive. Text without a drive letter skips this step.
CilovaSlozka cilova_slozka(const QString &zadano)
{
    const QString text = zadano.trimmed();
    if (text.isEmpty())
        return {{}, QStringLiteral("Není zadaná cesta pro uložení textového souboru.")};
    QString cesta = text;
    static const QRegularExpression jednotka(QStringLiteral("^([A-Za-z]):(.*)$"));
    const QRegularExpressionMatch m = jednotka.match(text);
    if (m.hasMatch())
        cesta = io::joinPath(framework::koren_dat_na_jednotce(m.captured(1)), m.captured(2));
    // Backslashes are turned round before cleanPath, which does not treat them as separators on
    // every system.
    cesta = io::resolvePath(QDir::cleanPath(QString(cesta).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    // The folder is not created here. The message repeats the text as typed, not the resolved path
    // the user never entered.
    if (!QFileInfo(cesta).isDir())
        return {{}, QStringLiteral("Adresář \"") + text + QStringLiteral("\" neexistuje.")};
    return {cesta, {}};
}

// 5 March 2024 gives the folder "050324", so runs on the same day share one folder.
QString slozka_archivu(const QString &dirZvirata, const QDate &den)
{
    return io::resolvePath(io::joinPath(dirZvirata, QStringLiteral("UE_SKOT"), den.toString(QStringLiteral("ddMMyy"))));
}

// Database errors become false like file errors, so the caller has a single test before it may
// drop the work table.
bool Archivuj_odeslana_data(db::Database &z, const QByteArray &obsah, const QDate &dnes)
{
    const QString slozka = slozka_archivu(z.folder(), dnes);
    if (!QDir().mkpath(slozka) || !zapis_bezpecne(QDir(slozka).filePath(QStringLiteral("UEskot.txt")), obsah))
        return false;
    try {
        db::Database archiv(slozka);
        // An earlier run on the same day may have left its table here; it is removed so that the
        // copy holds only the rows of this run.
        archiv.dropTable(kUeSkot);
        z.copyTable(kUeSkot, archiv);
    } catch (const db::Error &) {
        return false;
    }
    return true;
}

VysledekSouboru Vytvor_finalni_soubor(db::Database &z, const QString &slozka, const QDate &dnes)
{
    VysledekSouboru v;
    // Built once and written to both places, so the archived file is byte for byte the one in the
    // target folder.
    const QByteArray obsah = obsah_UEskot(z, dnes);
    if (!zapis_bezpecne(QDir(slozka).filePath(QStringLiteral("UEskot.txt")), obsah)) {
        v.zprava = QStringLiteral("Soubor \"UESKOT.TXT\" se nepodařilo zapsat do složky ") + slozka + QLatin1Char('.');
        return v;
    }
    v.zapsano = true;
    v.archivovano = Archivuj_odeslana_data(z, obsah, dnes);
    if (!v.archivovano) {
        // The table stays: it is the only copy of what was sent until an archive holds it.
        v.zprava = QStringLiteral("Soubor \"UESKOT.TXT\" byl vytvořen, ale nepodařilo se jej archivovat.");
        return v;
    }
    try {
        z.dropTable(kUeSkot);
    } catch (const db::Error &) {
    }
    v.zprava = QStringLiteral("Soubor \"UESKOT.TXT\" byl řádně vytvořen a archivován.");
    return v;
}

// The date is checked before the database is touched. Clearing sets an empty text, which the
// selection accepts as not yet reported.
VysledekZruseni Zrus_hlaseni(db::Database &z, const QString &ddmm, int rok)
{
    VysledekZruseni v;
    if (!Datum_ok(ddmm, rok)) {
        v.chyba = true;
        v.zprava = QStringLiteral("Datum má chybnou strukturu.");
        return v;
    }
    // The check above has to come first, since the cuts rely on the "ddmm" form: "0503" becomes
    // "05.03.".
    const QString razitko = ddmm.left(2) + QLatin1Char('.') + ddmm.right(2) + QLatin1Char('.');
    db::Transaction t(z);
    // A field name cannot be a bound parameter, so it is put into the text from this fixed list. A
    // record whose entry and retirement were both reported that day counts twice in pocet.
    for (const char *pole : {"Datum_hlaseni_UE_zar", "Datum_hlaseni_UE_vyr"}) {
        const QString p = QString::fromLatin1(pole);
        db::Query q(z, QStringLiteral("UPDATE Zvi_pol SET %1 = '' WHERE %1 = :r").arg(p));
        q.bind(QStringLiteral("r"), razitko);
        q.exec();
        v.pocet += q.changes();
    }
    t.commit();
    v.zprava = QStringLiteral("Hlášení pro ÚE ze dne ") + razitko + QStringLiteral(" bylo zrušeno.\r\n\r\nPočet zrušených zápisů: ")
        + QString::number(v.pocet) + QLatin1Char('.');
    return v;
}

} // namespace livestock::registr
