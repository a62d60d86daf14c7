/*
 * Runs the gross-wage entry window, where an employee grid and a column grid together decide what
 * is being entered. The chosen column selects one of three pages, the check of that page enables
 * or disables the write actions, and a write stores the row, refreshes the sums and moves the
 * focus on. The rules themselves are free functions in payroll, and the methods here feed them
 * from the inputs and show their results. otevri has to run before the dialog is shown, because it
 * sets the state pointer and the database that the other methods use. registrujHrubeMzdy wraps
 * this with the preparation before and the saving of options and removal of outdated payslips
 * after.
 */
#include "payroll/grosswages/gross_form.h"

#include "framework/base/calendar.h"
#include "framework/base/globals.h"
#include "framework/base/numbers.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "payroll/app/windows.h"
#include "payroll/grosswages/blocked_form.h"
#include "payroll/grosswages/browse_form.h"
#include "payroll/grosswages/compensation_page.h"
#include "payroll/registers/machines_form.h"
#include "payroll/tables/registers.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <algorithm>

namespace payroll {

TForm17::~TForm17() = default;

bool TForm17::otevri(StavMezd &stav)
{
    // The window keeps a pointer and does not own the state, so the state must outlive the dialog.
    // The database is opened anew at each opening, which also closes the connection of the
    // previous one.
    m_stav = &stav;
    m_db = std::make_unique<db::Database>(stav.dir_mzdy());
    framework::vzhled1(this);
    const int mesic = stav.kontext.aktivniMesic;
    lbMesic->setText(framework::nazev_mesice(mesic, stav.firma.rok));
    cbPoradi->setCurrentIndex(0);
    if (m_db->rowCount(QStringLiteral("Os_karty")) == 0) {
        ui::information(QStringLiteral("V kartotéce není žádný pracovník - nelze zadávat hrubé mzdy."));
        // The caller must not show the dialog after false: the options, the columns and the grids
        // have not been loaded at this point.
        return false;
    }
    m_nastaveni = cti_nastaveni_firmy(stav.dir_mzdy());
    // Loaded once per opening. sloupec() hands out pointers into this vector, so they stay valid
    // only until it is replaced.
    m_radky = sloupce_zadani(*m_db, m_nastaveni);
    const RidPom &rid = stav.rid_pom;
    cbStrediskoZKarty->setChecked(rid.zKarty1);
    cbStrediskoNech->setChecked(rid.poF2Nech1);
    cbVykonZKarty->setChecked(rid.zKarty2);
    cbVykonNech->setChecked(rid.poF2Nech2);
    // The stored panel counts from 1 and the combo box from 0. A stored value out of range is
    // pulled in: 0 gives the first choice and 7 the third.
    cbPoZapisu->setCurrentIndex(std::clamp(rid.startovniPanel, 1, 3) - 1);
    // The same window object serves later openings, so the change mark and the inputs of the
    // previous one have to be reset.
    m_zmeneno = false;
    for (framework::TklEdit *e : {edDny, edHodiny, edDatum, edStredisko, edVykon, edStroj, edHodnota[0], edHodnota[1],
                                  edHodnota[2], edHodnota[3]})
        e->clear();
    // Zero names no particular card, so the first one in the list becomes current.
    obnovPracovniky(0);
    if (m_sloupce->rowCount() > 0 && gridSloupce->currentRow() < 0)
        gridSloupce->setCurrentRow(0);
    // The column grid was filled with its selection signals blocked, so the page for the current
    // column has to be set up explicitly.
    sloupecZmenen();
    gridPracovnici->setFocus();
    return true;
}

void TForm17::ulozVolby(RidPom &rid) const
{
    // Only the structure is updated; the caller writes it to disk after the dialog closes. The
    // panel number goes back to counting from 1.
    rid.zKarty1 = cbStrediskoZKarty->isChecked();
    rid.poF2Nech1 = cbStrediskoNech->isChecked();
    rid.zKarty2 = cbVykonZKarty->isChecked();
    rid.poF2Nech2 = cbVykonNech->isChecked();
    rid.startovniPanel = cbPoZapisu->currentIndex() + 1;
}

void TForm17::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    gridPracovnici->setFocus();
}

