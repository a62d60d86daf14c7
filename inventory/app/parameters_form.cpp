/*
 * Lets the user edit a copy of the inventory control record in a modal dialog. otevri() takes the
 * record in, FormShow() spreads it over the boxes, and collect() builds a new record from them
 * when the user saves. That record goes to the control file first and becomes m_rid only after the
 * write succeeded, so a cancelled or failed save leaves m_rid as it was passed in. The boxes are
 * built once in the constructor and refilled at each opening.
 */
#include "inventory/app/parameters_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace inventory {

namespace {
// toInt() gives 0 for blank or unreadable text, which is how an empty box becomes 0 in the record.
// The cast to qint16 loses nothing, because the boxes read here hold at most two characters.
qint16 cisloZ(const QLineEdit *e)
{
    return qint16(e->text().trimmed().toInt());
}

QLabel *popis(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}
} // namespace

TForm5::TForm5(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *rozsahy = new QGroupBox(QStringLiteral("Rozsahy pohybů a skupin"), this);
    rozsahy->setObjectName(QStringLiteral("GroupBox1"));
    // Column 0 holds the captions, columns 1 and 2 the first from-to pair, column 3 the word
    // between pairs, and columns 4 and 5 the second pair.
    auto *g = new QGridLayout(rozsahy);
    // cislo() makes each box a child of the dialog; adding it to a group's layout later moves it
    // under that group box.
    edVydejOd = cislo(QStringLiteral("edVydejOd"), 2);
    // Object names count from 1 while the arrays count from 0, so edNevyfakturovane[0] is named
    // edNevyfakturovane1. The same holds for the other numbered boxes.
    for (int i = 0; i < 2; ++i)
        edNevyfakturovane[i] = cislo(QStringLiteral("edNevyfakturovane%1").arg(i + 1), 2);
    for (int i = 0; i < 4; ++i)
        edVykony[i] = cislo(QStringLiteral("edVykony%1").arg(i + 1), 2);
    // The six boxes are three from-to pairs in the record's order: 0 and 1 are movement kinds, 2
    // and 3 the first range of material groups, 4 and 5 the second.
    for (int i = 0; i < 6; ++i)
        edFakturace[i] = cislo(QStringLiteral("edFakturace%1").arg(i + 1), 2);
    edPrevodPlus = cislo(QStringLiteral("edPrevodPlus"), 2);
    edPrevodMinus = cislo(QStringLiteral("edPrevodMinus"), 2);
    g->addWidget(popis(QStringLiteral("Od"), rozsahy), 0, 1);
    g->addWidget(popis(QStringLiteral("Do"), rozsahy), 0, 2);
    g->addWidget(popis(QStringLiteral("Výdej od pohybu"), rozsahy), 1, 0);
    g->addWidget(edVydejOd, 1, 1);
    g->addWidget(popis(QStringLiteral("Do nevyfakturovaných dodávek zařadit druh pohybu"), rozsahy), 2, 0);
    g->addWidget(edNevyfakturovane[0], 2, 1);
    g->addWidget(edNevyfakturovane[1], 2, 2);
    g->addWidget(popis(QStringLiteral("Výkony povinně zadávat u pohybů"), rozsahy), 3, 0);
    g->addWidget(edVykony[0], 3, 1);
    g->addWidget(edVykony[1], 3, 2);
    g->addWidget(popis(QStringLiteral("nebo"), rozsahy), 3, 3);
    g->addWidget(edVykony[2], 3, 4);
    g->addWidget(edVykony[3], 3, 5);
    g->addWidget(popis(QStringLiteral("Do fakturace zařadit druhy pohybu"), rozsahy), 4, 0);
    g->addWidget(edFakturace[0], 4, 1);
    g->addWidget(edFakturace[1], 4, 2);
    g->addWidget(popis(QStringLiteral("Do fakturace zařadit mat. skupinu"), rozsahy), 5, 0);
    g->addWidget(edFakturace[2], 5, 1);
    g->addWidget(edFakturace[3], 5, 2);
    g->addWidget(popis(QStringLiteral("nebo"), rozsahy), 5, 3);
    g->addWidget(edFakturace[4], 5, 4);
    g->addWidget(edFakturace[5], 5, 5);
    g->addWidget(popis(QStringLiteral("Druh pohybu pro převod"), rozsahy), 6, 0);
    g->addWidget(popis(QStringLiteral("plus"), rozsahy), 6, 1);
    g->addWidget(edPrevodPlus, 6, 2);
    g->addWidget(popis(QStringLiteral("mínus"), rozsahy), 6, 3);
    g->addWidget(edPrevodMinus, 6, 4);
    cbMajetkove = new QCheckBox(QStringLiteral("Sledování Majetkových účtů podle středisek"), rozsahy);
    cbMajetkove->setObjectName(QStringLiteral("cbMajetkove"));
    cbNakladove = new QCheckBox(QStringLiteral("Sledování Nákladových účtů podle středisek"), rozsahy);
    cbNakladove->setObjectName(QStringLiteral("cbNakladove"));
    g->addWidget(cbMajetkove, 7, 0, 1, 6);
    g->addWidget(cbNakladove, 8, 0, 1, 6);

    auto *indikace = new QGroupBox(QStringLiteral("Text indikace"), this);
    indikace->setObjectName(QStringLiteral("GroupBox2"));
    auto *gi = new QGridLayout(indikace);
    for (int i = 0; i < 4; ++i) {
        edIndikace[i] = new framework::TklEdit(indikace);
        edIndikace[i]->setObjectName(QStringLiteral("edIndikace%1").arg(i + 1));
        // The same limit is applied again in collect(), so a text never goes into the record
        // longer than this.
        edIndikace[i]->setMaxLength(RidZas::kDelkaIndikace);
        cbPovinny[i] = new QCheckBox(QStringLiteral("povinný"), indikace);
        cbPovinny[i]->setObjectName(QStringLiteral("cbPovinny%1").arg(i + 1));
        gi->addWidget(popis(QStringLiteral("Indikace %1").arg(i + 1), indikace), i, 0);
        gi->addWidget(edIndikace[i], i, 1);
        gi->addWidget(cbPovinny[i], i, 2);
    }
    gi->addWidget(popis(QStringLiteral("Údaj Zadávat povinně pouze tam, kde je povinný výkon."), indikace), 4, 0, 1, 3);
    // One digit is enough, as only 0 to 4 is accepted on saving.
    edIndikaceZuctovani = cislo(QStringLiteral("edIndikaceZuctovani"), 1);
    btNahoru = new QToolButton(indikace);
    btNahoru->setObjectName(QStringLiteral("btNahoru"));
    btNahoru->setArrowType(Qt::UpArrow);
    btDolu = new QToolButton(indikace);
    btDolu->setObjectName(QStringLiteral("btDolu"));
    btDolu->setArrowType(Qt::DownArrow);
    auto *zuctovani = new QHBoxLayout;
    zuctovani->addWidget(popis(QStringLiteral("Do účetnictví se přenáší indikace číslo"), indikace));
    zuctovani->addWidget(edIndikaceZuctovani);
    zuctovani->addWidget(btNahoru);
    zuctovani->addWidget(btDolu);
    gi->addLayout(zuctovani, 5, 0, 1, 3);

    auto *zaporne = new QGroupBox(QStringLiteral("Povolení záporných stavů"), this);
    zaporne->setObjectName(QStringLiteral("RadioGroup1"));
    auto *gz = new QHBoxLayout(zaporne);
    // The three buttons share one parent, which is what makes Qt treat them as one exclusive
    // group.
    rbAno = new QRadioButton(QStringLiteral("Ano"), zaporne);
    rbAno->setObjectName(QStringLiteral("rbAno"));
    rbNe = new QRadioButton(QStringLiteral("Ne"), zaporne);
    rbNe->setObjectName(QStringLiteral("rbNe"));
    rbIndividualne = new QRadioButton(QStringLiteral("Individuálně"), zaporne);
    rbIndividualne->setObjectName(QStringLiteral("rbIndividualne"));
    for (QRadioButton *r : {rbAno, rbNe, rbIndividualne})
        gz->addWidget(r);

    auto *disk = new QGroupBox(QStringLiteral("Účetnictví na disku"), this);
    disk->setObjectName(QStringLiteral("GroupBox3"));
    edDisk = new framework::TklEdit(disk);
    edDisk->setObjectName(QStringLiteral("edDisk"));
    edDisk->setMaxLength(1);
    (new QHBoxLayout(disk))->addWidget(edDisk);

    btOk = new QPushButton(QStringLiteral("Uložit"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btStorno = new QPushButton(QStringLiteral("Storno"), this);
    btStorno->setObjectName(QStringLiteral("btStorno"));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(btOk);
    tlacitka->addWidget(btStorno);

    auto *pravy = new QVBoxLayout;
    pravy->addWidget(zaporne);
    pravy->addWidget(disk);
    pravy->addStretch();
    auto *dole = new QHBoxLayout;
    dole->addWidget(indikace);
    dole->addLayout(pravy);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rozsahy);
    layout->addLayout(dole);
    layout->addLayout(tlacitka);

    // textEdited comes only from the user's typing, not from setText(), so replacing the text here
    // does not call this handler again.
    connect(edDisk, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            edDisk->setText(t.toUpper());
    });
    connect(btNahoru, &QToolButton::clicked, this, [this] { posun(1); });
    connect(btDolu, &QToolButton::clicked, this, [this] { posun(-1); });
    connect(btOk, &QPushButton::clicked, this, [this] { framework::guarded([this] { btOkClick(); }); });
    connect(btStorno, &QPushButton::clicked, this, &TForm5::btStornoClick);
    // F2 clicks the button instead of calling the save directly, so it passes through the same
    // check and the same guard.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, btOk, &QPushButton::click);
}

