/*
 * Runs the data upgrade on companies in different states and checks what it returns and what it
 * leaves on disk. A typical test records a version, creates a table in its old layout, calls
 * aktualizuj, and then looks at the state, the message, the version and the tables. A run that
 * fails keeps the version of the last finished step, so the next run can go on from there. The
 * last tests also call single operations directly, such as running one script or creating one
 * table.
 */
#include "framework/upgrade/data_upgrade.h"
#include "payroll/tables/tables.h"
#include "pomocne.h"

#include <QDir>
#include <QFile>

namespace {

using namespace zt_upgrade;
using framework::StavAktualizace;
using framework::VysledekAktualizace;

// Zips in the backup folder and inside the company folder.
QStringList zalohy(const zt::CompanyTree &tree)
{
    // A backup left in either folder counts, so both lists are joined.
    return QDir(tree.backups()).entryList({QStringLiteral("*.zip")}, QDir::Files)
           + QDir(tree.companyDir()).entryList({QStringLiteral("*.zip")}, QDir::Files);
}

// Fields are matched by name, not by position. Equal counts together with every expected name
// found mean the same set of fields; their order and the indexes are not compared. A failed ASSERT
// leaves only this helper, and the calling test goes on with the next table.
void ocekavejRozlozeni(const QString &folder, const db::TableDef &expected)
{
    SCOPED_TRACE(expected.name.toStdString());
    db::Database d(folder);
    ASSERT_TRUE(d.tableExists(expected.name));
    const db::TableDef actual = d.tableDef(expected.name);
    ASSERT_EQ(actual.fields.size(), expected.fields.size());
    for (const db::FieldDef &f : expected.fields) {
        const db::FieldDef *a = actual.field(f.name);
        ASSERT_NE(a, nullptr) << f.name.toStdString();
        EXPECT_EQ(a->type, f.type) << f.name.toStdString();
        EXPECT_EQ(a->size, f.size) << f.name.toStdString();
    }
}

using Aktualizace = StaraFirma;

TEST_F(Aktualizace, NewCompanyRunsEveryStep)
{
    // Without this file there is no recorded version, so the run has to begin with the first step.
    ASSERT_FALSE(QFile::exists(dataIni()));
    // The calling program has just created its own tables.
    tabulka(ucet(), QStringLiteral("Uctovano"), {db::autoinc("Pocitadlo"), db::alpha("DPH_DOKLAD", 60)});
    // The caller's wait window: shown for the backup and the steps, hidden again each time.
    QStringList cekani;
    int skryto = 0;
    const framework::PrubehAktualizace prubeh{[&](const QString &t) { cekani << t; }, [&] { ++skryto; }};
    const VysledekAktualizace v = framework::dmUpdate().aktualizuj(prubeh);
    EXPECT_EQ(v.stav, StavAktualizace::Aktualni);
    EXPECT_EQ(v.zprava, QString());
    EXPECT_EQ(verze(), framework::TdmUpdate::AktualniVerze);
    EXPECT_EQ(cekani, (QStringList{QStringLiteral("Zálohuji data..."), QStringLiteral("Aktualizuji data...")}));
    EXPECT_EQ(skryto, 2);
    // The upgrade shows no message box of its own. What it has to say comes back in zprava, and
    // showing it is left to the caller.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    namespace p = payroll::tabulky;
    // The test created only Uctovano, so these payroll tables come from the steps. Each must end
    // up with the layout that the current definitions give.
    for (const db::TableDef &def : {p::karty(), p::regzec(), p::pod_zam(), p::zam_atr(), p::podani(), p::pomery(),
                                    p::souhrny(), p::pdeti(), p::peldp(), p::atributy2(), p::vyzivuje(), p::pvyzivuje()})
        ocekavejRozlozeni(mzdy(), def);
    db::Database d(mzdy());
    EXPECT_TRUE(d.indexExists(QStringLiteral("Pomery"), QStringLiteral("By_IDPodani")));
    EXPECT_TRUE(d.indexExists(QStringLiteral("zam_atr"), QStringLiteral("ixZamatr1")));
    // The safety copy goes with the upgrade's success: no unencrypted copy of the data stays.
    EXPECT_EQ(zalohy(tree), QStringList());

    // A second opening finds nothing to do and makes no backup.
    EXPECT_EQ(framework::dmUpdate().aktualizuj().stav, StavAktualizace::Aktualni);
    EXPECT_EQ(zalohy(tree), QStringList());
}

TEST_F(Aktualizace, NewerDataEndTheProgramUntouched)
{
    // One version above what this program knows is enough to be turned away.
    nastavVerzi(framework::TdmUpdate::AktualniVerze + 1);
    tabulka(ucet(), QStringLiteral("Uctovano"), {db::autoinc("Pocitadlo"),
                                                 db::amount("DPH_DOKLAD")}, {{{QStringLiteral("DPH_DOKLAD"), 0}}});
    // The whole file is kept for comparison, so a change to any other entry would be noticed as
    // well as a new version number.
    const QByteArray ini = zt::readFile(dataIni());

    const VysledekAktualizace v = framework::dmUpdate().aktualizuj();
    EXPECT_EQ(v.stav, StavAktualizace::UkoncitProgram);
    EXPECT_EQ(v.zprava, QStringLiteral("Data již byla převedena novější verzí programu. Ukončuji práci."));
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(zt::readFile(dataIni()), ini);
    db::Database d(ucet());
    // The first step would have turned this number field into text. That it is still a number,
    // with no further table and no payroll database, shows that no step was begun.
    EXPECT_EQ(d.tableDef(QStringLiteral("Uctovano")).field(QStringLiteral("DPH_DOKLAD"))->type, db::FieldType::Number);
    EXPECT_EQ(d.tables(), QStringList(QStringLiteral("Uctovano")));
    EXPECT_FALSE(db::Database::existsIn(mzdy()));
    EXPECT_TRUE(zalohy(tree).isEmpty());
}

TEST_F(Aktualizace, AStepWithoutRegisteredSharesIsRefused)
{
    // Only the ledger registered: its step runs, the payroll-only step after it is not skipped as done.
    framework::upgrade::zrusRegistrace();
    ledger::registrujKrokyAktualizace();
    tabulka(ucet(), QStringLiteral("Uctovano"), {db::autoinc("Pocitadlo"),
                                                 db::amount("DPH_DOKLAD")}, {{{QStringLiteral("DPH_DOKLAD"), 0}}});

    const VysledekAktualizace v = framework::dmUpdate().aktualizuj();
    EXPECT_EQ(v.stav, StavAktualizace::Selhala);
    EXPECT_EQ(v.zprava, QStringLiteral("Chybí implementace pro převod z verze 1!"));
    // The first step finished and was recorded before the next one was refused, so the version
    // stands at 1 and not at -1.
    EXPECT_EQ(verze(), 1);
    // The work of the finished step is kept: the field has already become text.
    EXPECT_EQ(db::Database(ucet()).tableDef(QStringLiteral("Uctovano")).field(QStringLiteral("DPH_DOKLAD"))->type,
              db::FieldType::Alpha);
}

TEST_F(Aktualizace, MissingScriptKeepsTheStep)
{
    // From version 2 the next step is the one to version 3, and it needs the script that is moved
    // away below.
    nastavVerzi(2);
    const QString script = tree.templates() + QStringLiteral("/UPD003_CT_Pomery.sql");
    const QString moved = tree.home() + QStringLiteral("/UPD003_CT_Pomery.sql");
    ASSERT_TRUE(QFile::rename(script, moved));

    const VysledekAktualizace v = framework::dmUpdate().aktualizuj();
    EXPECT_EQ(v.stav, StavAktualizace::Selhala);
    EXPECT_EQ(verze(), 2);
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("UPD003_CT_Pomery.sql"))) << v.zprava.toStdString();
    EXPECT_TRUE(v.zprava.endsWith(QStringLiteral("Data zůstala beze změny a převod proběhne znovu při příštím otevření firmy.")));
    // Podani comes from another script of version 3. It must be missing too, so that a step with
    // an absent script leaves nothing half done. The database is opened only if it exists, since
    // having none at all is also a good outcome.
    EXPECT_FALSE(db::Database::existsIn(mzdy()) && db::Database(mzdy()).tableExists(QStringLiteral("Podani")));

    ASSERT_TRUE(QFile::rename(moved, script));
    // With the script back in place the same call takes up the step again from version 2 and goes
    // on to the current version.
    EXPECT_EQ(framework::dmUpdate().aktualizuj().stav, StavAktualizace::Aktualni);
    EXPECT_EQ(verze(), framework::TdmUpdate::AktualniVerze);
    ocekavejRozlozeni(mzdy(), payroll::tabulky::podani());
}