qint64 TForm17::aktualniPocitadlo() const
{
    const int r = gridPracovnici->currentRow();
    // Zero stands for no current employee, and karta() and obnovPracovniky treat it that way.
    return r < 0 ? 0 : m_pracovnici->value(r, QStringLiteral("Pocitadlo")).toLongLong();
}

void TForm17::obnovPracovniky(qint64 naPocitadlo)
{
    // Before otevri there is no database to query, so an early call does nothing.
    if (!m_db)
        return;
    const DotazKaret d = Filtruj_adresy(edFiltr->text(), cbPoradi->currentIndex(), m_stav->kontext.aktivniMesic);
    {
        // Refilling the model passes through states without a valid current row. The blocked
        // signals keep them from the handlers, and pracovnikZmenen is called once when the final
        // row is set.
        const QSignalBlocker b(gridPracovnici->selectionModel());
        m_pracovnici->setQuery(*m_db, d.sql, d.params);
        const int r = naPocitadlo != 0 ? m_pracovnici->rowOf(QStringLiteral("Pocitadlo"), naPocitadlo) : -1;
        // If the wanted card is no longer in the filtered list, rowOf gives a negative number and
        // the first row is taken; an empty list has no current row.
        gridPracovnici->setCurrentRow(m_pracovnici->rowCount() == 0 ? -1 : std::max(r, 0));
    }
    pracovnikZmenen();
}

void TForm17::pracovnikZmenen()
{
    const std::optional<KartaZadani> k = karta();
    // Without a card the number is 0, so the columns are still listed.
    const int cislo = k ? k->cislo : 0;
    const NastaveniFirmy &n = m_nastaveni;
    // Remembered before the query replaces the rows. The columns and their order do not depend on
    // the employee, so the same row number is the same column again and the user keeps the place
    // when moving through employees.
    const int radek = gridSloupce->currentRow();
    // Blocked so that refilling the grid does not count as choosing another column.
    const QSignalBlocker b(gridSloupce->selectionModel());
    // The WHERE has to offer the same columns as sloupce_zadani: a row without a counterpart in
    // m_radky would make sloupec() return null and the page could not be used. The sums are
    // grouped for the one employee before the join, which keeps one line per definition.
    m_sloupce->setQuery(
        *m_db,
        QStringLiteral("SELECT r.Pocitadlo, r.Modul, r.Sloupec, r.text, COALESCE(s.Koruny, 0) AS Koruny FROM Ridici r "
                       "LEFT JOIN (SELECT Modul, Sloupec, SUM(Kc_cel) AS Koruny FROM %1 WHERE Cislo_pracovnika = :c "
                       "GROUP BY Cislo_pracovnika, Modul, Sloupec) s ON s.Modul = r.Modul AND s.Sloupec = r.Sloupec "
                       "WHERE r.Modul IN (1, 3, 4) OR (r.Modul = 5 AND r.Sloupec IN (:n1, :n2, :n3, :n4)) "
                       "ORDER BY r.Modul, r.Sloupec, r.Pocitadlo")
            .arg(hrube(m_stav->kontext.aktivniMesic)),
        {{QStringLiteral("c"), cislo},
         {QStringLiteral("n1"), n.NahradaNemocSloupec},
         {QStringLiteral("n2"), n.NahradaKarantenaSloupec},
         {QStringLiteral("n3"), n.NahradaOCRSloupec},
         {QStringLiteral("n4"), n.NahradaPPMSloupec}});
    gridSloupce->setCurrentRow(m_sloupce->rowCount() == 0 ? -1 : std::clamp(radek, 0, m_sloupce->rowCount() - 1));
    // The compensation page shows data of one employee, so it has to be told about the new one
    // while it is in front.
    if (PageControl1->currentWidget() == tsNahrady)
        pgNahrady->pracovnik(cislo);
}

std::optional<KartaZadani> TForm17::karta()
{
    const qint64 p = aktualniPocitadlo();
    if (p == 0 || !m_db)
        return std::nullopt;
    // Read from the table at every call, so a check or a write uses the card as it is stored now
    // and not a copy kept since the selection.
    return cti_kartu_zadani(*m_db, p);
}

