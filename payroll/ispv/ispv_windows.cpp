/*
 * Windows for editing the survey's prescriptions, with a read-only viewer for the code lists.
 * PredpisIspvOkno builds one grid line per catalogue row and handles loading, reading and testing
 * the texts; TForm193 and TForm194 supply the catalogue, the layout and the code list buttons for
 * an employee and for the organisation. The caller fills the rows with nastav_radky, sets the
 * period, employee and evaluator that Test uses, and takes the texts back with radky. Nothing here
 * writes the prescriptions to disk.
 */
#include "payroll/ispv/ispv_windows.h"

#include "framework/base/globals.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/forms/tklmemo.h"
#include "framework/ui/guard.h"
#include "framework/ui/shell.h"
#include "platform/io/codepage.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringDecoder>
#include <QToolButton>
#include <QVBoxLayout>

namespace payroll {

TForm195::TForm195(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm195"));
    setWindowTitle(QStringLiteral("Číselníky ISPV"));
    resize(640, 480);
    auto *l = new QVBoxLayout(this);
    scCiselnik = new framework::TklMemo(this);
    scCiselnik->setObjectName(QStringLiteral("scCiselnik"));
    scCiselnik->setReadOnly(true);
    l->addWidget(scCiselnik);
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    // The action sits in no menu or toolbar, so the window must own it for the Escape shortcut to
    // work.
    addAction(acZpet);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("btZpet"));
    connect(zpet, &QPushButton::clicked, acZpet, &QAction::trigger);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    auto *dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(zpet);
    l->addLayout(dole);
    framework::vzhled(this);
}

// Shows a text file from the template folder and returns when the user closes the window. If the
// file cannot be opened, a message appears and the window stays closed.
void TForm195::ukaz(const QString &soubor, const QString &titulek)
{
    QFile f(QDir(framework::globals().DirSablony).filePath(soubor));
    if (!f.open(QIODevice::ReadOnly)) {
        ui::information(QStringLiteral("Soubor %1 nebyl nalezen ve složce šablon.").arg(soubor));
        return;
    }
    const QByteArray data = f.readAll();
    // The three bytes EF BB BF at the start mark UTF-8 and are cut off so they do not show as a
    // character. A file without them is read as windows-1250, so a template saved as UTF-8 needs
    // the mark.
    const QString text = data.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(data.mid(3)) : io::fromCp1250(data);
    scCiselnik->setPlainText(text);
    setWindowTitle(titulek);
    ui::execDialog(*this);
}

void otevri_adresu_ispv(const QString &klic)
{
    // A missing key gives an empty text, which fails the test below and leads to the message.
    // Trimming keeps a stray blank before the address from failing it too.
    const QString adresa = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Mzdy"), klic, QString()).trimmed();
    // Only a secure address from the settings reaches the browser.
    if (!adresa.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) {
        ui::information(QStringLiteral("V souboru Zorvat.ini není v sekci [Mzdy] nastavena adresa %1 začínající https://.")
                            .arg(klic));
        return;
    }
    framework::otevri_dokument(adresa);
}

// Grid line i holds row i + 1: description, number with code, edit, a free column 3 for the
// derived window's code list button, and the test result in column 4. m_radky is not placed in any
// layout here; each derived constructor has to do that.
PredpisIspvOkno::PredpisIspvOkno(QWidget *parent, const std::vector<ispv::RadekIspv> &katalog, bool pracovnik)
    : QDialog(parent), m_pracovnik(pracovnik)
{
    framework::setHelpFile(this, QStringLiteral("mz_ispv"));
    m_radky = new QWidget(this);
    auto *g = new QGridLayout(m_radky);
    for (size_t i = 0; i < katalog.size(); ++i) {
        const int r = int(i);
        const QString n = QString::number(i + 1);
        g->addWidget(new QLabel(QString::fromUtf8(katalog[i].popis), m_radky), r, 0);
        g->addWidget(new QLabel(n + QStringLiteral(". ") + QLatin1String(katalog[i].kod), m_radky), r, 1);
        auto *e = new framework::TklEdit(m_radky);
        e->setObjectName(QStringLiteral("scPole") + n);
        e->setMinimumWidth(260);
        g->addWidget(e, r, 2);
        auto *t = new QLabel(m_radky);
        t->setObjectName(QStringLiteral("scTest") + n);
        t->setMinimumWidth(120);
        g->addWidget(t, r, 4);
        scPole.push_back(e);
        scTest.push_back(t);
    }
    acUlozit = new QAction(QStringLiteral("Uložit"), this);
    acUlozit->setObjectName(QStringLiteral("acUlozit"));
    acStorno = new QAction(QStringLiteral("Storno"), this);
    acStorno->setObjectName(QStringLiteral("acStorno"));
    acTest = new QAction(QStringLiteral("Test"), this);
    acTest->setObjectName(QStringLiteral("acTest"));
    acTest->setToolTip(QStringLiteral("Ukázka vypočtených hodnot"));
    // Accepting only closes the window with a positive result; the caller must then fetch the
    // texts through radky and save them.
    connect(acUlozit, &QAction::triggered, this, &QDialog::accept);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(acTest, &QAction::triggered, this, [this] { framework::guarded([this] { acTestExecute(); }); });
}

