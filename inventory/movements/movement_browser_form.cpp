/*
 * Lets the user browse the stock movements in a grid and correct one of them in a dialog. TForm10
 * shows the table through a cursor whose index follows the sort box; Enter, a double click or the
 * action passes the selected row's Pocitadlo to TForm33. That dialog reads the row afresh over its
 * own connection, edits a copy, and writes it only after the check of the movement kind has
 * passed. Back in the browser, the cursor is refreshed and the view returns to its unsorted start.
 * In TForm10 the model depends on the cursor and the cursor on the database, so they are released
 * in that order.
 */
#include "inventory/movements/movement_browser_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "inventory/movements/movement_correction.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace inventory {

namespace {

// Read from the selected grid row and handed to TForm33::otevri, which looks the movement up by
// the same field.
const QString kKlic = QStringLiteral("Pocitadlo");

// The order of the list is the order of the columns in the grid. A null title makes the field name
// the caption.
std::vector<ui::TableColumn> sloupcePohybu()
{
    std::vector<ui::TableColumn> out;
    const auto pridej = [&out](const char *pole, const char *titulek) {
        // Titles hold Czech letters and need UTF-8, while the field names are plain ASCII. All
        // columns start 70 wide.
        out.push_back({QString::fromLatin1(pole), titulek ? QString::fromUtf8(titulek) : QString::fromLatin1(pole), 70});
    };
    for (const auto &[pole, titulek] : std::initializer_list<std::pair<const char *, const char *>>{
             {"Pocitadlo", "Poř. číslo"}, {"ucetni_obdobi", "Měsíc"}, {"sklad", "Sklad"}, {"mat_sk", "Mat. skup."},
             {"Nomenklatura", nullptr}, {"MJ", nullptr}, {"datum", "Datum"}, {"doklad", "Doklad"}, {"pohyb", "Pohyb"},
             {"mnozstvi", "Množství"}, {"cena", "Cena"}, {"celkem_Kc", "Celkem Kč"}, {"Stredisko", "Střed."},
             {"Vykon", "Výkon"}, {"Nazev", "Název"}, {"Text", nullptr}, {"stav_mno", "Stav množ."},
             {"stav_Kc", "Stav Kč"}, {"ind_1", "Ind. 1"}, {"ind_2", "Ind. 2"}, {"ind_3", "Ind. 3"}, {"ind_4", "Ind. 4"},
             {"dod_list", "Dodací list"}, {"odberatel", "Subjekt"}, {"odb_misto", "FA odb. místo"},
             {"cis_fa", "Číslo faktury"}, {"adr1", "Adresa ř. 1"}, {"adr2", "Adresa ř. 2"}, {"adr3", "Adresa ř. 3"},
             {"adr4", "Adresa ř. 4"}, {"prodejni_cena_bez_DPH", "Cena bez DPH"}, {"procento_DPH", "% DPH"},
             {"polozka_ucetnictvi", "Dávka v účetnictví"}})
        pridej(pole, titulek);
    return out;
}

framework::TklEdit *cislice(QWidget *okno, const char *jmeno, int cislic)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QString::fromLatin1(jmeno));
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

// For the free text and the four address lines, limited to 30 characters each.
framework::TklEdit *text(QWidget *okno, const QString &jmeno)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(jmeno);
    e->setMaxLength(30);
    return e;
}

QString cislo(qint64 n) { return QString::number(n); }

} // namespace

// The position of an entry selects the table index: entry 0 stands for no index and entry n for
// By_trn, so "Nomenklatura - Datum" at position 7 goes with By_tr7. Moving or inserting an entry
// would pair captions with the wrong index.
const QStringList &trideni_pohybu()
{
    static const QStringList t{QStringLiteral("NETŘÍDĚNO"),
                               QStringLiteral("Účetní období - Sklad - Nomenklatura - Pohyb - Výkon"),
                               QStringLiteral("Účetní období - Nomenklatura - Pohyb - Výkon"),
                               QStringLiteral("Sklad - Nomenklatura - Účetní období - Pohyb - Výkon"),
                               QStringLiteral("Nomenklatura - Pohyb - Účetní období"),
                               QStringLiteral("Nomenklatura - Účetní období - Pohyb"),
                               QStringLiteral("Výkon - Účetní období - Nomenklatura - Sklad"),
                               QStringLiteral("Nomenklatura - Datum"),
                               QStringLiteral("Odběratel - Účetní období - Nomenklatura - Pohyb"),
                               QStringLiteral("Účetní období - Materiálová skupina - Pohyb"),
                               QStringLiteral("Materiálová skupina - Pohyb - Nomenklatura")};
    return t;
}

