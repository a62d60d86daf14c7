/*
 * Provides three payroll dialogs: two start a batch update of the payroll database, the third
 * edits the column layout of the payslip. Each remembers the company's payroll folder, which the
 * constructor sets and otevri() replaces, so a kept window can serve another company. The batch
 * dialogs run their work directly in the click handler and pass it a progress callback that
 * processes pending events, which is how the interrupt button gets through. That button just sets
 * a flag, and the callback reports it back to the running work. The layout dialog loads its
 * numbers on opening and writes them after all have been checked.
 */
#include "service/payroll/payroll_forms.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/messages.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace service {

namespace {
QPushButton *tlacitko(const QString &text, QWidget *parent, const char *jmeno)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

void zpetEsc(QDialog *d)
{
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), d);
    QObject::connect(esc, &QShortcut::activated, d, &QDialog::reject);
}

// The flag is captured by reference, so the callback sees a change made during the run; it must
// not be kept longer than the dialog that owns the flag. Events are processed before the flag is
// read, so a click on the interrupt button waiting in the queue already makes this same call
// return false.
PrubehMezd prubehDo(QProgressBar *bar, const bool &prerus)
{
    return [bar, &prerus](const QString &, int hotovo, int celkem) {
        // A total of zero would give the bar an empty 0–0 range, which Qt shows as an endless busy
        // indicator, so the maximum is at least 1. The value is held at the total: 12 done out of
        // 10 shows as 10.
        bar->setMaximum(std::max(1, celkem));
        bar->setValue(std::min(hotovo, celkem));
        bar->show();
        QApplication::processEvents();
        return !prerus;
    };
}
} // namespace

// ---- TForm41

TForm41::TForm41(const framework::Firma &firma, QWidget *parent)
    : QDialog(parent), m_slozka(firma.agenda(framework::Agenda::Mzdy))
{
    setObjectName(QStringLiteral("Form41"));
    setWindowTitle(QStringLiteral("Dohrání volitelných hledisek"));
    auto *l = new QVBoxLayout(this);
    auto *text = new QLabel(QStringLiteral("Zpětně dohraje do všech dříve zpracovaných měsíců výplat (hrubých mzdách a ve "
                                           "výplatních listinách) aktuální volitelná hlediska z osobní karty pracovníka."),
                            this);
    text->setWordWrap(true);
    l->addWidget(text);
    m_prubeh = new QProgressBar(this);
    m_prubeh->hide();
    l->addWidget(m_prubeh);
    m_dohraj = tlacitko(QStringLiteral("Dohraj"), this, "Button1");
    m_prerusit = tlacitko(QStringLiteral("Přerušit"), this, "Button2");
    // There is nothing to interrupt yet; the button is enabled just for the duration of a run.
    m_prerusit->setEnabled(false);
    auto *zpet = tlacitko(QStringLiteral("Zpět"), this, "Button3");
    auto *r = new QHBoxLayout;
    r->addWidget(m_dohraj);
    r->addWidget(m_prerusit);
    r->addWidget(zpet);
    l->addLayout(r);
    connect(m_dohraj, &QPushButton::clicked, this, &TForm41::Button1Click);
    connect(m_prerusit, &QPushButton::clicked, this, &TForm41::Button2Click);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    zpetEsc(this);
    framework::vzhled(this);
}

void TForm41::otevri(const framework::Firma &firma)
{
    m_slozka = firma.agenda(framework::Agenda::Mzdy);
    // A successful run leaves the start button disabled, so opening the window again is what makes
    // another run possible.
    m_dohraj->setEnabled(true);
}

// Sets the flag and nothing more. The work learns of it from the progress callback's next return
// value.
void TForm41::Button2Click() { m_prerus = true; }

void TForm41::Button1Click()
{
    if (!framework::dotaz(QStringLiteral("Tato akce je nevratná. Opravdu chcete pokračovat?"),
                          QStringLiteral("Důležité upozornění")))
        return;
    // Has to happen before the work starts: the progress callback processes events, and an enabled
    // button could start a second run inside the first.
    m_dohraj->setEnabled(false);
    // A flag left over from an earlier interruption would make the first progress callback return
    // false at once.
    m_prerus = false;
    m_prerusit->setEnabled(true);
    io::Status s;
    // The database is opened inside the block, so it is closed again before the result is shown. A
    // database error becomes an ordinary failed status, and both outcomes go through the same
    // restoring of the controls below.
    try {
        db::Database mzdy(m_slozka);
        s = dohrajVolitelnaHlediska(mzdy, prubehDo(m_prubeh, m_prerus));
    } catch (const db::Error &e) {
        s = io::Status::failure(e.message());
    }
    m_prubeh->hide();
    m_prerusit->setEnabled(false);
    if (!s) {
        // After a failure the user may try again without reopening the window; after success the
        // button stays disabled.
        m_dohraj->setEnabled(true);
        ui::error(s.error());
        return;
    }
    ui::information(QStringLiteral("Hotovo."));
}

// ---- TForm44

