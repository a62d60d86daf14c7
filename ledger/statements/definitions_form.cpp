/*
 * Shows the row definitions of the balance sheet or the profit and loss statement in a grid, and
 * edits one row at a time in a second dialog. TForm154 owns the list and the database work;
 * TForm155 just holds the fields, which acUpravitExecute fills through napln and reads back after
 * acceptance. The trimmed Typ steers both: "S" rows can't be edited, "R" rows are sums of rows and
 * "U" rows carry accounts. After a change otevri reads the list again and finds the row by its
 * Pocitadlo. nastavFirmu must come before showing, as otevri needs an open company.
 */
#include "ledger/statements/definitions_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/statements/form_parts.h"
#include "ledger/statements/statement_balance.h"
#include "ledger/statements/statement_definitions.h"
#include "ledger/statements/statement_models.h"
#include "ledger/statements/statement_print.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace ledger::statements {

namespace {
const QColor kZelena{0x00, 0x80, 0x00};
const QColor kSeda{0x80, 0x80, 0x80};

// Hands back the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <class W>
W *pojmenuj(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// Builds a column whose text textUctu works out from the row's Typ together with the account
// field. The lambda holds its own copy of the field name, since it is called long after this
// function has returned. Titles go through fromUtf8 because they contain Czech letters.
ui::TableColumn sloupecUctu(const char *pole, const char *titulek)
{
    const QString p = QLatin1String(pole);
    return {p, QString::fromUtf8(titulek), 160, {}, {}, false, [p](const db::Record &r) {
                return QVariant(textUctu(r.value(QStringLiteral("Typ")).toString(), r.value(p).toString()));
            }};
}

// Shows a correction as textKorekce formats it; a null field reads as 0. The title is taken as
// Latin-1, so one with letters outside that set would need fromUtf8, as in sloupecUctu.
ui::TableColumn sloupecKorekce(const char *pole, const char *titulek)
{
    const QString p = QLatin1String(pole);
    return {p, QLatin1String(titulek), 60, {}, Qt::AlignRight | Qt::AlignVCenter, false,
            [p](const db::Record &r) { return QVariant(textKorekce(r.value(p).toDouble())); }};
}
} // namespace

TForm155::TForm155(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm155"));
    setWindowTitle(QStringLiteral("Úprava údajů Rozvaha, Výkaz (podniková)"));
    framework::setHelpFile(this, kNapovedaVykazu);
    lbRadek = pojmenuj(new QLabel(this), "lbRadek");
    lbTyp = pojmenuj(new QLabel(this), "lbTyp");
    lbKorekce = pojmenuj(new QLabel(QStringLiteral("Korekce"), this), "lbKorekce");
    edZakladni = pojmenuj(new QLineEdit(this), "edZakladni");
    edKorekce = pojmenuj(new QLineEdit(this), "edKorekce");
    // Both account lists share the length limit and the key filter in eventFilter.
    for (QLineEdit *e : {edZakladni, edKorekce}) {
        e->setMaxLength(100);
        e->installEventFilter(this);
    }
    edAktualni = pojmenuj(new framework::TklEdit(this), "edAktualni");
    edMinule = pojmenuj(new framework::TklEdit(this), "edMinule");
    for (framework::TklEdit *e : {edAktualni, edMinule}) {
        e->setEditType(framework::etInteger);
        // Rounding corrections may go either way, so a minus sign has to be accepted.
        e->setNegative(true);
    }
    chZkraceny = pojmenuj(new QCheckBox(QStringLiteral("Zkracený rozsah pro malé organizace"), this), "chZkraceny");

    pnKorekce = pojmenuj(new QGroupBox(QStringLiteral("Korekce zaokrouhlení u sestavy zaokrouhlené na tisíce Kč"), this),
                         "pnKorekce");
    auto *kor = new QGridLayout(pnKorekce);
    kor->addWidget(new QLabel(QStringLiteral("Období"), pnKorekce), 0, 0);
    kor->addWidget(new QLabel(QStringLiteral("tisíce Kč"), pnKorekce), 0, 1);
    kor->addWidget(new QLabel(QStringLiteral("Aktuální"), pnKorekce), 1, 0);
    kor->addWidget(edAktualni, 1, 1);
    kor->addWidget(new QLabel(QStringLiteral("Minulé"), pnKorekce), 2, 0);
    kor->addWidget(edMinule, 2, 1);

    auto *ucty = new QGridLayout;
    ucty->addWidget(new QLabel(QStringLiteral("Základní"), this), 0, 0);
    ucty->addWidget(edZakladni, 0, 1);
    ucty->addWidget(lbKorekce, 1, 0);
    ucty->addWidget(edKorekce, 1, 1);

    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    // setShortcuts replaces the shortcut given above, so F2 has to be listed again next to Ctrl+S.
    acUlozit->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_S)});
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"));
    // Accepting just closes the dialog. The saving is done by TForm154::acUpravitExecute, which
    // reads the fields afterwards.
    connect(acUlozit, &QAction::triggered, this, &QDialog::accept);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));

    auto *hlavni = new QVBoxLayout(this);
    hlavni->addWidget(lbRadek);
    hlavni->addWidget(lbTyp);
    hlavni->addLayout(ucty);
    hlavni->addWidget(pnKorekce);
    hlavni->addWidget(chZkraceny);
    hlavni->addLayout(tlacitka);
    framework::vzhled(this);
}