// Builds the boxes first and then places them in groups. Nothing is loaded here, because the
// dialog is reused and otevri fills it for each movement.
TForm33::TForm33(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm33"));
    setWindowTitle(QStringLiteral("Pohyb"));
    dtDatum = new framework::DatumBox(this);
    dtDatum->setObjectName(QStringLiteral("dtDatum"));
    dtDatum->setCalendarPopup(true);
    dtDatum->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    edDoklad = cislice(this, "edDoklad", 8);
    edPohyb = cislice(this, "edPohyb", 2);
    edText = text(this, QStringLiteral("edText"));
    edStredisko = cislice(this, "edStredisko", 2);
    edVykon = cislice(this, "edVykon", 3);
    edDodList = cislice(this, "edDodList", 12);
    edOdberatel = cislice(this, "edOdberatel", 5);
    edOdbMisto = cislice(this, "edOdbMisto", 3);
    for (int i = 0; i < 4; ++i) {
        edAdresa[size_t(i)] = text(this, QStringLiteral("edAdr%1").arg(i + 1));
        // The temporary byte array lives until the end of this statement, which is enough because
        // cislice copies the name into a QString.
        edIndikace[size_t(i)] = cislice(this, QStringLiteral("edInd%1").arg(i + 1).toLatin1().constData(), 6);
        lbIndikace[size_t(i)] = new QLabel(this);
    }
    edCena = new framework::TklEdit(this);
    edCena->setObjectName(QStringLiteral("edCena"));
    framework::filtrujDesetinna(edCena, 2, 15);
    edProcento = new framework::TklEdit(this);
    edProcento->setObjectName(QStringLiteral("edProcento"));
    framework::filtrujDesetinna(edProcento, 1, 5);
    lbZakladni = new QLabel(this);
    lbZakladni->setObjectName(QStringLiteral("lbZakladni"));

    const auto skupina = [this](const QString &titulek, const std::vector<std::pair<QString, QWidget *>> &radky) {
        auto *g = new QGroupBox(titulek, this);
        auto *l = new QGridLayout(g);
        int r = 0;
        for (const auto &[popis, w] : radky) {
            l->addWidget(new QLabel(popis, g), r, 0);
            l->addWidget(w, r++, 1);
        }
        return g;
    };
    auto *zakladni = skupina(QStringLiteral("Základní údaje"),
                             {{QStringLiteral("Datum"), dtDatum}, {QStringLiteral("Doklad"), edDoklad},
                              {QStringLiteral("Pohyb"), edPohyb}, {QStringLiteral("Text"), edText},
                              {QStringLiteral("Středisko"), edStredisko}, {QStringLiteral("Výkon"), edVykon},
                              {QStringLiteral("Dodací list"), edDodList}});
    auto *odberatel = skupina(QStringLiteral("Odběratel"),
                              {{QStringLiteral("Číslo"), edOdberatel}, {QStringLiteral("Odběrné místo"), edOdbMisto},
                               {QStringLiteral("Adresa"), edAdresa[0]}, {QString(), edAdresa[1]},
                               {QString(), edAdresa[2]}, {QString(), edAdresa[3]}});
    // Built by hand instead of through skupina, because its captions are labels whose text comes
    // from the control record in otevri.
    auto *indikace = new QGroupBox(QStringLiteral("Indikace"), this);
    auto *li = new QGridLayout(indikace);
    for (int i = 0; i < 4; ++i) {
        li->addWidget(lbIndikace[size_t(i)], i, 0);
        li->addWidget(edIndikace[size_t(i)], i, 1);
    }
    auto *ceny = skupina(QStringLiteral("Ceny"), {{QStringLiteral("Prodejní cena bez DPH"), edCena},
                                                  {QStringLiteral("% DPH"), edProcento}});
    auto *zobrazeni = new QGroupBox(QStringLiteral("Základní indikace"), this);
    (new QVBoxLayout(zobrazeni))->addWidget(lbZakladni);

    btUlozit = new QPushButton(QStringLiteral("Uložit"), this);
    btUlozit->setObjectName(QStringLiteral("btUlozit"));
    btStorno = new QPushButton(QStringLiteral("Storno"), this);
    btStorno->setObjectName(QStringLiteral("btStorno"));
    // Enter in an edit box must not press a button; saving takes F2 or a click.
    for (QPushButton *b : {btUlozit, btStorno})
        b->setAutoDefault(false);
    acOK = framework::pridejAkci(this, QStringLiteral("acOK"), QStringLiteral("Uložit"), QKeySequence(Qt::Key_F2));
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), QKeySequence(Qt::Key_Escape));
    connect(acOK, &QAction::triggered, this, [this] { framework::guarded([this] { acOKExecute(); }); });
    // The button goes through the action, so the click and F2 run the same guarded save.
    connect(btUlozit, &QPushButton::clicked, acOK, &QAction::trigger);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(btStorno, &QPushButton::clicked, this, &QDialog::reject);

    auto *mrizka = new QGridLayout;
    mrizka->addWidget(zakladni, 0, 0);
    mrizka->addWidget(odberatel, 0, 1);
    mrizka->addWidget(indikace, 1, 0);
    mrizka->addWidget(ceny, 1, 1);
    mrizka->addWidget(zobrazeni, 2, 0, 1, 2);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(btUlozit);
    tlacitka->addWidget(btStorno);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mrizka);
    layout->addLayout(tlacitka);
}

