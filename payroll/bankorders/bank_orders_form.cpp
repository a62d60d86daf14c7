/*
 * Turns the ticked rows of the bank order window into payments and sends them on as a printed
 * order, a bank's text file or another registered run. Opening the window loads the stored bank
 * record and the key parts into its fields, and closing it by whatever way writes both back. The
 * create button picks the run by page: the print, bank file and disk runs check the ticks, then
 * the page's fields, then collect into the shared m_sber, and stop at the first step that fails.
 * Work done elsewhere is found by name in a registry and receives the window itself.
 */
#include "payroll/bankorders/bank_orders_form.h"
#include "payroll/bankorders/bank_file_form.h"

#include "framework/base/key_filters.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "invoicing/data/invoicing_registers.h"
#include "payroll/app/windows.h"
#include "payroll/bankorders/levies_form.h"
#include "payroll/bankorders/order_print.h"
#include "payroll/bankorders/parameters_form.h"
#include "payroll/prints/month_union.h"
#include "payroll/tables/month_tables.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace payroll {

namespace B = pole_banky;

namespace {

// The map is built on the first call, so a run can be registered before anything else here has
// been set up.
QMap<QString, BehPrikazu> &behy()
{
    static QMap<QString, BehPrikazu> b;
    return b;
}

QString kc(double c)
{
    return framework::cislo_na_text(0, 2, c);
}

// Page captions and the bank codes of their pickers (page 1 picks from every bank).
struct Stranka {
    const char *titulek;
    // 0 makes the account picker list every bank. Another value must equal Kod_banky as a number,
    // so 100 stands for the code written 0100.
    int kod;
    // Used only when the picker finds no account on a page after the first; the first page has a
    // message of its own.
    const char *banka; // "Soubor "BANKA.DB" neobsahuje žádný účet vedený u ..."
};
// The row order is the tab order, and tab indexes are used as plain numbers throughout: in the
// field building below, in the account picker, in the choice of the run and in the saved bank
// type. Moving a row means changing all of these.
const Stranka stranky[] = {{"Tisk", 0, ""},
                           {"KB", 100, "Komerční banky"},
                           {"ČSOB", 300, "Obchodní banky"},
                           {"ČS", 800, "Čs. spořitelny"},
                           {"GE", 600, "GE Capital Bank"},
                           {"Volksbank", 6800, "banky VOLKSBANK"},
                           {"Reifeisenbank", 5500, "banky REIFEISENBANK"},
                           {"Waldviertler", 7940, "banky WaldViertler"},
                           {"Soubor ČS", 0, ""},
                           {"Zápis do knihy", 0, ""}};

// The filter gets one less than the count given here: a ddmmrr field passes 7 and the filter
// receives 6.
void cislice(QLineEdit *e, int znaku)
{
    // A key is refused when the field already holds `znaku` characters.
    framework::filtrujCelaCisla(e, znaku - 1);
}

} // namespace

// A second registration under the same name replaces the first, and an empty function removes the
// entry. The window looks for "soubor", "disketa", "kniha" and "rozpis"; for a name without an
// entry it tells the user the function is not available.
void registrujBehPrikazu(const QString &nazev, BehPrikazu beh)
{
    if (beh)
        behy().insert(nazev, std::move(beh));
    else
        behy().remove(nazev);
}

// "Vlastní bankovní účty organizace" (TForm106) over invoicing's Banka.
class TForm106 : public QDialog {
public:
    // Runs its query at once, so the caller can look at the row count and skip showing an empty
    // dialog.
    TForm106(db::Database &faktury, int kod, QWidget *parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("TForm106"));
        setWindowTitle(QStringLiteral("Vlastní bankovní účty organizace"));
        model = new ui::TableModel({{QStringLiteral("Banka"), QStringLiteral("Banka"), 200},
                                    {QStringLiteral("Ucet"), QStringLiteral("Účet"), 160},
                                    {QStringLiteral("Kod_banky"), QStringLiteral("Kód banky"), 70, QStringLiteral("0000"),
                                     Qt::AlignLeft | Qt::AlignVCenter}},
                                   this);
        if (kod == 0)
            model->setQuery(faktury, QStringLiteral("select * from banka order by kod_banky"));
        else
            model->setQuery(faktury, QStringLiteral("select * from banka where kod_banky=:k order by kod_banky"),
                            {{QStringLiteral("k"), kod}});
        grid = new ui::DataGrid(this);
        grid->setObjectName(QStringLiteral("DBGrid1"));
        grid->setOptions(ui::DataGrid::readOnlyOptions());
        grid->setSourceModel(model);
        auto *vybrat = framework::pridejAkci(this, QStringLiteral("acVybrat"), QStringLiteral("Vybrat"));
        auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
        // Accepting needs a current row, so after Accepted the caller can read currentRow()
        // without checking it again.
        connect(vybrat, &QAction::triggered, this, [this] {
            if (grid->currentRow() >= 0)
                accept();
        });
        connect(zpet, &QAction::triggered, this, &QDialog::reject);
        auto *l = new QVBoxLayout(this);
        l->addWidget(grid);
        l->addLayout(framework::radekTlacitek(this, {vybrat, zpet}));
        resize(520, 320);
        if (model->rowCount() > 0)
            grid->setCurrentRow(0);
        grid->setFocus();
    }
    // Both are children of the dialog and go with it, so the chosen record has to be read while
    // the dialog still exists.
    ui::TableModel *model;
    ui::DataGrid *grid;
};

