#include "payroll/fixed/fixed_items_form.h"

#include "framework/base/key_filters.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/app/company_opening.h"
#include "payroll/fixed/fixed_prints.h"
#include "payroll/overview/employee_overview_form.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {
framework::TklEdit *cislo(QWidget *okno, const char *jmeno, int cislic)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QString::fromLatin1(jmeno));
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

framework::TklEdit *text(QWidget *okno, const char *jmeno, int delka)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setMaxLength(delka);
    return e;
}

QPushButton *tlacitko(QWidget *okno, const char *jmeno, const QString &popis)
{
    auto *b = new QPushButton(popis, okno);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->setAutoDefault(false);
    return b;
}

void zapniEdit(QLineEdit *e, bool zapnout)
{
    if (!zapnout)
        e->clear();
    e->setEnabled(zapnout);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, zapnout ? QApplication::palette().color(QPalette::Base)
                                       : QApplication::palette().color(QPalette::Button));
    e->setPalette(p);
}

QString textPole(const db::Record &r, const char *pole)
{
    return r.value(QString::fromLatin1(pole)).toString().trimmed();
}

QString cisloPole(const db::Record &r, const char *pole)
{
    const QVariant v = r.value(QString::fromLatin1(pole));
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

ZadaniFixni zadaniZRadku(const db::Record &r)
{
    return {cisloPole(r, "Cislo_pracovnika"),
            cisloPole(r, "Sloupec"),
            cisloPole(r, "Kcs"),
            {textPole(r, "Ucet"), cisloPole(r, "Kod_banky"), textPole(r, "Variabilni"), cisloPole(r, "Konstantni"),
             textPole(r, "Specificky")}};
}

std::vector<ui::GridColumn> sloupceMrizky(const std::vector<ui::GridColumn> &vse, const QString &prvni)
{
    std::vector<ui::GridColumn> s;
    for (const ui::GridColumn &c : vse)
        if (c.field.compare(prvni, Qt::CaseInsensitive) == 0)
            s.push_back(c);
    for (const ui::GridColumn &c : vse)
        if (c.field.compare(prvni, Qt::CaseInsensitive) != 0)
            s.push_back(c);
    return s;
}

std::vector<ui::GridColumn> sloupceSeznamu()
{
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter, vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("Cislo_pracovnika"), QStringLiteral("# prac."), 60, vpravo, false, {}},
            {QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 60, vpravo, false, {}},
            {QStringLiteral("sl_slovy"), QStringLiteral("Sloupec slovy"), 200, vlevo, false, {}},
            {QStringLiteral("Kcs"), QStringLiteral("Kč"), 80, vpravo, false, {}},
            {QStringLiteral("jmeno"), QStringLiteral("Jméno"), 220, vlevo, false, {}}};
}
} // namespace

// ---- EditorFixni

