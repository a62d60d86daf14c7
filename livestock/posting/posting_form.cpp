/*
 * Runs the monthly posting from one dialog. Opening it lends the window the caller's company data
 * for the length of the modal loop; the button is enabled by a valid month and leads to a fixed
 * sequence: check the prescriptions, compute the lines, preview them, ask, post, preview the
 * document. Errors in the prescriptions or lines fill the list and keep the window open, while a
 * refusal, a failed write or a finished posting closes it. Stage texts from the computing and
 * writing code reach the label through callbacks.
 */
#include "livestock/posting/posting_form.h"

#include "framework/base/calendar.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/preview_window.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "livestock/posting/posting_prints.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace livestock {

namespace zu = zuctovani;

TForm30::TForm30(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm30"));
    setWindowTitle(QStringLiteral("Zúčtování zvířat"));
    Edit1 = new framework::TklEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    framework::filtrujCelaCisla(Edit1, 2);
    Edit1->setMaxLength(2);
    Edit2 = new framework::TklEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    framework::filtrujCelaCisla(Edit2, 8);
    Edit2->setMaxLength(8);
    auto volba = [this](const char *jmeno, const char *text) {
        auto *b = new QRadioButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        return b;
    };
    RadioButton1 = volba("RadioButton1", "sumárně");
    RadioButton2 = volba("RadioButton2", "položkově");
    RadioButton3 = volba("RadioButton3", "sumárně");
    RadioButton4 = volba("RadioButton4", "položkově");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Label6 = new QLabel(QStringLiteral("Účetnictví se vede na tomto počítači."), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label20 = new QLabel(this);
    Label20->setObjectName(QStringLiteral("Label20"));
    Label20->hide();
    lbNelze = new QLabel(QStringLiteral("Nelze pokračovat !!!"), this);
    lbNelze->setObjectName(QStringLiteral("lbNelze"));
    lbNelze->hide();
    Button3 = new QPushButton(QStringLiteral("Proveď"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setEnabled(false);

    auto *zadani = new QGridLayout;
    zadani->addWidget(new QLabel(QStringLiteral("Měsíc zúčtování"), this), 0, 0);
    zadani->addWidget(Edit1, 0, 1);
    zadani->addWidget(new QLabel(QStringLiteral("Doklad"), this), 1, 0);
    zadani->addWidget(Edit2, 1, 1);
    // Adding the buttons to this layout reparents them from the dialog to g.
    auto skupina = [this](const char *titul, QRadioButton *a, QRadioButton *b) {
        auto *g = new QGroupBox(QString::fromUtf8(titul), this);
        auto *l = new QHBoxLayout(g);
        l->addWidget(a);
        l->addWidget(b);
        return g;
    };
    auto *protokol = new QGroupBox(QStringLiteral("Protokol o chybách"), this);
    auto *protokolLayout = new QVBoxLayout(protokol);
    protokolLayout->addWidget(ListBox1);
    protokolLayout->addWidget(lbNelze);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(zadani);
    hlavni->addWidget(skupina("Měsíční odpisy u HIMu účtovat", RadioButton1, RadioButton2));
    hlavni->addWidget(skupina("Přírustky účtovat", RadioButton3, RadioButton4));
    // Checked only once each pair has its own box: under one parent the four are one exclusive set.
    RadioButton1->setChecked(true);
    RadioButton3->setChecked(true);
    hlavni->addWidget(protokol);
    hlavni->addWidget(Label20);
    hlavni->addWidget(Label6);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button3);
    tlacitka->addStretch();
    hlavni->addLayout(tlacitka);

    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    connect(acZpet, &QAction::triggered, this, [this] { acZpetExecute(); });
    // Button3Click rethrows what the run throws, so the call goes through guarded and the
    // exception does not pass straight into Qt's signal code.
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
}

// The pointer is valid just while the modal dialog runs and is cleared afterwards. Month and
// document are left as typed, and since unchanged text sends no signal, Edit1Change is called here
// to set the button.
void TForm30::otevri(PredaniZvirat &predani)
{
    m_predani = &predani;
    framework::vzhled(this);
    Label6->setText(predani.informace.isEmpty() ? QStringLiteral("Účetnictví se vede na tomto počítači.") : predani.informace);
    ListBox1->clear();
    lbNelze->hide();
    Label20->hide();
    Edit1Change();
    Edit1->setFocus();
    ui::execDialog(*this);
    m_predani = nullptr;
}

void TForm30::Edit1Change()
{
    // Empty text fails the conversion and disables the button, as do 0 and 13; 7 and 07 both
    // enable it.
    bool cislo = false;
    const int mesic = Edit1->text().trimmed().toInt(&cislo);
    Button3->setEnabled(cislo && mesic >= 1 && mesic <= 12);
}

void TForm30::acZpetExecute()
{
    reject();
}

void TForm30::etapa(const QString &text)
{
    Label20->setText(text);
    Label20->show();
    // The run blocks the event loop, so without this the label would not repaint between stages.
    // Waiting clicks are delivered too, which is why Button3Click disables its button before the
    // first stage.
    QApplication::processEvents();
}

void TForm30::Button3Click()
{
    // The method is public and can be called without a click, so the button's own state is checked
    // again; outside otevri there is no company to work on.
    if (!Button3->isEnabled() || !m_predani)
        return;
    if (Edit2->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Nezadali jste číslo účetního dokladu."));
        Edit2->setFocus();
        return;
    }
    Button3->setEnabled(false);
    lbNelze->hide();
    ListBox1->clear();
    bool zavrit = false;
    try {
        zavrit = proved();
    } catch (...) {
        Label20->hide();
        Edit1Change();
        throw;
    }
    Label20->hide();
    Edit1Change();
    // A filled list outranks the return value: the user must see the errors, so the window
    // remains.
    if (ListBox1->count() > 0) {
        lbNelze->show();
        return;
    }
    if (zavrit)
        accept();
}

// Returns false on just two exits, faulty prescriptions and errors while computing, both with the
// list filled. Declining the question and a failed write return true, because their message box
// has already told the user.
bool TForm30::proved()
{
    const StavZvirat &stav = m_predani->stav;
    const int mesic = Edit1->text().trimmed().toInt();
    const int rok = stav.firma.rok;

    etapa(QStringLiteral("Kontroluji  zadané  účetní  předpisy."));
    {
        // This connection is confined to the check; spocitej_podklady opens its own on the same
        // folder.
        db::Database zvirata(stav.dir_zvirata);
        const QStringList chyby = zu::kontrola_predpisu(zvirata);
        if (!chyby.isEmpty()) {
            ListBox1->addItems(chyby);
            return false;
        }
    }
    zu::Volby v;
    v.mesic = mesic;
    v.rok = rok;
    v.odpisyPolozkove = RadioButton2->isChecked();
    v.prirustkyPolozkove = RadioButton4->isChecked();
    v.pohyb_prirustku = stav.rid_zvir.pohyb_prirustku;
    v.pohyb_povyseni = stav.rid_zvir.pohyb_povyseni;
    // The work table goes when this object does, whatever the outcome.
    zu::Podklady podklady = zu::spocitej_podklady(stav.dir_zvirata, v, [this](const QString &t) { etapa(t); });
    if (!podklady.chyby.isEmpty()) {
        ListBox1->addItems(podklady.chyby);
        return false;
    }
    Label20->hide();
    const auto zaklad = zu::tisk_podkladu(podklady, stav.ciselniky, stav.firma.udaje, rok,
                                          QStringLiteral("PODKLADY  PRO  ZÚČTOVÁNÍ  ZVÍŘAT  -  ")
                                              + framework::nazev_mesice(mesic, rok));
    zaklad->preview();
    // The question is about the preview: it stands over it, or the preview's window covers it.
    QWidget *nahled = framework::FUsrPrev() && framework::FUsrPrev()->isVisible() ? framework::FUsrPrev()
                                                                                  : static_cast<QWidget *>(this);
    const QString titul = QStringLiteral("Zaúčtování zvířat");
    const auto zprava = [&](const QString &text) {
        ui::showBox({ui::BoxKind::Information, titul, text, QMessageBox::Ok, QMessageBox::Ok, nahled});
    };
    // The write comes after this question, so a refusal needs no undoing.
    if (!framework::dotaz(nahled, QStringLiteral("Zaúčtovat hodnoty podle předchozí sestavy?"), titul)) {
        zprava(QStringLiteral("Hodnoty nebyly zaúčtovány, do účetnictví nebylo nic zapsáno."));
        return true;
    }

    zu::PrubehZapisu prubeh;
    prubeh.etapa = [this](const QString &t) { etapa(t); };
    prubeh.poRadku = m_poRadku;
    // Text that is not a number becomes document 0; the field takes eight characters at most, so
    // the largest number, 99999999, fits a qint32.
    const zu::ZadaniZapisu z{stav.dir_ucetnictvi, mesic, rok, qint32(Edit2->text().trimmed().toInt())};
    // Posts the same lines the user has just seen; they are not computed again after the answer.
    const io::Result<zu::VysledekZapisu> zapis = zu::zapis_do_ucetnictvi(z, podklady.radky, prubeh);
    Label20->hide();
    if (!zapis) {
        zprava(zapis.error());
        return true;
    }
    db::Database ucet(stav.dir_ucetnictvi);
    const auto doklad = zu::tisk_dokladu(ucet, zapis.value(), stav.firma.udaje, rok, mesic, Edit1->text());
    doklad->preview();
    return true;
}

void registrujZuctovaniZvirat()
{
    // Created on first use and kept for the run.
    registrujOknoZvirat(QStringLiteral("acZuctovaniMesicnichPohybu"), [](QWidget *parent, PredaniZvirat &predani) {
        // QPointer turns null when the parent deletes the window, so a dead dialog is not reused.
        // A different parent gets a new one, and with it empty fields.
        static QPointer<TForm30> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm30(parent);
        okno->otevri(predani);
    });
}

} // namespace livestock
