/*
 * Builds and runs the export dialog: it collects the folder, the database file, an optional new
 * password and the ticked tables, and hands them to the functions of exportdat. Check boxes are
 * generated from polozkyExportu, and their object names are the keys by which spustExport finds
 * the chosen items. Showing the dialog loads the two paths from the ini file and closing it saves
 * them. The export runs on the interface thread and processes events as it goes, so m_bezi blocks
 * closing and a second start until it ends.
 */
#include "service/export/export_form.h"

#include "service/export/export_run.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/store/passwords.h"
#include "framework/ui/guard.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

namespace {
const QString kSekce = QStringLiteral("export");
}

// Creates the widgets first, then the actions, then the layouts. The actions must exist before
// tlacitkoAkce makes buttons for them, and m_rokLabel before a change of the folder text can reach
// scSlozkaChange.
TExportDat::TExportDat(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportDat"));
    setWindowTitle(QStringLiteral("ExportDat"));

    m_fbSoubor = new QLineEdit(this);
    m_fbSoubor->setObjectName(QStringLiteral("scFbSoubor"));
    m_slozka = new QLineEdit(this);
    m_slozka->setObjectName(QStringLiteral("scSlozka"));
    m_rokLabel = new QLabel(this);
    m_rokLabel->setObjectName(QStringLiteral("lbRok"));
    m_heslo = new QLineEdit(this);
    m_heslo->setObjectName(QStringLiteral("edHeslo"));
    m_heslo->setEchoMode(QLineEdit::Password);
    m_tabulka = new QLabel(this);
    m_tabulka->setObjectName(QStringLiteral("lbTabulka"));
    m_tabulka->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_zaloz = framework::pridejAkci(this, QStringLiteral("acZalozDatabazi"), QStringLiteral("Založ databázi"));
    m_export = framework::pridejAkci(this, QStringLiteral("acExport"), QStringLiteral("Export"));
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(m_zaloz, &QAction::triggered, this, [this] { framework::guarded([this] { acZalozDatabaziExecute(); }); });
    connect(m_export, &QAction::triggered, this, [this] { framework::guarded([this] { acExportExecute(); }); });
    connect(zpet, &QAction::triggered, this, [this] { acZpetExecute(); });
    connect(m_slozka, &QLineEdit::textChanged, this, [this] { scSlozkaChange(); });

    // The boxes by group; the run order is the logic's list, not this layout.
    QMap<QString, QVBoxLayout *> skupiny;
    // These names are both the headings and the lookup keys for the items' groups, so they have to
    // match the texts in polozkyExportu letter for letter.
    const QStringList poradi{QStringLiteral("Účetnictví"), QStringLiteral("Faktury"), QStringLiteral("Majetek"),
                             QStringLiteral("Zvířata"), QStringLiteral("Mzdy"), QStringLiteral("Zásoby")};
    auto *mrizka = new QGridLayout;
    for (int i = 0; i < poradi.size(); ++i) {
        auto *sloupec = new QVBoxLayout;
        auto *nadpis = new QLabel(poradi[i], this);
        QFont f = nadpis->font();
        f.setBold(true);
        nadpis->setFont(f);
        sloupec->addWidget(nadpis);
        skupiny.insert(poradi[i], sloupec);
        mrizka->addLayout(sloupec, 0, i, Qt::AlignTop);
    }
    auto *ridici = new QHBoxLayout;
    // The label's text doubles as a group key in the loop below; changing the wording here means
    // changing it in polozkyExportu as well.
    auto *nadpisRidici = new QLabel(QStringLiteral("Řídící soubory rid_*.idx"), this);
    auto *adresy = new QVBoxLayout;
    for (const exportdat::PolozkaExportu &p : exportdat::polozkyExportu()) {
        auto *box = new QCheckBox(p.popis, this);
        box->setObjectName(p.box);
        // A box whose table cannot be exported yet (and the group-movement box) is never ticked.
        box->setEnabled(p.spust != nullptr);
        m_boxy.insert(p.box, box);
        // An item without a group goes beside the path fields, one of the control-file group into
        // the bottom row, the rest into their column. The column lookup returns a null pointer for
        // an unknown group, so a new group must be added to poradi before an item uses it.
        if (p.skupina.isEmpty())
            adresy->addWidget(box);
        else if (p.skupina == nadpisRidici->text())
            ridici->addWidget(box);
        else
            skupiny.value(p.skupina)->addWidget(box);
    }
    // The stretch takes up spare height, so that shorter columns keep their boxes together at the
    // top.
    for (QVBoxLayout *s : std::as_const(skupiny))
        s->addStretch();

    auto *horni = new QGridLayout;
    horni->addWidget(new QLabel(QStringLiteral("Databáze"), this), 0, 0);
    horni->addWidget(m_fbSoubor, 0, 1);
    horni->addWidget(framework::tlacitkoAkce(m_zaloz, this), 0, 2);
    horni->addWidget(new QLabel(QStringLiteral("Složka s daty Z7"), this), 1, 0);
    horni->addWidget(m_slozka, 1, 1);
    horni->addWidget(m_rokLabel, 1, 2);
    horni->addWidget(new QLabel(QStringLiteral("Heslo"), this), 2, 0);
    horni->addWidget(m_heslo, 2, 1);
    auto *nahore = new QHBoxLayout;
    nahore->addLayout(horni, 1);
    nahore->addLayout(adresy);

    auto *cara = new QFrame(this);
    cara->setFrameShape(QFrame::HLine);
    auto *dolni = new QHBoxLayout;
    dolni->addWidget(m_tabulka, 1);
    dolni->addWidget(framework::tlacitkoAkce(m_export, this, QStringLiteral("btExport")));

    auto *l = new QVBoxLayout(this);
    l->addLayout(nahore);
    l->addLayout(mrizka);
    l->addWidget(cara);
    l->addWidget(nadpisRidici);
    l->addLayout(ridici);
    l->addStretch();
    l->addLayout(dolni);
}

