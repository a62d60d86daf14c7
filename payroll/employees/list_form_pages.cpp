/*
 * Fills the detail tabs for the employee selected in the list and carries out the actions on those
 * tabs. detaily() loads the children and the fixed items, vyzivujici() the other supporting
 * persons, and info() writes the record out as text; the first two also decide which actions are
 * enabled. The add and edit methods for persons and fixed items follow one path: check the row or
 * the employee, create the editor on first use, hand the work to a function outside the class,
 * then reload. vyzivujici() looks at the rows detaily() loaded, so it has to come second.
 */
#include "payroll/employees/list_form.h"
#include "payroll/employees/employee_outputs.h"
#include "payroll/employees/ispv.h"

#include "framework/forms/tag.h"
#include "framework/base/globals.h"
#include "framework/base/numbers.h"
#include "framework/preview/report_groups_window.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "payroll/control/settings_fields.h"
#include "payroll/eforms/eform_windows.h"
#include "payroll/fixed/children.h"
#include "payroll/fixed/children_form.h"
#include "payroll/fixed/fixed_items_form.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace payroll {

namespace {

// A null or missing value counts as false, so it reads the same as a stored no.
QString anoNe(const QVariant &v)
{
    return v.toBool() ? QStringLiteral("ANO") : QStringLiteral("ne");
}

// Null, zero and text that is not a number all show as three dots, so an unset amount cannot be
// told from 0.
QString tecky(const QVariant &v)
{
    return v.isNull() || v.toDouble() == 0 ? QStringLiteral("...") : framework::desetinny_text(v.toDouble());
}

QString datum(const QVariant &v)
{
    return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("d.M.yyyy")) : QString();
}

} // namespace

// Leaves row 0 current in each grid that has rows, whatever was selected before. Callers that want
// their own row set it afterwards, as the fixed item methods do.
void TForm6::detaily()
{
    const QVariantMap c{{QStringLiteral("c"), cislo()}};
    m_deti->setQuery(db(), QStringLiteral("SELECT * FROM Deti WHERE Cislo_pracovnika = :c ORDER BY Pocitadlo"), c);
    m_fixni->setQuery(db(), QStringLiteral("SELECT * FROM Fixni WHERE Cislo_pracovnika = :c ORDER BY Sloupec, Pocitadlo"), c);
    if (m_deti->rowCount() > 0)
        gridDeti->setCurrentRow(0);
    if (m_fixni->rowCount() > 0)
        gridFixni->setCurrentRow(0);
    // Editing and deleting need a row in the grid itself. Adding, further down, needs only an
    // employee in the list, so it stays possible while the grid is empty.
    acFixniUpravit->setEnabled(m_fixni->rowCount() > 0);
    acFixniSmazat->setEnabled(m_fixni->rowCount() > 0);
    acDetiUpravit->setEnabled(m_deti->rowCount() > 0);
    acDetiSmazat->setEnabled(m_deti->rowCount() > 0);
    acFixniPridat->setEnabled(m_model->rowCount() > 0);
    acDetiPridat->setEnabled(m_model->rowCount() > 0);
}

void TForm6::vyzivujici()
{
    // m_db has to be tested first, because the next test already calls db(). A database without
    // the table, or no current employee, gives an empty grid instead of a query.
    if (!m_db || !db().tableExists(QStringLiteral("Vyzivuje")) || cislo() == 0) {
        m_vyzivuje->clear();
    } else {
        m_vyzivuje->setQuery(db(), dotazVyzivujicich(), {{QStringLiteral("CisloPracovnika"), cislo()}});
        if (m_vyzivuje->rowCount() > 0)
            gridVyzivuje->setCurrentRow(0);
    }
    // Without a child in m_deti all three actions are off. With two children and an empty
    // gridVyzivuje only adding is on.
    const bool deti = m_deti->rowCount() > 0;
    acVyzivujePridat->setEnabled(deti);
    acVyzivujeUpravit->setEnabled(deti && gridVyzivuje->currentRow() >= 0);
    acVyzivujeSmazat->setEnabled(deti && gridVyzivuje->currentRow() >= 0);
}

