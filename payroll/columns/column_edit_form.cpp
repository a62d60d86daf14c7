/*
 * Edits the parameters of one payslip column: its name and, for modules 1 and 3, four values with
 * their headings, limits and constants, plus days, hours, calculation and check boxes. The
 * constructor fills the widgets from the control row and blocks the fields of values that have no
 * heading. While the dialog is open, a change of heading blocks or frees its row, and focus in a
 * prefill field shows the legend of codes. Saving builds a changed copy of the row, checks the
 * prefill codes and closes the dialog only after the database has taken the row.
 */
#include "payroll/columns/column_edit_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/tag.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

using namespace sloupce;

namespace {
QLineEdit *pole(QWidget *rodic, const QString &jmeno)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    return e;
}
// Zero becomes an empty field; other numbers get two decimals and a comma, so 1500.5 shows as
// 1500,50. Button2Click() turns the comma back, and an empty field reads as 0 again.
QString cislo(double d) { return d == 0 ? QString() : QString::number(d, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }
} // namespace

TForm4::TForm4(QWidget *parent, StavMezd &stav, const RadekRidici &radek)
    : QDialog(parent), m_stav(stav), m_radek(radek)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Parametry výplatní listiny - ") + stav.firma.hlavicka);
    framework::setHelpFile(this, QStringLiteral("mz_struktura_vyplatni_listiny"));
    auto *hlavni = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Modul"), new QLabel(QString::number(radek.Modul), this));
    f->addRow(QStringLiteral("Sloupec"), new QLabel(QString::number(radek.Sloupec), this));
    edText = pole(this, QStringLiteral("edText"));
    edText->setMaxLength(30);
    edText->setText(radek.text);
    // The name of a module 4 column can be read here but not changed.
    edText->setReadOnly(radek.Modul == 4);
    f->addRow(QStringLiteral("Název"), edText);
    hlavni->addLayout(f);

    pnParametry1 = new QGroupBox(this);
    pnParametry1->setObjectName(QStringLiteral("pnParametry1"));
    auto *g = new QGridLayout(pnParametry1);
    const char *const nadpisy[] = {"", "nadpis", "předvyplnit", "min", "max", "standardně"};
    for (int j = 0; j < 6; ++j)
        g->addWidget(new QLabel(QString::fromUtf8(nadpisy[j])), 0, j);
    // One grid row per value. Object names count from 1 while the arrays count from 0, so Min_1 is
    // Min[0].
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        g->addWidget(new QLabel(QStringLiteral("hodnota ") + n), i + 1, 0);
        nadpis[i] = pole(pnParametry1, QStringLiteral("nadpis_") + n);
        nadpis[i]->setMaxLength(15);
        Predrazeno[i] = pole(pnParametry1, QStringLiteral("Predrazeno_") + n);
        framework::filtrujCelaCisla(Predrazeno[i], 3);
        Min[i] = pole(pnParametry1, QStringLiteral("Min_") + n);
        Max[i] = pole(pnParametry1, QStringLiteral("Max_") + n);
        for (QLineEdit *e : {Min[i], Max[i]})
            framework::filtrujDesetinna(e, 0, 8, true);
        Konstanta[i] = pole(pnParametry1, QStringLiteral("Konstanta_") + n);
        framework::filtrujDesetinna(Konstanta[i], 2, 12);
        QLineEdit *rada[] = {nadpis[i], Predrazeno[i], Min[i], Max[i], Konstanta[i]};
        for (int j = 0; j < 5; ++j)
            g->addWidget(rada[j], i + 1, j + 1);
        nadpis[i]->setText(radek.nadpis[i]);
        // Without a heading the value is not in use and its numbers stay blank. With one, a stored
        // 0 in the prefill code or the limits is shown as 0, while a zero constant still shows as
        // blank.
        if (!radek.nadpis[i].isEmpty()) {
            Predrazeno[i]->setText(QString::number(radek.predrazeno[i]));
            Min[i]->setText(QString::number(radek.min[i]));
            Max[i]->setText(QString::number(radek.max[i]));
            Konstanta[i]->setText(cislo(radek.konstanta[i]));
        }
        // Connected after the heading has been set, so filling the form does not trigger it; the
        // loop at the end of the constructor sets the first state. The index is captured by value
        // because the loop variable is gone by the time the signal comes.
        connect(nadpis[i], &QLineEdit::textChanged, this, [this, i] { zablokuj_nepristupna_pole(i + 1); });
        Predrazeno[i]->installEventFilter(this);
    }
    lbLegenda = new QLabel(pnParametry1);
    lbLegenda->setObjectName(QStringLiteral("lbLegenda"));
    g->addWidget(lbLegenda, 5, 0, 1, 6);
    auto *p = new QFormLayout;
    scDny = new QComboBox(pnParametry1);
    scDny->setObjectName(QStringLiteral("scDny"));
    scDny->addItems({QStringLiteral("žádné"), QStringLiteral("odpracované"), QStringLiteral("neodpracované")});
    // The position in the list is the stored value, here and for the hours below. Reordering the
    // items or inserting one in the middle would change the meaning of rows already saved.
    scDny->setCurrentIndex(radek.Jake_dny);
    scHodiny = new QComboBox(pnParametry1);
    scHodiny->setObjectName(QStringLiteral("scHodiny"));
    scHodiny->addItems({QStringLiteral("žádné"), QStringLiteral("odpracované"), QStringLiteral("neodpracované"),
                        QStringLiteral("vedlejší poměr")});
    scHodiny->setCurrentIndex(radek.Jake_hodiny);
    scVypocet = new QComboBox(pnParametry1);
    scVypocet->setObjectName(QStringLiteral("scVypocet"));
    // Variants count from 1 and list positions from 0: variant 3 sits at position 2, and saving
    // adds the one back.
    for (int v = 1; v <= PocetVariant; ++v)
        scVypocet->addItem(textVarianty(v));
    // No variant stored: nothing chosen, saved again as 0.
    scVypocet->setCurrentIndex(radek.var_vyp - 1);
    p->addRow(QStringLiteral("dny"), scDny);
    p->addRow(QStringLiteral("hodiny"), scHodiny);
    p->addRow(QStringLiteral("výpočet"), scVypocet);
    auto *z = new QHBoxLayout;
    // Takes the member pointer by reference, so the new check box is stored in the form as well as
    // added to the row of boxes.
    auto zaskrt = [&](QCheckBox *&c, const char *jmeno, const char *popis, bool hodnota) {
        c = new QCheckBox(QString::fromUtf8(popis), pnParametry1);
        c->setObjectName(QString::fromLatin1(jmeno));
        c->setChecked(hodnota);
        z->addWidget(c);
    };
    zaskrt(cbDatum, "cbDatum", "datum", radek.Datum);
    zaskrt(cbStredisko, "cbStredisko", "středisko", radek.Stredisko);
    zaskrt(cbVykon, "cbVykon", "výkon", radek.Vykon);
    zaskrt(cbStroj, "cbStroj", "stroj", radek.Stroj);
    g->addLayout(p, 6, 0, 1, 6);
    g->addLayout(z, 7, 0, 1, 6);
    // The fields are created for every module and only hidden here. Button2Click() has to test for
    // the same modules, or it would save fields the user never saw.
    pnParametry1->setVisible(radek.Modul == 1 || radek.Modul == 3);
    hlavni->addWidget(pnParametry1);

    gbZnacky = new QGroupBox(QStringLiteral("Kdekoliv v názvu zadejte"), this);
    gbZnacky->setObjectName(QStringLiteral("gbZnacky"));
    auto *zn = new QVBoxLayout(gbZnacky);
    for (const char *t : {"*DIS* pro odesílání údajů do České spořitelny", "*PF* pro výstupy pro penzijní fond",
                          "--- pro zadávání záporné hodnoty"})
        zn->addWidget(new QLabel(QString::fromUtf8(t), gbZnacky));
    // The marks are typed into the column name itself, so module 10 gets this hint instead of
    // separate fields.
    gbZnacky->setVisible(radek.Modul == 10);
    hlavni->addWidget(gbZnacky);

    auto *tlacitka = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("Uložit"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Storno"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    for (QPushButton *b : {Button2, Button1}) {
        // Enter in a text field must not press a button, or it would save or cancel a form only
        // half filled in.
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
    }
    hlavni->addLayout(tlacitka);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the first state of all four rows, as the headings were filled before their signals were
    // connected.
    for (int i = 1; i <= 4; ++i)
        zablokuj_nepristupna_pole(i);
}

