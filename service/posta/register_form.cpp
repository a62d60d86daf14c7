/*
 * Shows one money-order file as a filtered, sorted grid with a detail panel, and starts adding,
 * changing, deleting, printing and the data-file window from there. Everything rests on m_vyber:
 * vyber reloads it and refills the grid in the same order, so a grid row number is also an index
 * into it for aktualni, ukazDetail and btUpravitClick. Changes go to the database first and become
 * visible through a new vyber, which can be told the number of the order to stand on. The database
 * is opened anew for each operation.
 */
#include "service/posta/register_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "service/posta/data_file_form.h"
#include "service/posta/entry_form.h"
#include "service/posta/prints.h"
#include "service/posta/small_forms.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace service {

namespace {
QString kc(double v) { return framework::cislo_na_text(0, 2, v).trimmed(); }

// Field name and shown title of each column. vyber builds the items of a row in this same order,
// so a column moved here has to be moved there too.
const char *const sloupce[][2] = {
    {"Kcs", "Kčs"},        {"Adresat", "Adresát"},        {"Ulice", "Ulice"},   {"Cast_obce", "Část obce"},
    {"Obec", "Obec"},      {"Domovni_cislo", "Číslo"},    {"PSC", "PSČ"},       {"Specifikace", "Specifikace"},
    {"Zprava", "Zpráva"},  {"Podminka", "Podmínka"},      {"Datum", "Datum"},   {"Dodejka", "Dodejka"},
};
} // namespace