void TForm6::info(const db::Record &r)
{
    // Cleared before the early return, so an empty record or a null m_stav does not leave the
    // previous employee's data on the tabs.
    for (QLabel *l : {lbInfoOsobni, lbInfoPlat, lbInfoVolitelne, lbInfoCssz, lbInfoPrumery, lbInfoCizozemec})
        l->clear();
    if (r.count() == 0 || !m_stav)
        return;
    // A field the record does not have gives an invalid QVariant, which later turns into empty
    // text, 0 or a no. A record that lacks some column can therefore still be displayed.
    auto v = [&r](const char *pole) {
        const int i = r.indexOf(QString::fromLatin1(pole));
        return i < 0 ? QVariant() : r.value(i);
    };
    auto t = [&v](const char *pole) { return v(pole).toString(); };
    const SeznamyMezd &s = m_stav->seznamy;
    const VetaRidiciMzdy &rid = m_stav->rid_mzdy;
    const int minule = v("Cislo_min_rok").toInt();
    const int pf = v("Cislo_penz_fondu").toInt();
    const int sporit = v("Cely_plat_sporit").toInt();
    // The address line hands its four texts to one arg() call. They are replaced in one pass, so a
    // percent sign followed by a digit inside an address is not taken for the next placeholder.
    QStringList o{
        QStringLiteral("Číslo: %1    minulý rok: %2").arg(t("Cislo"), minule == 0 ? QStringLiteral("nebyl") : QString::number(minule)),
        QStringLiteral("Dovolená loni: %1 dní, %2 hod.    nárok letos: %3")
            .arg(framework::format_cisla(v("Dovolena_nevycerpano").toDouble()),
                 framework::format_cisla(v("DOVOLENA_NEVYCERPANO_HOD").toDouble()),
                 framework::format_cisla(v("Dovolena_narok").toDouble())),
        QStringLiteral("Rodné příjmení: ") + t("Prijmeni_puvodni"),
        QStringLiteral("Rodné číslo: ") + t("rc"),
        QStringLiteral("Narozen: %1, %2").arg(datum(v("narozen")), t("Misto_narozeni")),
        QStringLiteral("Bydliště: %1, %2, %3  %4").arg(t("Ulice"), t("Bydliste"), t("PSC"), t("Posta")),
        QStringLiteral("Podepsal prohlášení: ") + anoNe(v("Podepsal_prohlaseni")),
        QStringLiteral("Zaměstnanec: ") + anoNe(v("Zamestnanec")),
        QStringLiteral("Člen odborů: ") + anoNe(v("Clenstvi_OS")),
        QStringLiteral("Důchodce: ") + anoNe(v("Duchodce")),
        QStringLiteral("Student: ") + anoNe(v("Student")),
        QStringLiteral("Osamělá osoba: ") + anoNe(v("Osamela_osoba")),
        QStringLiteral("Roční zúčtování: ") + anoNe(v("Rocni_zuctovani")),
        QStringLiteral("Plat spořit do slouce: ") + (sporit == 0 ? QStringLiteral("ne") : QString::number(sporit)),
        QStringLiteral("Zdravotní pojišťovna: %1 (%2)").arg(s.Jmeno_pojistovny(v("Cislo_zdrav_poj").toInt())).arg(v("Cislo_zdrav_poj").toInt()),
        pf == 0 ? QStringLiteral("žádný penzijní fond")
                : QStringLiteral("Penzijní fond: %1 (%2)  %3  %4")
                      .arg(s.Jmeno_pojistovny(pf)).arg(pf).arg(t("penz_fond_podnik_sazba"), t("penz_fond_podnik_smlouva")),
        QStringLiteral("Zaměstnán od: %1  do: %2").arg(datum(v("pomer_od")), datum(v("pomer_do"))),
        QStringLiteral("Týdenní pracovní doba: %1 hod.").arg(framework::desetinny_text(v("tpd").toDouble())),
        QStringLiteral("Osobní účet: ") + tecky(v("Osobni_ucet"))};
    lbInfoOsobni->setText(o.join(QLatin1Char('\n')));

    const QString slevaSoc = t("TYP_SLEVY_SOC").trimmed();
    QStringList p{text_invalidity(v("Invalidita").toInt()),
                  QStringLiteral("Daň platí pracovník: ") + tecky(v("Kdo_plati_dan")),
                  QStringLiteral("Sociální: ") + text_socialniho(v("Jake_socialni").toInt(), rid.procSoc(0), m_stav->legislativa),
                  QStringLiteral("Zdravotní: ")
                      + text_zdravotniho(v("Jake_zdravotni").toInt(), rid.procZdrav(0), parametry_mezd(rid).duchodce_neplati),
                  QStringLiteral("Daň: ") + text_dane(v("Jaka_dan").toInt(), m_stav->legislativa),
                  QStringLiteral("Sleva soc. poj. zaměstnavatele: ") + (slevaSoc.isEmpty() ? QStringLiteral("nemá") : slevaSoc),
                  QStringLiteral("Stálý plat: %1  Kč").arg(tecky(v("Staly_plat")))};
    for (int i = 1; i <= 5; ++i)
        p << QStringLiteral("%1: %2  Kč").arg(rid.osOhText(i), tecky(v(QStringLiteral("Os_oh_%1").arg(i).toLatin1().constData())));
    // The rate is a floating point number, so anything within 0.001 of zero is taken as zero and
    // leaves the line blank. The averages further down use the same limit.
    const double sazba = v("Sazba_OT").toDouble();
    p << QStringLiteral("Kmenové středisko: ") + tecky(v("Stredisko")) << QStringLiteral("Výkon: ") + tecky(v("Vykon"))
      << QStringLiteral("Sazba za osobní třídu: ")
            + (std::fabs(sazba) <= 0.001 ? QString() : framework::cislo_na_text(0, 2, sazba) + QStringLiteral(" Kč"))
      << QStringLiteral("Poplatník: ") + tecky(v("Odp_poplatnik")) << QStringLiteral("Invalidita: ") + tecky(v("Odp_invalidita"))
      << QStringLiteral("Student: ") + tecky(v("Odp_ostatni"))
      << QStringLiteral("Děti: %1").arg(soucet_slev(db(), v("Cislo").toInt()));
    lbInfoPlat->setText(p.join(QLatin1Char('\n')));

    QStringList vol;
    for (int i = 1; i <= 10; ++i) {
        // The number takes four characters with its dot and spaces up to 9 and five for 10, so the
        // limits 24 and 25 both leave 20 characters for the caption.
        const QString hlavicka = QStringLiteral("%1.  %2").arg(i).arg(rid.volitText(i)).left(i == 10 ? 25 : 24);
        vol << hlavicka + QStringLiteral(": ") + tecky(v(QStringLiteral("Volit_%1").arg(i).toLatin1().constData()));
    }
    vol << QString() << t("Text_ml");
    lbInfoVolitelne->setText(vol.join(QLatin1Char('\n')));

    const double cssz108 = v("CSSZ108").toDouble();
    lbInfoCssz->setText(QStringList{QStringLiteral("Stát: ") + t("CSSZ101"), QStringLiteral("Pohlaví: ") + t("CSSZ102"),
                                    QStringLiteral("Rodinný stav: ") + t("CSSZ103"),
                                    QStringLiteral("Počet dětí: ") + (v("CSSZ104").toInt() < 1 ? QString() : t("CSSZ104")),
                                    QStringLiteral("Občanství: ") + t("CSSZ105"),
                                    QStringLiteral("Druh činnosti: ") + text_druhu_cinnosti(t("Cssz_druh_cinnosti")),
                                    QStringLiteral("Místo výkonu: ") + t("CSSZ107"),
                                    QStringLiteral("Příjem: ") + (std::fabs(cssz108) <= 0.001 ? QString() : framework::desetinny_text(cssz108)),
                                    QStringLiteral("Druh důchodu: ") + t("CSSZ111"), QStringLiteral("Pobírán od: ") + t("CSSZ112"),
                                    QStringLiteral("Další předchozí: ") + t("CSSZ113"),
                                    QStringLiteral("Skutečný nástup: ") + t("CSSZ114")}
                            .join(QLatin1Char('\n')));

    const int rok = m_stav->firma.rok;
    auto prum = [&](const char *pole) {
        const double d = v(pole).toDouble();
        return std::fabs(d) <= 0.001 ? QStringLiteral("..") : framework::cislo_na_text(0, 2, d);
    };
    // With rok 2024 this line names 2023 and reads the min fields, while the loop below reads
    // PdovD1akt to PdovD4akt and their PdovH pairs for 2024.
    QStringList pr{QStringLiteral("Minulý rok %1: 4. čtvrtletí  %2 / %3").arg(rok - 1).arg(prum("PdovD4min"), prum("PdovH4min")),
                   QStringLiteral("Aktuální rok %1:").arg(rok)};
    for (int q = 1; q <= 4; ++q)
        pr << QStringLiteral("  %1. čtvrtletí  %2 / %3")
                  .arg(q)
                  .arg(prum(QStringLiteral("PdovD%1akt").arg(q).toLatin1().constData()),
                       prum(QStringLiteral("PdovH%1akt").arg(q).toLatin1().constData()));
    pr << QStringLiteral("Průměry na nemoc:");
    for (int m = 0; m <= 12; ++m)
        pr << QStringLiteral("  %1: %2").arg(m).arg(prum(QStringLiteral("Prum_nemoc_%1").arg(m).toLatin1().constData()));
    lbInfoPrumery->setText(pr.join(QLatin1Char('\n')));

    // These values have no captions. An empty field still adds its line, so a value is known by
    // its place among the eleven.
    QStringList cz;
    for (const char *pole : {"CSSZ121", "CSSZ122", "CSSZ123", "CSSZ124", "CSSZ131", "CSSZ132", "CSSZ133", "CSSZ134",
                             "CSSZ135", "CSSZ136", "CSSZ137"})
        cz << t(pole);
    lbInfoCizozemec->setText(cz.join(QLatin1Char('\n')));
}

