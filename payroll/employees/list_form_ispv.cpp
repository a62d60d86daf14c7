// The earnings-statistics survey page of the employee list: its prescriptions and the file.
#include "payroll/employees/list_form.h"

#include "framework/base/globals.h"
#include "framework/ui/guard.h"
#include "payroll/employees/payroll_functions.h"
#include "payroll/ispv/ispv_export.h"
#include "payroll/ispv/ispv_windows.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>

namespace payroll {

// The returned function holds its own copy of the sources, but that copy points to this window's
// database. otevri replaces the database, so an evaluator must not be kept from one showing to the
// next; the callers here fetch a new one each time.
VyhodnoceniFunkce TForm6::funkceIspv()
{
    ZdrojeFunkci z;
    z.mzdy = &db();
    z.rok = m_stav->firma.rok;
    z.firma = m_stav->firma.udaje;
    return [z](const QString &volani) { return VyhodnotFunkci(z, volani); };
}

// The window is created once and refilled on each call, since the half-year, the employee and the
// database may have changed in between. For the second half-year ob_mi is "7:12" and ob_mp is
// "1:12".
TForm193 *TForm6::predpisIspv()
{
    if (!m_predpisIspv)
        m_predpisIspv = new TForm193(this);
    QString mi, mp;
    Ispv_obdobi(cbUzavrenePololeti->currentText(), mi, mp);
    m_predpisIspv->ob_mi = mi;
    m_predpisIspv->ob_mp = mp;
    m_predpisIspv->prac = QString::number(cislo());
    m_predpisIspv->lbIspvPololeti->setText(cbUzavrenePololeti->currentText());
    m_predpisIspv->lbPrac->hide();
    m_predpisIspv->setFunkce(funkceIspv());
    return m_predpisIspv;
}

void TForm6::acIspvGlobalniPredpisExecute()
{
    TForm193 *f = predpisIspv();
    const QString sum = ispv::souborIspvSum(m_stav->dir_mzdy());
    // Rows are passed as stored, with "#ob" and "#pr" still in them; replaced rows would be saved
    // back with one period and one employee fixed.
    f->nastav_radky(radky_predpisu(io::IniFile(sum).readAll(), ispv::sekce(0), kRadkuIspv));
    if (ui::execDialog(*f) != QDialog::Accepted)
        return;
    if (const io::Status s = ispv::uloz_predpis(sum, ispv::sekce(0), f->radky()); !s)
        ui::information(s.error());
}

void TForm6::acIspvIndividualniPredpisExecute()
{
    const int c = cislo();
    if (c <= 0)
        return;
    TForm193 *f = predpisIspv();
    const QString ind = ispv::souborIspvInd(m_stav->dir_mzdy());
    // Rows missing here stay empty and are not filled from the common prescription, so saving does
    // not copy the common rows into the employee's section.
    f->nastav_radky(radky_predpisu(io::IniFile(ind).readAll(), ispv::sekce(c), kRadkuIspv));
    if (ui::execDialog(*f) != QDialog::Accepted)
        return;
    if (const io::Status s = ispv::uloz_predpis(ind, ispv::sekce(c), f->radky()); !s)
        ui::information(s.error());
    // After saving, the employee may have a section of his own, which the note on the page depends
    // on.
    framework::guarded([this] { radekZmenen(); });
}

void TForm6::acIspvPredpisMiExecute()
{
    if (!m_predpisMi)
        m_predpisMi = new TForm194(this);
    QString mi, mp;
    Ispv_obdobi(cbUzavrenePololeti->currentText(), mi, mp);
    m_predpisMi->ob_mi = mi;
    m_predpisMi->ob_mp = mp;
    m_predpisMi->lbPololeti->setText(cbUzavrenePololeti->currentText());
    m_predpisMi->setFunkce(funkceIspv());
    const QString sum = ispv::souborIspvSum(m_stav->dir_mzdy());
    m_predpisMi->nastav_radky(radky_predpisu(io::IniFile(sum).readAll(), QStringLiteral("MI"), kRadkuIspvOrganizace));
    if (ui::execDialog(*m_predpisMi) != QDialog::Accepted)
        return;
    if (const io::Status s = ispv::uloz_predpis(sum, QStringLiteral("MI"), m_predpisMi->radky()); !s)
        ui::information(s.error());
}

void TForm6::acIspvXmlExecute()
{
    // The list's own statement in its order and filter; the grid itself stays on its row.
    std::vector<int> cisla;
    for (const db::Record &r : db().select(m_dotaz.sql, m_dotaz.params))
        cisla.push_back(r.value(QStringLiteral("Cislo")).toInt());

    // Equal bounds of 0 show a busy bar until the first callback sets the number of employees.
    QProgressDialog prubeh(QString(), QStringLiteral("Přerušit"), 0, 0, this);
    prubeh.setWindowTitle(QStringLiteral("Vytvoření XML souboru"));
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(500);
    ispv::VstupIspv v;
    v.dirMzdy = m_stav->dir_mzdy();
    v.dirVystupy = framework::globals().DirVystupy;
    v.pololeti = cbUzavrenePololeti->currentText();
    v.cisla = std::move(cisla);
    v.funkce = funkceIspv();
    v.prubeh = [&prubeh](int c, int pozice, int pocet) {
        prubeh.setMaximum(pocet);
        prubeh.setValue(pozice);
        prubeh.setLabelText(QStringLiteral("Pracovník %1").arg(c));
        // Lets the window repaint and take a click on the cancel button during the export;
        // returning false reports that click to it.
        QApplication::processEvents();
        return !prubeh.wasCanceled();
    };
    const io::Result<QString> r = ispv::vytvor_ispv(v);
    prubeh.reset();
    // A failure with an empty error text ends without a message.
    if (r)
        ui::information(*r);
    else if (!r.error().isEmpty())
        ui::information(r.error());
}

void TForm6::acIspvPortalExecute()
{
    otevri_adresu_ispv(QStringLiteral("PortalIspv"));
}

} // namespace payroll
