/*
 * Fills the VAT return form, keeps its totals current and hands its contents to the preview or the
 * XML filing. priprav must run before each showing: it loads the header, clears the amounts,
 * computes them and triggers the totals. Edits by the user lead to scPole1bChange, which also
 * records whether the totals are sound. Both outputs take their data from udaje, which refuses
 * while they are not. Closing in any way passes through done, where the header is saved.
 */
#include "ledger/vat/return_form.h"

#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/registers/basic_parameters.h"
#include "ledger/vat/return_header.h"
#include "ledger/vat/vat_return.h"
#include "platform/io/clock.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace ledger::vat {

namespace {
// One function object shared by all forms of the program. Being a local static it is built on
// first use, so it can be set before any form exists, and it is empty until then.
TForm137::GenerovaniXml &generovani()
{
    static TForm137::GenerovaniXml g;
    return g;
}

// Fields whose change enters a total.
const QStringList &poleSouctu()
{
    // Each name must also occur in pole_priznani(), because the constructor looks the fields up in
    // m_pole, which is filled from that list.
    static const QStringList p = [] {
        QStringList s;
        for (int r = 1; r <= 13; ++r)
            s << QStringLiteral("%1b").arg(r);
        for (int r = 40; r <= 44; ++r)
            s << QStringLiteral("%1b").arg(r) << QStringLiteral("%1c").arg(r);
        s << QStringLiteral("45a") << QStringLiteral("45b") << QStringLiteral("46a") << QStringLiteral("46b")
          << QStringLiteral("52a") << QStringLiteral("52b") << QStringLiteral("53b") << QStringLiteral("60")
          << QStringLiteral("61");
        return s;
    }();
    return p;
}

// Header text fields and the member of the header each keeps.
struct PoleHlavicky {
    const char *jmeno;
    QString HlavickaPriznani::*clen;
};
// Drives both directions, nactiHlavicku and hlavicka, so a new header field needs one entry here
// and one in the layout's table. The period fields are absent because they come from the computed
// period and not from the saved header.
const PoleHlavicky kHlavicka[] = {
    {"scFinancniUrad", &HlavickaPriznani::FinancniUrad}, {"scUzemniPracoviste", &HlavickaPriznani::UzemniPracoviste},
    {"scDic", &HlavickaPriznani::Dic}, {"scIc", &HlavickaPriznani::Ic}, {"scDuvody", &HlavickaPriznani::Duvody},
    {"scRozliseni4", &HlavickaPriznani::Rozliseni4}, {"scRozliseni6", &HlavickaPriznani::Rozliseni6},
    {"scPravnicka1", &HlavickaPriznani::Pravnicka1}, {"scPravnicka2", &HlavickaPriznani::Pravnicka2},
    {"scPravnicka3", &HlavickaPriznani::Pravnicka3}, {"scFyzickaPrijmeni", &HlavickaPriznani::FyzickaPrijmeni},
    {"scFyzickaJmeno", &HlavickaPriznani::FyzickaJmeno}, {"scFyzickaTitul", &HlavickaPriznani::FyzickaTitul},
    {"scPsc", &HlavickaPriznani::Psc}, {"scObec", &HlavickaPriznani::Obec}, {"scUlice", &HlavickaPriznani::Ulice},
    {"scCp", &HlavickaPriznani::Cp}, {"scCo", &HlavickaPriznani::Co}, {"scStat", &HlavickaPriznani::Stat},
    {"scTelefon", &HlavickaPriznani::Telefon}, {"scEmail", &HlavickaPriznani::Email},
    {"scCinnost", &HlavickaPriznani::Cinnost}, {"scProhlaseniPrijmeni", &HlavickaPriznani::ProhlaseniPrijmeni},
    {"scProhlaseniJmeno", &HlavickaPriznani::ProhlaseniJmeno}, {"scProhlaseniVztah", &HlavickaPriznani::ProhlaseniVztah},
    {"scProhlaseniSestavilJmeno", &HlavickaPriznani::ProhlaseniSestavilJmeno},
    {"scProhlaseniSestavilPrijmeni", &HlavickaPriznani::ProhlaseniSestavilPrijmeni},
    {"scProhlaseniTelefon", &HlavickaPriznani::ProhlaseniTelefon},
    {"scProhlaseniDatum", &HlavickaPriznani::ProhlaseniDatum}, {"scPocetListu", &HlavickaPriznani::PocetListu},
    {"scPocetPriloh", &HlavickaPriznani::PocetPriloh},
};
} // namespace