// Builds the widgets only; otevri() fills in the month and the stored values. The object names
// given here are the keys by which pole(), edit() and the field checks find the values, so
// renaming a field means changing each place that asks for it.
TForm41::TForm41(QWidget *parent) : QDialog(parent), souborKlicu(souborKlicuBanky())
{
    setObjectName(QStringLiteral("TForm41"));
    setWindowTitle(QStringLiteral("Bankovní příkazy"));
    QFont pevne(QStringLiteral("Monospace"));
    pevne.setStyleHint(QFont::TypeWriter);

    lbMesic = new QLabel(this);
    lbMesic->setObjectName(QStringLiteral("lbMesic"));
    lbVyber = new QListWidget(this);
    lbVyber->setObjectName(QStringLiteral("lbVyber"));
    lbVyber->setFont(pevne);
    connect(lbVyber, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *it) { lbVyberDoubleClick(lbVyber->row(it)); });
    // Stays hidden until a collection reports errors.
    lbChyby = new QListWidget(this);
    lbChyby->setObjectName(QStringLiteral("lbChyby"));
    lbChyby->setFont(pevne);
    lbChyby->hide();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    std::vector<QFormLayout *> f;
    // f[i] and str(i) belong to row i of stranky. The indexes below are therefore one less than
    // the page numbers in the comments: page 2 KB is built with 1.
    for (const Stranka &s : stranky) {
        auto *w = new QWidget;
        f.push_back(new QFormLayout(w));
        PageControl1->addTab(w, QString::fromUtf8(s.titulek));
    }
    const auto str = [&](int i) { return PageControl1->widget(i); };

    // 1 Tisk
    pridejPole(str(0), f[0], QStringLiteral("účet, ze kterého se bude platit"), "edTiskUcet", B::tisk_ucet);
    cislice(pridejPole(str(0), f[0], QStringLiteral("kód banky"), "edTiskKod", B::tisk_kod_banky), 5);
    pridejPole(str(0), f[0], QStringLiteral("bance"), "edTiskBanka", B::tisk_banka);
    pridejPole(str(0), f[0], QStringLiteral("pobočce"), "edTiskPobocka", B::tisk_pobocka);
    auto *splatnost = pridejPole(str(0), f[0], QStringLiteral("datum splatnosti"), "edSplatnost");
    // Set when the window is built, not at each opening. As the window is kept, a later opening
    // shows the date that was left here.
    splatnost->setText(io::Clock::today().toString(QStringLiteral("d.M.yyyy")));
    auto *kdyKde = pridejPole(str(0), f[0], QStringLiteral("kdy-kde (např. v Praze dne ...)"), "edKdyKde");
    kdyKde->setText(QStringLiteral("V "));
    // A typed comma becomes a full stop, so a date can be entered with the comma key of a numeric
    // keypad. The place-and-date line is filtered too and cannot take a typed comma either.
    for (QLineEdit *e : {splatnost, kdyKde})
        framework::filtrujKlavesy(e, [](QChar &key, const QString &) {
            if (key == QLatin1Char(','))
                key = QLatin1Char('.');
        });
    // 2 KB
    pridejPole(str(1), f[1], QStringLiteral("z účtu"), "edKbUcet", B::kb_ucet);
    pridejPole(str(1), f[1], QStringLiteral("soubor uložit do"), "edKbSlozka", B::kb_slozka);
    // Without a PoleBanky the value is neither loaded nor saved with the bank record; it lasts as
    // long as the window does.
    cislice(pridejPole(str(1), f[1], QStringLiteral("pořadové číslo položky"), "edKbPolozka"), 6);
    cislice(pridejPole(str(1), f[1], QStringLiteral("pobočka"), "edKbPobocka", B::kb_pobocka), 4);
    cislice(pridejPole(str(1), f[1], QStringLiteral("stanice"), "edKbStanice", B::kb_stanice), 7);
    cislice(pridejPole(str(1), f[1], QStringLiteral("klient"), "edKbKlient", B::kb_klient), 11);
    // 3 ČSOB
    pridejPole(str(2), f[2], QStringLiteral("z účtu"), "edCsobUcet", B::csob_ucet);
    pridejPole(str(2), f[2], QStringLiteral("soubor uložit do"), "edCsobSlozka", B::csob_slozka);
    cislice(pridejPole(str(2), f[2], QStringLiteral("datum vytvoření (ddmm)"), "edCsobDatum"), 5);
    pridejPole(str(2), f[2], QStringLiteral("číslo klienta (písmeno+3 číslice)"), "edCsobKlient", B::csob_klient);
    cislice(pridejPole(str(2), f[2], QStringLiteral("číslo  komitenta"), "edCsobKomitent", B::csob_komitent), 11);
    cislice(pridejPole(str(2), f[2], QStringLiteral("číslo pobočky ČSOB"), "edCsobPobocka", B::csob_pobocka), 4);
    cislice(pridejPole(str(2), f[2], QStringLiteral("interval vlastních souborů od"), "edCsobOd", B::csob_interval_od), 4);
    cislice(pridejPole(str(2), f[2], QStringLiteral("do"), "edCsobDo", B::csob_interval_do), 4);
    // The key parts are left out of the stored fields on purpose of saving: otevri() and klice()
    // carry them by name, and uloz() puts them in the key store instead of the bank record.
    cislice(pridejPole(str(2), f[2], QStringLiteral("pevná část klíče"), "edCsobPevny"), 7);
    cislice(pridejPole(str(2), f[2], QStringLiteral("denní část klíče"), "edCsobDenni"), 7);
    // 4-7
    const std::tuple<int, const char *, PoleBanky, const char *, PoleBanky> jednoduche[] = {
        {3, "edCsUcet", B::cs_ucet, "edCsSlozka", B::cs_slozka},
        {4, "edGeUcet", B::ge_ucet, "edGeSlozka", B::ge_slozka},
        {5, "edVbUcet", B::volksbank_ucet, "edVbSlozka", B::volksbank_slozka},
        {6, "edRbUcet", B::raiffeisen_ucet, "edRbSlozka", B::raiffeisen_slozka}};
    // The first number is the tab index, so 3 builds page 4. Each of these pages has just an
    // account and a folder.
    for (const auto &[i, ucet, pu, slozka, ps] : jednoduche) {
        pridejPole(str(i), f[size_t(i)], QStringLiteral("z účtu"), ucet, pu);
        pridejPole(str(i), f[size_t(i)], QStringLiteral("soubor uložit do"), slozka, ps);
    }
    // 8 Waldviertler
    pridejPole(str(7), f[7], QStringLiteral("z účtu"), "edWvUcet", B::wv_ucet);
    pridejPole(str(7), f[7], QStringLiteral("soubor uložit do"), "edWvSlozka", B::wv_slozka);
    pridejPole(str(7), f[7], QStringLiteral("jméno souboru"), "edWvJmeno", B::wv_jmeno_souboru);
    cislice(pridejPole(str(7), f[7], QStringLiteral("interval vlastních souborů od"), "edWvOd", B::wv_interval_od), 4);
    cislice(pridejPole(str(7), f[7], QStringLiteral("do"), "edWvDo", B::wv_interval_do), 4);
    cislice(pridejPole(str(7), f[7], QStringLiteral("kód pevná část"), "edWvPevny"), 7);
    cislice(pridejPole(str(7), f[7], QStringLiteral("kód tajná část"), "edWvTajny"), 7);
    // 9 Soubor ČS
    cislice(pridejPole(str(8), f[8], QStringLiteral("číslo organizace"), "edDisCislo", B::dis_cislo_organizace), 6);
    cislice(pridejPole(str(8), f[8], QStringLiteral("pořadové číslo souboru"), "edDisPoradi"), 3);
    cislice(pridejPole(str(8), f[8], QStringLiteral("vytvořeno (ddmmrr)"), "edDisVytvoreno"), 7);
    cislice(pridejPole(str(8), f[8], QStringLiteral("číslo okresní pobočky ČS"), "edDisPobocka", B::dis_pobocka), 4);
    pridejPole(str(8), f[8], QStringLiteral("ze sběrného účtu"), "edDisSberny", B::dis_sberny_ucet);
    pridejPole(str(8), f[8], QStringLiteral("jméno organizace (bez háčků a čárek)"), "edDisJmeno", B::dis_jmeno_organizace);
    pridejPole(str(8), f[8], QStringLiteral("soubor uložit do"), "edDisSlozka", B::dis_slozka);
    cislice(pridejPole(str(8), f[8], QStringLiteral("zaplaceno (ddmmrr)"), "edDisZaplaceno"), 7);
    framework::filtrujDesetinna(pridejPole(str(8), f[8], QStringLiteral("sazebník za jednu položku do ČP"), "edDisSazbaCs",
                                           B::dis_sazba_cs),
                                2, 4);
    framework::filtrujDesetinna(
        pridejPole(str(8), f[8], QStringLiteral("a do ostatních bank"), "edDisSazbaJine", B::dis_sazba_jine), 2, 4);
    // 10 book
    cislice(pridejPole(str(9), f[9], QStringLiteral("zápis do knihy došlých faktur číslo"), "edKniha"), 3);
    cislice(pridejPole(str(9), f[9], QStringLiteral("splatnost (ddmmrr)"), "edKnihaSplatnost"), 7);
    // The key parts are credentials: masked.
    for (const char *k : {"edCsobPevny", "edCsobDenni", "edWvPevny", "edWvTajny"})
        edit(QString::fromLatin1(k))->setEchoMode(QLineEdit::Password);
    // The creation dates fill in today's when entered empty.
    for (const auto &[jmeno, format] : {std::pair{"edCsobDatum", "ddMM"}, std::pair{"edDisVytvoreno", "ddMMyy"}}) {
        QLineEdit *e = edit(QString::fromLatin1(jmeno));
        const QString fmt = QString::fromLatin1(format);
        e->installEventFilter(this);
        // Carries the date format to eventFilter(), which also takes the property's presence as
        // the sign that the field may be filled.
        e->setProperty("dnesni", fmt);
    }

    // These fields are shared by the bank file pages 2 to 8, so they sit outside the tabs and are
    // shown or hidden as the page changes.
    pnSoubory = new QWidget(this);
    auto *fs = new QFormLayout(pnSoubory);
    QLineEdit *jmeno = pridejPole(pnSoubory, fs, QStringLiteral("Jméno organizace"), "edJmenoOrganizace", B::jmeno_organizace);
    // The banks' files hold 20 characters of the name: a longer one is refused with a word.
    jmeno->setToolTip(QStringLiteral("Nejvýše %1 znaků, tolik má jméno v souboru pro banku.").arg(jmeno->maxLength()));
    // Qt sends inputRejected for other refused input as well, not just for excess length, so the
    // size is compared before the message about the limit is shown.
    connect(jmeno, &QLineEdit::inputRejected, this, [jmeno] {
        if (jmeno->text().size() >= jmeno->maxLength())
            framework::hlaska(QStringLiteral("Jméno organizace může mít nejvýše %1 znaků, tolik má soubor pro banku.")
                                  .arg(jmeno->maxLength()),
                              3, Qt::yellow, Qt::black);
    });
    cislice(pridejPole(pnSoubory, fs, QStringLiteral("Zaplaceno (ddmmrr)"), "edZaplaceno"), 7);

    auto *trideni = new QGroupBox(QStringLiteral("Třídění"), this);
    auto *lt = new QHBoxLayout(trideni);
    rbBankou = new QRadioButton(QStringLiteral("bankou, účtem"), trideni);
    rbBankou->setObjectName(QStringLiteral("rbBankou"));
    rbCastkou = new QRadioButton(QStringLiteral("částkou"), trideni);
    rbCastkou->setObjectName(QStringLiteral("rbCastkou"));
    rbBankou->setChecked(true);
    lt->addWidget(rbBankou);
    lt->addWidget(rbCastkou);

    auto *pracovnici = new QGroupBox(QStringLiteral("Pracovníci od-do"), this);
    auto *lpr = new QHBoxLayout(pracovnici);
    for (const char *jmeno : {"edOd", "edDo"}) {
        auto *e = new QLineEdit(pracovnici);
        e->setObjectName(QString::fromLatin1(jmeno));
        cislice(e, 7);
        lpr->addWidget(e);
    }

    auto *polozky = new QGroupBox(QStringLiteral("Položky"), this);
    auto *lpo = new QHBoxLayout(polozky);
    rbPuvodni = new QRadioButton(QStringLiteral("s původními účty"), polozky);
    rbPuvodni->setObjectName(QStringLiteral("rbPuvodni"));
    rbSberny = new QRadioButton(QStringLiteral("se sběrným účtem"), polozky);
    rbSberny->setObjectName(QStringLiteral("rbSberny"));
    rbPuvodni->setChecked(true);
    btRozepsat = new QPushButton(QStringLiteral("Rozepsat"), polozky);
    btRozepsat->setObjectName(QStringLiteral("btRozepsat"));
    lpo->addWidget(rbPuvodni);
    lpo->addWidget(rbSberny);
    lpo->addWidget(btRozepsat);

    pnPoplatky = new QGroupBox(QStringLiteral("Co dělat s částkou na sběrném účtu"), this);
    pnPoplatky->setObjectName(QStringLiteral("pnPoplatky"));
    lbPoplatky = new QLabel(pnPoplatky);
    lbPoplatky->setObjectName(QStringLiteral("lbPoplatky"));
    lbPoplatky->setWordWrap(true);
    (new QVBoxLayout(pnPoplatky))->addWidget(lbPoplatky);
    pnPoplatky->hide();

    btVytvorit = new QPushButton(QStringLiteral("Vytvořit"), this);
    btVytvorit->setObjectName(QStringLiteral("btVytvorit"));
    btVyberUctu = new QPushButton(QStringLiteral("..."), this);
    btVyberUctu->setObjectName(QStringLiteral("btVyberUctu"));
    // Push buttons in a QDialog are auto-default, and Enter in a text field would press one of
    // them. Switching that off keeps Enter from starting a run or opening the account picker.
    for (QPushButton *b : {btVytvorit, btRozepsat, btVyberUctu})
        b->setAutoDefault(false);
    connect(btVytvorit, &QPushButton::clicked, this, [this] { framework::guarded([this] { btVytvoritClick(); }); });
    connect(btRozepsat, &QPushButton::clicked, this, [this] { framework::guarded([this] { btRozepsatClick(); }); });
    connect(btVyberUctu, &QPushButton::clicked, this,
            [this] { framework::guarded([this] { hledej_bankovni_ucet(); }); });
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // reject() ends in done(), which saves, so leaving with Escape does not discard what was
    // typed.
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Here i counts from 0: 1 to 7 are the bank file pages, and 0 to 7 are the pages with an
    // account the picker can fill in. The upper bound must agree with the guard in
    // hledej_bankovni_ucet().
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        pnSoubory->setVisible(i >= 1 && i <= 7);
        btVyberUctu->setEnabled(i <= 7);
    });

    lbStav = new QLabel(this);
    lbStav->setObjectName(QStringLiteral("lbStav"));

    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(new QLabel(QStringLiteral("Dvojklik pro výběr"), this));
    vlevo->addWidget(lbVyber, 1);
    vlevo->addWidget(lbChyby, 1);
    auto *vpravo = new QVBoxLayout;
    auto *hlava = new QHBoxLayout;
    hlava->addWidget(new QLabel(QStringLiteral("měsíc"), this));
    hlava->addWidget(lbMesic);
    hlava->addStretch();
    vpravo->addLayout(hlava);
    vpravo->addWidget(PageControl1);
    auto *tl = new QHBoxLayout;
    tl->addWidget(btVyberUctu);
    tl->addStretch();
    tl->addWidget(btVytvorit);
    vpravo->addLayout(tl);
    vpravo->addWidget(pnSoubory);
    vpravo->addWidget(trideni);
    vpravo->addWidget(pracovnici);
    vpravo->addWidget(polozky);
    vpravo->addWidget(pnPoplatky);
    auto *telo = new QHBoxLayout;
    telo->addLayout(vlevo, 1);
    telo->addLayout(vpravo, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(telo);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    layout->addWidget(lbStav);
    // The first tab is already current and its signal came before the handler was connected, so
    // the starting state has to be set by hand.
    pnSoubory->hide();
    resize(1040, 640);
}

