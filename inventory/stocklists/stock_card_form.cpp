/*
 * Shows the stock card of one price-list item as a modal window with a movement grid, a month
 * filter, a sort choice and a print preview. otevri has to succeed before the window is run: it
 * opens the database and loads the item and the control record. Showing the window then calls
 * FormShow, which clears the months and runs Filtruj. Filtruj stores the period and the query in
 * members, and the preview reuses these, so the print follows the last filter applied and not what
 * has been typed since.
 */
#include "inventory/stocklists/stock_card_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "inventory/stocklists/stock_card_report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace inventory {

namespace {

// Pairs of database field and grid caption. The painter set in the constructor reads the "pohyb"
// column by name, so that entry must stay.
std::vector<ui::TableColumn> sloupce()
{
    const std::pair<const char *, const char *> s[] = {
        {"Pocitadlo", "poř.č."}, {"ucetni_obdobi", "měsíc"}, {"datum", "datum"}, {"doklad", "doklad"},
        {"pohyb", "pohyb"}, {"mnozstvi", "množství"}, {"stav_mno", "stav množ."}, {"cena", "cena"},
        {"celkem_Kc", "celkem Kč"}, {"stav_Kc", "stav Kč"}, {"Stredisko", "stř."}, {"Vykon", "výkon"},
        {"Text", "t e x t"}, {"dod_list", "číslo dod.listu"}, {"ind_1", "ind. 1"}, {"ind_2", "ind. 2"},
        {"ind_3", "ind. 3"}, {"ind_4", "ind. 4"}, {"polozka_ucetnictvi", "dávka v úč."},
        {"prodejni_cena_bez_DPH", "FA: prod.cena bez DPH"}, {"procento_DPH", "% DPH"}, {"cis_fa", "FA: číslo FA"},
        {"odberatel", "dodav.-odběr."}, {"odb_misto", "FA: odb.místo"}, {"adr1", "1. řádek adresy"},
        {"adr2", "2. řádek adresy"}, {"adr3", "3. řádek adresy"}, {"adr4", "4. řádek adresy"}};
    std::vector<ui::TableColumn> out;
    for (const auto &[pole, titulek] : s)
        out.push_back({QString::fromLatin1(pole), QString::fromUtf8(titulek), 80});
    return out;
}

QLabel *popisek(QWidget *okno, const char *jmeno)
{
    auto *l = new QLabel(okno);
    l->setObjectName(QLatin1String(jmeno));
    return l;
}

} // namespace

