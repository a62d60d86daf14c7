/*
 * Runs the employee card dialog: otevri() loads a card or the defaults of a new one into the
 * controls, the change handlers keep dependent fields in step, and acUlozitExecute() checks and
 * saves. Boxes registered in m_edity are tied to columns by lower-case name and handled in loops,
 * while the remaining controls are loaded and stored one by one, so a new control needs a line in
 * both otevri() and hodnoty(). The row as loaded, the table definition and the identity at opening
 * are kept as members for the save. otevri() must run before each showing, as the dialog is
 * reused.
 */
#include "payroll/employees/card_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/code_list_picker.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/forms/validation_window.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "framework/ui/widget_helpers.h"
#include "payroll/app/company_opening.h"
#include "payroll/legislation/settings.h"
#include "payroll/registers/calendar_list.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace payroll {

namespace {

// A code's place in this string plus 1 is its index in cbCSSZ103, with index 0 for no code: "4"
// stands at place 2 and so is item 3. The list items must keep this order.
const QString kodyStavu = QStringLiteral("1245");
// Works like kodyStavu when loading, but saving takes the first letter of the item's text, so the
// items have to start with these letters in this order.
const QString kodySpecifikace = QStringLiteral("PSN");

// A null or invalid date becomes an empty box. The format matches the one zTextu() reads, so a
// loaded date survives a save unchanged.
QString datumText(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
}

// Returns an invalid date for empty text as well as for nonsense; a caller that must tell the two
// apart has to look at the text itself.
QDate zTextu(const QString &t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("d.M.yyyy"));
}

// Null gives an empty box and not 0, which lets hodnoty() turn the empty box back into null.
QString hodnotaText(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    // Uses the application's own number text, since the save reads the box back with the matching
    // framework parser.
    case QMetaType::Double: return framework::desetinny_text(v.toDouble());
    case QMetaType::QDate: return datumText(v);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return v.toString();
    }
}

// A regime list: stored 1-5 as the item position + 1.
void nastavRezim(QComboBox *c, const QVariant &v)
{
    // A null value converts to 0 and gives -1, so it falls to the first item like any number
    // beyond the list; a stored 3 selects index 2.
    const int i = v.toInt() - 1;
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0);
}

} // namespace

const QString TForm7::vyberteKlepnutim = QStringLiteral("vyberte klepnutím zde");
// The letters are stored as they stand, while the first item means no relief and is stored as
// empty text.
const QStringList TForm7::slevySoc{QStringLiteral("nemá"), QStringLiteral("a"), QStringLiteral("b"),
                                   QStringLiteral("c"),    QStringLiteral("d"), QStringLiteral("e"),
                                   QStringLiteral("f"),    QStringLiteral("g")};

// An unregistered name gives a null pointer, and callers in this file use the result directly, so
// the names they pass must be registered.
framework::TklEdit *TForm7::edit(const QString &pole) const
{
    return m_edity.value(pole.toLower());
}

bool TForm7::eventFilter(QObject *watched, QEvent *event)
{
    // The two labels behave like buttons: releasing the mouse on one starts the choice of its
    // calendar, and returning true ends the handling of that event.
    if ((watched == lbRpd || watched == lbRpdMin) && event->type() == QEvent::MouseButtonRelease) {
        (watched == lbRpd ? acRpd : acRpdMin)->trigger();
        return true;
    }
    // Entering an empty start of work offers the stored start of employment as DDMMRR.
    if (watched == edit(QStringLiteral("CSSZ114")) && event->type() == QEvent::FocusIn) {
        framework::TklEdit *e = edit(QStringLiteral("CSSZ114"));
        // Taken from the row as loaded, not from the date box on screen. A start on 1 March 2024
        // is offered as 010324; text already present is left alone.
        const QDate od = m_radek.value(QStringLiteral("pomer_od")).toDate();
        if (e->text().trimmed().isEmpty() && od.isValid())
            e->setText(od.toString(QStringLiteral("ddMMyy")));
    }
    return QDialog::eventFilter(watched, event);
}

