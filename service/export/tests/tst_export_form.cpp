/*
 * Drives the export form through its widgets and actions over a temporary company FIRMA23:
 * remembered settings, the typed password and complete exports. The tests that really export start
 * a private Firebird server and first write its address and password into the installation file,
 * from which the form takes them. They then show the form, fill in folder and database file,
 * create the database and only then export. Message boxes are collected in boxy, so an empty list
 * there means that the form had nothing to complain about.
 */
#include "service/export/export_form.h"
#include "service/export/export_run.h"
#include "service/export/testing/company_fill.h"

#include "framework/base/globals.h"
#include "framework/store/passwords.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/fb/testing/private_server.h"
#include "platform/io/inifile.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace service;

namespace {

// Holds the company tree, the collected message boxes and the form. The form is declared last and
// so destroyed first, while the other two still exist.
class ExportForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        strom.startAs(QStringLiteral("Firma"));
        form = std::make_unique<TExportDat>();
    }
    // Two files with separate roles: this one remembers the folder and database file typed into
    // the form, the installation file below holds the server's address and password.
    QString nastaveni() const { return framework::globals().DirProgram + QStringLiteral("/nastaveni.ini"); }
    QString instalace() const { return framework::souborInstalace(framework::DirAplikace()); }
    // Finds a widget by object name and type. A name or type that does not match gives null, and
    // the callers use the result at once, so the names here have to follow those in the form.
    template <typename T>
    T *najdi(const char *name) const
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }

    zt::CompanyTree strom{QStringLiteral("FIRMA23")};
    zt::Boxes boxy;
    std::unique_ptr<TExportDat> form;
};

TEST_F(ExportForm, BoxesYearLabelAndRememberedSettings)
{
    const auto checkboxes = form->findChildren<QCheckBox *>();
    // The count has to be raised or lowered here whenever a box is added to the form or taken
    // away.
    EXPECT_EQ(checkboxes.size(), 31);
    for (const QCheckBox *b : checkboxes)
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_FALSE(najdi<QCheckBox>("scZviHrom")->isEnabled());
    EXPECT_TRUE(najdi<QCheckBox>("scUctovano")->isEnabled());
    QStringList nadpisy;
    for (const QLabel *l : form->findChildren<QLabel *>())
        nadpisy << l->text();
    EXPECT_TRUE(nadpisy.contains(QStringLiteral("Zvířata")));
    EXPECT_FALSE(nadpisy.contains(QStringLiteral("Zivuzid")));

    // The form already exists at this point, so the texts found after show() prove that the
    // settings are read when it is shown, not when it is built.
    io::IniFile(nastaveni()).writeString(QStringLiteral("export"), QStringLiteral("slozka"), QStringLiteral("FIRMA23\\"));
    io::IniFile(nastaveni()).writeString(QStringLiteral("export"), QStringLiteral("fb"), QStringLiteral("/srv/z.fdb"));
    form->show();
    EXPECT_EQ(najdi<QLineEdit>("scSlozka")->text(), QStringLiteral("FIRMA23\\"));
    EXPECT_EQ(najdi<QLineEdit>("scFbSoubor")->text(), QStringLiteral("/srv/z.fdb"));
    EXPECT_EQ(najdi<QLabel>("lbRok")->text(), QStringLiteral("2023"));
    najdi<QLineEdit>("scSlozka")->setText(QStringLiteral("FIRMA"));
    // The year follows each change of the folder text: the last two characters of FIRMA23 give
    // 2023, and a name without digits gives 0.
    EXPECT_EQ(najdi<QLabel>("lbRok")->text(), QStringLiteral("0"));
    najdi<QLineEdit>("scSlozka")->setText(QStringLiteral("FIRMA24"));
    // Leaving through acZpet stores the folder, so the text typed last must replace the one
    // written above.
    form->findChild<QAction *>(QStringLiteral("acZpet"))->trigger();
    EXPECT_EQ(io::IniFile(nastaveni()).readString(QStringLiteral("export"), QStringLiteral("slozka")), QStringLiteral("FIRMA24"));
}

TEST_F(ExportForm, WithoutPasswordNothingStartsAndATypedOneIsStoredHidden)
{
    form->show();
    najdi<QLineEdit>("scSlozka")->setText(QStringLiteral("FIRMA23"));
    // No password is stored or typed yet, so the run has to stop with this message.
    form->acExportExecute();
    EXPECT_EQ(boxy.last(), QStringLiteral("Heslo správce databáze není nastaveno."));

    // The typed password is kept encrypted and the box empties; the wrong server answers as a closed database.
    io::IniFile(instalace()).writeInteger(QStringLiteral("Firebird"), QStringLiteral("Port"), 1);
    // Nothing is expected to answer on port 1, so the attempt to connect fails. The company data
    // set up below keeps a complaint about the folder from taking the place of the one about the
    // database.
    io::IniFile(instalace()).writeString(QStringLiteral("Firebird"), QStringLiteral("Server"), QStringLiteral("127.0.0.1"));
    db::Database ucet(strom.agenda(QStringLiteral("Ucet")));
    ledger::zaloz_firmu(ucet);
    najdi<QLineEdit>("edHeslo")->setText(QStringLiteral("Heslo-Spravce-77"));
    EXPECT_EQ(najdi<QLineEdit>("edHeslo")->echoMode(), QLineEdit::Password);
    form->acExportExecute();
    EXPECT_EQ(boxy.last(), QStringLiteral("Nepodařilo se otevřít databázi Zorvat9."));
    // The box is emptied although the export failed, because the password is stored before the
    // database is opened.
    EXPECT_TRUE(najdi<QLineEdit>("edHeslo")->text().isEmpty());
    // Both files are searched as raw bytes, so the password would be found under any key. Reading
    // it back through nastaveniServeru afterwards must still give the plain text.
    for (const QString &f : {instalace(), nastaveni()}) {
        QFile soubor(f);
        soubor.open(QIODevice::ReadOnly);
        EXPECT_FALSE(soubor.readAll().contains("Heslo-Spravce-77")) << f.toStdString();
    }
    EXPECT_EQ(exportdat::nastaveniServeru(instalace())->password, QStringLiteral("Heslo-Spravce-77"));
}

