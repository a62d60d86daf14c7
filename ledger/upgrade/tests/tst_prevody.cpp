/*
 * Builds a company with tables in their old shape in the ledger, payroll and fixed assets folders,
 * runs the upgrade over it and checks columns, values and the stored version. The fixture's SetUp
 * chooses its rows so that each conversion meets both a usual value and an edge case, and the
 * tests read the results back in insertion or card number order. One test makes the payroll folder
 * fail, then checks what was kept, what was reported and where the next run resumes. The last two
 * tests start at a later version with a few small tables and look only at widened columns.
 */
#include "assets/tables/tables.h"
#include "framework/upgrade/data_upgrade.h"
#include "pomocne.h"

#include <QDir>

namespace {

using namespace zt_upgrade;

// A field left out of the list is not in the map at all, which is how the tests get an empty
// (NULL) column; an empty string has to be given explicitly.
QVariantMap row(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    QVariantMap m;
    for (const auto &[k, v] : values)
        m.insert(QLatin1String(k), v);
    return m;
}

// An old company as the first releases left it; every step runs over it.
class Prevody : public StaraFirma {
protected:
    void SetUp() override
    {
        StaraFirma::SetUp();
        // DPH_DOKLAD starts as a number, so it must be converted to text. The rows cover zero, a
        // whole number, a fraction, no value, and a row whose PUVOD begins with "OPRAVENO", which
        // the upgrade deletes. Only the first row has an issue date to carry over.
        tabulka(ucet(), QStringLiteral("Uctovano"),
                {db::autoinc("Pocitadlo"), db::amount("DPH_DOKLAD"), db::date("DATUM_VYSTAVENI"),
                 db::alpha("PUVOD", 20), db::smallint("POCET_OPRAV"), db::smallint("PROTI_SU"),
                 db::smallint("PROTI_AU"), db::smallint("PROTI_ST"), db::smallint("PROTI_VYKON")},
                {row({{"DPH_DOKLAD", 0}, {"DATUM_VYSTAVENI", QDate(2024, 2, 3)}, {"PUVOD", "RUCNE"}}),
                 row({{"DPH_DOKLAD", 123}, {"PUVOD", "RUCNE"}}),
                 row({{"DPH_DOKLAD", 45.5}, {"PUVOD", "RUCNE"}}),
                 row({{"PUVOD", "RUCNE"}}),
                 row({{"DPH_DOKLAD", 7}, {"PUVOD", "OPRAVENO 12"}})});
        // The two cards take opposite branches. The first has no former surname, a post code with
        // a space, a signed declaration, readable dates and an empty end date; the second has a
        // former surname of its own, no signature and a start date that is no date at all.
        tabulka(mzdy(), QStringLiteral("os_karty"),
                {db::autoinc("Pocitadlo"), db::integer("Cislo"), db::alpha("Prijmeni", 30),
                 db::alpha("Prijmeni_puvodni", 30), db::alpha("PSC", 6), db::alpha("Ulice", 30),
                 db::alpha("Bydliste", 30), db::alpha("Posta", 30), db::alpha("CSSZ106", 1),
                 db::logical("Podepsal_prohlaseni"), db::amount("Prum_dov_den"), db::amount("Prum_dov_hod"),
                 db::alpha("zam_od", 10), db::alpha("zam_do", 10), db::alpha("dat_nar_text", 10),
                 db::alpha("rodne_cislo", 11)},
                {row({{"Cislo", 1}, {"Prijmeni", "Nováková"}, {"PSC", "110 00"}, {"Ulice", "Dlouhá 5"}, {"CSSZ106", "8"},
                      {"Podepsal_prohlaseni", true}, {"Prum_dov_den", 1500.5}, {"zam_od", "1.2.2020"}, {"zam_do", ""},
                      {"dat_nar_text", "5.6.1980"}, {"rodne_cislo", "805605-1234"}}),
                 row({{"Cislo", 2}, {"Prijmeni", "Dvořák"}, {"Prijmeni_puvodni", "Malý"}, {"CSSZ106", "5"},
                      {"Podepsal_prohlaseni", false}, {"zam_od", "nevím"}})});
        // The first six digits of rodne_cislo give the birth date as year, month, day, with 50
        // added to the month for girls. The first employee's children are entered out of birth
        // order, so numbering by insertion would give a different result.
        tabulka(mzdy(), QStringLiteral("deti"), {db::autoinc("Pocitadlo"), db::integer("Cislo_pracovnika"),
                                                 db::alpha("rodne_cislo", 11)},
                {row({{"Cislo_pracovnika", 1}, {"rodne_cislo", "100315/1234"}}),
                 row({{"Cislo_pracovnika", 1}, {"rodne_cislo", "085520/1234"}}),
                 row({{"Cislo_pracovnika", 1}, {"rodne_cislo", "120101/1234"}}),
                 row({{"Cislo_pracovnika", 2}, {"rodne_cislo", "150101/1234"}})});
        // One absence, 25 March to 10 April 2024, is stored under three different months, so each
        // row must count only the days falling in its own month.
        const QDate od(2024, 3, 25), doo(2024, 4, 10);
        tabulka(mzdy(), QStringLiteral("nahrady"), {db::autoinc("Pocitadlo"), db::smallint("Mesic"),
                                                    db::date("Trvani_od"), db::date("Trvani_do")},
                {row({{"Mesic", 4}, {"Trvani_od", od}, {"Trvani_do", doo}}),
                 row({{"Mesic", 3}, {"Trvani_od", od}, {"Trvani_do", doo}}),
                 row({{"Mesic", 5}, {"Trvani_od", od}, {"Trvani_do", doo}})});
        // Kinds 1 and 2 have a text code in the new table; 3 has none and tests the fallback.
        tabulka(mzdy(), QStringLiteral("epodani"), {db::autoinc("Pocitadlo"), db::alpha("Soubor", 20),
                                                    db::smallint("Druh_podani")},
                {row({{"Soubor", "onz.xml"}, {"Druh_podani", 1}}), row({{"Soubor", "eldp.xml"}, {"Druh_podani", 2}}),
                 row({{"Soubor", "jine.xml"}, {"Druh_podani", 3}})});
        // Inventory numbers start as integers of different lengths, 1001 and 7, to show that the
        // conversion to text neither pads them nor adds decimals.
        tabulka(invMaj(), QStringLiteral("Him"),
                {db::autoinc("Pocitadlo"), db::integer("Inv_cislo"), db::alpha("Nazev", 30), db::smallint("Stredisko"),
                 db::smallint("Ucetni_skupina"), db::alpha("Skp", 8), db::smallint("Danova_skupina"),
                 db::smallint("Odpisova_skupina")},
                {row({{"Inv_cislo", 1001}, {"Nazev", "Soustruh"}}), row({{"Inv_cislo", 7}, {"Nazev", "Vrtačka"}})});
        tabulka(invMaj(), QStringLiteral("Dhim"), {db::autoinc("Pocitadlo"), db::smallint("Stred"),
                                                   db::integer("Mistnost"), db::integer("Osoba"),
                                                   db::integer("Skupina"), db::integer("Cislo"),
                                                   db::alpha("Nazev", 30)},
                {row({{"Cislo", 55}, {"Nazev", "Židle"}})});
        // Stays without rows, as only its index is checked.
        tabulka(invMaj(), QStringLiteral("Mistnost"), {db::autoinc("Pocitadlo"), db::integer("Cislo"),
                                                       db::alpha("Nazev", 25)});
    }

