/*
 * Lets the user pick an employee in a filtered grid and fills document fields from the card.
 * otevri() opens the payroll database and loads the list; after that the filter buttons and the
 * sort box reload it while trying to keep the current employee. A row change or a model reset
 * leads to zKarty(), which writes the fields taken from the card. The preview collects the field
 * texts by name, and the tab in front decides which document is built.
 */
#include "service/payroll/documents_form.h"

#include "framework/forms/edittypes.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "payroll/services/employee_filter.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace service {

namespace {
using Pole = std::vector<std::pair<const char *, const char *>>;

QPushButton *tlacitko(const QString &text, QWidget *parent, const char *jmeno)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

// A field of the current card; none without one.
QVariant hodnota(const db::Record &k, const QString &pole)
{
    // The record is empty when no row is current. The null QVariant then reads as an empty text, a
    // zero or an invalid date, so callers can convert it without a check.
    return k.contains(pole) ? k.value(pole) : QVariant();
}

QString datum(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? framework::edit::formatDate(d) : QString();
}
} // namespace

// The fields have to exist before the signals are connected at the end: zKarty() takes them from
// m_pole with at(), which throws for a missing name.
TForm62::TForm62(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form62"));
    setWindowTitle(QStringLiteral("Tisk základních dokumentů"));

    m_filtr = new QLineEdit(this);
    m_filtr->setObjectName(QStringLiteral("scFiltr"));
    m_filtr->setMinimumWidth(140);
    auto *filtrovat = tlacitko(QStringLiteral("Filtrovat"), this, "btFiltrovat");
    auto *vse = tlacitko(QStringLiteral("Vše"), this, "btVse");
    m_trideni = new QComboBox(this);
    m_trideni->setObjectName(QStringLiteral("scTrideni"));
    // The position in this list is passed on as the sort order, so the entries must stay in the
    // order payroll::Filtruj_osobni_karty() expects.
    m_trideni->addItems({QStringLiteral("číslo pracovníka"), QStringLiteral("příjmení a jméno"),
                         QStringLiteral("jméno a příjmení"), QStringLiteral("datum narození")});

    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    m_model = new ui::TableModel({{QStringLiteral("Cislo"), QStringLiteral("číslo"), 60, {}, vpravo},
                                  {QStringLiteral("Prijmeni"), QStringLiteral("příjmení"), 160},
                                  {QStringLiteral("Jmeno"), QStringLiteral("jméno"), 110},
                                  {QStringLiteral("narozen"), QStringLiteral("narozen"), 90, {}, vpravo}},
                                 this);
    m_grid = new ui::DataGrid(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setOptions(ui::DataGrid::readOnlyOptions());
    m_grid->setSourceModel(m_model);
    // Employees who have left are drawn in red.
    m_grid->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        // pomer_do is not a grid column, so the query has to deliver it. The red is set after the
        // common row painting, so that it has the last word.
        if (m_model->value(cell.row, QStringLiteral("pomer_do")).toDate().isValid())
            cell.option.palette.setColor(QPalette::Text, Qt::red);
    });

    // The last list names the fields where a typed comma turns into a full stop: dates here, and
    // on the salary tab also class, step, workload and per cent.
    QWidget *spolecne = skupina(this,
                                Pole{{"Edit11", "pan / paní"}, {"Edit12", "trvalé bydliště"},
                                     {"Edit13", "datum narození"}, {"Edit14", "rodné číslo"}, {"Edit15", "číslo OP"},
                                     {"Edit16", "organizace"}, {"Edit17", "zastoupená"}, {"Edit18", "v <obci> dne"}},
                                {"Edit13", "Edit18"});

    // The tab order is tied to btNahledClick(), which picks the document by tab index 0 to 3. A
    // tab added or moved here needs the same change there.
    m_zalozky = new QTabWidget(this);
    m_zalozky->setObjectName(QStringLiteral("PageControl1"));
    m_zalozky->addTab(skupina(m_zalozky,
                              Pole{{"Edit21", "zaměstnanec nastoupí do práce dne"}, {"Edit22", "jako (profese)"},
                                   {"Edit23", "pracovní poměr bude sjednán na dobu"}, {"Edit24", "zkušební doba"},
                                   {"Edit25", "místo výkonu práce"}, {"Edit26", "další ujednání"}, {"Edit27", ""}},
                              {"Edit21"}),
                      QStringLiteral("Pracovní smlouva"));
    m_zalozky->addTab(skupina(m_zalozky,
                              Pole{{"Edit31", "zaměstnanec bude vykonávat od"}, {"Edit32", "do"},
                                   {"Edit33", "tyto práce"}, {"Edit34", "sjednaný rozsah práce (v hodinách)"},
                                   {"Edit35", "sjednává se odměna ve výši"}, {"Edit36", "další ujednání"},
                                   {"Edit37", "zaměstnanec žádá o zaslání odměny na účet č."}},
                              {"Edit31", "Edit32"}),
                      QStringLiteral("Dohoda o pracovní činnosti"));
    m_zalozky->addTab(skupina(m_zalozky,
                              Pole{{"Edit41", "vymezení pracovního úkolu"}, {"Edit42", "zaměstnanec bude vykonávat od"},
                                   {"Edit43", "do"}, {"Edit44", "rozsah práce (hodiny)"}, {"Edit45", "odměna ve výši"},
                                   {"Edit46", "Kč    bude vyplacena dne"}, {"Edit47", "další ujednání"},
                                   {"Edit48", "zaměstnanec žádá o zaslání odměny na účet č."}},
                              {"Edit42", "Edit43", "Edit46"}),
                      QStringLiteral("Dohoda o provedení práce"));
    m_zalozky->addTab(skupina(m_zalozky,
                              Pole{{"Edit51", "s účinností od"}, {"Edit52", "platová třída"}, {"Edit53", "platový stupeň"},
                                   {"Edit54", "pracovní úvazek"}, {"Edit55", "to je procent"},
                                   {"Edit56", "postup do vyššího platového stupně ke dni"},
                                   {"Edit57", "Poznámka - bližší rozpis:"}, {"Edit58", ""}},
                              {"Edit51", "Edit52", "Edit53", "Edit54", "Edit55", "Edit56"}),
                      QStringLiteral("Platový výměr"));

    auto *nahled = tlacitko(QStringLiteral("Náhled"), this, "btNahled");
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("Jméno nebo příjmení"), this));
    filtr->addWidget(m_filtr, 1);
    filtr->addWidget(filtrovat);
    filtr->addWidget(vse);
    filtr->addWidget(m_trideni);
    auto *vlevo = new QVBoxLayout;
    vlevo->addLayout(filtr);
    vlevo->addWidget(m_grid, 1);
    auto *vpravoSloupec = new QVBoxLayout;
    vpravoSloupec->addWidget(spolecne);
    vpravoSloupec->addWidget(m_zalozky, 1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(nahled);
    tlacitka->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    vpravoSloupec->addLayout(tlacitka);
    auto *hlavni = new QHBoxLayout(this);
    hlavni->addLayout(vlevo, 1);
    hlavni->addLayout(vpravoSloupec, 1);
    resize(1160, 600);

    connect(filtrovat, &QPushButton::clicked, this, [this] { framework::guarded([this] { btFiltrovatClick(); }); });
    connect(vse, &QPushButton::clicked, this, [this] { framework::guarded([this] { btVseClick(); }); });
    // activated comes only from a choice by the user, so setCurrentIndex(0) in otevri() does not
    // start an extra reload.
    connect(m_trideni, &QComboBox::activated, this, [this] { framework::guarded([this] { scTrideniChange(); }); });
    connect(nahled, &QPushButton::clicked, this, [this] { framework::guarded([this] { btNahledClick(); }); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { zKarty(); });
    // Qt clears the current row on a model reset without emitting currentRowChanged. Without this
    // second connection the fields could keep the data of an employee no longer listed.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { zKarty(); });
}

TForm62::~TForm62() = default;

// Builds one group with label and field side by side and enters each field in m_pole under its
// object name. Names must differ across all groups, since a repeated one would replace the earlier
// field in the map. The widgets belong to the returned group, and the group to parent.
QWidget *TForm62::skupina(QWidget *parent, const Pole &pole, std::initializer_list<const char *> cisla)
{
    auto *w = new QWidget(parent);
    auto *g = new QGridLayout(w);
    int radek = 0;
    for (const auto &[jmeno, popis] : pole) {
        const QString n = QString::fromLatin1(jmeno);
        auto *e = new framework::TklEdit(w);
        e->setObjectName(n);
        auto *l = new QLabel(QString::fromUtf8(popis), w);
        l->setTextFormat(Qt::PlainText); // "v <obci> dne" is no markup
        g->addWidget(l, radek, 0);
        g->addWidget(e, radek++, 1);
        m_pole[n] = e;
        // textEdited fires on typing but not on setText(), so the handler does not call itself,
        // and values filled from the card pass unchanged.
        if (std::find_if(cisla.begin(), cisla.end(), [&](const char *c) { return n == QLatin1String(c); }) != cisla.end())
            connect(e, &QLineEdit::textEdited, e, [e](const QString &text) {
                if (!text.contains(QLatin1Char(',')))
                    return;
                // setText() moves the cursor to the end. The replacement keeps the length, so the
                // old position still fits: a comma typed after the 1 in 15 gives 1.5 with the
                // cursor before the 5.
                const int kurzor = e->cursorPosition();
                e->setText(carkaNaTecku(text));
                e->setCursorPosition(kurzor);
            });
    }
    g->setRowStretch(radek, 1);
    return w;
}

framework::TklEdit *TForm62::pole(const QString &jmeno) const
{
    const auto it = m_pole.find(jmeno);
    return it == m_pole.end() ? nullptr : it->second;
}

void TForm62::otevri(const framework::Firma &firma, const NazvyHodnoceni &nazvy)
{
    m_nazvy = nazvy;
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Mzdy));
    // Filter and sort order are reset before the query because Filtruj_osobni_karty() reads both
    // widgets.
    m_filtr->clear();
    m_trideni->setCurrentIndex(0);
    Filtruj_osobni_karty();
    m_grid->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
}