// Adds a labelled field and returns it so that the caller can attach a key filter. With a
// PoleBanky the length is limited to what the record holds and the field joins m_ulozena, which
// otevri() loads from and veta() writes from; nothing more is needed to make a field stored.
QLineEdit *TForm41::pridejPole(QWidget *stranka, QFormLayout *f, const QString &popis, const char *jmeno,
                               std::optional<PoleBanky> ulozeno)
{
    auto *e = new QLineEdit(stranka);
    e->setObjectName(QString::fromLatin1(jmeno));
    if (ulozeno) {
        e->setMaxLength(ulozeno->delka);
        m_ulozena.emplace_back(e, *ulozeno);
    }
    f->addRow(popis, e);
    return e;
}

// Returns null for an unknown name. Callers that use the result directly do so with names created
// in the constructor.
QLineEdit *TForm41::edit(const QString &jmeno) const
{
    return findChild<QLineEdit *>(jmeno);
}

// An unknown name gives an empty text, so to a caller a misspelt name looks just like a field left
// blank.
QString TForm41::pole(const QString &jmeno) const
{
    const QLineEdit *e = edit(jmeno);
    return e ? e->text() : QString();
}

// Counts from 1 while the tab widget counts from 0, so the print page is 1 and the book page is
// 10.
int TForm41::stranka() const
{
    return PageControl1->currentIndex() + 1;
}