// A pocitadlo of 0 asks for a new card. The steps build on one another: the table definition and
// row come first, then the controls, and the snapshot for change detection last.
void TForm7::otevri(const StavMezd &stav, qint64 pocitadlo)
{
    m_mzdy = stav.dir_mzdy();
    m_rok = stav.firma.rok;
    m_rid = stav.rid_mzdy;
    m_zakon = stav.legislativa;
    m_seznamy = stav.seznamy;
    m_ruian = ruianNastaveni();
    m_pocitadlo = pocitadlo;
    m_ulozeno = 0;
    // Clears the outcome of an earlier showing, as does the zero in m_ulozeno above, so a closed
    // card cannot look saved.
    setResult(QDialog::Rejected);
    framework::vzhled(this);
    // a code whose list is not delivered is typed, or the field could never be filled
    for (const auto &[e, nazev] : m_ciselniky)
        e->setReadOnly(framework::ciselnik_ma_polozky(nazev));

    db::Database mzdy(m_mzdy);
    // Read at every opening because the columns can differ between payroll folders; hodnoty()
    // later uses it to decide what can be stored.
    m_def = mzdy.tableDef(QStringLiteral("Os_karty"));
    // Fields an older folder lacks stay hidden rather than fail the save.
    for (auto it = m_edity.cbegin(); it != m_edity.cend(); ++it)
        it.value()->setEnabled(m_def.field(it.key()) != nullptr);
    m_radek.clear();
    if (pocitadlo != 0) {
        const std::vector<db::Record> r = mzdy.select(QStringLiteral("SELECT * FROM Os_karty WHERE Pocitadlo = :p"),
                                                      {{QStringLiteral("p"), pocitadlo}});
        // The card is no longer in the table, so the form continues as a new one instead of
        // showing an empty record under an old key.
        if (r.empty()) {
            m_pocitadlo = 0;
        } else {
            // Keys are lowered here and in every lookup, so the spelling of column names in the
            // table does not matter.
            for (int i = 0; i < r.front().count(); ++i)
                m_radek.insert(r.front().names().at(i).toLower(), r.front().value(i));
        }
    }
    // Judged by the member and not the argument, because the search above may have reset it to 0.
    const bool nova = m_pocitadlo == 0;
    if (nova) {
        const QVariantMap v = nova_karta(m_zakon);
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            m_radek.insert(it.key().toLower(), it.value());
    }
    // An absent column yields an invalid variant, which reads as empty text, 0 or false, so older
    // folders load without special handling.
    auto h = [this](const char *pole) { return m_radek.value(QString::fromLatin1(pole).toLower()); };

    for (auto it = m_edity.cbegin(); it != m_edity.cend(); ++it)
        it.value()->setText(hodnotaText(m_radek.value(it.key())));
    const QDate dnes = io::Clock::today();
    // These controls are not in m_edity and may still show the previous card, so a new card has to
    // set them explicitly.
    if (nova) {
        edPohlavi->clear();
        edDruhCinnosti->setText(QStringLiteral("1"));
        for (framework::TklEdit *e : {edStat, edObcanstvi, edMistoVykonu})
            e->setText(QStringLiteral("CZ"));
        dtNarozen->setDate(dnes);
        edPomerOd->setText(dnes.toString(QStringLiteral("d.M.yyyy")));
        edPomerDo->clear();
        edKlice->clear();
        cbCSSZ103->setCurrentIndex(0);
        edDruhDuchodu->setText(QStringLiteral("0"));
        cbZamMalehoRozsahu->setChecked(false);
        cbCnpSpecifikace->setCurrentIndex(0);
        edCsszInso->clear();
        edCsszInsp->clear();
        cbRocniZuctovani->setChecked(false);
        cbTypSlevySoc->setCurrentIndex(0);
        cbKratitPlat->setChecked(false);
        mmTextMl->clear();
        nastavKalendar(false, 0);
        nastavKalendar(true, 0);
    } else {
        edPohlavi->setText(h("CSSZ102").toString());
        edDruhCinnosti->setText(h("Cssz_druh_cinnosti").toString());
        edStat->setText(h("CSSZ101").toString());
        edObcanstvi->setText(h("CSSZ105").toString());
        edMistoVykonu->setText(h("CSSZ107").toString());
        // A date box cannot be empty, so a card without a valid birth date shows today.
        dtNarozen->setDate(h("narozen").toDate().isValid() ? h("narozen").toDate() : dnes);
        edPomerOd->setText(datumText(h("pomer_od")));
        edPomerDo->setText(datumText(h("pomer_do")));
        mmTextMl->setPlainText(h("Text_ml").toString());
        edKlice->setText(h("klice").toString());
        cbKratitPlat->setChecked(h("KratitPlat").toBool());
        const QString stav103 = h("CSSZ103").toString().trimmed();
        // The length test is needed because indexOf() finds an empty string at 0, which would
        // select the first code. Text that is not a known code gives -1 and ends at item 0.
        const int i103 = stav103.size() == 1 ? kodyStavu.indexOf(stav103) : -1;
        cbCSSZ103->setCurrentIndex(i103 + 1);
        const QString duchod = h("CSSZ111").toString().trimmed();
        edDruhDuchodu->setText(duchod.isEmpty() ? QStringLiteral("0") : duchod);
        cbZamMalehoRozsahu->setChecked(h("Zam_maleho_rozsahu").toBool());
        const QString kodCnp = h("Cnp_specifikace").toString().trimmed();
        cbCnpSpecifikace->setCurrentIndex(kodCnp.size() == 1 ? kodySpecifikace.indexOf(kodCnp) + 1 : 0);
        edCsszInso->setText(h("Cssz_inso").toString());
        edCsszInsp->setText(h("Cssz_insp").toString());
        cbRocniZuctovani->setChecked(h("Rocni_zuctovani").toBool());
        const int sleva = slevySoc.indexOf(h("TYP_SLEVY_SOC").toString().trimmed());
        // Unknown or empty text gives -1 and is shown as the first item; "b" gives index 2.
        cbTypSlevySoc->setCurrentIndex(sleva > 0 ? sleva : 0);
        nastavKalendar(false, h("Id_rpd").toLongLong());
        nastavKalendar(true, h("Id_rpd_min").toLongLong());
    }

    // What every showing loads.
    cbProhlaseni->blockSignals(true);
    cbProhlaseni->setChecked(h("Podepsal_prohlaseni").toBool());
    cbProhlaseni->blockSignals(false);
    edProhlaseniMesice->setText(h("PROHLASENI_MESICE").toString());
    // Set by hand because the handler that normally does it was held back above.
    edProhlaseniMesice->setEnabled(cbProhlaseni->isChecked());
    cbNerezident->setChecked(h("NEREZIDENT").toBool());
    // Remembers who the card belonged to at opening. The save compares the number with it and
    // passes it on to uloz_kartu().
    m_otevreni = nova ? IdentitaKarty{}
                      : IdentitaKarty{h("Cislo").toInt(), h("Jmeno").toString(), h("Prijmeni").toString(),
                                      h("Titul").toString()};
    // Must come before the selections below, since they test the stored value against the number
    // of items.
    prepisSeznamy();
    for (int i = 0; i < 5; ++i)
        lbOsOh[i]->setText(m_rid.osOhText(i + 1));
    cbClenstviOS->setChecked(h("Clenstvi_OS").toBool());
    cbZamestnanec->setChecked(h("Zamestnanec").toBool());
    cbOsamelaOsoba->setChecked(h("Osamela_osoba").toBool());
    cbDuchodce->setChecked(h("Duchodce").toBool());
    cbStudent->setChecked(h("Student").toBool());
    const int inv = h("Invalidita").toInt();
    cbInvalidita->setCurrentIndex(inv >= 0 && inv < cbInvalidita->count() ? inv : 0);
    nastavRezim(cbJakeSocialni, h("Jake_socialni"));
    nastavRezim(cbJakeZdravotni, h("Jake_zdravotni"));
    nastavRezim(cbJakaDan, h("Jaka_dan"));
    cbVzdySuperhruba->setChecked(h("Vzdy_superhruba").toBool());
    // The position in this array is the index into edPdov. hodnoty() repeats the same order, and
    // the two have to be changed together or amounts would land in the wrong columns.
    static const char *const pdov[] = {"PdovD1akt", "PdovD2akt", "PdovD3akt", "PdovD4akt", "PdovH1akt",
                                       "PdovH2akt", "PdovH3akt", "PdovH4akt", "PdovD4min", "PdovH4min"};
    for (int i = 0; i < 10; ++i)
        edPdov[i]->setText(framework::desetinny_text(h(pdov[i]).toDouble()));
    // The note belongs to regime 2, the withholding tax.
    lbPoznamkaDane->setVisible(h("Jaka_dan").toInt() == 2);

    PageControl1->setCurrentIndex(0);
    edit(QStringLiteral("Jmeno"))->setFocus();
    // Taken after everything is filled; any earlier and values set by the program would count as
    // the user's changes when closing.
    m_stavPriOtevreni = framework::stavVstupu(this);
}