const sloupce::RadekRidici *TForm17::sloupec() const
{
    const int r = gridSloupce->currentRow();
    if (r < 0)
        return nullptr;
    // The grid holds just a few fields, so the full definition is found through its counter. Null
    // means no current row or no match, and callers test for it.
    const int p = m_sloupce->value(r, QStringLiteral("Pocitadlo")).toInt();
    const auto i = std::find_if(m_radky.begin(), m_radky.end(), [p](const sloupce::RadekRidici &s) { return s.Pocitadlo == p; });
    return i == m_radky.end() ? nullptr : &*i;
}

void TForm17::sloupecZmenen()
{
    pnTlacitka->show();
    const sloupce::RadekRidici *s = sloupec();
    if (!s) {
        // Without a column there is nothing to enter: the inputs are hidden and both write actions
        // are switched off.
        PageControl1->setCurrentWidget(tsOstatni);
        for (QWidget *p : {pnDny, pnHodiny, pnDatum, pnStredisko, pnVykon, pnStroj, pnHodnota[0], pnHodnota[1],
                           pnHodnota[2], pnHodnota[3]})
            p->hide();
        acZapsat->setEnabled(false);
        acZapsatNemazat->setEnabled(false);
        return;
    }
    switch (stranka(*s)) {
    case StrankaZadani::Ostatni:
        PageControl1->setCurrentWidget(tsOstatni);
        nastav_panely_pro_zadani_bezneho_tiskopisu();
        // Must follow the panel setup, since the new column may need other inputs or limits. Texts
        // typed for the previous column stay in the boxes and are judged again by the new rules.
        Udelej_kontrolu_bezneho_tiskopisu();
        break;
    case StrankaZadani::Prispevek:
        PageControl1->setCurrentWidget(tsPrispevek);
        // Zero does not pass the contribution check, so writing stays disabled until another
        // number is typed.
        edPrispevek->setText(QStringLiteral("0"));
        Udelej_kontrolu_prispevku();
        break;
    case StrankaZadani::Nahrady:
        PageControl1->setCurrentWidget(tsNahrady);
        acZapsat->setEnabled(false);
        acZapsatNemazat->setEnabled(false);
        nastavNahrady(*s);
        break;
    }
    // The compensation page writes with its own button.
    const bool nahrady = stranka(*s) == StrankaZadani::Nahrady;
    acZapsat->setVisible(!nahrady);
    acZapsatNemazat->setVisible(!nahrady);
    cbPoZapisu->setVisible(!nahrady);
}

void TForm17::nastavNahrady(const sloupce::RadekRidici &s)
{
    StrankaNahrad::Kontext k;
    // The page borrows the connection, which the window owns and replaces at the next otevri; each
    // setup therefore hands over the current one.
    k.mzdy = m_db.get();
    k.mesic = m_stav->kontext.aktivniMesic;
    k.rok = m_stav->firma.rok;
    k.dirSablony = framework::globals().DirSablony;
    // Passed as a function, so the page gets the employee selected at the moment it asks and not
    // the one at setup time.
    k.karta = [this] { return karta(); };
    // The compensation changes the month's gross wages like any other row.
    k.poZapisu = [this](qint64) {
        m_zmeneno = true;
        // Keeps the same employee current while both grids reload their sums.
        obnovPracovniky(aktualniPocitadlo());
    };
    pgNahrady->nastav(k, s, druh_nahrady(s.Sloupec, m_nastaveni).value_or(0));
}

void TForm17::nastav_panely_pro_zadani_bezneho_tiskopisu()
{
    const sloupce::RadekRidici *s = sloupec();
    if (!s)
        return;
    // The qualification is needed because the method has the same name and would hide the free
    // function.
    const PanelyZadani p = payroll::nastav_panely_pro_zadani_bezneho_tiskopisu(*s);
    pnDny->setVisible(p.dny);
    pnHodiny->setVisible(p.hodiny);
    pnDatum->setVisible(p.datum);
    pnStredisko->setVisible(p.stredisko);
    pnVykon->setVisible(p.vykon);
    pnStroj->setVisible(p.stroj);
    for (int i = 0; i < 4; ++i) {
        pnHodnota[i]->setVisible(p.hodnota[i]);
        lbHodnota[i]->setText(s->nadpis[i]);
    }
}