    // Gives the first column of each row in the order the query returns them, so a query for
    // several rows needs an ORDER BY to be compared with a fixed list.
    QVariantList sloupec(const QString &folder, const QString &sql) const
    {
        QVariantList out;
        for (const db::Record &r : radky(folder, sql))
            out << r.value(0);
        return out;
    }
};

// Nothing here sets a version, so the run starts from the fixture's state and has to end at the
// current one. The checks then follow the folders in the order ledger, payroll, fixed assets.
TEST_F(Prevody, EveryStepKeepsAndConvertsTheData)
{
    const framework::VysledekAktualizace v = framework::dmUpdate().aktualizuj();
    ASSERT_EQ(v.stav, framework::StavAktualizace::Aktualni) << v.zprava.toStdString();
    EXPECT_EQ(verze(), framework::TdmUpdate::AktualniVerze);

    // Journal: VAT document as text, corrected rows gone, new fields filled.
    db::Database u(ucet());
    const db::TableDef uctovano = u.tableDef(QStringLiteral("Uctovano"));
    EXPECT_EQ(uctovano.field(QStringLiteral("DPH_DOKLAD"))->type, db::FieldType::Alpha);
    // A null field definition means the column no longer exists; the next check uses the same test
    // the other way round for an added column.
    EXPECT_EQ(uctovano.field(QStringLiteral("POCET_OPRAV")), nullptr);
    EXPECT_NE(uctovano.field(QStringLiteral("DPH10_ZAKLAD")), nullptr);
    const auto dph = radky(ucet(), QStringLiteral("SELECT DPH_DOKLAD, DATUM_PD, KH_PREDMET FROM Uctovano ORDER BY Pocitadlo"));
    // Five rows went in; the one marked "OPRAVENO 12" is gone. This must be fatal, because the
    // lines below index up to the fourth row.
    ASSERT_EQ(dph.size(), 4u);
    // The zero passes through two stages: the conversion writes '0', then a separate update
    // empties it.
    EXPECT_EQ(dph[0].value(0).toString(), QString());
    EXPECT_EQ(dph[1].value(0).toString(), QStringLiteral("123"));
    EXPECT_EQ(dph[2].value(0).toString(), QStringLiteral("45.5"));
    // A missing number stays NULL: the update that empties '0' doesn't match it.
    EXPECT_TRUE(dph[3].value(0).isNull());
    // The new DATUM_PD is filled from DATUM_VYSTAVENI, and the new KH_PREDMET is set to 0 in
    // existing rows.
    EXPECT_EQ(dph[0].value(1).toDate(), QDate(2024, 2, 3));
    EXPECT_EQ(dph[1].value(2).toInt(), 0);

    // Employees.
    const auto k = radky(mzdy(), QStringLiteral("SELECT Cssz_druh_cinnosti, PSC, Prijmeni_puvodni, pomer_od, pomer_do, "
                                                "narozen, rc, PdovD4min, PROHLASENI_MESICE, Ulice, Rocni_zuctovani "
                                                "FROM os_karty ORDER BY Cislo"));
    ASSERT_EQ(k.size(), 2u);
    // CSSZ106 "8" on the first card turns into activity "O", while "5" on the second leaves the
    // activity empty.
    EXPECT_EQ(k[0].value(0).toString(), QStringLiteral("O"));
    EXPECT_EQ(k[1].value(0).toString(), QString());
    // The space is taken out: "110 00" becomes "11000".
    EXPECT_EQ(k[0].value(1).toString(), QStringLiteral("11000"));
    // With no former surname the card gets its present one, Nováková; a former surname already
    // there, Malý, is not overwritten.
    EXPECT_EQ(k[0].value(2).toString(), QStringLiteral("Nováková"));
    EXPECT_EQ(k[1].value(2).toString(), QStringLiteral("Malý"));
    // Old texts are read as day, month, year, so "1.2.2020" is 1 February and not 2 January.
    EXPECT_EQ(k[0].value(3).toDate(), QDate(2020, 2, 1));
    // An empty end date becomes NULL, not some default day.
    EXPECT_TRUE(k[0].value(4).isNull());
    EXPECT_TRUE(k[1].value(3).isNull()); // no date in the old text: left empty, the old text stays
    EXPECT_EQ(k[0].value(5).toDate(), QDate(1980, 6, 5));
    // Only the hyphen goes; the ten digits of "805605-1234" stay in order.
    EXPECT_EQ(k[0].value(6).toString(), QStringLiteral("8056051234"));
    // The daily average from Prum_dov_den arrives unrounded in the new column.
    EXPECT_DOUBLE_EQ(k[0].value(7).toDouble(), 1500.5);
    // A signed declaration without any months is taken to cover the whole year.
    EXPECT_EQ(k[0].value(8).toString(), QStringLiteral("1-12"));
    EXPECT_EQ(k[0].value(9).toString(), QStringLiteral("Dlouhá 5"));
    EXPECT_TRUE(k[0].value(10).toBool());
    db::Database m(mzdy());
    EXPECT_EQ(m.tableDef(QStringLiteral("os_karty")).field(QStringLiteral("Ulice"))->size, 100);
    EXPECT_EQ(sloupec(mzdy(), QStringLiteral("SELECT zam_od FROM os_karty WHERE Cislo = 2")), QVariantList{QStringLiteral("nevím")});

    // Children numbered by birth within each employee.
    EXPECT_EQ(sloupec(mzdy(), QStringLiteral("SELECT Poradi FROM deti ORDER BY Pocitadlo")),
              QVariantList({2, 1, 3, 1}));
    // From "085520/1234": year 08, month 55 less 50 is May, day 20.
    EXPECT_EQ(radky(mzdy(), QStringLiteral("SELECT Datum_narozeni FROM deti ORDER BY Pocitadlo"))[1].value(0).toDate(),
              QDate(2008, 5, 20));

    // The rows are for April, March and May. April has the 1st to the 10th, 10 days; March the
    // 25th to the 31st, 7 days; the absence doesn't reach May, so 0.
    EXPECT_EQ(sloupec(mzdy(), QStringLiteral("SELECT Vyloucene_dny FROM nahrady ORDER BY Pocitadlo")),
              QVariantList({10, 7, 0}));

    // Numbers 1 and 2 turn into their codes; an unknown 3 is kept as the text "3", so no value is
    // lost.
    EXPECT_EQ(sloupec(mzdy(), QStringLiteral("SELECT DRUH_PODANI FROM epodani ORDER BY Pocitadlo")),
              QVariantList({QStringLiteral("ONZ"), QStringLiteral("ELDP"), QStringLiteral("3")}));
    EXPECT_EQ(m.tableDef(QStringLiteral("epodani")).field(QStringLiteral("Soubor"))->size, 100);
    EXPECT_EQ(sloupec(mzdy(), QStringLiteral("SELECT Soubor FROM epodani ORDER BY Pocitadlo")),
              QVariantList({QStringLiteral("onz.xml"), QStringLiteral("eldp.xml"), QStringLiteral("jine.xml")}));

    // Fixed assets: numbers became texts, names widened, indexes in place.
    db::Database a(invMaj());
    const db::TableDef him = a.tableDef(QStringLiteral("Him"));
    EXPECT_EQ(him.field(QStringLiteral("Inv_cislo"))->type, db::FieldType::Alpha);
    EXPECT_EQ(him.field(QStringLiteral("Nazev"))->size, 60);
    EXPECT_NE(him.field(QStringLiteral("zbytkova_hodnota")), nullptr);
    // Joining number and name in one text shows that 1001 became "1001", without a decimal part,
    // and that each name stayed with its number.
    EXPECT_EQ(sloupec(invMaj(), QStringLiteral("SELECT Inv_cislo || ' ' || Nazev FROM Him ORDER BY Pocitadlo")),
              QVariantList({QStringLiteral("1001 Soustruh"), QStringLiteral("7 Vrtačka")}));
    // In SQL, joining with NULL gives NULL, so "55/0" also proves that the new MAJ_UCET_SU was
    // filled with 0 in the existing row.
    EXPECT_EQ(sloupec(invMaj(), QStringLiteral("SELECT Cislo || '/' || MAJ_UCET_SU FROM Dhim")), QVariantList{QStringLiteral("55/0")});
    for (const auto &[table, index] : std::vector<std::pair<const char *, const char *>>{
             {"Him", "By_cislo"}, {"Him", "By_uc_skup"}, {"Dhim", "By_Nazev"}, {"Mistnost", "By_Cislo"}}) {
        // Names the index in the failure message, since all four share one expectation.
        SCOPED_TRACE(index);
        EXPECT_TRUE(a.indexExists(QLatin1String(table), QLatin1String(index)));
    }
}

// Each folder is converted and committed on its own, in the order ledger, payroll, assets. A
// failure therefore leaves the folders before it converted and the others as they were, and the
// version must not move until the last one is through.
TEST_F(Prevody, AFailedFolderIsReportedAndTheNextRunResumesThere)
{
    // The ledger's share commits, then the payroll share fails.
    tabulka(ucet(), QStringLiteral("Vykazyh"), {db::autoinc("Pocitadlo"), db::alpha("OZNACENI", 10),
                                                db::alpha("NAZEV", 100), db::alpha("SEKCE", 1), db::smallint("RADEK"),
                                                db::alpha("UCTY", 200), db::alpha("UCTYK", 200)},
            {row({{"OZNACENI", "B."}, {"NAZEV", "Dlouhodobý majetek"}})});
    db::Database m(mzdy());
    // The payroll share updates the rows of nahrady, and this trigger aborts such an update, so
    // the failure comes in the middle of the run, after the ledger's commit.
    m.exec(QStringLiteral("CREATE TRIGGER zablokuj BEFORE UPDATE ON nahrady BEGIN SELECT RAISE(ABORT, 'zablokováno'); END"));

    const framework::VysledekAktualizace v = framework::dmUpdate().aktualizuj();
    EXPECT_EQ(v.stav, framework::StavAktualizace::Selhala);
    // The failure comes back in the result alone; no message box is shown during the upgrade.
    EXPECT_TRUE(boxes.texts().isEmpty());
    // The safety copy stays inside the company folder, not beside other companies' backups.
    EXPECT_EQ(QDir(tree.backups()).entryList({QStringLiteral("*.zip")}, QDir::Files), QStringList());
    const QStringList zalohy = QDir(tree.companyDir()).entryList({QStringLiteral("*.zip")}, QDir::Files);
    // Fatal, because the expected message below uses the name of this one file.
    ASSERT_EQ(zalohy.size(), 1);
    const QStringList radky = v.zprava.split(QLatin1Char('\n'));
    // Fatal too, as the five lines are then read by index: what failed, why, which folders are
    // done, which are unchanged, and what happens next.
    ASSERT_EQ(radky.size(), 5) << v.zprava.toStdString();
    EXPECT_EQ(radky[0], QStringLiteral("Aktualizace dat na verzi 1 se nezdařila."));
    // Only the start is fixed; the rest of the line carries the cause and is printed if the check
    // fails.
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("Převod řádků tabulky nahrady: "))) << radky[1].toStdString();
    EXPECT_EQ(radky[2], QStringLiteral("Již převedena jsou data ve složkách: Ucet."));
    EXPECT_EQ(radky[3], QStringLiteral("Beze změny zůstala data ve složkách: Mzdy, Inv_maj."));
    EXPECT_EQ(radky[4], QStringLiteral("Převod se dokončí při příštím otevření firmy. Stav dat před aktualizací obsahuje záloha ")
                            + QDir::toNativeSeparators(QDir(tree.companyDir()).filePath(zalohy[0])) + QLatin1Char('.'));
    // The version covers the company as a whole, so it stays at -1 although the ledger is already
    // converted.
    EXPECT_EQ(verze(), -1);
    // The folders themselves must agree with the message: the ledger has its text column, the
    // payroll card has no rc, and the inventory number is still an integer.
    EXPECT_EQ(db::Database(ucet()).tableDef(QStringLiteral("Uctovano")).field(QStringLiteral("DPH_DOKLAD"))->type,
              db::FieldType::Alpha);
    EXPECT_EQ(m.tableDef(QStringLiteral("os_karty")).field(QStringLiteral("rc")), nullptr);
    EXPECT_EQ(db::Database(invMaj()).tableDef(QStringLiteral("Him")).field(QStringLiteral("Inv_cislo"))->type,
              db::FieldType::Long);

    // The next run starts at the payroll folder: the ledger's share, now blocked, is not run again.
    m.exec(QStringLiteral("DROP TRIGGER zablokuj"));
    db::Database(ucet()).exec(
        QStringLiteral("CREATE TRIGGER zablokuj BEFORE UPDATE ON Vykazyh BEGIN SELECT RAISE(ABORT, 'znovu'); END"));
    const framework::VysledekAktualizace znovu = framework::dmUpdate().aktualizuj();
    EXPECT_EQ(znovu.stav, framework::StavAktualizace::Aktualni) << znovu.zprava.toStdString();
    EXPECT_EQ(verze(), framework::TdmUpdate::AktualniVerze);
    // Four rows are left from the first run, with the corrected one deleted and no other lost.
    EXPECT_EQ(sloupec(ucet(), QStringLiteral("SELECT COUNT(*) FROM Uctovano")), QVariantList{4});
    // The same days as in an undisturbed run, so the failed attempt left nothing behind that
    // affects the result.
    EXPECT_EQ(sloupec(mzdy(), QStringLiteral("SELECT Vyloucene_dny FROM nahrady ORDER BY Pocitadlo")),
              QVariantList({10, 7, 0}));
    EXPECT_EQ(db::Database(invMaj()).tableDef(QStringLiteral("Him")).field(QStringLiteral("Inv_cislo"))->type,
              db::FieldType::Alpha);
    // The step's record is gone once it is done.
    EXPECT_EQ(framework::cti_ini_text(dataIni(), QStringLiteral("Update"), QStringLiteral("HotoveSlozky"), QStringLiteral("-")),
              QStringLiteral("-"));
    // Both safety copies, the failed run's and this one's, went with the success.
    EXPECT_EQ(QDir(tree.companyDir()).entryList({QStringLiteral("*.zip")}, QDir::Files), QStringList());
    EXPECT_EQ(QDir(tree.backups()).entryList({QStringLiteral("*.zip")}, QDir::Files), QStringList());
}