EditorFixni::EditorFixni(const QString &jmeno, bool sCislem, const Popisky &p, QWidget *parent)
    : QDialog(parent), m_sCislem(sCislem), m_popisky(p)
{
    setObjectName(jmeno);
    setWindowTitle(QStringLiteral("Fixní položka"));
    edSloupec = cislo(this, "edSloupec", 2);
    edKcs = text(this, "edKcs", 6);
    // Digits only; a minus leads the amount of a column that takes negative values.
    framework::filtrujKlavesy(edKcs, [this](QChar &key, const QString &t) {
        framework::filtr_cislo(key, t, m_minus ? 1 : 2, 6);
    });
    edUcet = text(this, "edUcet", 20);
    edKod = cislo(this, "edKod", 4);
    edVS = text(this, "edVS", 10);
    edKS = cislo(this, "edKS", 4);
    edSS = text(this, "edSS", 10);
    lbCo = new QLabel(this);
    lbCo->setObjectName(QStringLiteral("lbCo"));

    auto *formular = new QFormLayout;
    m_hlavicka = formular;
    formular->addRow(p.sloupec, edSloupec);
    formular->addRow(QString(), lbCo);
    formular->addRow(p.kcs, edKcs);

    m_banka = new QGroupBox(QStringLiteral("Bankovní spojení pro odeslání platby"), this);
    auto *banka = new QFormLayout(m_banka);
    banka->addRow(QStringLiteral("Účet"), edUcet);
    banka->addRow(p.kod, edKod);
    banka->addRow(p.vs, edVS);
    banka->addRow(p.ks, edKS);
    banka->addRow(p.ss, edSS);
    auto *poznamka = new QLabel(this);
    poznamka->setObjectName(QStringLiteral("lbPoznamka"));
    banka->addRow(poznamka);

    auto *archiv = new QGroupBox(p.archiv, this);
    auto *archivLayout = new QVBoxLayout(archiv);
    lbArchiv = new QListWidget(archiv);
    lbArchiv->setObjectName(QStringLiteral("lbArchiv"));
    lbArchiv->setFont(QFont(QStringLiteral("Courier New")));
    btArchivuj = tlacitko(this, "btArchivuj", QStringLiteral("Archivuj"));
    btDosad = tlacitko(this, "btDosad", QStringLiteral("Dosaď"));
    btSmazatVse = tlacitko(this, "btSmazatVse", QStringLiteral("Smazat vše"));
    btDosad->setEnabled(false);
    auto *archivTlacitka = new QHBoxLayout;
    archivTlacitka->addWidget(btArchivuj);
    archivTlacitka->addWidget(btDosad);
    archivTlacitka->addWidget(btSmazatVse);
    archivLayout->addWidget(lbArchiv);
    archivLayout->addLayout(archivTlacitka);

    auto *struktura = new QGroupBox(p.struktura, this);
    auto *strukturaLayout = new QVBoxLayout(struktura);
    lbStruktura = new QListWidget(struktura);
    lbStruktura->setObjectName(QStringLiteral("lbStruktura"));
    strukturaLayout->addWidget(lbStruktura);

    auto *vlevo = new QVBoxLayout;
    vlevo->addLayout(formular);
    vlevo->addWidget(m_banka);
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(struktura);
    vpravo->addWidget(archiv);
    auto *obsah = new QHBoxLayout;
    obsah->addLayout(vlevo);
    obsah->addLayout(vpravo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(obsah);
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"),
                                           QKeySequence(Qt::CTRL | Qt::Key_S));
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(btArchivuj, &QPushButton::clicked, this, [this] { acArchivujExecute(); });
    connect(btDosad, &QPushButton::clicked, this, [this] { acDosadExecute(); });
    connect(btSmazatVse, &QPushButton::clicked, this, [this] { acSmazatVseExecute(); });
    connect(edSloupec, &QLineEdit::editingFinished, this, [this] { sloupecOpusten(); });
    resize(760, 460);
}

void EditorFixni::priprav(const ModulyFixnich &m, const SeznamyMezd &sloupce, const ZadaniFixni &z)
{
    setResult(QDialog::Rejected); // a window kept for the run starts each use undecided
    framework::vzhled(this);
    m_moduly = m;
    m_sloupce = &sloupce;
    findChild<QLabel *>(QStringLiteral("lbPoznamka"))
        ->setText(QStringLiteral("( týká se pouze sloupců %1 až %2 )").arg(m.s10a).arg(m.s10b));
    lbStruktura->clear();
    lbStruktura->addItems(Napln_listbox_na_form12(m, sloupce));
    zadaniDoEditu(z);
    sloupecOpusten();
    // Loaded bank data of a deduction stay; sloupecOpusten empties only the locked edits.
    if (maBankovniSpojeni(m, z.sloupec.toInt()))
        zadaniDoEditu(z);
    edSloupec->setFocus();
}

void EditorFixni::zadaniDoEditu(const ZadaniFixni &z)
{
    if (edCislo)
        edCislo->setText(z.cislo);
    edSloupec->setText(z.sloupec);
    edKcs->setText(z.kcs);
    edUcet->setText(z.banka.ucet);
    edKod->setText(z.banka.kod);
    edVS->setText(z.banka.variabilni);
    edKS->setText(z.banka.konstantni);
    edSS->setText(z.banka.specificky);
}

