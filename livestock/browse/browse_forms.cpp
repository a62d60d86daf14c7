#include "livestock/browse/browse_forms.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace livestock {

namespace {

OtevriOpravuPohybu &opravaPohybu()
{
    static OtevriOpravuPohybu o;
    return o;
}
OtevriOpravuKarty &opravaKarty()
{
    static OtevriOpravuKarty o;
    return o;
}

QString nedostupne() { return QStringLiteral("Tato funkce zatím není k dispozici."); }

QLabel *popisek(QWidget *rodic, const QString &jmeno, const QString &text = {})
{
    auto *l = new QLabel(text, rodic);
    l->setObjectName(jmeno);
    return l;
}

// Lets the model go before the work table is dropped, whatever way the showing ended.
struct PustTabulku {
    ui::TableModel *model;
    std::unique_ptr<db::Cursor> &cursor;
    ~PustTabulku()
    {
        model->setCursor(nullptr);
        cursor.reset();
    }
};

QString datumText(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QStringLiteral("...");
}

QString textNeboTecky(const QString &s) { return s.trimmed().isEmpty() ? QStringLiteral("...") : s; }

// The row of the same record in the new order, or the last row when there was none.
int naRadek(ui::TableModel *model, const QVariant &klic)
{
    const int r = klic.isNull() ? -1 : model->rowOf(QStringLiteral("Pocitadlo"), klic);
    return r >= 0 ? r : model->rowCount() - 1;
}

QFont pevnePismo() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

} // namespace

void registrujOpravuPohybu(OtevriOpravuPohybu otevri) { opravaPohybu() = std::move(otevri); }
void registrujOpravuKarty(OtevriOpravuKarty otevri) { opravaKarty() = std::move(otevri); }

void registrujProhlizeni()
{
    // Created on first use and kept for the run, so the typed limits stay in the boxes.
    registrujOknoZvirat(QStringLiteral("acPohybyProhlizeni"), [](QWidget *parent, PredaniZvirat &predani) {
        static QPointer<TForm17> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm17(parent);
        okno->otevri(predani.stav);
    });
}

// ---------------------------------------------------------------------------------------------

TForm17::TForm17(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Prohlížení inventárních karet a pohybů"));
    auto box = [this](const char *jmeno, int delka, bool datum = false) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        if (datum) {
            e->setEditType(framework::etDate);
        } else {
            e->setMaxLength(delka);
            framework::filtrujCelaCisla(e, delka);
        }
        return e;
    };
    Edit1 = box("Edit1", 2);
    Edit2 = box("Edit2", 2);
    Edit3 = box("Edit3", 0, true);
    Edit4 = box("Edit4", 0, true);
    Edit5 = box("Edit5", 3);
    Edit6 = box("Edit6", 3);
    Edit7 = box("Edit7", 2);
    Edit8 = box("Edit8", 2);
    Edit9 = box("Edit9", 8);
    Edit10 = box("Edit10", 8);
    Edit21 = box("Edit21", 2);
    Edit22 = box("Edit22", 0, true);
    Edit23 = box("Edit23", 3);
    Edit24 = box("Edit24", 3);
    Edit25 = box("Edit25", 2);
    Edit26 = box("Edit26", 2);
    Edit27 = box("Edit27", 8);
    Edit28 = box("Edit28", 8);
    Edit29 = box("Edit29", 8);
    Edit30 = box("Edit30", 8);
    // Twelve digits: cattle numbers are that long.
    Edit31 = box("Edit31", 12);
    Edit32 = box("Edit32", 12);

    auto *karty = new QGroupBox(QStringLiteral("Inventární karty"), this);
    auto *gk = new QGridLayout(karty);
    gk->addWidget(new QLabel(QStringLiteral("Od"), karty), 0, 1);
    gk->addWidget(new QLabel(QStringLiteral("Do"), karty), 0, 2);
    int r = 1;
    auto radek = [&](QGridLayout *g, QWidget *rodic, const QString &text, QWidget *od, QWidget *po) {
        g->addWidget(new QLabel(text, rodic), r, 0);
        g->addWidget(od, r, 1);
        if (po)
            g->addWidget(po, r, 2);
        ++r;
    };
    radek(gk, karty, QStringLiteral("Pouze zvířata, která byla v evidenci ke konci účetního období"), Edit21, nullptr);
    radek(gk, karty, QStringLiteral("Pouze zvířata, která byla v evidenci ke dni"), Edit22, nullptr);
    radek(gk, karty, QStringLiteral("Číslo karty"), Edit23, Edit24);
    radek(gk, karty, QStringLiteral("Zvířata zařazená dokladem číslo"), Edit27, Edit28);
    radek(gk, karty, QStringLiteral("Zvířata vyřazená dokladem číslo"), Edit29, Edit30);
    radek(gk, karty, QStringLiteral("Inventární číslo"), Edit31, Edit32);
    radek(gk, karty, QStringLiteral("Zvířata zařazená pohybem číslo"), Edit25, nullptr);
    radek(gk, karty, QStringLiteral("Zvířata vyřazená pohybem číslo"), Edit26, nullptr);

    auto *pohyby = new QGroupBox(QStringLiteral("Pohyby"), this);
    auto *gp = new QGridLayout(pohyby);
    gp->addWidget(new QLabel(QStringLiteral("Od"), pohyby), 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Do"), pohyby), 0, 2);
    r = 1;
    radek(gp, pohyby, QStringLiteral("Účetní období"), Edit1, Edit2);
    radek(gp, pohyby, QStringLiteral("Datum"), Edit3, Edit4);
    radek(gp, pohyby, QStringLiteral("Kategorie"), Edit5, Edit6);
    radek(gp, pohyby, QStringLiteral("Pohyb"), Edit7, Edit8);
    radek(gp, pohyby, QStringLiteral("Doklad"), Edit9, Edit10);

    auto *pnTlacitka = new QWidget(this);
    pnTlacitka->setObjectName(QStringLiteral("pnTlacitka"));
    auto *lt = new QHBoxLayout(pnTlacitka);
    Button4 = new QPushButton(QStringLiteral("Zobrazit inventární karty"), pnTlacitka);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button3 = new QPushButton(QStringLiteral("Zobrazit pohyby"), pnTlacitka);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new QPushButton(QStringLiteral("Přerušit"), pnTlacitka);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->hide();
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    lt->addWidget(Button4);
    lt->addWidget(Button3);
    lt->addWidget(Button2);
    lt->addStretch();
    lt->addWidget(framework::tlacitkoAkce(acZpet, pnTlacitka));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();

    auto *panely = new QHBoxLayout;
    panely->addWidget(karty);
    panely->addWidget(pohyby);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnTlacitka);
    layout->addLayout(panely);
    layout->addStretch();
    layout->addWidget(ProgressBar1);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button4Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &TForm17::Button2Click);
    // Closing in the middle of a fill would show the browser over no window: Esc stops the fill instead.
    connect(acZpet, &QAction::triggered, this, [this] {
        if (Button2->isHidden())
            reject();
        else
            Button2Click();
    });
}