ZadaniHrubych TForm17::zadani() const
{
    ZadaniHrubych z;
    // Hidden inputs are copied as well. The check, the calculation and the row builder leave them
    // out by the column's panels, so nothing has to be cleared when the column changes.
    z.dny = edDny->text();
    z.hodiny = edHodiny->text();
    z.datum = edDatum->text();
    z.stredisko = edStredisko->text();
    z.vykon = edVykon->text();
    z.stroj = edStroj->text();
    for (int i = 0; i < 4; ++i)
        z.hodnoty[i] = edHodnota[i]->text();
    z.text = edText->text();
    return z;
}

void TForm17::Udelej_kontrolu_bezneho_tiskopisu()
{
    const sloupce::RadekRidici *s = sloupec();
    // On the other pages this check must not run, because it would overwrite the state of the
    // write actions that belongs to them.
    if (!s || !m_stav || stranka(*s) != StrankaZadani::Ostatni)
        return;
    const QStringList chyby = payroll::Udelej_kontrolu_bezneho_tiskopisu(*s, zadani(), m_stav->firma.rok, m_stav->seznamy);
    const bool bez = chyby.isEmpty();
    mmChyby->setPlainText((bez ? bez_chyby() : chyby).join(QLatin1Char('\n')));
    mmChyby->setVisible(!bez);
    // The error box and the container of the after-write choice take turns: one is shown exactly
    // when the other is hidden.
    cbPoZapisu->parentWidget()->setVisible(bez);
    acZapsat->setEnabled(bez);
    acZapsatNemazat->setEnabled(bez);
    // The total is refreshed even when there are errors, so it follows the inputs while they are
    // still incomplete.
    proved_vypocet_na_beznem_tiskopisu();
}

void TForm17::proved_vypocet_na_beznem_tiskopisu()
{
    const sloupce::RadekRidici *s = sloupec();
    // This amount is for display; the written row calculates its own from the same texts.
    m_castka = s ? payroll::proved_vypocet_na_beznem_tiskopisu(*s, zadani()) : 0;
    lbCelkem->setText(QStringLiteral("Celkem  ") + framework::cislo_na_text(0, 2, m_castka) + QStringLiteral(" Kč"));
}

void TForm17::Udelej_kontrolu_prispevku()
{
    const sloupce::RadekRidici *s = sloupec();
    if (!s || stranka(*s) != StrankaZadani::Prispevek)
        return;
    const QStringList chyby = payroll::Udelej_kontrolu_prispevku(edPrispevek->text());
    mmChybyPrispevku->setPlainText(chyby.join(QLatin1Char('\n')));
    mmChybyPrispevku->setVisible(!chyby.isEmpty());
    // The write actions are shared with the ordinary page, so the contribution check sets them
    // from its own result alone.
    acZapsat->setEnabled(chyby.isEmpty());
    acZapsatNemazat->setEnabled(chyby.isEmpty());
}

bool TForm17::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A box or another window taking the focus is no entering or leaving of the input.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            auto *w = static_cast<QWidget *>(watched);
            framework::guarded([&] {
                if (event->type() == QEvent::FocusIn)
                    vstup(w);
                else
                    odchod(w);
            });
        }
    }
    // The event is passed on after the handling too, so the input still gets its normal focus
    // behaviour.
    return QDialog::eventFilter(watched, event);
}