void TForm6::acFixniPridatExecute()
{
    if (cislo() == 0)
        return;
    // The editor is created once, owned by the window and shared with acFixniUpravitExecute(), so
    // it is the key passed below that tells adding from editing.
    if (!m_editorFixni)
        m_editorFixni = new TForm13(this);
    const db::Record r = aktualni();
    // The last argument 0 asks for a new item, where editing passes an existing Pocitadlo. If the
    // result is 0 there is no row to look for, and the row chosen by detaily() stands.
    const qint64 p = upravFixniPracovnika(*m_editorFixni, db(), moduly(), m_stav->seznamy, cislo(),
                                          r.value(QStringLiteral("Prijmeni")).toString(),
                                          r.value(QStringLiteral("Jmeno")).toString(), 0);
    detaily();
    if (p != 0)
        gridFixni->setCurrentRow(std::max(0, m_fixni->rowOf(QStringLiteral("Pocitadlo"), p)));
    gridFixni->setFocus();
}

void TForm6::acFixniUpravitExecute()
{
    const int i = gridFixni->currentRow();
    if (i < 0)
        return;
    if (!m_editorFixni)
        m_editorFixni = new TForm13(this);
    const db::Record r = aktualni();
    // The key is kept because the row number may not hold after the reload: rows are sorted by
    // Sloupec, so an item whose Sloupec changes can move from row 2 to row 0. A negative result of
    // rowOf() is raised to row 0.
    const qint64 p = m_fixni->value(i, QStringLiteral("Pocitadlo")).toLongLong();
    upravFixniPracovnika(*m_editorFixni, db(), moduly(), m_stav->seznamy, cislo(),
                         r.value(QStringLiteral("Prijmeni")).toString(), r.value(QStringLiteral("Jmeno")).toString(), p);
    detaily();
    gridFixni->setCurrentRow(std::max(0, m_fixni->rowOf(QStringLiteral("Pocitadlo"), p)));
    gridFixni->setFocus();
}