TForm17::~TForm17() = default;

void TForm17::otevri(const StavZvirat &stav)
{
    m_stav = &stav;
    framework::vzhled(this);
    Edit21->setFocus();
    ui::execDialog(*this);
    m_stav = nullptr;
}

prohlizeni::BoxyPohybu TForm17::boxyPohybu() const
{
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(),
            Edit6->text(), Edit7->text(), Edit8->text(), Edit9->text(), Edit10->text()};
}

prohlizeni::BoxyKaret TForm17::boxyKaret() const
{
    return {Edit21->text(), Edit22->text(), Edit23->text(), Edit24->text(), Edit27->text(), Edit28->text(),
            Edit29->text(), Edit30->text(), Edit31->text(), Edit32->text(), Edit25->text(), Edit26->text()};
}

void TForm17::Butonky(int stav)
{
    Button3->setEnabled(stav == 2);
    Button4->setEnabled(stav == 2);
}

prohlizeni::Prubeh TForm17::prubeh()
{
    Butonky(1);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Button2->show();
    return [this](int radek, int pocet) {
        ProgressBar1->setMaximum(std::max(pocet, 1));
        ProgressBar1->setValue(radek);
        QCoreApplication::processEvents();
        return !m_stop;
    };
}

void TForm17::konecPlneni()
{
    Button2->hide();
    ProgressBar1->hide();
    Butonky(2);
}

void TForm17::Button2Click() { m_stop = true; }

void TForm17::Button3Click()
{
    if (!m_stav)
        return;
    const prohlizeni::MezePohybu m = prohlizeni::Nastav_meze_pro_pohyby(boxyPohybu());
    const prohlizeni::ChybaMesice ch = prohlizeni::Proved_kontrolu_pro_pohyby(m);
    if (ch.box != 0) {
        ui::error(ch.zprava);
        (ch.box == 1 ? Edit1 : Edit2)->setFocus();
        return;
    }
    if (!m_form18)
        m_form18 = new TForm18(this);
    db::Database zvirata(m_stav->dir_zvirata);
    db::WorkTable prac(zvirata, QStringLiteral("P"), prohlizeni::polePohybu(), prohlizeni::indexyPohybu());
    m_stop = false;
    bool hotovo = false;
    {
        struct Konec {
            TForm17 *f;
            ~Konec() { f->konecPlneni(); }
        } konec{this};
        const prohlizeni::Prubeh p = prubeh();
        hotovo = prohlizeni::Nacti_pohyby_hromadne(zvirata, prac.name(), m, p)
                 && prohlizeni::Nacti_pohyby_polozkove(zvirata, prac.name(), m, m_stav->ciselniky, m_stav->rid_zvir, p);
    }
    if (hotovo)
        m_form18->ukaz(zvirata, m_stav->ciselniky, m_stav->firma.rok, prac.name(), prohlizeni::Omezeni_pro_pohyby(m),
                       boxyPohybu().prazdne());
}

void TForm17::Button4Click()
{
    if (!m_stav)
        return;
    m_stop = false;
    const prohlizeni::MezeKaret m = prohlizeni::Nastav_meze_pro_karty(boxyKaret());
    if (!m_form19)
        m_form19 = new TForm19(this);
    db::Database zvirata(m_stav->dir_zvirata);
    db::WorkTable prac(zvirata, QStringLiteral("K"), prohlizeni::poleKaret(), prohlizeni::indexyKaret());
    bool hotovo = false;
    {
        struct Konec {
            TForm17 *f;
            ~Konec() { f->konecPlneni(); }
        } konec{this};
        hotovo = prohlizeni::Nacti_inventarni_karty(zvirata, prac.name(), m, prubeh());
    }
    if (hotovo)
        m_form19->ukaz(zvirata, m_stav->ciselniky, m_stav->firma.rok, prac.name(), prohlizeni::Omezeni_pro_karty(m));
}

// ---------------------------------------------------------------------------------------------

