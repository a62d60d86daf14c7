/*
 * Shows the posting dates of the twelve months from the payroll control record, with nothing to
 * edit. The constructor builds empty labels, nacti fills them from disk, and the registered opener
 * runs both in that order before the dialog opens. The record read into is the one in StavMezd, so
 * showing the window also brings that shared record up to date.
 */
#include "payroll/control/closed_months_form.h"

#include "framework/forms/tag.h"
#include "payroll/app/windows.h"
#include "payroll/control/payroll_control_file.h"
#include "platform/ui/modal.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace payroll {

TFStavProjektu::TFStavProjektu(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FStavProjektu"));
    setWindowTitle(QStringLiteral("Uzávěrky"));
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    framework::setHelpFile(this, QStringLiteral("mz_uzaverky"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Uzavřeno"), this), 0, 0);
    lbRok = new QLabel(this);
    lbRok->setObjectName(QStringLiteral("lbRok"));
    layout->addWidget(lbRok, 0, 1);
    // Calendar order matters, since the index picks the date label as well.
    const char *mesice[] = {"Leden", "Únor",  "Březen", "Duben",  "Květen",   "Červen",
                            "Červenec", "Srpen", "Září", "Říjen", "Listopad", "Prosinec"};
    for (int m = 0; m < 12; ++m) {
        layout->addWidget(new QLabel(QString::fromUtf8(mesice[m]), this), m + 1, 0);
        lbDatum[std::size_t(m)] = new QLabel(this);
        // Names count months from 1, the array from 0: lbDatum1 is element 0, in grid row 1 below
        // the year.
        lbDatum[std::size_t(m)]->setObjectName(QStringLiteral("lbDatum%1").arg(m + 1));
        layout->addWidget(lbDatum[std::size_t(m)], m + 1, 1);
    }
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("btZpet"));
    layout->addWidget(zpet, 13, 1, Qt::AlignRight);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
}

void TFStavProjektu::nacti(const QString &dirMzdy, int rok, VetaRidiciMzdy &veta)
{
    const io::Status s = veta.nacti(souborRidiciMzdy(dirMzdy));
    // The throw comes before a label is touched, and veta keeps its former contents because its
    // own nacti replaces them only after a good read.
    if (!s)
        throw std::runtime_error(s.error().toStdString());
    lbRok->setText(QString::number(rok));
    for (int m = 1; m <= 12; ++m)
        lbDatum[std::size_t(m - 1)]->setText(veta.datumZuctovani(m).trimmed());
}

void registrujOknaRidicichSouboru()
{
    registrujOknoMezd(QStringLiteral("acUzaverky"), [](QWidget *parent, StavMezd &stav) {
        TFStavProjektu okno(parent);
        okno.nacti(stav.dir_mzdy(), stav.firma.rok, stav.rid_mzdy);
        ui::execDialog(okno);
    });
}

} // namespace payroll