TForm26::TForm26(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Skladová karta"));
    auto mesic = [this](const char *jmeno) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(2);
        framework::filtrujCelaCisla(e, 2);
        return e;
    };
    edMesicOd = mesic("edMesicOd");
    edMesicDo = mesic("edMesicDo");
    cbTrideni = new framework::TklComboBox(this);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    cbTrideni->addItems(skladova_karta::polozky_trideni());
    // Set before the signal is connected below, so choosing the default does not start a query.
    cbTrideni->setCurrentIndex(skladova_karta::kVychoziTrideni);
    btFiltruj = new QPushButton(QStringLiteral("Filtruj"), this);
    btFiltruj->setObjectName(QStringLiteral("btFiltruj"));
    btVse = new QPushButton(QStringLiteral("Vše"), this);
    btVse->setObjectName(QStringLiteral("btVse"));
    btNahled = new QPushButton(QStringLiteral("Náhled"), this);
    btNahled->setObjectName(QStringLiteral("btNahled"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    lbSklad = popisek(this, "lbSklad");
    lbSkupina = popisek(this, "lbSkupina");
    lbNomenklatura = popisek(this, "lbNomenklatura");
    lbMJ = popisek(this, "lbMJ");

    m_model = new ui::TableModel(sloupce(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    // The painter runs the common row drawing first and then turns the text red for movements that
    // the control record counts as issues. It reads m_rid at each painting, so it follows the
    // record loaded by the latest otevri.
    DBGrid1->setCellPainter([this](ui::GridCell &c) {
        framework::kresli_radek_mrizky(c);
        if (m_rid.je_vydej(c.grid->value(c.row, QStringLiteral("pohyb")).toInt()))
            c.option.palette.setColor(QPalette::Text, Qt::red);
    });

    auto *filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("Měsíc od"), this));
    filtr->addWidget(edMesicOd);
    filtr->addWidget(new QLabel(QStringLiteral("do"), this));
    filtr->addWidget(edMesicDo);
    filtr->addWidget(btFiltruj);
    filtr->addWidget(btVse);
    filtr->addSpacing(20);
    filtr->addWidget(new QLabel(QStringLiteral("Třídit podle"), this));
    filtr->addWidget(cbTrideni);
    filtr->addStretch();
    auto *polozka = new QHBoxLayout;
    for (QLabel *l : {lbSklad, lbSkupina, lbNomenklatura, lbMJ})
        polozka->addWidget(l);
    polozka->addStretch();
    polozka->addWidget(btNahled);
    polozka->addWidget(framework::tlacitkoAkce(acZpet, this));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtr);
    layout->addLayout(polozka);
    layout->addWidget(DBGrid1, 1);
    // Buttons in a QDialog are auto-default, so Enter in a month field could press one of them.
    // The loop has to come after the last button is created, or that button would be missed.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    resize(1000, 560);

    connect(btFiltruj, &QPushButton::clicked, this, [this] { framework::guarded([this] { Filtruj(); }); });
    // Both fields are emptied before filtering, and blank months mean 1 to 12, so the whole year
    // is listed. The chosen sort order stays.
    connect(btVse, &QPushButton::clicked, this, [this] {
        edMesicOd->clear();
        edMesicDo->clear();
        framework::guarded([this] { Filtruj(); });
    });
    connect(cbTrideni, &QComboBox::currentIndexChanged, this, [this] {
        // The sort box can change before otevri has opened a database; there is nothing to query
        // then.
        if (m_db)
            framework::guarded([this] { Filtruj(); });
    });
    connect(btNahled, &QPushButton::clicked, this, [this] { framework::guarded([this] { NahledClick(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// The model is a child object, deleted by the base class only after the members, m_db among them,
// are gone. Clearing it here releases its query while the database still exists.
TForm26::~TForm26()
{
    m_model->clear();
}

// Returns false, after telling the user, when the item no longer exists; the caller must not show
// the window then, since m_polozka was not updated.
bool TForm26::otevri(const framework::Firma &firma, qint64 pocitadlo)
{
    m_firma = firma;
    // The window is reused, so the model may still hold a query on the previous database, which is
    // replaced two lines below.
    m_model->clear();
    const QString slozka = firma.agenda(framework::Agenda::Zasoby);
    m_db = std::make_unique<db::Database>(slozka);
    const io::Result<RidZas> rid = cti_ridici_soubor_pro_zasoby(slozka);
    // If the control file cannot be read, the default settings are used and the card still opens.
    m_rid = rid ? rid.value() : RidZas::vychozi();
    const std::vector<PolozkaCeniku> p = cenik().select(*m_db, QStringLiteral("SELECT * FROM cenik WHERE Pocitadlo = :k"),
                                                        {{QStringLiteral("k"), pocitadlo}});
    if (p.empty()) {
        ui::information(QStringLiteral("Položku mezitím někdo smazal."));
        return false;
    }
    m_polozka = p.front();
    return true;
}

void TForm26::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Skipping them keeps the user's filter and selected row.
    if (!event->spontaneous())
        framework::guarded([this] { FormShow(); });
}

void TForm26::FormShow()
{
    framework::vzhled(this);
    // Emptied first, so every showing lists the whole year.
    edMesicOd->clear();
    edMesicDo->clear();
    // Runs after the fields are emptied, because it reads the period from them. The sort box is
    // not reset, so a reused window keeps its last order.
    Filtruj();
    lbSklad->setText(QStringLiteral("Sklad: ") + QString::number(m_polozka.sklad));
    lbSkupina->setText(QStringLiteral("Materiálová skupina: ") + QString::number(m_polozka.mat_sk));
    lbNomenklatura->setText(QStringLiteral("Nomenklatura: ") + m_polozka.Nomenklatura);
    lbMJ->setText(QStringLiteral("MJ:") + m_polozka.MJ);
    setWindowTitle(QStringLiteral("Skladová karta [") + m_polozka.Nazev + QStringLiteral("] - ") + m_firma.hlavicka);
}

// Reads the fields afresh, runs the query and moves the focus to the grid. Edits to the months
// have no effect until this is called.
void TForm26::Filtruj()
{
    if (!m_db)
        return;
    m_obdobi = skladova_karta::obdobi(edMesicOd->text(), edMesicDo->text());
    m_dotaz = skladova_karta::dotaz_karty(m_polozka, m_obdobi, cbTrideni->currentIndex());
    m_model->setQuery(*m_db, m_dotaz.sql, m_dotaz.params);
    // An empty result has no row to select, hence -1.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    DBGrid1->setFocus();
}

void TForm26::NahledClick()
{
    if (!m_db)
        return;
    btNahled->setEnabled(false);
    // Enables the button again in its destructor, so this also happens when building the report or
    // the preview throws. Until then a second click cannot start another preview.
    struct Povol {
        QPushButton *b;
        ~Povol() { b->setEnabled(true); }
    } povol{btNahled};
    // Takes the stored query and period, not the current text of the fields: if 2 to 5 was
    // filtered and 7 typed afterwards without filtering, the print still covers 2 to 5.
    std::unique_ptr<report::Report> r = skladova_karta_sestava(*m_db, m_dotaz, m_polozka, m_obdobi, m_firma, m_rid);
    r->preview();
}

} // namespace inventory