// Shows the list of prefill codes while one of the Predrazeno fields has the focus and empties it
// when the focus leaves. The sender is not tested, since the constructor installs the filter on
// those four fields only; on another widget it would bring up the same legend.
bool TForm4::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        QStringList t;
        if (e->type() == QEvent::FocusIn)
            for (int k = 0; k <= MaxPredrazeni; ++k)
                t << QStringLiteral("%1 - %2").arg(k).arg(legendaPredrazeni(k));
        lbLegenda->setText(t.join(QLatin1Char('\n')));
    }
    // The event is passed on, as the field still needs it to show its cursor and take the focus.
    return QDialog::eventFilter(o, e);
}

// Takes the number of the value from 1 to 4, not the array index. A heading of spaces counts as
// empty. Emptying a heading erases the other four fields of its row at once, and typing a new one
// enables them again but does not bring the numbers back.
void TForm4::zablokuj_nepristupna_pole(int hodnota)
{
    const int i = hodnota - 1;
    const bool pristupna = !nadpis[i]->text().trimmed().isEmpty();
    for (QLineEdit *e : {Predrazeno[i], Min[i], Max[i], Konstanta[i]}) {
        if (!pristupna)
            e->clear();
        e->setEnabled(pristupna);
    }
}

void TForm4::Button2Click()
{
    // Starts from the row as it was loaded, so whatever the form does not show is written back
    // unchanged.
    RadekRidici r = m_radek;
    r.text = edText->text();
    // For other modules the hidden fields are left unread. The constructor cleared those without a
    // heading, so reading them would overwrite stored numbers with zeros.
    if (r.Modul == 1 || r.Modul == 3) {
        std::array<int, 4> kody{};
        // An empty or blocked field gives code 0, because toInt() returns 0 when there is no
        // number.
        for (int i = 0; i < 4; ++i)
            kody[i] = Predrazeno[i]->text().trimmed().toInt();
        QString zprava;
        // The result is the number of the wrong field counted from 1, hence the - 1 for the array;
        // 0 means the codes are in order. The check comes before anything is written, and the
        // dialog stays open for a correction.
        if (const int spatna = spatnePredrazeni(kody, &zprava)) {
            ui::information(zprava);
            Predrazeno[spatna - 1]->setFocus();
            return;
        }
        for (int i = 0; i < 4; ++i) {
            r.nadpis[i] = nadpis[i]->text().trimmed();
            r.predrazeno[i] = kody[i];
            r.min[i] = Min[i]->text().trimmed().toInt();
            r.max[i] = Max[i]->text().trimmed().toInt();
            r.konstanta[i] = Konstanta[i]->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        }
        r.Datum = cbDatum->isChecked();
        r.Stredisko = cbStredisko->isChecked();
        r.Vykon = cbVykon->isChecked();
        r.Stroj = cbStroj->isChecked();
        // A combo box with nothing chosen has index -1, which is stored as 0, the first item.
        r.Jake_dny = std::max(0, scDny->currentIndex());
        r.Jake_hodiny = std::max(0, scHodiny->currentIndex());
        r.var_vyp = scVypocet->currentIndex() + 1;
    }
    // Opening the database is inside the try too, so a failure there is reported like a failed
    // write. Either way the dialog stays open with the entered values.
    try {
        db::Database mzdy(m_stav.dir_mzdy());
        uloz_radek(mzdy, r);
    } catch (const db::Error &e) {
        ui::error(e.message());
        return;
    }
    // Reached only after the write has succeeded, so m_radek does not take on values the database
    // refused.
    m_radek = r;
    accept();
}

} // namespace payroll
