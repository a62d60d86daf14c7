/*
 * Runs the dialog that adds one column to the payslip or removes one. The constructor builds the
 * widgets for one of the two modes, and the caption of Button2 then carries that mode to the other
 * methods. A click hands the typed module and column to pridej_sloupec() or vypust_sloupec(),
 * shows the report lines and the outcome, and on success puts the changed control data back into
 * the shared StavMezd.
 */
#include "payroll/columns/column_change_form.h"

#include "framework/forms/agenda_window.h"
#include "payroll/columns/renumbering.h"
#include "platform/ui/modal.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

using namespace sloupce;

TForm5::TForm5(QWidget *parent, StavMezd &stav, bool pridat, int modul, int sloupec)
    : QDialog(parent), m_stav(stav)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(pridat ? QStringLiteral("Přidat sloupec") : QStringLiteral("Smazat sloupec"));
    auto *hlavni = new QVBoxLayout(this);
    Label1 = new QLabel(pridat ? QStringLiteral("Chci rozšířit  (založit) :") : QStringLiteral("Chci vypustit :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    hlavni->addWidget(Label1);
    auto *f = new QFormLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    for (QLineEdit *e : {Edit1, Edit2})
        framework::filtrujCelaCisla(e, 3);
    f->addRow(QStringLiteral("modul"), Edit1);
    f->addRow(QStringLiteral("sloupec"), Edit2);
    hlavni->addLayout(f);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    hlavni->addWidget(ListBox1);
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    // Hidden until dolni_radek() has an outcome to show.
    Label6->hide();
    hlavni->addWidget(Label6);
    Button2 = new QPushButton(pridat ? QStringLiteral("Přidat") : QStringLiteral("Vypustit"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Without this, Enter in one of the edits would press the button, as QDialog does with
    // auto-default buttons, and start the change.
    Button2->setAutoDefault(false);
    hlavni->addWidget(Button2);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    if (!pridat) {
        Edit1->setText(QString::number(modul));
        Edit2->setText(QString::number(sloupec));
    }
    Edit1->setFocus();
}

void TForm5::dolni_radek(bool uspech)
{
    // The mode is read back from the caption set in the constructor, here and in Button2Click().
    // Changing the caption in one place only would turn adding into removing.
    const bool pridat = Button2->text() == QStringLiteral("Přidat");
    QString text;
    if (pridat)
        text = uspech ? QStringLiteral("Rozšíření výplatní listiny proběhlo úspěšně.")
                      : QStringLiteral("Rozšíření výplatní listiny neproběhlo.");
    else
        text = uspech ? QStringLiteral("Sloupec z výplatní listiny byl úspěšně vypuštěn.")
                      : QStringLiteral("Sloupec z výplatní listiny nebyl vypuštěn.");
    Label6->setText(text);
    Label6->setStyleSheet(uspech ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
    Label6->show();
}

void TForm5::Button2Click()
{
    const bool pridat = Button2->text() == QStringLiteral("Přidat");
    // Blocks a second click while the change is running.
    Button2->setEnabled(false);
    const VysledekUpravy v =
        pridat ? pridej_sloupec(m_stav.dir_mzdy(), m_stav.rid_mzdy, m_stav.nejde_do_pojisteni, Edit1->text(), Edit2->text())
               : vypust_sloupec(m_stav.dir_mzdy(), m_stav.rid_mzdy, m_stav.nejde_do_pojisteni, Edit1->text(),
                                Edit2->text());
    Button2->setEnabled(true);
    // Input that was turned down leaves the button in place: the message is shown, the focus goes
    // to the field at fault and the user can try again.
    if (!v.proslaVstupem) {
        ui::information(v.zprava);
        dolni_radek(false);
        (v.fokus == Fokus::Modul ? Edit1 : Edit2)->setFocus();
        return;
    }
    ListBox1->addItems(v.radky);
    dolni_radek(v.provedeno);
    // The shared state takes over the new rows only when the change was carried out; after a
    // failure it keeps the old ones.
    if (v.provedeno) {
        m_stav.rid_mzdy = v.rid;
        m_stav.nejde_do_pojisteni = v.nejde;
    }
    // Once the input has passed, the dialog allows no second attempt, whether the change succeeded
    // or not. The user is left with the report.
    Button2->hide();
    ListBox1->setFocus();
}

} // namespace payroll
