// A foreign address typed into the employee card as a clerk types it reaches ONZ and ELDP whole.
#include "eform_testing.h"

#include "framework/forms/tkledit.h"
#include "framework/forms/validation_window.h"
#include "framework/testing/boxes.h"
#include "payroll/app/company_opening.h"
#include "payroll/employees/card_form.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>

namespace {

using namespace payroll;

// Follows the address the whole way: typed into the card, saved to the database, read back as a
// row and written by both forms. The post office typed on the card must not reach either file,
// because the state is "GB".
TEST(KartaAdresa, AForeignAddressTypedOnTheCardGoesOutWholeWithoutAPostOffice)
{
    // The clock is shared by the whole process, so it is set back at the end of the test.
    io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
    pt::Firma26 firma;
    firma.tree().startAs(QStringLiteral("Wagix8"));
    zt::Boxes boxy;
    StavMezd stav;
    stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
    stav.kontext = firma.kontext();
    stav.firma.rok = 2026;
    ASSERT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
    stav.legislativa =
        radek_legislativy(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026).value().hodnoty;
    db::Database mzdy(firma.mzdy());
    db::Database ucet(firma.ucet());
    // The card is opened over lists and legislation prepared here, so they are loaded before
    // otevri is called.
    stav.seznamy.Nacti_vykony(ucet);
    stav.seznamy.Nacti_pojistovny(mzdy);
    // The card is opened by the row's counter and not by the employee's number 12; the same
    // counter later confirms the save.
    const qint64 horak = mzdy.scalar(QStringLiteral("SELECT Pocitadlo FROM Os_karty WHERE Cislo = 12")).toLongLong();

    TForm7 karta;
    karta.otevri(stav, horak);
    // The text is sent as key presses, so any handling of single keys in the edit takes part.
    // Clearing first keeps the old content from mixing with it.
    const auto napis = [&](framework::TklEdit *e, const QString &t) {
        e->clear();
        QTest::keyClicks(e, t);
    };
    napis(karta.edit(QStringLiteral("Ulice")), QStringLiteral("Downing Street 10"));
    napis(karta.edit(QStringLiteral("Bydliste")), QStringLiteral("London"));
    napis(karta.edit(QStringLiteral("PSC")), QStringLiteral("SW1A 1AA"));
    napis(karta.edit(QStringLiteral("Posta")), QStringLiteral("London"));
    karta.edit(QStringLiteral("Prijmeni_puvodni"))->setText(QStringLiteral("Horák"));
    karta.edStat->setText(QStringLiteral("GB"));
    karta.edPohlavi->setText(QStringLiteral("M"));
    karta.edDruhCinnosti->setText(QStringLiteral("1"));
    // The card's own warnings (the birth number without its slash) let the save go on.
    QStringList nalezy;
    // The runner answers dialogs in place of a user, so the save doesn't wait for one. Any dialog
    // other than the validation window is rejected.
    ui::setDialogRunner([&nalezy](QDialog &d) {
        auto *v = qobject_cast<framework::TfrmValidaceDat *>(&d);
        if (!v)
            return int(QDialog::Rejected);
        // The findings are collected only to be printed if the save fails.
        if (const auto *t = v->findChild<QTreeWidget *>())
            for (int i = 0; i < t->topLevelItemCount(); ++i)
                nalezy << t->topLevelItem(i)->text(0) + QLatin1Char(' ') + t->topLevelItem(i)->text(1);
        // The window is accepted only when its button to continue is enabled; otherwise the save
        // is given up and the assertion below fails.
        return v->btnPokracovat()->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    karta.acUlozit->trigger();
    ui::setDialogRunner({});
    ASSERT_EQ(karta.ulozeno(), horak) << (boxy.texts() + nalezy).join(QLatin1Char('\n')).toStdString();

    // The row is read from the table again, so the forms get what was really stored and not what
    // the edits hold.
    const db::Record p = mzdy.select(QStringLiteral("SELECT * FROM Os_karty WHERE Cislo = 12")).at(0);
    EXPECT_EQ(p.value(QStringLiteral("PSC")).toString(), QStringLiteral("SW1A 1AA"));
    const QDateTime kdy(QDate(2026, 3, 15), QTime(12, 0));

    const io::Result<eforms::Podani> onz = eforms::onz(et::onzZa(p, kdy));
    ASSERT_TRUE(onz) << onz.error().toStdString();
    // The first three bytes are the byte order mark.
    const QString t = QString::fromUtf8(onz->data.mid(3));
    // The street is parted at its last blank and the post code loses its blank. The closing mark
    // right after "cnt" proves that no "pos" attribute follows.
    EXPECT_TRUE(t.contains(QStringLiteral("<adr str=\"Downing Street\" num=\"10\" pnu=\"SW1A1AA\" cit=\"London\" cnt=\"GB\" />")))
        << t.toStdString();
    EXPECT_TRUE(et::platiSchema(onz->data, QStringLiteral("onz2022/ONZ2022_20230616.xsd")));

    const io::Result<eforms::Podani> eldp = eforms::eldp(et::eldpZa(p, kdy));
    ASSERT_TRUE(eldp) << eldp.error().toStdString();
    // This form is encoded in code page 1250, without the mark that the ONZ has.
    const QString te = io::fromCp1250(eldp->data);
    // Unlike the ONZ, the pension record keeps the "pos" attribute and leaves it empty for a
    // foreign address.
    EXPECT_TRUE(te.contains(QStringLiteral("<adr cit=\"London\" str=\"Downing Street\" num=\"10\" pos=\"\" pnu=\"SW1A1AA\" cnt=\"GB\"/>")))
        << te.toStdString();
    EXPECT_TRUE(et::platiSchema(eldp->data, QStringLiteral("eldp09/ELDP09.xsd")));
    io::Clock::reset();
}

} // namespace