void EditorFixni::sloupecOpusten()
{
    const QString t = edSloupec->text().trimmed();
    const int sloupec = t.toInt();
    const bool banka = maBankovniSpojeni(m_moduly, sloupec);
    for (QLineEdit *e : {static_cast<QLineEdit *>(edUcet), static_cast<QLineEdit *>(edKod), static_cast<QLineEdit *>(edVS),
                         static_cast<QLineEdit *>(edKS), static_cast<QLineEdit *>(edSS)})
        zapniEdit(e, banka);
    const QString nazev = (t.isEmpty() || !m_sloupce) ? QString() : m_sloupce->sloupec_slovy(sloupec);
    lbCo->setText(nazev);
    m_minus = povolenMinus(nazev);
}

ZadaniFixni EditorFixni::collect() const
{
    // Code 0 (the employee-list editor shows "0000" for none) is no bank code.
    const QString kod = edKod->text().trimmed().toInt() == 0 ? QString() : edKod->text();
    return {edCislo ? edCislo->text() : QString(),
            edSloupec->text(),
            edKcs->text(),
            {edUcet->text(), kod, edVS->text(), edKS->text(), edSS->text()}};
}

void EditorFixni::acUlozitExecute()
{
    if (!m_sloupce)
        return;
    const ChybaFixni c = kontrola_fixni(m_moduly, collect(), m_sCislem, m_popisky.chybaBanky, *m_sloupce);
    if (c) {
        ui::information(c.zprava);
        QLineEdit *pole = c.pole == PoleFixni::Cislo     ? static_cast<QLineEdit *>(edCislo)
                          : c.pole == PoleFixni::Sloupec ? static_cast<QLineEdit *>(edSloupec)
                          : c.pole == PoleFixni::Kcs     ? static_cast<QLineEdit *>(edKcs)
                                                         : static_cast<QLineEdit *>(edUcet);
        if (pole)
            pole->setFocus();
        return;
    }
    accept();
}

void EditorFixni::acArchivujExecute()
{
    lbArchiv->addItem(radekArchivu(collect().banka));
    btDosad->setEnabled(true);
}

void EditorFixni::acDosadExecute()
{
    QListWidgetItem *radek = lbArchiv->currentItem();
    if (!radek || !radek->isSelected()) {
        ui::information(QStringLiteral("Neoznačili jste v archivu žádnou položku."));
        return;
    }
    ZadaniFixni z = collect();
    z.banka = zArchivu(radek->text());
    zadaniDoEditu(z);
}

void EditorFixni::acSmazatVseExecute()
{
    lbArchiv->clear();
    if (m_popisky.smazatVseZakazeDosad)
        btDosad->setEnabled(false);
}

// ---- TForm12

TForm12::TForm12(QWidget *parent)
    : EditorFixni(QStringLiteral("Form12"), true,
                  {QStringLiteral("Sloupec VL"), QStringLiteral("Částka v Kč"), QStringLiteral("Kód banky"),
                   QStringLiteral("VS"), QStringLiteral("KS"), QStringLiteral("SS"),
                   QStringLiteral("Dočasný pomocný archiv bankovních účtů"), QStringLiteral("Struktura"),
                   chybaBankyForm12(), true},
                  parent)
{
    edCislo = cislo(this, "edCislo", 6);
    lbKdo = new QLabel(this);
    lbKdo->setObjectName(QStringLiteral("lbKdo"));
    auto *acSeznam = framework::pridejAkci(this, QStringLiteral("acSeznam"), QStringLiteral("..."));
    auto *radek = new QHBoxLayout;
    radek->addWidget(edCislo);
    radek->addWidget(framework::tlacitkoAkce(acSeznam, this, QStringLiteral("btSeznam")));
    auto *formular = static_cast<QFormLayout *>(m_hlavicka);
    formular->insertRow(0, QStringLiteral("Číslo pracovníka"), radek);
    formular->insertRow(1, QString(), lbKdo);
    // Enter walks the item from the employee number down to the bank data.
    const QWidget *poradi[] = {edCislo, edSloupec, edKcs, edUcet, edKod, edVS, edKS, edSS};
    for (std::size_t i = 1; i < std::size(poradi); ++i)
        setTabOrder(const_cast<QWidget *>(poradi[i - 1]), const_cast<QWidget *>(poradi[i]));
    connect(edCislo, &QLineEdit::editingFinished, this, [this] { framework::guarded([this] { cisloOpusteno(); }); });
    connect(acSeznam, &QAction::triggered, this, [this] { framework::guarded([this] { acSeznamExecute(); }); });
}

