/*
 * Operates the window for the accounting prescriptions as a user would: a bad grid cell, a close
 * attempt with an account missing, then a completed form, a button click and a second close.
 * Afterwards it compares the record in memory, the record read again from disk and the text of the
 * print.
 */
#include "framework/testing/fixture.h"
#include "payroll/app/windows.h"
#include "payroll/posting/prescriptions_form.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace payroll;

TEST(PredpisyForm, UlozeniKontrolyATisk)
{
    pt::Firma26 firma;
    firma.tree().startAs(QStringLiteral("Wagix8"));
    StavMezd stav;
    stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
    stav.firma.rok = 2026;
    stav.kontext = firma.kontext(3);
    ASSERT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())).ok());
    db::Database mzdy(firma.mzdy());
    mzdy.exec(QStringLiteral("DELETE FROM Uctuj_hr"));
    // Only U1z and U3z are nonzero, so the print must show dots for the remaining parts and for
    // both accounts of the members.
    mzdy.exec(QStringLiteral("INSERT INTO Uctuj_hr (Sloupec, U1z, U2z, U3z, U4z, U1c, U2c, U3c, U4c) VALUES (1, 521, 0, 331, 0, 0, 0, 0, 0)"));
    QStringList boxy;
    ui::setBoxAnswerer([&](const ui::BoxRequest &r) {
        boxy << r.text;
        return QMessageBox::Ok;
    });
    TForm35 *okno = nullptr;
    int zavreni = 0;
    ui::setDialogRunner([&](QDialog &d) {
        okno = qobject_cast<TForm35 *>(&d);
        if (!okno)
            return int(QDialog::Rejected);
        EXPECT_TRUE(okno->popisky[0]->text().startsWith(QStringLiteral("hrubé mzdy:  sloupce ")));
        // A four-digit account in the grid is refused with a message.
        QAbstractItemModel *m = okno->DBGrid1->model();
        EXPECT_FALSE(m->setData(m->index(0, 1), 5210, Qt::EditRole));
        // Edit[0] becomes 310 and Edit[2] 312; odd ones stay blank and are stored as 0.
        for (int i = 0; i < 16; ++i)
            okno->Edit[size_t(i)]->setText(i % 2 ? QString() : QStringLiteral("3%1").arg(10 + i));
        okno->Edit[14]->clear();
        okno->scSachta->setText(QStringLiteral("E:"));
        okno->reject(); // kept open: a synthetic account is missing
        zavreni += okno->isVisible() ? 0 : 1;
        okno->Edit[14]->setText(QStringLiteral("524"));
        okno->Button2->click();
        // This close succeeds because Edit[14] is filled again; the values checked below come from
        // it.
        okno->reject();
        return int(QDialog::Rejected);
    });
    registrujUcetniPredpis();
    QWidget rodic;
    oknoMezd(QStringLiteral("acNastaveniUcetnihoPredpisu"))(&rodic, stav);
    ASSERT_TRUE(okno);
    ASSERT_EQ(boxy.size(), 2) << boxy.join('|').toStdString();
    // Index 0 is the message for the refused cell 5210, so the refusal to close comes second.
    EXPECT_EQ(boxy[1], QStringLiteral("Nejsou zadané všechny syntetické účty - doplňte."));
    EXPECT_EQ(stav.rid_mzdy.kdeJeUcetnictvi(), QStringLiteral("E"));
    // Edit[14] is the third field of the last group of four: 14 = 3 * 4 + 2, and two 16-bit fields
    // before it give the offset 4.
    EXPECT_EQ(stav.rid_mzdy.zaznam().i16(veta_ridici_mzdy::zdrav_pod + 4), 524);
    // A fresh read shows that the values reached the file and not just the record in stav.
    VetaRidiciMzdy naDisku;
    ASSERT_TRUE(naDisku.nacti(souborRidiciMzdy(firma.mzdy())).ok());
    EXPECT_EQ(naDisku.zaznam().i16(veta_ridici_mzdy::soc_prac), 310);
    EXPECT_EQ(naDisku.zaznam().i16(veta_ridici_mzdy::soc_prac + 2), 0);
    ASSERT_TRUE(okno->tisk());
    const QString tisk = okno->tisk()->layout().allText();
    for (const char *t : {"ÚČETNÍ  PŘEDPIS  PRO  ZÚČTOVÁNÍ  MEZD", "hrubé  mzdy", "zaměstnanci: 521/...   331/...",
                          "členové: .../...   .../...", "účetnictví  se  vede  na  sachtě  E:", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(t))) << t << "\n" << tisk.toStdString();
    // Both callbacks capture locals of this test by reference, so they are removed before it ends.
    ui::setBoxAnswerer({});
    ui::setDialogRunner({});
}