// Qt also sends Escape and the window's close button here, so the question covers them too. A
// successful save ends through accept() and does not ask.
void TForm7::reject()
{
    if (framework::stavVstupu(this) != m_stavPriOtevreni
        && !framework::dotaz(QStringLiteral("Změny na kartě nebudou uloženy. Opravdu zavřít?")))
        return;
    QDialog::reject();
}

// Refills the four lists with texts that depend on the company's settings and the legislation,
// keeping the selected positions.
void TForm7::prepisSeznamy()
{
    const TextySeznamu t = texty_seznamu(m_rid, m_zakon);
    const std::pair<QComboBox *, const QStringList *> seznamy[] = {{cbInvalidita, &t.invalidita},
                                                                   {cbJakeSocialni, &t.socialni},
                                                                   {cbJakeZdravotni, &t.zdravotni},
                                                                   {cbJakaDan, &t.dan}};
    for (const auto &[c, polozky] : seznamy) {
        // Read before clear(), which resets the selection to none; an empty list reports -1,
        // raised to 0 below.
        const int i = c->currentIndex();
        c->clear();
        c->addItems(*polozky);
        c->setCurrentIndex(std::max(i, 0));
    }
}

// Shows a calendar in its label and remembers its key: slot 0 is the current year, slot 1 the
// previous one.
void TForm7::nastavKalendar(bool minulyRok, qint64 id)
{
    QLabel *l = minulyRok ? lbRpdMin : lbRpd;
    // Zeroed first, so both early returns leave no calendar chosen. A deleted one is therefore
    // stored as 0 at the next save.
    m_kalendar[minulyRok ? 1 : 0] = 0;
    if (id == 0) {
        l->setText(vyberteKlepnutim);
        return;
    }
    db::Database mzdy(m_mzdy);
    // A folder without the Rpd table is treated like one where the calendar was deleted, instead
    // of failing on the query.
    const std::vector<db::Record> r =
        mzdy.tableExists(QStringLiteral("Rpd"))
            ? mzdy.select(QStringLiteral("SELECT Rok, Nazev FROM Rpd WHERE Pocitadlo = :p"), {{QStringLiteral("p"), id}})
            : std::vector<db::Record>{};
    if (r.empty()) {
        l->setText(QStringLiteral("smazáno"));
        return;
    }
    l->setText(QStringLiteral("%1  (%2)").arg(r.front().value(0).toInt()).arg(r.front().value(1).toString()));
    m_kalendar[minulyRok ? 1 : 0] = id;
}

