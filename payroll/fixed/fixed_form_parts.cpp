/*
 * Builds the small widgets the fixed-item windows have in common and turns a Fixni row into the
 * all-text input of the editors. Null numbers become empty strings, so an unset amount differs
 * from a stored 0.
 */
#include "payroll/fixed/fixed_form_parts.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/tkledit.h"

#include <QPushButton>

namespace payroll::fixni {

namespace {

QString textPole(const db::Record &r, const char *pole)
{
    return r.value(QString::fromLatin1(pole)).toString().trimmed();
}

QString cisloPole(const db::Record &r, const char *pole)
{
    const QVariant v = r.value(QString::fromLatin1(pole));
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

} // namespace

framework::TklEdit *cislo(QWidget *okno, const char *jmeno, int cislic)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QString::fromLatin1(jmeno));
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

QPushButton *tlacitko(QWidget *okno, const char *jmeno, const QString &popis)
{
    auto *b = new QPushButton(popis, okno);
    b->setObjectName(QString::fromLatin1(jmeno));
    // Otherwise Enter in an edit of a dialog could press this button.
    b->setAutoDefault(false);
    return b;
}

ZadaniFixni zadaniZRadku(const db::Record &r)
{
    // Filled by position: number, column, amount, then the bank part in the order account, code,
    // variable, constant, specific symbol.
    return {cisloPole(r, "Cislo_pracovnika"),
            cisloPole(r, "Sloupec"),
            cisloPole(r, "Kcs"),
            {textPole(r, "Ucet"), cisloPole(r, "Kod_banky"), textPole(r, "Variabilni"), cisloPole(r, "Konstantni"),
             textPole(r, "Specificky")}};
}

} // namespace payroll::fixni