// The typed number passes through toInt on its way to the table name, so 12 and 000012 lead to the
// same table, while the window title keeps the text as typed.
TForm24::TForm24(const framework::Firma &firma, const QString &cisloSouboru, PostovniSazby &sazby, QWidget *parent)
    : QDialog(parent), m_firma(firma), m_cislo(cisloSouboru),
      m_tabulka(nazevSlozenky(cisloSouboru.trimmed().toInt())), m_sazby(sazby)
{
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(QStringLiteral("Česká pošta - soubor číslo ") + cisloSouboru);
    m_model = new QStandardItemModel(this);
    QStringList hlavicky;
    std::vector<ui::GridColumn> sl;
    for (const auto &s : sloupce) {
        hlavicky << QString::fromLatin1(s[0]);
        ui::GridColumn c;
        c.field = QString::fromLatin1(s[0]);
        c.title = QString::fromUtf8(s[1]);
        // Size 1 means the first column, the amount, which is aligned to the right.
        if (hlavicky.size() == 1)
            c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        sl.push_back(c);
    }
    m_model->setHorizontalHeaderLabels(hlavicky);
    m_grid = new ui::DataGrid(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setOptions(ui::DataGrid::readOnlyOptions());
    m_grid->setSourceModel(m_model);
    m_grid->setColumns(sl);
    m_grid->setCellPainter(framework::kresli_radek_mrizky);

    m_adresa = new QLineEdit(this);
    m_adresa->setObjectName(QStringLiteral("Edit1"));
    m_castka = new QLineEdit(this);
    m_castka->setObjectName(QStringLiteral("Edit2"));
    framework::filtrujDesetinna(m_castka, 2, 10);
    m_trideni = new QComboBox(this);
    m_trideni->setObjectName(QStringLiteral("ComboBox1"));
    m_trideni->addItems(textyTrideni());
    // Clicks run through framework::guarded because the handlers reach the database, whose calls
    // can throw db::Error.
    auto tlacitko = [this](const QString &name, const QString &text, void (TForm24::*fn)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, [this, fn] { framework::guarded([&] { (this->*fn)(); }); });
        return b;
    };
    QPushButton *filtruj = tlacitko(QStringLiteral("btFiltruj"), QStringLiteral("Filtruj"), &TForm24::btFiltrujClick);
    QPushButton *vse = tlacitko(QStringLiteral("btVse"), QStringLiteral("Vše"), &TForm24::btVseClick);
    QPushButton *pridat = tlacitko(QStringLiteral("btPridat"), QStringLiteral("Přidat"), &TForm24::btPridatClick);
    m_upravit = tlacitko(QStringLiteral("btUpravit"), QStringLiteral("Upravit"), &TForm24::btUpravitClick);
    m_smazat = tlacitko(QStringLiteral("btSmazat"), QStringLiteral("Smazat"), &TForm24::btSmazatClick);
    m_tisk = tlacitko(QStringLiteral("btTisk"), QStringLiteral("Tisk"), &TForm24::btTiskClick);
    m_textovy = tlacitko(QStringLiteral("btTextovySoubor"), QStringLiteral("Textový soubor"),
                         &TForm24::btTextovySouborClick);
    QPushButton *btSazby = tlacitko(QStringLiteral("btSazby"), QStringLiteral("Nastavení sazeb"), &TForm24::btSazbyClick);
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto stitek = [this](const QString &name) {
        auto *l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    m_specifikace = stitek(QStringLiteral("lbSpecifikace"));
    m_zprava = stitek(QStringLiteral("lbZprava"));
    m_kc = stitek(QStringLiteral("lbKc"));
    m_postovne = stitek(QStringLiteral("lbPostovne"));
    m_celkem = stitek(QStringLiteral("lbCelkem"));
    m_podminka1 = stitek(QStringLiteral("lbPodminka1"));
    m_podminka2 = stitek(QStringLiteral("lbPodminka2"));
    m_dodejka = stitek(QStringLiteral("lbDodejka"));
    m_dodejka->setText(QStringLiteral("DODEJKA"));

    auto *filtry = new QHBoxLayout;
    filtry->addWidget(new QLabel(QStringLiteral("Adresa"), this));
    filtry->addWidget(m_adresa);
    filtry->addWidget(new QLabel(QStringLiteral("Částka"), this));
    filtry->addWidget(m_castka);
    filtry->addWidget(filtruj);
    filtry->addWidget(vse);
    filtry->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    filtry->addWidget(m_trideni);
    auto *detail = new QFormLayout;
    detail->addRow(QStringLiteral("Specifikace"), m_specifikace);
    detail->addRow(QStringLiteral("Zpráva"), m_zprava);
    detail->addRow(QStringLiteral("Kč"), m_kc);
    detail->addRow(QStringLiteral("Poštovné"), m_postovne);
    detail->addRow(QStringLiteral("Celkem"), m_celkem);
    detail->addRow(QStringLiteral("Podmínka"), m_podminka1);
    detail->addRow(QString(), m_podminka2);
    detail->addRow(QString(), m_dodejka);
    auto *tl = new QHBoxLayout;
    for (QPushButton *b : {pridat, m_upravit, m_smazat, m_tisk, m_textovy, btSazby})
        tl->addWidget(b);
    tl->addStretch();
    tl->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(filtry);
    auto *stred = new QHBoxLayout;
    stred->addWidget(m_grid, 1);
    stred->addLayout(detail);
    l->addLayout(stred, 1);
    l->addLayout(tl);
    resize(1000, 560);

    // Connected only after addItems: filling an empty combo box selects its first item and emits
    // currentIndexChanged, which would start a load before the rest of the window exists.
    connect(m_trideni, &QComboBox::currentIndexChanged, this, [this] { framework::guarded([&] { vyber(aktualni()); }); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { framework::guarded([&] { btUpravitClick(); }); });
    // Fetched after setSourceModel, since a Qt view gets a new selection model when its model is
    // set; a connection made earlier would stay with the old one.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ukazDetail(); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    framework::vzhled(this);
    bezVychozihoTlacitka(this);
    // The first load comes last because it uses the filter fields, the grid, the buttons and the
    // labels of the panel.
    vyber();
}

Vyber TForm24::filtr() const
{
    // The list index is cast straight to the enum, so textyTrideni and Trideni must keep the same
    // order: index 4 is the text Obec and the value Trideni::Obec.
    return {m_adresa->text(), m_castka->text(), Trideni(m_trideni->currentIndex())};
}

// Gives 0 when no row is current. No listed order is expected to bear that number, since uloz
// takes 0 to mean an order not yet saved.
qint64 TForm24::aktualni() const
{
    const int r = m_grid->currentRow();
    return r >= 0 && r < int(m_vyber.size()) ? m_vyber[size_t(r)].Pocitadlo : 0;
}

// Reloads with the present filter and puts the cursor on the given order. With the default 0, or
// when the filter hides that order, the cursor goes to the first row.
void TForm24::vyber(qint64 pocitadlo)
{
    db::Database faktury(m_firma.agenda(framework::Agenda::Faktury));
    // The service:: prefix is needed because the member of the same name hides the free function.
    // m_vyber is replaced before the model is emptied, so a row change signalled meanwhile lets
    // ukazDetail read the new selection, and its bounds check covers rows that no longer exist.
    m_vyber = service::vyber(faktury, m_tabulka, filtr());
    m_model->removeRows(0, m_model->rowCount());
    int radek = 0;
    for (const Slozenka &s : m_vyber) {
        // The row is not appended yet, so rowCount() is the index it will get: for the numbers 7,
        // 9 and 12, looking for 9 finds one row present and gives 1.
        if (s.Pocitadlo == pocitadlo)
            radek = m_model->rowCount();
        const QVariantList h{kc(s.Kcs), s.Adresat, s.Ulice, s.Cast_obce, s.Obec, s.Domovni_cislo, s.PSC,
                             s.Specifikace, s.Zprava, s.Podminka, s.Datum,
                             s.Dodejka ? QStringLiteral("ANO") : QStringLiteral("NE")};
        QList<QStandardItem *> polozky;
        for (const QVariant &v : h)
            polozky << new QStandardItem(v.toString());
        m_model->appendRow(polozky);
    }
    // These four work on listed orders, so an empty selection turns them off; adding and the rates
    // stay available.
    const bool neco = !m_vyber.empty();
    for (QPushButton *b : {m_upravit, m_smazat, m_tisk, m_textovy})
        b->setEnabled(neco);
    if (neco)
        m_grid->setCurrentRow(radek);
    // Called outright because an empty selection or an unchanged row number need not signal a row
    // change, and the panel would keep the previous order.
    ukazDetail();
    m_grid->setFocus();
}

// Without a current row a default Slozenka stands in, which empties the text labels by itself. The
// amounts need the je test, or they would show a zero instead of nothing. Postage is worked out
// from m_sazby at each call and not stored with the order.
void TForm24::ukazDetail()
{
    const int r = m_grid->currentRow();
    const bool je = r >= 0 && r < int(m_vyber.size());
    const Slozenka s = je ? m_vyber[size_t(r)] : Slozenka{};
    const double p = koruny_postovneho(m_sazby, s.Kcs, s.Podminka, s.Dodejka);
    m_specifikace->setText(s.Specifikace);
    m_zprava->setText(s.Zprava);
    m_kc->setText(je ? kc(s.Kcs) : QString());
    m_postovne->setText(je ? kc(p) : QString());
    m_celkem->setText(je ? kc(s.Kcs + p) : QString());
    m_podminka1->setText(je ? prvniRadekPodminky(s) : QString());
    m_podminka2->setText(druhyRadekPodminky(s));
    m_dodejka->setVisible(je && s.Dodejka);
}

void TForm24::btFiltrujClick() { vyber(aktualni()); }

void TForm24::btVseClick()
{
    m_adresa->clear();
    m_castka->clear();
    vyber(aktualni());
}

// Serves both adding and changing: an order with Pocitadlo 0 is inserted by uloz, another one
// updated. Cancelling writes nothing and returns to the order that was current before.
void TForm24::zadej(Slozenka s)
{
    const qint64 byl = aktualni();
    TForm25 entry(this);
    entry.nastav(s);
    qint64 cil = byl;
    if (ui::execDialog(entry) == QDialog::Accepted) {
        // Copied because uloz writes the number of an inserted order into it; that number then
        // leads the cursor to the new row.
        Slozenka nova = entry.slozenka();
        db::Database faktury(m_firma.agenda(framework::Agenda::Faktury));
        uloz(faktury, m_tabulka, nova);
        cil = nova.Pocitadlo;
    }
    // The filter is dropped after a cancel as well as a save. A saved order that did not match it
    // would otherwise be missing from the grid.
    m_adresa->clear();
    m_castka->clear();
    vyber(cil);
}

void TForm24::btPridatClick() { zadej({}); }

void TForm24::btUpravitClick()
{
    const int r = m_grid->currentRow();
    if (r >= 0 && r < int(m_vyber.size()))
        zadej(m_vyber[size_t(r)]);
}

// The zero test comes before the question, so nothing is asked when no row is current. After
// deleting, the plain vyber() stands on the first row, as the old number is gone.
void TForm24::btSmazatClick()
{
    const qint64 id = aktualni();
    if (!id || !framework::dotaz(QStringLiteral("Opravdu smazat záznam?")))
        return;
    db::Database faktury(m_firma.agenda(framework::Agenda::Faktury));
    smaz(faktury, m_tabulka, id);
    vyber();
}

void TForm24::btTiskClick()
{
    m_tisk->setEnabled(false);
    // The destructor turns the button on again on every way out, including an exception from the
    // database or the report.
    struct Znovu {
        QPushButton *b;
        ~Znovu() { b->setEnabled(true); }
    } znovu{m_tisk};
    // The print lists the whole file, whatever the filter lets through.
    db::Database faktury(m_firma.agenda(framework::Agenda::Faktury));
    // Empty address and amount switch both filters off; only the chosen sorting is carried over,
    // and its text goes into the heading of the print.
    const std::vector<Slozenka> vse = service::vyber(faktury, m_tabulka, {{}, {}, filtr().trideni});
    TForm26(vse, m_sazby, m_firma, m_cislo, m_trideni->currentText())->preview();
}

void TForm24::btTextovySouborClick()
{
    m_textovy->setEnabled(false);
    struct Znovu {
        QPushButton *b;
        ~Znovu() { b->setEnabled(true); }
    } znovu{m_textovy};
    double kcs = 0, postovne = 0;
    // Both totals are counted over m_vyber, the same orders that are handed to the window, so they
    // describe exactly the rows now in the grid.
    for (const Slozenka &s : m_vyber) {
        kcs += s.Kcs;
        postovne += koruny_postovneho(m_sazby, s.Kcs, s.Podminka, s.Dodejka);
    }
    TForm27 okno(m_vyber, framework::cislo_carka(0, 2, kcs).trimmed(), framework::cislo_carka(0, 2, postovne).trimmed(),
                 this);
    ui::execDialog(okno);
}

// The panel is refreshed whether or not the rates were confirmed. The grid needs no reload,
// because it has no column that depends on them.
void TForm24::btSazbyClick()
{
    TForm196 okno(m_sazby, this);
    ui::execDialog(okno);
    ukazDetail();
}

} // namespace service