// Whether a row is ticked is part of its text, which je_vybran() reads; Qt's own selection plays
// no part. The rows keep their list order because the runs address some of them by position.
QStringList TForm41::vyber() const
{
    QStringList out;
    for (int i = 0; i < lbVyber->count(); ++i)
        out << lbVyber->item(i)->text();
    return out;
}

// Called before each showing of the kept window. The ticks and the stored fields are set anew from
// the arguments, while fields outside the record, apart from the key parts, keep what was typed.
// The record is kept in m_veta as the base for saving.
void TForm41::otevri(const StavMezd &stav, int mesic, const VetaRidiciBanka &veta, const KliceBanky &klice)
{
    m_stav = stav;
    m_mesic = mesic;
    m_veta = veta;
    lbVyber->clear();
    lbVyber->addItems(seznam_vyberu(stav.rid_mzdy.modul(12), stav.rid_mzdy.modul(13), stav.seznamy));
    lbMesic->setText(QStringLiteral("%1").arg(mesic, 2, 10, QLatin1Char('0')));
    for (const auto &[e, p] : m_ulozena)
        e->setText(veta.text(p));
    edit(QStringLiteral("edCsobPevny"))->setText(klice.csobPevny);
    edit(QStringLiteral("edCsobDenni"))->setText(klice.csobDenni);
    edit(QStringLiteral("edWvPevny"))->setText(klice.wvPevny);
    edit(QStringLiteral("edWvTajny"))->setText(klice.wvTajny);
    const int typ = veta.typBanky();
    // Types 1 to 9 are page numbers, so 3 opens tab index 2, ČSOB. The book page is stored as 21,
    // and another value leaves the current tab as it is.
    if (typ >= 1 && typ <= 9)
        PageControl1->setCurrentIndex(typ - 1);
    else if (typ == 21)
        PageControl1->setCurrentIndex(9);
    // currentChanged is not sent when the tab stays the same, so the panel's visibility is set
    // here as well.
    pnSoubory->setVisible(PageControl1->currentIndex() >= 1 && PageControl1->currentIndex() <= 7);
    ukazChyby(false);
    lbStav->setText(QStringLiteral("bankovní příkazy ") + stav.firma.hlavicka +
                    QStringLiteral(" POZOR: filtr pracovníků a rozpis položek platí pouze pro srážky sl. %1 až %2")
                        .arg(stav.rid_mzdy.modul(12))
                        .arg(stav.rid_mzdy.modul(13)));
}

