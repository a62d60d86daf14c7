/*
 * Runs the modal window in which the user picks the month that movements are booked to. otevri()
 * keeps a pointer to the open company's data, fills the two category lists and calls FormShow(),
 * which looks up the last month with data while it is unknown. Putting that month into Edit1
 * triggers Edit1Change(), and this decides whether Button2 can be pressed. Button2Click() tests
 * the month once more, prepares its states and passes them to the callback stored by
 * registrujZadavaniPohybu(). m_predani is set only while otevri() runs, so the steps that read it
 * must happen within that call.
 */
#include "livestock/movements/month_choice_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace livestock {

namespace {

// The callback sits in a function-local static, built on the first call, so registering it does
// not depend on the order in which static objects of different sources are initialised.
OtevriZadavaniPohybu &zadavani()
{
    static OtevriZadavaniPohybu o;
    return o;
}

QColor barva(BarvaUpozorneni b)
{
    switch (b) {
    case BarvaUpozorneni::Cervena:
        return QColor(0xFF, 0, 0);
    case BarvaUpozorneni::Namornicka:
        return QColor(0, 0, 0x80);
    case BarvaUpozorneni::Zelena:
        return QColor(0, 0x80, 0);
    case BarvaUpozorneni::Fuchsiova:
        return QColor(0xFF, 0, 0xFF);
    // No colour is chosen here, so the function ends by returning an invalid QColor.
    case BarvaUpozorneni::Zadna:
        break;
    }
    return {};
}

} // namespace

// There is one slot: a second registration replaces the first, and an empty function brings back
// the message branch of Button2Click().
void registrujZadavaniPohybu(OtevriZadavaniPohybu otevri)
{
    zadavani() = std::move(otevri);
}

