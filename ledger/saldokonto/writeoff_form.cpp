/*
 * Runs the dialog for clearing small invoice differences, from the typed entries to the posted
 * batch. Finishing an edit, changing the date or showing the dialog repeats the check, which lists
 * the reasons against a run and enables the run action only when there are none. The run checks
 * once more, loads the subledger, picks the candidates and posts them; the dialog is accepted only
 * after a success. nastavFirmu() has to come before the dialog is shown, because the check reads
 * the control file of that company.
 */
#include "ledger/saldokonto/writeoff_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/saldokonto/subledger_query.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::saldokonto {

namespace {
// cislic limits the length but not the value: a two-digit month can still read 13, which is left
// to kontrola_zadani().
QLineEdit *pole(QWidget *okno, const char *jmeno, int cislic)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QLatin1String(jmeno));
    e->setMaxLength(cislic);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

QLabel *popis(QWidget *okno, const QString &text)
{
    return new QLabel(text, okno);
}
} // namespace

TForm73::TForm73(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form73"));
    setWindowTitle(QStringLiteral("Dorovnání saldokonta"));
    Edit1 = pole(this, "Edit1", 3);
    Edit2 = pole(this, "Edit2", 3);
    // Three digits without decimals, so the largest difference that can be typed is 999.
    Edit3 = pole(this, "Edit3", 3);
    Edit4 = pole(this, "Edit4", 2);
    Edit5 = pole(this, "Edit5", 3);
    Edit6 = pole(this, "Edit6", 3);
    Edit7 = pole(this, "Edit7", 2);
    Edit8 = pole(this, "Edit8", 3);
    // Eight digits keep the document number within an int: 99999999 is below 2147483647.
    Edit9 = pole(this, "Edit9", 8);
    DateTimePicker1 = new framework::DatumBox(io::Clock::today(), this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    scChyby->setReadOnly(true);
    scChyby->setMaximumHeight(90);

    auto *g = new QGridLayout;
    // Counts the grid rows. The last widget of a row raises it, so anything added to a row must go
    // before that widget.
    int r = 0;
    g->addWidget(popis(this, QStringLiteral("Požaduji dorovnat:  SU")), r, 0);
    g->addWidget(Edit1, r, 1);
    g->addWidget(popis(this, QStringLiteral("AU")), r, 2);
    g->addWidget(Edit2, r++, 3);
    g->addWidget(popis(this, QStringLiteral("Nezadáte-li žádný údaj, dorovnají se všechny saldokontové účty.")), r++, 0, 1, 4);
    g->addWidget(popis(this, QStringLiteral("Nezadáte-li u SU analytický účet,  dorovnají se všechny AU zadaného SU.")),
                 r++, 0, 1, 4);
    g->addWidget(popis(this, QStringLiteral("Maximální diference pro dorovnání")), r, 0);
    g->addWidget(Edit3, r++, 1);
    g->addWidget(popis(this, QStringLiteral("Dorovnání se bude účtovat ")), r++, 0, 1, 4);
    g->addWidget(popis(this, QStringLiteral("Měsíc")), r, 0);
    g->addWidget(Edit4, r++, 1);
    g->addWidget(popis(this, QStringLiteral("SU-AU")), r, 0);
    g->addWidget(Edit5, r, 1);
    // Column 3 puts this entry under Edit2, although column 2 stays empty in this row.
    g->addWidget(Edit6, r++, 3);
    g->addWidget(popis(this, QStringLiteral("Středisko")), r, 0);
    g->addWidget(Edit7, r++, 1);
    g->addWidget(popis(this, QStringLiteral("Výkon")), r, 0);
    g->addWidget(Edit8, r++, 1);
    g->addWidget(popis(this, QStringLiteral("Doklad")), r, 0);
    g->addWidget(Edit9, r++, 1);
    g->addWidget(popis(this, QStringLiteral("Zúčtováno")), r, 0);
    g->addWidget(DateTimePicker1, r++, 1);

    acSpustit = framework::pridejAkci(this, QStringLiteral("acSpustit"), QStringLiteral("Spustit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    auto *dole = new QHBoxLayout;
    dole->addWidget(scChyby, 1);
    dole->addWidget(framework::tlacitkoAkce(acSpustit, this, QStringLiteral("btSpustit")));
    dole->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    // Built with this as parent, the outer layout becomes the dialog's own; addLayout() then takes
    // over g and dole, which were made without a parent.
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(dole);

    // The wrapper matters because opening the database and loading the rows happen outside the try
    // block of zauctuj_dorovnani(), so an exception there leaves the handler.
    connect(acSpustit, &QAction::triggered, this, [this] { framework::guarded([&] { acSpustitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // editingFinished comes on Return or on loss of focus and not on each key, so the control file
    // is not read again for every digit.
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        connect(e, &QLineEdit::editingFinished, this, [this] { kontrola_zadani(); });
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, [this] { kontrola_zadani(); });
}

void TForm73::nastavFirmu(const framework::Firma &firma)
{
    m_firma = firma;
}

// The text is passed on as typed, so an empty entry stays distinct from 0; turning it into numbers
// is left to the users of the result.
ZadaniDorovnani TForm73::collect() const
{
    ZadaniDorovnani z;
    z.su = Edit1->text();
    z.au = Edit2->text();
    z.maximum = Edit3->text();
    z.mesic = Edit4->text();
    z.uctovatSu = Edit5->text();
    z.uctovatAu = Edit6->text();
    z.stredisko = Edit7->text();
    z.vykon = Edit8->text();
    z.doklad = Edit9->text();
    z.zuctovano = DateTimePicker1->date();
    return z;
}

QStringList TForm73::kontrola_zadani()
{
    QStringList chyby;
    // Read anew for each check, so a month closed by another program in the meantime is noticed.
    // If the file cannot be read, its error is the only reason listed and keeps the run disabled.
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    // The call below needs its namespace, because this method hides the free function of the same
    // name.
    if (rid)
        chyby = saldokonto::kontrola_zadani(collect(), *rid);
    else
        chyby << rid.error();
    scChyby->setPlainText(chyby.join(u'\n'));
    // The box is greyed out when there is nothing to list. The cursor then goes to the start, so a
    // list taller than the box shows its first reason.
    scChyby->setEnabled(!chyby.isEmpty());
    scChyby->moveCursor(QTextCursor::Start);
    acSpustit->setEnabled(chyby.isEmpty());
    return chyby;
}

void TForm73::acSpustitExecute()
{
    // Checked again because the control file may have changed since the action was enabled.
    if (!kontrola_zadani().isEmpty())
        return;
    const ZadaniDorovnani z = collect();
    // This copy serves the subledger query; the posting reads its own inside the transaction.
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    if (!rid) {
        ui::information(rid.error());
        return;
    }
    db::Database ucet(m_firma.ucet());
    // An empty entry becomes -1, which means no filter, whereas a typed 0 filters for the number
    // 0.
    const int su = z.su.trimmed().isEmpty() ? -1 : z.su.toInt();
    const int au = z.au.trimmed().isEmpty() ? -1 : z.au.toInt();
    const std::vector<KandidatDorovnani> kandidati =
        Nacti_polozky(nacti_saldokonto(ucet, *rid), su, au, z.maximum.toDouble());
    // Stopping here keeps the posting from writing a batch that holds nothing but a closing row.
    if (kandidati.empty()) {
        ui::information(zadnaPolozkaKDorovnani());
        return;
    }
    const io::Result<VysledekDorovnani> v = zauctuj_dorovnani(ucet, m_firma.ucet(), kandidati, z, m_firma.rok);
    // After a failure the dialog stays open with its entries, so they can be changed and run
    // again.
    if (!v) {
        ui::information(v.error());
        return;
    }
    ui::information(zprava_dorovnani(*v));
    accept();
}

// The check on showing sets the list and the run action before anything is typed. With untouched
// entries and a readable control file it finds five reasons: the difference, the month, the
// account, the výkon and the document number are missing.
void TForm73::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    QDialog::showEvent(e);
    kontrola_zadani();
}

} // namespace ledger::saldokonto