// Starts from the record last loaded or saved, so the parts that have no field in the window
// survive, and lays the typed values over it.
VetaRidiciBanka TForm41::veta() const
{
    VetaRidiciBanka v = m_veta;
    for (const auto &[e, p] : m_ulozena)
        v.setText(p, e->text());
    const int s = stranka();
    // The reverse of the mapping in otevri(): page 10 is stored as 21, the others under their own
    // number. The two must change together.
    v.setTypBanky(s == 10 ? 21 : s);
    return v;
}

// The values are matched by position, so their order must follow the member order of KliceBanky.
KliceBanky TForm41::klice() const
{
    return {pole(QStringLiteral("edCsobPevny")), pole(QStringLiteral("edCsobDenni")), pole(QStringLiteral("edWvPevny")),
            pole(QStringLiteral("edWvTajny"))};
}

// Writes the key parts to the key store first and the bank record second. The first failure is
// returned and ends the saving.
io::Status TForm41::uloz()
{
    VetaRidiciBanka v = veta();
    // The levy rows are the parameters window's; keep what it wrote.
    if (const auto naDisku = cti_ridici_soubor_pro_banku(m_stav.dir_mzdy()))
        for (int r = 1; r <= 4; ++r)
            v.setOdvod(r, naDisku->odvod(r));
    // Must succeed before the keys are taken out of the record below. Going on after a failure
    // could remove the only stored copy.
    if (const io::Status s = uloz_klice_banky(souborKlicu, m_stav.dir_mzdy(), klice()); !s)
        return s;
    // What the record still held is in the store now, as typed; the writer must not put it back.
    v.setKlice({});
    m_veta = v;
    return zapis_ridici_soubor_pro_banku(m_stav.dir_mzdy(), v, souborKlicu);
}