// Clears the results on showing, so values tested in an earlier opening do not stand beside newly
// loaded rows.
void PredpisIspvOkno::showEvent(QShowEvent *e)
{
    for (QLabel *t : scTest)
        t->clear();
    QDialog::showEvent(e);
}

// A list shorter than the grid empties the remaining edits, so no text of the previously loaded
// prescription survives; surplus items are ignored.
void PredpisIspvOkno::nastav_radky(const QStringList &radky)
{
    for (size_t i = 0; i < scPole.size(); ++i)
        scPole[i]->setText(radky.value(int(i)));
}

// Empty rows are included, which keeps item i equal to row i + 1, as ispv::uloz_predpis needs for
// its key numbers.
QStringList PredpisIspvOkno::radky() const
{
    QStringList r;
    for (const framework::TklEdit *e : scPole)
        r << e->text();
    return r;
}

// Works on the texts as they stand in the edits, saved or not. The first row that fails stops the
// test: rows above it already show new results, while that row and those below keep what they
// showed before.
void PredpisIspvOkno::acTestExecute()
{
    for (size_t i = 0; i < scPole.size(); ++i) {
        QString t = scPole[i]->text();
        // Replacement comes before the test for "@", so a plain "#ob" shows the period itself and
        // a function receives the real values. "#pr" is replaced only for an employee; in the
        // organisation's window it stays as typed.
        t.replace(QStringLiteral("#ob"), m_pracovnik ? ob_mp : ob_mi, Qt::CaseInsensitive);
        if (m_pracovnik)
            t.replace(QStringLiteral("#pr"), prac, Qt::CaseInsensitive);
        // Only a text beginning with "@" is evaluated; a blank before it or a formula stays as typed.
        if (t.startsWith(QLatin1Char('@')) && m_funkce) {
            const io::Result<QVariant> v = m_funkce(t);
            if (!v) {
                ui::information(v.error());
                return;
            }
            t = hodnota_na_text(*v);
        }
        scTest[i]->setText(t);
    }
}

void PredpisIspvOkno::ciselnik(const QString &soubor, const QString &titulek)
{
    // Created on first use and then reused for each list; as a child of this window it is deleted
    // with it.
    if (!m_ciselnik)
        m_ciselnik = new TForm195(this);
    m_ciselnik->ukaz(soubor, titulek);
}

namespace {

struct Ciselnik {
    const char *akce;
    int radek;
    const char *soubor; // none: the register of fields of education on the web
    const char *titulek;
};

QToolButton *tlacitkoCiselniku(QWidget *rodic, QAction *a)
{
    auto *b = new QToolButton(rodic);
    // A tool button drops a trailing "..." of the action's text unless it is the icon text.
    a->setIconText(QStringLiteral("..."));
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(32);
    return b;
}

// Builds the bottom line with the label on the left and a button for each action on the right. The
// button's name swaps the prefix "ac" for "bt", so acUlozit gives btUlozit. Text and tooltip are
// copied once, so later changes to the action do not reach the button.
QHBoxLayout *spodniPanel(QDialog *okno, QLabel *pololeti, const QList<QAction *> &akce)
{
    auto *l = new QHBoxLayout;
    l->addWidget(pololeti);
    l->addStretch();
    for (QAction *a : akce) {
        auto *b = new QPushButton(a->text(), okno);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setToolTip(a->toolTip());
        QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
        l->addWidget(b);
    }
    return l;
}

} // namespace

