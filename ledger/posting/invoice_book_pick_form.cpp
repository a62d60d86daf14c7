/*
 * Dialog for picking one row of a received-invoice book to be taken into the document. otevri
 * resets the filters and loads the list; the filter buttons and a choice in either combo box load
 * it again through Filtruj. m_radky holds the rows behind the grid in the same order, so a grid
 * row number is also an index into it, and both the payment labels and the pick rely on that.
 * Vybrat copies the row into m_vysledek and closes the dialog without changing the book.
 */
#include "ledger/posting/invoice_book_pick_form.h"

#include "framework/base/numbers.h"
#include "ledger/adresar/address_book.h"
#include "framework/ui/guard.h"
#include "ledger/posting/companion_widgets.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace ledger {

namespace {

QString datum(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString(); }
// Used for the payment labels, where an amount under 0.001 is taken as zero and left blank.
QString castka(double c) { return std::fabs(c) < 0.001 ? QString() : framework::format_castky(c); }

} // namespace

TForm120::TForm120(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm120"));
    using Vstup::Cislice;
    // The positions matter: Filtruj reads the four fields by index, and popisky below labels them
    // in the same order.
    m_filtr = {poleOkna(this, QStringLiteral("edPoradi"), 6, Vstup::Cislice),
               poleOkna(this, QStringLiteral("edCfa"), 12, Vstup::Cislice),
               poleOkna(this, QStringLiteral("edCastka"), 15, Vstup::Castka),
               poleOkna(this, QStringLiteral("edDodavatel"), 5, Vstup::Cislice)};
    m_tridit = new QComboBox(this);
    m_tridit->setObjectName(QStringLiteral("cbTridit"));
    // Filtruj casts the index to TrideniKnihy, so the items must follow that enum; Splatnost, for
    // instance, is 4 in both.
    m_tridit->addItems({QStringLiteral("Pořadové číslo"), QStringLiteral("Číslo faktury"),
                        QStringLiteral("Fakturovaná částka"), QStringLiteral("Zbývá hradit"), QStringLiteral("Splatnost"),
                        QStringLiteral("Číslo dodavatele"), QStringLiteral("Bankovní účet")});
    m_zobrazit = new QComboBox(this);
    m_zobrazit->setObjectName(QStringLiteral("cbZobrazit"));
    // The same rule holds with Zauctovani: 0 for all rows, 1 for unposted, 2 for posted.
    m_zobrazit->addItems({QStringLiteral("Všechny"), QStringLiteral("Nezaúčtované"), QStringLiteral("Zaúčtované")});
    auto *cislo = new QGroupBox(QStringLiteral("Dosadit číslo faktury:"), this);
    m_poradove = new QRadioButton(QStringLiteral("pořadové"), cislo);
    m_poradove->setObjectName(QStringLiteral("rbPoradove"));
    m_skutecne = new QRadioButton(QStringLiteral("skutečné"), cislo);
    m_skutecne->setObjectName(QStringLiteral("rbSkutecne"));
    m_poradove->setChecked(true);
    auto *lc = new QVBoxLayout(cislo);
    lc->addWidget(m_poradove);
    lc->addWidget(m_skutecne);
    // The 23 headings stand in the order of the bunky array in Filtruj. A column added or moved
    // here has to change there too, together with the column numbers tested in that loop.
    m_grid = mrizkaOkna(this, QStringLiteral("DBGrid1"),
                        {QStringLiteral("poř.č."), QStringLiteral("rok"), QStringLiteral("číslo faktury"),
                         QStringLiteral("doručena"), QStringLiteral("splatná"), QStringLiteral("fakturováno Kč"),
                         QStringLiteral("zbývá uhradit"), QStringLiteral("za co"), QStringLiteral("dodav."),
                         QStringLiteral("1. řádek adresy"), QStringLiteral("2. řádek adresy"),
                         QStringLiteral("3. řádek adresy"), QStringLiteral("4. řádek adresy"),
                         QStringLiteral("bankovní účet"), QStringLiteral("kód banky"), QStringLiteral("variabilní s."),
                         QStringLiteral("konst."), QStringLiteral("specifický"), QStringLiteral("měs.zúčt."),
                         QStringLiteral("úč. doklad"), QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("stř.")});
    auto *zaplaceno = new QGroupBox(QStringLiteral("Dosud zaplaceno"), this);
    auto *lz = new QVBoxLayout(zaplaceno);
    for (int i = 0; i < 5; ++i) {
        m_platby[size_t(i)] = new QLabel(zaplaceno);
        m_platby[size_t(i)]->setObjectName(QStringLiteral("lbPlatba%1").arg(i + 1));
        lz->addWidget(m_platby[size_t(i)]);
    }
    auto tlacitko = [this](const char *jmeno, const char *text) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        // Keeps Enter in a filter field from pressing a button, as QDialog would otherwise do.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *filtruj = tlacitko("btFiltruj", "Filtruj");
    QPushButton *vse = tlacitko("btVse", "Vše");
    QPushButton *vybrat = tlacitko("btVybrat", "Vybrat");
    QPushButton *zpet = tlacitko("btZpet", "Zpět");

    auto *l = new QGridLayout(this);
    const char *const popisky[] = {"Pořadové číslo", "Číslo faktury", "Částka", "Dodavatel"};
    for (int i = 0; i < 4; ++i) {
        l->addWidget(new QLabel(QString::fromUtf8(popisky[i]), this), 0, i);
        l->addWidget(m_filtr[size_t(i)], 1, i);
    }
    l->addWidget(filtruj, 1, 4);
    l->addWidget(vse, 1, 5);
    l->addWidget(new QLabel(QStringLiteral("Třídit"), this), 2, 0);
    l->addWidget(m_tridit, 2, 1);
    l->addWidget(m_zobrazit, 2, 2);
    l->addWidget(cislo, 2, 3, 1, 2);
    l->addWidget(m_grid, 3, 0, 1, 6);
    l->addWidget(zaplaceno, 4, 0, 1, 3);
    l->addWidget(vybrat, 4, 4);
    l->addWidget(zpet, 4, 5);

    connect(filtruj, &QPushButton::clicked, this, [this] { framework::guarded([&] { Filtruj(); }); });
    connect(vse, &QPushButton::clicked, this, [this] {
        framework::guarded([&] {
            // Empties only the typed filters; the sorting and the choice of posted or unposted
            // rows stay as set.
            for (QLineEdit *e : m_filtr)
                e->clear();
            Filtruj();
        });
    });
    // activated is emitted for the user's choice only, so otevri can set both boxes without
    // loading the list each time.
    for (QComboBox *c : {m_tridit, m_zobrazit})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { framework::guarded([&] { Filtruj(); }); });
    connect(vybrat, &QPushButton::clicked, this, [this] { framework::guarded([&] { Vybrat(); }); });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { radekZmenen(); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { framework::guarded([&] { Vybrat(); }); });
}