void TForm12::load(db::Database &mzdy, const QString &dirMzdy, const QString &firma, const ModulyFixnich &m, const SeznamyMezd &sloupce,
                   const ZadaniFixni &z, const QString &kdo)
{
    m_db = &mzdy;
    m_dirMzdy = dirMzdy;
    setWindowTitle(QStringLiteral("Fixní položka ") + firma);
    priprav(m, sloupce, z);
    lbKdo->setText(kdo);
    edCislo->setFocus();
}

void TForm12::cisloOpusteno()
{
    if (!m_db)
        return;
    const int cislo = edCislo->text().trimmed().toInt();
    const QString jmeno = jmenoPracovnika(*m_db, cislo);
    // A found name loses its two leading blanks; the missing card's text keeps them.
    lbKdo->setText(jmeno == jmenoPracovnika(std::map<int, QString>{}, cislo) ? jmeno : jmeno.mid(2));
}

void TForm12::acSeznamExecute()
{
    if (m_db) {
        TForm114 seznam(this);
        seznam.Zobrazit_seznam_pracovniku(m_dirMzdy);
    }
}

// ---- TForm13

TForm13::TForm13(QWidget *parent)
    : EditorFixni(QStringLiteral("Form13"), false,
                  {QStringLiteral("Sloupec"), QStringLiteral("Kč"), QStringLiteral("Banka"),
                   QStringLiteral("Variabilní symbol"), QStringLiteral("Konstantní symbol"),
                   QStringLiteral("Specifický symbol"),
                   QStringLiteral("Archiv\nbankovní účet          kód  variabilní konst. specifický"),
                   QStringLiteral("Struktura dávek a srážek"), chybaBankyForm13(), false},
                  parent)
{
}

void TForm13::load(int cislo, const QString &prijmeni, const QString &jmeno, const ModulyFixnich &m,
                   const SeznamyMezd &sloupce, const ZadaniFixni &z)
{
    setWindowTitle(QStringLiteral("Fixní položka pro pracovníka č. %1 - %2 %3").arg(cislo).arg(prijmeni, jmeno));
    priprav(m, sloupce, z);
    edKod->setText(QStringLiteral("%1").arg(z.banka.kod.toInt(), 4, 10, QLatin1Char('0')));
}

void TForm13::zadaniDoEditu(const ZadaniFixni &z)
{
    EditorFixni::zadaniDoEditu(z);
    edKod->setText(QStringLiteral("%1").arg(z.banka.kod.toInt(), 4, 10, QLatin1Char('0')));
}

QString odmitnutiFixnich(const ModulyFixnich &m, bool pridat)
{
    if (pridat && m.nicNedefinovano())
        return QStringLiteral("Fixní položky nelze zadávat - není definován modul 5 ani modul 10 ani modul 13.");
    if (!pridat && m.d5a == 0 && m.s10a == 0)
        return QStringLiteral("Fixní položky nelze zadávat - není definován modul 5 ani modul 10.");
    return {};
}

qint64 upravFixniPracovnika(TForm13 &okno, db::Database &mzdy, const ModulyFixnich &m, const SeznamyMezd &sloupce,
                            int cislo, const QString &prijmeni, const QString &jmeno, qint64 pocitadlo)
{
    if (const QString c = odmitnutiFixnich(m, pocitadlo == 0); !c.isEmpty()) {
        ui::information(c);
        return 0;
    }
    ZadaniFixni z{QString::number(cislo), {}, {}, {}};
    if (pocitadlo != 0) {
        const auto r = mzdy.select(QStringLiteral("SELECT * FROM Fixni WHERE Pocitadlo = :P"),
                                   {{QStringLiteral("P"), pocitadlo}});
        if (r.empty())
            return 0;
        z = zadaniZRadku(r.front());
    }
    okno.load(cislo, prijmeni, jmeno, m, sloupce, z);
    if (ui::execDialog(okno) != QDialog::Accepted)
        return 0;
    ZadaniFixni ulozit = okno.collect();
    ulozit.cislo = QString::number(cislo);
    const io::Result<qint64> r = uloz_fixni(mzdy, pocitadlo, ulozit, m);
    if (!r) {
        ui::error(r.error());
        return 0;
    }
    return r.value();
}