framework::TklEdit *TForm5::cislo(const QString &name, int cislic)
{
    auto *e = new framework::TklEdit(this);
    e->setObjectName(name);
    e->setMaxLength(cislic);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

// The caller's record is not touched; after true it must fetch the new one through rid(). The
// dialog can be opened again for another company, since the record, the folder and the title are
// all set anew here.
bool TForm5::otevri(const RidZas &rid, const QString &zasobyFolder, const QString &popisFirmy)
{
    m_rid = rid;
    m_slozka = zasobyFolder;
    setWindowTitle(QStringLiteral("Nastavení parametrů - ") + popisFirmy);
    // Has to come after m_rid is set, because it fills the boxes from it.
    FormShow();
    return ui::execDialog(*this) == QDialog::Accepted;
}

void TForm5::FormShow()
{
    framework::VzhledGlobal(this);
    Nacti_parametry();
    edVydejOd->setFocus();
}

// Overwrites every box, so nothing typed before a cancelled dialog shows up in the next one. The
// radio buttons lose their exclusivity while they are cleared, because Qt does not let the checked
// button of an exclusive group be unchecked.
void TForm5::Nacti_parametry()
{
    const auto text = [](qint16 v) { return QString::number(v); };
    edVydejOd->setText(text(m_rid.vydej_zacina));
    for (std::size_t i = 0; i < edNevyfakturovane.size(); ++i)
        edNevyfakturovane[i]->setText(text(m_rid.nevyfakturovane_dodavky[i]));
    for (std::size_t i = 0; i < edVykony.size(); ++i)
        edVykony[i]->setText(text(m_rid.povinne_vykony[i]));
    for (std::size_t i = 0; i < edFakturace.size(); ++i)
        edFakturace[i]->setText(text(m_rid.fakturace[i]));
    edPrevodPlus->setText(text(m_rid.prevod_plus));
    edPrevodMinus->setText(text(m_rid.prevod_minus));
    // Only 1 means on. Any other stored value shows as unchecked and is written back as 2, so a 0
    // turns into 2 on saving.
    cbMajetkove->setChecked(m_rid.majetkove_ucty == 1);
    cbNakladove->setChecked(m_rid.nakladove_ucty == 1);
    for (std::size_t i = 0; i < edIndikace.size(); ++i) {
        edIndikace[i]->setText(m_rid.indikace[i]);
        cbPovinny[i]->setChecked(m_rid.indikace_povinna[i]);
    }
    edIndikaceZuctovani->setText(text(m_rid.indikace_ke_zuctovani));
    // No radio button stands for a value other than 1, 2 or 3.
    for (QRadioButton *r : {rbAno, rbNe, rbIndividualne})
        r->setAutoExclusive(false), r->setChecked(false), r->setAutoExclusive(true);
    // The stored choice counts from 1 and the array from 0: 2 picks index 1, which is rbNe. The
    // range test also keeps the index inside the array.
    if (m_rid.zaporny_stav >= 1 && m_rid.zaporny_stav <= 3)
        std::array{rbAno, rbNe, rbIndividualne}[std::size_t(m_rid.zaporny_stav - 1)]->setChecked(true);
    // The upper-casing handler does not run for setText(), so the letter is raised here.
    edDisk->setText(m_rid.kde_je_ucetnictvi.toUpper());
}

RidZas TForm5::collect() const
{
    // Starting from the loaded record is what preserves old values wherever a box gives no answer,
    // and any field that has no box.
    RidZas r = m_rid;
    r.vydej_zacina = cisloZ(edVydejOd);
    for (std::size_t i = 0; i < edNevyfakturovane.size(); ++i)
        r.nevyfakturovane_dodavky[i] = cisloZ(edNevyfakturovane[i]);
    for (std::size_t i = 0; i < edVykony.size(); ++i)
        r.povinne_vykony[i] = cisloZ(edVykony[i]);
    for (std::size_t i = 0; i < edFakturace.size(); ++i)
        r.fakturace[i] = cisloZ(edFakturace[i]);
    r.prevod_plus = cisloZ(edPrevodPlus);
    r.prevod_minus = cisloZ(edPrevodMinus);
    r.majetkove_ucty = cbMajetkove->isChecked() ? 1 : 2;
    r.nakladove_ucty = cbNakladove->isChecked() ? 1 : 2;
    for (std::size_t i = 0; i < edIndikace.size(); ++i) {
        r.indikace[i] = edIndikace[i]->text().left(RidZas::kDelkaIndikace);
        r.indikace_povinna[i] = cbPovinny[i]->isChecked();
    }
    r.indikace_ke_zuctovani = cisloZ(edIndikaceZuctovani);
    // The numbers must match the button order used in Nacti_parametry(): 1 for rbAno, 2 for rbNe,
    // 3 for rbIndividualne.
    if (rbAno->isChecked())
        r.zaporny_stav = 1;
    else if (rbNe->isChecked())
        r.zaporny_stav = 2;
    else if (rbIndividualne->isChecked())
        r.zaporny_stav = 3;
    // With the box blank, the letter copied from m_rid stays. A typed "d" is stored as "D".
    const QString disk = edDisk->text().trimmed();
    if (!disk.isEmpty())
        r.kde_je_ucetnictvi = disk.left(1).toUpper();
    return r;
}

// Writes the record into the folder given to otevri(). On failure it shows the error and returns
// false, and m_rid still matches the last record that was loaded or written.
bool TForm5::Zapis_parametry()
{
    const RidZas novy = collect();
    const io::Status s = zapis_ridici_soubor_pro_zasoby(m_slozka, novy);
    if (!s) {
        ui::error(s.error());
        return false;
    }
    m_rid = novy;
    return true;
}

void TForm5::btOkClick()
{
    // The box holds one character at most, so testing the first one tests the whole entry. Blank
    // is refused here, although cisloZ() would read it as 0.
    const QString t = edIndikaceZuctovani->text();
    if (t.isEmpty() || t.at(0) < QLatin1Char('0') || t.at(0) > QLatin1Char('4')) {
        ui::information(QStringLiteral("Do účetnictví lze přenášet jen pořadové číslo 0 až 4."));
        edIndikaceZuctovani->setFocus();
        return;
    }
    // A failed write keeps the dialog open with the user's entries, so the save can be tried
    // again.
    if (Zapis_parametry())
        accept();
}

void TForm5::btStornoClick()
{
    reject();
}

// Clamping stops the arrows at both ends: 4 plus 1 stays 4 and 0 minus 1 stays 0. A blank box
// counts as 0, so the up arrow gives 1, and a typed 9 drops to 4 with the down arrow.
void TForm5::posun(int krok)
{
    const int v = std::clamp(cisloZ(edIndikaceZuctovani) + krok, 0, 4);
    edIndikaceZuctovani->setText(QString::number(v));
}

} // namespace inventory
