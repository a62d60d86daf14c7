/*
 * Collects the limits, sort keys and include choice for the printed invoice book and runs the
 * print. In beh the boxes are read as text, checked, turned into limits and used to fill a work
 * table, which the full or the short report then prints. While the table fills, the progress
 * callback processes events, so the stop action can raise m_preruseno and the callback can pass it
 * on. Date boxes are also checked one by one as the focus leaves them.
 */
#include "invoicing/books/book_print_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "invoicing/books/book_print_reports.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace invoicing {

namespace {

// What a box accepts: whole numbers, decimals, decimals with a minus, or free text.
enum Druh { Cela, Desetinna, DesetinnaMinus, Text };

// The order must follow the values of Zahrnout, because zadani casts the combo box index straight
// to it.
const char *const kZahrnout[] = {"Všechny faktury", "jen nezaplacené všechny", "jen nezaplacené neblokované",
                                 "jen nezaplacené blokované", "jen zaplacené"};

// Legend for the numbers typed into the three sort boxes; they match the numbers in the row
// labels.
const char *const kPolozkyTrideni =
    "1. číslo knihy\n2. pořadové číslo\n3. číslo faktury\n4. datum doručení\n5. datum splatnosti\n6. fakturováno\n"
    "7. zbývá k úhradě\n8. dodavatel\n9. bankovní účet\n10. kód banky\n11. variabilní symbol\n12. konstantní symbol\n"
    "13. specifický symbol\n14. měsíc zúčtování";

} // namespace

