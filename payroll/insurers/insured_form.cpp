/*
 * Shows a month's insured persons of one health insurer in three lists and prints either the list
 * or the summary form. Input is handed over by nastav, and showing the window then builds the
 * lists from the wage database. The results stay in m_seznamy, which feeds the list boxes, the
 * counts and the printed list, while the summary form is printed from the edit fields. Double
 * clicks in the second and third list change the selection in m_seznamy and with it the number of
 * employees.
 */
#include "payroll/insurers/insured_form.h"

#include "framework/forms/date_box.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "payroll/insurers/insured_print.h"
#include "payroll/prints/form_parts.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Rounds to a whole number, so 1234.5 is shown as 1235, without group separators.
QString cele(double x)
{
    return QString::number(qRound64(x));
}

} // namespace

// Only builds the widgets. The heading, lists and counts stay empty until nastav and sestav fill
// them.
TForm112::TForm112(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form112"));
    setWindowTitle(QStringLiteral("Seznam pojištěnců ZP"));
    auto popisek = [this](const char *jmeno) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(jmeno));
        return l;
    };
    lbNadpis = popisek("lbNadpis");
    lbZobrazeno = popisek("lbZobrazeno");
    lbVybrano2 = popisek("lbVybrano2");
    lbVybrano3 = popisek("lbVybrano3");
    // Each list row is one plain string, so characters of different rows line up only in a fixed
    // width font.
    const QFont pevne = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto seznam = [this, &pevne](const char *jmeno) {
        auto *s = new QListWidget(this);
        s->setObjectName(QString::fromLatin1(jmeno));
        s->setFont(pevne);
        return s;
    };
    ListBox1 = seznam("ListBox1");
    ListBox2 = seznam("ListBox2");
    ListBox3 = seznam("ListBox3");
    // The first list is left out because its rows cannot be selected or dropped. The lambda copies
    // s, so each list passes itself to prepni.
    for (QListWidget *s : {ListBox2, ListBox3})
        connect(s, &QListWidget::itemDoubleClicked, this, [this, s](QListWidgetItem *i) { prepni(s, s->row(i)); });

    Edit3 = poleTkl(this, "Edit3", 40, false);
    Edit4 = poleTkl(this, "Edit4", 3, false);
    Edit5 = poleTkl(this, "Edit5", 10, true);
    Edit6 = poleTkl(this, "Edit6", 5, true);
    Edit7 = poleTkl(this, "Edit7", 8, true);
    Edit8 = poleTkl(this, "Edit8", 8, true);
    scVyplnenoDne = new framework::DatumBox(io::Clock::today(), this);
    scVyplnenoDne->setObjectName(QStringLiteral("scVyplnenoDne"));
    scTelefon = poleTkl(this, "scTelefon", 0, false);
    RadioButton1 = new QRadioButton(QStringLiteral("řádný"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // Both buttons end up under the same parent, which makes Qt treat them as exclusive. The
    // regular form is preset.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("opravný"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Button3 = tlacitko(this, "Button3", QStringLiteral("Tisk seznamu"));
    Button4 = tlacitko(this, "Button4", QStringLiteral("Tisk Přehledu"));
    btPrerusit = tlacitko(this, "btPrerusit", QStringLiteral("Přerušit"));
    btPrerusit->setVisible(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    connect(Button3, &QPushButton::clicked, this, &TForm112::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm112::Button4Click);
    // The click only sets a flag. The progress callback in sestav reads it and stops the work at
    // its next call.
    connect(btPrerusit, &QPushButton::clicked, this, [this] { m_prerusit = true; });

    auto *l = new QVBoxLayout(this);
    l->addWidget(lbNadpis);
    auto skupina = [this](const QString &titul, QListWidget *s, QLabel *pocet) {
        auto *g = new QGroupBox(titul, this);
        auto *v = new QVBoxLayout(g);
        v->addWidget(s);
        v->addWidget(pocet);
        return g;
    };
    l->addWidget(skupina(QStringLiteral("Plátci zdravotního pojištění"), ListBox1, lbZobrazeno), 3);
    l->addWidget(skupina(QStringLiteral("Příjem bez zdravotního pojištění (dvojklik mění výběr)"), ListBox2, lbVybrano2), 2);
    l->addWidget(skupina(QStringLiteral("Trvající poměr bez příjmu (dvojklik mění výběr)"), ListBox3, lbVybrano3), 2);
    auto *prehled = new QGroupBox(QStringLiteral("Přehled"), this);
    prehled->setObjectName(QStringLiteral("pnPrehled"));
    auto *f1 = new QFormLayout;
    f1->addRow(QStringLiteral("Zkratka pojišťovny"), Edit3);
    f1->addRow(QStringLiteral("Kód pojišťovny"), Edit4);
    f1->addRow(QStringLiteral("Číslo plátce"), Edit5);
    f1->addRow(QStringLiteral("Telefon"), scTelefon);
    auto *f2 = new QFormLayout;
    f2->addRow(QStringLiteral("Počet zaměstnanců "), Edit6);
    f2->addRow(QStringLiteral("Úhrn vyměř. základů"), Edit7);
    f2->addRow(QStringLiteral("Pojistné"), Edit8);
    f2->addRow(QStringLiteral("Vyplněno dne"), scVyplnenoDne);
    auto *druh = new QVBoxLayout;
    druh->addWidget(RadioButton1);
    druh->addWidget(RadioButton2);
    druh->addStretch();
    auto *h = new QHBoxLayout(prehled);
    h->addLayout(f1);
    h->addLayout(f2);
    h->addLayout(druh);
    l->addWidget(prehled);
    auto *dole = new QHBoxLayout;
    dole->addWidget(ProgressBar1, 1);
    dole->addWidget(btPrerusit);
    dole->addStretch();
    dole->addWidget(Button3);
    dole->addWidget(Button4);
    l->addLayout(dole);
    framework::vzhled(this);
    resize(900, 680);
}

// Has to run before the window is shown, because showEvent goes straight to sestav, which reads
// m_v.
void TForm112::nastav(const VstupSeznamuPojistencu &v)
{
    m_v = v;
    lbNadpis->setText(v.nadpis);
}

// Rebuilding on show lets a reused window display its new input. Selections changed earlier are
// replaced along with m_seznamy.
void TForm112::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    sestav();
}

// Returns false when the user interrupted the build; entries in chyby are shown but do not change
// the result.
bool TForm112::sestav()
{
    // The callback below processes events, so a click could otherwise start printing while the
    // lists are still being built.
    Button3->setEnabled(false);
    for (QListWidget *s : {ListBox1, ListBox2, ListBox3})
        s->clear();
    // A flag left from an earlier interruption would stop this run at its first callback.
    m_prerusit = false;
    ProgressBar1->setVisible(true);
    btPrerusit->setVisible(true);
    // Hides the progress bar and the interrupt button on every way out, exceptions included.
    const auto konec = qScopeGuard([this] {
        ProgressBar1->setVisible(false);
        btPrerusit->setVisible(false);
    });
    db::Database mzdy(m_v.dirMzdy);
    // toInt gives 0 for an insurer code that is not a number.
    const ZadaniSeznamuPojistencu z{m_v.mesic, m_v.rok, m_v.pojistovna.toInt(), m_v.podleCisla, m_v.sazbaZamestnanec,
                                    m_v.sazbaZamestnavatel};
    m_seznamy = sestav_seznamy_pojistencu(mzdy, z, [this](int, int pozice, int pocet) {
        ProgressBar1->setMaximum(pocet);
        ProgressBar1->setValue(pozice);
        // Events are handled at positions 0, 20, 40 and so on. Without this the window would not
        // repaint and a click on the interrupt button would not arrive until the end.
        if (pozice % 20 == 0)
            QCoreApplication::processEvents();
        return !m_prerusit;
    });
    for (const QString &c : m_seznamy.chyby)
        ui::information(c);
    ListBox1->addItems(m_seznamy.platici);
    ListBox2->addItems(m_seznamy.bezPojisteni);
    ListBox3->addItems(m_seznamy.bezPrijmu);
    const HlavickaPrehledu h = hlavicka_prehledu(m_seznamy);
    Edit6->setText(QString::number(h.pocetZamestnancu));
    Edit7->setText(cele(h.uhrnZakladu));
    Edit8->setText(cele(h.pojistne));
    ukazPocty();
    Button3->setEnabled(true);
    return !m_seznamy.preruseno;
}

// The second argument of vybrano is the list's number, 2 or 3, the same one that prepni passes to
// prepni_vyber.
void TForm112::ukazPocty()
{
    lbZobrazeno->setText(QStringLiteral("Zobrazeno %1").arg(m_seznamy.platici.size()));
    lbVybrano2->setText(QStringLiteral("Vybráno %1 z %2").arg(vybrano(m_seznamy.bezPojisteni, 2)).arg(m_seznamy.bezPojisteni.size()));
    lbVybrano3->setText(QStringLiteral("Vybráno %1 z %2").arg(vybrano(m_seznamy.bezPrijmu, 3)).arg(m_seznamy.bezPrijmu.size()));
}

void TForm112::prepni(QListWidget *seznam, int radek)
{
    const int c = seznam == ListBox2 ? 2 : 3;
    // The reference makes the change land in m_seznamy, from which the list is printed. The widget
    // row is then set to the same text, so both keep matching by index.
    QStringList &radky = c == 2 ? m_seznamy.bezPojisteni : m_seznamy.bezPrijmu;
    if (radek < 0 || radek >= radky.size())
        return;
    prepni_vyber(radky[radek], c);
    seznam->item(radek)->setText(radky[radek]);
    ukazPocty();
    // Only the number of employees is refreshed, overwriting whatever was typed there. The
    // assessment bases and the premium keep their values.
    Edit6->setText(QString::number(hlavicka_prehledu(m_seznamy).pocetZamestnancu));
}

void TForm112::Button3Click()
{
    Button3->setEnabled(false);
    // Enables the button again after the preview and also when an exception ends the print early.
    const auto konec = qScopeGuard([this] { Button3->setEnabled(true); });
    db::Database mzdy(m_v.dirMzdy);
    // The print gets only the table's name, so t has to stay alive until preview returns.
    const std::unique_ptr<db::WorkTable> t = tabulka_seznamu(mzdy, m_seznamy);
    const HlavickaSeznamu h{m_v.nadpis, m_v.podleCisla, m_v.rok, m_v.mesic, m_v.firma};
    tisk_seznamu_pojistencu(mzdy, t->name(), h)->preview();
}

void TForm112::Button4Click()
{
    // The values come from the fields, so figures corrected by hand are what gets checked and
    // printed.
    const ZadaniPrehledu z{Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text(), Edit7->text(), Edit8->text(),
                           scVyplnenoDne->date(), scTelefon->text(), RadioButton1->isChecked()};
    if (const auto chyba = kontrola_prehledu(z)) {
        ui::information(chyba->zprava);
        // Fields are numbered from 3 in the order of this array: 3 is Edit3, 8 is Edit8 and 9 is
        // the date. Subtracting 3 gives the index, so the order must match the numbers set by
        // kontrola_prehledu.
        QWidget *pole[] = {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, scVyplnenoDne};
        pole[chyba->pole - 3]->setFocus();
        return;
    }
    report::TemplateReport r;
    pripravPrehledPojistencu(r, z, m_v.mesic, m_v.rok, m_v.firma);
    framework::ZobrazSablonu(r, QStringLiteral("mz_zdrpojzam"));
    Edit3->setFocus();
}

void zobrazSeznamPojistencu(QWidget *parent, const VstupSeznamuPojistencu &v)
{
    // One window is kept between calls. QPointer turns null when the parent deletes the window,
    // and the next call then creates a new one. While it lives, the parent argument of later calls
    // is not used.
    static QPointer<TForm112> okno;
    if (!okno)
        okno = new TForm112(parent);
    okno->nastav(v);
    ui::execDialog(*okno);
}

} // namespace payroll