using Rozsireni = StaraFirma;

// Starts at version 5 with just the columns it looks at, so the later steps must also cope with a
// company that lacks the other tables.
TEST_F(Rozsireni, TheKindOfActivityAndThePensionCodeWidenKeepingTheirValues)
{
    nastavVerzi(5);
    // The second card has no activity, to see that widening doesn't turn NULL into an empty text.
    tabulka(mzdy(), QStringLiteral("os_karty"), {db::autoinc("Pocitadlo"), db::integer("Cislo"), db::alpha("Cssz_druh_cinnosti", 1)},
            {row({{"Cislo", 1}, {"Cssz_druh_cinnosti", "K"}}), row({{"Cislo", 2}})});
    tabulka(mzdy(), QStringLiteral("PEldp"), {db::autoinc("Pocitadlo"), db::alpha("A240", 3)}, {row({{"A240", "1D+"}})});

    const framework::VysledekAktualizace v = framework::dmUpdate().aktualizuj();
    ASSERT_EQ(v.stav, framework::StavAktualizace::Aktualni) << v.zprava.toStdString();
    EXPECT_EQ(verze(), framework::TdmUpdate::AktualniVerze);
    db::Database m(mzdy());
    // The fixture used here has no column reader, and this one reads through the handle already
    // open.
    const auto sloupec = [&](const QString &sql) {
        QVariantList out;
        for (const db::Record &r : m.select(sql))
            out << r.value(0);
        return out;
    };
    // One character grows to two here, and A240 from three to four.
    EXPECT_EQ(m.tableDef(QStringLiteral("os_karty")).field(QStringLiteral("Cssz_druh_cinnosti"))->size, 2);
    EXPECT_EQ(m.tableDef(QStringLiteral("PEldp")).field(QStringLiteral("A240"))->size, 4);
    EXPECT_EQ(sloupec(QStringLiteral("SELECT Cssz_druh_cinnosti FROM os_karty ORDER BY Cislo")),
              QVariantList({QStringLiteral("K"), QVariant()}));
    EXPECT_EQ(sloupec(QStringLiteral("SELECT A240 FROM PEldp")), QVariantList{QStringLiteral("1D+")});
    // A two-character code would not fit the old size of 1; it is written and read back whole.
    m.exec(QStringLiteral("UPDATE os_karty SET Cssz_druh_cinnosti = 'ZA' WHERE Cislo = 2"));
    EXPECT_EQ(sloupec(QStringLiteral("SELECT Cssz_druh_cinnosti FROM os_karty WHERE Cislo = 2")),
              QVariantList{QStringLiteral("ZA")});
}

// A card's post code widens to take a foreign one whole; the codes held stay.
TEST_F(Rozsireni, TheCardsPostCodeWidensKeepingItsValue)
{
    // At version 7 the widening of the post code is still due.
    nastavVerzi(7);
    tabulka(mzdy(), QStringLiteral("os_karty"), {db::autoinc("Pocitadlo"), db::integer("Cislo"), db::alpha("PSC", 6)},
            {row({{"Cislo", 1}, {"PSC", "46001"}})});

    const framework::VysledekAktualizace v = framework::dmUpdate().aktualizuj();
    ASSERT_EQ(v.stav, framework::StavAktualizace::Aktualni) << v.zprava.toStdString();
    db::Database m(mzdy());
    // The column was created with size 6.
    EXPECT_EQ(m.tableDef(QStringLiteral("os_karty")).field(QStringLiteral("PSC"))->size, 15);
    EXPECT_EQ(m.scalar(QStringLiteral("SELECT PSC FROM os_karty")).toString(), QStringLiteral("46001"));
}

} // namespace