// Sets each field anew because one instance serves many rows, and anything left out would show the
// previous row's value. typ is compared without trimming, so the caller passes it trimmed.
void TForm155::napln(const QString &identita, const QString &typ, const QString &ucty, const QString &uctyK,
                     double kor, double korMin, bool zkraceny)
{
    lbRadek->setText(identita);
    const bool u = typ == QLatin1String("U");
    lbTyp->setText(u ? QStringLiteral("Účty") : QStringLiteral("Součet řádků"));
    QPalette pal = lbTyp->palette();
    // The normal colour is set back explicitly for accounts, or the label would stay green after
    // an earlier row of another type.
    pal.setColor(QPalette::WindowText, u ? palette().color(QPalette::WindowText) : kZelena);
    lbTyp->setPalette(pal);
    edZakladni->setText(ucty);
    edKorekce->setText(uctyK);
    // Fifteen digits keep larger amounts readable: 1234567 stays as it is, where the default six
    // digits would give 1.23457e+06.
    edAktualni->setText(QString::number(kor, 'g', 15));
    edMinule->setText(QString::number(korMin, 'g', 15));
    chZkraceny->setChecked(zkraceny);
    pnKorekce->setVisible(u);
    const bool r = typ == QLatin1String("R");
    // A sum row has no second list. The hidden edit still holds the text set above, so saving
    // passes uctyK on with the rest.
    edKorekce->setVisible(!r);
    lbKorekce->setVisible(!r);
    edZakladni->setFocus();
}