TEST_F(Aktualizace, FailedCopyKeepsTheOriginalColumn)
{
    // One row holds a real value and one a 0, so the check at the end can tell that both came
    // through unchanged.
    tabulka(ucet(), QStringLiteral("Uctovano"), {db::autoinc("Pocitadlo"), db::amount("DPH_DOKLAD"),
                                                 db::date("DATUM_VYSTAVENI")},
            {{{QStringLiteral("DPH_DOKLAD"), 123}}, {{QStringLiteral("DPH_DOKLAD"), 0}}});
    db::Database d(ucet());
    // The trigger aborts every UPDATE of Uctovano, so the step breaks down while it copies the
    // values of DPH_DOKLAD.
    d.exec(QStringLiteral("CREATE TRIGGER zablokuj BEFORE UPDATE ON Uctovano BEGIN SELECT RAISE(ABORT, 'zablokováno'); END"));

    const VysledekAktualizace v = framework::dmUpdate().aktualizuj();
    EXPECT_EQ(v.stav, StavAktualizace::Selhala);
    EXPECT_EQ(verze(), -1); // still no version recorded
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("DPH_DOKLAD"))) << v.zprava.toStdString();
    EXPECT_TRUE(v.zprava.startsWith(QStringLiteral("Aktualizace dat na verzi 1 se nezdařila.")));
    EXPECT_TRUE(boxes.texts().isEmpty());

    // The table must look as it did before the step: DPH_DOKLAD still a number, no DPH_DOKLAD_temp
    // left over and no DATUM_PD added. If the old column were dropped before the copy had
    // succeeded, 123 would be lost.
    const db::TableDef def = d.tableDef(QStringLiteral("Uctovano"));
    EXPECT_EQ(def.field(QStringLiteral("DPH_DOKLAD"))->type, db::FieldType::Number);
    EXPECT_EQ(def.field(QStringLiteral("DPH_DOKLAD_temp")), nullptr);
    EXPECT_EQ(def.field(QStringLiteral("DATUM_PD")), nullptr);
    const auto rows = d.select(QStringLiteral("SELECT DPH_DOKLAD FROM Uctovano ORDER BY Pocitadlo"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(0).toInt(), 123);
    EXPECT_EQ(rows[1].value(0).toInt(), 0);
}

