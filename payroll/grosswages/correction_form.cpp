/*
 * Lets the user correct one stored gross-wage row and, for a benefit row, the day bands packed
 * into its text. nastav_formular has to run first: it keeps the database pointer, the month and a
 * copy of the row, and fills the fields. Saving checks the typed text with Udelej_kontrolu_opravy,
 * lays the field values over that copy and hands the result to uloz_opravu_hrubych. The band
 * window works on text alone: pasma_z_textu fills it and text_s_pasmy puts its result back into
 * the text field, so changed bands reach the database only when the row itself is saved.
 */
#include "payroll/grosswages/correction_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "payroll/overview/employee_overview_form.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

// The parent owns the new field, so the forms keep plain pointers and never delete them. The
// length limit counts characters, the decimal comma included.
framework::TklEdit *pole(QWidget *rodic, const QString &jmeno, framework::TEditType typ, int delka)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(jmeno);
    e->setEditType(typ);
    e->setMaxLength(delka);
    return e;
}

// Zero becomes an empty field; other values get two decimals and a comma, so 7.5 gives "7,50".
// zCisla turns both forms back into the number.
QString cislo(double x) { return x == 0 ? QString() : QString::number(x, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }
double zCisla(const QString &t)
{
    QString s = t.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble();
}
// Zero is shown as an empty field here too; on saving, toInt reads the empty text as 0 again.
QString cele(int x) { return x == 0 ? QString() : QString::number(x); }

} // namespace

TForm19::TForm19(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Oprava údajů hrubých mezd"));
    using framework::etFloat;
    using framework::etInteger;
    edDnyOd = pole(this, QStringLiteral("edDnyOd"), etFloat, 5);
    edDnyNeod = pole(this, QStringLiteral("edDnyNeod"), etFloat, 5);
    edHodOd = pole(this, QStringLiteral("edHodOd"), etFloat, 5);
    edHodNeod = pole(this, QStringLiteral("edHodNeod"), etFloat, 5);
    edHodVedl = pole(this, QStringLiteral("edHodVedl"), etFloat, 5);
    edStredisko = pole(this, QStringLiteral("edStredisko"), etInteger, 2);
    edVykon = pole(this, QStringLiteral("edVykon"), etInteger, 3);
    edStroj = pole(this, QStringLiteral("edStroj"), etInteger, 6);
    edKc = pole(this, QStringLiteral("edKc"), framework::etCurrency, 10);
    edKc->setNegative(true);
    edText = pole(this, QStringLiteral("edText"), framework::etString, 60);
    edDatum = pole(this, QStringLiteral("edDatum"), etInteger, 4);
    edCislo = pole(this, QStringLiteral("edCislo"), etInteger, 6);
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    acPasma = framework::pridejAkci(this, QStringLiteral("acPasma"), QStringLiteral("Upravit"));
    acPracovnici = framework::pridejAkci(this, QStringLiteral("acPracovnici"), QStringLiteral("..."));

    // The captions are plain char pointers with Czech letters, hence the fromUtf8. Adding a widget
    // to the form layout also moves it from the dialog under the group box.
    const auto skupina = [this](const QString &nadpis, std::initializer_list<std::pair<const char *, QWidget *>> pole) {
        auto *g = new QGroupBox(nadpis, this);
        auto *f = new QFormLayout(g);
        for (const auto &[text, w] : pole)
            f->addRow(QString::fromUtf8(text), w);
        return g;
    };
    auto *horni = new QHBoxLayout;
    horni->addWidget(skupina(QStringLiteral("Dny"), {{"Odpracované", edDnyOd}, {"Neodpracované", edDnyNeod}}));
    horni->addWidget(skupina(QStringLiteral("Hodiny"), {{"Odpracované", edHodOd},
                                                        {"Neodpracované", edHodNeod},
                                                        {"Vedlejší prac. poměr", edHodVedl}}));
    horni->addWidget(skupina(QStringLiteral("Mechanizace"),
                             {{"Středisko", edStredisko}, {"Výkon", edVykon}, {"Stroj", edStroj}}));
    // A form row built by skupina takes a single widget, so the field and its button share a
    // container. Its zero margins keep the field in line with the rows around it.
    auto *textPasma = new QWidget(this);
    auto *lt = new QHBoxLayout(textPasma);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->addWidget(edText, 1);
    lt->addWidget(framework::tlacitkoAkce(acPasma, textPasma, QStringLiteral("btPasma")));
    auto *cisloPracovnika = new QWidget(this);
    auto *lc = new QHBoxLayout(cisloPracovnika);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(edCislo, 1);
    lc->addWidget(framework::tlacitkoAkce(acPracovnici, cisloPracovnika, QStringLiteral("btPracovnici")));
    auto *dalsi = skupina(QStringLiteral("Další údaje"), {{"Kč do výplaty", edKc},
                                                          {"Text", textPasma},
                                                          {"Datum (DDMM)", edDatum},
                                                          {"Číslo pracovníka", cisloPracovnika}});
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(dalsi);
    l->addLayout(tlacitka);

    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(acPasma, &QAction::triggered, this, [this] { framework::guarded([this] { acPasmaExecute(); }); });
    connect(acPracovnici, &QAction::triggered, this, [this] { framework::guarded([this] { acPracovniciExecute(); }); });
}