void TForm17::vstup(QWidget *w)
{
    const sloupce::RadekRidici *s = sloupec();
    if (!s || !m_stav)
        return;
    const int mesic = m_stav->kontext.aktivniMesic;
    for (int i = 0; i < 4; ++i) {
        if (w != edHodnota[i])
            continue;
        // Only an empty input is prefilled, so a typed value survives a return to it.
        if (edHodnota[i]->text().isEmpty()) {
            const std::optional<KartaZadani> k = karta();
            if (!k)
                return;
            ZdrojPredrazeni z;
            // Text behind a hidden panel must not be offered as a prefill. isHidden asks about the
            // panel's own state, whereas isVisible would also be false while the page around it is
            // not shown.
            z.dny = pnDny->isHidden() ? QString() : edDny->text();
            z.hodiny = pnHodiny->isHidden() ? QString() : edHodiny->text();
            z.karta = *k;
            z.mesic = mesic;
            z.rok = m_stav->firma.rok;
            const int r = gridPracovnici->currentRow();
            // The sum comes from the employee grid, which is refreshed after every write here, so
            // no further query is needed.
            z.koruny = r < 0 ? 0 : m_pracovnici->value(r, QStringLiteral("Koruny")).toDouble();
            edHodnota[i]->setText(Co_predsadit(*m_db, s->predrazeno[i], s->konstanta[i], z));
            // The prefill may complete or break the inputs, so the write actions are decided again
            // at once.
            Udelej_kontrolu_bezneho_tiskopisu();
        }
        // With the text selected, typing replaces the prefill directly.
        edHodnota[i]->selectAll();
        return;
    }
    const std::pair<framework::TklEdit *, QCheckBox *> zKarty[] = {{edStredisko, cbStrediskoZKarty},
                                                                  {edVykon, cbVykonZKarty}};
    for (const auto &[e, c] : zKarty)
        if (w == e && c->isChecked() && e->text().isEmpty())
            if (const std::optional<KartaZadani> k = karta()) {
                e->setText(QString::number(e == edStredisko ? k->stredisko : k->vykon));
                e->selectAll();
            }
}

void TForm17::odchod(QWidget *w)
{
    const sloupce::RadekRidici *s = sloupec();
    if (!s || !m_stav)
        return;
    // The hours are derived from the days only when they are shown and still empty, so hours
    // already typed are not overwritten.
    if (w == edDny && !edDny->text().trimmed().isEmpty() && !pnHodiny->isHidden() && edHodiny->text().isEmpty()) {
        if (const std::optional<KartaZadani> k = karta())
            edHodiny->setText(hodiny_ze_dnu(edDny->text(), k->tpd));
    } else if (w == edDatum) {
        edDatum->setText(uprav_datum(edDatum->text(), m_stav->kontext.aktivniMesic));
    } else {
        // For prefill code 8 the typed text is the number of an external input: its rate replaces
        // the number, and its text goes to the row's text. An empty message, as for a blank input,
        // shows nothing.
        for (int i = 0; i < 4; ++i)
            if (w == edHodnota[i] && s->predrazeno[i] == 8) {
                const ExterniZadani e = hledej_externi_vstup(*m_db, edHodnota[i]->text());
                if (e.nalezeno) {
                    edText->setText(e.text);
                    edHodnota[i]->setText(e.hodnota);
                } else if (!e.zprava.isEmpty()) {
                    ui::information(e.zprava);
                }
            }
    }
    // Runs after the adjustments above, so it judges the completed date, the derived hours and the
    // rate instead of the raw typing.
    Udelej_kontrolu_bezneho_tiskopisu();
}

std::vector<QWidget *> TForm17::ukazanaPole() const
{
    std::vector<QWidget *> out;
    // The sequence of pairs matters: F11 goes to the first shown input, which for a column with
    // days and hours is the days.
    const std::pair<QWidget *, QWidget *> poradi[] = {
        {pnDny, edDny},         {pnHodiny, edHodiny},           {pnDatum, edDatum},
        {pnStredisko, edStredisko}, {pnVykon, edVykon},         {pnStroj, edStroj},
        {pnHodnota[0], edHodnota[0]}, {pnHodnota[1], edHodnota[1]}, {pnHodnota[2], edHodnota[2]},
        {pnHodnota[3], edHodnota[3]}};
    for (const auto &[p, e] : poradi)
        if (!p->isHidden())
            out.push_back(e);
    return out;
}