void TForm120::otevri(const QString &fakturyFolder, const QString &ucetFolder, int kniha, int rokUcetni,
                      const QString &hlavicka)
{
    m_faktury = fakturyFolder;
    m_ucet = ucetFolder;
    m_kniha = kniha;
    m_rok = rokUcetni;
    // A pick from an earlier opening must not survive when this one is cancelled.
    m_vysledek = {};
    for (QLineEdit *e : m_filtr)
        e->clear();
    m_tridit->setCurrentIndex(0);
    m_zobrazit->setCurrentIndex(1);
    setWindowTitle(QStringLiteral("Kniha přijatých faktur číslo %1 - ").arg(kniha) + hlavicka);
    Filtruj();
    // Filtruj selects the first row, but a fresh opening goes to the last, which in the default
    // sorting has the highest year and number. With 30 rows that is index 29.
    if (!m_radky.empty())
        m_grid->setCurrentCell(int(m_radky.size()) - 1, 0);
}

void TForm120::Filtruj()
{
    FiltrKnihy f;
    f.zobrazit = Zauctovani(m_zobrazit->currentIndex());
    f.tridit = TrideniKnihy(m_tridit->currentIndex());
    f.poradi = m_filtr[0]->text();
    f.cfa = m_filtr[1]->text();
    f.castka = m_filtr[2]->text();
    f.dodavatel = m_filtr[3]->text();
    // Replaced before the grid is touched, because changing the grid can trigger radekZmenen,
    // which then already reads the new rows.
    m_radky = nacti_knihu(m_faktury, m_kniha, f, m_rok);
    m_grid->clearContents();
    m_grid->setRowCount(int(m_radky.size()));
    for (int r = 0; r < int(m_radky.size()); ++r) {
        const invoicing::ZaznamKnihy &z = m_radky[size_t(r)];
        const QString bunky[] = {QString::number(z.Por_cislo), QString::number(z.Rok), QString::number(qint64(z.Cfa)),
                                 datum(z.Datum_doruceni), datum(z.Datum_splatnosti), framework::format_castky(z.Fakturovano),
                                 framework::format_castky(z.Zbyva), z.Za_co, QString::number(z.Dodavatel), z.Adr1, z.Adr2,
                                 z.Adr3, z.Adr4, z.Ucet, text_kodu_banky(z.Kod_banky), z.Variabilni,
                                 QString::number(z.Konstantni), z.specificky, QString::number(z.Mesic_zuctovani),
                                 QString::number(z.Ucetni_doklad), QString::number(z.SU), QString::number(z.AU),
                                 QString::number(z.st)};
        for (int c = 0; c < int(std::size(bunky)); ++c) {
            // The condition is false for column 7 and columns 9 to 13, that is the reason, the
            // address and the bank account, and true for the rest, including the supplier number
            // in 8.
            bunkaOkna(m_grid, r, c, bunky[c], c != 7 && (c < 9 || c > 13));
            // A remainder of 0.001 or more in either direction counts as open and turns the whole
            // row red, cell by cell. The margin absorbs the rounding of doubles.
            if (std::fabs(z.Zbyva) >= 0.001)
                m_grid->item(r, c)->setForeground(Qt::red);
        }
    }
    if (!m_radky.empty())
        m_grid->setCurrentCell(0, 0);
    // Called directly as well, since the grid sends no signal when the current cell was already 0,
    // 0, although the row behind it may be another one now.
    radekZmenen();
    m_grid->setFocus();
}