TForm33::~TForm33() = default;

// Loads the movement into the boxes and returns whether there is anything to edit; on false the
// caller must not run the dialog.
bool TForm33::otevri(const framework::Firma &firma, qint64 pocitadlo)
{
    const QString slozka = firma.agenda(framework::Agenda::Zasoby);
    m_db = std::make_unique<db::Database>(slozka);
    const io::Result<RidZas> rid = cti_ridici_soubor_pro_zasoby(slozka);
    // If the control record cannot be read, the defaults stand in for it, both for the captions
    // here and for the check in acOKExecute.
    m_rid = rid ? rid.value() : RidZas::vychozi();
    const std::vector<Pohyb> p = pohyby().select(*m_db, QStringLiteral("SELECT * FROM Pohyby WHERE Pocitadlo = :k"),
                                                 {{QStringLiteral("k"), pocitadlo}});
    // The grid may show a row that has been deleted since it was read, so an empty result is an
    // expected case.
    if (p.empty()) {
        ui::information(QStringLiteral("Pohyb mezitím někdo smazal."));
        return false;
    }
    // The form edits its own copy: closing it any other way than "Uložit" leaves the row as it was.
    m_pohyb = p.front();
    // Kept apart from the box, since the check on saving needs the stored kind next to the typed
    // one.
    m_puvodniDruh = m_pohyb.pohyb;
    // A date box ignores an invalid date and would go on showing that of the previously edited
    // movement, so today's date is set instead. Saving then stores the date shown.
    dtDatum->setDate(m_pohyb.datum.isValid() ? m_pohyb.datum : QDate::currentDate());
    edDoklad->setText(cislo(m_pohyb.doklad));
    edPohyb->setText(cislo(m_pohyb.pohyb));
    edText->setText(m_pohyb.Text);
    edStredisko->setText(cislo(m_pohyb.Stredisko));
    edVykon->setText(cislo(m_pohyb.Vykon));
    // The field is a double; going through qint64 prints it as plain digits, with no exponent or
    // decimal part.
    edDodList->setText(cislo(qint64(m_pohyb.dod_list)));
    edOdberatel->setText(cislo(m_pohyb.odberatel));
    edOdbMisto->setText(cislo(m_pohyb.odb_misto));
    const std::array<QString, 4> adresa{m_pohyb.adr1, m_pohyb.adr2, m_pohyb.adr3, m_pohyb.adr4};
    const std::array<qint32, 4> ind{m_pohyb.ind_1, m_pohyb.ind_2, m_pohyb.ind_3, m_pohyb.ind_4};
    for (size_t i = 0; i < 4; ++i) {
        edAdresa[i]->setText(adresa[i]);
        edIndikace[i]->setText(cislo(ind[i]));
        // The cut comes after the colon is added: a 15-character name keeps it, at exactly 16,
        // while a longer name loses it.
        lbIndikace[i]->setText((m_rid.indikace[i].trimmed() + QLatin1Char(':')).left(16));
    }
    edCena->setText(framework::desetinny_text(m_pohyb.prodejni_cena_bez_DPH));
    edProcento->setText(framework::desetinny_text(m_pohyb.procento_DPH));
    // These values are for display only. acOKExecute does not assign them, so they go back as they
    // were read. The calls with three texts each fill three placeholders in one pass.
    lbZakladni->setText(QStringLiteral("Sklad: %1   Materiálová skupina: %2   Nomenklatura: %3   %4   MJ: %5\n"
                                       "Zúčtováno v měsíci: %6   Množství: %7   Skladová cena: %8   Celkem Kč: %9")
                            .arg(m_pohyb.sklad)
                            .arg(m_pohyb.mat_sk)
                            .arg(m_pohyb.Nomenklatura, m_pohyb.Nazev, m_pohyb.MJ)
                            .arg(m_pohyb.ucetni_obdobi)
                            .arg(framework::cislo_carka(0, 3, m_pohyb.mnozstvi), framework::cislo_carka(0, 2, m_pohyb.cena),
                                 framework::cislo_carka(0, 2, m_pohyb.celkem_Kc)));
    return true;
}