void TForm7::zrusKalendar(bool minulyRok)
{
    (minulyRok ? lbRpdMin : lbRpd)->setText(vyberteKlepnutim);
    m_kalendar[minulyRok ? 1 : 0] = 0;
}

void TForm7::acRpdExecute(bool minulyRok)
{
    // Created at the first use and kept for later ones; as its parent, this dialog destroys it.
    if (!m_rpd)
        m_rpd = new TFRpd(this);
    m_rpd->otevri(m_mzdy, m_rok, true, m_kalendar[minulyRok ? 1 : 0]);
    if (ui::execDialog(*m_rpd) != QDialog::Accepted)
        return;
    const db::Record r = m_rpd->vybrany();
    // An empty record means that nothing was selected, and the present choice stays.
    if (r.count() == 0)
        return;
    const int rok = r.value(QStringLiteral("Rok")).toInt();
    // With payroll year 2026 the previous-year slot accepts only a 2025 calendar. A refusal leaves
    // the earlier choice in place.
    if (rok != (minulyRok ? m_rok - 1 : m_rok)) {
        ui::information(minulyRok ? QStringLiteral("Musíte vybrat kalendář minulého roku.")
                                  : QStringLiteral("Musíte vybrat kalendář aktuálního roku."));
        return;
    }
    nastavKalendar(minulyRok, r.value(QStringLiteral("Pocitadlo")).toLongLong());
}