// Fills an empty date field as it gets the focus; one that holds text is left alone. On 5 March
// 2024 the ddMM field receives 0503 and the ddMMyy field 050324. The event is then passed on, so
// focus works as usual.
bool TForm41::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn) {
        auto *pole = qobject_cast<QLineEdit *>(o);
        if (pole && pole->text().isEmpty() && pole->property("dnesni").isValid())
            pole->setText(io::Clock::today().toString(pole->property("dnesni").toString()));
    }
    return QDialog::eventFilter(o, e);
}

// Accepting, rejecting and closing the window all pass through here, which makes it the one place
// that saves. A failed save is reported, but the window closes all the same.
void TForm41::done(int r)
{
    const io::Status s = uloz();
    if (!s)
        ui::error(s.error());
    QDialog::done(r);
}

// Swaps the tick by rewriting the row's text. The range check also covers the -1 that row() gives
// for an item not in the list.
void TForm41::lbVyberDoubleClick(int radek)
{
    if (radek < 0 || radek >= lbVyber->count())
        return;
    lbVyber->item(radek)->setText(prepni_vyber(lbVyber->item(radek)->text()));
}

// Hiding also empties the list, so an old error cannot come back; to show errors, fill the list
// first and then call this with true.
void TForm41::ukazChyby(bool ukazat)
{
    lbChyby->setVisible(ukazat);
    if (!ukazat)
        lbChyby->clear();
}

// Returns true when there is nothing to report. Otherwise it shows the message, moves the focus to
// the field the finding names, if the window has it, and returns false so that the caller stops.
bool TForm41::zkontroluj(const std::optional<NalezKontroly> &nalez)
{
    if (!nalez)
        return true;
    ui::information(nalez->zprava);
    if (QLineEdit *e = edit(nalez->pole))
        e->setFocus();
    return false;
}

void TForm41::povolTlacitka(bool povolit)
{
    btVytvorit->setEnabled(povolit);
    btRozepsat->setEnabled(povolit);
}

// Gathers the period, levy rows, rates and worker range, and lets SberPlateb collect the ticked
// rows into m_sber, replacing the previous result. False means errors were listed in the window
// and the result must not be used. True can still mean no payments, so the callers test for that
// themselves.
bool TForm41::proved_sber(bool disketa, const std::function<void(const ZapisPlatby &)> &doKnihy)
{
    povolTlacitka(false);
    ukazChyby(false);
    VstupSberu v;
    v.mesic = m_mesic;
    v.rok = m_stav.firma.rok;
    v.dnes = io::Clock::today();
    v.ico = m_stav.firma.udaje.ICO;
    // The levy rows as the parameters window last wrote them.
    const auto naDisku = cti_ridici_soubor_pro_banku(m_stav.dir_mzdy());
    // Falls back to the record in memory when the one on disk cannot be read.
    const VetaRidiciBanka ulozena = naDisku ? naDisku.value() : m_veta;
    // Levy rows are numbered from 1 and the array from 0, so row 4 goes to index 3.
    for (int r = 1; r <= 4; ++r)
        v.odvody[size_t(r - 1)] = ulozena.odvod(r);
    // Taken from the fields as they stand now, so a run uses typed values that have not been saved
    // yet.
    v.parametry = veta();
    v.procSoc = m_stav.rid_mzdy.procSoc(0);
    v.procSoc2 = m_stav.legislativa.proc_soc2;
    v.procZdrav = m_stav.rid_mzdy.procZdrav(0);
    v.procZdrav2 = m_stav.rid_mzdy.procZdrav(1);
    // Divided by 100 here, unlike the rates above, which are handed over as they are held.
    v.slevaZamestnavatele = m_stav.legislativa.proc_sleva_zamestnavatel / 100;
    v.nastaveni = cti_nastaveni_firmy(m_stav.dir_mzdy());
    const QString od = pole(QStringLiteral("edOd")).trimmed(), do_ = pole(QStringLiteral("edDo")).trimmed();
    // A blank bound leaves that side open: with 120 in the first field and nothing in the second,
    // the range is 120 to 999999.
    v.pracovnikOd = od.isEmpty() ? 1 : od.toInt();
    v.pracovnikDo = do_.isEmpty() ? 999999 : do_.toInt();
    v.disketa = disketa;
    v.doKnihy = doKnihy;
    db::Database mzdy(m_stav.dir_mzdy());
    SberPlateb sber(mzdy, v);
    m_sber = sber.proved(vyber());
    povolTlacitka(true);
    if (!m_sber.chyby.isEmpty()) {
        lbChyby->clear();
        lbChyby->addItems(m_sber.chyby);
        ukazChyby(true);
        return false;
    }
    return true;
}