TForm193::TForm193(QWidget *parent) : PredpisIspvOkno(parent, ispv::radkyPracovnika(), true)
{
    setObjectName(QStringLiteral("TForm193"));
    setWindowTitle(QStringLiteral("Předpis ISPV"));
    resize(960, 640);
    static const Ciselnik ciselniky[] = {
        {"acCiselnikKkov", 6, "ISPV_KKOV.txt", "KKOV - Vzdělání"},
        {"acCiselnikOborvzd", 7, nullptr, nullptr},
        {"acCiselnikLau1", 9, "ISPV_LAU1.txt", "LAU1 - Název"},
        {"acCiselnikCzicse", 10, "ISPV_CZ-ICSE.txt", "CZICSE - Postavení v zaměstnání"},
        {"acCiselnikCzisco", 11, "ISPV_CZISCO.txt", "CZISCO - Klasifikace CZISCO"},
        {"acCiselnikVedouci", 13, "ISPV_VEDOUCI.txt", "Vedoucí dle § 11 ZP"},
        {"acCiselnikKontopd", 14, "ISPV_KONTOPD.txt", "Má pracovník konto pracovní doby"},
    };
    // The cast holds because the base constructor gave m_radky a QGridLayout; a different layout
    // there would break it without a compile error.
    auto *g = static_cast<QGridLayout *>(m_radky->layout());
    for (const Ciselnik &c : ciselniky) {
        auto *a = new QAction(QStringLiteral("..."), this);
        a->setObjectName(QLatin1String(c.akce));
        a->setToolTip(c.titulek ? QString::fromUtf8(c.titulek) : QStringLiteral("Registr oborů vzdělání"));
        g->addWidget(tlacitkoCiselniku(m_radky, a), c.radek - 1, 3);
        // The entry is captured by value, and its pointers refer to string literals, so they stay
        // valid for the life of the window. An entry without a file opens the address stored under
        // RegistrOboru.
        connect(a, &QAction::triggered, this, [this, c] {
            framework::guarded([this, c] {
                if (c.soubor)
                    ciselnik(QLatin1String(c.soubor), QString::fromUtf8(c.titulek));
                else
                    otevri_adresu_ispv(QStringLiteral("RegistrOboru"));
            });
        });
    }
    // Qt's own wheel handling scrolls the area under the pointer.
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes over m_radky as its child. The bottom panel is added to the outer
    // layout, so the buttons stay visible while the 35 rows scroll.
    ScrollBox1->setWidget(m_radky);
    lbIspvPololeti = new QLabel(this);
    lbIspvPololeti->setObjectName(QStringLiteral("lbIspvPololeti"));
    lbPrac = new QLabel(this);
    lbPrac->setObjectName(QStringLiteral("lbPrac"));
    lbPrac->hide();
    auto *l = new QVBoxLayout(this);
    l->addWidget(ScrollBox1);
    l->addWidget(lbPrac);
    l->addLayout(spodniPanel(this, lbIspvPololeti, {acUlozit, acStorno, acTest}));
    framework::vzhled(this);
}

TForm194::TForm194(QWidget *parent) : PredpisIspvOkno(parent, ispv::radkyOrganizace(), false)
{
    setObjectName(QStringLiteral("TForm194"));
    setWindowTitle(QStringLiteral("Předpis ISPV o ekonomickém subjektu"));
    auto *a = new QAction(QStringLiteral("..."), this);
    a->setObjectName(QStringLiteral("acCiselnikLau1"));
    a->setToolTip(QStringLiteral("LAU1 - Název"));
    static_cast<QGridLayout *>(m_radky->layout())->addWidget(tlacitkoCiselniku(m_radky, a), 5, 3);
    connect(a, &QAction::triggered, this, [this] {
        framework::guarded([this] { ciselnik(QStringLiteral("ISPV_LAU1.txt"), QStringLiteral("LAU1 - Název")); });
    });
    lbPololeti = new QLabel(this);
    lbPololeti->setObjectName(QStringLiteral("lbPololeti"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_radky);
    l->addLayout(spodniPanel(this, lbPololeti, {acUlozit, acStorno, acTest}));
    framework::vzhled(this);
}

} // namespace payroll