// The database and the lists are kept as pointers and not owned, so both must outlive the window's
// use. The row is copied, and the state is stored before the column check, so a caller that gets
// false should not show the window.
bool TForm19::nastav_formular(db::Database &mzdy, int mesic, int rokMezd, const RadekHrubych &r,
                              const SeznamyMezd *seznamy)
{
    m_db = &mzdy;
    m_mesic = mesic;
    m_rok = rokMezd;
    m_seznamy = seznamy;
    m_radek = r;
    const std::optional<DefiniceSloupce> d = definice_sloupce(mzdy, r.Modul, r.Sloupec);
    if (!d) {
        ui::information(QStringLiteral("Řídící soubor neodpovídá."));
        return false;
    }
    framework::vzhled(this);
    // The enabled state is more than appearance: acUlozitExecute reads it back to decide whether
    // the centre and the output have to be checked.
    edStredisko->setEnabled(d->stredisko);
    edVykon->setEnabled(d->vykon);
    edDnyOd->setText(cislo(r.Dny_od));
    edDnyNeod->setText(cislo(r.Dny_neod));
    edHodOd->setText(cislo(r.Hod_od));
    edHodNeod->setText(cislo(r.Hod_neod));
    edHodVedl->setText(cislo(r.Hod_vedl));
    edStredisko->setText(cele(r.Stredisko));
    edVykon->setText(cele(r.Vykon));
    edStroj->setText(cele(r.Stroj));
    // Formatted here instead of through cislo, so that a zero amount stays visible as "0,00" and
    // is not left blank.
    edKc->setText(QString::number(r.Kc_cel, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    edText->setText(r.Text);
    edDatum->setText(datum_na_ddmm(r.Datum));
    edCislo->setText(QString::number(r.Cislo_pracovnika));
    // A benefit row's text is a fixed layout: only its bands are corrected, and only when it has them.
    const bool davky = r.Modul == 4;
    edText->setReadOnly(davky);
    edText->setStyleSheet(davky ? QStringLiteral("background: lightgray;") : QString());
    // The button needs all four bands to be readable; one field of the layout that is not made of
    // digits leaves it disabled.
    acPasma->setEnabled(davky && pasma_z_textu(r.Text).has_value());
    return true;
}

// Reads the bands from the field and not from m_radek, so opening the window again continues from
// the bands entered last. When it is cancelled, the text stays as it was.
void TForm19::acPasmaExecute()
{
    const std::optional<PasmaDavek> p = pasma_z_textu(edText->text());
    if (!p)
        return;
    TForm90 okno(this);
    okno.nastav(*p);
    if (ui::execDialog(okno) == QDialog::Accepted)
        edText->setText(text_s_pasmy(edText->text(), okno.pasma()));
}

void TForm19::acPracovniciExecute()
{
    if (m_dirMzdy.isEmpty())
        return;
    TForm114 seznam(this);
    seznam.Zobrazit_seznam_pracovniku(m_dirMzdy);
}

// Nothing is written until the check passes. On a failure the message is shown, the cursor goes to
// the field at fault and the window stays open with everything typed so far.
void TForm19::acUlozitExecute()
{
    if (!m_db)
        return;
    // An empty set of lists replaces a null pointer, because the check takes its lists by
    // reference.
    static const SeznamyMezd zadne;
    OpravaHrubych o{edCislo->text(), edDatum->text(), edStredisko->text(), edVykon->text(), edStredisko->isEnabled(),
                    edVykon->isEnabled()};
    if (const std::optional<ChybaOpravy> ch = Udelej_kontrolu_opravy(o, m_rok, m_seznamy ? *m_seznamy : zadne)) {
        ui::information(ch->zprava);
        // The keys are the ones returned by Udelej_kontrolu_opravy. Whatever is not matched here
        // lands on edVykon, so a new key in the check needs its own branch.
        framework::TklEdit *kam = ch->pole == QStringLiteral("cislo")   ? edCislo
                                  : ch->pole == QStringLiteral("datum") ? edDatum
                                  : ch->pole == QStringLiteral("stredisko") ? edStredisko
                                                                            : edVykon;
        kam->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Starting from the loaded row keeps the columns that have no field here, such as the module,
    // the wage column and Kc1 to Kc4. It also keeps Pocitadlo, by which the update finds the row.
    RadekHrubych r = m_radek;
    r.Cislo_pracovnika = edCislo->text().trimmed().toInt();
    r.Datum = ddmm_na_datum(edDatum->text());
    r.Dny_od = zCisla(edDnyOd->text());
    r.Dny_neod = zCisla(edDnyNeod->text());
    r.Hod_od = zCisla(edHodOd->text());
    r.Hod_neod = zCisla(edHodNeod->text());
    r.Hod_vedl = zCisla(edHodVedl->text());
    r.Stredisko = edStredisko->text().trimmed().toInt();
    r.Vykon = edVykon->text().trimmed().toInt();
    r.Stroj = edStroj->text().trimmed().toInt();
    r.Kc_cel = zCisla(edKc->text());
    r.Text = edText->text();
    // The window closes only after the write returns; if an exception leaves the write, accept is
    // not reached.
    uloz_opravu_hrubych(*m_db, m_mesic, r);
    accept();
}

// Saving only accepts the dialog, with no check and no write of its own. The caller then reads the
// values through pasma, while the window object still exists.
TForm90::TForm90(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form90"));
    setWindowTitle(QStringLiteral("Ruční oprava sociálních dávek"));
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Dny"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Kč za den"), this), 0, 2);
    const QString radky[] = {QStringLiteral("1. až 3. den"), QStringLiteral("4. až 30. den"),
                             QStringLiteral("31. až 60. den"), QStringLiteral("61. a další dny")};
    for (int i = 0; i < 4; ++i) {
        // The limits of 3 and 6 characters equal the widths of the days and the daily amount in
        // the row's text, so what is typed fits its place there. Grid row 0 holds the headings,
        // hence i + 1.
        edDny[i] = pole(this, QStringLiteral("edDny%1").arg(i + 1), framework::etInteger, 3);
        edKc[i] = pole(this, QStringLiteral("edKc%1").arg(i + 1), framework::etInteger, 6);
        g->addWidget(new QLabel(radky[i], this), i + 1, 0);
        g->addWidget(edDny[i], i + 1, 1);
        g->addWidget(edKc[i], i + 1, 2);
    }
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    auto *t = new QHBoxLayout;
    t->addStretch();
    t->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    t->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(t);
    connect(acUlozit, &QAction::triggered, this, &QDialog::accept);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
}

// Leading zeros of the stored text are gone by now, so "003" appears as 3, and an unused band
// shows 0.
void TForm90::nastav(const PasmaDavek &p)
{
    for (int i = 0; i < 4; ++i) {
        edDny[i]->setText(QString::number(p.dny[i]));
        edKc[i]->setText(QString::number(p.kcZaDen[i]));
    }
}

// An emptied field counts as 0, which text_s_pasmy writes as a full-width run of zeros.
PasmaDavek TForm90::pasma() const
{
    PasmaDavek p;
    for (int i = 0; i < 4; ++i) {
        p.dny[i] = edDny[i]->text().trimmed().toInt();
        p.kcZaDen[i] = edKc[i]->text().trimmed().toInt();
    }
    return p;
}

} // namespace payroll
