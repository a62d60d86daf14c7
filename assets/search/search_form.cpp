/*
 * Runs the dialog that lists the folders in which an asset was found and prints its card. hledej()
 * fills the list through the search in the data root and shows the window; from then on the prints
 * read m_nalezy, and the list box only shows its lines. Both print buttons go through tiskni(),
 * which fills a work table in the open company's Inv_maj, loads it into a report and opens the
 * preview. Lines and finds must change together, as the row number is the only link between them.
 */
#include "assets/search/search_form.h"

#include "assets/search/inventory_card_prints.h"
#include "framework/base/globals.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace assets {

namespace {

QPushButton *tlacitko(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // A QDialog makes its buttons auto-default, so without this Enter in the list could press one
    // of them and print or remove a line.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm32::TForm32(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form32"));
    setWindowTitle(QStringLiteral("Hledání jedné položky za více let"));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto *Label1 = new QLabel(QStringLiteral("Složka, vstupní cena a název"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // The lines are columns padded with blanks, which line up only in a fixed-width font; the
    // minimum width is that of 100 digits.
    ListBox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ListBox1->setMinimumWidth(ListBox1->fontMetrics().horizontalAdvance(QString(100, QLatin1Char('0'))));
    Button2 = tlacitko(this, "Button2", QStringLiteral("Tisk položkový"));
    CheckBox1 = new QCheckBox(QStringLiteral("Včetně poznámek"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Button3 = tlacitko(this, "Button3", QStringLiteral("Tisk sumární"));
    Button4 = tlacitko(this, "Button4", QStringLiteral("Smazat"));
    auto *Label3 = new QLabel(QStringLiteral("Vyhledá se položka stejného inventárního čísla ve složkách ostatních let."), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(CheckBox1);
    tlacitka->addSpacing(20);
    tlacitka->addWidget(Button3);
    tlacitka->addStretch();
    tlacitka->addWidget(Button4);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(tlacitka);
    layout->addWidget(Label3);

    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, &TForm32::acZpetExecute);
    connect(Button2, &QPushButton::clicked, this, &TForm32::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm32::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm32::Button4Click);

    framework::vzhled(this);
}

// Defined here, where TForm33 and TForm34 are complete: the header only declares them, and
// unique_ptr needs the full type to delete.
TForm32::~TForm32() = default;

int TForm32::hledej(const StavMajetku &stav, const QString &invCislo, const QString &nazev)
{
    Udelej_obsah_pro_nabidku(stav, invCislo);
    Label2->setText(QStringLiteral("IČ  ") + invCislo + QStringLiteral("  -  ") + nazev);
    return ui::execDialog(*this);
}

void TForm32::Udelej_obsah_pro_nabidku(const StavMajetku &stav, const QString &invCislo)
{
    m_stav = stav;
    ListBox1->clear();
    m_nalezy.clear();
    hledani::Nabidka n = hledani::Udelej_obsah_pro_nabidku(framework::globals().DirDataRoot, invCislo);
    m_nalezy = std::move(n.nalezy);
    for (const hledani::Nalez &z : m_nalezy)
        ListBox1->addItem(z.radek);
    Butonky(true);
    if (!n.neprevedene.isEmpty())
        ui::information(hledani::zpravaNeprevedene(n.neprevedene));
}

void TForm32::Butonky(bool zapnout)
{
    // Without finds the buttons stay off even when asked on, so removing the last line also ends
    // printing.
    const bool lze = zapnout && !m_nalezy.empty();
    Button2->setEnabled(lze);
    Button3->setEnabled(lze);
    Button4->setEnabled(lze);
}

void TForm32::Button4Click()
{
    const int radek = ListBox1->currentRow();
    // The current row can outlive its selection, so both are checked; the row comes first, since
    // currentItem() is null without one.
    if (radek < 0 || !ListBox1->currentItem()->isSelected()) {
        ui::information(QStringLiteral("Nevybrali jste žádnou položku pro vypuštění."));
        return;
    }
    // takeItem() hands the item over, so it is deleted here. The same index leaves m_nalezy, and
    // later prints skip that find; the asset's record stays in its folder.
    delete ListBox1->takeItem(radek);
    m_nalezy.erase(m_nalezy.begin() + radek);
    // Qt would make a neighbour current; with the row cleared, a second click cannot remove the
    // next line unasked.
    ListBox1->setCurrentRow(-1);
    Butonky(true);
}

void TForm32::Button2Click()
{
    tiskni(m_polozkovy, [this](db::Database &invMaj) {
        return hledani::naplnPolozkovou(invMaj, m_nalezy, CheckBox1->isChecked());
    });
}

void TForm32::Button3Click()
{
    tiskni(m_sumarni, [this](db::Database &invMaj) { return hledani::naplnSumarni(invMaj, m_nalezy); });
}

template <typename Tisk, typename Napln>
void TForm32::tiskni(std::unique_ptr<Tisk> &tisk, Napln napln)
{
    Butonky(false);
    framework::guarded([&] {
        // Declared before the work table and so destroyed after it: the table goes while its
        // database is still open.
        db::Database invMaj(m_stav.dir_inv_maj);
        // The work table goes when this scope ends: after the preview, an error or an exception.
        auto tabulka = napln(invMaj);
        if (!tabulka)
            return ui::information(tabulka.error());
        // Kept for the preview window, which lays it out again when its settings change.
        tisk = std::make_unique<Tisk>(m_stav.firma.udaje);
        tisk->nactiData(invMaj, tabulka.value()->name());
        tisk->QuickRep1Preview();
    });
    // An early return leaves only the lambda, so the buttons come back after a refused fill too.
    Butonky(true);
}

void TForm32::acZpetExecute()
{
    close();
}

} // namespace assets