void TForm120::radekZmenen()
{
    const int r = m_grid->currentRow();
    for (int i = 0; i < 5; ++i) {
        // currentRow is -1 when there is no current cell. A default Platba then overwrites the
        // labels, so that payments of the previous row do not stay on view.
        const bool je = r >= 0 && r < int(m_radky.size());
        const invoicing::Platba p = je ? m_radky[size_t(r)].platby[size_t(i)] : invoicing::Platba{};
        m_platby[size_t(i)]->setText(p.datum + QStringLiteral("  ") + castka(p.kcs));
    }
}

void TForm120::Vybrat()
{
    const int r = m_grid->currentRow();
    if (m_radky.empty() || r < 0) {
        ui::information(hlaskaPrazdnyVyber());
        return;
    }
    m_vysledek.vybrano = true;
    m_vysledek.kniha = m_kniha;
    // A full copy, including the Pocitadlo by which zapis_doklad_a_knihu later finds the row to
    // mark.
    m_vysledek.radek = m_radky[size_t(r)];
    m_vysledek.poradove = m_poradove->isChecked();
    // Looked up only for supplier numbers from 1 up, the same limit dosad_z_knihy applies before
    // it takes dic over.
    m_vysledek.dic = m_vysledek.radek.Dodavatel >= 1 ? dicAdresy(m_ucet, m_vysledek.radek.Dodavatel) : QString();
    accept();
}

} // namespace ledger
