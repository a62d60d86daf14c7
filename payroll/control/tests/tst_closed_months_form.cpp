/*
 * Checks that the window behind acUzaverky shows the posting dates that are on disk at each
 * opening, and that the caller's in-memory record is brought up to date as well. The window is
 * modal and blocks the test, so its labels are read from a timer callback that runs inside the
 * window's own event loop.
 */
#include "payroll/control/closed_months_form.h"

#include "payroll/app/windows.h"
#include "payroll/control/payroll_control_file.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

TEST(Uzaverky, EveryShowingReadsTheDatesFromDisk)
{
    QTemporaryDir dir;
    const VetaRidiciMzdy novy = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    ASSERT_TRUE(zmen_ridici_soubor_mzdy(dir.path(), novy, [](VetaRidiciMzdy &v) {
        v.setDatumZuctovani(1, QStringLiteral("5.2.2026"));
        v.setDatumZuctovani(2, QStringLiteral("5.3.2026"));
    }));
    registrujOknaRidicichSouboru();
    const OtevriOknoMezd otevri = oknoMezd(QStringLiteral("acUzaverky"));
    ASSERT_TRUE(otevri);

    StavMezd stav;
    stav.kontext.mzdy = dir.path();
    stav.firma.rok = 2026;
    QStringList videno;
    // Has to be called before otevri: the zero timer waits in the queue until the modal loop
    // starts running.
    const auto podivejSe = [&] {
        QTimer::singleShot(0, [&] {
            auto *okno = qobject_cast<TFStavProjektu *>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            // Title and year take indexes 0 and 1, so month m is found at m + 1 and March at 4.
            videno = QStringList{okno->windowTitle(), okno->lbRok->text()};
            for (QLabel *l : okno->lbDatum)
                videno << l->text();
            // Ends the modal loop; otevri would not return without it.
            okno->reject();
        });
    };
    podivejSe();
    otevri(nullptr, stav);
    EXPECT_EQ(videno, (QStringList{QStringLiteral("Uzávěrky"), QStringLiteral("2026"), QStringLiteral("5.2.2026"),
                                   QStringLiteral("5.3.2026"), "", "", "", "", "", "", "", "", "", ""}));
    // Another process posts March; the in-memory record follows the disk.
    ASSERT_TRUE(zmen_ridici_soubor_mzdy(dir.path(), novy, [](VetaRidiciMzdy &v) { v.setDatumZuctovani(3, QStringLiteral("2.4.2026")); }));
    podivejSe();
    otevri(nullptr, stav);
    EXPECT_EQ(videno.value(4), QStringLiteral("2.4.2026"));
    EXPECT_EQ(stav.rid_mzdy.datumZuctovani(3), QStringLiteral("2.4.2026"));
}

} // namespace
