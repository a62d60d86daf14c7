/*
 * Runs the window in which a proposed cash voucher is completed, checked and written. load fills
 * it from a context and a proposal and keeps both; collect gathers the typed fields, and the two
 * are merged into a record at the moment of writing. Saving and leaving share one path, the check
 * first and the write second, and the window closes as accepted when both succeed. The address
 * picker, the print and the register's list are opened from here with the folder or context that
 * load stored, so load must come first.
 */
#include "ledger/vouchers/cash_voucher_form.h"

#include "framework/forms/form_actions.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/adresar/address_picker_form.h"
#include "ledger/vouchers/cash_voucher_list_form.h"
#include "ledger/vouchers/voucher_fields.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

// The object name lets a label be found by name; the text may stay empty until load sets it.
QLabel *popisek(QWidget *parent, const QString &jmeno, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(jmeno);
    return l;
}

} // namespace

TForm123::TForm123(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm123"));
    m_nadpis = popisek(this, QStringLiteral("lbNadpis"));
    m_nadpis->setStyleSheet(QStringLiteral("font-weight: bold"));
    m_cislo = polePokladny(this, QStringLiteral("edCislo"), 8, true);
    m_kdo = popisek(this, QStringLiteral("lbKdo"));
    m_strana1 = polePokladny(this, QStringLiteral("edStrana1"), 50);
    m_strana2 = polePokladny(this, QStringLiteral("edStrana2"), 50);
    m_castka = popisek(this, QStringLiteral("lbCastka"));
    for (size_t i = 0; i < 2; ++i) {
        m_sazby[i] = popisek(this, QStringLiteral("lbSazba%1").arg(i + 1));
        m_dph[i] = popisek(this, QStringLiteral("lbDph%1").arg(i + 1));
    }
    m_slovy = polePokladny(this, QStringLiteral("edSlovy"), 70);
    m_ucel = polePokladny(this, QStringLiteral("edUcel"), 50);
    m_kde = polePokladny(this, QStringLiteral("edKde"), 30);
    m_cfa = popisek(this, QStringLiteral("lbCfa"));
    m_dodOdb = popisek(this, QStringLiteral("lbDodOdb"));
    m_od = polePokladny(this, QStringLiteral("edOd"), 8, true);
    m_do = polePokladny(this, QStringLiteral("edDo"), 8, true);

    auto *l = new QGridLayout;
    // r moves on with the last widget of each grid row, so a widget added after the r++ lands one
    // row lower.
    int r = 0;
    l->addWidget(m_nadpis, r++, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Pokladního doklad číslo"), this), r, 0);
    l->addWidget(m_cislo, r++, 1);
    l->addWidget(m_kdo, r, 0);
    l->addWidget(m_strana1, r++, 1, 1, 3);
    l->addWidget(m_strana2, r++, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("částka"), this), r, 0);
    l->addWidget(m_castka, r++, 1);
    for (size_t i = 0; i < 2; ++i) {
        l->addWidget(new QLabel(QStringLiteral("DPH"), this), r, 0);
        l->addWidget(m_sazby[i], r, 1);
        l->addWidget(m_dph[i], r++, 2);
    }
    l->addWidget(new QLabel(QStringLiteral("Slovy"), this), r, 0);
    l->addWidget(m_slovy, r++, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Účel platby"), this), r, 0);
    l->addWidget(m_ucel, r++, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Kde (např. v Praze dne)"), this), r, 0);
    l->addWidget(m_kde, r++, 1, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("číslo faktury"), this), r, 0);
    l->addWidget(m_cfa, r++, 1);
    l->addWidget(new QLabel(QStringLiteral("dodavatel (odběratel):"), this), r, 0);
    l->addWidget(m_dodOdb, r++, 1);

    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    acAdresar = framework::pridejAkci(this, QStringLiteral("acAdresar"), QStringLiteral("Adresář"));
    acProhlizet = framework::pridejAkci(this, QStringLiteral("acProhlizet"), QStringLiteral("Prohlížet / Opravit"));

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acAdresar, this, QStringLiteral("btAdresar")));
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    tlacitka->addStretch();
    tlacitka->addWidget(new QLabel(QStringLiteral("číslo od-do"), this));
    tlacitka->addWidget(m_od);
    tlacitka->addWidget(m_do);
    tlacitka->addWidget(framework::tlacitkoAkce(acTisk, this, QStringLiteral("btTisk")));
    tlacitka->addWidget(framework::tlacitkoAkce(acProhlizet, this, QStringLiteral("btProhlizet")));
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(l);
    hlavni->addLayout(tlacitka);

    // The handlers run inside framework::guarded; reject brings its own guard because it is also
    // reached without this action, for example when the window is closed.
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &TForm123::reject);
    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskExecute(); }); });
    connect(acAdresar, &QAction::triggered, this, [this] { framework::guarded([this] { acAdresarExecute(); }); });
    connect(acProhlizet, &QAction::triggered, this, [this] { framework::guarded([this] { acProhlizetExecute(); }); });
    // The place line ends in a date: a typed comma becomes a full stop.
    connect(m_kde, &QLineEdit::textEdited, this, [this](const QString &t) {
        // setText does not emit textEdited, so the replacement cannot call this handler again. It
        // does move the cursor to the end, hence the saved position, which stays valid because one
        // character replaces one.
        if (!t.contains(u','))
            return;
        const int pos = m_kde->cursorPosition();
        m_kde->setText(QString(t).replace(u',', u'.'));
        m_kde->setCursorPosition(pos);
    });
}