TForm27::TForm27(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm27"));
    setWindowTitle(QStringLiteral("Kniha došlých faktur"));
    const auto box = [this](const QString &jmeno, int delka, Druh druh) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(jmeno);
        // The separator counts towards the maximum length, so a decimal box takes one character
        // more than delka: 15 gives 16.
        e->setMaxLength(druh == Desetinna || druh == DesetinnaMinus ? delka + 1 : delka);
        if (druh == Cela)
            framework::filtrujCelaCisla(e, delka);
        else if (druh != Text)
            framework::filtrujDesetinna(e, 2, delka, druh == DesetinnaMinus);
        return e;
    };
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 2);
    int r = 1;
    // A lone box spans both the Od and Do columns. The row counter r is shared by reference, so
    // rows added without this helper must advance it themselves.
    const auto radek = [&](const char *popis, QWidget *a, QWidget *b = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(popis), this), r, 0);
        g->addWidget(a, r, 1, 1, b ? 1 : 2);
        if (b)
            g->addWidget(b, r, 2);
        ++r;
    };
    // Creates boxes such as scPoradiOd and scPoradiDo and stores them under m, Od at 0 and Do at
    // 1; zadani, pole and datumExit rely on these positions.
    const auto dvojice = [&](MezTisku m, const char *popis, const char *jmeno, int delka, Druh druh) {
        scMeze[m] = {box(QStringLiteral("sc%1Od").arg(QLatin1String(jmeno)), delka, druh),
                     box(QStringLiteral("sc%1Do").arg(QLatin1String(jmeno)), delka, druh)};
        radek(popis, scMeze[m][0], scMeze[m][1]);
    };
    // Qt's default tab order follows the order of creation, so moving these calls also changes the
    // way the keyboard goes through the form.
    scKniha = box(QStringLiteral("scKniha"), 1, Cela);
    radek("1. Kniha číslo", scKniha);
    dvojice(MPoradi, "2. Pořadové číslo", "Poradi", 6, Cela);
    scRok = box(QStringLiteral("scRok"), 4, Cela);
    radek("    Rok", scRok);
    dvojice(MCfa, "3. Číslo faktury", "Cfa", 12, Cela);
    dvojice(MDoruceni, "4. Datum doručení", "Doruceni", 6, Cela);
    dvojice(MSplatnost, "5. Datum splatnosti", "Splatnost", 6, Cela);
    dvojice(MFakturovano, "6. Fakturováno", "Fakturovano", 15, DesetinnaMinus);
    dvojice(MZbyva, "7. Zbývá uhradit", "Zbyva", 15, Desetinna);
    scDodavatel = box(QStringLiteral("scDodavatel"), 5, Cela);
    radek("8. Dodavatel", scDodavatel);
    scUcet = box(QStringLiteral("scUcet"), 16, Text);
    radek("9. Účet", scUcet);
    scKodBanky = box(QStringLiteral("scKodBanky"), 4, Cela);
    radek("10. Kód banky", scKodBanky);
    scVariabilni = box(QStringLiteral("scVariabilni"), 10, Text);
    radek("11. Variabilní symbol", scVariabilni);
    scKonstantni = box(QStringLiteral("scKonstantni"), 4, Cela);
    radek("12. Konstantní symbol", scKonstantni);
    scSpecificky = box(QStringLiteral("scSpecificky"), 10, Text);
    radek("13. Specifický symbol", scSpecificky);
    dvojice(MMesic, "14: Měsíc zúčtování", "Mesic", 2, Cela);
    g->addWidget(new QLabel(QStringLiteral("Platby:"), this), r++, 0);
    dvojice(MPlatbaDatum, "    Datum", "PlatbaDatum", 6, Cela);
    dvojice(MPlatbaKcs, "    Částka", "PlatbaKcs", 15, Desetinna);
    g->addWidget(new QLabel(QStringLiteral("Datumy zadávejte ve tvaru DDMMRR"), this), r++, 0, 1, 3);

    scZahrnout = new QComboBox(this);
    scZahrnout->setObjectName(QStringLiteral("scZahrnout"));
    for (const char *z : kZahrnout)
        scZahrnout->addItem(QString::fromUtf8(z));
    g->addWidget(scZahrnout, r++, 0, 1, 3);
    auto *trideni = new QHBoxLayout;
    trideni->addWidget(new QLabel(QStringLiteral("Třídit řádky"), this));
    // Sorting starts as book number, then sequence number, with no third key. It is set only here,
    // so the user's choice lasts while the dialog object lives.
    const char *vychozi[] = {"1", "2", ""};
    for (int i = 0; i < 3; ++i) {
        scTrideni[size_t(i)] = box(QStringLiteral("scTrideni%1").arg(i + 1), 2, Cela);
        scTrideni[size_t(i)]->setText(QString::fromLatin1(vychozi[i]));
        trideni->addWidget(scTrideni[size_t(i)]);
    }
    g->addLayout(trideni, r++, 0, 1, 3);

    acUplnaSestava = framework::pridejAkci(this, QStringLiteral("acUplnaSestava"), QStringLiteral("Úplná sestava"));
    acZkracenaSestava = framework::pridejAkci(this, QStringLiteral("acZkracenaSestava"), QStringLiteral("Zkrácená sestava"));
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    acPrerusit = framework::pridejAkci(this, QStringLiteral("acPrerusit"), QStringLiteral("Přerušit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    // The button takes its name from the action: acVse gives btVse.
    for (QAction *a : {acUplnaSestava, acZkracenaSestava, acVse, acPrerusit, acZpet})
        tlacitka->addWidget(framework::tlacitkoAkce(a, this, QStringLiteral("bt") + a->objectName().mid(2)));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);

    auto *stred = new QHBoxLayout;
    stred->addLayout(g, 1);
    auto *klice = new QLabel(QString::fromUtf8(kPolozkyTrideni), this);
    klice->setAlignment(Qt::AlignTop);
    stred->addWidget(klice);
    auto *l = new QVBoxLayout(this);
    l->addLayout(stred);
    l->addWidget(ProgressBar1);
    l->addLayout(tlacitka);

    // beh rethrows what the fill or the print throws, so both print actions run inside
    // framework::guarded.
    const auto chranene = [this](void (TForm27::*h)()) { return [this, h] { framework::guarded([this, h] { (this->*h)(); }); }; };
    connect(acUplnaSestava, &QAction::triggered, this, chranene(&TForm27::acUplnaSestavaExecute));
    connect(acZkracenaSestava, &QAction::triggered, this, chranene(&TForm27::acZkracenaSestavaExecute));
    connect(acVse, &QAction::triggered, this, &TForm27::acVseExecute);
    connect(acPrerusit, &QAction::triggered, this, &TForm27::acPrerusitExecute);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Only line edits holding dates get the filter; eventFilter casts the watched object to
    // QLineEdit without a check.
    for (MezTisku m : {MDoruceni, MSplatnost, MPlatbaDatum})
        for (QLineEdit *e : scMeze[m])
            e->installEventFilter(this);
}