TEST_F(Aktualizace, UnknownScriptNamesAreRefused)
{
    // The file really exists and would create the table venku, so running it by mistake would
    // leave a trace that is looked for below.
    QFile outside(tree.programRoot() + QStringLiteral("/venku.sql"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("CREATE TABLE venku (ID VARCHAR(38));");
    // Closing writes the buffered text to disk before the names are tried.
    outside.close();
    // A script is named without its ending, so even the real UPD003_CT_Podani is refused with .sql
    // attached. The other names lead out of the folder, give an absolute path or match no script.
    for (const char *name : {"../venku", "..", "UPD003_CT_Podani.sql", "/etc/passwd", "Neni"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(framework::dmUpdate().proved_skript(QString::fromLatin1(name), QStringLiteral("Mzdy")), db::Error);
    }
    EXPECT_FALSE(db::Database::existsIn(mzdy()) && db::Database(mzdy()).tableExists(QStringLiteral("venku")));
    // The bare name is accepted whatever its case: upd003_ct_podani finds UPD003_CT_Podani, and
    // mzdy stands for the folder Mzdy.
    framework::dmUpdate().proved_skript(QStringLiteral("upd003_ct_podani"), QStringLiteral("mzdy"));
    EXPECT_TRUE(db::Database(mzdy()).tableExists(QStringLiteral("Podani")));
}

TEST_F(Aktualizace, OldSetupMovesToTheLedger)
{
    const QString firma = tree.companyDir() + QStringLiteral("/Firma");
    QDir().mkpath(firma);
    tabulka(firma, QStringLiteral("Setup"), {db::autoinc("Pocitadlo"),
                                             db::alpha("Adr1", 40)}, {{{QStringLiteral("Adr1"), QStringLiteral("Pekárna Novák")}}});
    // A second table in the old folder, to show that the folder goes away even when it holds more
    // than Setup.
    tabulka(firma, QStringLiteral("Verze"), {db::autoinc("Pocitadlo"), db::integer("Verze")});
    nastavVerzi(5);

    EXPECT_EQ(framework::dmUpdate().aktualizuj().stav, StavAktualizace::Aktualni);
    // The row must now be found in the ledger's own database, with its text intact.
    const auto rows = radky(ucet(), QStringLiteral("SELECT Adr1 FROM Setup"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("Pekárna Novák"));
    EXPECT_FALSE(QFileInfo::exists(firma));
}

TEST_F(Aktualizace, FnespolIsCreatedOnceAndKept)
{
    const QString faktury = tree.agenda(QStringLiteral("Faktury"));
    framework::dmUpdate().zaloz_fnespol(faktury);
    db::Database d(faktury);
    d.exec(QStringLiteral("INSERT INTO fnespol (Text, Mnozstvi) VALUES ('Oprava', 2.5)"));
    // The second call must find the table and leave it alone. If it created the table anew, the
    // row inserted between the two calls would be gone and the count would be 0 instead of 1.
    framework::dmUpdate().zaloz_fnespol(faktury);
    EXPECT_EQ(d.rowCount(QStringLiteral("fnespol")), 1);
    EXPECT_EQ(d.tableDef(QStringLiteral("fnespol")).fields.size(), 8u);
    // The table name may carry the ending .db. A field that does not exist gives an empty result
    // and no exception, so callers have to test it before use.
    EXPECT_EQ(framework::dmUpdate().typ_pole(QStringLiteral("Faktury"), QStringLiteral("fnespol.db"), QStringLiteral("mj"))->size, 5);
    EXPECT_FALSE(framework::dmUpdate().typ_pole(QStringLiteral("Faktury"), QStringLiteral("fnespol"), QStringLiteral("Neni")));
}

} // namespace
