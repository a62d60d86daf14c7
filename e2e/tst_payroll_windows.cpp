// The payroll over a company made by the service program, not by a fixture: every window the
// program registers opens once with no error box (no missing table or column), and no action of
// the main window or hand-over of the monthly runs answers "Tato funkce zatím není k dispozici.".
#include "payroll/all_windows.h"
#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "framework/ui/window_registry.h"
#include "payroll/app/main_form.h"
#include "payroll/app/windows.h"
#include "payroll/prints/handoffs.h"
#include "platform/ui/modal.h"
#include "service/company/new_company.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Nehotovo = QStringLiteral("Tato funkce zatím není k dispozici.");

// Every box recorded, questions answered No; every modal window shown, then closed.
class Zaznam {
public:
    Zaznam()
    {
        m_boxy = ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy.push_back(r);
            return r.kind == ui::BoxKind::Question ? QMessageBox::No : QMessageBox::Ok;
        });
        m_okna = ui::setDialogRunner([this](QDialog &d) {
            okna << d.objectName();
            d.show();
            QApplication::processEvents();
            d.hide();
            return int(QDialog::Rejected);
        });
    }
    ~Zaznam()
    {
        ui::setBoxAnswerer(m_boxy);
        ui::setDialogRunner(m_okna);
    }
    std::vector<ui::BoxRequest> boxy;
    QStringList okna;

private:
    ui::BoxAnswerer m_boxy;
    ui::DialogRunner m_okna;
};

class MzdyNoveFirmy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The templates' tables, which the build makes in the program root.
        const QString sablony = QStringLiteral(ZORVAT_ROOT_SABLONY "/tables.sqlite");
        ASSERT_TRUE(QFile::copy(sablony, tree.templates() + QStringLiteral("/tables.sqlite"))) << qPrintable(sablony);
        tree.startAs(QStringLiteral("Firma"));
        service::zalozFirmu({QStringLiteral("Pila Lhota s.r.o."), {}, QStringLiteral("Lhota 123 45"),
                             QStringLiteral("12345679"), QStringLiteral("CZ12345679"), QStringLiteral("Pila26")},
                            tree.dataRoot());
        framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("mz"),
                                  QStringLiteral("PILA26"));
        tree.startAs(QStringLiteral("Wagix8"));
        payroll::registrujVsechnaOkna();
    }
    zt::CompanyTree tree{QStringLiteral("FIRMA24")};
};

TEST_F(MzdyNoveFirmy, EveryRegisteredWindowOpensWithoutAnErrorAndNoneIsMissing)
{
    Zaznam z;
    payroll::TForm1 hlavni(framework::DirAplikace());
    ASSERT_TRUE(z.boxy.empty()) << z.boxy.front().text.toStdString();

    // Carried out by the main window itself.
    const QStringList vlastni{QStringLiteral("acPortalCssz"),          QStringLiteral("acSlozkaVystupu"),
                              QStringLiteral("acWebEPortalJmhz"),      QStringLiteral("acWebPokynyKVyplneniMH"),
                              QStringLiteral("acWebKatalogKontrolMH"), QStringLiteral("acZmenitFirmu"),
                              QStringLiteral("acKonec")};
    QStringList nehotove;
    for (QAction *a : hlavni.findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        const QString akce = a->objectName();
        if (!akce.startsWith(QLatin1String("ac")) || vlastni.contains(akce))
            continue;
        if (!payroll::oknoMezd(akce) && !framework::registeredWindow(akce)) {
            nehotove << akce;
            continue;
        }
        SCOPED_TRACE(akce.toStdString());
        z.boxy.clear();
        a->trigger();
        QApplication::processEvents();
        for (const ui::BoxRequest &b : z.boxy) {
            EXPECT_NE(b.kind, ui::BoxKind::Error) << b.text.toStdString();
            EXPECT_NE(b.text, Nehotovo);
        }
    }
    // The runs hand three prints over to windows of their own.
    for (const char *okno : {"TForm112", "TForm86", "TForm89"})
        if (!payroll::maPredani(QString::fromLatin1(okno)))
            nehotove << QStringLiteral("acZakladniMesicniChody/") + QLatin1String(okno);
    nehotove.sort();
    EXPECT_EQ(nehotove, QStringList()) << nehotove.join(QStringLiteral(", ")).toStdString();
}

} // namespace
