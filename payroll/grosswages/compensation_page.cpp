/*
 * Runs the input page for one compensation: the dates start a chain of calculations whose results
 * land in editable inputs, and F2 checks and writes them. The inputs themselves hold the state,
 * since each step reads the texts left by the step before, so the order in odchod matters and a
 * value typed over a result carries on down the chain. The event filter tells odchod which input
 * was left, and m_upraveno whether it was typed in. nastav must supply the context and the kind
 * before anything can be looked up or written.
 */
#include "payroll/grosswages/compensation_page.h"

#include "framework/forms/edittypes.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Two decimals with a comma and no thousands separator, so 1234.5 becomes "1234,50". The function
// cislo below reads this form back, which the chain of steps relies on.
QString castka(double x) { return QString::number(x, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

// Must accept the same forms as its namesake in compensation.cpp, which reads these same inputs
// when the record is written; otherwise the amount stored could differ from the one calculated
// here.
double cislo(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

framework::TklEdit *pole(QWidget *rodic, const char *jmeno, framework::TEditType typ)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setEditType(typ);
    // The funds are hours and minutes, not a number, so they are etString inputs and stay aligned
    // like text.
    if (typ != framework::etString && typ != framework::etDate)
        e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

StrankaNahrad::StrankaNahrad(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tsNahrady"));
    using framework::etCurrency;
    edDoklad = pole(this, "edDoklad", framework::etString);
    edDoklad->setMaxLength(10);
    edOd = pole(this, "edOd", framework::etDate);
    edDo = pole(this, "edDo", framework::etDate);
    pnVysledek = new QWidget(this);
    pnVysledek->setObjectName(QStringLiteral("pnVysledek"));
    // The inputs of band A have their own panel as parent, so a single setVisible call removes the
    // whole band when there are no waiting days.
    pnFondA = new QWidget(pnVysledek);
    pnFondA->setObjectName(QStringLiteral("pnFondA"));
    edFondA = pole(pnFondA, "edFondA", framework::etString);
    edFondB = pole(pnVysledek, "edFondB", framework::etString);
    edFondC = pole(pnVysledek, "edFondC", framework::etString);
    edPrumer = pole(pnVysledek, "edPrumer", etCurrency);
    edRedukovany = pole(pnVysledek, "edRedukovany", etCurrency);
    edHodA = pole(pnFondA, "edHodA", etCurrency);
    edHodB = pole(pnVysledek, "edHodB", etCurrency);
    edNahradaA = pole(pnFondA, "edNahradaA", etCurrency);
    edNahradaB = pole(pnVysledek, "edNahradaB", etCurrency);
    edCelkem = pole(pnVysledek, "edCelkem", etCurrency);
    edKalendarnich = pole(pnVysledek, "edKalendarnich", framework::etInteger);
    edPracovnich = pole(pnVysledek, "edPracovnich", framework::etInteger);
    lbNadpis = new QLabel(QStringLiteral("Náhrady 2011"), this);
    lbNadpis->setObjectName(QStringLiteral("lbNadpis"));
    lbPasmoA = new QLabel(pnFondA);
    lbPasmoA->setObjectName(QStringLiteral("lbPasmoA"));
    lbPasmoB = new QLabel(pnVysledek);
    lbPasmoB->setObjectName(QStringLiteral("lbPasmoB"));
    lbPasmoC = new QLabel(pnVysledek);
    lbPasmoC->setObjectName(QStringLiteral("lbPasmoC"));

    // ---- layout: the period on top, the bands in columns below
    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Číslo dokladu"), this));
    horni->addWidget(edDoklad);
    horni->addWidget(new QLabel(QStringLiteral("Trvání od - do"), this));
    horni->addWidget(edOd);
    horni->addWidget(new QLabel(QStringLiteral("-"), this));
    horni->addWidget(edDo);
    horni->addStretch();

    auto *la = new QVBoxLayout(pnFondA);
    la->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{lbPasmoA, edFondA, edHodA, edNahradaA})
        la->addWidget(w);
    auto *g = new QGridLayout(pnVysledek);
    g->setContentsMargins(0, 0, 0, 0);
    const QString popisky[] = {QStringLiteral("Dny"), QStringLiteral("Fond [hod:min]"),
                               QStringLiteral("Hod. náhrada"), QStringLiteral("Náhrada mzdy")};
    for (int r = 0; r < 4; ++r)
        g->addWidget(new QLabel(popisky[r], pnVysledek), r, 0);
    // The panel takes the four rows of column 1 as one cell, standing beside the row captions and
    // the inputs of band B.
    g->addWidget(pnFondA, 0, 1, 4, 1);
    QWidget *const sloupecB[] = {lbPasmoB, edFondB, edHodB, edNahradaB};
    QWidget *const sloupecC[] = {lbPasmoC, edFondC};
    for (int r = 0; r < 4; ++r)
        g->addWidget(sloupecB[r], r, 2);
    for (int r = 0; r < 2; ++r)
        g->addWidget(sloupecC[r], r, 3);
    g->addWidget(new QLabel(QStringLiteral("Hod. průměr"), pnVysledek), 0, 4);
    g->addWidget(edPrumer, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Red. průměr"), pnVysledek), 1, 4);
    g->addWidget(edRedukovany, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Kalendářních"), pnVysledek), 2, 4);
    g->addWidget(edKalendarnich, 2, 5);
    g->addWidget(new QLabel(QStringLiteral("Pracovních"), pnVysledek), 3, 4);
    g->addWidget(edPracovnich, 3, 5);
    g->addWidget(new QLabel(QStringLiteral("CELKEM"), pnVysledek), 4, 4);
    g->addWidget(edCelkem, 4, 5);
    acZapsatNahradu = framework::pridejAkci(this, QStringLiteral("acZapsatNahradu"), QStringLiteral("Zapsat"),
                                            Qt::Key_F2);
    acZapsatNahradu->setShortcutContext(Qt::WindowShortcut);
    g->addWidget(framework::tlacitkoAkce(acZapsatNahradu, pnVysledek, QStringLiteral("btZapsatNahradu")), 4, 6);

    auto *l = new QVBoxLayout(this);
    l->addWidget(lbNadpis);
    l->addLayout(horni);
    l->addWidget(pnVysledek);
    l->addStretch();

    // ---- wiring
    connect(acZapsatNahradu, &QAction::triggered, this,
            [this] { framework::guarded([this] { acZapsatNahraduExecute(); }); });
    for (framework::TklEdit *e : {edDoklad, edOd, edDo, edFondA, edFondB, edFondC, edPrumer, edRedukovany, edHodA, edHodB,
                                  edNahradaA, edNahradaB, edCelkem, edKalendarnich, edPracovnich}) {
        e->installEventFilter(this);
        // textEdited comes from typing and not from setText, so results written by the
        // calculations do not count as a user's change.
        connect(e, &QLineEdit::textEdited, this, [this] { m_upraveno = true; });
    }
    // The panel follows both dates also while they are typed.
    for (framework::TklEdit *e : {edOd, edDo})
        connect(e, &QLineEdit::textChanged, this, [this] {
            // Here the panel is just hidden; showing it is left to spocitej_fondy, once a date
            // input has been left and both are filled.
            if (edOd->text().trimmed().isEmpty() || edDo->text().trimmed().isEmpty())
                pnVysledek->hide();
        });
    vymaz_nahradu();
}

void StrankaNahrad::nastav(const Kontext &k, const sloupce::RadekRidici &s, int druh)
{
    m_k = k;
    m_sloupec = s;
    m_druh = druh;
    // A newly chosen column may show the warning about a missing legislation year once more.
    m_varovano = false;
    lbNadpis->setText(QStringLiteral("Náhrady 2011 > ") + s.text);
    // Care and maternity are recorded, not paid.
    for (framework::TklEdit *e : {edHodA, edHodB, edNahradaA, edNahradaB, edCelkem})
        e->setEnabled(druh == 0 || druh == 1);
    // The callback may be unset or return no card; 0 then stands for no employee, and the first
    // call of pracovnik with a real number clears the page.
    const std::optional<KartaZadani> karta = m_k.karta ? m_k.karta() : std::nullopt;
    m_cislo = karta ? karta->cislo : 0;
    vymaz_nahradu();
}

// A repeated call for the same employee keeps what has been typed; another employee clears it, so
// one person's figures are not written to another.
void StrankaNahrad::pracovnik(int cislo)
{
    if (cislo == m_cislo)
        return;
    m_cislo = cislo;
    vymaz_nahradu();
}

// Writes "0:00" and "0,00" rather than empty texts, so the inputs show valid zeros from the start.
// The flag is reset last, leaving the page as untouched.
void StrankaNahrad::vymaz_nahradu()
{
    for (framework::TklEdit *e : {edDoklad, edOd, edDo})
        e->clear();
    for (framework::TklEdit *e : {edFondA, edFondB, edFondC})
        e->setText(QStringLiteral("0:00"));
    for (framework::TklEdit *e : {edPrumer, edRedukovany, edHodA, edHodB, edNahradaA, edNahradaB, edCelkem})
        e->setText(QStringLiteral("0,00"));
    edKalendarnich->setText(QStringLiteral("0"));
    edPracovnich->setText(QStringLiteral("0"));
    pnVysledek->hide();
    m_upraveno = false;
}

ZadaniNahrady StrankaNahrad::zadani() const
{
    ZadaniNahrady z;
    z.doklad = edDoklad->text();
    z.od = edOd->text();
    z.do_ = edDo->text();
    z.fondA = edFondA->text();
    z.fondB = edFondB->text();
    z.fondC = edFondC->text();
    z.prumer = edPrumer->text();
    z.redukovany = edRedukovany->text();
    z.hodA = edHodA->text();
    z.hodB = edHodB->text();
    z.nahradaA = edNahradaA->text();
    z.nahradaB = edNahradaB->text();
    z.celkem = edCelkem->text();
    z.kalendarnich = edKalendarnich->text();
    z.pracovnich = edPracovnich->text();
    return z;
}

bool StrankaNahrad::eventFilter(QObject *watched, QEvent *event)
{
    // Skipped focus changes also leave m_upraveno alone. A date typed before switching to another
    // window still counts as edited when the user comes back and then leaves the input.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A box or another window taking the focus is no entering or leaving of the input.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn)
                m_upraveno = false;
            else
                framework::guarded([&] { odchod(watched); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Leaving an input recalculates what depends on it. Dates lead to funds, average and reduced
// average, and then, like the average, reduced average and funds, to the hourly amounts, band pay
// and total at the end. This last part runs even if nothing was typed, so an hourly amount entered
// by hand lasts until one of those inputs is left.
void StrankaNahrad::odchod(QObject *w)
{
    // Copied and cleared first, so that leaving again without typing does not repeat the lookups.
    const bool upraveno = m_upraveno;
    m_upraveno = false;
    if (w == edOd || w == edDo) {
        auto *e = static_cast<framework::TklEdit *>(w);
        // Done before the funds are calculated, because they read the date back from the input.
        // Text that cannot be parsed stays as typed.
        if (const std::optional<QDate> d = framework::edit::parseDate(e->text(), io::Clock::today()))
            e->setText(framework::edit::formatDate(*d));
        if (upraveno) {
            // The order is fixed: the reduction needs the average just looked up. Without an edit
            // all three are skipped, so a corrected fund or average survives tabbing through the
            // dates.
            spocitej_fondy();
            dohledej_prumerny_vydelek();
            spocitej_redukovany_vydelek();
        }
    } else if (w == edPrumer) {
        if (upraveno)
            spocitej_redukovany_vydelek();
    } else if (w == edHodA) {
        // Returns before the common end, which would replace the hourly amount just typed with the
        // calculated one.
        spocitej_nahradu_A();
        spocitej_celkovou_nahradu();
        return;
    } else if (w == edHodB) {
        spocitej_nahradu_B();
        spocitej_celkovou_nahradu();
        return;
    } else if (w == edNahradaA || w == edNahradaB) {
        spocitej_celkovou_nahradu();
        return;
    } else if (w != edRedukovany && w != edFondA && w != edFondB && w != edFondC) {
        // The document number, the day counts and the total feed no other input. A typed total
        // stays until a step before it runs again.
        return;
    }
    spocitej_hod_nahradu_A();
    spocitej_hod_nahradu_B();
    spocitej_nahradu_A();
    spocitej_nahradu_B();
    spocitej_celkovou_nahradu();
}

void StrankaNahrad::spocitej_fondy()
{
    const QDate od = datum_nahrady(edOd->text()), do_ = datum_nahrady(edDo->text());
    if (edOd->text().trimmed().isEmpty() || edDo->text().trimmed().isEmpty()) {
        pnVysledek->hide();
        return;
    }
    pnVysledek->show();
    // If no rates could be read, both limits are 0 and the hours fall to band C, which has no pay.
    const PasmaNahrady p = pasma_nahrady(od, sazby());
    lbPasmoA->setText(p.a);
    lbPasmoB->setText(p.b);
    lbPasmoC->setText(p.c);
    // A hidden band adds nothing to the total: it is hidden when there are no waiting days, and
    // the fund for A then comes out as 0.
    pnFondA->setVisible(p.fondA);
    if (!m_k.mzdy || !m_k.karta)
        return;
    const std::optional<KartaZadani> karta = m_k.karta();
    if (!karta)
        return;
    const KalendareNahrady k = kalendare_karty(*m_k.mzdy, karta->cislo, od, m_k.rok);
    // A missing calendar is reported but does not stop the calculation; the funds are still filled
    // from what was loaded.
    for (const QString &z : k.zpravy)
        ui::information(z);
    const FondyNahrady f = fondy_z_kalendare(k.aktualni, k.minuly, od, do_, p.cekaciDny, p.posledniDen);
    edFondA->setText(fond_text(f.a));
    edFondB->setText(fond_text(f.b));
    edFondC->setText(fond_text(f.c));
    edKalendarnich->setText(QString::number(f.kalendarnich));
    edPracovnich->setText(QString::number(f.pracovnich));
}

void StrankaNahrad::dohledej_prumerny_vydelek()
{
    if (!m_k.mzdy || !m_k.karta)
        return;
    // The payroll:: prefix is needed, as the member of the same name hides the free function. With
    // no average found the input is set to "0,00".
    if (const std::optional<KartaZadani> karta = m_k.karta())
        edPrumer->setText(castka(
            payroll::dohledej_prumerny_vydelek(*m_k.mzdy, karta->cislo, datum_nahrady(edOd->text()), m_k.rok)));
}

// Reads the rates for the start date now in the input, so a changed year takes effect at once. An
// invalid date or a failed read returns zero limits and rates, which make the calculated amounts
// zero.
SazbyNahrady StrankaNahrad::sazby()
{
    const QDate od = datum_nahrady(edOd->text());
    if (!od.isValid())
        return {};
    const io::Result<SazbyNahrady> s = sazby_nahrady(souborLegislativy(m_k.dirSablony), od);
    if (!s) {
        ui::information(s.error());
        return {};
    }
    // Leaving one edited date can ask for the rates four times; the flag keeps the warning to a
    // single box.
    if (!s->varovani.isEmpty() && !m_varovano) {
        m_varovano = true;
        ui::information(s->varovani);
    }
    return *s;
}

void StrankaNahrad::spocitej_redukovany_vydelek()
{
    const double prumer = cislo(edPrumer->text());
    // Without an average the reduced one stays as it is, so it can be entered directly and still
    // drive the hourly amounts.
    if (prumer <= 0)
        return;
    edRedukovany->setText(castka(payroll::spocitej_redukovany_vydelek(prumer, sazby())));
}

// The rate for A is 0 except for quarantine, so a sickness shows "0,00" here whatever the reduced
// average is.
void StrankaNahrad::spocitej_hod_nahradu_A()
{
    edHodA->setText(castka(hodinova_nahrada(cislo(edRedukovany->text()), sazba_pasma_A(m_druh, sazby()))));
}

// A reduced average of 135,00 at a rate of 60 per cent gives 81,00 for both sickness and
// quarantine.
void StrankaNahrad::spocitej_hod_nahradu_B()
{
    edHodB->setText(castka(hodinova_nahrada(cislo(edRedukovany->text()), sazba_pasma_B(m_druh, sazby()))));
}

// Takes the hourly amount from its input and not from the rates, so a corrected one counts.
void StrankaNahrad::spocitej_nahradu_A()
{
    edNahradaA->setText(castka(nahrada_pasma(fond_minuty(edFondA->text()), cislo(edHodA->text()))));
}

// A fund of "24:00" at 81,00 an hour is 1440 minutes and gives 1944,00.
void StrankaNahrad::spocitej_nahradu_B()
{
    edNahradaB->setText(castka(nahrada_pasma(fond_minuty(edFondB->text()), cislo(edHodB->text()))));
}

// Adds the two band amounts as displayed, so the total agrees with what the user sees. For care
// and maternity the calculated amounts, and with them the total, are zero.
void StrankaNahrad::spocitej_celkovou_nahradu()
{
    edCelkem->setText(castka(celkova_nahrada(cislo(edNahradaA->text()), cislo(edNahradaB->text()))));
}

void StrankaNahrad::acZapsatNahraduExecute()
{
    // Its F2 belongs to the window; another page shown means another column.
    if (isHidden() || !m_k.mzdy || !m_k.karta)
        return;
    // One snapshot serves the check, the row and the record, so what was checked is what gets
    // written.
    const ZadaniNahrady z = zadani();
    const QStringList chyby = Udelej_kontrolu_nahrady(z, m_k.mesic, m_k.rok);
    if (!chyby.isEmpty()) {
        ui::information(chyby.join(QLatin1Char('\n')) + QStringLiteral("\n\nOpravte chyby a zkuste údaje uložit znovu."));
        edDoklad->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<KartaZadani> karta = m_k.karta();
    if (!karta)
        return;
    const qint64 id = zapis_vetu_nahrady(*m_k.mzdy, m_k.mesic, radek_nahrady(m_sloupec, z, *karta, m_k.mesic),
                                         zaznam_nahrady(m_druh, z, *karta, m_k.mesic, m_k.rok));
    // Clearing at once prevents a double entry: a second F2 meets an empty document number and is
    // refused. If the write throws, this line is not reached and the inputs keep their values.
    vymaz_nahradu();
    // The callback is optional and gets the counter of the new gross-wage row, not that of the
    // compensation record.
    if (m_k.poZapisu)
        m_k.poZapisu(id);
    edDoklad->setFocus(Qt::OtherFocusReason);
}

} // namespace payroll