void TForm33::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    // The dialog is reused, so the focus would otherwise stay where the last correction left it.
    edDoklad->setFocus();
}

// Checks the kind, builds the changed row from the boxes and saves it. The dialog closes only on
// success; after a failed check or save it stays open with the typed values.
void TForm33::acOKExecute()
{
    const QString chyba = oprava_pohybu::kontrola(m_puvodniDruh, edPohyb->text(), m_rid);
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        edPohyb->setFocus();
        return;
    }
    // Starting from the loaded row carries over each field that has no box here, including the
    // key, quantity and stock price.
    Pohyb p = m_pohyb;
    p.datum = dtDatum->date();
    // toInt gives 0 for an empty box, so clearing a number stores zero. Eight digits, at most
    // 99999999, fit an int.
    p.doklad = edDoklad->text().toInt();
    p.pohyb = edPohyb->text().trimmed().toInt();
    p.Text = edText->text();
    p.Stredisko = edStredisko->text().toInt();
    p.Vykon = edVykon->text().toInt();
    // Up to 12 digits exceed a 32-bit int, which ends at 2147483647, but a double holds them
    // exactly.
    p.dod_list = edDodList->text().toDouble();
    p.odberatel = edOdberatel->text().toInt();
    p.odb_misto = edOdbMisto->text().toInt();
    p.adr1 = edAdresa[0]->text();
    p.adr2 = edAdresa[1]->text();
    p.adr3 = edAdresa[2]->text();
    p.adr4 = edAdresa[3]->text();
    p.ind_1 = edIndikace[0]->text().toInt();
    p.ind_2 = edIndikace[1]->text().toInt();
    p.ind_3 = edIndikace[2]->text().toInt();
    p.ind_4 = edIndikace[3]->text().toInt();
    p.prodejni_cena_bez_DPH = framework::na_realne_cislo(edCena->text());
    p.procento_DPH = framework::na_realne_cislo(edProcento->text());
    // m_pohyb is still the loaded row at this point, so another attempt after an error starts from
    // the same base.
    if (const io::Status s = oprava_pohybu::uloz(*m_db, p); !s) {
        ui::error(s.error());
        return;
    }
    m_pohyb = p;
    accept();
}

