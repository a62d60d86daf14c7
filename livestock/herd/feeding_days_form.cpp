/*
 * Shows a modal window with a month box and makes one of three prints for the month entered. The
 * constructor builds the widgets and ties the three print buttons to `spust`, which reads the
 * movements, sorts them, counts the feeding days and previews the matching report. `otevri` has to
 * run first, because it supplies the company state and the database that `spust` works with.
 */
#include "livestock/herd/feeding_days_form.h"

#include "livestock/herd/feeding_days_print.h"
#include "livestock/reports/report_inputs.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace livestock {

void registrujKrmneDny()
{
    // Created on first use and kept for the run.
    registrujOknoZvirat(QStringLiteral("acSestavyKrmneDny"), [](QWidget *parent, PredaniZvirat &predani) {
        // The `QPointer` turns null when the parent deletes the window, so a dead window is never
        // reused. A different parent also gets a new one.
        static QPointer<TForm37> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm37(parent);
        okno->otevri(predani.stav);
        ui::execDialog(*okno);
    });
}

TForm37::TForm37(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form37"));
    setWindowTitle(QStringLiteral("Krmné dny"));
    auto *l = new QGridLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    sestavy::vstupSestavy(Edit1, sestavy::kDelkaMesice);
    auto *popis = new QLabel(QStringLiteral("Měsíc"), this);
    popis->setBuddy(Edit1);
    l->addWidget(popis, 0, 0);
    l->addWidget(Edit1, 0, 1);
    // Auto-default is switched off so that Enter in the month box does not press a button. `tisk`
    // is captured by value because the click comes long after this lambda has returned.
    const auto tlacitko = [this, l](const char *jmeno, const char *text, int radek, stado::TiskKrmnychDni tisk) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        l->addWidget(b, radek, 0, 1, 2);
        connect(b, &QPushButton::clicked, this, [this, tisk] { framework::guarded([this, tisk] { spust(tisk); }); });
        return b;
    };
    Button3 = tlacitko("Button3", "Sumární statistika", 1, stado::TiskKrmnychDni::Sumarni);
    Button4 = tlacitko("Button4", "Sumární statistika roční", 2, stado::TiskKrmnychDni::Rocni);
    Button5 = tlacitko("Button5", "Denní stavy zvířat", 3, stado::TiskKrmnychDni::DenniStavy);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("acZpet"));
    zpet->setAutoDefault(false);
    l->addWidget(zpet, 4, 0, 1, 2);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    // Needs the three buttons already created, as it takes their pointers; the back button stays
    // out of the list.
    sestavy::tlacitkaPodleMesice(Edit1, {Button3, Button4, Button5});
}

TForm37::~TForm37() = default;

void TForm37::otevri(StavZvirat &stav)
{
    // Only the address is kept, so the state must outlive any later call of `spust`. The database
    // is opened anew on each showing, which follows a change of company directory.
    m_stav = &stav;
    m_db = std::make_unique<db::Database>(stav.dir_zvirata);
    framework::vzhled(this);
    Edit1->setFocus();
}

void TForm37::spust(stado::TiskKrmnychDni tisk)
{
    // Leaves silently when the window was not opened yet or the month is refused. The month must
    // be checked here because it later indexes the month arrays.
    if (!m_db || !m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text()))
        return;
    const int mesic = Edit1->text().toInt();
    const int rok = m_stav->firma.rok;
    // The print kind matters already while reading, since the yearly one drops lines by posting
    // month. A rejected line brings up a message and the count goes on without it.
    const auto radky = stado::pres_pracovni_tabulku(*m_db, stado::nacti_radky_krmnych_dni(*m_db, tisk, rok, mesic));
    const auto staje =
        stado::spocitej_krmne_dny(radky, rok, mesic, [this](const QString &text) { ui::information(text); });
    const stado::TiskKrmnych t{m_stav->firma.udaje, rok, mesic};
    std::unique_ptr<report::Report> r;
    // A new kind of print needs its own case here, otherwise `r` stays null at the preview.
    switch (tisk) {
    case stado::TiskKrmnychDni::Sumarni:
        r = stado::tisk_krmnych_dni(staje, m_stav->ciselniky, t);
        break;
    case stado::TiskKrmnychDni::Rocni:
        r = stado::tisk_krmnych_dni_rocni(staje, m_stav->ciselniky, t);
        break;
    case stado::TiskKrmnychDni::DenniStavy:
        r = stado::tisk_dennich_stavu(staje, m_stav->ciselniky, t);
        break;
    }
    r->preview();
}

} // namespace livestock