void TForm62::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; the typed filter and the focus are then left alone.
    if (event->spontaneous())
        return;
    m_filtr->clear();
    framework::vzhled(this);
    m_grid->setFocus();
}

void TForm62::Filtruj_osobni_karty()
{
    // Until otevri() has opened the database there is nothing to query, and the list stays as it
    // is.
    if (!m_db)
        return;
    const payroll::DotazKaret d = payroll::Filtruj_osobni_karty(m_filtr->text(), m_trideni->currentIndex(),
                                                                payroll::CisloVeFiltru::TakeJmena);
    m_model->setQuery(*m_db, d.sql, d.params);
}

void TForm62::filtrujNaMiste()
{
    const int radek = m_grid->currentRow();
    // Row numbers change with filter and order, so the employee is remembered by Pocitadlo. If row
    // 5 holds Pocitadlo 12 and that card ends up in row 2, row 2 becomes current. If the card is
    // filtered out, the first row does, or -1 when the list is empty.
    const QVariant pocitadlo = radek >= 0 ? m_model->value(radek, QStringLiteral("Pocitadlo")) : QVariant();
    Filtruj_osobni_karty();
    const int zpet = pocitadlo.isValid() ? m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo) : -1;
    m_grid->setCurrentRow(zpet >= 0 ? zpet : (m_model->rowCount() > 0 ? 0 : -1));
}