void TForm17::F11()
{
    if (PageControl1->currentWidget() == tsPrispevek) {
        // Tab is given as the reason, which eventFilter does not skip, so an input watched by it
        // is treated as entered from the keyboard.
        edPrispevek->setFocus(Qt::TabFocusReason);
        return;
    }
    if (PageControl1->currentWidget() == tsNahrady) {
        pgNahrady->edDoklad->setFocus(Qt::TabFocusReason);
        return;
    }
    const std::vector<QWidget *> p = ukazanaPole();
    if (!p.empty())
        p.front()->setFocus(Qt::TabFocusReason);
}

void TForm17::acZapsatExecute() { zapis(false); }
void TForm17::acZapsatNemazatExecute() { zapis(true); }

void TForm17::zapis(bool nemazat)
{
    const sloupce::RadekRidici *s = sloupec();
    if (!s || !m_stav)
        return;
    const StrankaZadani st = stranka(*s);
    if (st == StrankaZadani::Nahrady)
        return;
    // What is written is what the check saw.
    if (st == StrankaZadani::Ostatni)
        Udelej_kontrolu_bezneho_tiskopisu();
    else
        Udelej_kontrolu_prispevku();
    // The check just repeated left its verdict in the action's state, so a disabled action means
    // there are errors and nothing may be written.
    if (!acZapsat->isEnabled())
        return;
    const std::optional<KartaZadani> k = karta();
    if (!k)
        return;
    const int mesic = m_stav->kontext.aktivniMesic;
    // Remembered because the refresh below reloads the grid and has to find the same employee
    // again.
    const qint64 pocitadlo = k->pocitadlo;
    if (st == StrankaZadani::Prispevek) {
        // The conversion needs no test of its own, since the check has just accepted the same text
        // as a nonzero whole number.
        zapis_vetu_hrubych_mezd(*m_db, mesic, radek_prispevku(*s, *k, mesic, edPrispevek->text().trimmed().toInt()));
        edPrispevek->setText(QStringLiteral("0"));
        Udelej_kontrolu_prispevku();
    } else {
        zapis_vetu_hrubych_mezd(*m_db, mesic, radek_hrubych(*s, zadani(), *k, mesic));
        // The date is kept in either case, and the centre and the vykon are kept when their boxes
        // are ticked, which suits a series of similar rows. The check after the clearing switches
        // writing off again if a required input is now empty.
        if (!nemazat) {
            for (framework::TklEdit *e : {edDny, edHodiny, edStroj, edHodnota[0], edHodnota[1], edHodnota[2],
                                          edHodnota[3], edText})
                e->clear();
            if (!cbStrediskoNech->isChecked())
                edStredisko->clear();
            if (!cbVykonNech->isChecked())
                edVykon->clear();
            Udelej_kontrolu_bezneho_tiskopisu();
        }
    }
    // Set after the write has returned, so a write that throws does not mark the month as changed.
    // The mark later decides whether the payslip table is dropped.
    m_zmeneno = true;
    obnovPracovniky(pocitadlo);
    // When the inputs are kept, the page looks the same after the write, so a message confirms it.
    if (nemazat && st == StrankaZadani::Ostatni)
        ui::information(QStringLiteral("Věta byla zapsaná do souboru."));
    poZapisu();
}

void TForm17::poZapisu()
{
    switch (cbPoZapisu->currentIndex()) {
    case 0: gridPracovnici->setFocus(); break;
    case 1: gridSloupce->setFocus(); break;
    // The third choice goes back to the first input of the page shown, ready for another row.
    default: F11(); break;
    }
}

void TForm17::acSmazatZadaniExecute()
{
    // Unlike the clearing after a write, this also empties the date and ignores the boxes that
    // keep the centre and the vykon.
    for (framework::TklEdit *e : {edDny, edHodiny, edDatum, edStredisko, edVykon, edStroj, edHodnota[0], edHodnota[1],
                                  edHodnota[2], edHodnota[3], edText})
        e->clear();
    edPrispevek->setText(QStringLiteral("0"));
    const sloupce::RadekRidici *s = sloupec();
    // The check has to match the page shown, because each one returns without effect on the
    // other's page.
    if (s && stranka(*s) == StrankaZadani::Prispevek)
        Udelej_kontrolu_prispevku();
    else
        Udelej_kontrolu_bezneho_tiskopisu();
    poZapisu();
}