// Replaces whatever amount stands in the box with the credit the legislation gives for the chosen
// kind.
void TForm7::invaliditaZmenena(int druh)
{
    edit(QStringLiteral("Odp_invalidita"))->setText(QString::number(sleva_invalidity(druh, m_zakon)));
}

// The withholding regime takes no taxpayer credit: the one a new card proposes would only be
// refused at saving.
void TForm7::danZmenena(int rezim)
{
    // Other regimes leave the amount as it is, so switching back does not bring the credit back.
    if (rezim == 2)
        edit(QStringLiteral("Odp_poplatnik"))->setText(QStringLiteral("0"));
}

void TForm7::prohlaseniZmeneno(bool zaskrtnuto)
{
    // The whole year is proposed only for an empty box, so months already entered are kept;
    // withdrawing the declaration removes them, as they have no meaning without it.
    if (zaskrtnuto && edProhlaseniMesice->text().isEmpty())
        edProhlaseniMesice->setText(QStringLiteral("1-12"));
    if (!zaskrtnuto)
        edProhlaseniMesice->clear();
    edProhlaseniMesice->setEnabled(zaskrtnuto);
}

// Works from what is on screen, saved or not, and only fills the entitlement box. The number of
// weeks is read from the company's settings at each use.
void TForm7::acPrepocetExecute()
{
    const double tpd = framework::na_realne_cislo(edit(QStringLiteral("tpd"))->text().trimmed());
    const int tydnu = cti_nastaveni_firmy(m_mzdy).tydnu_dovolene;
    const double narok = narok_dovolene(tpd, zTextu(edPomerOd->text()), zTextu(edPomerDo->text()), m_rok, tydnu);
    edit(QStringLiteral("Dovolena_narok"))->setText(framework::desetinny_text(narok));
}

// Hands most boxes to the check as plain text, so that it can judge and quote exactly what was
// entered.
ZadaniKarty TForm7::zadani() const
{
    auto t = [this](const char *pole) { return edit(QString::fromLatin1(pole))->text(); };
    ZadaniKarty z;
    z.rc = t("rc");
    z.pohlavi = edPohlavi->text();
    z.cislo = t("Cislo");
    z.prijmeni = t("Prijmeni");
    z.jmeno = t("Jmeno");
    z.prijmeniPuvodni = t("Prijmeni_puvodni");
    z.poplatnik = t("Odp_poplatnik");
    z.narozen = dtNarozen->date();
    // Lists count from 0 and the stored regimes from 1.
    z.jakaDan = cbJakaDan->currentIndex() + 1;
    z.stalyPlat = t("Staly_plat");
    for (int i = 0; i < 5; ++i)
        z.osOh[i] = edit(QStringLiteral("Os_oh_%1").arg(i + 1))->text();
    z.vykon = t("Vykon");
    z.stredisko = t("Stredisko");
    z.tpd = t("tpd");
    z.celyPlatSporit = t("Cely_plat_sporit");
    // acUlozitExecute() has already refused unreadable text, so an invalid date here means an
    // empty box.
    z.pomerOd = zTextu(edPomerOd->text());
    z.pomerDo = zTextu(edPomerDo->text());
    z.zdrPoj = t("Cislo_zdrav_poj");
    z.penzFond = t("Cislo_penz_fondu");
    z.penzSazba = t("penz_fond_podnik_sazba");
    z.penzSmlouva = t("penz_fond_podnik_smlouva");
    z.pobiranOd = t("CSSZ112");
    z.prohlaseni = cbProhlaseni->isChecked();
    z.prohlaseniMesice = edProhlaseniMesice->text();
    z.skutecnyNastup = t("CSSZ114");
    return z;
}

