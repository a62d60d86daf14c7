/*
 * Ties the boxes and buttons of a report form to the rules in the report conventions, and hands a
 * work table's rows over to a report. Box texts become bounds only when mezeZeVstupu is called, so
 * it has to run at the moment of printing.
 */
#include "livestock/reports/report_inputs.h"

#include "framework/forms/agenda_window.h"
#include "platform/report/datasource.h"

#include <QLineEdit>

namespace livestock::sestavy {

void vstupSestavy(QLineEdit *pole, int delka)
{
    pole->setMaxLength(delka);
    framework::filtrujCelaCisla(pole, delka);
}

void tlacitkaPodleMesice(QLineEdit *mesic, const QList<QWidget *> &tlacitka)
{
    const auto nastav = [mesic, tlacitka] {
        const bool povoleno = mesic_povoluje_sestavy(mesic->text());
        for (QWidget *t : tlacitka)
            t->setEnabled(povoleno);
    };
    QObject::connect(mesic, &QLineEdit::textChanged, mesic, nastav);
    for (QWidget *t : tlacitka)
        t->setEnabled(false);
}

MezeSestavy mezeZeVstupu(QLineEdit *kategorieOd, QLineEdit *kategorieDo, QLineEdit *stajOd, QLineEdit *stajDo,
                         QLineEdit *staj)
{
    MezeSestavy m;
    // The bound's own default is passed to mez as the fallback, so an empty box and a null box
    // both leave it unchanged.
    const auto z = [](QLineEdit *e, int &mez_) {
        if (e)
            mez_ = mez(e->text(), mez_);
    };
    z(kategorieOd, m.kategorieOd);
    z(kategorieDo, m.kategorieDo);
    z(stajOd, m.stajOd);
    z(stajDo, m.stajDo);
    z(staj, m.staj);
    return m;
}

void dataZTabulky(report::Report &r, PracovniTabulka &tabulka)
{
    const std::vector<db::Record> radky = tabulka.radky();
    // Values are matched to names by position: SELECT * gives Pocitadlo and then the declared
    // fields, just as pole() does.
    report::ListSource zdroj(tabulka.pole());
    for (const db::Record &radek : radky)
        zdroj.add(radek.values());
    r.setData(zdroj);
}

} // namespace livestock::sestavy