TForm137::TForm137(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form137"));
    setWindowTitle(QStringLiteral("Tiskopis přiznání k DPH"));
    // Creates the fields, buttons and actions that the connections below refer to, so it has to
    // come first.
    rozvrzeni();
    auto hlidane = [this](void (TForm137::*h)()) { return [this, h] { framework::guarded([this, h] { (this->*h)(); }); }; };
    connect(acNahled, &QAction::triggered, this, hlidane(&TForm137::acNahledExecute));
    connect(acOdeslaniDS, &QAction::triggered, this, hlidane(&TForm137::acOdeslaniDSExecute));
    connect(acZpet, &QAction::triggered, this, &TForm137::acZpetExecute);
    // textEdited reports typing but not setText. scPole1bChange can therefore write totals into
    // fields of this same list without calling itself again.
    for (const QString &p : poleSouctu())
        connect(m_pole.value(p), &QLineEdit::textEdited, this, &TForm137::scPole1bChange);
    // The choice of return type enters the totals through scDodatecne. clicked is not sent by
    // setChecked, so the presets in priprav start no recomputation.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{scRadne, scDodatecne, scOpravne})
        connect(b, &QAbstractButton::clicked, this, &TForm137::scPole1bChange);
}

void TForm137::nastavGenerovaniXml(GenerovaniXml g)
{
    generovani() = std::move(g);
}

QLineEdit *TForm137::text(const char *jmeno)
{
    // Gives null for a name the layout did not create, and the callers use the result unchecked.
    return m_texty.value(QLatin1String(jmeno));
}

void TForm137::nactiHlavicku(const HlavickaPriznani &h)
{
    for (const PoleHlavicky &p : kHlavicka)
        text(p.jmeno)->setText(h.*p.clen);
    // A saved number outside the list falls back to the first entry: with three entries both -1
    // and 3 select 0.
    scTypPlatce->setCurrentIndex(h.TypPlatce >= 0 && h.TypPlatce < scTypPlatce->count() ? h.TypPlatce : 0);
    scTrans->setChecked(h.Trans);
}

HlavickaPriznani TForm137::hlavicka() const
{
    HlavickaPriznani h;
    // Reads m_texty directly since text() is not const.
    for (const PoleHlavicky &p : kHlavicka)
        h.*p.clen = m_texty.value(QLatin1String(p.jmeno))->text();
    h.TypPlatce = scTypPlatce->currentIndex();
    h.Trans = scTrans->isChecked();
    return h;
}

std::map<QString, QString> TForm137::pole() const
{
    std::map<QString, QString> p;
    // Values are passed on as typed, without conversion; prepocti_soucty judges whether they are
    // numbers.
    for (const QString &n : pole_priznani())
        p[n] = m_pole.value(n)->text();
    return p;
}

void TForm137::priprav(const framework::Firma &firma, int od, int do_, const std::vector<PravidloDph> &pravidla)
{
    m_firma = firma;
    PageControl1->setCurrentIndex(0);
    // While the figures are computed the back action serves as the interrupt, and its caption says
    // so until the end of the run.
    acZpet->setText(QStringLiteral("Přerušit"));
    m_preruseno = false;
    HlavickaPriznani h = nacti_hlavicku(nastaveniIni(firma.ucet()));
    // Company data are merged in after the saved header is loaded, and the date is set last, so a
    // saved date gives way to today's.
    dopln_hlavicku(h, firma.udaje, nastaveniIni(firma.ucet()));
    h.ProhlaseniDatum = io::Clock::today().toString(QStringLiteral("d.M.yyyy"));
    nactiHlavicku(h);
    // The two radio buttons share a parent and exclude each other, so this also clears
    // scDodatecne. The check box scOpravne has to be cleared separately.
    scRadne->setChecked(true);
    scOpravne->setChecked(false);
    // Clears what an earlier showing left, as the results below overwrite just the fields they
    // name.
    for (QLineEdit *e : std::as_const(m_pole))
        e->setText(QStringLiteral("0"));
    const ObdobiPriznani o = obdobi_priznani(od, do_, firma.rok);
    // Kept apart from the text fields so that udaje can report which period the figures were
    // computed for.
    m_spoctene = o;
    text("scMesic")->setText(o.mesic);
    text("scCtvrtleti")->setText(o.ctvrtleti);
    text("scRok")->setText(o.rok);
    text("scObdobiOd")->setText(o.den_od);
    text("scObdobiDo")->setText(o.den_do);
    db::Database ucet(firma.ucet());
    // The flag is passed by address, so setting it in acZpetExecute reaches a computation in
    // progress.
    const VypocetPriznani v = vypocti_priznani(ucet, firma.rok, od, do_, pravidla, &m_preruseno);
    for (const auto &[nazev, hodnota] : v.pole)
        m_pole.value(nazev)->setText(QString::number(hodnota));
    // An unfinished run leaves partial figures, so neither the totals nor the period are stored
    // for it. The totals are requested by hand because setText above does not signal an edit.
    if (v.dokonceno && !m_preruseno) {
        scPole1bChange();
        zapis_obdobi_priznani(nastaveniIni(firma.ucet()), od, do_);
    }
    acZpet->setText(QStringLiteral("Zpět"));
    if (!v.dokonceno || m_preruseno)
        ui::information(QStringLiteral("Výpočet DPH nebyl dokončen"));
}