// Offers three ways to treat the fee on the collecting account and changes m_sber.platby to match.
// It does nothing when no disk items were collected. If the fees cannot be worked out, it says so
// and leaves the payments as they were, and the run goes on.
void TForm41::povysit_koruny_na_sbernem_ucte()
{
    if (m_sber.disketa.prazdny())
        return;
    const auto p = poplatky_sberneho_uctu(m_sber.platby, m_sber.disketa, veta());
    if (!p) {
        ui::information(zpravaZavaznaChyba);
        return;
    }
    lbPoplatky->setText(QStringLiteral("Kreditní položky do České spořitelny: %1\nKreditní položky do jiných bank: %2\n"
                                       "Původní hodnota: %3\npoplatek: %4\npoplatek: %5\nOdvod po navýšení: %6\n\n"
                                       "1. Původní hodnotu povýšíme o poplatek za položky pro Českou spořitelnu (tj. "
                                       "\"původní hodnotu\" nahradíme odvodem po navýšení\").\n"
                                       "2. Poplatek za položky zařadíme jako samostatnou položku bankovního příkazu "
                                       "(textového souboru).\n"
                                       "3. Ponecháme původní hodnotu (tj. poplatek za položky na příkaz nebo do textového "
                                       "souboru nazařazujeme).")
                            .arg(radek_polozek(p->pocetCs, p->sazbaCs), radek_polozek(p->pocetJine, p->sazbaJine),
                                 kc(p->puvodni), kc(p->poplatekCs), kc(p->poplatekJine), kc(p->navyseni())));
    // Shown before the questions, since the amounts and the three variants they refer to are
    // written here.
    pnPoplatky->show();
    // Yes to the first question gives 1, no and then yes gives 2, and no to both keeps 3, which
    // leaves the original amount.
    int varianta = 3;
    if (framework::dotaz(QStringLiteral("Chcete pokračovat podle varianty číslo 1?\n\n"
                                        "(Zadáte-li \"NE\", bude Vám nabídnuta varianta číslo 2.)")))
        varianta = 1;
    else if (framework::dotaz(QStringLiteral("Chcete pokračovat podle varianty číslo 2?\n\n"
                                             "(Zadáte-li \"NE\", bude program pokračovat podle varianty číslo 3.)")))
        varianta = 2;
    pouzij_variantu(m_sber.platby, *p, varianta);
    pnPoplatky->hide();
}

// Sorts only when sorting by amount is chosen; otherwise the payments keep the order they already
// have. It has to follow the fee step, which can raise an amount or add an item.
void TForm41::serad()
{
    if (rbCastkou->isChecked())
        m_sber.platby.seradCastkou();
}

// Page 1 prints, pages 2 to 8 write a bank file and page 9 the disk file. Page 10 goes straight to
// the run registered as "kniha": nothing is checked or collected for it here, so that run has to
// see to it itself.
void TForm41::btVytvoritClick()
{
    const int s = stranka();
    if (s == 1)
        tiskovyBeh();
    else if (s <= 8)
        souborovyBeh();
    else if (s == 9)
        disketovyBeh();
    else if (const BehPrikazu beh = behy().value(QStringLiteral("kniha")))
        beh(*this);
    else
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
}

void TForm41::tiskovyBeh()
{
    const QStringList v = vyber();
    if (std::none_of(v.begin(), v.end(), je_vybran)) {
        ui::information(QStringLiteral("Nevybrali jste žádnou položku pro tisk bankovního příkazu."));
        return;
    }
    if (!zkontroluj(kontrola_pred_tiskem([this](const QString &p) { return pole(p); })))
        return;
    if (!proved_sber(false))
        return;
    if (m_sber.platby.prazdny()) {
        ui::information(QStringLiteral("Pro zadanou volbu není ve mzdách žádná položka pro tisk bankovního příkazu."));
        return;
    }
    povysit_koruny_na_sbernem_ucte();
    serad();
    // Summed after the fee step, so the total includes a fee the user chose to add.
    ui::information(QStringLiteral("Celková suma odeslaných plateb činí %1 Kč.").arg(kc(m_sber.platby.celkem())));
    auto r = tisk_prikazu(m_sber.platby, {pole(QStringLiteral("edTiskBanka")), pole(QStringLiteral("edTiskPobocka")),
                                          pole(QStringLiteral("edTiskUcet")), pole(QStringLiteral("edTiskKod")),
                                          pole(QStringLiteral("edSplatnost")), pole(QStringLiteral("edKdyKde"))});
    r->preview();
    // Row 0 is the social insurance levy. A negative sum means money is to be collected rather
    // than paid, so the user is told to issue a collection order; -1500 is shown without its sign.
    // value() returns an empty text if the row does not exist.
    if (je_vybran(v.value(0)) && m_sber.socialni < 0)
        ui::information(QStringLiteral("Vystavte inkasní příkaz na inkaso sociálního pojištění\nna částku %1 Kč.")
                            .arg(kc(std::abs(m_sber.socialni))));
    // Row 2 is the advance tax. A negative sum means the paid tax bonuses exceed it, and the
    // shortfall has to be requested from the tax office.
    if (je_vybran(v.value(2)) && m_sber.zalohova < 0)
        ui::information(QStringLiteral("Napiště žádost na FÚ o poukázání chybějící částky\n"
                                       "za vyplacené měsíční daňové bonusy ve výši %1 Kč.")
                            .arg(kc(std::abs(m_sber.zalohova))));
}

void TForm41::souborovyBeh()
{
    const QStringList v = vyber();
    if (std::none_of(v.begin(), v.end(), je_vybran)) {
        ui::information(QStringLiteral("Nevybrali jste žádnou položku pro textový soubor."));
        return;
    }
    // Page number less one is the bank's number in BankaSouboru: page 2 gives 1 for KB, page 8
    // gives 7 for Waldviertler.
    if (!zkontroluj(kontrola_pro_textovy_soubor(stranka() - 1, [this](const QString &p) { return pole(p); },
                                                m_stav.firma.rok)))
        return;
    if (!proved_sber(false))
        return;
    if (m_sber.platby.prazdny()) {
        ui::information(QStringLiteral("Pro zadanou volbu není ve mzdách žádná položka pro tisk bankovního příkazu."));
        return;
    }
    povysit_koruny_na_sbernem_ucte();
    serad();
    // The registered run finds the collected and sorted payments in m_sber, so it must not be
    // called before the steps above.
    if (const BehPrikazu beh = behy().value(QStringLiteral("soubor")))
        beh(*this);
    else
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
}