// ---- TForm75

TForm75::TForm75(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form75"));
    m_model = new ui::TableModel(
        {{QStringLiteral("Cislo_pracovnika"), QStringLiteral("# prac."), 60, {}, {}, true},
         {QStringLiteral("Sloupec"), QStringLiteral("sloupec"), 60, {}, {}, true},
         {QStringLiteral("Kcs"), QStringLiteral("Kč"), 80, QStringLiteral("0")},
         {QStringLiteral("mezera"), QStringLiteral(" "), 10, {}, {}, true, [](const db::Record &) { return QVariant(); }},
         {QStringLiteral("sl_slovy"), QStringLiteral("sloupec slovy"), 200, {}, {}, true,
          [this](const db::Record &r) -> QVariant {
              return m_sloupce ? m_sloupce->sloupec_slovy(r.value(QStringLiteral("Sloupec")).toInt()) : QString();
          }},
         {QStringLiteral("jmeno"), QStringLiteral("jméno"), 220, {}, {}, true,
          [this](const db::Record &r) -> QVariant {
              return jmenoPracovnika(m_jmena, r.value(QStringLiteral("Cislo_pracovnika")).toInt());
          }}},
        this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::editableOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::DoubleClicked);
    cbTrideni = new QComboBox(this);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    cbTrideni->addItems({QStringLiteral("sloupec - pracovník"), QStringLiteral("pracovník - sloupec")});
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Opravovat lze pouze sloupec Kč."), this));
    horni->addStretch();
    horni->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    horni->addWidget(cbTrideni);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(DBGrid1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(m_model, &ui::TableModel::writeFailed, this, [](const QString &zprava) { ui::error(zprava); });
    connect(cbTrideni, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_cursor) {
            m_cursor->setIndex(i == 0 ? QStringLiteral("By_Sloupec") : QStringLiteral("By_Cislo"));
            m_model->reload();
        }
    });
    resize(700, 480);
}

TForm75::~TForm75()
{
    zavri();
}

void TForm75::otevri(const QString &dirMzdy, const QString &firma, const QString &index, const SeznamyMezd &sloupce)
{
    setWindowTitle(QStringLiteral("Oprava korun u fixních položek - ") + firma);
    framework::vzhled(this);
    m_model->clear();
    m_cursor.reset();
    m_db = std::make_unique<db::Database>(dirMzdy);
    m_sloupce = &sloupce;
    m_jmena = jmena_pracovniku(*m_db);
    m_cursor = std::make_unique<db::Cursor>(*m_db, QStringLiteral("Fixni"), index);
    {
        const QSignalBlocker b(cbTrideni);
        cbTrideni->setCurrentIndex(index.compare(QStringLiteral("By_Cislo"), Qt::CaseInsensitive) == 0 ? 1 : 0);
    }
    m_model->setCursor(m_cursor.get());
    m_model->setEditable(true);
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    DBGrid1->setFocus();
}

void TForm75::zavri()
{
    m_model->clear();
    m_cursor.reset();
    m_db.reset();
}

void TForm75::done(int r)
{
    // An amount still being typed is stored before the table closes.
    if (QWidget *f = DBGrid1->focusWidget(); f && f != DBGrid1)
        DBGrid1->setFocus();
    zavri();
    QDialog::done(r);
}

// ---- TForm11