QString TExportDat::nastaveniIni() const { return io::joinPath(framework::globals().DirProgram, QStringLiteral("nastaveni.ini")); }

// Three kinds of input are told apart by form. "C:\Data\FIRMA13" is mapped as a Windows path,
// "FIRMA13" is placed under the data root, and an absolute path such as "/data/FIRMA13" is
// returned as typed, as is an empty text.
QString TExportDat::slozkaDat() const
{
    // A Windows path maps as everywhere; a bare folder name is one of the data root.
    const QString t = m_slozka->text().trimmed();
    if (t.size() >= 2 && t[1] == QLatin1Char(':'))
        return io::mapWindowsPath(t);
    // Backslashes are replaced only in a temporary copy used for the test, so that a path starting
    // with one counts as absolute; joinPath gets the text as typed.
    if (!t.isEmpty() && QDir::isRelativePath(QString(t).replace(QLatin1Char('\\'), QLatin1Char('/'))))
        return io::joinPath(framework::globals().DirDataRoot, t);
    return t;
}

QString TExportDat::instalaceIni() const { return framework::souborInstalace(framework::DirAplikace()); }

void TExportDat::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

// QDialog sends accept, reject and the window's close button through here, so this one test keeps
// the dialog open during a run. The paths are saved on any of these ways out, Cancel included.
void TExportDat::done(int r)
{
    if (m_bezi)
        return;
    FormClose();
    QDialog::done(r);
}

void TExportDat::FormShow()
{
    framework::vzhled(this);
    const io::IniFile ini(nastaveniIni());
    m_slozka->setText(ini.readString(kSekce, QStringLiteral("slozka")));
    // Called directly because setText emits textChanged only when the text differs. With an empty
    // field and no stored folder the signal would not come and the year label would stay blank
    // instead of showing 0.
    scSlozkaChange();
    m_fbSoubor->setText(ini.readString(kSekce, QStringLiteral("fb")));
    m_tabulka->clear();
    m_heslo->clear();
}

void TExportDat::FormClose()
{
    io::IniFile ini(nastaveniIni());
    ini.writeString(kSekce, QStringLiteral("slozka"), m_slozka->text());
    ini.writeString(kSekce, QStringLiteral("fb"), m_fbSoubor->text());
}

void TExportDat::scSlozkaChange()
{
    // The year is taken from the text as typed, not from slozkaDat, and is 0 while the name does
    // not end in two digits.
    m_rok = exportdat::rokZeSlozky(m_slozka->text());
    m_rokLabel->setText(QString::number(m_rok));
}

// Returns whether the caller may go on. An empty field means the stored password is to be used, so
// it counts as success; a failed save shows its error here and stops the caller.
bool TExportDat::ulozZadaneHeslo()
{
    if (m_heslo->text().isEmpty())
        return true;
    const io::Status s = exportdat::ulozHesloSpravce(instalaceIni(), m_heslo->text());
    // Cleared before the result is looked at, so the password does not stay in the field even when
    // saving failed.
    m_heslo->clear();
    if (!s)
        ui::error(s.error());
    return s.ok();
}

void TExportDat::acExportExecute()
{
    if (m_bezi || !ulozZadaneHeslo())
        return;
    // Read after ulozZadaneHeslo, so that a password typed just now is the one used for
    // connecting.
    const io::Result<fb::Settings> server = exportdat::nastaveniServeru(instalaceIni());
    if (!server)
        return ui::error(server.error());
    exportdat::ParametryExportu p;
    p.slozka = slozkaDat();
    p.soubor = m_fbSoubor->text();
    for (auto it = m_boxy.cbegin(); it != m_boxy.cend(); ++it)
        if (it.value()->isChecked())
            p.zaskrtnute.insert(it.key());
    exportdat::Hlaseni h;
    h.tabulka = [this](const QString &t) {
        m_tabulka->setText(t);
        // Painted at once, because the event loop does not get control back until the export
        // returns.
        m_tabulka->repaint();
    };
    h.zpravy = [] { QCoreApplication::processEvents(); };

    // Set before the run starts, since processEvents can deliver a click or Escape in the middle
    // of it. The flag guards the handlers and done(); disabling the actions shows the same state
    // to the user.
    m_bezi = true;
    m_export->setEnabled(false);
    m_zaloz->setEnabled(false);
    bool zapis = false;
    const io::Status s = exportdat::spustExport(p, *server, h, &zapis);
    m_bezi = false;
    m_export->setEnabled(true);
    m_zaloz->setEnabled(true);
    // zapis tells how far the run got: a refusal before the database was opened is shown as
    // information, a failure after that as an error. HOTOVO appears only on success; otherwise the
    // label keeps the last text reported.
    if (!s)
        return zapis ? ui::error(s.error()) : ui::information(s.error());
    m_tabulka->setText(QStringLiteral("HOTOVO"));
}

void TExportDat::acZalozDatabaziExecute()
{
    if (m_bezi || !ulozZadaneHeslo())
        return;
    const io::Result<fb::Settings> server = exportdat::nastaveniServeru(instalaceIni());
    if (!server)
        return ui::error(server.error());
    const io::Status s = exportdat::zalozDatabazi(m_fbSoubor->text(), *server);
    if (!s)
        ui::error(s.error());
}

void TExportDat::acZpetExecute()
{
    // reject leads to done(), which saves the paths before closing.
    if (!m_bezi)
        reject();
}

} // namespace service