void TForm62::btFiltrovatClick()
{
    filtrujNaMiste();
}

void TForm62::btVseClick()
{
    m_filtr->clear();
    m_filtr->setFocus();
    filtrujNaMiste();
}

void TForm62::scTrideniChange()
{
    filtrujNaMiste();
    m_grid->setFocus();
}

// Overwrites just these five fields, including what the user typed in them; the others keep their
// text when another employee is chosen.
void TForm62::zKarty()
{
    const int r = m_grid->currentRow();
    const db::Record k = r >= 0 ? m_model->recordAt(r) : db::Record();
    const auto text = [&](const char *n) { return hodnota(k, QString::fromLatin1(n)).toString(); };
    // Without a row jmenoDoDokumentu() would return its joining blank, so the field is emptied
    // explicitly. The address needs no such test, since three empty parts already give an empty
    // text.
    m_pole.at(QStringLiteral("Edit11"))->setText(r < 0 ? QString() : jmenoDoDokumentu(text("Prijmeni"), text("Jmeno"), text("Titul")));
    m_pole.at(QStringLiteral("Edit12"))->setText(adresaDoDokumentu(text("Ulice"), text("PSC"), text("Bydliste")));
    m_pole.at(QStringLiteral("Edit13"))->setText(datum(hodnota(k, QStringLiteral("narozen"))));
    m_pole.at(QStringLiteral("Edit14"))->setText(text("rc"));
    m_pole.at(QStringLiteral("Edit21"))->setText(datum(hodnota(k, QStringLiteral("pomer_od"))));
}

HodnotyDokumentu TForm62::hodnoty() const
{
    HodnotyDokumentu h;
    // Goes over the fields of all tabs, not only the one in front, and takes the text as it
    // stands, so corrections typed over the card's values get into the document.
    for (const auto &[jmeno, e] : m_pole)
        h.insert(jmeno, e->text());
    return h;
}

std::vector<RadekVymeru> TForm62::platovyVymer() const
{
    const int r = m_grid->currentRow();
    const db::Record k = r >= 0 ? m_model->recordAt(r) : db::Record();
    std::array<long long, 5> osOh{};
    // Os_oh_1 to Os_oh_5 go to indexes 0 to 4, matching the order of m_nazvy. A missing or NULL
    // amount becomes 0, and radkyPlatovehoVymeru() then leaves its line out.
    for (int i = 0; i < 5; ++i)
        osOh[size_t(i)] = hodnota(k, QStringLiteral("Os_oh_%1").arg(i + 1)).toLongLong();
    return radkyPlatovehoVymeru(hodnota(k, QStringLiteral("Staly_plat")).toLongLong(), osOh, m_nazvy);
}

void TForm62::btNahledClick()
{
    const HodnotyDokumentu h = hodnoty();
    switch (m_zalozky->currentIndex()) {
    case 0: m_tisk = TForm63(h); break;
    case 1: m_tisk = TForm64(h); break;
    case 2: m_tisk = TForm65(h); break;
    // Only the salary assessment needs the salary lines. They come straight from the card, so
    // nothing typed in the fields changes them.
    default: m_tisk = TForm66(h, platovyVymer()); break;
    }
    m_tisk->preview();
}

} // namespace service