TEST_F(ExportForm, ExportRunsWithTheButtonDisabledAndEndsWithHotovo)
{
    fb::testing::PrivateServer server;
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
    // The form knows the server only through the installation file, so these three entries must be
    // written before its first action.
    io::IniFile(instalace()).writeString(QStringLiteral("Firebird"), QStringLiteral("Server"), server.settings().host);
    io::IniFile(instalace()).writeInteger(QStringLiteral("Firebird"), QStringLiteral("Port"), server.settings().port);
    ASSERT_TRUE(exportdat::ulozHesloSpravce(instalace(), server.settings().password));
    db::Database ucet(strom.agenda(QStringLiteral("Ucet")));
    ledger::zaloz_firmu(ucet);
    ucet.createTable(ledger::vykonyDef());
    // Twelve rows pass the tenth, at which the export lets messages through. That gives the timer
    // set below a chance to fire while the export is still running.
    for (int i = 1; i <= 12; ++i)
        ucet.exec(QStringLiteral("insert into Vykony (Vykon, Text) values (:v, 'V')"), {{QStringLiteral("v"), i}});

    form->show();
    const QString soubor = server.file(QStringLiteral("export.fdb"));
    // Filled in after show(), which would otherwise put the remembered texts over them.
    najdi<QLineEdit>("scFbSoubor")->setText(soubor);
    najdi<QLineEdit>("scSlozka")->setText(strom.companyDir());
    form->acZalozDatabaziExecute();
    EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.last().toStdString();
    EXPECT_TRUE(QFile::exists(soubor));

    najdi<QCheckBox>("scVykony")->setChecked(true);
    QAction *export_ = form->findChild<QAction *>(QStringLiteral("acExport"));
    // Starts as true, so the test also fails when the timer never fires during the export.
    bool povolenoBehem = true;
    // A timer of zero length fires at the next processing of events. Nothing processes them
    // between here and the check except the export itself, so the lambda sees the action as it is
    // in the middle of the run.
    QTimer::singleShot(0, form.get(), [&] { povolenoBehem = export_->isEnabled(); });
    export_->trigger();
    EXPECT_FALSE(povolenoBehem);
    EXPECT_TRUE(export_->isEnabled());
    EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.last().toStdString();
    EXPECT_EQ(najdi<QLabel>("lbTabulka")->text(), QStringLiteral("HOTOVO"));
    // A connection of its own, so the count shows what was really committed to the file.
    auto db = fb::Database::attach(server.settings(), soubor);
    EXPECT_EQ(fb::scalar(*db, QStringLiteral("select count(*) from vykony")).toInt(), 12);
}

TEST_F(ExportForm, EveryEnabledBoxExportsTheWholeCompany)
{
    fb::testing::PrivateServer server;
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
    io::IniFile(instalace()).writeString(QStringLiteral("Firebird"), QStringLiteral("Server"), server.settings().host);
    io::IniFile(instalace()).writeInteger(QStringLiteral("Firebird"), QStringLiteral("Port"), server.settings().port);
    ASSERT_TRUE(exportdat::ulozHesloSpravce(instalace(), server.settings().password));
    // Fills every agenda and returns the number of rows expected in each target table, so the
    // numbers are kept beside the data that cause them.
    const std::map<QString, int> ocekavane = exporttest::naplnFirmu(strom.companyDir());

    form->show();
    const QString soubor = server.file(QStringLiteral("firma.fdb"));
    najdi<QLineEdit>("scFbSoubor")->setText(soubor);
    najdi<QLineEdit>("scSlozka")->setText(strom.companyDir());
    form->acZalozDatabaziExecute();
    ASSERT_TRUE(boxy.texts().isEmpty()) << boxy.last().toStdString();
    QStringList vypnute;
    // Ticks what a user could tick and notes the rest. The comparison after the loop makes sure
    // that scZviHrom is the one box left out.
    for (QCheckBox *b : form->findChildren<QCheckBox *>()) {
        if (b->isEnabled())
            b->setChecked(true);
        else
            vypnute << b->objectName();
    }
    EXPECT_EQ(vypnute, QStringList{QStringLiteral("scZviHrom")});
    form->findChild<QAction *>(QStringLiteral("acExport"))->trigger();
    EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.last().toStdString();
    EXPECT_EQ(najdi<QLabel>("lbTabulka")->text(), QStringLiteral("HOTOVO"));

    auto db = fb::Database::attach(server.settings(), soubor);
    for (const auto &[tabulka, radku] : ocekavane)
        EXPECT_EQ(fb::scalar(*db, QStringLiteral("select count(*) from ") + tabulka).toInt(), radku) << tabulka.toStdString();
    // Payroll writes a fixed set of 33 keys. The other two groups leave out keys whose ranges are
    // incomplete, so their number depends on the data and is only checked to be above zero.
    const QString klice = QStringLiteral("select count(*) from hodnoty where nazev starting with '%1'");
    EXPECT_GT(fb::scalar(*db, klice.arg(QStringLiteral("nv_"))).toInt(), 0);
    EXPECT_EQ(fb::scalar(*db, klice.arg(QStringLiteral("mz_"))).toInt(), 33);
    EXPECT_GT(fb::scalar(*db, klice.arg(QStringLiteral("za_"))).toInt(), 0);
}

} // namespace