// Defined here because the unique_ptr members need the complete report types, which the header
// only declares.
TForm27::~TForm27() = default;

// Only remembers the company and the directory; the database is opened anew for each print in beh.
// Limits typed earlier are kept when the same dialog is opened again.
void TForm27::otevri(const framework::Firma &firma, const QString &dirFaktury)
{
    m_firma = firma;
    m_dirFaktury = dirFaktury;
    scKniha->setFocus();
    ui::execDialog(*this);
}

void TForm27::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance after minimising; resetting
    // then would lose the user's include choice.
    if (e->spontaneous())
        return;
    framework::vzhled(this);
    scZahrnout->setCurrentIndex(0);
    acPrerusit->setVisible(false);
    scKniha->setFocus();
}

bool TForm27::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        // Switching to another window or opening a popup such as the context menu does not count
        // as leaving the box, so no message appears then.
        const auto duvod = static_cast<QFocusEvent *>(e)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            datumExit(static_cast<QLineEdit *>(o));
    }
    return QDialog::eventFilter(o, e);
}

void TForm27::datumExit(QLineEdit *box)
{
    // Giving the focus back can take it from another date box that also holds a bad date, which
    // would bring a second message from inside the first. The flag keeps such nested calls out
    // until the focus is back.
    if (m_kontrolaDatumu || platne_datum_boxu(box->text().trimmed()))
        return;
    m_kontrolaDatumu = true;
    // Both boxes of a pair share one message. The last branch can assume a payment date because
    // the filter sits on just three pairs.
    const PoleZadani p = box == scMeze[MDoruceni][0] || box == scMeze[MDoruceni][1]       ? PoleZadani::Doruceni
                         : box == scMeze[MSplatnost][0] || box == scMeze[MSplatnost][1] ? PoleZadani::Splatnost
                                                                                          : PoleZadani::PlatbaDatum;
    ui::information(hlaskaDatumu(p));
    box->setFocus();
    m_kontrolaDatumu = false;
}

// Finds the box that gets the focus after a failed check. A value naming a pair without saying
// which end leads to its Od box, and a value not listed falls back to scKniha.
QLineEdit *TForm27::pole(PoleZadani p) const
{
    switch (p) {
    case PoleZadani::Trideni1: return scTrideni[0];
    case PoleZadani::PoradiOd: return scMeze[MPoradi][0];
    case PoleZadani::PoradiDo: return scMeze[MPoradi][1];
    case PoleZadani::PlatbaDatumOd: return scMeze[MPlatbaDatum][0];
    case PoleZadani::Doruceni: return scMeze[MDoruceni][0];
    case PoleZadani::Splatnost: return scMeze[MSplatnost][0];
    case PoleZadani::PlatbaDatum: return scMeze[MPlatbaDatum][0];
    case PoleZadani::DoruceniDo: return scMeze[MDoruceni][1];
    case PoleZadani::SplatnostDo: return scMeze[MSplatnost][1];
    case PoleZadani::PlatbaDatumDo: return scMeze[MPlatbaDatum][1];
    }
    return scKniha;
}