bool TForm155::eventFilter(QObject *o, QEvent *e)
{
    // Account lists take digits, "*", "+", ",", "-" and backspace; other typed characters drop.
    if (e->type() == QEvent::KeyPress && (o == edZakladni || o == edKorekce)) {
        const auto *k = static_cast<QKeyEvent *>(e);
        const QString t = k->text();
        // Arrow keys carry no text and Ctrl combinations give unprintable characters, so both pass
        // through to the edit. Returning true swallows the key.
        if (k->key() != Qt::Key_Backspace && t.size() == 1 && t[0].isPrint() && !znakUctu(t[0]))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

TForm154::TForm154(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm154"));
    setWindowTitle(QStringLiteral("Definice struktury rozvahy a výkazu zisku a ztrát (podniková)"));
    framework::setHelpFile(this, kNapovedaVykazu);

    auto *rgVykaz = pojmenuj(new QGroupBox(QStringLiteral("Výkaz"), this), "rgVykaz");
    // Both buttons have rgVykaz as parent, which makes them exclude each other; rozvaha() relies
    // on this.
    rbRozvaha = pojmenuj(new QRadioButton(QStringLiteral("Rozvaha"), rgVykaz), "rbRozvaha");
    rbVykaz = pojmenuj(new QRadioButton(QStringLiteral("Výkaz zisku a ztrát"), rgVykaz), "rbVykaz");
    // Set before the toggled signals are connected, so it doesn't start a load while the dialog is
    // still being built.
    rbRozvaha->setChecked(true);
    auto *rg = new QHBoxLayout(rgVykaz);
    rg->addWidget(rbRozvaha);
    rg->addWidget(rbVykaz);
    chKorigovane = pojmenuj(new QCheckBox(QStringLiteral("Pouze řádky s korigovanou částkou zaokrouhlení na tisíce"), this),
                            "chKorigovane");

    m_model = new ui::TableModel(
        {{QStringLiteral("Sekce"), QStringLiteral("Sekce"), 40},
         {QStringLiteral("Oznaceni"), QStringLiteral("Označení"), 60},
         {QStringLiteral("Nazev"), QStringLiteral("Název"), 260},
         {QStringLiteral("Radek"), QStringLiteral("Řádek"), 45},
         sloupecUctu("Ucty", "Účty záklaní"),
         sloupecUctu("UctyK", "Účty korekce"),
         sloupecKorekce("Kor", "K1000"),
         sloupecKorekce("Kor_min", "K1000m"),
         {QStringLiteral("Zkraceny"), QStringLiteral("Zkrácený rozsah"), 90, {}, {}, false,
          [](const db::Record &r) {
              return QVariant(r.value(QStringLiteral("Zkraceny")).toBool() ? QStringLiteral("ANO") : QStringLiteral("..."));
          }}},
        this);
    DBGrid1 = pojmenuj(new ui::DataGrid(this), "DBGrid1");
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    // The common painter runs first and the colour goes on top: grey for "S", green for "R".
    // HighlightedText is changed too, so the selected row keeps its colour.
    DBGrid1->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        const QString typ = m_model->value(cell.row, QStringLiteral("Typ")).toString().trimmed();
        if (typ == QLatin1String("S") || typ == QLatin1String("R")) {
            const QColor c = typ == QLatin1String("S") ? kSeda : kZelena;
            cell.option.palette.setColor(QPalette::Text, c);
            cell.option.palette.setColor(QPalette::HighlightedText, c);
        }
    });
    DBGrid1->installEventFilter(this);
    // acUpravit is created just below. The lambda reads it through this when a row changes, by
    // which time it has to exist.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { acUpravit->setEnabled(typRadku() != QLatin1String("S")); });

    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acKontrola = framework::pridejAkci(this, QStringLiteral("acKontrola"), QStringLiteral("Kontrola"));
    acNahraniVzoru = framework::pridejAkci(this, QStringLiteral("acNahraniVzoru"), QStringLiteral("Nahrání vzorové struktury"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"));
    auto *tlacitka = new QHBoxLayout;
    for (QAction *a : {acUpravit, acNahled, acKontrola, acNahraniVzoru, acZpet})
        tlacitka->addWidget(framework::tlacitkoAkce(a, this));

    auto *horni = new QHBoxLayout;
    horni->addWidget(rgVykaz);
    horni->addWidget(chKorigovane);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(horni);
    hlavni->addWidget(DBGrid1);
    hlavni->addLayout(tlacitka);
    resize(1000, 600);

    // Wraps a method so that it runs inside framework::guarded. f is captured by value because the
    // connections outlive this constructor.
    auto hlidane = [this](void (TForm154::*f)()) { return [this, f] { framework::guarded([this, f] { (this->*f)(); }); }; };
    connect(acUpravit, &QAction::triggered, this, hlidane(&TForm154::acUpravitExecute));
    connect(acNahled, &QAction::triggered, this, hlidane(&TForm154::acNahledExecute));
    connect(acKontrola, &QAction::triggered, this, hlidane(&TForm154::acKontrolaExecute));
    connect(acNahraniVzoru, &QAction::triggered, this, hlidane(&TForm154::acNahraniVzoruExecute));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Double click goes through the action, so it obeys the same enabled state and the same
    // guarded call as the button.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (acUpravit->isEnabled())
            acUpravit->trigger();
    });
    // The key is read before otevri replaces the rows, so the selection survives a change of
    // filter if the row is still listed.
    auto znovu = [this] { framework::guarded([this] { otevri(aktualniPocitadlo()); }); };
    // Switching toggles both buttons, one off and one on. Reacting to the one turned on gives a
    // single reload per switch.
    connect(rbRozvaha, &QRadioButton::toggled, this, [znovu](bool on) {
        if (on)
            znovu();
    });
    connect(rbVykaz, &QRadioButton::toggled, this, [znovu](bool on) {
        if (on)
            znovu();
    });
    connect(chKorigovane, &QCheckBox::toggled, this, znovu);
}

// Keeps copies for later calls: the company opens the database in each operation, the month serves
// acKontrolaExecute.
void TForm154::nastavFirmu(const framework::Firma &firma, int mesic)
{
    m_firma = firma;
    m_mesic = mesic;
}

bool TForm154::rozvaha() const
{
    return rbRozvaha->isChecked();
}

int TForm154::aktualniPocitadlo() const
{
    const int r = DBGrid1->currentRow();
    return r < 0 ? -1 : m_model->value(r, QStringLiteral("Pocitadlo")).toInt();
}

// Trimmed, because callers compare it with a bare "S". Without a current row it is empty, which
// passes for an editable type, so callers have to check for a row themselves.
QString TForm154::typRadku() const
{
    const int r = DBGrid1->currentRow();
    return r < 0 ? QString() : m_model->value(r, QStringLiteral("Typ")).toString().trimmed();
}

void TForm154::otevri(int pocitadlo)
{
    if (!m_firma.otevrena())
        return;
    db::Database ucet(m_firma.ucet());
    m_model->setQuery(ucet, dotazDefinic(rozvaha(), chKorigovane->isChecked()));
    const int radek = pocitadlo < 0 ? -1 : m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo);
    // Falls back to the first row when no key was given or the key isn't in the new list, as after
    // switching statements, and to no row when the list is empty.
    DBGrid1->setCurrentRow(radek < 0 ? (m_model->rowCount() > 0 ? 0 : -1) : radek);
    // The row count is tested as well, since an empty list gives an empty type that differs from
    // "S". Set here directly because a reload need not signal a row change.
    acUpravit->setEnabled(m_model->rowCount() > 0 && typRadku() != QLatin1String("S"));
}