// Collects the values to store by column name: first the registered boxes converted to the
// column's type, then the remaining controls. Columns the table does not have are left out.
QVariantMap TForm7::hodnoty() const
{
    QVariantMap p;
    for (auto it = m_edity.cbegin(); it != m_edity.cend(); ++it) {
        const db::FieldDef *pole = m_def.field(it.key());
        // A box without a column or one that is read-only adds nothing in this pass.
        if (!pole || it.value()->isReadOnly())
            continue;
        const QString t = it.value()->text().trimmed();
        QVariant v;
        // An empty number box is stored as null, distinct from an entered 0. Other types keep the
        // text as typed, outer spaces included.
        switch (pole->type) {
        case db::FieldType::Short:
        case db::FieldType::Long:
            v = t.isEmpty() ? QVariant() : QVariant(framework::na_cele_cislo(t));
            break;
        case db::FieldType::Number:
        case db::FieldType::Money:
            v = t.isEmpty() ? QVariant() : QVariant(framework::na_realne_cislo(t));
            break;
        default:
            v = it.value()->text();
        }
        p.insert(pole->name, v);
    }
    // Looks the column up first, so a control whose column an older folder lacks is passed over; a
    // name already in the map is overwritten.
    auto dej = [&](const char *pole, const QVariant &v) {
        if (const db::FieldDef *f = m_def.field(QString::fromLatin1(pole)))
            p.insert(f->name, v);
    };
    dej("CSSZ102", edPohlavi->text());
    dej("Cssz_druh_cinnosti", edDruhCinnosti->text());
    dej("CSSZ101", edStat->text());
    dej("CSSZ105", edObcanstvi->text());
    dej("CSSZ107", edMistoVykonu->text());
    dej("narozen", dtNarozen->date());
    dej("Text_ml", mmTextMl->toPlainText());
    dej("pomer_od", zTextu(edPomerOd->text()));
    dej("pomer_do", zTextu(edPomerDo->text()));
    dej("klice", edKlice->text());
    dej("TYP_SLEVY_SOC", cbTypSlevySoc->currentIndex() == 0 ? QString() : cbTypSlevySoc->currentText());
    dej("Rocni_zuctovani", cbRocniZuctovani->isChecked());
    dej("Podepsal_prohlaseni", cbProhlaseni->isChecked());
    dej("PROHLASENI_MESICE", edProhlaseniMesice->text());
    dej("NEREZIDENT", cbNerezident->isChecked());
    dej("KratitPlat", cbKratitPlat->isChecked());
    dej("Clenstvi_OS", cbClenstviOS->isChecked());
    dej("Zamestnanec", cbZamestnanec->isChecked());
    dej("Osamela_osoba", cbOsamelaOsoba->isChecked());
    dej("Vzdy_superhruba", cbVzdySuperhruba->isChecked());
    dej("Duchodce", cbDuchodce->isChecked());
    dej("Student", cbStudent->isChecked());
    // Stored as the list index itself, where 0 is the first item, unlike the regimes below, which
    // add 1.
    dej("Invalidita", cbInvalidita->currentIndex());
    dej("Jake_socialni", cbJakeSocialni->currentIndex() + 1);
    dej("Jake_zdravotni", cbJakeZdravotni->currentIndex() + 1);
    dej("Jaka_dan", cbJakaDan->currentIndex() + 1);
    // Reverses the loading: item 3 takes the character at place 2, which is "4", and item 0 stores
    // empty text.
    dej("CSSZ103", cbCSSZ103->currentIndex() == 0 ? QString() : QString(kodyStavu.at(cbCSSZ103->currentIndex() - 1)));
    static const char *const pdov[] = {"PdovD1akt", "PdovD2akt", "PdovD3akt", "PdovD4akt", "PdovH1akt",
                                       "PdovH2akt", "PdovH3akt", "PdovH4akt", "PdovD4min", "PdovH4min"};
    for (int i = 0; i < 10; ++i)
        dej(pdov[i], framework::na_realne_cislo(edPdov[i]->text().trimmed()));
    dej("Zam_maleho_rozsahu", cbZamMalehoRozsahu->isChecked());
    dej("Cnp_specifikace", cbCnpSpecifikace->currentIndex() == 0 ? QString() : cbCnpSpecifikace->currentText().left(1));
    dej("CSSZ111", edDruhDuchodu->text());
    dej("Cssz_inso", edCsszInso->text());
    dej("Cssz_insp", edCsszInsp->text());
    dej("Id_rpd", m_kalendar[0]);
    dej("Id_rpd_min", m_kalendar[1]);
    // No control in this method supplies this column, so a new card takes it from the proposed
    // defaults. An existing card leaves it out of the map.
    if (m_pocitadlo == 0)
        for (const char *pole : {"Vyplatni_misto"})
            dej(pole, m_radek.value(QString::fromLatin1(pole).toLower()));
    return p;
}

