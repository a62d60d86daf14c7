#pragma once
// What the control statement and the summary report windows share: the period list and the
// actions "Vytvořit XML", "Náhled" (Ctrl+P) and "Zpět" (Esc) with their buttons.
#include <QDialog>

#include <functional>

class QAction;
class QComboBox;
class QHBoxLayout;

namespace ledger::vat {

QComboBox *seznamObdobi(QDialog *form); // scObdobi with the sixteen period items

struct AkcePodani {
    QAction *acVytvorXml, *acNahled, *acZpet;
    QHBoxLayout *tlacitka; // the three buttons, right-aligned
};
// Each action's handler runs guarded; "Zpět" closes the form.
template <typename Form>
AkcePodani akcePodani(Form *form, void (Form::*vytvor)(), void (Form::*nahled)());

AkcePodani akcePodaniBezSpojeni(QDialog *form);
void spojHlidane(QAction *akce, std::function<void()> obsluha);

template <typename Form>
AkcePodani akcePodani(Form *form, void (Form::*vytvor)(), void (Form::*nahled)())
{
    AkcePodani a = akcePodaniBezSpojeni(form);
    spojHlidane(a.acVytvorXml, [form, vytvor] { (form->*vytvor)(); });
    spojHlidane(a.acNahled, [form, nahled] { (form->*nahled)(); });
    return a;
}

} // namespace ledger::vat
