/*
 * Dialog in which the user completes a received invoice into a book row. The caller hands over the
 * data with nastav and shows the dialog; showing it fetches the sequence number and runs the
 * check, which runs again as checked fields are left. The check decides whether Zapsat is enabled,
 * and pressing that button keeps the prepared row in m_vysledek for the caller to read after the
 * dialog closes. Nothing is written to the book here.
 */
#include "ledger/posting/invoice_book_entry_form.h"

#include "framework/ui/guard.h"
#include "ledger/posting/companion_widgets.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace ledger {

TForm118::TForm118(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm118"));
    using Vstup::Cislice;
    m_kniha = poleOkna(this, QStringLiteral("edKniha"), 1, Vstup::Cislice);
    m_poradi = poleOkna(this, QStringLiteral("edPoradi"), 6, Vstup::Cislice);
    m_rok = poleOkna(this, QStringLiteral("edRok"), 4, Vstup::Cislice);
    m_cislo = poleOkna(this, QStringLiteral("edCislo"));
    m_doruceno = poleOkna(this, QStringLiteral("edDoruceno"));
    m_splatno = poleOkna(this, QStringLiteral("edSplatno"));
    m_castka = poleOkna(this, QStringLiteral("edCastka"));
    m_zaCo = poleOkna(this, QStringLiteral("edZaCo"), 30);
    m_dodavatel = poleOkna(this, QStringLiteral("edDodavatel"));
    for (int i = 0; i < 4; ++i)
        m_adresa[size_t(i)] = poleOkna(this, QStringLiteral("edAdr%1").arg(i + 1), 30);
    m_ucet = poleOkna(this, QStringLiteral("edUcet"), 20);
    m_kod = poleOkna(this, QStringLiteral("edKodBanky"), 4, Vstup::Cislice);
    m_vs = poleOkna(this, QStringLiteral("edVS"), 10);
    m_ks = poleOkna(this, QStringLiteral("edKS"), 4, Vstup::Cislice);
    m_ss = poleOkna(this, QStringLiteral("edSS"), 10);
    // These fields only show what the document says. pole() does not read them back, so letting
    // the user edit them would have no effect.
    for (QLineEdit *e : {m_cislo, m_doruceno, m_splatno, m_castka, m_dodavatel, m_adresa[0], m_adresa[1], m_adresa[2],
                         m_adresa[3]}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    m_blok = new QCheckBox(QStringLiteral("Blokovat pro úhradu"), this);
    m_blok->setObjectName(QStringLiteral("cbBlok"));
    m_chyby = new QListWidget(this);
    m_chyby->setObjectName(QStringLiteral("lbChyby"));
    m_chyby->setFocusPolicy(Qt::NoFocus);
    m_zapsat = new QPushButton(QStringLiteral("Zapsat"), this);
    m_zapsat->setObjectName(QStringLiteral("btZapsat"));
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("btZpet"));

    auto *l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Zápis do knihy faktur"), this), 0, 0, 1, 4);
    const std::pair<const char *, QWidget *> radky[] = {
        {"Kniha", m_kniha}, {"Pořadí", m_poradi},     {"Rok", m_rok},         {"Číslo", m_cislo},
        {"Doručeno", m_doruceno}, {"Splatno", m_splatno}, {"Částka", m_castka}, {"Za co", m_zaCo},
        {"Dodavatel", m_dodavatel}};
    // r runs on through the nine fields and four address lines and ends at 14, the row of the
    // buttons. The right column counts separately in rb: bank fields in rows 1 to 5, the check box
    // in 6, the findings from 7 over five rows.
    int r = 1;
    for (const auto &[text, w] : radky) {
        l->addWidget(new QLabel(QString::fromUtf8(text), this), r, 0);
        l->addWidget(w, r++, 1);
    }
    for (QLineEdit *e : m_adresa)
        l->addWidget(e, r++, 1);
    const std::pair<const char *, QWidget *> banka[] = {
        {"Účet", m_ucet}, {"Kód banky", m_kod}, {"VS", m_vs}, {"KS", m_ks}, {"SS", m_ss}};
    int rb = 1;
    for (const auto &[text, w] : banka) {
        l->addWidget(new QLabel(QString::fromUtf8(text), this), rb, 2);
        l->addWidget(w, rb++, 3);
    }
    l->addWidget(m_blok, rb++, 3);
    l->addWidget(m_chyby, rb, 2, 5, 2);
    l->addWidget(m_zapsat, r, 2);
    l->addWidget(zpet, r, 3);

    // Leaving the book number fetches a new sequence number and year; the other fields must not do
    // so, or they would overwrite what the user typed there. m_zaCo and m_ss are left out because
    // no check reads them.
    for (QLineEdit *e : {m_kniha, m_poradi, m_rok, m_ucet, m_kod, m_vs, m_ks})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            framework::guarded([&] {
                if (e == m_kniha)
                    Najdi_poradove_cislo();
                Proved_uplnou_kontrolu();
            });
        });
    connect(m_zapsat, &QPushButton::clicked, this, [this] { framework::guarded([&] { Zapis_vetu_do_knihy_faktur(); }); });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    // Buttons in a QDialog are auto-default, so without this Enter in a field could also press one
    // of them.
    m_zapsat->setAutoDefault(false);
    zpet->setAutoDefault(false);
}