namespace {

std::vector<ui::TableColumn> sloupcePohybu()
{
    const std::pair<const char *, const char *> s[] = {
        {"mesic_zuctovani", "Měs. zúčt."}, {"kategorie", "Kategorie"},   {"staj", "Stáj"},
        {"pohyb", "Pohyb"},                {"doklad", "Doklad"},         {"datum_pohybu", "Datum"},
        {"ksh", "Kusy hrom."},             {"kgh", "Kg hrom."},          {"cenah", "Cena hrom."},
        {"kcsh", "Kč hrom."},              {"inv_cislo", "Inv. číslo"},  {"ksp", "Kusy pol."},
        {"kgp", "Kg pol."},                {"Kcs_neHim", "Kč ne HIM"},   {"kcs_him", "Kč HIM"},
        {"odkud_kam", "Odkud - kam"},      {"Datum_hlaseni_UE_zar", "ÚE zař."}, {"Datum_hlaseni_UE_vyr", "ÚE vyř."},
        {"rec_puv", "Pův. Pocitadlo"}};
    std::vector<ui::TableColumn> out;
    for (const auto &[pole, titulek] : s) {
        ui::TableColumn c{QString::fromLatin1(pole), QString::fromUtf8(titulek), 80};
        if (c.field == QLatin1String("inv_cislo") || c.field == QLatin1String("odkud_kam"))
            c.format = QStringLiteral("0");
        out.push_back(c);
    }
    return out;
}

const char *const kTrideniPohybu[] = {"netříděno", "doklad", "kategorie - pohyb", "kategorie - stáj - pohyb",
                                      "měsíc - doklad", "měsíc - datum", "měsíc - kategorie - pohyb",
                                      "měsíc - kategorie - datum", "měsíc - kategorie - stáj - datum"};

} // namespace

