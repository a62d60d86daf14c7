// The animal lists and target boxes of the entry panels: filling, marks, counts, search, and the
// change handlers that tie them to the panel's check.
#include "livestock/movements/entry_form.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "framework/forms/tkledit.h"
#include "livestock/movements/animal_lists.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QTextBlock>

namespace livestock {

// Replaces the lines from the database, which also discards the marks made so far; the count and
// sum therefore go back to zero. It does not run the panel's check, so the caller has to.
void TForm14::Napln_seznam(int panel)
{
    db::Database zvirata(m_predani->stav.dir_zvirata);
    m_modely[panel]->setStringList(Napln_seznam_zvirat(zvirata, panel, cislo_kategorie(m_radek_kategorie), m_staj,
                                                       m_mesic->zadavany_mesic, evidence(m_radek_kategorie)));
    m_skupiny_seznamu[panel]->setTitle(titulek_seznamu(panel, m_staj));
    if (QLabel *l = m_pocty.value(panel))
        l->setText(QStringLiteral("0"));
    if (QLabel *l = m_soucty.value(panel))
        l->setText(QStringLiteral("0"));
}

// Panels without a list skip the reload, but the check runs for all of them.
void TForm14::obnov_seznam()
{
    if (m_seznamy.contains(m_panel))
        Napln_seznam(m_panel);
    Proved_kontrolu_a_vypocty();
}

void TForm14::oznac_vse(int panel, bool ano)
{
    QStringList radky = seznam_zvirat(panel);
    for (QString &r : radky)
        r = oznac(panel, r, ano);
    // setStringList resets the model and the view loses its current row. The number of lines is
    // unchanged, so the old position still points at the same animal.
    const QModelIndex vybrany = m_seznamy[panel]->currentIndex();
    m_modely[panel]->setStringList(radky);
    m_seznamy[panel]->setCurrentIndex(vybrany);
    prepocitej(panel);
}

// Flips the mark of the current line only. setData changes that one line without a reset, so the
// current row survives.
void TForm14::prepni_znacku(int panel)
{
    const QModelIndex i = m_seznamy[panel]->currentIndex();
    if (!i.isValid() || panel == 26)
        return;
    const QString radek = i.data().toString();
    m_modely[panel]->setData(i, oznac(panel, radek, !je_oznacen(panel, radek)));
    prepocitej(panel);
}

// Counts again from the lines instead of adjusting the old figures, so the labels cannot drift
// from the marks. zmena comes last, when the figures are already current.
void TForm14::prepocitej(int panel)
{
    const Vybrano v = spocitej_vybrane(panel, seznam_zvirat(panel));
    if (QLabel *l = m_pocty.value(panel))
        l->setText(QString::number(v.pocet));
    if (QLabel *l = m_soucty.value(panel))
        l->setText(framework::cislo_na_text(0, 2, v.hodnota));
    zmena();
}

void TForm14::hledej(int panel)
{
    const QString text = m_hledani[panel]->text();
    // A negative row means not found; the focus then returns to the search field so that the
    // number can be corrected.
    const int radek = hledej_zvire(seznam_zvirat(panel), text);
    if (radek < 0) {
        ui::information(zprava_nenalezeno(text));
        m_hledani[panel]->setFocus();
        return;
    }
    m_seznamy[panel]->setCurrentIndex(m_modely[panel]->index(radek, 0));
}

void TForm14::Napln_combo(QComboBox *box, const QStringList &polozky, bool vybrat_jedinou)
{
    {
        // Signals are held while the box is cleared and filled, so its handler does not see
        // half-filled states. The block ends before the automatic choice below, which is meant to
        // be noticed.
        const QSignalBlocker b(box);
        QStringList serazene = polozky;
        serazene.sort();
        box->clear();
        box->addItems(serazene);
        box->setCurrentIndex(-1);
    }
    // With vybrat_jedinou false even a single item stays unselected and the user has to choose it.
    if (vybrat_jedinou && box->count() == 1)
        box->setCurrentIndex(0); // runs the box's change handler
}

// Rewrites the memo from scratch, so numbers typed by hand are lost. It stays empty if the target
// category has records of kind 1 or the count is not positive. Signals are blocked, and the
// callers run zmena once afterwards.
void TForm14::napln_memo()
{
    const Ciselniky &c = m_predani->stav.ciselniky;
    const int cil = cislo_polozky(m_kombo[QStringLiteral("ComboBox1")]->currentText());
    const int kusy = framework::na_cele_cislo(m_edity[QStringLiteral("Edit23")]->text());
    const QSignalBlocker b(Memo1);
    Memo1->clear();
    if (c.Jaka_je_evidence(cil) != 1 && kusy > 0)
        Memo1->setPlainText(cisla_memo(kusy).join(QLatin1Char('\n')));
}

// The box exists while other panels are shown, hence the test of m_panel. The stables are refilled
// before zmena, so the check sees the new list with nothing chosen in it.
void TForm14::ComboBox1Change()
{
    if (m_panel != 13)
        return;
    napln_memo();
    const QString cil = radek_kategorie_cislem(m_predani->stav.ciselniky,
                                               cislo_polozky(m_kombo[QStringLiteral("ComboBox1")]->currentText()));
    Napln_combo(m_kombo[QStringLiteral("ComboBox2")], cilove_staje(m_predani->stav.ciselniky, cil, m_staj), false);
    zmena();
}

// The numbers depend on both the category and the count, so nothing is done until both are filled.
void TForm14::Edit23Change()
{
    if (m_panel != 13 || !framework::neprazdny(m_kombo[QStringLiteral("ComboBox1")]->currentText())
        || !framework::neprazdny(m_edity[QStringLiteral("Edit23")]->text()))
        return;
    napln_memo();
    zmena();
}

void TForm14::Button4Click()
{
    // The line is read first, because setPlainText moves the cursor back to the start. It counts
    // from zero, like the list it is passed with.
    const int radek = Memo1->textCursor().blockNumber();
    QStringList radky = Memo1->toPlainText().split(QLatin1Char('\n'));
    Memo1->setPlainText(dopln_ciselnou_radu(radky, radek).join(QLatin1Char('\n')));
    Memo1->setFocus();
    zmena();
}

// Same course as ComboBox1Change, for the marked animals of panel 25 and without a memo.
void TForm14::ComboBox5Change()
{
    if (m_panel != 25)
        return;
    const QString cil = radek_kategorie_cislem(m_predani->stav.ciselniky,
                                               cislo_polozky(m_kombo[QStringLiteral("ComboBox5")]->currentText()));
    Napln_combo(m_kombo[QStringLiteral("ComboBox6")], cilove_staje(m_predani->stav.ciselniky, cil, m_staj), false);
    zmena();
}

// Counterpart for panel 28, where ComboBox9 holds the stables.
void TForm14::ComboBox8Change()
{
    if (m_panel != 28)
        return;
    const QString cil = radek_kategorie_cislem(m_predani->stav.ciselniky,
                                               cislo_polozky(m_kombo[QStringLiteral("ComboBox8")]->currentText()));
    Napln_combo(m_kombo[QStringLiteral("ComboBox9")], cilove_staje(m_predani->stav.ciselniky, cil, m_staj), false);
    zmena();
}

} // namespace livestock
