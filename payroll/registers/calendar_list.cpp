/*
 * Lists the work calendars of a payroll folder and runs the actions on them. otevri() must come
 * first, as it sets the folder and the payroll year; the handlers check m_db before they touch any
 * data. Adding, editing and copying all pass through uprav(), which shows the one kept editor,
 * stores its result on OK and reloads the list. In choice mode "Vybrat" accepts the dialog, and
 * the caller can then read the row from vybrany().
 */
#include "payroll/registers/calendar_list.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/registers/calendar_editor.h"
#include "payroll/registers/register_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

TFRpd::TFRpd(QWidget *parent)
    : SeznamRegistru(QStringLiteral("FRpd"), QStringLiteral("Pracovní kalendář"),
                     {{QStringLiteral("Rok"), QStringLiteral("Rok"), 60, QStringLiteral("0")},
                      {QStringLiteral("Nazev"), QStringLiteral("Název"), 260}},
                     parent)
{
    const auto akce = [this](const char *jmeno, const char *text, const QKeySequence &k = {}) {
        return framework::pridejAkci(this, QString::fromLatin1(jmeno), QString::fromUtf8(text), k);
    };
    acPridat = akce("acPridat", "Přidat", Qt::Key_Insert);
    acUpravit = akce("acUpravit", "Upravit");
    acKopirovat = akce("acKopirovat", "Kopírovat");
    acSmazat = akce("acSmazat", "Smazat", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acTisk = akce("acTisk", "Tisk");
    acVybrat = akce("acVybrat", "Vybrat");
    acZpet = akce("acZpet", "Zpět", Qt::Key_Escape);
    acSmazatStare = new QAction(QStringLiteral("Smazat staré kalendáře"), this);
    acSmazatStare->setObjectName(QStringLiteral("acSmazatStare"));
    acPridatZakladni = new QAction(QStringLiteral("Přidat základní kalendáře"), this);
    acPridatZakladni->setObjectName(QStringLiteral("acPridatZakladni"));

    cbAktZaznam = new QCheckBox(QStringLiteral("Akt. zázn."), this);
    cbAktZaznam->setObjectName(QStringLiteral("cbAktZaznam"));
    btDalsiAkce = new QPushButton(QStringLiteral("Další akce..."), this);
    btDalsiAkce->setObjectName(QStringLiteral("btDalsiAkce"));
    auto *menu = new QMenu(btDalsiAkce);
    menu->setObjectName(QStringLiteral("pmDalsiAkce"));
    menu->addAction(acSmazatStare);
    menu->addAction(acPridatZakladni);

    auto *layout = new QVBoxLayout(this);
    QHBoxLayout *tlacitka = framework::radekTlacitek(this, {acPridat, acUpravit, acKopirovat, acSmazat, acTisk});
    tlacitka->addWidget(cbAktZaznam);
    tlacitka->addWidget(btDalsiAkce);
    tlacitka->addStretch();
    layout->addLayout(tlacitka);
    layout->addWidget(DBGrid1);
    layout->addLayout(framework::radekTlacitek(this, {acVybrat, acZpet}));
    resize(460, 520);

    // acVybrat and acZpet are left out because they only end the dialog. The handlers in this
    // table each run inside guarded().
    const std::pair<QAction *, void (TFRpd::*)()> obsluhy[] = {
        {acPridat, &TFRpd::acPridatExecute},   {acUpravit, &TFRpd::acUpravitExecute},
        {acKopirovat, &TFRpd::acKopirovatExecute}, {acSmazat, &TFRpd::acSmazatExecute},
        {acTisk, &TFRpd::acTiskExecute},       {acSmazatStare, &TFRpd::acSmazatStareExecute},
        {acPridatZakladni, &TFRpd::acPridatZakladniExecute}};
    for (const auto &[a, obsluha] : obsluhy)
        connect(a, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    connect(acVybrat, &QAction::triggered, this, &QDialog::accept);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(btDalsiAkce, &QPushButton::clicked, this,
            [this, menu] { menu->popup(btDalsiAkce->mapToGlobal(QPoint(0, btDalsiAkce->height()))); });
    napoj(acUpravit, acSmazat, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Comes after the actions are created, since it dereferences them. Inside the constructor this
    // virtual call runs this class's own version.
    nastavAkce();
}

// A naPocitadlo of 0 stands for no particular calendar, so an invalid QVariant is passed to the
// load rather than the number 0.
void TFRpd::otevri(const QString &dirMzdy, int rokMezd, bool umoznenVyber, qint64 naPocitadlo)
{
    otevriSlozku(dirMzdy);
    m_rokMezd = rokMezd;
    umoznen_vyber = umoznenVyber;
    nacti(naPocitadlo ? QVariant(naPocitadlo) : QVariant());
}

QString TFRpd::dotaz() const
{
    // Pocitadlo comes last to give calendars with equal year, type and name a fixed order.
    return QStringLiteral("SELECT * FROM Rpd ORDER BY Rok, Typ, Nazev, Pocitadlo");
}

void TFRpd::showEvent(QShowEvent *event)
{
    SeznamRegistru::showEvent(event);
    // umoznen_vyber can differ from one use of the window to the next, so the choice button is
    // settled again at each showing.
    nastavAkce();
}

void TFRpd::nastavAkce()
{
    const bool radky = maRadky();
    acUpravit->setEnabled(radky);
    acKopirovat->setEnabled(radky);
    acSmazat->setEnabled(radky);
    acVybrat->setVisible(umoznen_vyber);
    acVybrat->setEnabled(radky && umoznen_vyber);
}

// Created on first use and then kept, with this window as its parent, so its fields still hold the
// last edit after the dialog has closed.
TFRpdDet *TFRpd::editor()
{
    if (!m_editor)
        m_editor = new TFRpdDet(this);
    return m_editor;
}

// Serves new and stored calendars alike, told apart by Pocitadlo 0. The month last shown is
// remembered only for a stored calendar, even after Storno; adding or copying leaves
// posledni_mesic alone. After OK the list goes to the Pocitadlo returned by uloz_kalendar(),
// otherwise back to the row that was current.
void TFRpd::uprav(const QString &titulek, const Kalendar &k, int mesic)
{
    editor()->load(titulek, k, mesic);
    const bool ok = ui::execDialog(*editor()) == QDialog::Accepted;
    if (k.pocitadlo != 0)
        posledni_mesic = editor()->mesic_zobrazeny();
    qint64 zpet = aktualniPocitadlo();
    if (ok)
        zpet = uloz_kalendar(*m_db, editor()->collect());
    nacti(zpet);
    DBGrid1->setFocus();
}

void TFRpd::acPridatExecute()
{
    if (m_db)
        uprav(QStringLiteral("Nový záznam"), novy_kalendar(m_rokMezd), 1);
}

// The list can still show a row that has since been deleted. nacti_kalendar() then fails, its
// message is shown, and the calling action ends without opening the editor.
std::optional<Kalendar> TFRpd::aktualniKalendar()
{
    if (!m_db || !maRadky())
        return std::nullopt;
    const io::Result<Kalendar> k = nacti_kalendar(*m_db, aktualniPocitadlo());
    if (!k) {
        ui::error(k.error());
        return std::nullopt;
    }
    return k.value();
}

void TFRpd::acUpravitExecute()
{
    if (const auto k = aktualniKalendar())
        uprav(QStringLiteral("Oprava záznamu"), *k, posledni_mesic);
}

void TFRpd::acKopirovatExecute()
{
    if (auto k = aktualniKalendar()) {
        // Pocitadlo 0 makes uloz_kalendar() treat the copy as a new row instead of overwriting its
        // source. With typ unset no Typ is written, so a copy of a calendar with Typ 0 does not
        // take that over.
        k->pocitadlo = 0;
        k->typ.reset();
        uprav(QStringLiteral("Kopie záznamu"), *k, posledni_mesic);
    }
}

void TFRpd::acSmazatExecute()
{
    if (!m_db || !maRadky())
        return;
    // Taken before the delete: the deleted Pocitadlo cannot be found again, so the reload gets the
    // row position instead.
    const int radek = DBGrid1->currentRow();
    if (framework::dotaz(QStringLiteral("Smazat vybraný záznam?"))) {
        m_db->exec(QStringLiteral("DELETE FROM Rpd WHERE Pocitadlo = :P"), {{QStringLiteral("P"), aktualniPocitadlo()}});
        nacti({}, radek);
    }
    DBGrid1->setFocus();
}

void TFRpd::acTiskExecute()
{
    if (m_db)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniKalendare(*m_db, cbAktZaznam->isChecked() ? aktualniPocitadlo() : 0); });
}

void TFRpd::acSmazatStareExecute()
{
    if (!m_db || !framework::dotaz(QStringLiteral("Smazat kalendáře předminulého roku a starší?"),
                                   QStringLiteral("Smazat staré kalendáře")))
        return;
    smaz_stare_kalendare(*m_db, m_rokMezd);
    nacti();
}

void TFRpd::acPridatZakladniExecute()
{
    if (!m_db)
        return;
    pridej_zakladni_kalendare(*m_db, m_rokMezd);
    // The list is asked to return to the calendar that was current, not to one of those just
    // added.
    nacti(aktualniPocitadlo());
}

} // namespace payroll