TForm18::TForm18(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Prohlížení pohybů"));
    auto *Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Button2 = new QPushButton(QStringLiteral("Vypustit věty od kurzoru do konce souboru"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    acOpravit = framework::pridejAkci(this, QStringLiteral("acOpravit"), QStringLiteral("Opravit"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    Button3 = framework::tlacitkoAkce(acOpravit, Panel1, QStringLiteral("Button3"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const char *t : kTrideniPohybu)
        ComboBox1->addItem(QString::fromUtf8(t));
    ComboBox1->setMaxVisibleItems(9);
    Label11 = popisek(Panel1, QStringLiteral("Label11"));
    auto *lp = new QHBoxLayout(Panel1);
    lp->addWidget(Button2);
    lp->addWidget(Button3);
    lp->addWidget(framework::tlacitkoAkce(acZpet, Panel1));
    lp->addStretch();
    lp->addWidget(new QLabel(QStringLiteral("Třídění"), Panel1));
    lp->addWidget(ComboBox1);
    lp->addWidget(Label11);

    m_model = new ui::TableModel(sloupcePohybu(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    DBGrid1->setCellPainter([this](ui::GridCell &c) {
        framework::kresli_radek_mrizky(c);
        if (c.grid->value(c.row, QStringLiteral("Pohyb")).toInt() > 49)
            c.option.palette.setColor(QPalette::Text, Qt::red);
    });

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *gd = new QGridLayout(GroupBox1);
    const std::pair<const char *, const char *> detaily[] = {
        {"Kategorie", "lbKategorie"}, {"Stáj", "lbStaj"},           {"Pohyb", "lbPohyb"},
        {"Měsíc", "lbMesic"},         {"Doklad", "lbDoklad"},       {"Datum", "lbDatum"},
        {"Text", "lbText"},           {"Odkud-Kam", "lbOdkudKam"},  {"Kusy", "lbKusy"},
        {"Kilogramy", "lbKilogramy"}, {"Cena", "lbCena"},           {"Celkem Kč", "lbCelkem"},
        {"Inventární číslo", "lbInvCislo"}};
    int i = 0;
    for (const auto &[text, jmeno] : detaily) {
        gd->addWidget(new QLabel(QString::fromUtf8(text), GroupBox1), i % 7, (i / 7) * 2);
        gd->addWidget(popisek(GroupBox1, QString::fromLatin1(jmeno)), i % 7, (i / 7) * 2 + 1);
        ++i;
    }
    lbTyp = popisek(GroupBox1, QStringLiteral("lbTyp"));
    lbPrijemVydej = popisek(GroupBox1, QStringLiteral("lbPrijemVydej"));
    Label60 = popisek(GroupBox1, QStringLiteral("Label60"), QStringLiteral(" HIM "));
    Label60->setAutoFillBackground(true);
    QPalette p = Label60->palette();
    p.setColor(QPalette::Window, Qt::blue);
    p.setColor(QPalette::WindowText, Qt::white);
    Label60->setPalette(p);
    gd->addWidget(lbTyp, 0, 4);
    gd->addWidget(lbPrijemVydej, 1, 4);
    gd->addWidget(Label60, 2, 4);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(GroupBox1);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    resize(1100, 640);

    connect(ComboBox1, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox1Change(); }); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { DataSource1DataChange(); }); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, acOpravit, &QAction::trigger);
    connect(acOpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acOpravitExecute(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TForm18::~TForm18()
{
    m_model->setCursor(nullptr);
}

bool TForm18::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        acOpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm18::ukaz(db::Database &zvirata, const Ciselniky &c, int rok, const QString &tabulka, const QString &omezeni,
                   bool vyberBezOmezeni)
{
    m_db = &zvirata;
    m_c = &c;
    m_rok = rok;
    m_bezOmezeni = vyberBezOmezeni;
    PustTabulku pust{m_model, m_cursor};
    m_cursor = std::make_unique<db::Cursor>(zvirata, tabulka, QStringLiteral("By_tr1"));
    m_model->setCursor(m_cursor.get());
    ComboBox1->setCurrentIndex(0);
    Label11->setText(omezeni);
    DBGrid1->setCurrentRow(m_model->rowCount() - 1);
    povolVypousteni();
    DataSource1DataChange();
    framework::vzhled(this);
    DBGrid1->setFocus();
    ui::execDialog(*this);
}

void TForm18::povolVypousteni()
{
    // Nothing to remove in an empty list.
    Button2->setEnabled(ComboBox1->currentIndex() == 0 && m_model->rowCount() > 0);
}

void TForm18::ComboBox1Change()
{
    if (m_cursor) {
        const QVariant klic = m_model->value(DBGrid1->currentRow(), QStringLiteral("Pocitadlo"));
        m_cursor->setIndex(QStringLiteral("By_tr%1").arg(ComboBox1->currentIndex() + 1));
        m_model->setCursor(m_cursor.get());
        DBGrid1->setCurrentRow(naRadek(m_model, klic));
    }
    povolVypousteni();
    DBGrid1->setFocus();
}

void TForm18::detail(const QString &jmeno, const QString &text)
{
    if (QLabel *l = GroupBox1->findChild<QLabel *>(jmeno))
        l->setText(text);
}

void TForm18::DataSource1DataChange()
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || !m_c) {
        acOpravit->setEnabled(false);
        for (QLabel *l : GroupBox1->findChildren<QLabel *>())
            if (l->objectName().startsWith(QLatin1String("lb")))
                l->clear();
        Label60->hide();
        return;
    }
    const db::Record r = m_model->recordAt(row);
    auto n = [&r](const char *f) { return r.value(QLatin1String(f)).toDouble(); };
    auto i = [&r](const char *f) { return r.value(QLatin1String(f)).toInt(); };
    const int typ = i("typ");
    acOpravit->setEnabled(typ >= 1 && typ <= 3);
    const int kategorie = i("Kategorie"), staj = i("Staj"), pohyb = i("Pohyb");
    detail(QStringLiteral("lbKategorie"), QString::number(kategorie) + QStringLiteral(" - ") + m_c->kategorie_slovy(kategorie));
    detail(QStringLiteral("lbStaj"), QString::number(staj) + QStringLiteral(" - ") + m_c->staj_slovy(staj));
    detail(QStringLiteral("lbPohyb"), QString::number(pohyb) + QStringLiteral(" - ") + m_c->pohyb_slovy(pohyb));
    detail(QStringLiteral("lbMesic"), framework::nazev_mesice(i("mesic_zuctovani"), m_rok));
    detail(QStringLiteral("lbDoklad"), QString::number(i("Doklad")));
    detail(QStringLiteral("lbDatum"), datumText(r.value(QStringLiteral("Datum_pohybu"))));
    detail(QStringLiteral("lbText"), r.value(QStringLiteral("text")).toString());
    const double odkud = n("Odkud_Kam");
    detail(QStringLiteral("lbOdkudKam"), std::fabs(odkud) > 0.01 ? framework::desetinny_text(odkud) : QStringLiteral("..."));
    lbPrijemVydej->setText(pohyb > 49 ? QStringLiteral("Výdej") : QStringLiteral("Příjem"));
    QPalette p = lbTyp->palette();
    if (m_c->Jaka_je_evidence(kategorie) == 1) {
        lbTyp->setText(QStringLiteral("Hromadná evidence"));
        p.setColor(QPalette::WindowText, QColor(255, 128, 0));
        Label60->hide();
        detail(QStringLiteral("lbKusy"), framework::int_nebo_tecky(i("Ksh")));
        detail(QStringLiteral("lbKilogramy"), framework::castka_nebo_tecky(n("Kgh")));
        detail(QStringLiteral("lbCena"), framework::castka_nebo_tecky(n("Cenah")));
        detail(QStringLiteral("lbCelkem"), framework::castka_nebo_tecky(n("Kcsh")));
        detail(QStringLiteral("lbInvCislo"), QString());
    } else {
        lbTyp->setText(QStringLiteral("Položková evidence"));
        p.setColor(QPalette::WindowText, QColor(0, 128, 0));
        detail(QStringLiteral("lbKusy"), framework::int_nebo_tecky(i("Ksp")));
        detail(QStringLiteral("lbKilogramy"), framework::castka_nebo_tecky(n("Kgp")));
        detail(QStringLiteral("lbCena"), QString());
        detail(QStringLiteral("lbInvCislo"), framework::desetinny_text(n("Inv_cislo")));
        const bool mimo = std::fabs(n("Kcs_neHim")) > 0.001;
        detail(QStringLiteral("lbCelkem"), framework::castka_nebo_tecky(mimo ? n("Kcs_neHim") : n("Kcs_Him")));
        Label60->setVisible(!mimo);
    }
    lbTyp->setPalette(p);
}

void TForm18::acOpravitExecute()
{
    const int row = DBGrid1->currentRow();
    if (!acOpravit->isEnabled() || row < 0 || !m_db)
        return;
    if (!opravaPohybu()) {
        ui::information(nedostupne());
    } else {
        opravaPohybu()(this, *m_db, m_cursor->table(), m_model->value(row, QStringLiteral("Pocitadlo")).toLongLong());
        m_model->reload();
        DataSource1DataChange();
    }
    DBGrid1->setFocus();
}

void TForm18::Button2Click()
{
    const int row = DBGrid1->currentRow();
    const int pocet = m_model->rowCount();
    if (row < 0 || pocet == 0 || !m_db)
        return;
    const QString odmitnuti = prohlizeni::vypousteni_povoleno(
        ComboBox1->currentIndex() == 0, !m_bezOmezeni, m_model->value(row, QStringLiteral("Pohyb")).toInt());
    if (!odmitnuti.isEmpty()) {
        ui::warning(odmitnuti);
        DBGrid1->setFocus();
        return;
    }
    const int n = pocet - row;
    if (!framework::dotaz(prohlizeni::otazka_vypusteni(n), QStringLiteral("Vypuštění položek"))
        || (n > 10 && !framework::dotaz(prohlizeni::kPrilisMnoho(), QStringLiteral("Nevratné mazání pohybů")))) {
        DBGrid1->setFocus();
        return;
    }
    std::vector<prohlizeni::Vymaz> vymazy;
    for (int i = pocet - 1; i >= row; --i)
        vymazy.push_back({m_model->value(i, QStringLiteral("typ")).toInt(),
                          m_model->value(i, QStringLiteral("rec_puv")).toLongLong(),
                          m_model->value(i, QStringLiteral("mesic_zuctovani")).toInt()});
    // Messages wait until the work is committed, so no box is open while the tables are locked.
    QStringList zpravy;
    prohlizeni::vypustit_polozky(*m_db, *m_c, vymazy, [&zpravy](const QString &z) { zpravy << z; });
    for (const QString &z : zpravy)
        ui::error(z);
    ui::information(prohlizeni::hlaseni_smazano(n));
    DBGrid1->setFocus();
}

// ---------------------------------------------------------------------------------------------

namespace {

std::vector<ui::TableColumn> sloupceKaret()
{
    const std::pair<const char *, const char *> s[] = {
        {"Kategorie", "Kategorie"},       {"Staj", "Stáj"},
        {"Inv_cislo", "Inv. číslo"},      {"Datum_zarazeni", "Datum zař."},
        {"Pohyb_zar", "Pohyb zař."},      {"Doklad_zar", "Doklad zař."},
        {"mesic_zuctovani_zar", "Měs. zúčt. zař."}, {"Datum_vyrazeni", "Datum vyř."},
        {"Pohyb_vyr", "Pohyb vyř."},      {"Doklad_vyr", "Doklad vyř."},
        {"Mesic_zuctovani_vyr", "Měs. zúčt. vyř."}, {"Kg_0", "Kg"},
        {"Kcs_0", "Kč"}};
    std::vector<ui::TableColumn> out;
    for (const auto &[pole, titulek] : s) {
        ui::TableColumn c{QString::fromLatin1(pole), QString::fromUtf8(titulek), 90};
        if (c.field == QLatin1String("Inv_cislo"))
            c.format = QStringLiteral("0");
        out.push_back(c);
    }
    return out;
}

const std::pair<const char *, const char *> kTrideniKaret[] = {
    {"Kategorie - Inventární číslo", "By_tr1"}, {"Kategorie - Stáj - Inventární číslo", "By_tr2"},
    {"Inventární číslo", "By_tr3"},             {"Datum zařazení", "By_tr11"},
    {"Pohyb zařazení", "By_tr12"},              {"Doklad zařazení", "By_tr13"},
    {"Datum vyřazení", "By_tr21"},              {"Pohyb vyřazení", "By_tr22"},
    {"Doklad vyřazení", "By_tr23"},             {"Měsíc zařazení - Inventární číslo", "By_tr41"},
    {"Měsíc vyřazení - Inventární číslo", "By_tr42"}};

// A tab of caption and value rows; the value labels carry the names given.
QGridLayout *radky(QWidget *rodic, std::initializer_list<std::pair<const char *, const char *>> r)
{
    auto *g = new QGridLayout;
    int i = 0;
    for (const auto &[text, jmeno] : r) {
        g->addWidget(new QLabel(QString::fromUtf8(text), rodic), i, 0);
        g->addWidget(popisek(rodic, QString::fromLatin1(jmeno)), i, 1);
        ++i;
    }
    return g;
}

QListWidget *seznam(QWidget *rodic, const char *jmeno)
{
    auto *l = new QListWidget(rodic);
    l->setObjectName(QLatin1String(jmeno));
    l->setFont(pevnePismo());
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

} // namespace

TForm19::TForm19(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Prohlížení inventárních karet"));
    auto *pnTlacitka = new QWidget(this);
    pnTlacitka->setObjectName(QStringLiteral("pnTlacitka"));
    ComboBox1 = new QComboBox(pnTlacitka);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const auto &[text, index] : kTrideniKaret)
        ComboBox1->addItem(QString::fromUtf8(text), QString::fromLatin1(index));
    ComboBox1->setMaxVisibleItems(11);
    Label20 = popisek(pnTlacitka, QStringLiteral("Label20"), QStringLiteral("omezení"));
    acOpravit = framework::pridejAkci(this, QStringLiteral("acOpravit"), QStringLiteral("Opravit"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *lt = new QHBoxLayout(pnTlacitka);
    lt->addWidget(new QLabel(QStringLiteral("Třídit podle"), pnTlacitka));
    lt->addWidget(ComboBox1);
    lt->addWidget(Label20, 1);
    lt->addWidget(framework::tlacitkoAkce(acZpet, pnTlacitka));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Basic information.
    auto *zakladni = new QWidget(PageControl1);
    auto *lz = new QGridLayout(zakladni);
    lz->addLayout(radky(zakladni, {{"Inventární číslo", "lbInvCislo"}, {"Kategorie", "lbKategorie"},
                                   {"Stáj", "lbStaj"}, {"SKP", "lbSKP"}, {"Text při zařazení", "lbTextZar"},
                                   {"Text při vyřazení", "lbTextVyr"}}),
                  0, 0);
    auto *zar = new QGroupBox(QStringLiteral("Zařazení"), zakladni);
    zar->setLayout(radky(zar, {{"Datum", "lbDatumZar"}, {"Pohyb", "lbPohybZar"}, {"Doklad", "lbDokladZar"},
                               {"Měsíc zúčtování", "lbMesicZar"}, {"Odkud - Kam", "lbOdkud"},
                               {"Do ÚE hlášeno dne", "lbUEZar"}}));
    auto *vyr = new QGroupBox(QStringLiteral("Vyřazení"), zakladni);
    vyr->setLayout(radky(vyr, {{"Datum", "lbDatumVyr"}, {"Pohyb", "lbPohybVyr"}, {"Doklad", "lbDokladVyr"},
                               {"Měsíc zúčtování", "lbMesicVyr"}, {"Odkud - Kam", "lbKam"},
                               {"Do ÚE hlášeno dne", "lbUEVyr"}}));
    pnSkupiny = new QWidget(zakladni);
    pnSkupiny->setLayout(radky(pnSkupiny, {{"Účetní skupina", "lbUcetniSkupina"},
                                           {"Odpisová skupina", "lbOdpisovaSkupina"},
                                           {"Účetní procento", "lbUcetniProcento"}}));
    lbNeodepisuje = popisek(zakladni, QStringLiteral("lbNeodepisuje"), QStringLiteral("neodepisuje  se"));
    auto *btOpravitUcetni = new QPushButton(QStringLiteral("Opravit"), zakladni);
    btOpravitUcetni->setObjectName(QStringLiteral("btOpravitUcetni"));
    lz->addWidget(zar, 1, 0);
    lz->addWidget(vyr, 1, 1);
    lz->addWidget(pnSkupiny, 0, 1);
    lz->addWidget(lbNeodepisuje, 0, 2);
    lz->addWidget(btOpravitUcetni, 2, 0);
    PageControl1->addTab(zakladni, QStringLiteral("  základní informace  "));

    // Accounting values of an animal kept as an asset.
    auto *him = new QWidget(PageControl1);
    auto *lh = new QVBoxLayout(him);
    pnHIM = new QWidget(him);
    auto *lph = new QVBoxLayout(pnHIM);
    lph->addWidget(popisek(pnHIM, QStringLiteral("lbHlavickaHIM")));
    auto *tituly = new QLabel(QStringLiteral("Období  Vstupní cena  Odpis Kč  Oprávky Kč  Zůstatková hodnota"), pnHIM);
    lph->addWidget(tituly);
    lbxHIM = seznam(pnHIM, "lbxHIM");
    lph->addWidget(lbxHIM, 1);
    auto *sh = new QHBoxLayout;
    sh->addWidget(new QLabel(QStringLiteral("Roční suma účetních odpisů"), pnHIM));
    sh->addWidget(popisek(pnHIM, QStringLiteral("lbSumaOdpisu")));
    lph->addLayout(sh);
    lbNesledujeHIM = popisek(him, QStringLiteral("lbNesledujeHIM"), QStringLiteral("Kategorie  se  v  HIMu  nesleduje."));
    lh->addWidget(pnHIM, 1);
    lh->addWidget(lbNesledujeHIM);
    PageControl1->addTab(him, QStringLiteral("  podrobné účetní hodnoty  -  HIM  "));

    // Kilograms and Kč of an animal outside asset tracking.
    auto *nehim = new QWidget(PageControl1);
    auto *ln = new QVBoxLayout(nehim);
    pnNeHIM = new QWidget(nehim);
    auto *lpn = new QVBoxLayout(pnNeHIM);
    lpn->addWidget(popisek(pnNeHIM, QStringLiteral("lbHlavickaNeHIM")));
    lpn->addWidget(new QLabel(QStringLiteral("období  doklad  kg v měsíci  Kč v měsíci  kg - stav  Kč - stav"), pnNeHIM));
    lbxNeHIM = seznam(pnNeHIM, "lbxNeHIM");
    lpn->addWidget(lbxNeHIM, 1);
    auto *sn = new QHBoxLayout;
    sn->addWidget(new QLabel(QStringLiteral("Roční součet:"), pnNeHIM));
    sn->addWidget(popisek(pnNeHIM, QStringLiteral("lbSoucetKg")));
    sn->addWidget(popisek(pnNeHIM, QStringLiteral("lbSoucetKc")));
    lpn->addLayout(sn);
    lbNeHIM = popisek(nehim, QStringLiteral("lbNeHIM"), QStringLiteral("Kategorie  se  sleduje  pouze  v  HIMu."));
    ln->addWidget(pnNeHIM, 1);
    ln->addWidget(lbNeHIM);
    PageControl1->addTab(nehim, QStringLiteral("  účetní hodnoty - ne  HIM  "));

    // Tax values.
    auto *dan = new QWidget(PageControl1);
    auto *ld = new QVBoxLayout(dan);
    pnDan = new QWidget(dan);
    auto *lpd = new QVBoxLayout(pnDan);
    lpd->addWidget(popisek(pnDan, QStringLiteral("lbHlavickaDan")));
    lpd->addLayout(radky(pnDan, {{"vstupní cena daňová:", "lbVstupniCenaDanova"},
                                 {"povýšení:", "lbPovyseni"},
                                 {"oprávky daňové ( k 1.1. nebo ke dni zařazení )", "lbOpravkyDanove"},
                                 {"roční daňový odpis:", "lbRocniDanovyOdpis"},
                                 {"daňová skupina:", "lbDanovaSkupina"},
                                 {"daňové procento:", "lbDanoveProcento"},
                                 {"který rok:", "lbKteryRok"}}));
    lpd->addWidget(popisek(pnDan, QStringLiteral("lbRokZvyseni")));
    auto *btOpravitDanove = new QPushButton(QStringLiteral("opravit"), pnDan);
    btOpravitDanove->setObjectName(QStringLiteral("btOpravitDanove"));
    lpd->addWidget(btOpravitDanove);
    lpd->addStretch();
    lbNeDan = popisek(dan, QStringLiteral("lbNeDan"), QStringLiteral("Kategorie  se  v  HIMu  nesleduje."));
    ld->addWidget(pnDan, 1);
    ld->addWidget(lbNeDan);
    PageControl1->addTab(dan, QStringLiteral("  daňové hodnoty  "));

    // The printed card's lines.
    auto *karta = new QWidget(PageControl1);
    auto *lk = new QVBoxLayout(karta);
    lk->addWidget(popisek(karta, QStringLiteral("lbHlavickaKarta")));
    lbxKarta = seznam(karta, "lbxKarta");
    lk->addWidget(lbxKarta, 1);
    PageControl1->addTab(karta, QStringLiteral("  inventární karta  "));

    GroupBox6 = new QGroupBox(QStringLiteral("Přírůstky u položkové evidence"), this);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    RadioButton1 = new QRadioButton(QStringLiteral("sčítat s korekcí"), GroupBox6);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("uvádět odděleně"), GroupBox6);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto *l6 = new QVBoxLayout(GroupBox6);
    l6->addWidget(RadioButton1);
    l6->addWidget(RadioButton2);
    GroupBox6->hide();
    GroupBox4 = new QGroupBox(QStringLiteral("POZOR !!!"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto *l4 = new QVBoxLayout(GroupBox4);
    l4->addWidget(new QLabel(QStringLiteral("Vstupní cena účetní nesouhlasí se vstupní cenou daňovou"), GroupBox4));
    l4->addLayout(radky(GroupBox4, {{"Účetní", "lbUcetni"}, {"Daňová", "lbDanova"}, {"Rozdíl", "lbRozdil"}}));
    GroupBox4->hide();

    m_model = new ui::TableModel(sloupceKaret(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);

    auto *prava = new QVBoxLayout;
    prava->addWidget(GroupBox6);
    prava->addWidget(GroupBox4);
    prava->addStretch();
    auto *horni = new QHBoxLayout;
    horni->addWidget(PageControl1, 1);
    horni->addLayout(prava);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnTlacitka);
    layout->addLayout(horni, 3);
    layout->addWidget(DBGrid1, 2);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    resize(1100, 720);

    connect(ComboBox1, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox1Change(); }); });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm19::PageControl1Change);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { Dosad_hodnoty_do_panelu(); }); });
    for (QRadioButton *b : {RadioButton1, RadioButton2})
        connect(b, &QRadioButton::clicked, this, [this] {
            framework::guarded([this] { Dosad_hodnoty_do_panelu(); });
            DBGrid1->setFocus();
        });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, acOpravit, &QAction::trigger);
    connect(acOpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acOpravitExecute(); }); });
    connect(btOpravitUcetni, &QPushButton::clicked, acOpravit, &QAction::trigger);
    connect(btOpravitDanove, &QPushButton::clicked, acOpravit, &QAction::trigger);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TForm19::~TForm19()
{
    m_model->setCursor(nullptr);
}

