/*
 * A dialog for correcting many journal rows at once, with old values in one column and new ones in
 * the other. Each edit of a field collects all texts and lets the free function Kontrola_zadani
 * switch the start button. The button collects them again and passes them to Proved_opravu, then
 * shows the error or the counts.
 */
#include "service/journaltools/bulk_correction_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace service {

namespace {
// One line of the grid: its label, then the object name and digit limit of the old and of the new
// field.
struct Radek {
    const char *popis;
    const char *puvodni;
    int cislicPuvodni;
    const char *nove;
    int cislicNove;
};
// The window's rows between "Měsíc" and "Datum zúčtování", in the order of SloupecOpravy.
const Radek radky[] = {{"Doklad", "Edit1", 9, "Edit6", 9},    {"SU", "Edit2", 4, "Edit7", 4},
                       {"AU", "Edit3", 4, "Edit8", 4},        {"Středisko", "Edit4", 3, "Edit9", 3},
                       {"Výkon", "Edit5", 4, "Edit10", 4},    {"Dod/Odb", "Edit12", 6, "Edit13", 6}};
} // namespace

TForm5::TForm5(const framework::Firma &firma, QWidget *parent)
    : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Hromadná oprava účetních záznamů"));

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Původní hodnoty"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nové hodnoty"), this), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Měsíc"), this), 1, 0);
    m_mesic = pole(QStringLiteral("Edit11"), 3);
    g->addWidget(m_mesic, 1, 1);
    // Grid rows 0 and 1 hold the headings and the month, so the six table lines take rows 2 to 7
    // and the date row 8. The table must have as many lines as m_puvodni and m_nove have places.
    for (size_t i = 0; i < std::size(radky); ++i) {
        const Radek &r = radky[i];
        g->addWidget(new QLabel(QString::fromUtf8(r.popis), this), int(i) + 2, 0);
        m_puvodni[i] = pole(QString::fromLatin1(r.puvodni), r.cislicPuvodni);
        m_nove[i] = pole(QString::fromLatin1(r.nove), r.cislicNove);
        g->addWidget(m_puvodni[i], int(i) + 2, 1);
        g->addWidget(m_nove[i], int(i) + 2, 2);
    }
    const int posledni = int(std::size(radky)) + 2;
    auto *popisData = new QLabel(QStringLiteral("Datum zúčtování"), this);
    popisData->setToolTip(QStringLiteral("DDMMRRRR"));
    g->addWidget(popisData, posledni, 0);
    m_datum = pole(QStringLiteral("Edit14"), 9);
    m_datum->setToolTip(QStringLiteral("DDMMRRRR"));
    // Placed among the new values only: the date is written, not filtered on. The month is the
    // opposite case and has no new value.
    g->addWidget(m_datum, posledni, 2);

    m_sputit = new QPushButton(QStringLiteral("Sputit"), this);
    m_sputit->setObjectName(QStringLiteral("Button2"));
    m_sputit->setEnabled(false);
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_sputit);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addLayout(tlacitka);

    connect(m_sputit, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(zpet, &QAction::triggered, this, [this] { acZpetExecute(); });
    // Finds the fields through their parent, so it has to come after the last call of pole; a
    // field made later would not update the button.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        connect(e, &QLineEdit::textChanged, this, [this] { Kontrola_zadani(); });
}

QLineEdit *TForm5::pole(const QString &name, int cislic)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(cislic);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

void TForm5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm5::FormShow()
{
    framework::vzhled(this);
    m_mesic->setFocus();
}

// Hands over the texts as typed; trimming and conversion are left to the functions that check and
// apply them. Index i names the same column in both arrays.
ZadaniOpravy TForm5::collect() const
{
    ZadaniOpravy z;
    z.mesic = m_mesic->text();
    for (size_t i = 0; i < m_puvodni.size(); ++i) {
        z.puvodni[i] = m_puvodni[i]->text();
        z.nove[i] = m_nove[i]->text();
    }
    z.datum = m_datum->text();
    return z;
}

void TForm5::Kontrola_zadani()
{
    // The qualifier is needed because the member of the same name hides the free function.
    m_sputit->setEnabled(service::Kontrola_zadani(collect()));
}

void TForm5::Button2Click()
{
    framework::guarded([&] {
        const ZadaniOpravy z = collect();
        if (!service::Kontrola_zadani(z))
            return;
        m_sputit->hide();
        // Brings the button back on each way out, including an exception. It is declared before
        // the database object and so runs after that is gone; the button also stays hidden while a
        // message is open, which rules out a second start.
        struct Zpet {
            QPushButton *b;
            ~Zpet() { b->show(); }
        } zpet{m_sputit};
        db::Database ucet(m_firma.ucet());
        // The company's year matters only when a month was typed; without one the correction
        // reaches matching rows of any year.
        const io::Result<PocetOprav> r = Proved_opravu(ucet, z, m_firma.rok);
        if (!r) {
            ui::error(r.error());
            return;
        }
        ui::information(zpravaOprav(*r));
    });
}

void TForm5::acZpetExecute() { reject(); }

} // namespace service