void TForm118::nastav(const PoleKnihy &p, const QString &fakturyFolder, int rokUcetni, int mesic, qint32 doklad,
                      const QString &hlavicka)
{
    m_pole = p;
    m_faktury = fakturyFolder;
    m_rokUcetni = rokUcetni;
    m_mesic = mesic;
    m_doklad = doklad;
    // Drops the row of an earlier use, so that a cancelled dialog does not hand it back. m_kniha
    // is left alone, and showEvent derives sequence number and year from it.
    m_vysledek = {};
    setWindowTitle(hlavicka);
    m_cislo->setText(p.cislo);
    m_doruceno->setText(p.doruceno.toString(QStringLiteral("d.M.yyyy")));
    m_splatno->setText(p.splatno.toString(QStringLiteral("d.M.yyyy")));
    m_castka->setText(p.castka);
    m_zaCo->setText(p.zaCo);
    m_dodavatel->setText(p.dodavatel);
    for (int i = 0; i < 4; ++i)
        m_adresa[size_t(i)]->setText(p.adresa[size_t(i)]);
    m_ucet->setText(p.ucet);
    m_kod->setText(p.kodBanky);
    m_vs->setText(p.vs);
    m_ks->setText(p.ks);
    m_ss->setText(p.ss);
}

PoleKnihy TForm118::pole() const
{
    // Starts from the data given to nastav, which keeps the dates as QDate and carries su, au and
    // st, for which there is no field here.
    PoleKnihy p = m_pole;
    p.kniha = m_kniha->text();
    p.poradi = m_poradi->text();
    p.rok = m_rok->text();
    p.zaCo = m_zaCo->text();
    p.ucet = m_ucet->text();
    p.kodBanky = m_kod->text();
    p.vs = m_vs->text();
    p.ks = m_ks->text();
    p.ss = m_ss->text();
    p.blok = m_blok->isChecked();
    return p;
}

void TForm118::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::guarded([&] {
        Najdi_poradove_cislo();
        Proved_uplnou_kontrolu();
        if (m_kniha->text().trimmed().isEmpty())
            m_kniha->setFocus();
        else
            m_ucet->setFocus();
    });
}

void TForm118::Najdi_poradove_cislo()
{
    const int kniha = m_kniha->text().trimmed().toInt();
    // An empty or zero book number skips the lookup. Both texts are then emptied, which the check
    // reports as missing; a book without a table ends the same way.
    const std::optional<PoradiKnihy> p = kniha >= 1 ? najdi_poradove_cislo(m_faktury, kniha) : std::nullopt;
    m_poradi->setText(p ? QString::number(p->poradi) : QString());
    m_rok->setText(p ? QString::number(p->rok) : QString());
}

void TForm118::Proved_uplnou_kontrolu()
{
    const QStringList chyby = proved_uplnou_kontrolu(pole(), m_rokUcetni);
    m_chyby->clear();
    m_chyby->addItems(chyby);
    m_chyby->setVisible(!chyby.isEmpty());
    m_zapsat->setEnabled(chyby.isEmpty());
}

void TForm118::Zapis_vetu_do_knihy_faktur()
{
    // Checked again so that the verdict fits the texts as they are now, even if the last edit has
    // not gone through editingFinished. The button's state then carries the result.
    Proved_uplnou_kontrolu();
    if (!m_zapsat->isEnabled())
        return;
    const io::Result<ZapisKnihy> z = priprav_zapis_knihy(m_faktury, pole(), m_mesic, m_doklad);
    // The check only limits the book number to 1 to 9, so the table can still be missing. The
    // dialog then stays open for another number.
    if (!z) {
        ui::warning(z.error());
        m_kniha->setFocus();
        return;
    }
    m_vysledek = *z;
    accept();
}

} // namespace ledger