bool TForm19::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        acOpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QLabel *TForm19::hodnota(const QString &jmeno) const
{
    QLabel *l = findChild<QLabel *>(jmeno);
    Q_ASSERT(l);
    return l;
}

void TForm19::ukaz(db::Database &zvirata, const Ciselniky &c, int rok, const QString &tabulka, const QString &omezeni)
{
    m_db = &zvirata;
    m_c = &c;
    m_rok = rok;
    m_tabulka = tabulka;
    PustTabulku pust{m_model, m_cursor};
    m_cursor = std::make_unique<db::Cursor>(zvirata, tabulka, QStringLiteral("By_tr1"));
    m_model->setCursor(m_cursor.get());
    ComboBox1->setCurrentIndex(0);
    Label20->setText(omezeni);
    framework::vzhled(this);
    DBGrid1->setCurrentRow(m_model->rowCount() - 1);
    Dosad_hodnoty_do_panelu();
    DBGrid1->setFocus();
    ui::execDialog(*this);
}

void TForm19::ComboBox1Change()
{
    if (m_cursor) {
        const QVariant klic = m_model->value(DBGrid1->currentRow(), QStringLiteral("Pocitadlo"));
        m_cursor->setIndex(ComboBox1->currentData().toString());
        m_model->setCursor(m_cursor.get());
        DBGrid1->setCurrentRow(naRadek(m_model, klic));
        Dosad_hodnoty_do_panelu();
    }
    DBGrid1->setFocus();
}