TForm13::TForm13(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Zadávání pohybů"));

    Edit1 = new framework::TklEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(2);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setFixedWidth(50);
    framework::filtrujCelaCisla(Edit1, 2);
    Edit1->installEventFilter(this);
    lbUpozorneni = new QLabel(this);
    lbUpozorneni->setObjectName(QStringLiteral("lbUpozorneni"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Button2 = new QPushButton(QStringLiteral("Pokračuj..."), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Stays off until Edit1Change() finds a valid month.
    Button2->setEnabled(false);
    Button2->setFocusPolicy(Qt::ClickFocus);
    // Without this QDialog could treat the button as its automatic default and press it on Enter
    // by itself; here Enter goes through eventFilter() alone.
    Button2->setAutoDefault(false);
    ListBox11 = new QListWidget(this);
    ListBox11->setObjectName(QStringLiteral("ListBox11"));
    ListBox12 = new QListWidget(this);
    ListBox12->setObjectName(QStringLiteral("ListBox12"));
    Label12 = new QLabel(QStringLiteral("!!!"), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));

    auto *mesic = new QGridLayout;
    mesic->addWidget(new QLabel(QStringLiteral("Položky zúčtovat v měsíci"), this), 0, 0);
    mesic->addWidget(Edit1, 0, 1);
    mesic->addWidget(lbUpozorneni, 0, 2);
    mesic->addWidget(new QLabel(QStringLiteral("Naposledy:"), this), 1, 0);
    mesic->addWidget(Label4, 1, 1, 1, 2);
    mesic->addWidget(Button2, 2, 2, Qt::AlignRight);
    auto *seznamy = new QGridLayout;
    seznamy->addWidget(new QLabel(QStringLiteral("Kategorie sledované v ÚE"), this), 0, 0);
    seznamy->addWidget(Label12, 0, 1, Qt::AlignCenter);
    seznamy->addWidget(new QLabel(QStringLiteral("Kategorie nesledované v ÚE"), this), 0, 2);
    seznamy->addWidget(ListBox11, 1, 0);
    seznamy->addWidget(ListBox12, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mesic);
    layout->addLayout(seznamy);

    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(QKeySequence(Qt::Key_Escape));
    // A shortcut works only when its action belongs to a widget, and no menu or button holds this
    // one.
    addAction(acZpet);

    connect(Edit1, &QLineEdit::textChanged, this, &TForm13::Edit1Change);
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(acZpet, &QAction::triggered, this, &TForm13::acZpetExecute);
}

void TForm13::otevri(PredaniZvirat &predani)
{
    m_predani = &predani;
    // The window object is reused between openings, so the old result is dropped to make
    // FormShow() search the database again.
    m_posledni_mesic = -1;
    // QLineEdit emits textChanged only when the text differs. Emptying the field first means the
    // month set later is a change even if it equals the one from the previous opening, so the
    // button and the warning are refreshed.
    Edit1->clear();
    ListBox11->clear();
    ListBox11->addItems(predani.kategorieUE.sledovane);
    ListBox12->clear();
    ListBox12->addItems(predani.kategorieUE.nesledovane);
    Label12->setVisible(predani.kategorieUE.varovani);
    framework::guarded([this] { FormShow(); });
    ui::execDialog(*this);
    // The data belongs to the caller and may be gone after the return, so the pointer is not kept.
    m_predani = nullptr;
}

void TForm13::FormShow()
{
    framework::vzhled(this);
    if (m_posledni_mesic == -1)
        hledej_posledni_mesic();
    Edit1->setFocus();
    // With the proposed month selected, the first typed digit replaces it instead of being
    // appended.
    Edit1->selectAll();
}

void TForm13::hledej_posledni_mesic()
{
    db::Database zvirata(m_predani->stav.dir_zvirata);
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function of the same name. The result must also be stored before Edit1 is filled,
    // because setText() calls Edit1Change() at once and that compares against m_posledni_mesic.
    m_posledni_mesic = livestock::hledej_posledni_mesic(zvirata);
    Label4->setText(text_naposledy(m_posledni_mesic, m_predani->stav.firma.rok));
    Edit1->setText(QString::number(m_posledni_mesic));
}

// One result drives all three outputs, the button, the text and its colour, so they cannot
// disagree. It also runs when otevri() clears the field, at that time with -1 as the last month.
void TForm13::Edit1Change()
{
    const UpozorneniMesice u = upozorneni_mesice(Edit1->text(), m_posledni_mesic);
    Button2->setEnabled(u.platny);
    lbUpozorneni->setText(u.text);
    QPalette p = lbUpozorneni->palette();
    p.setColor(QPalette::WindowText, barva(u.barva));
    lbUpozorneni->setPalette(p);
}

void TForm13::Button2Click()
{
    // toInt() gives 0 for an empty or non-numeric text, so odmitnuti_mesice() gets a number in
    // every case.
    const int mesic = Edit1->text().trimmed().toInt();
    const int rok = m_predani->stav.firma.rok;
    const QString odmitnuti = odmitnuti_mesice(mesic, m_posledni_mesic, rok);
    // A non-empty text is the reason for the refusal; the window stays open and nothing has been
    // prepared yet.
    if (!odmitnuti.isEmpty()) {
        ui::information(odmitnuti);
        Edit1->setFocus();
        return;
    }
    // Switched off before processEvents(), so that a second click already waiting in the queue
    // finds the button disabled and does not start the same work again.
    Button2->setEnabled(false);
    QApplication::processEvents();
    db::Database zvirata(m_predani->stav.dir_zvirata);
    PrijatyMesic prijaty = prijmi_mesic(zvirata, m_predani->stav.ciselniky, mesic, rok);
    // This dialog is passed as the parent, and prijaty is a local variable handed over by
    // reference, so the callback must not keep it after returning.
    if (zadavani())
        zadavani()(this, *m_predani, prijaty);
    else
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
    Button2->setEnabled(true);
    accept();
}

void TForm13::acZpetExecute()
{
    reject();
}

bool TForm13::eventFilter(QObject *watched, QEvent *event)
{
    // The continue button takes no focus: Enter in the month field presses it.
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Button2->isEnabled()) {
            Button2->click();
            // The key counts as handled and reaches neither the field nor the dialog. While the
            // button is disabled, Enter takes the ordinary path below.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace livestock