void TForm17::acFiltrovatExecute()
{
    // The current employee stays selected if the new filter still lists the card; otherwise the
    // first one is taken.
    obnovPracovniky(aktualniPocitadlo());
}

void TForm17::acVseExecute()
{
    edFiltr->clear();
    obnovPracovniky(aktualniPocitadlo());
    edFiltr->setFocus();
}

void TForm17::acBlokovaneExecute()
{
    const int mesic = m_stav->kontext.aktivniMesic;
    // Called first so that the month's blocking table is in place when the window opens.
    zaloz_soubor_pro_blokovani(*m_db, mesic);
    // Created on first use and then reused; as a child of this window it is deleted together with
    // it.
    if (!m_blokovane)
        m_blokovane = new TForm50(this);
    m_blokovane->otevri(m_stav->dir_mzdy(), mesic);
    ui::execDialog(*m_blokovane);
    m_blokovane->zavri();
}

void TForm17::acKalkulackaExecute()
{
    const QString soubor = QDir(framework::globals().DirSablony).filePath(QStringLiteral("Kalkulacka_karantena_2022.xlsm"));
    if (!QFileInfo::exists(soubor)) {
        ui::information(QStringLiteral("Soubor Kalkulacka_karantena_2022.xlsm nebyl nalezen ve složce šablon."));
        return;
    }
    framework::otevri_dokument(soubor);
}

void TForm17::acVykonyExecute()
{
    auto *okno = findChild<TForm43 *>(QString(), Qt::FindDirectChildrenOnly);
    // At most one such window is created, and later calls find it again among the direct children.
    if (!okno)
        okno = new TForm43(this);
    okno->otevri(m_stav->dir_ucet());
    ui::execDialog(*okno);
    // The focus returns to the vykon only if that input is on screen; otherwise it is left alone.
    if (!pnVykon->isHidden() && PageControl1->currentWidget() == tsOstatni)
        edVykon->setFocus();
}

void TForm17::keyPressEvent(QKeyEvent *event)
{
    // Enter moves to the next control, as everywhere in the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Returning here keeps the key from QDialog, which would press the default button on
        // Enter.
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void registrujHrubeMzdy()
{
    registrujProhlizeniHrubych();
    registrujOknoMezd(QStringLiteral("acHrubeMzdyNahrady"), [](QWidget *parent, StavMezd &stav) {
        const int mesic = stav.kontext.aktivniMesic;
        {
            // The inner block closes both connections before the window opens its own. The order
            // inside matters: the machine table is created before it is read, and the month's
            // table must exist before the grids sum over it.
            db::Database ucet(stav.dir_ucet());
            db::Database mzdy(stav.dir_mzdy());
            tabulky::zaloz_stroje(mzdy);
            stav.seznamy.Nacti_vykony(ucet);
            stav.seznamy.Nacti_stroje(mzdy);
            zaloz_hrube_mzdy(mzdy, mesic);
        }
        const io::Result<RidPom> rid = cti_pomocny_ridici_soubor(stav.dir_mzdy());
        if (!rid)
            throw std::runtime_error(rid.error().toStdString());
        // Has to be set before otevri, which fills the option boxes from it.
        stav.rid_pom = rid.value();
        TForm17 *okno = parent ? parent->findChild<TForm17 *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!okno)
            okno = new TForm17(parent);
        // Without employees the dialog is skipped, and so are the saving of options and the
        // payslip step.
        if (!okno->otevri(stav))
            return;
        ui::execDialog(*okno);
        // The options are saved however the dialog ended and whether or not a row was written.
        okno->ulozVolby(stav.rid_pom);
        const io::Status s = zapis_pomocny_ridici_soubor(stav.dir_mzdy(), stav.rid_pom);
        if (!s)
            throw std::runtime_error(s.error().toStdString());
        db::Database mzdy(stav.dir_mzdy());
        // The month was taken before the dialog opened, so the payslips dropped belong to the
        // month prepared above.
        if (const std::optional<QString> zprava = po_zavreni_hrubych(mzdy, mesic, stav.firma.rok, okno->zmeneno()))
            ui::information(*zprava);
    });
}

} // namespace payroll