void TForm6::acFixniSmazatExecute()
{
    const int i = gridFixni->currentRow();
    if (i < 0)
        return;
    if (framework::dotaz(QStringLiteral("Smazat fixní položku?"), QStringLiteral("Smazat záznam"))) {
        const io::Status s = smaz_fixni(db(), m_fixni->value(i, QStringLiteral("Pocitadlo")).toLongLong());
        if (!s)
            ui::error(s.error());
        // Reloaded after a failed delete as well, so the grid shows what the table really holds.
        detaily();
    }
    gridFixni->setFocus();
}

void TForm6::acDetiPridatExecute()
{
    if (cislo() == 0)
        return;
    if (!m_dite)
        m_dite = new TForm9(this);
    if (pridej_dite(*m_dite, db(), cislo(), m_stav->mesic_mezd, m_stav->firma.rok))
        detaily();
    // Runs even if nothing was added, and after detaily(), because the buttons for the other
    // persons depend on the number of rows in m_deti.
    vyzivujici();
}

void TForm6::acDetiUpravitExecute()
{
    const int i = gridDeti->currentRow();
    if (i < 0)
        return;
    if (!m_dite)
        m_dite = new TForm9(this);
    if (uprav_dite(*m_dite, db(), m_deti->value(i, QStringLiteral("Pocitadlo")).toLongLong(), m_stav->mesic_mezd,
                   m_stav->firma.rok))
        detaily();
}

void TForm6::acDetiSmazatExecute()
{
    const int i = gridDeti->currentRow();
    // The row test comes first, so the key is not read from row -1 and the delete is not called
    // without a child.
    if (i >= 0 && smaz_dite_s_dotazem(db(), m_deti->value(i, QStringLiteral("Pocitadlo")).toLongLong()))
        detaily();
    vyzivujici();
}

