/*
 * Three modal dialogs that correct stored data from the viewer: TForm49 a movement record, TForm54
 * the tax data of a card and TForm60 its accounting data. registrujOpravy hooks them in, and each
 * call builds a fresh dialog. ukaz loads the row into the boxes, runs the dialog and returns
 * whether a save succeeded; the database pointer is borrowed for that time, and the save methods
 * do nothing without it. Checks, depreciation and writes are left to functions in opravy, while
 * the dialogs carry the texts there and keep the last depreciation result until saving.
 */
#include "livestock/corrections/correction_forms.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "livestock/browse/browse_forms.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace livestock {

namespace {

QString nazev(const QString &n) { return framework::orez_mezery(2, n); }

} // namespace

void registrujOpravy()
{
    registrujOpravuPohybu([](QWidget *parent, db::Database &zvirata, const QString &tabulka, qint64 radek) {
        TForm49 okno(parent);
        okno.ukaz(zvirata, tabulka, radek);
    });
    registrujOpravuKarty(
        [](QWidget *parent, db::Database &zvirata, const QString &tabulka, qint64 radek, bool ucetni) {
            // The year in the labels comes from the viewer when it is the parent; with another
            // parent, or none, the current calendar year is used.
            auto *prohlizec = qobject_cast<TForm19 *>(parent);
            const int rok = prohlizec ? prohlizec->rok() : QDate::currentDate().year();
            if (ucetni) {
                TForm60 okno(parent);
                okno.ukaz(zvirata, tabulka, radek, rok);
            } else {
                TForm54 okno(parent);
                okno.ukaz(zvirata, tabulka, radek, rok);
            }
        });
}