// Sets up the grid, the sort box and the actions; the data come with otevri and are shown by
// aktivace.
TForm10::TForm10(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(QStringLiteral("Prohlížení pohybů"));
    m_model = new ui::TableModel(sloupcePohybu(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    ComboBox1 = new framework::TklComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(trideni_pohybu());
    ComboBox1->setMaxVisibleItems(20);
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    QHBoxLayout *radek = framework::radekTlacitek(this, {acUpravit, acZpet});
    radek->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    radek->addWidget(ComboBox1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(radek);
    layout->addWidget(DBGrid1, 1);
    // Runs after radekTlacitek, so that the buttons made there are found too. Enter is then left
    // to the grid, where it opens the correction.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    resize(1100, 600);

    connect(acUpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acUpravitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, acUpravit, &QAction::trigger);
    // The activated signal comes only from a choice by the user. When aktivace sets the box back
    // to entry 0, ComboBox1Change does not run.
    connect(ComboBox1, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox1Change(); }); });
}

// The model is a child of the dialog and is destroyed after the members, so it must let go of the
// cursor here.
TForm10::~TForm10()
{
    m_model->clear();
}

// Opens the table for the company but shows nothing yet; showEvent and changeEvent call aktivace
// for that.
void TForm10::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    // Released from the outside in: the model uses the cursor, and the cursor uses the database
    // replaced below.
    m_model->clear();
    m_kurzor.reset();
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Zasoby));
    m_kurzor = std::make_unique<db::Cursor>(*m_db, tabulkaPohyby());
}

void TForm10::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    framework::guarded([this] { aktivace(); });
    DBGrid1->setFocus();
}

void TForm10::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Taken only when the window becomes active, and not before otevri has made the cursor. Coming
    // back from another window thus reloads the rows.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_kurzor)
        framework::guarded([this] { aktivace(); });
}

// Returns the browser to its starting state: title, no sorting, fresh rows, the last row selected.
// A sort order chosen earlier does not survive an activation.
void TForm10::aktivace()
{
    if (!m_kurzor)
        return;
    setWindowTitle(QStringLiteral("Prohlížení pohybů - ") + m_firma.hlavicka);
    ComboBox1->setCurrentIndex(0);
    // An empty index name matches entry 0 set in the box just above.
    m_kurzor->setIndex({});
    m_kurzor->refresh();
    m_model->setCursor(m_kurzor.get());
    // With 3 rows this selects row 2; with none it gives -1, no current row.
    DBGrid1->setCurrentRow(m_model->rowCount() - 1);
}

void TForm10::ComboBox1Change()
{
    if (!m_kurzor)
        return;
    const int n = ComboBox1->currentIndex();
    // The box reports -1 when nothing is chosen, which is treated like entry 0. Entry 4 selects
    // By_tr4.
    m_kurzor->setIndex(n <= 0 ? QString() : QStringLiteral("By_tr%1").arg(n));
    m_model->setCursor(m_kurzor.get());
    // A new order is read from its start, unlike aktivace, which goes to the last row.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    DBGrid1->setFocus();
}

// Opens the correction for the selected movement and reloads the grid afterwards, whether or not
// anything was saved.
void TForm10::acUpravitExecute()
{
    const QVariant k = m_model->value(DBGrid1->currentRow(), kKlic);
    // An empty grid or no current row gives no key, and then there is nothing to open.
    if (!k.isValid() || k.isNull())
        return;
    static QPointer<TForm33> oprava;
    TForm33 &okno = framework::kept(oprava, this);
    // On false, otevri has already told the user that the movement is gone; the reload below then
    // drops it from the grid.
    if (okno.otevri(m_firma, k.toLongLong()))
        ui::execDialog(okno);
    // Back in the browser as on every activation.
    aktivace();
    DBGrid1->setFocus();
}

// Turns Enter in the grid into the edit action. Returning true stops the key there, so neither the
// grid nor the dialog handles it again.
bool TForm10::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        acUpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace inventory
