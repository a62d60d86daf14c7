/*
 * Copies the ledger folder's tables into Firebird. All but the address book hand a Tabulka and a
 * row callback to Beh::exportujTabulku; the callback just fills the statement's parameters from
 * the source row. The address book runs its own transaction, delete and insert. Source file names
 * are built from the names the ledger code itself uses for its tables. Values the source lacks in
 * the needed form, such as tax rates, lists of allowed cost centres and the company number, are
 * worked out here on the way.
 */
#include "service/export/ledger_tables.h"

#include "framework/base/input_checks.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"

namespace service::exportdat {

namespace {

// The table name is lower-cased and placed in the ucet folder, so a table named Adresy is read
// from ucet\adresy.db.
QString zdrojUcetu(const QString &tabulka) { return QStringLiteral("ucet\\") + tabulka.toLower() + QStringLiteral(".db"); }

// Shared by the chart of accounts and the performances, whose rows both carry St1 to St10, Stod
// and Stdo.
QString strediskaZeZdroje(const Zdroj &z)
{
    // The size must stay 10: seznamStredisek takes a reference to an array of exactly that length.
    int st[10];
    for (int i = 0; i < 10; ++i)
        st[i] = int(z.cele(QStringLiteral("St%1").arg(i + 1)));
    return seznamStredisek(st, int(z.cele(QStringLiteral("Stod"))), int(z.cele(QStringLiteral("Stdo"))));
}

// Tax comes before base; both are doubles, so swapped arguments would compile and store a wrong
// rate.
void sazba(fb::Parameters &st, const QString &nazev, double dan, double zaklad)
{
    st.setDouble(nazev, framework::sazba_z_dane(dan, zaklad));
}

} // namespace

// A negative number marks an unused entry, while 0 counts as a cost centre. With 1 and 5 set, the
// rest -1, od -1 and doo 20, the result is "1,5,0-20". With everything negative it is an empty
// text.
QString seznamStredisek(const int (&st)[10], int od, int doo)
{
    QStringList casti;
    for (int s : st)
        if (s >= 0)
            casti << QString::number(s);
    // One given bound is enough for the range; the negative one is written as 0, which keeps a
    // minus sign out of the text.
    if (od >= 0 || doo >= 0)
        casti << QString::number(od < 0 ? 0 : od) + QLatin1Char('-') + QString::number(doo < 0 ? 0 : doo);
    return casti.join(QLatin1Char(','));
}

// Ten characters are "CZ" and the eight digits of a company number: "CZ12345678" gives "12345678",
// while "CZ123456789" has eleven and gives none. The rest is not checked for being digits. Spaces
// count towards the length, so the caller has to remove them first.
std::optional<QString> icoZDic(const QString &dic)
{
    if (!dic.startsWith(QLatin1String("cz"), Qt::CaseInsensitive) || dic.size() > 10)
        return std::nullopt;
    // remove() changes the string in place, hence the copy of the const argument.
    return QString(dic).remove(QLatin1String("CZ"), Qt::CaseInsensitive);
}

void exportujUctovano(Beh &beh)
{
    // The callback also fills uuid_master, zapsano and opraveno, which this column list does not
    // name.
    const Tabulka t{QStringLiteral("uctovano"), zdrojUcetu(ledger::tabulkaUctovano()), QStringLiteral("uctovano"),
                    {QStringLiteral("mesic, rok, davka, doklad,"),
                     QStringLiteral("vystaveno, splatno, plneni, prijato, zauctovano,"),
                     QStringLiteral("cislo_adresy, nazev, kontakt, ulice, obec, psc, ico, dic, banka_ucet, banka_kod,"),
                     QStringLiteral("castka, castka_md, castka_dal, su, au, stredisko, vykon,"),
                     QStringLiteral("kalk_jed, nj1, nj2, poznamka,"),
                     QStringLiteral("k1, k2, k3, s1, s2, s3, z1, z2, z3, d1, d2, d3,"),
                     QStringLiteral("kh_sekce, kh_predmet, kh_rezim, kh_pomer, kh_44,"),
                     QStringLiteral("dph_doklad, cfa, puvod")},
                    true};
    beh.exportujTabulku(t, [&beh](const Zdroj &z, fb::Parameters &st) {
        auto [datum, cas] = z.cas(QStringLiteral("Datum_Zapisu"));
        // 30 December 1899 is day zero of the Delphi and OLE date format, so a date at or before
        // it stands for an entry without a time. Such a row gets the date and time of the run,
        // replaced together so that they belong to each other.
        if (!datum.isValid() || datum <= QDate(1899, 12, 30)) {
            datum = beh.tedDatum();
            cas = beh.tedCas();
        }
        st.setNull(QStringLiteral("uuid_master"));
        st.setTimestamp(QStringLiteral("zapsano"), datum, cas);
        // Both times start out equal, as they come from the single Datum_Zapisu.
        st.setTimestamp(QStringLiteral("opraveno"), datum, cas);
        st.setInt(QStringLiteral("mesic"), qint32(z.cele(QStringLiteral("Mesic_zuctovani"))));
        st.setInt(QStringLiteral("rok"), qint32(z.cele(QStringLiteral("Rok_zuctovani"))));
        st.setInt(QStringLiteral("davka"), qint32(z.cele(QStringLiteral("Davka"))));
        st.setInt(QStringLiteral("doklad"), qint32(z.cele(QStringLiteral("Doklad"))));
        datumNeboNull(st, QStringLiteral("vystaveno"), z.datum(QStringLiteral("Datum_vystaveni")));
        datumNeboNull(st, QStringLiteral("splatno"), z.datum(QStringLiteral("Datum_splatnosti")));
        datumNeboNull(st, QStringLiteral("plneni"), z.datum(QStringLiteral("Datum_Zdanitelneho_plneni")));
        datumNeboNull(st, QStringLiteral("prijato"), z.datum(QStringLiteral("DATUM_PD")));
        datumNeboNull(st, QStringLiteral("zauctovano"), z.datum(QStringLiteral("Datum_Zuctovani")));
        st.setInt(QStringLiteral("cislo_adresy"), qint32(z.cele(QStringLiteral("Dod_odb"))));
        st.setText(QStringLiteral("nazev"), z.text(QStringLiteral("A1")));
        st.setText(QStringLiteral("kontakt"), z.text(QStringLiteral("A2")));
        st.setText(QStringLiteral("ulice"), z.text(QStringLiteral("A3")));
        const QString a4 = z.text(QStringLiteral("A4"));
        st.setText(QStringLiteral("obec"), framework::obec_z_textu(a4));
        st.setText(QStringLiteral("psc"), framework::psc_z_textu(a4));
        // The spaces go before either use. "CZ 123 456 78" has 13 characters and would fail the
        // length limit in icoZDic; without spaces it has 10 and passes.
        const QString dic = z.text(QStringLiteral("Dic")).remove(QLatin1Char(' '));
        st.setText(QStringLiteral("dic"), dic);
        // NULL has to be set explicitly, or the parameter could keep the number of the previous
        // row.
        if (const auto ico = icoZDic(dic))
            st.setText(QStringLiteral("ico"), *ico);
        else
            st.setNull(QStringLiteral("ico"));
        // Account and bank code share one source text, divided by a slash; here the code stays
        // text, unlike in the address book.
        const QString banka = z.text(QStringLiteral("Banka"));
        st.setText(QStringLiteral("banka_ucet"), framework::cast_pred_lomitkem(banka));
        st.setText(QStringLiteral("banka_kod"), framework::cast_za_lomitkem(banka));
        // Amounts are rounded to two decimals and nj1 and nj2 below to three. The bases and taxes
        // of the three rate groups are passed on without rounding.
        st.setDouble(QStringLiteral("castka"), zaokrouhliSude(z.cislo(QStringLiteral("Kcs")), 2));
        st.setDouble(QStringLiteral("castka_md"), zaokrouhliSude(z.cislo(QStringLiteral("Kcs_MD")), 2));
        st.setDouble(QStringLiteral("castka_dal"), zaokrouhliSude(z.cislo(QStringLiteral("Kcs_Dal")), 2));
        // These columns are 16 bits wide and the cast checks nothing, so the source numbers must
        // lie between -32768 and 32767.
        st.setSmallInt(QStringLiteral("su"), qint16(z.cele(QStringLiteral("Su"))));
        st.setSmallInt(QStringLiteral("au"), qint16(z.cele(QStringLiteral("Au"))));
        st.setSmallInt(QStringLiteral("stredisko"), qint16(z.cele(QStringLiteral("St"))));
        st.setSmallInt(QStringLiteral("vykon"), qint16(z.cele(QStringLiteral("Vykon"))));
        st.setInt(QStringLiteral("kalk_jed"), qint32(z.cele(QStringLiteral("Kalk_jed"))));
        st.setDouble(QStringLiteral("nj1"), zaokrouhliSude(z.cislo(QStringLiteral("Nj1")), 3));
        st.setDouble(QStringLiteral("nj2"), zaokrouhliSude(z.cislo(QStringLiteral("Nj2")), 3));
        st.setText(QStringLiteral("poznamka"), z.text(QStringLiteral("Text")));
        // Each line holds the target column of the code, then the source columns of code, tax and
        // base. The order of the lines fixes the numbering: DPH5 is group 2 and DPH10 is group 3.
        const char *skupiny[3][4] = {{"k1", "DPH22_kod", "DPH22_Kcs", "DPH22_zaklad"},
                                     {"k2", "DPH5_kod", "DPH5_Kcs", "DPH5_zaklad"},
                                     {"k3", "DPH10_kod", "DPH10_kcs", "DPH10_zaklad"}};
        for (int i = 0; i < 3; ++i) {
            // Index 0 fills s1, z1 and d1, and k1 comes from the first line of the table, so the
            // two numberings have to stay in step.
            const QString n = QString::number(i + 1);
            const double dan = z.cislo(QLatin1String(skupiny[i][2]));
            const double zaklad = z.cislo(QLatin1String(skupiny[i][3]));
            st.setSmallInt(QLatin1String(skupiny[i][0]), qint16(z.cele(QLatin1String(skupiny[i][1]))));
            // The rate is calculated from the row's own tax and base, not taken from the number in
            // the source column's name.
            sazba(st, QStringLiteral("s") + n, dan, zaklad);
            st.setDouble(QStringLiteral("z") + n, zaklad);
            st.setDouble(QStringLiteral("d") + n, dan);
        }
        st.setText(QStringLiteral("kh_sekce"), z.text(QStringLiteral("KH_SEKCE")));
        st.setSmallInt(QStringLiteral("kh_predmet"), qint16(z.cele(QStringLiteral("KH_PREDMET"))));
        st.setSmallInt(QStringLiteral("kh_rezim"), qint16(z.cele(QStringLiteral("KH_REZIM"))));
        st.setBool(QStringLiteral("kh_pomer"), z.logicka(QStringLiteral("KH_POMER")));
        st.setBool(QStringLiteral("kh_44"), z.logicka(QStringLiteral("KH_44ZDPH")));
        st.setText(QStringLiteral("dph_doklad"), z.text(QStringLiteral("DPH_Doklad")));
        st.setText(QStringLiteral("cfa"), framework::desetinny_text(z.cislo(QStringLiteral("Cfa"))));
        st.setText(QStringLiteral("puvod"), z.text(QStringLiteral("Puvod")));
    });
}

void exportujAdresy(Beh &beh)
{
    // Its own statements and no uuid or times; like every table, emptied and filled in one transaction.
    const QString cesta = zdrojUcetu(ledger::adresyDef().name);
    // Stands before the transaction and the DELETE, so if it throws, the table has not been
    // touched.
    Zdroj::over(beh.slozka(), cesta);
    fb::Database &db = beh.databaze();
    fb::Transaction tr(db);
    fb::Statement(db, tr, QStringLiteral("DELETE FROM Adresy")).execute();
    // One statement serves all rows. Parameters, target columns and source columns share their
    // names, which lets the loops below use a single name for both sides.
    fb::Statement st(db, tr,
                     QStringLiteral("INSERT INTO Adresy (  Pocitadlo, Cislo, Radek1, Radek2, Radek3, Radek4, Psc, Ico, Dic,   "
                                    "Su_od, Au_od, St_od, Su_do, Au_do, St_do,   Bankovni_ucet, Kod_banky, Zkraceny_nazev ) "
                                    "VALUES (  :Pocitadlo, :Cislo, :Radek1, :Radek2, :Radek3, :Radek4, :Psc, :Ico, :Dic,   "
                                    ":Su_od, :Au_od, :St_od, :Su_do, :Au_do, :St_do,   :Bankovni_ucet, :Kod_banky, :Zkraceny_nazev )"));
    Zdroj z(beh.slozka(), cesta);
    int radek = 0;
    while (z.next()) {
        // The listener is optional. The counter moves only when there is one, and the first row is
        // reported as 1.
        if (beh.hlaseni().predVlozenim)
            beh.hlaseni().predVlozenim(QStringLiteral("Adresy"), ++radek);
        // The counter is stored as text, the address number as a 32-bit integer.
        st.setText(QStringLiteral("Pocitadlo"), QString::number(z.cele(QStringLiteral("Pocitadlo"))));
        st.setInt(QStringLiteral("Cislo"), qint32(z.cele(QStringLiteral("Cislo"))));
        for (const char *n : {"Radek1", "Radek2", "Radek3", "Radek4", "Psc", "Ico", "Dic", "Bankovni_ucet", "Zkraceny_nazev"})
            st.setText(QLatin1String(n), z.text(QLatin1String(n)));
        for (const char *n : {"Su_od", "Au_od", "St_od", "Su_do", "Au_do", "St_do", "Kod_banky"})
            st.setSmallInt(QLatin1String(n), qint16(z.cele(QLatin1String(n))));
        // The insert has to be executed here, since this loop does the work that exportujTabulku
        // does for the other tables.
        st.execute();
    }
    // Reached only after the last row; an exception in the loop leaves the function without
    // committing the delete or the inserts.
    tr.commit();
}

void exportujOsnovu(Beh &beh)
{
    const Tabulka t{QStringLiteral("rozvrh"), zdrojUcetu(ledger::osnovaDef().name), QStringLiteral("osnova"),
                    {QStringLiteral("su, au, nazev, aktivni, priznani, strediska")}};
    beh.exportujTabulku(t, [](const Zdroj &z, fb::Parameters &st) {
        st.setInt(QStringLiteral("su"), qint32(z.cele(QStringLiteral("Su"))));
        st.setInt(QStringLiteral("au"), qint32(z.cele(QStringLiteral("Au"))));
        st.setText(QStringLiteral("nazev"), z.text(QStringLiteral("Nazev")));
        // Lower-casing makes the comparison ignore case: "Pas" becomes "pas" and gives 1. Any
        // other text, an empty one included, gives -1 and is stored as NULL below.
        const QString aktivni = z.text(QStringLiteral("Aktivni")).toLower();
        const int druh = aktivni == QLatin1String("akt") ? 0
                         : aktivni == QLatin1String("pas") ? 1
                         : aktivni == QLatin1String("zus") ? 2
                                                           : -1;
        // An unknown kind is stored as unknown, not as the previous row's kind.
        if (druh < 0)
            st.setNull(QStringLiteral("aktivni"));
        else
            st.setSmallInt(QStringLiteral("aktivni"), qint16(druh));
        // Only "ano", in any case, counts as yes; everything else, an empty text too, is stored as
        // false.
        st.setBool(QStringLiteral("priznani"), z.text(QStringLiteral("Priznani")).toLower() == QLatin1String("ano"));
        st.setText(QStringLiteral("strediska"), strediskaZeZdroje(z));
    });
}

void exportujStrediska(Beh &beh)
{
    const Tabulka t{QStringLiteral("strediska"), zdrojUcetu(ledger::strediskaDef().name), QStringLiteral("strediska"),
                    {QStringLiteral("stredisko, nazev")}};
    beh.exportujTabulku(t, [](const Zdroj &z, fb::Parameters &st) {
        const qint32 cislo = qint32(z.cele(QStringLiteral("Stred")));
        // Trimming first makes a name of nothing but spaces count as empty; cost centre 5 is then
        // stored as "Středisko 5".
        const QString nazev = z.text(QStringLiteral("Text")).trimmed();
        st.setInt(QStringLiteral("stredisko"), cislo);
        st.setText(QStringLiteral("nazev"), nazev.isEmpty() ? QStringLiteral("Středisko %1").arg(cislo) : nazev);
    });
}

void exportujVykony(Beh &beh)
{
    const Tabulka t{QStringLiteral("vykony"), zdrojUcetu(ledger::vykonyDef().name), QStringLiteral("vykony"),
                    {QStringLiteral("vykon, nazev, strediska")}};
    beh.exportujTabulku(t, [](const Zdroj &z, fb::Parameters &st) {
        st.setInt(QStringLiteral("vykon"), qint32(z.cele(QStringLiteral("Vykon"))));
        // Unlike a cost centre's name, this one is copied untrimmed and an empty one is not
        // replaced.
        st.setText(QStringLiteral("nazev"), z.text(QStringLiteral("Text")));
        st.setText(QStringLiteral("strediska"), strediskaZeZdroje(z));
    });
}

void exportujKalkJed(Beh &beh)
{
    const Tabulka t{QStringLiteral("kalk_jed"), zdrojUcetu(ledger::kalkJedDef().name),
                    QStringLiteral("Kalkulační jednotky"), {QStringLiteral("cislo, nazev")}};
    beh.exportujTabulku(t, [](const Zdroj &z, fb::Parameters &st) {
        st.setInt(QStringLiteral("cislo"), qint32(z.cele(QStringLiteral("Cislo"))));
        st.setText(QStringLiteral("nazev"), z.text(QStringLiteral("Text")));
    });
}

void exportujTexty(Beh &beh)
{
    const Tabulka t{QStringLiteral("texty"), zdrojUcetu(ledger::textyDef().name), QStringLiteral("texty"),
                    {QStringLiteral("nazev,"), QStringLiteral("md_su, md_au, md_st, md_vy,"),
                     QStringLiteral("dal_su, dal_au, dal_st, dal_vy")}};
    beh.exportujTabulku(t, [](const Zdroj &z, fb::Parameters &st) {
        st.setText(QStringLiteral("nazev"), z.text(QStringLiteral("Text")));
        // Fixed-width text of 22 characters, 11 for the debit side and 11 for the credit side.
        // "5011000100232100000000" gives md_su 501, md_au 100, md_st 01, md_vy 002, dal_su 321,
        // dal_au 000, dal_st 00 and dal_vy 000. It must not be trimmed, since a lost leading space
        // would shift every part.
        const QString ucty = z.text(QStringLiteral("Ucty"));
        const struct {
            const char *sloupec;
            // Offset from 0; each one equals the previous offset plus its length, so changing a
            // width moves all that follow.
            int od;
            int delka;
        } casti[] = {{"md_su", 0, 3}, {"md_au", 3, 3}, {"md_st", 6, 2}, {"md_vy", 8, 3},
                     {"dal_su", 11, 3}, {"dal_au", 14, 3}, {"dal_st", 17, 2}, {"dal_vy", 19, 3}};
        // mid() shortens or empties a part that lies past the end, so a short text yields empty
        // columns, not an error. The parts stay text and keep their leading zeros.
        for (const auto &c : casti)
            st.setText(QLatin1String(c.sloupec), ucty.mid(c.od, c.delka));
    });
}

void exportujMinRok(Beh &beh)
{
    const Tabulka t{QStringLiteral("min_rok"), zdrojUcetu(ledger::minRokDef().name), QStringLiteral("min_rok"),
                    {QStringLiteral("su, au, stredisko, vykon, castka_md, castka_dal")}};
    beh.exportujTabulku(t, [](const Zdroj &z, fb::Parameters &st) {
        // U1 to U4 carry the account, its analytic part, the cost centre and the performance, in
        // this order.
        st.setSmallInt(QStringLiteral("su"), qint16(z.cele(QStringLiteral("U1"))));
        st.setSmallInt(QStringLiteral("au"), qint16(z.cele(QStringLiteral("U2"))));
        st.setSmallInt(QStringLiteral("stredisko"), qint16(z.cele(QStringLiteral("U3"))));
        st.setSmallInt(QStringLiteral("vykon"), qint16(z.cele(QStringLiteral("U4"))));
        st.setDouble(QStringLiteral("castka_md"), zaokrouhliSude(z.cislo(QStringLiteral("Kcs_Md")), 2));
        st.setDouble(QStringLiteral("castka_dal"), zaokrouhliSude(z.cislo(QStringLiteral("Kcs_Dal")), 2));
    });
}

} // namespace service::exportdat