void TForm6::acVyzivujePridatExecute()
{
    if (!lze_pridat_vyzivujiciho(db(), cislo()))
        return;
    if (!m_vyzivujici)
        m_vyzivujici = new TVyzivujeDet(this);
    pridej_vyzivujiciho(*m_vyzivujici, db(), cislo());
    vyzivujici();
}

void TForm6::acVyzivujeUpravitExecute()
{
    const int i = gridVyzivuje->currentRow();
    if (i < 0)
        return;
    if (!m_vyzivujici)
        m_vyzivujici = new TVyzivujeDet(this);
    // The key here is the text ID, unlike the numeric Pocitadlo of fixed items and children, so it
    // is passed on as a string.
    uprav_vyzivujiciho(*m_vyzivujici, db(), m_vyzivuje->value(i, QStringLiteral("ID")).toString(), cislo());
    vyzivujici();
}

void TForm6::acVyzivujeSmazatExecute()
{
    const int i = gridVyzivuje->currentRow();
    if (i >= 0)
        smaz_vyzivujiciho_s_dotazem(db(), m_vyzivuje->value(i, QStringLiteral("ID")).toString());
    vyzivujici();
}

void TForm6::acEpodPridatExecute()
{
    pripravEpodani(zdrojVystupu(this, *m_stav));
    zastupceTisku(QStringLiteral("pracovnici_epodani"));
    framework::TFSkupiny okno(this);
    // The e-forms are described on the employee list's page, under its "e-Podání" part.
    framework::setHelpFile(&okno, QStringLiteral("mz_pracovnici"));
    okno.skupiny(QStringLiteral("pracovnici_epodani"), QStringLiteral("Nové ePodání"));
    // Runs the same handling as a change of row in the list, because the employee stays the same
    // and no such change would come by itself.
    radekZmenen();
    gridEPodani->setFocus();
}

void TForm6::acEPodaniSmazatExecute()
{
    const int i = gridEPodani->currentRow();
    if (i < 0)
        return;
    // No is the default button, and any answer other than Yes ends the method.
    if (ui::showBox({ui::BoxKind::Question, QStringLiteral("Smazání záznamu ePodání."),
                     QStringLiteral("Smazat záznam? (Vygenerovaný XML soubor bude zachován.)"),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No})
        != QMessageBox::Yes)
        return;
    // Only the table row goes; the XML file stays on disk, as the question promises.
    db().exec(QStringLiteral("DELETE FROM epodani WHERE Pocitadlo = :p"),
              {{QStringLiteral("p"), m_epodani->value(i, QStringLiteral("Pocitadlo"))}});
    radekZmenen();
}

void TForm6::acEPortalExecute()
{
    // HostCssz in section Mzdy of the ini file replaces the default host. The path added below
    // begins with a slash, so the setting should not end with one.
    const QString host = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Mzdy"), QStringLiteral("HostCssz"),
                                                 QStringLiteral("https://eportal.cssz.cz"));
    framework::otevri_dokument(host + QStringLiteral("/web/portal/fasBridge?formID=LoadForm.fo"));
}

void TForm6::acPriruckaIspvExecute()
{
    const QString soubor = QDir(framework::globals().DirSablony).filePath(QStringLiteral("ISPV2017_prirucka_web.pdf"));
    if (!QFileInfo::exists(soubor)) {
        ui::information(QStringLiteral("Soubor ISPV2017_prirucka_web.pdf nebyl nalezen ve složce šablon."));
        return;
    }
    framework::otevri_dokument(soubor);
}

// The note of the ISPV page: only while that page is shown, for an employee with his own prescription.
void TForm6::Zobraz_ispv_individualni(const QString &mzdy, int cislo)
{
    // The page is recognised as the parent of the note, not by its index, so reordering the tabs
    // does not affect this test. Returning here also avoids opening the ini file for the other
    // tabs.
    if (PageControl1->currentWidget() != lbIspvPoznamka->parentWidget())
        return;
    const io::IniFile ind(QDir(mzdy).filePath(QStringLiteral("Ispv_ind.ini")));
    // A number of 0 or less means no employee, and the note is then hidden without a lookup in the
    // ini file.
    lbIspvPoznamka->setVisible(cislo > 0 && Ma_individualni_ispv(ind, cislo));
}

} // namespace payroll
