// Fuzz harness of the payroll control record: a damaged file is refused or read, never a crash.
#include "payroll/control/payroll_control_file.h"
#include "platform/io/testing/fuzz.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The second seed gives each text field a length byte of 255, far more than the 20, 10 or 1
// characters it can hold, so the getters must bound the length themselves. Their results are
// discarded, because the calls only have to return. Indexes stay within the documented ranges;
// only the file's content is hostile.
TEST(FuzzPayrollControl, DamagedRecordsAreRefusedOrRead)
{
    const std::vector<QByteArray> seeds{payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C")).zaznam().bytes(),
                                        QByteArray(payroll::VetaRidiciMzdy::Velikost, '\xFF')};
    QTemporaryDir dir;
    const QString path = payroll::souborRidiciMzdy(dir.path());
    fuzz::runOnFile(seeds, path, [&] {
        payroll::VetaRidiciMzdy v;
        if (!v.nacti(path))
            return;
        for (int i = 0; i < 18; ++i)
            v.modul(i);
        for (int n = 1; n <= payroll::VetaRidiciMzdy::PocetOsOh; ++n)
            v.osOhText(n);
        for (int n = 1; n <= payroll::VetaRidiciMzdy::PocetVolit; ++n)
            v.volitText(n);
        for (int m = 1; m <= 12; ++m)
            v.datumZuctovani(m);
        v.kdeJeUcetnictvi();
    });
}