// Unlike the other two runs, it first refuses ticked rows that cannot go on the disk and names the
// reasons. It collects with the disk flag set, tests m_sber.disketa instead of the payments, and
// has no fee question or sorting.
void TForm41::disketovyBeh()
{
    const QStringList v = vyber();
    if (std::none_of(v.begin(), v.end(), je_vybran)) {
        ui::information(QStringLiteral("Nevybrali jste žádnou položku pro textový soubor."));
        return;
    }
    const QStringList duvody =
        duvody_odmitnuti_diskety(v, [this](int sloupec) { return m_stav.seznamy.sloupec_slovy(sloupec); });
    if (!duvody.isEmpty()) {
        ui::information(zprava_odmitnuti_diskety(duvody));
        return;
    }
    if (!zkontroluj(kontrola_pro_disketu([this](const QString &p) { return pole(p); })))
        return;
    if (!proved_sber(true))
        return;
    if (m_sber.disketa.prazdny()) {
        ui::information(QStringLiteral("Pro zadanou volbu není ve mzdách žádná položka pro tisk bankovního příkazu."));
        return;
    }
    if (const BehPrikazu beh = behy().value(QStringLiteral("disketa")))
        beh(*this);
    else
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
}

void TForm41::btRozepsatClick()
{
    const QStringList v = vyber();
    bool sloupec = false;
    // Rows 0 to 4 do not count here; only the rows after them can be broken down into items, so
    // ticking just the first five gives the message.
    for (int i = 5; i < v.size(); ++i)
        sloupec = sloupec || je_vybran(v[i]);
    if (!sloupec) {
        ui::information(QStringLiteral("Nevybrali jste žádnou položku pro rozpis."));
        return;
    }
    if (const BehPrikazu beh = behy().value(QStringLiteral("rozpis")))
        beh(*this);
    else
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
}

void TForm41::hledej_bankovni_ucet()
{
    const int i = PageControl1->currentIndex();
    // The last two pages have no entry in ucty below, so a larger index would read past its end.
    if (i > 7)
        return;
    db::Database faktury(m_stav.kontext.faktury);
    // Checked first because the picker queries this table as soon as it is constructed.
    if (!faktury.tableExists(QStringLiteral("Banka"))) {
        ui::information(QStringLiteral("V adresáři FAKTURY nebyl nalezen soubor \"BANKA.DB\" - nelze vybírat.\n\n"
                                       "( Soubor vytvoříte v subsystému \"FAKTURY\". )"));
        return;
    }
    TForm106 picker(faktury, stranky[i].kod, this);
    if (picker.model->rowCount() == 0) {
        ui::information(i == 0 ? QStringLiteral("Soubor \"BANKA.DB\" neobsahuje žádnou položku - nelze vybírat.")
                               : QStringLiteral("Soubor \"BANKA.DB\" neobsahuje žádný účet vedený u %1.")
                                     .arg(QString::fromUtf8(stranky[i].banka)));
        return;
    }
    if (ui::execDialog(picker) != QDialog::Accepted)
        return;
    const db::Record r = picker.model->recordAt(picker.grid->currentRow());
    // In tab order, one account field for each page the guard above lets through.
    const char *const ucty[] = {"edTiskUcet", "edKbUcet", "edCsobUcet", "edCsUcet",
                                "edGeUcet",   "edVbUcet", "edRbUcet",   "edWvUcet"};
    edit(QString::fromLatin1(ucty[i]))->setText(r.value(QStringLiteral("Ucet")).toString().trimmed());
    // The first page lists accounts of every bank, so the code has to be taken over with the
    // account. On the other pages the bank is fixed by the page.
    if (i == 0)
        edit(QStringLiteral("edTiskKod"))->setText(invoicing::kod_banky_text(r.value(QStringLiteral("Kod_banky")).toInt()));
}

// Opens the window only when the month's files pass their check and the bank record can be read;
// otherwise it reports the reason and returns.
void otevri_bankovni_prikazy(QWidget *parent, const StavMezd &stav, int mesic)
{
    QString chyba;
    {
        // The block closes this database before the window opens, as each collection opens one of
        // its own.
        db::Database mzdy(stav.dir_mzdy());
        chyba = tisky::proved_kontrolu_souboru(mzdy, mesic);
    }
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        return;
    }
    const auto veta = cti_ridici_soubor_pro_banku(stav.dir_mzdy());
    if (!veta) {
        ui::error(veta.error());
        return;
    }
    // Kept for the run: the fields not stored keep what was typed.
    static QPointer<TForm41> okno;
    // The QPointer turns null when the parent destroys the window, and a new one is then built.
    // While the window lives, the parent given to later calls is not used.
    if (!okno)
        okno = new TForm41(parent);
    // Read through the window's own key store, the same one uloz() writes to. If reading fails,
    // empty key parts go on together with the record, which may still hold some.
    const auto ulozene = cti_klice_banky(okno->souborKlicu, stav.dir_mzdy());
    okno->otevri(stav, mesic, veta.value(), klice_k_zobrazeni(ulozene ? ulozene.value() : KliceBanky{}, veta.value()));
    ui::execDialog(*okno);
}

void registrujBankovniPrikazy()
{
    registrujBehSouboru();
}

} // namespace payroll
