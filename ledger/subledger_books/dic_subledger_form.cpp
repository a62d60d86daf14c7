/*
 * Collects the filter in a dialog, has saldo_podle_dic compute the totals and shows them through a
 * print template. The button only triggers the preview action, so both lead to acNahledExecute by
 * the same guarded path. The company must be set with nastavFirmu before a preview, because the
 * database folder and the year come from it. The dialog hands over its texts unparsed; a refused
 * value comes back as a message and no preview opens.
 */
#include "ledger/subledger_books/dic_subledger_form.h"

#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "ledger/books/dialog_parts.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace ledger::subledger_books {

namespace {

QLineEdit *pole(QWidget *parent, const QString &name, int delka)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(delka);
    return e;
}

// Allows an optional minus, digits and at most two decimals after a comma or a dot. Every part is
// optional, so the field may stay empty, which means no bound. A lone "-" also passes here and is
// refused only when the amount is parsed.
QLineEdit *castkovePole(QWidget *parent, const QString &name)
{
    QLineEdit *e = pole(parent, name, 20);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*([.,]\\d{0,2})?")), e));
    return e;
}

} // namespace

// Fills the report without showing it, so the data can be prepared apart from the dialog.
void pripravSaldo(report::TemplateReport &r, const SaldoPodleDic &s, int rok)
{
    // The values added for each row must follow the order of these column names.
    report::ListSource saldo({QStringLiteral("DIC"), QStringLiteral("A1"), QStringLiteral("SOUCET"), QStringLiteral("ICO")});
    for (const RadekDic &d : s.radky)
        saldo.add({d.dic, d.a1, d.soucet, d.ico});
    r.setDataSet(QStringLiteral("Saldo"), saldo);
    r.setVariable(QStringLiteral("roro"), rok);
    // The print breaks lines at new lines; the description keeps the carriage returns it is made of.
    r.setVariable(QStringLiteral("filtr_slovy"), QString(s.filtrSlovy).replace(u'\r', u'\n'));
}

// Every widget and action has the dialog or its group box as parent, so Qt deletes them together
// with the dialog.
TForm197::TForm197(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form197"));
    setWindowTitle(QStringLiteral("Saldokonto podle DIČ"));
    auto *scOdbDod = new QGroupBox(QStringLiteral("Typ saldokonta"), this);
    scOdbDod->setObjectName(QStringLiteral("scOdbDod"));
    // Both buttons share the group box as parent, which makes them exclude each other; checking
    // one is enough to know the side.
    rbDodavatelu = new QRadioButton(QStringLiteral("Dodavatelů"), scOdbDod);
    rbDodavatelu->setObjectName(QStringLiteral("rbDodavatelu"));
    rbOdberatelu = new QRadioButton(QStringLiteral("Odběratelů"), scOdbDod);
    rbOdberatelu->setObjectName(QStringLiteral("rbOdberatelu"));
    auto *typ = new QHBoxLayout(scOdbDod);
    typ->addWidget(rbDodavatelu);
    typ->addWidget(rbOdberatelu);
    rbDodavatelu->setChecked(true);

    // Each side has its own account field with its own default, so switching sides does not
    // overwrite a list already typed for the other.
    scDod = pole(this, QStringLiteral("scDod"), 255);
    scOdb = pole(this, QStringLiteral("scOdb"), 255);
    scDod->setText(QStringLiteral("321"));
    scOdb->setText(QStringLiteral("311"));
    scMesicOd = books::ciselnePole(this, QStringLiteral("scMesicOd"), 2);
    scMesicDo = books::ciselnePole(this, QStringLiteral("scMesicDo"), 2);
    scMesicOd->setText(QStringLiteral("1"));
    scMesicDo->setText(QStringLiteral("12"));
    scCastkaOd = castkovePole(this, QStringLiteral("scCastkaOd"));
    scCastkaDo = castkovePole(this, QStringLiteral("scCastkaDo"));
    scSkrytNuly = new QCheckBox(QStringLiteral("Skrýt nulové součty"), this);
    scSkrytNuly->setObjectName(QStringLiteral("scSkrytNuly"));
    scSkrytNuly->setChecked(true);
    scTrideni = new QComboBox(this);
    scTrideni->setObjectName(QStringLiteral("scTrideni"));
    // The order must match TrideniDic, because zadani casts the index straight to the enum: index
    // 2, "Součtu vzestupně", is SoucetVzestupne.
    scTrideni->addItems({QStringLiteral("DIČ"), QStringLiteral("Součtu sestupně"), QStringLiteral("Součtu vzestupně"),
                         QStringLiteral("Názvu firmy")});
    auto *btNahled = new QPushButton(QStringLiteral("Náhled"), this);
    btNahled->setObjectName(QStringLiteral("btNahled"));

    auto *l = new QGridLayout(this);
    l->addWidget(scOdbDod, 0, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Účty oddělené čárkami"), this), 1, 0);
    l->addWidget(scDod, 1, 1);
    l->addWidget(scOdb, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Měsíc od-do"), this), 2, 0);
    l->addWidget(scMesicOd, 2, 1);
    l->addWidget(scMesicDo, 2, 3);
    l->addWidget(new QLabel(QStringLiteral("Částka od - do"), this), 3, 0);
    l->addWidget(scCastkaOd, 3, 1);
    l->addWidget(scCastkaDo, 3, 3);
    l->addWidget(scSkrytNuly, 4, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Třídění podle"), this), 5, 0);
    l->addWidget(scTrideni, 5, 1, 1, 3);
    l->addWidget(btNahled, 6, 0, 1, 4);

    acNahled = new QAction(QStringLiteral("Náhled"), this);
    acNahled->setObjectName(QStringLiteral("acNahled"));
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    // An action's shortcut works only once the action belongs to a widget; without this Escape
    // would not reach acZpet.
    addActions({acNahled, acZpet});
    connect(btNahled, &QPushButton::clicked, acNahled, &QAction::trigger);
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Takes the accounts from the chosen side's field only; the other field's text is ignored.
ZadaniDic TForm197::zadani() const
{
    ZadaniDic z;
    z.strana = rbOdberatelu->isChecked() ? Strana::Odberatele : Strana::Dodavatele;
    z.ucty = z.strana == Strana::Dodavatele ? scDod->text() : scOdb->text();
    z.mesicOd = scMesicOd->text();
    z.mesicDo = scMesicDo->text();
    z.castkaOd = scCastkaOd->text();
    z.castkaDo = scCastkaDo->text();
    z.skrytNuly = scSkrytNuly->isChecked();
    // Filling the empty combo box selects its first item, so an untouched form gives index 0,
    // which is Dic.
    z.trideni = TrideniDic(scTrideni->currentIndex());
    return z;
}

// Reads the form once, so the query and the choice of field to focus after a failure rest on the
// same values.
void TForm197::acNahledExecute()
{
    const ZadaniDic z = zadani();
    db::Database ucet(m_firma.ucet());
    const io::Result<SaldoPodleDic> s = saldo_podle_dic(ucet, m_firma.rok, z);
    if (!s) {
        ui::information(s.error());
        (z.strana == Strana::Dodavatele ? scDod : scOdb)->setFocus();
        return;
    }
    report::TemplateReport r;
    // The same year that limited the query goes into the report, so the print and its figures
    // agree.
    pripravSaldo(r, *s, m_firma.rok);
    framework::ZobrazSablonu(r, QStringLiteral("saldokonto_podle_dic"));
}

} // namespace ledger::subledger_books