// Takes the texts as typed; checking and converting them is left to the calls that follow in beh.
ZadaniTiskuKnih TForm27::zadani() const
{
    ZadaniTiskuKnih z;
    z.kniha = scKniha->text();
    z.rok = scRok->text();
    for (int i = 0; i < PocetMezi; ++i)
        z.meze[size_t(i)] = {scMeze[size_t(i)][0]->text(), scMeze[size_t(i)][1]->text()};
    z.dodavatel = scDodavatel->text();
    z.ucet = scUcet->text();
    z.kodBanky = scKodBanky->text();
    z.variabilni = scVariabilni->text();
    z.konstantni = scKonstantni->text();
    z.specificky = scSpecificky->text();
    // currentIndex is -1 when nothing is selected, which is read here as the first choice.
    z.zahrnout = Zahrnout(std::max(0, scZahrnout->currentIndex()));
    for (int i = 0; i < 3; ++i)
        z.trideni[size_t(i)] = scTrideni[size_t(i)]->text();
    return z;
}

void TForm27::acUplnaSestavaExecute()
{
    beh(true);
}

void TForm27::acZkracenaSestavaExecute()
{
    beh(false);
}

void TForm27::acVseExecute()
{
    // The limits go; the sort boxes and the include box stay.
    for (QLineEdit *e : {scKniha, scRok, scDodavatel, scUcet, scKodBanky, scVariabilni, scKonstantni, scSpecificky})
        e->clear();
    for (auto &d : scMeze)
        for (QLineEdit *e : d)
            e->clear();
}

// Only raises the flag. The fill learns of it from the return value of its next progress call.
void TForm27::acPrerusitExecute()
{
    m_preruseno = true;
}

void TForm27::beh(bool uplna)
{
    acPrerusit->setVisible(true);
    const ZadaniTiskuKnih z = zadani();
    // A failed check ends here, before the actions are disabled and the database is opened.
    if (const std::optional<ChybaZadani> chyba = proved_kontrolu_zadani(z)) {
        ui::information(chyba->zprava);
        pole(chyba->pole)->setFocus();
        return;
    }
    const MezeTiskuKnih m = nastav_meze(z);
    // Cleared for each run, or a stop from the previous one would end this one at its first
    // progress call.
    m_preruseno = false;
    // Events are processed during the fill, so an enabled print action could start a second run
    // inside this one.
    for (QAction *a : {acUplnaSestava, acZkracenaSestava, acVse})
        a->setEnabled(false);
    const auto konec = [this] {
        acPrerusit->setVisible(false);
        for (QAction *a : {acUplnaSestava, acZkracenaSestava, acVse})
            a->setEnabled(true);
    };
    // Declared before tabulka, so it is destroyed after it and the work table goes while its
    // database still exists.
    db::Database faktury(m_dirFaktury);
    QElapsedTimer obnova;
    obnova.start();
    std::unique_ptr<db::WorkTable> tabulka;
    try {
        tabulka = naplnTiskKnih(faktury, z, m, [&](int hotovo, int celkem) {
            // Redraws at most about every 50 ms, and on the last row so that the bar ends full.
            // The maximum is at least 1 because a QProgressBar with the range 0 to 0 shows a busy
            // indicator. The stop flag is returned on every call, also between redraws.
            if (obnova.elapsed() > 50 || hotovo == celkem) {
                ProgressBar1->setMaximum(std::max(celkem, 1));
                ProgressBar1->setValue(hotovo);
                QApplication::processEvents();
                obnova.restart();
            }
            return !m_preruseno;
        });
        // Without a table nothing is printed, but the controls are still restored below.
        if (tabulka) {
            const VstupTiskuKnih v{m_firma.udaje, m_firma.rok, jak_je_to_tridene(z), jake_bylo_omezeni(z, m)};
            if (uplna) {
                // Kept in a member so that its pages can be looked at after the run; the next full
                // print replaces it.
                m_uplna = std::make_unique<TForm28>();
                m_uplna->tiskni(faktury, tabulka->name(), v);
            } else {
                m_zkracena = std::make_unique<TForm34>();
                m_zkracena->tiskni(faktury, tabulka->name(), v);
            }
        }
    } catch (...) {
        // The actions must come back after an error too, or the dialog could not print again.
        konec();
        throw;
    }
    konec();
}

} // namespace invoicing