void TForm19::PageControl1Change()
{
    GroupBox6->setVisible(PageControl1->currentIndex() == 2);
}

void TForm19::Dosad_hodnoty_do_panelu()
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || !m_c) {
        lbxHIM->clear();
        lbxNeHIM->clear();
        lbxKarta->clear();
        GroupBox4->hide();
        return;
    }
    const db::Record r = m_model->recordAt(row);
    auto t = [&r](const char *f) { return r.value(QLatin1String(f)).toString(); };
    auto i = [&r](const char *f) { return r.value(QLatin1String(f)).toInt(); };
    auto n = [&r](const char *f) { return r.value(QLatin1String(f)).toDouble(); };
    const int kategorie = i("Kategorie"), staj = i("Staj");
    const int evidence = m_c->Jaka_je_evidence(kategorie);
    const QString inv = framework::desetinny_text(n("Inv_cislo"));
    const QString hlavicka = m_c->kategorie_slovy(kategorie).trimmed() + QStringLiteral("      IČ:   ") + inv;

    QLabel *invCislo = hodnota(QStringLiteral("lbInvCislo"));
    invCislo->setText(inv);
    QFont f = invCislo->font();
    f.setBold(true);
    invCislo->setFont(f);
    hodnota(QStringLiteral("lbKategorie"))->setText(QString::number(kategorie) + QStringLiteral(" - ") + m_c->kategorie_slovy(kategorie));
    hodnota(QStringLiteral("lbStaj"))->setText(QString::number(staj) + QStringLiteral(" - ") + m_c->staj_slovy(staj));
    hodnota(QStringLiteral("lbSKP"))->setText(t("SKP"));
    hodnota(QStringLiteral("lbTextZar"))->setText(textNeboTecky(t("Text_zar")));
    hodnota(QStringLiteral("lbTextVyr"))->setText(textNeboTecky(t("Text_vyr")));
    auto odkud = [](double x) { return std::fabs(x) > 0.001 ? framework::desetinny_text(x) : QString(); };
    hodnota(QStringLiteral("lbDatumZar"))->setText(datumText(r.value(QStringLiteral("Datum_zarazeni"))));
    hodnota(QStringLiteral("lbPohybZar"))->setText(framework::int_nebo_tecky(i("Pohyb_zar")));
    hodnota(QStringLiteral("lbDokladZar"))->setText(framework::int_nebo_tecky(i("Doklad_zar")));
    hodnota(QStringLiteral("lbMesicZar"))->setText(framework::int_nebo_tecky(i("mesic_zuctovani_zar")));
    hodnota(QStringLiteral("lbOdkud"))->setText(odkud(n("odkud")));
    hodnota(QStringLiteral("lbUEZar"))->setText(textNeboTecky(t("Datum_hlaseni_UE_zar")));
    hodnota(QStringLiteral("lbDatumVyr"))->setText(datumText(r.value(QStringLiteral("Datum_vyrazeni"))));
    hodnota(QStringLiteral("lbPohybVyr"))->setText(framework::int_nebo_tecky(i("Pohyb_vyr")));
    hodnota(QStringLiteral("lbDokladVyr"))->setText(framework::int_nebo_tecky(i("Doklad_vyr")));
    hodnota(QStringLiteral("lbMesicVyr"))->setText(framework::int_nebo_tecky(i("mesic_zuctovani_vyr")));
    hodnota(QStringLiteral("lbKam"))->setText(odkud(n("kam")));
    hodnota(QStringLiteral("lbUEVyr"))->setText(textNeboTecky(t("Datum_hlaseni_UE_vyr")));
    pnSkupiny->setVisible(evidence == 3);
    lbNeodepisuje->setVisible(evidence != 3);
    hodnota(QStringLiteral("lbUcetniSkupina"))->setText(framework::int_nebo_tecky(i("Ucetni_skupina")));
    hodnota(QStringLiteral("lbOdpisovaSkupina"))->setText(framework::int_nebo_tecky(i("Odpisova_skupina")));
    hodnota(QStringLiteral("lbUcetniProcento"))->setText(framework::castka_nebo_tecky(n("Ucetni_procento")));

    const prohlizeni::MesiceKarty k = prohlizeni::mesiceKarty(r);
    const prohlizeni::StavyKarty s = prohlizeni::Spocitej_hodnoty(k);
    pnHIM->setVisible(evidence == 3);
    lbNesledujeHIM->setVisible(evidence != 3);
    lbxHIM->clear();
    if (evidence == 3) {
        hodnota(QStringLiteral("lbHlavickaHIM"))->setText(hlavicka);
        lbxHIM->addItems(prohlizeni::radky_HIM(k, s, m_rok));
        hodnota(QStringLiteral("lbSumaOdpisu"))->setText(prohlizeni::suma_odpisu(k));
    }
    pnNeHIM->setVisible(evidence == 2);
    lbNeHIM->setVisible(evidence != 2);
    lbxNeHIM->clear();
    if (evidence == 2) {
        hodnota(QStringLiteral("lbHlavickaNeHIM"))->setText(hlavicka);
        lbxNeHIM->addItems(prohlizeni::radky_neHIM(k, s, m_rok, RadioButton1->isChecked()));
        const auto [kg, kc] = prohlizeni::soucty_neHIM(k);
        hodnota(QStringLiteral("lbSoucetKg"))->setText(kg);
        hodnota(QStringLiteral("lbSoucetKc"))->setText(kc);
    }
    pnDan->setVisible(evidence == 3);
    lbNeDan->setVisible(evidence != 3);
    if (evidence == 3) {
        hodnota(QStringLiteral("lbHlavickaDan"))->setText(hlavicka);
        hodnota(QStringLiteral("lbVstupniCenaDanova"))->setText(framework::castka_nebo_tecky(n("Vstupni_cena_danova_11")));
        hodnota(QStringLiteral("lbPovyseni"))->setText(framework::castka_nebo_tecky(n("Povyseni")));
        hodnota(QStringLiteral("lbOpravkyDanove"))->setText(framework::castka_nebo_tecky(n("Opravky_danove_11")));
        hodnota(QStringLiteral("lbRocniDanovyOdpis"))->setText(framework::castka_nebo_tecky(n("Rocni_danovy_odpis")));
        hodnota(QStringLiteral("lbDanovaSkupina"))->setText(framework::int_nebo_tecky(i("Danova_skupina")));
        // Nothing left to depreciate: no rate and no year to show.
        const bool zbyva = std::fabs(n("Vstupni_cena_danova_11") - n("Opravky_danove_11")) > 0.001;
        hodnota(QStringLiteral("lbDanoveProcento"))->setText(zbyva ? framework::castka_nebo_tecky(n("Danove_procento")) : QString());
        hodnota(QStringLiteral("lbKteryRok"))->setText(zbyva ? framework::int_nebo_tecky(i("Ktery_rok")) : QString());
        const int rokZvyseni = i("Rok_zvyseni_vstupni_ceny");
        hodnota(QStringLiteral("lbRokZvyseni"))
            ->setText(rokZvyseni != 0 ? QStringLiteral("rok zvýšení vstupní ceny:  ") + QString::number(rokZvyseni)
                                      : QString());
    }
    hodnota(QStringLiteral("lbHlavickaKarta"))->setText(hlavicka);
    lbxKarta->clear();
    for (int j = 1; j <= 12; ++j)
        lbxKarta->addItem(r.value(QStringLiteral("radek%1").arg(j)).toString());

    const prohlizeni::Varovani v = prohlizeni::varovani_cen(k.Kcs_0, n("Vstupni_cena_danova_11"));
    GroupBox4->setVisible(evidence == 3 && v.zobrazit);
    hodnota(QStringLiteral("lbUcetni"))->setText(v.ucetni);
    hodnota(QStringLiteral("lbDanova"))->setText(v.danova);
    hodnota(QStringLiteral("lbRozdil"))->setText(v.rozdil);
}

void TForm19::acOpravitExecute()
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || !m_db)
        return;
    const int tab = PageControl1->currentIndex();
    const bool ucetni = tab == 0;
    if (!ucetni && !(tab == 3 && pnDan->isVisible()))
        return;
    if (!opravaKarty()) {
        ui::information(nedostupne());
    } else {
        opravaKarty()(this, *m_db, m_tabulka, m_model->value(row, QStringLiteral("Pocitadlo")).toLongLong(), ucetni);
        m_model->reload();
        Dosad_hodnoty_do_panelu();
    }
    DBGrid1->setFocus();
}

} // namespace livestock