TForm44::TForm44(const framework::Firma &firma, QWidget *parent)
    : QDialog(parent), m_slozka(firma.agenda(framework::Agenda::Mzdy))
{
    setObjectName(QStringLiteral("Form44"));
    setWindowTitle(QStringLiteral("Hromadné dohrání bankovních spojení do fixních položek"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Bankovní spojení požaduji doplnit u pracovníků"), this));
    auto *g = new QGridLayout;
    struct Pole { const char *popis; int delka; bool cislice; };
    // The order matters: BitBtn1Click() reads the boxes by index, 0 and 1 being the employee
    // range, 2 the column, 3 the account, 4 the bank code and 5 to 7 the symbols. The bank code
    // has an empty label because it continues the account above it. Object names count from one,
    // so index 3 is "Edit4".
    const Pole pole[8] = {{"Číslo pracovníka od", 6, true}, {"do", 6, true},      {"Sloupec VL", 2, true},
                          {"Účet", 20, false},              {"", 4, true},          {"Variabilní symbol", 10, false},
                          {"Konstantní symbol", 4, true},   {"Specifický symbol", 10, false}};
    for (int i = 0; i < 8; ++i) {
        QLineEdit *e;
        if (pole[i].cislice) {
            auto *k = new framework::TklEdit(this);
            k->setEditType(framework::etInteger);
            e = k;
        } else {
            e = new QLineEdit(this);
        }
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        e->setMaxLength(pole[i].delka);
        m_edit[i] = e;
        g->addWidget(new QLabel(QString::fromUtf8(pole[i].popis), this), i, 0);
        g->addWidget(e, i, 1);
    }
    l->addLayout(g);
    auto *dohrat = new QGroupBox(QStringLiteral("Dohrát"), this);
    auto *dl = new QVBoxLayout(dohrat);
    m_vsem = new QRadioButton(QStringLiteral("Všem pracovníkům"), dohrat);
    m_vsem->setObjectName(QStringLiteral("RadioButton1"));
    // Both radio buttons have the group box as parent, which makes them mutually exclusive, so
    // reading m_jenBez alone tells which one is chosen.
    m_vsem->setChecked(true);
    m_jenBez = new QRadioButton(QStringLiteral("Jen těm, kteří dosud žádné nemají"), dohrat);
    m_jenBez->setObjectName(QStringLiteral("RadioButton2"));
    dl->addWidget(m_vsem);
    dl->addWidget(m_jenBez);
    l->addWidget(dohrat);
    m_prubeh = new QProgressBar(this);
    m_prubeh->hide();
    l->addWidget(m_prubeh);
    m_start = tlacitko(QStringLiteral("Start"), this, "BitBtn1");
    m_prerusit = tlacitko(QStringLiteral("Přerušit"), this, "BitBtn3");
    m_prerusit->setEnabled(false);
    auto *zpet = tlacitko(QStringLiteral("Zpět"), this, "BitBtn2");
    auto *r = new QHBoxLayout;
    r->addWidget(m_start);
    r->addWidget(m_prerusit);
    r->addWidget(zpet);
    l->addLayout(r);
    connect(m_start, &QPushButton::clicked, this, &TForm44::BitBtn1Click);
    connect(m_prerusit, &QPushButton::clicked, this, &TForm44::BitBtn3Click);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    zpetEsc(this);
    framework::vzhled(this);
    m_edit[0]->setFocus();
}

void TForm44::otevri(const framework::Firma &firma)
{
    m_slozka = firma.agenda(framework::Agenda::Mzdy);
    // Values typed earlier stay in the boxes; just the folder and the focus change.
    m_edit[0]->setFocus();
}

void TForm44::BitBtn3Click() { m_prerus = true; }

void TForm44::BitBtn1Click()
{
    BankovniSpojeni z;
    z.od = m_edit[0]->text();
    z.do_ = m_edit[1]->text();
    z.sloupec = m_edit[2]->text();
    z.ucet = m_edit[3]->text();
    z.kodBanky = m_edit[4]->text();
    z.variabilni = m_edit[5]->text();
    z.konstantni = m_edit[6]->text();
    z.specificky = m_edit[7]->text();
    z.jenBezSpojeni = m_jenBez->isChecked();
    // A negative pole means the input passed. Otherwise it counts from the column box, because the
    // two employee bounds come first: 0 focuses m_edit[2] and 5 focuses m_edit[7]. The check comes
    // before any button changes state, so leaving here needs no cleanup.
    if (const ChybaZadani ch = zkontrolujSpojeni(z); ch.pole >= 0) {
        ui::warning(ch.zprava);
        m_edit[2 + ch.pole]->setFocus();
        return;
    }
    m_start->setEnabled(false);
    m_prerus = false;
    m_prerusit->setEnabled(true);
    // The empty failure is just a starting value; either the call's result or the caught error
    // replaces it.
    io::Result<int> r = io::Result<int>::failure({});
    try {
        db::Database mzdy(m_slozka);
        r = doplnBankovniSpojeni(mzdy, z, prubehDo(m_prubeh, m_prerus));
    } catch (const db::Error &e) {
        r = io::Result<int>::failure(e.message());
    }
    m_prubeh->hide();
    m_prerusit->setEnabled(false);
    // Unlike in TForm41, the start button comes back after success too, so another column or
    // employee range can be filled straight away.
    m_start->setEnabled(true);
    if (!r) {
        ui::error(r.error());
        return;
    }
    ui::information(QStringLiteral("Bankovní spojení dle Vašich instrukcí bylo doplněno."));
}

// ---- TForm81

TForm81::TForm81(const framework::Firma &firma, QWidget *parent)
    : QDialog(parent), m_slozka(firma.agenda(framework::Agenda::Mzdy))
{
    setObjectName(QStringLiteral("Form81"));
    setWindowTitle(QStringLiteral("Struktura výplatní listiny"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Modul"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Popis modulu"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Rozsah sloupců"), this), 0, 2, 1, 3);
    struct Radek { const char *popis; bool rozsah; };
    // Ten modules have one column and four have a range of two, which gives 10 + 2 × 4 = 18 boxes.
    // PocetModulu has to equal that number, because it sizes m_pole and bounds the loops that load
    // and save.
    const Radek radky[14] = {{"hrubé mzdy", true},          {"hrubé mzdy celkem", false}, {"naturální mzda", true},
                             {"sociální dávky", false},     {"jiné dávky a náhrady", true}, {"příjem celkem", false},
                             {"sociální pojištění", false}, {"zdravotní pojištění", false}, {"d a ň", false},
                             {"srážky", true},              {"příspěvek OS", false},     {"srážky celkem", false},
                             {"záloha", false},             {"k výplatě", false}};
    int i = 0;
    for (int m = 0; m < 14; ++m) {
        const int row = m + 1;
        g->addWidget(new QLabel(QString::number(m + 1), this), row, 0);
        g->addWidget(new QLabel(QString::fromUtf8(radky[m].popis), this), row, 1);
        const QString zaklad = QStringLiteral("m%1").arg(m + 1);
        const QStringList jmena = radky[m].rozsah ? QStringList{zaklad + u'a', zaklad + u'b'} : QStringList{zaklad};
        for (int k = 0; k < jmena.size(); ++k) {
            auto *e = new framework::TklEdit(this);
            e->setObjectName(jmena[k]);
            e->setEditType(framework::etInteger);
            e->setMaxLength(2);
            e->setAlignment(Qt::AlignRight);
            e->setSwitchAmong(framework::saBoth);
            e->setMaximumWidth(40);
            // The index i runs over boxes, not modules: m1a is 0, m1b is 1, m2 is 2, m3a is 3.
            // Loading and saving use the same index into the record, so reordering the rows would
            // put values under the wrong modules.
            m_pole[size_t(i++)] = e;
            g->addWidget(e, row, k == 0 ? 2 : 4);
        }
        if (radky[m].rozsah)
            g->addWidget(new QLabel(QStringLiteral("až"), this), row, 3);
    }
    auto *ulozit = tlacitko(QStringLiteral("Uložit"), this, "Button1");
    auto *storno = tlacitko(QStringLiteral("Storno"), this, "Button2");
    g->addWidget(ulozit, 15, 1);
    g->addWidget(storno, 15, 2, 1, 3);
    connect(ulozit, &QPushButton::clicked, this, &TForm81::Button1Click);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    zpetEsc(this);
    framework::vzhled(this);
    // Comes last because it writes into the boxes created above.
    otevri(firma);
}

void TForm81::otevri(const framework::Firma &firma)
{
    m_slozka = firma.agenda(framework::Agenda::Mzdy);
    const io::Result<SloupceModulu> r = nactiStrukturuVyplatnice(m_slozka);
    // After a failed read the boxes keep whatever they held. The error text is copied into the
    // queued call, since r no longer exists when the event loop gets to it.
    if (!r) {
        // Shown once the window is up, as the file error of its opening.
        QMetaObject::invokeMethod(this, [e = r.error()] { ui::error(e); }, Qt::QueuedConnection);
        return;
    }
    for (int j = 0; j < PocetModulu; ++j)
        m_pole[size_t(j)]->setText(QString::number(r.value()[size_t(j)]));
}

void TForm81::Button1Click()
{
    // Values are collected in a local record first, so one bad box stops the save before anything
    // is written.
    SloupceModulu s{};
    for (int j = 0; j < PocetModulu; ++j) {
        bool ok = false;
        const int v = m_pole[size_t(j)]->text().trimmed().toInt(&ok);
        // An empty box does not convert and is refused, so an unused column has to be entered as
        // 0. The upper bound of 99 matches the two characters a box accepts.
        if (!ok || v < 0 || v > 99) {
            ui::error(QStringLiteral("Pole %1 neobsahuje číslo.").arg(m_pole[size_t(j)]->objectName()));
            m_pole[size_t(j)]->setFocus();
            return;
        }
        s[size_t(j)] = v;
    }
    // A failed write leaves the window open with the typed numbers, so the save can be repeated;
    // accept() is reached after a successful write.
    if (const io::Status st = ulozStrukturuVyplatnice(m_slozka, s); !st) {
        ui::error(st.error());
        return;
    }
    accept();
}

} // namespace service