// Goes from cheap tests to the write: readable text, the rules of the card, a free employee
// number, then the save. Any failure returns with the dialog still open and the entries kept.
void TForm7::acUlozitExecute()
{
    // Texts that are no date or number stop the save before the checks.
    for (framework::TklEdit *e : {edPomerOd, edPomerDo})
        if (!e->text().trimmed().isEmpty() && !zTextu(e->text()).isValid()) {
            ui::error(QStringLiteral("'%1' není platné datum.").arg(e->text().trimmed()));
            e->setFocus();
            return;
        }
    for (framework::TklEdit *e : edPdov)
        if (!e->text().trimmed().isEmpty() && !framework::platne_cislo(e->text().trimmed())) {
            ui::error(QStringLiteral("'%1' není platné číslo.").arg(e->text().trimmed()));
            // The page has to be in front before its box can take the focus.
            PageControl1->setCurrentWidget(PageControl1->widget(3));
            e->setFocus();
            return;
        }
    const VysledekKontroly k = kontrola_karty(zadani(), m_seznamy, m_rid, io::Clock::today());
    // A false answer from the results window stops the save, and the user goes on editing.
    if (!framework::TfrmValidaceDat::ZobrazVysledek(k.propustne, k.nepropustne))
        return;

    db::Database mzdy(m_mzdy);
    const int noveCislo = framework::na_cele_cislo(edit(QStringLiteral("Cislo"))->text().trimmed());
    // An unchanged number is not looked up, as it belongs to this card. The card's own key goes
    // along with the query.
    if (noveCislo != m_otevreni.cislo && cislo_obsazeno(mzdy, noveCislo, m_pocitadlo)) {
        ui::information(zprava_cislo_obsazeno(noveCislo));
        PageControl1->setCurrentIndex(1);
        edit(QStringLiteral("Cislo"))->setFocus();
        return;
    }
    const io::Result<qint64> r = uloz_kartu(mzdy, m_pocitadlo, hodnoty(), m_otevreni);
    if (!r) {
        ui::error(r.error());
        return;
    }
    // Set before accept(), so whoever opened the dialog finds the key of the stored card once it
    // closes.
    m_ulozeno = r.value();
    accept();
}

// Compares the address on screen with the register and ends in one of three ways: not found, in
// agreement, or an offer to take over the register's form. No database is touched; accepted
// changes are stored with the card.
void TForm7::acOveritAdresuExecute()
{
    const AdresaKarty karta{edit(QStringLiteral("Ulice"))->text(), edit(QStringLiteral("Bydliste"))->text(),
                            edit(QStringLiteral("PSC"))->text(), edit(QStringLiteral("Posta"))->text()};
    framework::cekej(QStringLiteral("Ověřuji adresu v RÚIAN..."));
    const TRuianAddress r = NajdiAdresuRuian(text_adresy(karta), m_ruian);
    // The waiting notice is taken down before the branches below, each of which may open a message
    // box.
    framework::necekej();
    if (!r.Found) {
        if (ui::showBox({ui::BoxKind::Question, QStringLiteral("Spuštění portálu RÚIAN"),
                         QStringLiteral("Adresa nebyla v registru RÚIAN nalezena.\nChcete otevřít webovou stránku pro "
                                        "ruční vyhledání?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes})
            == QMessageBox::Yes)
            acWebRuianExecute();
        return;
    }
    const AdresaKarty registr = adresa_z_registru(r);
    if (adresa_souhlasi(karta, registr)) {
        ui::information(QStringLiteral("Údaje jsou v pořádku a odpovídají RÚIAN."));
        return;
    }
    if (ui::showBox({ui::BoxKind::Question, QStringLiteral("Potvrzení úpravy"), otazka_prevzeti(registr),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes})
        == QMessageBox::Yes) {
        // Only the boxes change, so closing without saving will ask about them like any other
        // edit.
        edit(QStringLiteral("Ulice"))->setText(registr.ulice);
        edit(QStringLiteral("Bydliste"))->setText(registr.obec);
        edit(QStringLiteral("PSC"))->setText(registr.psc);
        edit(QStringLiteral("Posta"))->setText(registr.posta);
    }
}

void TForm7::acWebRuianExecute()
{
    framework::otevri_dokument(ruianStranka(m_ruian).toString());
}

} // namespace payroll