// Loading waits until here because the constructor has no company yet; nastavFirmu supplies it in
// between.
void TForm154::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::vzhled(this);
    framework::guarded([this] { otevri(aktualniPocitadlo()); });
    DBGrid1->setFocus();
}

void TForm154::done(int r)
{
    m_model->clear();
    QDialog::done(r);
}

bool TForm154::eventFilter(QObject *o, QEvent *e)
{
    // When enterSpustiAkci takes the key, returning true keeps the grid from handling it as well.
    if (o == DBGrid1 && enterSpustiAkci(e, acUpravit))
        return true;
    return QDialog::eventFilter(o, e);
}

void TForm154::acUpravitExecute()
{
    const int r = DBGrid1->currentRow();
    // Repeats the condition behind the enabled state, so the method holds by itself when called
    // directly.
    if (r < 0 || typRadku() == QLatin1String("S"))
        return;
    const db::Record z = m_model->recordAt(r);
    auto text = [&](const char *pole) { return z.value(QLatin1String(pole)).toString(); };
    // Created at the first edit and reused afterwards. As a child of this dialog it is deleted
    // together with it.
    if (!m_editor)
        m_editor = new TForm155(this);
    m_editor->napln(QStringLiteral("Sekce ") + text("Sekce") + QStringLiteral(", řádek ") + text("Radek")
                        + QStringLiteral(" - ") + text("Oznaceni") + QStringLiteral("  ") + text("Nazev"),
                    text("Typ").trimmed(), text("Ucty"), text("UctyK"), z.value(QStringLiteral("Kor")).toDouble(),
                    z.value(QStringLiteral("Kor_min")).toDouble(), z.value(QStringLiteral("Zkraceny")).toBool());
    // The key comes from the record copied before the dialog opened, so the save doesn't depend on
    // the grid's selection at that time.
    const int pocitadlo = z.value(QStringLiteral("Pocitadlo")).toInt();
    if (ui::execDialog(*m_editor) == QDialog::Accepted) {
        db::Database ucet(m_firma.ucet());
        const io::Status s = ulozRadek(ucet, pocitadlo,
                                       {m_editor->edZakladni->text(), m_editor->edKorekce->text(),
                                        m_editor->edAktualni->text(), m_editor->edMinule->text(),
                                        m_editor->chZkraceny->isChecked()});
        // A failed save is reported and the list is still read again, so the grid shows what is
        // stored and not what was typed.
        if (!s.ok())
            ui::information(s.error());
        otevri(pocitadlo);
    }
    DBGrid1->setFocus();
}

void TForm154::acNahledExecute()
{
    const int pocitadlo = aktualniPocitadlo();
    std::vector<db::Record> radky;
    // Prints the rows loaded in the grid, not a fresh query, so with chKorigovane checked the
    // print holds the same narrowed list.
    for (int i = 0; i < m_model->rowCount(); ++i)
        radky.push_back(m_model->recordAt(i));
    report::TemplateReport r;
    pripravTiskDefinic(r, radky, rozvaha() ? rbRozvaha->text() : rbVykaz->text());
    framework::ZobrazSablonu(r, QStringLiteral("uc_vykazy_definice"));
    otevri(pocitadlo);
}

void TForm154::acKontrolaExecute()
{
    QStringList ucty;
    // The account lists come from the loaded rows, while kontrolaSouctu gets the company, month
    // and statement; vysledekKontroly joins the two into one message.
    for (int i = 0; i < m_model->rowCount(); ++i)
        ucty << m_model->value(i, QStringLiteral("Ucty")).toString();
    ui::information(vysledekKontroly(
        ucty, kontrolaSouctu(m_firma, m_mesic, rozvaha() ? Vykaz::Rozvaha : Vykaz::VykazZiskuAZtrat)));
}

void TForm154::acNahraniVzoruExecute()
{
    // Asked before anything is touched, so a refusal leaves both the grid and the database as they
    // were.
    if (!framework::dotaz(QStringLiteral("Původní struktura bude přepsána. Pokračovat?"),
                          QStringLiteral("Nahrání vzorové struktury")))
        return;
    m_model->clear();
    db::Database ucet(m_firma.ucet());
    // bounded excludes its limit, so the number passed lies between 0 and 99999998.
    const io::Status s = nahrajVzorovouStrukturu(ucet, framework::globals().DirSablony,
                                                 int(QRandomGenerator::global()->bounded(99999999)));
    if (!s.ok())
        ui::information(s.error());
    // Runs after a failure too, because the model was cleared above and the grid would otherwise
    // stay empty.
    otevri();
}

} // namespace ledger::statements
