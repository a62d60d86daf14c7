/*
 * Drives the merge dialog: it collects the other computer's folder and the opening-state choice,
 * hands them to dohraj() and shows the totals that come back. The company has to be set with
 * nastavFirmu() before the dialog is shown, because FormShow() and FormClose() read and write the
 * remembered folder in that company's Firma.ini. Closing goes through done(), which saves the
 * folder whatever the outcome was.
 */
#include "ledger/yearend/merge_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::yearend {

namespace {
// FormShow() reads the last folder from this section and key of Firma.ini and FormClose() writes
// it back, so changing either text loses the folders already stored.
const QString kSekce = QStringLiteral("Cesty");
const QString kKlic = QStringLiteral("dohrani_ucetnich_polozek");
} // namespace

TForm52::TForm52(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form52"));

    scSlozka = new QLineEdit(this);
    scSlozka->setObjectName(QStringLiteral("scSlozka"));
    acVybratSlozku = framework::pridejAkci(this, QStringLiteral("acVybratSlozku"), QStringLiteral("..."));
    scPocatecniStav = new QCheckBox(QStringLiteral("Přihrát také počáteční stavy"), this);
    scPocatecniStav->setObjectName(QStringLiteral("scPocatecniStav"));
    acDohrat = framework::pridejAkci(this, QStringLiteral("acDohrat"), QStringLiteral("Dohrát"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    auto *varovani = new QLabel(QStringLiteral("Na vzdáleném počítačí se na závěr smažou všechny účetní záznamy."), this);

    auto *prehled = new QGroupBox(QStringLiteral("Přehled"), this);
    lbPocet = new QLabel(prehled);
    lbPocet->setObjectName(QStringLiteral("lbPocet"));
    lbMD = new QLabel(prehled);
    lbMD->setObjectName(QStringLiteral("lbMD"));
    lbDal = new QLabel(prehled);
    lbDal->setObjectName(QStringLiteral("lbDal"));
    auto *prehledLayout = new QFormLayout(prehled);
    prehledLayout->addRow(QStringLiteral("Počet"), lbPocet);
    prehledLayout->addRow(QStringLiteral("MD"), lbMD);
    prehledLayout->addRow(QStringLiteral("DAL"), lbDal);
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    scChyby->hide();

    auto *slozka = new QHBoxLayout;
    slozka->addWidget(scSlozka, 1);
    slozka->addWidget(framework::tlacitkoAkce(acVybratSlozku, this, QStringLiteral("btVybratSlozku")));
    auto *dohrat = new QHBoxLayout;
    dohrat->addWidget(framework::tlacitkoAkce(acDohrat, this, QStringLiteral("btDohrat")));
    dohrat->addWidget(varovani, 1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Složka účetnictví vzdálené firmy"), this));
    layout->addLayout(slozka);
    layout->addWidget(scPocatecniStav);
    layout->addLayout(dohrat);
    layout->addWidget(prehled);
    layout->addWidget(scChyby);
    layout->addLayout(tlacitka);
    resize(560, height());

    connect(acVybratSlozku, &QAction::triggered, this, [this] { framework::guarded([this] { acVybratSlozkuExecute(); }); });
    connect(acDohrat, &QAction::triggered, this, [this] { framework::guarded([this] { acDohratExecute(); }); });
    // QDialog::reject() ends in done(), so leaving by Escape or by the button still saves the
    // folder.
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // The default chooser is installed here because acVybratSlozkuExecute() calls m_vyber without
    // testing it; an empty std::function would throw.
    m_vyber = [](QWidget *rodic, const QString &text, const QString &start) {
        return QFileDialog::getExistingDirectory(rodic, text, start);
    };
}

QString TForm52::firmaIni() const
{
    return io::resolvePath(io::joinPath(m_firma.ucet(), QStringLiteral("Firma.ini")));
}

void TForm52::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm52::FormShow()
{
    framework::vzhled(this);
    // With nothing stored yet, the field starts at the user's home folder.
    scSlozka->setText(io::IniFile(firmaIni()).readString(kSekce, kKlic, QDir::toNativeSeparators(QDir::homePath())));
    scPocatecniStav->setChecked(false);
    setWindowTitle(QStringLiteral("Dohrání účetních položek z jiného počítače - ") + m_firma.hlavicka);
    for (QLabel *l : {lbPocet, lbMD, lbDal})
        l->setText(QStringLiteral("---"));
    scSlozka->setFocus();
}

void TForm52::FormClose()
{
    // A failed save is only logged, so an unwritable Firma.ini cannot keep the dialog from
    // closing.
    if (const io::Status s = io::IniFile(firmaIni()).writeString(kSekce, kKlic, scSlozka->text()); !s)
        qWarning("%s", qPrintable(s.error()));
}

void TForm52::done(int r)
{
    // Saved before the base class hides the dialog and reports its result, while the field still
    // belongs to an open form.
    FormClose();
    QDialog::done(r);
}

void TForm52::acVybratSlozkuExecute()
{
    QString s = m_vyber(this, QStringLiteral("Výběr složky vzdálené firmy.\n\nSložka obsahuje podsloužky Ucet, Mzdy, Inv_maj,..."),
                        io::mapWindowsPath(scSlozka->text()));
    // A cancelled choice keeps the folder already in the field.
    if (s.isEmpty())
        return;
    // Trailing separators of either kind are cut, so "/data/firma//" becomes "/data/firma"; the
    // size test keeps a lone "/" from turning into an empty path.
    while (s.size() > 1 && (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))))
        s.chop(1);
    scSlozka->setText(QDir::toNativeSeparators(s));
}

void TForm52::acDohratExecute()
{
    // The old totals are cleared first, so a run that fails or is declined leaves dashes and not
    // the numbers of an earlier merge.
    for (QLabel *l : {lbPocet, lbMD, lbDal})
        l->setText(QStringLiteral("---"));
    ParametryDohrani p;
    p.slozkaFirmy = m_firma.slozka;
    p.rok = m_firma.rok;
    p.vzdalenaSlozka = io::mapWindowsPath(scSlozka->text().trimmed());
    p.pocatecniStavy = scPocatecniStav->isChecked();
    PrubehDohrani prubeh;
    // Without this callback every question of the merge would count as answered no. The two test
    // hooks stay unset.
    prubeh.dotaz = [](const QString &otazka) { return framework::dotaz(otazka); };
    const io::Result<VysledekDohrani> v = dohraj(p, prubeh);
    if (!v) {
        ui::warning(v.error());
        return;
    }
    // Declining is not an error: the form stays open without a message and the dashes remain.
    if (v->zruseno)
        return;
    lbPocet->setText(QString::number(v->pocet));
    lbMD->setText(framework::format_castky(v->md));
    lbDal->setText(framework::format_castky(v->dal));
    // Rows left in the other journal are reported before the closing message; an empty text means
    // there is nothing to tell.
    if (const QString zustalo = textZustalo(v->zustalo); !zustalo.isEmpty())
        ui::information(zustalo);
    ui::information(QStringLiteral("Hotovo"));
}

} // namespace ledger::yearend