TForm11::TForm11(QWidget *parent)
    : SeznamRegistru(QStringLiteral("Form11"), QStringLiteral("Fixní položky"),
                     {{QStringLiteral("Cislo_pracovnika"), QStringLiteral("# prac."), 60, QStringLiteral("0")},
                      {QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 60, QStringLiteral("0")},
                      {QStringLiteral("sl_slovy"), QStringLiteral("Sloupec slovy"), 200, {}, {}, false,
                       [this](const db::Record &r) -> QVariant {
                           return m_sloupce.sloupec_slovy(r.value(QStringLiteral("Sloupec")).toInt());
                       }},
                      {QStringLiteral("Kcs"), QStringLiteral("Kč"), 80, QStringLiteral("#,##0")},
                      {QStringLiteral("jmeno"), QStringLiteral("Jméno"), 220, {}, {}, false,
                       [this](const db::Record &r) -> QVariant {
                           return jmenoPracovnika(m_jmena, r.value(QStringLiteral("Cislo_pracovnika")).toInt());
                       }}},
                     parent)
{
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_Insert);
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"),
                                     QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acOpravaKorun = framework::pridejAkci(this, QStringLiteral("acOpravaKorun"), QStringLiteral("Hromadná oprava korun"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"),
                                     QKeySequence(Qt::CTRL | Qt::Key_P));
    acKam = framework::pridejAkci(this, QStringLiteral("acKam"), QStringLiteral("Kam odeslat peníze"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    cbTrideni = new QComboBox(this);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    cbTrideni->addItems({QStringLiteral("sloupec, pracovník"), QStringLiteral("pracovník, sloupec")});

    edOd = cislo(this, "edOd", 6);
    edDo = cislo(this, "edDo", 6);
    edPridejSloupec = cislo(this, "edPridejSloupec", 2);
    btPridej = tlacitko(this, "btPridej", QStringLiteral("Přidej"));
    edProSloupec = cislo(this, "edProSloupec", 2);
    btVynuluj = tlacitko(this, "btVynuluj", QStringLiteral("Vynuluj koruny"));
    btSmaz = tlacitko(this, "btSmaz", QStringLiteral("Smaž záznam"));
    lbCekejte = new QLabel(QStringLiteral("Čekejte prosím..."), this);
    lbCekejte->setObjectName(QStringLiteral("lbCekejte"));
    lbCekejte->hide();

    m_sumy = new ui::TableModel({{QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 60, QStringLiteral("0")},
                                 {QStringLiteral("SQL_Kcs"), QStringLiteral("Celkem Kč"), 100, QStringLiteral("#,##0")}},
                                this);
    DBGridSumy = framework::mrizkaRegistru(this, m_sumy);
    DBGridSumy->setObjectName(QStringLiteral("DBGridSumy"));
    DBGridSumy->removeEventFilter(this);

    auto *pridani = new QHBoxLayout;
    pridani->addWidget(new QLabel(QStringLiteral("Hromadně pracovníkům od"), this));
    pridani->addWidget(edOd);
    pridani->addWidget(new QLabel(QStringLiteral("do"), this));
    pridani->addWidget(edDo);
    pridani->addWidget(new QLabel(QStringLiteral("přidej sloupec"), this));
    pridani->addWidget(edPridejSloupec);
    pridani->addWidget(btPridej);
    auto *sloupec = new QHBoxLayout;
    sloupec->addWidget(new QLabel(QStringLiteral("Pro sloupec"), this));
    sloupec->addWidget(edProSloupec);
    sloupec->addWidget(btVynuluj);
    sloupec->addWidget(btSmaz);
    sloupec->addWidget(lbCekejte);
    sloupec->addStretch();
    auto *trideni = new QHBoxLayout;
    trideni->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    trideni->addWidget(cbTrideni);
    trideni->addStretch();
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(new QLabel(QStringLiteral("Sumarizace"), this));
    vpravo->addWidget(DBGridSumy);
    auto *mrizky = new QHBoxLayout;
    mrizky->addWidget(DBGrid1, 3);
    mrizky->addLayout(vpravo, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(framework::radekTlacitek(this, {acPridat, acUpravit, acSmazat, acOpravaKorun, acNahled, acKam, acZpet}));
    layout->addLayout(trideni);
    layout->addLayout(mrizky);
    layout->addLayout(pridani);
    layout->addLayout(sloupec);
    resize(900, 560);

    const std::pair<QAction *, void (TForm11::*)()> obsluhy[] = {
        {acPridat, &TForm11::acPridatExecute}, {acUpravit, &TForm11::acUpravitExecute},
        {acSmazat, &TForm11::acSmazatExecute}, {acOpravaKorun, &TForm11::acOpravaKorunExecute},
        {acNahled, &TForm11::acNahledExecute}, {acKam, &TForm11::acKamExecute}};
    for (const auto &[a, obsluha] : obsluhy)
        connect(a, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(btPridej, &QPushButton::clicked, this, [this] { framework::guarded([this] { btPridejClick(); }); });
    connect(btVynuluj, &QPushButton::clicked, this, [this] { framework::guarded([this] { btVynulujClick(); }); });
    connect(btSmaz, &QPushButton::clicked, this, [this] { framework::guarded([this] { btSmazClick(); }); });
    connect(edPridejSloupec, &QLineEdit::textChanged, this, [this](const QString &t) { btPridej->setEnabled(!t.isEmpty()); });
    connect(edProSloupec, &QLineEdit::textChanged, this, [this](const QString &t) {
        btVynuluj->setEnabled(!t.isEmpty());
        btSmaz->setEnabled(!t.isEmpty());
    });
    connect(cbTrideni, &QComboBox::currentIndexChanged, this, [this](int i) { trideniZmeneno(i); });
    btPridej->setEnabled(false);
    btVynuluj->setEnabled(false);
    btSmaz->setEnabled(false);
    napoj(acUpravit, acSmazat, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    nastavAkce();
}

void TForm11::otevri(const StavMezd &stav)
{
    m_dirMzdy = stav.dir_mzdy();
    otevriSlozku(m_dirMzdy);
    m_moduly = ModulyFixnich::z(stav.rid_mzdy);
    m_sloupce = stav.seznamy;
    m_rok = stav.firma.rok;
    m_firma = stav.firma.nazev;
    m_hlavicka = stav.firma.hlavicka;
    m_jmena = jmena_pracovniku(*m_db);
    naPrvniMisto(QStringLiteral("Sloupec"));
    nacti();
    Sumarizace();
}

QString TForm11::dotaz() const
{
    switch (m_index) {
    case 1:
        return QStringLiteral("SELECT * FROM Fixni ORDER BY Sloupec, Cislo_pracovnika, Pocitadlo");
    case 2:
        return QStringLiteral("SELECT * FROM Fixni ORDER BY Cislo_pracovnika, Sloupec, Pocitadlo");
    default:
        return QStringLiteral("SELECT * FROM Fixni ORDER BY Pocitadlo");
    }
}

void TForm11::nastavAkce()
{
    acUpravit->setEnabled(maRadky());
    acSmazat->setEnabled(maRadky());
    acKam->setEnabled(maRadky());
}

void TForm11::showEvent(QShowEvent *event)
{
    {
        const QSignalBlocker b(cbTrideni);
        cbTrideni->setCurrentIndex(0);
    }
    SeznamRegistru::showEvent(event);
}

void TForm11::naPrvniMisto(const QString &pole)
{
    DBGrid1->setColumns(sloupceMrizky(sloupceSeznamu(), pole));
}

void TForm11::trideniZmeneno(int i)
{
    m_index = i == 0 ? 1 : 2;
    const qint64 p = aktualniPocitadlo();
    naPrvniMisto(i == 0 ? QStringLiteral("Sloupec") : QStringLiteral("Cislo_pracovnika"));
    nacti(p);
}

void TForm11::Sumarizace()
{
    if (m_db)
        m_sumy->setQuery(*m_db, dotazSumarizace());
}

TForm12 *TForm11::editor()
{
    if (!m_editor)
        m_editor = new TForm12(this);
    return m_editor;
}

TForm75 *TForm11::opravaKorun()
{
    if (!m_oprava)
        m_oprava = new TForm75(this);
    return m_oprava;
}

void TForm11::uprav(qint64 pocitadlo, const ZadaniFixni &z, const QString &kdo)
{
    editor()->load(*m_db, m_dirMzdy, m_hlavicka, m_moduly, m_sloupce, z, kdo);
    upravEditorem(*editor(), [&] { return uloz_fixni(*m_db, pocitadlo, editor()->collect(), m_moduly); });
    Sumarizace();
}

void TForm11::acPridatExecute()
{
    if (m_db)
        uprav(0, {}, QString());
}

void TForm11::acUpravitExecute()
{
    if (!m_db || !maRadky())
        return;
    const db::Record r = aktualni();
    uprav(aktualniPocitadlo(), zadaniZRadku(r),
          jmenoPracovnika(m_jmena, r.value(QStringLiteral("Cislo_pracovnika")).toInt()).mid(2));
}

void TForm11::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Opravdu chcete smazat označenou položku?"), QStringLiteral("Smazání fixní položky"),
                 [](db::Database &d, qint64 p) { return smaz_fixni(d, p); });
    Sumarizace();
}

void TForm11::acOpravaKorunExecute()
{
    if (!m_db)
        return;
    const qint64 p = aktualniPocitadlo();
    opravaKorun()->otevri(m_dirMzdy, m_hlavicka, m_index == 2 ? QStringLiteral("By_Cislo") : QStringLiteral("By_Sloupec"),
                          m_sloupce);
    ui::execDialog(*opravaKorun());
    opravaKorun()->zavri();
    nacti(p);
    Sumarizace();
    DBGrid1->setFocus();
}

void TForm11::acNahledExecute()
{
    if (m_db)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniFixniPolozky(*m_db, m_rok, m_firma); });
}

void TForm11::acKamExecute()
{
    if (maRadky())
        ui::information(kam_odeslat(aktualni()), QStringLiteral("Kam odeslat peníze"));
}

void TForm11::poHromadne(const io::Result<int> &r, framework::TklEdit *edit, const std::function<QString(int)> &zprava)
{
    lbCekejte->hide();
    if (!r) {
        ui::information(r.error());
        edit->setFocus();
        return;
    }
    nacti();
    Sumarizace();
    ui::information(zprava(r.value()));
    DBGrid1->setFocus();
}

void TForm11::btPridejClick()
{
    if (!m_db)
        return;
    const int sloupec = edPridejSloupec->text().toInt();
    if (const QString c = kontrola_hromadneho_sloupce(m_moduly, sloupec); !c.isEmpty()) {
        ui::information(c);
        edPridejSloupec->setFocus();
        return;
    }
    btPridej->setEnabled(false);
    lbCekejte->show();
    lbCekejte->repaint();
    const io::Result<int> r = hromadne_pridej(*m_db, m_moduly, sloupec, edOd->text(), edDo->text());
    if (r) {
        edOd->clear();
        edDo->clear();
        edPridejSloupec->clear();
    } else {
        btPridej->setEnabled(true);
    }
    poHromadne(r, edPridejSloupec, [sloupec](int n) { return zpravaPridani(sloupec, n); });
}

void TForm11::btVynulujClick()
{
    if (!m_db)
        return;
    const int sloupec = edProSloupec->text().toInt();
    if (const QString c = kontrola_hromadneho_sloupce(m_moduly, sloupec); !c.isEmpty()) {
        ui::information(c);
        edProSloupec->setFocus();
        return;
    }
    btVynuluj->setEnabled(false);
    lbCekejte->show();
    lbCekejte->repaint();
    const io::Result<int> r = hromadne_vynuluj(*m_db, m_moduly, sloupec);
    if (r)
        edProSloupec->clear();
    else
        btVynuluj->setEnabled(true);
    poHromadne(r, edProSloupec, [sloupec](int n) { return zpravaVynulovani(sloupec, n); });
}

void TForm11::btSmazClick()
{
    if (!m_db)
        return;
    const int sloupec = edProSloupec->text().toInt();
    if (const QString c = kontrola_hromadneho_sloupce(m_moduly, sloupec); !c.isEmpty()) {
        ui::information(c);
        edProSloupec->setFocus();
        return;
    }
    if (!framework::dotaz(QStringLiteral("Opravdu chcete vypustit všechny položky ze sloupce %1?\n\n(Vypuštěním zrušíte "
                                         "všechny hodnoty včetně bankovního spojení).")
                              .arg(sloupec)))
        return;
    btSmaz->setEnabled(false);
    lbCekejte->show();
    lbCekejte->repaint();
    const io::Result<int> r = hromadne_smaz(*m_db, m_moduly, sloupec);
    if (r)
        edProSloupec->clear();
    else
        btSmaz->setEnabled(true);
    poHromadne(r, edProSloupec, [sloupec](int n) { return zpravaVypusteni(sloupec, n); });
}

} // namespace payroll