// Recomputes on a copy of all fields and writes back just the eight listed ones. A fault does not
// stop the user from typing; it is shown in lbChyba and blocks udaje until a later recomputation
// succeeds.
void TForm137::scPole1bChange()
{
    std::map<QString, QString> p = pole();
    const io::Status s = prepocti_soucty(p, scDodatecne->isChecked());
    for (const char *n : {"46a", "46b", "52b", "62", "63", "64", "65", "66"}) {
        QLineEdit *e = m_pole.value(QLatin1String(n));
        // Setting an unchanged text would still move the cursor to the end of the field the user
        // is typing in.
        if (e->text() != p[QLatin1String(n)])
            e->setText(p[QLatin1String(n)]);
    }
    m_chybaSouctu = s.ok() ? QString() : s.error();
    lbChyba->setText(m_chybaSouctu);
    lbChyba->setVisible(!m_chybaSouctu.isEmpty());
}

io::Result<PriznaniDph> TForm137::udaje() const
{
    if (!m_chybaSouctu.isEmpty())
        return io::Result<PriznaniDph>::failure(m_chybaSouctu);
    PriznaniDph p;
    p.hlavicka = hlavicka();
    p.radne = scRadne->isChecked();
    p.dodatecne = scDodatecne->isChecked();
    p.opravne = scOpravne->isChecked();
    // The values are assigned by position, so their order has to follow the members of
    // ObdobiPriznani.
    p.obdobi = {m_texty.value(QStringLiteral("scMesic"))->text(), m_texty.value(QStringLiteral("scCtvrtleti"))->text(),
                m_texty.value(QStringLiteral("scRok"))->text(), m_texty.value(QStringLiteral("scObdobiOd"))->text(),
                m_texty.value(QStringLiteral("scObdobiDo"))->text()};
    p.spoctene = m_spoctene;
    p.pole = pole();
    return p;
}

void TForm137::acNahledExecute()
{
    const io::Result<PriznaniDph> p = udaje();
    if (!p.ok())
        return ui::warning(p.error());
    report::TemplateReport r;
    const QVariantMap promenne = promenne_tisku(p.value());
    for (auto it = promenne.begin(); it != promenne.end(); ++it)
        r.setVariable(it.key(), it.value());
    // Variables the template names that were not handed over print empty.
    r.setVariableProvider([](const QString &) { return QVariant(QString()); });
    // The template is chosen by the year of the company's books.
    framework::ZobrazSablonu(r, sablona_priznani(m_firma.rok));
}

// Faulty totals and a missing tax number stop the filing outright, whereas the remark on row 47 is
// a question the user may answer with yes. Only then is the generator looked up.
void TForm137::acOdeslaniDSExecute()
{
    const io::Result<PriznaniDph> p = udaje();
    if (!p.ok())
        return ui::warning(p.error());
    // The filing cannot be made without the filer's tax number: say so by the field's name.
    if (text("scDic")->text().trimmed().isEmpty()) {
        // scDic lies on the first page, which may be hidden behind another, so that page is raised
        // before the field gets the focus.
        PageControl1->setCurrentIndex(0);
        text("scDic")->setFocus();
        return ui::warning(QStringLiteral("Vyplňte daňové identifikační číslo (DIČ) na 1. straně přiznání."));
    }
    if (const QString v = varovani_radku_47(p->pole); !v.isEmpty() && !framework::dotaz(this, v))
        return;
    if (!generovani())
        return ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
    generovani()(this, p.value(), m_firma);
}

void TForm137::acZpetExecute()
{
    // Set before closing, so that priprav, if it is still computing, treats the run as interrupted
    // and does not save the period.
    m_preruseno = true;
    reject();
}

void TForm137::done(int r)
{
    // Before the first priprav no company is open and there is no file to write to. The header is
    // saved on cancelling too, and a failed save is reported without keeping the form open.
    if (m_firma.otevrena()) {
        const io::Status s = zapis_hlavicku(nastaveniIni(m_firma.ucet()), hlavicka());
        if (!s.ok())
            ui::warning(s.error());
    }
    QDialog::done(r);
}

} // namespace ledger::vat
