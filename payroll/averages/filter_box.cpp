/*
 * Builds the group box in which the user narrows a run to some employees, and turns its edits into
 * a FiltrKaret. The owner calls pojmenuj once it has the control record; until then the optional
 * dimensions carry plain numbers. An empty edit leaves the default of FiltrKaret untouched, so a
 * cleared box filters nothing out by itself.
 */
#include "payroll/averages/filter_box.h"

#include "payroll/control/payroll_control_file.h"
#include "payroll/overview/employee_overview_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace payroll {

VyberPracovniku::VyberPracovniku(const QString &zrusitText, QWidget *parent)
    : QGroupBox(QStringLiteral("Filtr pracovníků"), parent)
{
    auto *fl = new QGridLayout(this);
    // Digits only, so the filter never holds text.
    const auto cisla = [this] {
        auto *e = new QLineEdit(this);
        // At most six digits can be typed, so toInt in filtr() cannot overflow. The pattern also
        // accepts empty text, which means no limit.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), e));
        return e;
    };
    cisloOd = cisla();
    cisloDo = cisla();
    fl->addWidget(new QLabel(QStringLiteral("Číslo od"), this), 0, 0);
    fl->addWidget(cisloOd, 0, 1);
    fl->addWidget(new QLabel(QStringLiteral("do"), this), 0, 2);
    fl->addWidget(cisloDo, 0, 3);
    fl->addWidget(new QLabel(QStringLiteral("Volitelná hlediska"), this), 1, 0, 1, 4);
    for (int i = 0; i < 10; ++i) {
        m_nazvy[i] = new QLabel(QString::number(i + 1), this);
        volitelna[i] = cisla();
        // Two pairs share a grid row from row 2 on: i = 3 lands in row 3, columns 2 and 3. The
        // last, i = 9, ends in row 6, which leaves row 7 for the clearing button.
        fl->addWidget(m_nazvy[i], 2 + i / 2, (i % 2) * 2);
        fl->addWidget(volitelna[i], 2 + i / 2, (i % 2) * 2 + 1);
    }
    zrusit = new QPushButton(zrusitText, this);
    connect(zrusit, &QPushButton::clicked, this, [this] {
        cisloOd->clear();
        cisloDo->clear();
        for (QLineEdit *e : volitelna)
            e->clear();
    });
    fl->addWidget(zrusit, 7, 3);
    seznam = new QPushButton(QStringLiteral("..."), this);
    seznam->setObjectName(QStringLiteral("btSeznam"));
    seznam->setToolTip(QStringLiteral("Přehled pracovníků"));
    connect(seznam, &QPushButton::clicked, this, [this] {
        // Without a folder there is nothing to list, so the button does nothing until the owner
        // sets slozkaMezd.
        if (slozkaMezd.isEmpty())
            return;
        TForm114 okno(this);
        okno.Zobrazit_seznam_pracovniku(slozkaMezd);
    });
    fl->addWidget(seznam, 0, 4);
}

void VyberPracovniku::pojmenuj(const VetaRidiciMzdy &rid)
{
    for (int i = 0; i < 10; ++i) {
        // volitText counts from 1, the labels from 0. A blank name falls back to the number.
        const QString nazev = rid.volitText(i + 1).trimmed();
        m_nazvy[i]->setText(nazev.isEmpty() ? QString::number(i + 1) : nazev);
    }
}

FiltrKaret VyberPracovniku::filtr() const
{
    FiltrKaret f;
    if (!cisloOd->text().isEmpty())
        f.cisloOd = cisloOd->text().toInt();
    if (!cisloDo->text().isEmpty())
        f.cisloDo = cisloDo->text().toInt();
    // A typed 0 is a value and is passed on.
    for (int i = 0; i < 10; ++i)
        if (!volitelna[i]->text().isEmpty())
            f.volitelna[i] = volitelna[i]->text().toInt();
    return f;
}

} // namespace payroll
