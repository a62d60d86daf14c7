/*
 * Runs the month's pay calculation from a dialog and shows its totals or its errors. The
 * registered action checks the month, sets up the payslip table and opens the window through
 * otevri(), which puts it back to its starting state. Button2Click() gathers the input and runs
 * the calculation in the same thread; progress calls keep the window alive and carry the request
 * to stop. m_bezi marks a run in progress and m_preruseni asks it to end, and done() uses both so
 * that the window cannot close under a running calculation. The result stays in m_vysledek until
 * closing, when the follow-up step receives it.
 */
#include "payroll/payslip/pay_form.h"

#include "framework/base/calendar.h"
#include "framework/base/globals.h"
#include "framework/base/numbers.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/averages/payslip_browse_form.h"
#include "payroll/app/windows.h"
#include "payroll/tables/month_tables.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

QString kc(double castka) { return framework::cislo_na_text(0, 2, castka) + QStringLiteral(" Kč"); }

} // namespace

TForm21::TForm21(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm21"));
    framework::setHelpFile(this, QStringLiteral("mz_vypocet_vyplat"));
    setWindowTitle(QStringLiteral("Výpočet výplat"));
    Label1 = new QLabel(this);
    auto *lbDnyText = new QLabel(QStringLiteral("Počet pracovních dní včetně svátků"), this);
    lbDny = new QLabel(this);
    lbPracovnik = new QLabel(this);
    lbZaporne = new QLabel(QStringLiteral("Povolují se záporné výplaty"), this);
    lbNelze = new QLabel(QStringLiteral("Nelze pokračovat"), this);
    lbNelze->setStyleSheet(QStringLiteral("color: red"));
    ProgressBar1 = new QProgressBar(this);
    Button2 = new QPushButton(QStringLiteral("Zpracuj výplaty"), this);
    Button3 = new QPushButton(QStringLiteral("Přerušit"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Prohlížet záporné výplaty"), this);
    scChyby = new QListWidget(this);

    Panel2 = new QFrame(this);
    static_cast<QFrame *>(Panel2)->setFrameShape(QFrame::StyledPanel);
    lbNadpis = new QLabel(Panel2);
    auto *panel = new QGridLayout(Panel2);
    panel->addWidget(new QLabel(QStringLiteral("ZÁKLADNÍ  MZDOVÉ  HODNOTY"), Panel2), 0, 0, 1, 2);
    panel->addWidget(lbNadpis, 1, 0, 1, 2);
    // Adds a caption and an amount to row r. The pointer is passed by reference, so the new label
    // is stored straight in the member named in the call.
    auto radek = [&](int r, const QString &text, QLabel *&hodnota) {
        panel->addWidget(new QLabel(text, Panel2), r, 0);
        hodnota = new QLabel(Panel2);
        hodnota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        panel->addWidget(hodnota, r, 1);
    };
    radek(2, QStringLiteral("Hrubé mzdy:"), lbHrube);
    radek(3, QStringLiteral("Sociální dávky:"), lbDavky);
    radek(4, QStringLiteral("Naturální mzda:"), lbNaturalni);
    panel->addWidget(new QLabel(QStringLiteral("ORGANIZACE BUDE PLATIT:"), Panel2), 5, 0, 1, 2);
    radek(6, QStringLiteral("Sociální pojištění:"), lbSocialni);
    radek(7, QStringLiteral("Zdravotní pojištění:"), lbZdravotni);

    auto *dny = new QHBoxLayout;
    dny->addWidget(lbDnyText);
    dny->addWidget(lbDny);
    dny->addStretch(1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(Button3);
    tlacitka->addWidget(BitBtn1);
    tlacitka->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(dny);
    layout->addWidget(lbZaporne);
    layout->addWidget(lbPracovnik);
    layout->addWidget(ProgressBar1);
    layout->addLayout(tlacitka);
    layout->addWidget(lbNelze);
    layout->addWidget(scChyby, 1);
    layout->addWidget(Panel2);
    resize(560, 520);
    // The table copies the pointers as they are now, so a widget must be created above before it
    // is listed here.
    const std::pair<QWidget *, const char *> jmena[] = {
        {Label1, "Label1"},   {lbDny, "lbDny"},       {lbPracovnik, "lbPracovnik"}, {lbZaporne, "lbZaporne"},
        {lbNelze, "lbNelze"}, {lbNadpis, "lbNadpis"}, {lbHrube, "lbHrube"},         {lbDavky, "lbDavky"},
        {lbNaturalni, "lbNaturalni"}, {lbSocialni, "lbSocialni"}, {lbZdravotni, "lbZdravotni"},
        {ProgressBar1, "ProgressBar1"}, {Button2, "Button2"}, {Button3, "Button3"}, {BitBtn1, "BitBtn1"},
        {scChyby, "scChyby"}, {Panel2, "Panel2"}};
    for (const auto &[w, jmeno] : jmena)
        w->setObjectName(QString::fromLatin1(jmeno));

    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    // Needs no guard like its neighbours, as the handler only sets a flag.
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { framework::guarded([this] { BitBtn1Click(); }); });
}

TForm21::~TForm21() = default;

void TForm21::otevri(StavMezd &stav, bool zaporneDovoleny)
{
    // Only the address is kept, so the caller's state must live as long as the window uses it.
    m_stav = &stav;
    framework::vzhled1(this);
    const int mesic = stav.kontext.aktivniMesic;
    const QString nazev = framework::nazev_mesice(mesic, stav.firma.rok);
    Label1->setText(nazev);
    lbNadpis->setText(QStringLiteral("Základní mzdové hodnoty  -  ") + nazev);
    // Counts Monday to Friday by the day of the week alone, so public holidays are included, as
    // the caption says. A 30-day month that begins on a Monday has 22.
    int vsedni = 0;
    for (int d = 1; d <= framework::dni_mesice(mesic, stav.firma.rok); ++d)
        vsedni += QDate(stav.firma.rok, mesic, d).dayOfWeek() <= 5 ? 1 : 0;
    lbDny->setText(QString::number(vsedni));
    // The label also stores the permission: Button2Click() reads it back from the label's
    // visibility.
    lbZaporne->setVisible(zaporneDovoleny);
    lbPracovnik->clear();
    scChyby->clear();
    scChyby->hide();
    lbNelze->hide();
    Panel2->hide();
    Button2->setEnabled(true);
    Button2->show();
    Button3->hide();
    ProgressBar1->hide();
    // Drops the result of the previous opening; otherwise done() would pass it on again when the
    // window is closed without a run.
    m_vysledek = {};
    db::Database mzdy(stav.dir_mzdy());
    BitBtn1->setVisible(mzdy.tableExists(QStringLiteral("Zaporna")));
}

void TForm21::Button2Click()
{
    // Cleared at each start, or a stop requested earlier would end the new run at its first
    // progress call.
    m_preruseni = false;
    Button2->setEnabled(false);
    Button3->show();
    BitBtn1->hide();
    scChyby->clear();
    scChyby->hide();
    Panel2->hide();
    VstupVypoctu vstup;
    vstup.kontext = m_stav->kontext;
    // The year is taken from the company and replaces the one in the copied context; the shared
    // state itself is not changed.
    vstup.kontext.rok = m_stav->firma.rok;
    vstup.ridici = m_stav->rid_mzdy;
    vstup.legislativa = m_stav->legislativa;
    vstup.nejde = cti_nejde_do_pojisteni(m_stav->dir_mzdy()); // the settings may have changed them since the opening
    // isVisibleTo tells whether the label was hidden by itself, whatever the state of the dialog,
    // which isVisible would mix in.
    vstup.zaporneDovoleny = lbZaporne->isVisibleTo(this);
    RizeniVypoctu rizeni;
    // Yes is the default: a signed declaration gives the part month's credits.
    rizeni.dotaz = [](const QString &otazka) {
        // Anything but Yes counts as No.
        return ui::showBox({ui::BoxKind::Question, QStringLiteral(" "), otazka, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Yes})
               == QMessageBox::Yes;
    };
    // Called by the calculation for an employee; a return of false asks it to stop.
    rizeni.prubeh = [this](QChar pruchod, int cislo, int pozice, int pocet) {
        lbPracovnik->setText(QStringLiteral("%1: Pracovník %2").arg(pruchod).arg(cislo));
        // The total comes with the call, so the range is set anew and follows a pass with another
        // number of employees.
        ProgressBar1->setRange(0, pocet);
        ProgressBar1->setValue(pozice);
        ProgressBar1->show();
        // The calculation holds the thread of the window, so clicks on "Přerušit" and attempts to
        // close are handled only here. They set m_preruseni, which the next line reads.
        QApplication::processEvents();
        return !m_preruseni;
    };
    db::Database mzdy(m_stav->dir_mzdy());
    // Set only around the calculation. Until it is cleared, done() refuses to close the window.
    m_bezi = true;
    try {
        m_vysledek = proved_vypocet_vyplat(mzdy, vstup, rizeni);
    } catch (...) {
        // An exception must clear the flag too, or the window could never be closed. The buttons
        // return to their state before the run, and the exception goes on to the guard around the
        // click.
        m_bezi = false;
        Button2->setEnabled(true);
        Button3->hide();
        ProgressBar1->hide();
        lbPracovnik->clear();
        throw;
    }
    m_bezi = false;
    lbPracovnik->clear();
    // Comes after m_bezi is cleared, because reject() ends in done(), which would otherwise keep
    // the window open.
    if (m_vysledek.prerusen) {
        reject();
        return;
    }
    ProgressBar1->hide();
    Button2->hide();
    Button3->hide();
    // An empty error list is what counts as success: only then are the totals shown, and the
    // window stays open with them.
    if (m_vysledek.chyby.isEmpty()) {
        const SouhrnVypoctu &s = m_vysledek.souhrn;
        lbHrube->setText(kc(s.hrube));
        lbDavky->setText(kc(s.davky));
        lbNaturalni->setText(kc(s.naturalni));
        lbSocialni->setText(kc(s.socialniOrganizace));
        lbZdravotni->setText(kc(s.zdravotniOrganizace));
        Panel2->show();
        return;
    }
    scChyby->addItems(m_vysledek.chyby);
    scChyby->show();
    // The button to browse negative payslips appears only if this run created their table.
    BitBtn1->setVisible(m_vysledek.zapornaVytvorena);
    lbNelze->show();
}

// Nothing stops at once; the run ends when its next progress call returns false.
void TForm21::Button3Click() { m_preruseni = true; }

void TForm21::BitBtn1Click() { prohlizej_zaporne_vyplaty(this, m_stav->dir_mzdy(), m_stav->firma.hlavicka); }

// Reached by Escape and the close button as well as by reject(), since QDialog leads them all
// here.
void TForm21::done(int r)
{
    if (m_bezi) {
        m_preruseni = true; // closing during a run stops it; the run leaves no payslips
        // The window stays open for now; Button2Click() closes it once the calculation has
        // returned as interrupted.
        return;
    }
    // Without otevri() there is no state and nothing to finish. After an opening without a run the
    // follow-up step receives an empty result.
    if (m_stav) {
        db::Database mzdy(m_stav->dir_mzdy());
        po_zavreni_vypoctu(mzdy, m_stav->kontext.aktivniMesic, m_vysledek);
        // The sizes differ when the errors are not just the negative payslips, for example 3
        // errors with 2 negative ones.
        if (!m_vysledek.chyby.isEmpty() && m_vysledek.chyby.size() != m_vysledek.zaporne.size())
            lbNelze->hide();
    }
    Panel2->hide();
    QDialog::done(r);
}

void registrujVypocetVyplat()
{
    // The checks run from the cheapest to the one that replaces data, and each return leaves
    // before the window is opened.
    registrujOknoMezd(QStringLiteral("acVypocetVyplat"), [](QWidget *parent, StavMezd &stav) {
        const int rok = stav.firma.rok;
        const QString nastaveni = QDir(stav.dir_mzdy()).filePath(QStringLiteral("Nastaveni.ini"));
        // The question about the holiday recalculation appears only when the payroll year is the
        // current calendar year and its flag is not set. The conditions are tested from left to
        // right, so the user is asked last.
        if (rok == io::Clock::today().year()
            && !framework::cti_ini_bool(nastaveni, QStringLiteral("dovolena%1").arg(rok), QStringLiteral("proveden_prepocet"), false)
            && !framework::dotaz(QStringLiteral("U pracovníků jste neprovedli jednorázový přepočet nároku na dovolenou "
                                                "(tlačítko u seznamu pracovníků).\rOpravdu chcete pokračovat?")))
            return;
        const int mesic = stav.kontext.aktivniMesic;
        db::Database mzdy(stav.dir_mzdy());
        // Without the month's gross wages there is nothing to calculate, so this stops the action
        // before the payslip table is touched.
        if (!mzdy.tableExists(hrube(mesic))) {
            ui::information(QStringLiteral("Za měsíc %1 nejsou pořízeny hrubé mzdy.\r\n\r\nNelze zpracovat výplaty.\r\n"
                                           "Hrubé mzdy měsíce pořídíte v okně „Hrubé mzdy a náhrady“.")
                                .arg(framework::nazev_mesice(mesic, stav.firma.rok)));
            return;
        }
        // An existing payslip table means the month was already calculated. It is set up again,
        // with 2 as the last argument, only after the user agrees; a No leaves the earlier
        // payslips as they are. A month without the table gets 1 and no question.
        if (mzdy.tableExists(listina(mesic))) {
            if (!framework::dotaz(QStringLiteral("V měsíci %1 byly výplaty již zpracovány.\r\n").arg(mesic)
                                      + QStringLiteral("Zrušit původní výplaty a provést nový výpočet?"),
                                  QStringLiteral("Opakovaný výpočet výplat")))
                return;
            zaloz_vyplatni_listinu(mzdy, mesic, 2);
        } else {
            zaloz_vyplatni_listinu(mzdy, mesic, 1);
        }
        // The list of insurers is read again from this month's database before the window gets the
        // state.
        stav.seznamy.Nacti_pojistovny(mzdy);
        // A window left from an earlier opening is used again; only direct children are searched,
        // so one that belongs to a nested window is not taken. otevri() clears what the last use
        // left.
        TForm21 *okno = parent ? parent->findChild<TForm21 *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!okno)
            okno = new TForm21(parent);
        // The permission for negative payslips is read at each opening, so a change made since the
        // last one takes effect.
        okno->otevri(stav, povoleny_zaporne_vyplaty(mzdy));
        ui::execDialog(*okno);
    });
}

} // namespace payroll
