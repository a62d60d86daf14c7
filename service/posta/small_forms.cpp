/*
 * Shows two dialogs over the postal money order functions and leaves the rules to those functions.
 * The rates dialog copies the current rates into text fields and on saving passes the texts to
 * noveSazby, which returns either a complete new set or an error. The merge dialog passes its
 * folder, list of file numbers and target number to spoj in the same way. In both, an error is
 * shown and the window stays open with the typed text, while success closes it through accept().
 */
#include "service/posta/small_forms.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"
#include "service/posta/entry_form.h"
#include "service/posta/money_orders.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

// The dialog keeps a reference to the caller's rates, so that object must outlive the window. The
// fields are only a text copy; the rates change in acUlozitExecute alone, and cancelling leaves
// them as they were.
TForm196::TForm196(PostovniSazby &sazby, QWidget *parent) : QDialog(parent), m_sazby(sazby)
{
    setObjectName(QStringLiteral("Form196"));
    setWindowTitle(QStringLiteral("Nastavení sazeb České pošty"));
    // Values, labels and m_pole share one index, and acUlozitExecute sends the texts to noveSazby
    // in the same order. Moving an entry in one place only would store a rate under the wrong
    // name.
    const int hodnoty[6] = {sazby.Do5000,           sazby.Do50000,         sazby.ZaNavyseni,
                            sazby.DoVlastnichRukou, sazby.DoRukouAdresata, sazby.TerminovanaVyplata};
    const char *popisy[6] = {"Do 5.000 Kč včetně", "Do 50.000 Kč včetně", "Za každých dalších 10.000 Kč",
                             "Do vlastních rukou", "Do rukou adresáta", "Termínovaná výplata"};
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Ceny za podání:"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Sazba Kč"), this), 0, 1);
    int radek = 1;
    for (int i = 0; i < 6; ++i) {
        // The heading of the additional services takes a row of its own before the fourth field.
        // Rates 0 to 2 therefore sit in rows 1 to 3, the heading in row 4 and rates 3 to 5 in rows
        // 5 to 7.
        if (i == 3)
            g->addWidget(new QLabel(QStringLiteral("Doplňkové služby:"), this), radek++, 0);
        m_pole[i] = new QLineEdit(QString::number(hodnoty[i]), this);
        m_pole[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        m_pole[i]->setAlignment(Qt::AlignRight);
        g->addWidget(new QLabel(QString::fromUtf8(popisy[i]), this), radek, 0);
        g->addWidget(m_pole[i], radek++, 1);
    }
    QAction *ulozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    QAction *storno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    auto *tl = new QHBoxLayout;
    tl->addStretch();
    tl->addWidget(framework::tlacitkoAkce(ulozit, this, QStringLiteral("btUlozit")));
    tl->addWidget(framework::tlacitkoAkce(storno, this, QStringLiteral("btStorno")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(tl);
    connect(ulozit, &QAction::triggered, this, [this] { acUlozitExecute(); });
    connect(storno, &QAction::triggered, this, &QDialog::reject);
    framework::vzhled(this);
    bezVychozihoTlacitka(this);
}

void TForm196::acUlozitExecute()
{
    QStringList texty;
    for (QLineEdit *e : m_pole)
        texty << e->text();
    // The old rates go in as well because some members have no field here: CisloSouboru has to
    // come through unchanged.
    const io::Result<PostovniSazby> r = noveSazby(m_sazby, texty);
    if (!r) {
        ui::error(r.error());
        return;
    }
    // This writes through the reference into the caller's object, and only after all the texts
    // were accepted, so a bad field never leaves a half-changed set.
    m_sazby = *r;
    accept();
}

TForm50::TForm50(const QString &slozka, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form50"));
    setWindowTitle(QStringLiteral("Spojení dílčích souborů pro Českou poštu"));
    m_slozka = new QLineEdit(slozka, this);
    m_slozka->setObjectName(QStringLiteral("Edit1"));
    m_soubory = new QPlainTextEdit(this);
    m_soubory->setObjectName(QStringLiteral("Memo1"));
    m_cilovy = new QLineEdit(this);
    m_cilovy->setObjectName(QStringLiteral("Edit2"));
    m_cilovy->setMaxLength(6);
    // Only the target number is limited while typing. The list above it is free text, so the
    // length of its numbers is checked by spoj, which reports the line at fault.
    framework::filtrujCelaCisla(m_cilovy, 6);
    m_spojit = new QPushButton(QStringLiteral("Spojit"), this);
    m_spojit->setObjectName(QStringLiteral("Button1"));
    framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Složka pro soubory"), this));
    l->addWidget(m_slozka);
    l->addWidget(new QLabel(QStringLiteral("Soubory ke spojení"), this));
    l->addWidget(m_soubory, 1);
    l->addWidget(new QLabel(QStringLiteral("Číslo sloučeného souboru"), this));
    l->addWidget(m_cilovy);
    l->addWidget(m_spojit);
    connect(m_spojit, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The action is looked up by the object name given to pridejAkci above, so the two strings
    // must stay the same.
    connect(findChild<QAction *>(QStringLiteral("acZpet")), &QAction::triggered, this, &QDialog::reject);
    framework::vzhled(this);
    bezVychozihoTlacitka(this);
}

void TForm50::Button1Click()
{
    framework::guarded([&] {
        m_spojit->setEnabled(false);
        const io::Status s = spoj({m_slozka->text(), m_soubory->toPlainText(), m_cilovy->text()});
        m_spojit->setEnabled(true);
        if (!s) {
            ui::information(s.error());
            // A blank folder is the first thing spoj refuses, so in that case the message concerns
            // this field and the cursor is put there.
            if (m_slozka->text().trimmed().isEmpty())
                m_slozka->setFocus();
            return;
        }
        ui::information(QStringLiteral("Spojení dílčích souborů dle Vašeho zadání úspěšně skončeno."));
        accept();
    });
}

} // namespace service