// Builds the movement dialog. The labels show the record as it was loaded and the six boxes hold
// its new values; which boxes may be edited is decided later by Nastav_hodnoty, once the record is
// known.
TForm49::TForm49(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form49"));
    setWindowTitle(QStringLiteral("Oprava věty hromadné/položkové evidence"));
    auto popisek = [this](const char *jmeno) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(jmeno));
        return l;
    };
    Label51 = popisek("Label51");
    Label52 = popisek("Label52");
    Label53 = popisek("Label53");
    Label54 = popisek("Label54");
    Label99 = popisek("Label99");
    // Stays hidden; Nastav_hodnoty puts the record's original movement number into it.
    Label99->setVisible(false);

    Edit1 = new framework::TklEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEditType(framework::etInteger);
    Edit1->setMaxLength(3);
    framework::filtrujCelaCisla(Edit1, 3);
    Edit2 = new framework::TklEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEditType(framework::etDate);
    // Makes a box for whole numbers. One digit count feeds both the length limit and the key
    // filter, so the two cannot disagree.
    auto cisla = [this](const char *jmeno, int cislic) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(cislic);
        framework::filtrujCelaCisla(e, cislic);
        return e;
    };
    Edit3 = cisla("Edit3", 9);
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setMaxLength(30);
    Edit5 = cisla("Edit5", 11);
    // Cattle carry twelve-digit numbers.
    Edit6 = cisla("Edit6", 12);

    auto *pohyb = new QHBoxLayout;
    pohyb->addWidget(Edit1);
    pohyb->addWidget(Label54, 1);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kategorie"), Label51);
    form->addRow(QStringLiteral("Stáj"), Label52);
    form->addRow(QStringLiteral("Původní pohyb"), Label53);
    form->addRow(QStringLiteral("Pohyb"), pohyb);
    form->addRow(QStringLiteral("Datum"), Edit2);
    form->addRow(QStringLiteral("Doklad"), Edit3);
    form->addRow(QStringLiteral("Text"), Edit4);
    form->addRow(QStringLiteral("Odkud - kam"), Edit5);
    form->addRow(QStringLiteral("Inv. číslo"), Edit6);

    acOK = framework::pridejAkci(this, QStringLiteral("acOK"), QStringLiteral("Uložit"), Qt::Key_F2);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(framework::tlacitkoAkce(acOK, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Label99);
    layout->addLayout(tlacitka);

    // Needed for the movement name beside the box, which eventFilter refreshes when the focus
    // leaves Edit1.
    Edit1->installEventFilter(this);
    connect(acOK, &QAction::triggered, this, [this] { framework::guarded([this] { acOKExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

bool TForm49::ukaz(db::Database &zvirata, const QString &tabulka, qint64 radek)
{
    // Borrowed from the caller for the modal run and cleared after it; acOKExecute tests it before
    // doing anything.
    m_db = &zvirata;
    m_tabulka = tabulka;
    m_radek = radek;
    m_ulozeno = false;
    // The code lists have to be loaded before Nastav_hodnoty, which uses them to put the category,
    // stable and movement numbers into words.
    m_c.nacti(zvirata);
    Nastav_hodnoty(opravy::nacti_vetu(zvirata, tabulka, radek));
    framework::guarded([this] { FormShow(); });
    ui::execDialog(*this);
    m_db = nullptr;
    return m_ulozeno;
}

void TForm49::povol(QLineEdit *e, bool ano)
{
    e->setEnabled(ano);
    QPalette p = e->palette();
    // The normal colour is taken from the dialog's palette, because the box's own palette may
    // already be grey from an earlier call.
    p.setColor(QPalette::Base, ano ? palette().color(QPalette::Base) : framework::barvy::btnFace);
    e->setPalette(p);
}

void TForm49::Nastav_hodnoty(const opravy::VetaProhlizeni &v)
{
    // Keeps the record as loaded, since both the check and the save later need it beside the new
    // texts.
    m_veta = v;
    const opravy::BoxyOpravy b = opravy::boxy_z_vety(v, m_c);
    Label51->setText(QString::number(v.Kategorie) + QStringLiteral(" - ") + m_c.kategorie_slovy(v.Kategorie));
    Label52->setText(QString::number(v.Staj) + QStringLiteral(" - ") + m_c.staj_slovy(v.Staj));
    Label53->setText(QString::number(v.Pohyb) + QStringLiteral(" - ") + m_c.pohyb_slovy(v.Pohyb));
    // Setting Edit1 from code does not move the focus, so Edit1Exit will not run for it and the
    // name has to be filled in here.
    Label54->setText(nazev(m_c.pohyb_slovy(v.Pohyb)));
    Label99->setText(QString::number(v.Pohyb));
    Edit1->setText(b.pohyb);
    Edit2->setText(b.datum);
    Edit3->setText(b.doklad);
    Edit4->setText(b.text);
    Edit5->setText(b.odkudKam);
    // Origin or destination can be edited just for the categories that Sledujeme_v_UE accepts; for
    // others the box stays filled but locked.
    povol(Edit5, m_c.Sledujeme_v_UE(v.Kategorie));
    if (v.typ == 1)
        framework::setHelpContext(this, 3);
    Edit6->setText(b.invCislo);
    // A record of typ 1 has its inventory number locked; with another typ it can be corrected.
    povol(Edit6, v.typ != 1);
}

void TForm49::FormShow()
{
    framework::vzhled(this);
    Edit1->setFocus();
}

// Shows the name of the movement number just typed. An empty box clears the label; a text that is
// no number is looked up as 0, which is what toInt returns for it.
void TForm49::Edit1Exit()
{
    Label54->setText(Edit1->text().trimmed().isEmpty() ? QString()
                                                       : nazev(m_c.pohyb_slovy(Edit1->text().trimmed().toInt())));
}

opravy::BoxyOpravy TForm49::boxy() const
{
    // The members are filled by position, so this order must match BoxyOpravy. Nastav_hodnoty
    // shows which box belongs to which member.
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text()};
}

// Checks the texts against the loaded record and then writes them. An objection is shown as a
// message, the cursor goes to the box it concerns, and the dialog stays open for another try.
void TForm49::acOKExecute()
{
    if (!m_db)
        return;
    const opravy::BoxyOpravy b = boxy();
    const opravy::ChybaOpravy ch = opravy::zkontroluj(m_veta, b, m_c);
    if (!ch.zprava.isEmpty()) {
        ui::information(ch.zprava);
        switch (ch.box) {
        case opravy::Box::Datum: Edit2->setFocus(); break;
        case opravy::Box::Doklad: Edit3->setFocus(); break;
        case opravy::Box::OdkudKam: Edit5->setFocus(); break;
        case opravy::Box::InvCislo: Edit6->setFocus(); break;
        // Takes the movement number itself and any box without a case of its own.
        default: Edit1->setFocus(); break;
        }
        return;
    }
    // A failed write leaves the dialog open with the typed texts, unlike the two card dialogs
    // below, which close.
    if (!opravy::uloz_opravu(*m_db, m_tabulka, m_radek, m_veta, b)) {
        ui::error(opravy::kChybaOpravyVety());
        return;
    }
    // Set before closing, because ukaz returns this flag and not the dialog's result code.
    m_ulozeno = true;
    accept();
}

// ---------------------------------------------------------------------------------------------

TForm54::TForm54(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form54"));
    setWindowTitle(QStringLiteral("Daňové údaje"));
    auto popisek = [this](const char *jmeno) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(jmeno));
        return l;
    };
    lbKategorie = popisek("lbKategorie");
    lbStaj = popisek("lbStaj");
    lbVstupni = popisek("lbVstupni");
    lbOpravky = popisek("lbOpravky");
    Label13 = popisek("Label13");
    auto box = [this](const char *jmeno) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->installEventFilter(this);
        return e;
    };
    Edit1 = box("Edit1");
    Edit2 = box("Edit2");
    Edit3 = box("Edit3");
    Edit4 = box("Edit4");
    Edit5 = box("Edit5");
    Edit6 = box("Edit6");
    Edit7 = box("Edit7");
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        framework::filtrujDesetinna(e, 2, 15);
    framework::filtrujDesetinna(Edit5, 2, 6);
    framework::filtrujCelaCisla(Edit4, 3);
    framework::filtrujCelaCisla(Edit6, 2);
    framework::filtrujCelaCisla(Edit7, 4);

    auto *hlava = new QFormLayout;
    hlava->addRow(QStringLiteral("Kategorie"), lbKategorie);
    hlava->addRow(QStringLiteral("Stáj"), lbStaj);
    auto *hodnoty = new QGroupBox(QStringLiteral("Daňové hodnoty"), this);
    auto *form = new QFormLayout(hodnoty);
    form->addRow(lbVstupni, Edit1);
    form->addRow(QStringLiteral("Povýšení během roku"), Edit2);
    form->addRow(lbOpravky, Edit3);
    form->addRow(QStringLiteral("Daňová skupina"), Edit4);
    auto *procento = new QHBoxLayout;
    procento->addWidget(Edit5);
    procento->addWidget(new QLabel(QStringLiteral("%"), hodnoty));
    form->addRow(QStringLiteral("Rovnoměrný odpis"), procento);
    form->addRow(QStringLiteral("Zrychlený odpis - rok"), Edit6);
    form->addRow(QStringLiteral("Vstupní cena byla zvýšena v roce"), Edit7);
    form->addRow(QStringLiteral("Roční daňový odpis"), Label13);

    auto *btUlozit = new QPushButton(QStringLiteral("Ulozit"), this);
    btUlozit->setObjectName(QStringLiteral("btUlozit"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it. Here Enter belongs to moving between the boxes.
    btUlozit->setAutoDefault(false);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(btUlozit);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(hlava);
    layout->addWidget(hodnoty);
    layout->addLayout(tlacitka);

    connect(btUlozit, &QPushButton::clicked, this, [this] { framework::guarded([this] { UlozitClick(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Fills the dialog from the viewer's row and runs it. The yearly amount is first shown as stored;
// it is computed anew once a box loses the focus, even if nothing was typed.
bool TForm54::ukaz(db::Database &zvirata, const QString &tabulka, qint64 radek, int rok)
{
    m_db = &zvirata;
    m_tabulka = tabulka;
    m_radek = radek;
    m_ulozeno = false;
    Ciselniky c;
    c.nacti(zvirata);
    // The animal's counter is not asked for, hence the nullptr: saving goes by the work table's
    // row number again.
    const opravy::DanoveUdaje u = opravy::nacti_danove(zvirata, tabulka, radek, nullptr);
    // Category and stable are not part of DanoveUdaje and need a query of their own. The table
    // name is joined into the text because an SQL parameter can stand for a value but not for a
    // table; the row number is bound.
    const std::vector<db::Record> r = zvirata.select(QStringLiteral("SELECT Kategorie, Staj FROM ") + tabulka
                                                         + QStringLiteral(" WHERE Pocitadlo = :p"),
                                                     {{QStringLiteral("p"), radek}});
    // With no such row both numbers fall back to 0, and the labels show the names looked up for 0.
    const int kat = r.empty() ? 0 : r[0].value(0).toInt(), staj = r.empty() ? 0 : r[0].value(1).toInt();
    lbKategorie->setText(QString::number(kat) + QStringLiteral(" - ") + nazev(c.kategorie_slovy(kat)));
    lbStaj->setText(QString::number(staj) + QStringLiteral(" - ") + nazev(c.staj_slovy(staj)));
    lbVstupni->setText(QStringLiteral("Vstupní cena daňová k 1.1.%1").arg(rok));
    lbOpravky->setText(QStringLiteral("Oprávky daňové k 1.1.%1").arg(rok));
    const opravy::DanoveBoxy b = opravy::boxy_z_danovych(u);
    Edit1->setText(b.vstupni);
    Edit2->setText(b.povyseni);
    Edit3->setText(b.opravky);
    Edit4->setText(b.skupina);
    Edit5->setText(b.procento);
    Edit6->setText(b.rok);
    Edit7->setText(b.rokZvyseni);
    // Kept apart from the boxes, because this is the value UlozitClick writes.
    m_rocni = u.Rocni_danovy_odpis;
    Label13->setText(QString::number(m_rocni, 'f', 2));
    framework::vzhled(this);
    Edit1->setFocus();
    ui::execDialog(*this);
    m_db = nullptr;
    return m_ulozeno;
}

// Recomputes the yearly amount from the texts as they stand, without the check that UlozitClick
// makes. The label shows two decimals, while m_rocni keeps the value as computed.
void TForm54::proved_vypocty_danove()
{
    m_rocni = opravy::rocni_danovy_odpis(opravy::danove_z_boxu(
        {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text(), Edit7->text()}));
    Label13->setText(QString::number(m_rocni, 'f', 2));
}

void TForm54::UlozitClick()
{
    if (!m_db)
        return;
    opravy::DanoveUdaje u = opravy::danove_z_boxu(
        {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text(), Edit7->text()});
    // An empty text means no objection. Otherwise the message is shown, the cursor returns to the
    // first box and nothing is written.
    if (const QString z = opravy::kontrola_danovych(u); !z.isEmpty()) {
        ui::information(z);
        Edit1->setFocus();
        return;
    }
    // danove_z_boxu leaves the yearly amount at 0, so without this line a zero would be stored in
    // place of the amount on the screen.
    u.Rocni_danovy_odpis = m_rocni;
    if (!opravy::uloz_danove(*m_db, m_tabulka, m_radek, u)) {
        ui::error(opravy::kChybaOpravy());
        // Closes the dialog after a failed write; m_ulozeno is still false, so ukaz reports that
        // nothing was saved.
        reject();
        return;
    }
    m_ulozeno = true;
    accept();
}

bool TForm54::eventFilter(QObject *watched, QEvent *event)
{
    if (qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::FocusOut) {
            // The event is not consumed here: it goes on to the base class and then to the box,
            // which needs it for its own handling.
            proved_vypocty_danove();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Moving on takes the focus from this box, so Enter also leads to a recomputation
                // through the FocusOut branch. Returning true keeps the key from reaching the
                // dialog as well.
                focusNextChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------

TForm60::TForm60(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form60"));
    setWindowTitle(QStringLiteral("Účetní údaje na kartě"));
    auto box = [this](const QString &jmeno, int delka, bool datum = false) -> QLineEdit * {
        QLineEdit *e;
        if (datum) {
            auto *t = new framework::TklEdit(this);
            t->setEditType(framework::etDate);
            e = t;
        } else {
            e = new QLineEdit(this);
            if (delka > 0)
                e->setMaxLength(delka);
        }
        e->setObjectName(jmeno);
        e->installEventFilter(this);
        return e;
    };
    // Lengths by the same index. The 0 belongs to the date box, for which the length is not used.
    const int delky[] = {0, 2, 8, 2, 30, 10};
    for (int i = 0; i < 6; ++i) {
        // The entry boxes are named Edit1 to Edit6 and the retirement boxes Edit11 to Edit16; i =
        // 3, for example, makes Edit4 and Edit14, the posting months, with two characters each.
        m_zar[size_t(i)] = box(QStringLiteral("Edit%1").arg(i + 1), delky[i], i == 0);
        m_vyr[size_t(i)] = box(QStringLiteral("Edit%1").arg(i + 11), delky[i], i == 0);
        // The date and the free text are left out; the other four rows take whole numbers.
        if (i != 0 && i != 4) {
            framework::filtrujCelaCisla(m_zar[size_t(i)], delky[i]);
            framework::filtrujCelaCisla(m_vyr[size_t(i)], delky[i]);
        }
    }
    Edit21 = box(QStringLiteral("Edit21"), 10);
    Edit22 = box(QStringLiteral("Edit22"), 2);
    Edit23 = box(QStringLiteral("Edit23"), 2);
    Edit24 = box(QStringLiteral("Edit24"), 8);
    Edit25 = box(QStringLiteral("Edit25"), 7);
    Edit26 = box(QStringLiteral("Edit26"), 9);
    Edit27 = box(QStringLiteral("Edit27"), 9);
    // Twelve digits for cattle, as the movement correction takes them.
    framework::filtrujCelaCisla(Edit21, 12);
    // Replaces the limit of ten given when the box was created; otherwise the last two of twelve
    // digits would not fit.
    Edit21->setMaxLength(12);
    framework::filtrujCelaCisla(Edit22, 2);
    framework::filtrujCelaCisla(Edit23, 2);
    // Shapes the text as two digits, dot, two digits, dot, digits. A comma becomes a dot, and a
    // dot passes just after two or five characters: typing 12,34,56 gives 12.34.56. Digits pass at
    // any position, control characters such as Backspace are let through, and other characters are
    // replaced by a null one.
    framework::filtrujKlavesy(Edit24, [](QChar &key, const QString &text) {
        if (key == u',')
            key = u'.';
        if (key == u'.' ? !(text.size() == 2 || text.size() == 5) : (!key.isDigit() && key.unicode() >= 32))
            key = QChar();
    });
    framework::filtrujDesetinna(Edit25, 2, 7);
    framework::filtrujDesetinna(Edit26, 2, 9);
    framework::filtrujDesetinna(Edit27, 2, 9);

    auto popisek = [this](const char *jmeno) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(jmeno));
        return l;
    };
    lbKategorie = popisek("lbKategorie");
    lbStaj = popisek("lbStaj");
    lbVstupni = popisek("lbVstupni");
    lbOpravky = popisek("lbOpravky");

    auto *mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Zařazení"), this), 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Vyřazení"), this), 0, 2);
    const char *radky[] = {"Datum", "Pohyb", "Doklad", "Měsíc zúčtování", "Text", "Odkud - kam"};
    for (int i = 0; i < 6; ++i) {
        mrizka->addWidget(new QLabel(QString::fromUtf8(radky[i]), this), i + 1, 0);
        mrizka->addWidget(m_zar[size_t(i)], i + 1, 1);
        mrizka->addWidget(m_vyr[size_t(i)], i + 1, 2);
    }
    auto *udaje = new QFormLayout;
    udaje->addRow(QStringLiteral("Inventární číslo"), Edit21);
    udaje->addRow(QStringLiteral("Účetní skupina"), Edit22);
    udaje->addRow(QStringLiteral("Odpisová skupina"), Edit23);
    udaje->addRow(QStringLiteral("SKP"), Edit24);
    udaje->addRow(QStringLiteral("% účetních odpisů"), Edit25);
    udaje->addRow(lbVstupni, Edit26);
    udaje->addRow(lbOpravky, Edit27);

    pnOdpisy = new QGroupBox(QStringLiteral("Přehled měsíčních účetních odpisů"), this);
    pnOdpisy->setObjectName(QStringLiteral("pnOdpisy"));
    lbxOdpisy = new QListWidget(pnOdpisy);
    lbxOdpisy->setObjectName(QStringLiteral("lbxOdpisy"));
    // A fixed-width font keeps the padded month names and amounts in columns.
    lbxOdpisy->setFont(QFont(QStringLiteral("Courier New")));
    // Keeps the list out of the focus order, so Tab and Enter go from box to box. The error box
    // below is set the same way.
    lbxOdpisy->setFocusPolicy(Qt::NoFocus);
    lbRocniSuma = new QLabel(pnOdpisy);
    lbRocniSuma->setObjectName(QStringLiteral("lbRocniSuma"));
    auto *lo = new QVBoxLayout(pnOdpisy);
    lo->addWidget(lbxOdpisy);
    lo->addWidget(lbRocniSuma);

    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    scChyby->setReadOnly(true);
    scChyby->setFocusPolicy(Qt::NoFocus);
    scChyby->setMaximumHeight(80);
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"),
                                     QKeySequence(Qt::CTRL | Qt::Key_S));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *lista = new QHBoxLayout;
    lista->addWidget(scChyby, 1);
    auto *hlava = new QVBoxLayout;
    hlava->addWidget(lbKategorie);
    hlava->addWidget(lbStaj);
    lista->addLayout(hlava);
    lista->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    lista->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));

    auto *vlevo = new QVBoxLayout;
    vlevo->addLayout(mrizka);
    vlevo->addLayout(udaje);
    auto *telo = new QHBoxLayout;
    telo->addLayout(vlevo);
    telo->addWidget(pnOdpisy);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(telo);
    layout->addLayout(lista);

    // A change in a posting month, the percentage, the entry price or the accumulated depreciation
    // computes the plan anew at once. textChanged also fires for texts set from code, which is why
    // ukaz blocks these five while it fills them.
    for (QLineEdit *e : {m_zar[3], m_vyr[3], Edit25, Edit26, Edit27})
        connect(e, &QLineEdit::textChanged, this, [this] {
            spocitej_ucetni_odpis();
            Zobrazit_ucetni_hodnoty();
        });
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Loads the card, fills the boxes and runs the dialog. The asset flag has to be set before the
// months are shown and the check is run, since both depend on it; the year serves the labels and
// the month lines.
bool TForm60::ukaz(db::Database &zvirata, const QString &tabulka, qint64 radek, int rok)
{
    m_db = &zvirata;
    m_tabulka = tabulka;
    m_radek = radek;
    m_rok = rok;
    m_ulozeno = false;
    m_c.nacti(zvirata);
    const opravy::UcetniKarta k = opravy::nacti_ucetni(zvirata, m_c, tabulka, radek);
    m_him = k.him;
    lbKategorie->setText(
        QString::number(k.Kategorie) + QStringLiteral(" - ") + nazev(m_c.kategorie_slovy(k.Kategorie)));
    lbStaj->setText(QString::number(k.Staj) + QStringLiteral(" - ") + nazev(m_c.staj_slovy(k.Staj)));
    lbVstupni->setText(QStringLiteral("Vstupní cena účetní k 1.1.%1").arg(rok));
    lbOpravky->setText(QStringLiteral("Oprávky účetní k 1.1.%1:").arg(rok));
    {
        // Filling the boxes is no change of the plan: the stored months show until one is typed.
        const QSignalBlocker b1(m_zar[3]), b2(m_vyr[3]), b3(Edit25), b4(Edit26), b5(Edit27);
        for (int i = 0; i < 6; ++i) {
            m_zar[size_t(i)]->setText(k.b.zar[size_t(i)]);
            m_vyr[size_t(i)]->setText(k.b.vyr[size_t(i)]);
        }
        Edit21->setText(k.b.inv);
        Edit22->setText(k.b.ucetniSkupina);
        Edit23->setText(k.b.odpisovaSkupina);
        Edit24->setText(k.b.skp);
        Edit25->setText(k.b.procento);
        Edit26->setText(k.b.vstupni);
        Edit27->setText(k.b.opravky);
    }
    // These boxes are open just for an animal kept as an asset. The entry price in Edit26 is not
    // in the list and can be edited either way, as can the inventory number.
    for (QLineEdit *e : {Edit22, Edit23, Edit24, Edit25, Edit27}) {
        e->setEnabled(m_him);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, m_him ? palette().color(QPalette::Base) : framework::barvy::btnFace);
        e->setPalette(p);
    }
    m_odpis = k.odpis;
    framework::vzhled(this);
    Zobrazit_ucetni_hodnoty();
    // Run at opening too, so objections to the stored data are listed, and saving is barred,
    // before anything is typed.
    Proved_kontrolu();
    m_zar[0]->setFocus();
    ui::execDialog(*this);
    m_db = nullptr;
    return m_ulozeno;
}

// Collects the texts of all boxes, the disabled ones included. Whether the animal is an asset is
// not part of the result, so the check lines and the write get m_him separately.
opravy::UcetniBoxy TForm60::boxy() const
{
    opravy::UcetniBoxy b;
    for (size_t i = 0; i < 6; ++i) {
        b.zar[i] = m_zar[i]->text();
        b.vyr[i] = m_vyr[i]->text();
    }
    b.inv = Edit21->text();
    b.ucetniSkupina = Edit22->text();
    b.odpisovaSkupina = Edit23->text();
    b.skp = Edit24->text();
    b.procento = Edit25->text();
    b.vstupni = Edit26->text();
    b.opravky = Edit27->text();
    return b;
}

// For an animal not kept as an asset the months stay as they were loaded, and saving passes them
// on unchanged.
void TForm60::spocitej_ucetni_odpis()
{
    if (m_him)
        m_odpis = opravy::ucetni_plan(boxy());
}

void TForm60::Zobrazit_ucetni_hodnoty()
{
    pnOdpisy->setVisible(m_him);
    lbxOdpisy->clear();
    // The panel is hidden in this case, so the emptied list and the old total are not seen.
    if (!m_him)
        return;
    // Starts at 1 because index 0 holds the year's total, shown in the label below; line m = 3
    // takes the third month's name, padded to eleven characters, and m_odpis[3].
    for (int m = 1; m <= 12; ++m)
        lbxOdpisy->addItem(framework::nazev_mesice(m, 0).rightJustified(11) + QLatin1Char(' ') + QString::number(m_rok)
                           + QStringLiteral(": ") + framework::cislo_na_text(14, 2, m_odpis[size_t(m)]));
    lbRocniSuma->setText(QStringLiteral("Roční suma účetních odpisů ") + framework::cislo_na_text(15, 2, m_odpis[0]));
}

// Lists the objections and allows saving when there are none. The outcome is kept in the enabled
// state of acUlozit, which acUlozitExecute reads back.
void TForm60::Proved_kontrolu()
{
    const QStringList chyby = opravy::kontrola_ucetnich(boxy(), m_him, m_c);
    scChyby->setPlainText(chyby.join(QLatin1Char('\n')).trimmed());
    scChyby->setVisible(!chyby.isEmpty());
    acUlozit->setEnabled(chyby.isEmpty());
}

void TForm60::acUlozitExecute()
{
    if (!m_db)
        return;
    // Repeated here because the Ctrl+S shortcut can come while the edited box still has the focus,
    // before its FocusOut has run the check. It also covers the boxes whose leaving does not start
    // one.
    Proved_kontrolu();
    if (!acUlozit->isEnabled())
        return;
    const opravy::UcetniBoxy b = boxy();
    // A second check, made at saving alone: its objection comes as a message and does not appear
    // among the listed lines.
    if (const QString z = opravy::kontrola_opravek(b); !z.isEmpty()) {
        ui::information(z);
        Edit25->setFocus();
        return;
    }
    // m_odpis matches the boxes at this point, since each change of its five inputs recomputes it
    // at once. If no input was changed, the months loaded from the card are written back.
    if (!opravy::uloz_ucetni(*m_db, m_tabulka, m_radek, b, m_him, m_odpis)) {
        ui::error(opravy::kChybaOpravy());
        reject();
        return;
    }
    m_ulozeno = true;
    accept();
}

bool TForm60::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *e = qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::FocusOut) {
            // Leaving either text box, the retirement destination or the accumulated depreciation
            // does not rerun the check; those texts are looked at again when saving.
            if (e != m_zar[4] && e != m_vyr[4] && e != m_vyr[5] && e != Edit27)
                Proved_kontrolu();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Disabled boxes and those without a focus policy are passed over, so for an
                // animal that is no asset Enter skips the locked fields.
                focusNextChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TForm49::eventFilter(QObject *watched, QEvent *event)
{
    // Just refreshes the movement name; the event then goes on, so the box still finishes losing
    // the focus. Enter gets no special handling in this dialog.
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        Edit1Exit();
    return QDialog::eventFilter(watched, event);
}

} // namespace livestock