// The proposal is kept whole in m_n because Zapis_vetu_pokladny needs it again together with the
// typed fields.
void TForm123::load(const KontextPokladny &k, const NavrhPokladny &n)
{
    m_k = k;
    m_n = n;
    setWindowTitle(k.hlavicka);
    m_nadpis->setText(n.nadpis);
    m_kdo->setText(n.kdo);
    m_cislo->setText(n.cislo);
    m_castka->setText(n.castka);
    for (size_t i = 0; i < 2; ++i) {
        m_sazby[i]->setText(n.sazby[i]);
        m_dph[i]->setText(n.dph[i]);
    }
    m_slovy->setText(n.slovy);
    m_ucel->setText(n.ucel);
    m_cfa->setText(n.cfa);
    m_dodOdb->setText(n.dodOdb);
    // The proposal carries nothing for these fields, so text left from an earlier voucher has to
    // be cleared.
    for (QLineEdit *e : {m_strana1, m_strana2, m_kde, m_od, m_do})
        e->clear();
    m_cislo->setFocus();
}

// The values are matched to the members of ZadaniPokladny by position; a member inserted or moved
// there must be followed here.
ZadaniPokladny TForm123::collect() const
{
    return {m_cislo->text(), m_strana1->text(), m_strana2->text(), m_slovy->text(), m_ucel->text(), m_kde->text()};
}

bool TForm123::proved_kontrolu()
{
    // The ledger:: prefix is needed: inside the class the bare name means this method, which hides
    // the free function.
    const std::optional<ChybaPokladny> chyba = ledger::proved_kontrolu(collect(), m_kdo->text());
    if (!chyba)
        return true;
    ui::information(chyba->text);
    // The position in this array must equal the value of chyba->pole: 0 is the number, 1 the first
    // party line, 2 the words, 3 the purpose, 4 the place. The second party line has no position,
    // so adding it in the middle would send the focus to the wrong field.
    QLineEdit *pole[] = {m_cislo, m_strana1, m_slovy, m_ucel, m_kde};
    pole[int(chyba->pole)]->setFocus();
    return false;
}

bool TForm123::Zapis_vetu_pokladny()
{
    // The database is opened for this one write and released on return, so the window holds no
    // folder open while the user types.
    db::Database ucet(m_k.ucetFolder);
    const io::Result<qint64> r = ledger::Zapis_vetu_pokladny(ucet, veta_pokladny(m_n, collect()));
    if (!r)
        ui::error(r.error());
    return r.ok();
}

void TForm123::acUlozitExecute()
{
    // A failed check skips the write, and a failed write skips accept; either way the window stays
    // open with the typed text intact.
    if (proved_kontrolu() && Zapis_vetu_pokladny())
        accept();
}

// Answering no drops the voucher and closes. Answering yes goes through the same check and write
// as saving, and a failure keeps the window open. The base class's reject is named explicitly,
// since a plain reject() would ask the question again.
void TForm123::reject()
{
    framework::guarded([this] {
        if (!framework::dotaz(QStringLiteral("Zapsat větu do pokladny?"))) {
            QDialog::reject();
            return;
        }
        if (proved_kontrolu() && Zapis_vetu_pokladny())
            accept();
    });
}

// After the print the window closes through QDialog::reject, which passes by the question in
// reject; the voucher being typed is not written on this path. The range comes from the two od-do
// fields as raw text.
void TForm123::acTiskExecute()
{
    tiskni_pokladni_doklady(this, m_k, m_od->text(), m_do->text());
    QDialog::reject();
}

void TForm123::acAdresarExecute()
{
    TForm138 vyber(this);
    vyber.otevri(m_k.ucetFolder);
    if (ui::execDialog(vyber) != QDialog::Accepted)
        return;
    const Adresa a = vyber.vybrana();
    // An accepted picker can still return an address with number 0; the party lines then keep what
    // they had, as they do after a cancel.
    if (a.Pocitadlo == 0)
        return;
    // The first line becomes "Radek1 Radek2, Radek3" and the second "Psc Radek4"; both replace
    // what the user typed there.
    m_strana1->setText(a.Radek1 + u' ' + a.Radek2 + QStringLiteral(", ") + a.Radek3);
    m_strana2->setText(a.Psc + u' ' + a.Radek4);
}

void TForm123::acProhlizetExecute()
{
    // The list window is made on first use and kept for later ones; as a child of this window it
    // is deleted with it.
    if (!m_seznam)
        m_seznam = new TForm125(this);
    // otevri has to run before each showing, because the list drops its rows and its database when
    // it closes.
    m_seznam->otevri(m_k.ucetFolder, m_k.hlavicka);
    acProhlizet->setEnabled(false);
    ui::execDialog(*m_seznam);
    acProhlizet->setEnabled(true);
}

} // namespace ledger
