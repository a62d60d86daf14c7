/*
 * The payroll settings dialog is built in code, filled from the open payroll's state and written
 * back on saving. The line edits are registered under their names, and loading, checking and
 * saving find them again by name, so a renamed field must be changed in all of these places.
 * zobraz_nastaveni has to run before saving, because it stores the pointer to the state that
 * saving reads and changes. Saving first checks the raw texts, then writes the control record,
 * then the legislation and company settings, and closes the dialog after that.
 */
#include "payroll/settings/settings_form.h"

#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/tag.h"
#include "framework/ui/messages.h"
#include "framework/ui/widget_helpers.h"
#include "payroll/app/windows.h"
#include "payroll/control/settings_fields.h"
#include "payroll/legislation/settings.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace payroll {

namespace {
// Format 'g' drops trailing zeros, so 6.50 shows as "6,5", and 12 digits are enough to keep
// nine-digit limits out of exponent notation. desetinne turns the comma back.
QString sCarkou(double d)
{
    return QString::number(d, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The order is shared with the names in zdvojene_sloupce_nahrad: position 0 is sickness in both.
// Changing one order alone would make the warning name the wrong kind.
const char *const poleNahrad[] = {"edNahradaNemoc", "edNahradaKarantena", "edNahradaOCR", "edNahradaPPM"};
} // namespace

// Returns one line for each column used by two or more kinds, or an empty text. For {5, 0, 5, 5}
// it gives one line: column 5 is entered for "nemoc, OČR i PPM" and is recorded as PPM, the last
// of them. A 0 means no column and is skipped, so several unfilled fields do not count as a clash.
QString zdvojene_sloupce_nahrad(const int (&sloupce)[4])
{
    // For "pro …" and for "jako …"; the later kind decides a column named twice.
    const char *const pro[] = {"nemoc", "karanténu", "OČR", "PPM"};
    const char *const jako[] = {"nemoc", "karanténa", "OČR", "PPM"};
    QStringList radky;
    for (int i = 0; i < 4; ++i) {
        if (sloupce[i] == 0)
            continue;
        bool uzVypsan = false;
        QStringList druhy;
        int posledni = i;
        for (int j = 0; j < 4; ++j)
            if (sloupce[j] == sloupce[i]) {
                // An equal column at a lower position means that its line was already written, so
                // the group is reported once, at its first member.
                uzVypsan = uzVypsan || j < i;
                druhy << QString::fromUtf8(pro[j]);
                posledni = j;
            }
        if (uzVypsan || druhy.size() < 2)
            continue;
        // The last name is taken off to stand after "i"; the others are joined by commas. At least
        // two are present here, so the joined part is not empty.
        const QString posledniDruh = druhy.takeLast();
        radky << QStringLiteral("Sloupec %1 je zadán pro %2 i %3: každá náhrada v něm se zapíše jako %4.")
                     .arg(sloupce[i])
                     .arg(druhy.join(QStringLiteral(", ")), posledniDruh, QString::fromUtf8(jako[posledni]));
    }
    return radky.join(QLatin1Char('\n'));
}

// Builds the pages in tab order and then the parts that stay outside them. Values are not set
// here; that is the work of zobraz_nastaveni.
TForm14::TForm14(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Nastavení mezd"));
    framework::setHelpFile(this, QStringLiteral("mz_nastaveni_mezd"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    using D = Druh;
    QFormLayout *f = nullptr;
    // Points f at the form of the new page, so the fields added from here on land there until the
    // next call of stranka.
    stranka(strankaLegislativa, f);
    // Object name, caption, kind of input and the length limit passed to the field.
    const Pole legislativa[] = {
        {"edMinimalniMzda", "Minimální mzda", D::Cele, 7},       {"edSazbaOCR", "Sazba OČR", D::Desetinne, 6},
        {"edSazbaPPM", "Sazba PPM", D::Cele, 3},                 {"edBonus", "Bonus maximální měsíční", D::Cele, 7},
        {"edMaxVzSoc", "Max. VZ roční pro soc. poj.", D::Cele, 9}, {"edMaxVzZdr", "Max. VZ roční pro zdr. poj.", D::Cele, 9},
        {"edLimitManzela", "Limit příjmu manžela/ky roční", D::Cele, 9},
        {"edLimitSrazkova", "Limit výdělků pro srážkovou daň", D::Cele, 7},
        {"edSlevaZakladni", "Základní", D::Cele, 6},             {"edSlevaManzelka", "Manželka", D::Cele, 6},
        {"edSlevaCastecne", "Částečně invalidní", D::Cele, 6},   {"edSlevaPlne", "Plně invalidní", D::Cele, 6},
        {"edSlevaZtpp", "Držitel ZTP/P", D::Cele, 6},            {"edSlevaStudent", "Student", D::Cele, 6},
    };
    for (const Pole &p : legislativa) {
        pridej(f, p);
        // The check on saving gets these fields by caption and may report one by caption, so the
        // pairs serve to find the edit again. Two legislative fields must therefore not share a
        // caption.
        m_legislativni.emplace_back(QString::fromUtf8(p.caption), QString::fromLatin1(p.name));
    }
    cbKodSazby = new QComboBox(this);
    cbKodSazby->setObjectName(QStringLiteral("cbKodSazby"));
    // The position is the code less one; loading and saving rely on it, so the order must not
    // change.
    cbKodSazby->addItems({QStringLiteral("1 = základní"), QStringLiteral("2 = zvýšená")});
    f->addRow(QStringLiteral("Kód sazby pojistného (ČSSZ)"), cbKodSazby);
    // scProcSoc2 stands among the percentages of the control record but is loaded from and saved
    // to the legislation.
    const Pole pojisteni[] = {{"Edit13", "Sociální - pracovník", D::Desetinne, 5},
                              {"scProcSoc2", "Sociální - zaměstnavatel", D::Desetinne, 5},
                              {"Edit15", "Zdravotní - pracovník", D::Desetinne, 5},
                              {"Edit16", "Zdravotní - zaměstnavatel", D::Desetinne, 5},
                              {"Edit18", "Částka, ze které důchodce neplatí zdr. poj.", D::Cele, 5}};
    for (const Pole &p : pojisteni)
        pridej(f, p);

    stranka(strankaZakladni, f);
    pridej(f, {"Edit1", "Stálý plat započítat do sloupce", D::Cele, 3});
    for (int n = 0; n < 5; ++n) {
        // Columns get the even names Edit2 to Edit10 and their texts the odd ones Edit3 to Edit11.
        // Pole holds bare pointers, so the byte arrays must live until pridej has copied them into
        // strings.
        const QByteArray sl = QStringLiteral("Edit%1").arg(2 + 2 * n).toLatin1(), tx = QStringLiteral("Edit%1").arg(3 + 2 * n).toLatin1();
        const QByteArray popis = QStringLiteral("Osobní ohodnocení %1").arg(n + 1).toUtf8();
        pridej(f, {sl.constData(), popis.constData(), D::Cele, 3});
        pridej(f, {tx.constData(), "Text", D::Text, 20});
    }
    const Pole zakladni[] = {
        {"Edit19", "Dovolená ve dnech", D::Cele, 3},  {"Edit20", "Dovolená v hodinách", D::Cele, 3},
        {"Edit21", "Neplacené volno", D::Cele, 3},    {"Edit101", "Přesčasy", D::Cele, 3},
        {"Edit102", "Kolikáté v pořadí jsou hodiny?", D::Cele, 2}, {"Edit103", "Noční práce", D::Cele, 3},
        {"Edit104", "Kolikáté v pořadí jsou hodiny?", D::Cele, 2}, {"Edit41", "Pro interval pracovníků", D::Cele, 7},
        {"Edit42", "až", D::Cele, 7},                 {"Edit43", "Sazba", D::Desetinne, 5},
        {"Edit44", "Pro interval pracovníků", D::Cele, 7}, {"Edit45", "až", D::Cele, 7},
        {"Edit46", "Sazba", D::Desetinne, 5},         {"edNahradaNemoc", "Nemoc", D::Cele, 3},
        {"edNahradaKarantena", "Karanténa", D::Cele, 3}, {"edNahradaOCR", "OČR", D::Cele, 3},
        {"edNahradaPPM", "PPM", D::Cele, 3},          {"edTydnuDovolene", "Týdnů dovolené", D::Cele, 2},
    };
    for (const Pole &p : zakladni)
        pridej(f, p);
    // Above the buttons, in sight on every page: a doubled column files compensations wrongly.
    lbNahrady = new QLabel(this);
    lbNahrady->setObjectName(QStringLiteral("lbNahrady"));
    lbNahrady->setWordWrap(true);
    lbNahrady->setStyleSheet(QStringLiteral("color: red"));
    lbNahrady->hide();
    // The four fields must already be registered, and lbNahrady must exist, because the handler
    // writes to it. textChanged also comes from setText, so the warning appears on loading and not
    // just on typing.
    for (const char *n : poleNahrad)
        connect(pole(QString::fromLatin1(n)), &QLineEdit::textChanged, this, [this] { ukazZdvojeneNahrady(); });
    for (int n = 1; n <= 10; ++n) {
        // Gives Edit51 to Edit60, the names that loading and saving use with 51 + n counted from
        // 0.
        const QByteArray nazev = QStringLiteral("Edit%1").arg(50 + n).toLatin1();
        const QByteArray popis = QStringLiteral("Volitelné hledisko %1").arg(n).toUtf8();
        pridej(f, {nazev.constData(), popis.constData(), D::Text, 20});
    }
    cbProplacime = new QCheckBox(QStringLiteral("Organizace proplácí nemocenské dávky"), this);
    cbProplacime->setObjectName(QStringLiteral("cbProplacime"));
    f->addRow(cbProplacime);
    scVstupDoUzavrenychMesicu = new QCheckBox(QStringLiteral("Vstup do uzavřených měsíců"), this);
    scVstupDoUzavrenychMesicu->setObjectName(QStringLiteral("scVstupDoUzavrenychMesicu"));
    f->addRow(scVstupDoUzavrenychMesicu);

    stranka(strankaPojisteni, f);
    const char *seznamy[] = {"sociálního pojištění", "zdravotního pojištění", "daně"};
    // Names run from nejde_1_1 to nejde_3_8: the list first, then the place in it, both from 1.
    // Just the first of the eight fields in a list carries the caption.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 8; ++j) {
            const QByteArray nazev = QStringLiteral("nejde_%1_%2").arg(i).arg(j).toLatin1();
            const QByteArray popis = (QStringLiteral("Nejde do ") + QString::fromUtf8(seznamy[i - 1])).toUtf8();
            pridej(f, {nazev.constData(), j == 1 ? popis.constData() : "", D::Cele, 3});
        }
    pridej(f, {"scPenzijni32", "Sloupec výplatní listiny pro platbu DÁVEK (modul 5)", D::Cele, 3});
    pridej(f, {"scPenzijni33", "Sloupec výplatní listiny pro platbu SRÁŽEK (modul 10)", D::Cele, 3});

    stranka(strankaCssz, f);
    cbOkres = new QComboBox(this);
    cbOkres->setObjectName(QStringLiteral("cbOkres"));
    // A code missing from the list can still be typed, and when the file cannot be opened the box
    // is simply empty.
    cbOkres->setEditable(true);
    QFile okresy(framework::globals().DirSablony + QStringLiteral("/C_COKR.txt"));
    if (okresy.open(QIODevice::ReadOnly))
        cbOkres->addItems(QString::fromUtf8(okresy.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    f->addRow(QStringLiteral("Číslo okresu (org. jednotky)"), cbOkres);
    pridej(f, {"edCsszVs", "Variabilní symbol", D::Text, 10});
    pridej(f, {"edEmail", "Email pro notifikace", D::Text, 100});
    pole(QStringLiteral("edEmail"))->setToolTip(
        QStringLiteral("Váš email, na který vám bude zasláno potvrzení o platnosti doručení odeslaných tiskopisů"));

    auto *tlacitka = new QDialogButtonBox(this);
    QPushButton *ulozit = tlacitka->addButton(QStringLiteral("Uložit"), QDialogButtonBox::AcceptRole);
    ulozit->setObjectName(QStringLiteral("btUlozit"));
    QPushButton *storno = tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    storno->setObjectName(QStringLiteral("btStorno"));
    // The pages are wider and taller than a 1366 × 768 screen: they scroll, the buttons stay.
    auto *layout = new QVBoxLayout(framework::posuvnaPlocha(this));
    layout->addWidget(PageControl1);
    this->layout()->addWidget(lbNahrady);
    this->layout()->addWidget(tlacitka);

    // Not tied to accept directly: acUlozitExecute calls it after a successful save, so a refused
    // entry keeps the dialog open.
    connect(ulozit, &QPushButton::clicked, this, [this] { acUlozitExecute(); });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    // clicked is sent for the user's action but not for setChecked, so loading a company that has
    // the option on shows no message.
    connect(scVstupDoUzavrenychMesicu, &QCheckBox::clicked, this, [this] { scVstupDoUzavrenychMesicuClick(); });
}

// Reads all four fields anew on each change, because one edit can create or clear a clash with any
// of the others. An empty field reads as 0, which means no column.
void TForm14::ukazZdvojeneNahrady()
{
    int sloupce[4];
    for (int i = 0; i < 4; ++i)
        sloupce[i] = cele(QString::fromLatin1(poleNahrad[i]));
    const QString text = zdvojene_sloupce_nahrad(sloupce);
    lbNahrady->setText(text);
    lbNahrady->setVisible(!text.isEmpty());
}

// Adds an empty page and hands its form back through formular. The tab widget owns the page and
// the page owns the form.
QWidget *TForm14::stranka(const QString &caption, QFormLayout *&formular)
{
    auto *s = new QWidget(PageControl1);
    formular = new QFormLayout(s);
    PageControl1->addTab(s, caption);
    return s;
}

// The kind decides what can be typed: whole numbers, decimals with two places, or free text of
// limited length. The object name is also the key in m_pole, so names must be unique across all
// pages.
void TForm14::pridej(QFormLayout *formular, const Pole &p)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(p.name));
    if (p.druh == Druh::Cele)
        framework::filtrujCelaCisla(e, p.delka);
    else if (p.druh == Druh::Desetinne)
        framework::filtrujDesetinna(e, 2, p.delka);
    else
        e->setMaxLength(p.delka);
    formular->addRow(QString::fromUtf8(p.caption), e);
    m_pole.insert(e->objectName(), e);
}

// The name must be one registered by pridej, since the edit is used without a test.
QString TForm14::text(const QString &name) const
{
    return pole(name)->text().trimmed();
}

// Empty or unreadable text gives 0, which the column fields use for "none".
int TForm14::cele(const QString &name) const
{
    return text(name).toInt();
}

double TForm14::desetinne(const QString &name) const
{
    return QString(text(name)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// With prazdnaNula a value within 0.001 of zero is shown as an empty field, as suits unused
// columns. Rates and limits pass false so that a real 0 stays visible.
void TForm14::nastav(const QString &name, double hodnota, bool prazdnaNula)
{
    pole(name)->setText(prazdnaNula && std::abs(hodnota) <= 0.001 ? QString() : sCarkou(hodnota));
}

// Fills the fields from three sources: the legislation in stav, the company settings read from the
// payroll folder, and the parameters taken from the control record. The address of stav is kept
// for saving, so stav must outlive the dialog.
void TForm14::zobraz_nastaveni(StavMezd &stav)
{
    m_stav = &stav;
    const Legislativa &l = stav.legislativa;
    const std::pair<const char *, double> leg[] = {
        {"edMinimalniMzda", l.MinimalniMzda}, {"edSazbaOCR", l.SazbaOCR}, {"edSazbaPPM", l.SazbaPPM},
        {"edBonus", l.BonusMaximalni_Mesicni}, {"edMaxVzSoc", l.max_vz_soc}, {"edMaxVzZdr", l.max_vz_zdr},
        {"edLimitManzela", l.limit_prijmu_manzela_rocni}, {"edLimitSrazkova", l.limit_vydelku_srazkova},
        {"edSlevaZakladni", l.SlevaNaDani_Mesicni_Zakladni}, {"edSlevaManzelka", l.SlevaNaDani_Mesicni_Manzelka},
        {"edSlevaCastecne", l.SlevaNaDani_Mesicni_CastecneInvalidni}, {"edSlevaPlne", l.SlevaNaDani_Mesicni_PlneInvalidni},
        {"edSlevaZtpp", l.SlevaNaDani_Mesicni_ZTPP}, {"edSlevaStudent", l.SlevaNaDani_Mesicni_Student},
        {"scProcSoc2", l.proc_soc2}};
    for (const auto &[n, h] : leg)
        nastav(QString::fromLatin1(n), h, false);
    const NastaveniFirmy firma = cti_nastaveni_firmy(stav.dir_mzdy());
    // Code 1 is position 0. A code of 0 gives -1, which selects nothing, and saving turns it back
    // into 0.
    cbKodSazby->setCurrentIndex(firma.KodSazbyPojistneho - 1);
    nastav(QStringLiteral("edNahradaNemoc"), firma.NahradaNemocSloupec);
    nastav(QStringLiteral("edNahradaKarantena"), firma.NahradaKarantenaSloupec);
    nastav(QStringLiteral("edNahradaOCR"), firma.NahradaOCRSloupec);
    nastav(QStringLiteral("edNahradaPPM"), firma.NahradaPPMSloupec);
    nastav(QStringLiteral("edTydnuDovolene"), firma.tydnu_dovolene, false);
    scVstupDoUzavrenychMesicu->setChecked(firma.VstupDoUzavrenychMesicu);
    // The stored code is the beginning of a list line, so it is found by prefix. An empty code is
    // a prefix of any line and would pick the first one, hence the second test below; an unlisted
    // code is shown as typed text.
    const int okres = cbOkres->findText(firma.cssz_okres, Qt::MatchStartsWith);
    if (okres >= 0 && !firma.cssz_okres.isEmpty())
        cbOkres->setCurrentIndex(okres);
    else
        cbOkres->setEditText(firma.cssz_okres);
    pole(QStringLiteral("edCsszVs"))->setText(firma.cssz_vs);
    pole(QStringLiteral("edEmail"))->setText(firma.EmailNotifikace);

    const ParametryMezd p = parametry_mezd(stav.rid_mzdy);
    nastav(QStringLiteral("Edit1"), p.staly_plat_sl);
    for (int n = 0; n < 5; ++n) {
        nastav(QStringLiteral("Edit%1").arg(2 + 2 * n), p.os_oh_sl[std::size_t(n)]);
        pole(QStringLiteral("Edit%1").arg(3 + 2 * n))->setText(p.os_oh_text[std::size_t(n)]);
    }
    nastav(QStringLiteral("Edit13"), p.proc_soc_prac, false);
    nastav(QStringLiteral("Edit15"), p.proc_zdrav_prac, false);
    nastav(QStringLiteral("Edit16"), p.proc_zdrav_pod, false);
    nastav(QStringLiteral("Edit18"), p.duchodce_neplati, false);
    // Edit19 to Edit21: holiday in days, holiday in hours, unpaid leave.
    for (int i = 0; i < 3; ++i)
        nastav(QStringLiteral("Edit%1").arg(19 + i), p.sledovany_sloupec[std::size_t(i)]);
    // Must follow the names Edit101 to Edit104: column and place of the hours for overtime, then
    // the same for night work.
    const int casy[] = {p.prescasy[0], p.prescasy[1], p.nocni_prace[0], p.nocni_prace[1]};
    for (int i = 0; i < 4; ++i)
        nastav(QStringLiteral("Edit%1").arg(101 + i), casy[i]);
    // Edit41 to Edit46 hold two groups of from, to and rate. The employee numbers are widened to
    // double so that they can share one array with the rates.
    const double odbory[] = {double(p.os1_od), double(p.os1_do), p.sazba_OS1, double(p.os2_od), double(p.os2_do), p.sazba_OS2};
    for (int i = 0; i < 6; ++i)
        nastav(QStringLiteral("Edit%1").arg(41 + i), odbory[i]);
    cbProplacime->setChecked(p.proplacime_soc_davky);
    nastav(QStringLiteral("scPenzijni32"), p.pf_podnik[0]);
    nastav(QStringLiteral("scPenzijni33"), p.pf_podnik[1]);
    for (int n = 0; n < 10; ++n)
        pole(QStringLiteral("Edit%1").arg(51 + n))->setText(p.volit_text[std::size_t(n)]);
    // The array counts from 0, the field names from 1.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 8; ++j)
            nastav(QStringLiteral("nejde_%1_%2").arg(i + 1).arg(j + 1), stav.nejde_do_pojisteni[std::size_t(i)][std::size_t(j)]);
    PageControl1->setCurrentIndex(0);
    pole(QStringLiteral("edMinimalniMzda"))->setFocus();
}

void TForm14::scVstupDoUzavrenychMesicuClick()
{
    // The message comes when the option is switched on, not off, and does not undo the choice.
    if (scVstupDoUzavrenychMesicu->isChecked())
        ui::information(QStringLiteral("Povolujete vstup do uzavřených měsíců a jste zodpovědní za korektnost prováděných akcí!"));
}

// The caption must match a tab exactly; with no match the current page stays.
void TForm14::zobrazStranku(const QString &caption)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->tabText(i) == caption)
            PageControl1->setCurrentIndex(i);
}

// Returns true after everything was passed on for writing and the dialog accepted. On false the
// dialog stays open with the entries as typed.
bool TForm14::acUlozitExecute()
{
    // The check gets trimmed texts and not numbers, so it can still tell an empty field from a 0.
    VstupNastaveni v;
    v.stalyPlat = text(QStringLiteral("Edit1"));
    for (int n = 0; n < 5; ++n)
        v.osOh[std::size_t(n)] = text(QStringLiteral("Edit%1").arg(2 + 2 * n));
    v.procSoc = text(QStringLiteral("Edit13"));
    v.procSoc2 = text(QStringLiteral("scProcSoc2"));
    v.procZdrav = text(QStringLiteral("Edit15"));
    v.procZdrav2 = text(QStringLiteral("Edit16"));
    v.pfDavky = text(QStringLiteral("scPenzijni32"));
    v.pfSrazky = text(QStringLiteral("scPenzijni33"));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 8; ++j)
            v.nejde[std::size_t(i)][std::size_t(j)] = text(QStringLiteral("nejde_%1_%2").arg(i + 1).arg(j + 1));
    for (const auto &[caption, name] : m_legislativni)
        v.legislativni.emplace_back(caption, text(name));
    // Findings that do not stop are shown and passed over; the first one that stops ends the save
    // before anything is written.
    for (const NalezNastaveni &n : kontrola_nastaveni(v, m_stav->rid_mzdy)) {
        if (!n.zastavi) {
            ui::information(n.zprava);
            continue;
        }
        // The page is switched before the focus is set, because a field on a hidden page cannot
        // take it.
        zobrazStranku(n.stranka);
        ui::error(n.zprava);
        QString name = n.pole;
        // A legislative field may be named by its caption; this turns it into the object name.
        // Other values are taken as object names already.
        for (const auto &[caption, nazev] : m_legislativni)
            if (caption == n.pole)
                name = nazev;
        if (QLineEdit *e = pole(name))
            e->setFocus();
        return false;
    }

    // A new structure, not the loaded one, so a parameter added to ParametryMezd and shown in this
    // dialog must be read here too, or its default would be passed on.
    ParametryMezd p;
    p.staly_plat_sl = cele(QStringLiteral("Edit1"));
    for (int n = 0; n < 5; ++n) {
        p.os_oh_sl[std::size_t(n)] = cele(QStringLiteral("Edit%1").arg(2 + 2 * n));
        p.os_oh_text[std::size_t(n)] = text(QStringLiteral("Edit%1").arg(3 + 2 * n));
    }
    p.proc_soc_prac = desetinne(QStringLiteral("Edit13"));
    p.proc_zdrav_prac = desetinne(QStringLiteral("Edit15"));
    p.proc_zdrav_pod = desetinne(QStringLiteral("Edit16"));
    p.duchodce_neplati = cele(QStringLiteral("Edit18"));
    for (int i = 0; i < 3; ++i)
        p.sledovany_sloupec[std::size_t(i)] = cele(QStringLiteral("Edit%1").arg(19 + i));
    p.prescasy = {cele(QStringLiteral("Edit101")), cele(QStringLiteral("Edit102"))};
    p.nocni_prace = {cele(QStringLiteral("Edit103")), cele(QStringLiteral("Edit104"))};
    p.os1_od = cele(QStringLiteral("Edit41"));
    p.os1_do = cele(QStringLiteral("Edit42"));
    p.sazba_OS1 = desetinne(QStringLiteral("Edit43"));
    p.os2_od = cele(QStringLiteral("Edit44"));
    p.os2_do = cele(QStringLiteral("Edit45"));
    p.sazba_OS2 = desetinne(QStringLiteral("Edit46"));
    p.proplacime_soc_davky = cbProplacime->isChecked();
    p.pf_podnik = {cele(QStringLiteral("scPenzijni32")), cele(QStringLiteral("scPenzijni33"))};
    for (int n = 0; n < 10; ++n)
        p.volit_text[std::size_t(n)] = text(QStringLiteral("Edit%1").arg(51 + n));
    // Comes before any change to m_stav: when it fails, the state in memory and the legislation
    // stay as they were and the user can try again.
    const io::Result<VetaRidiciMzdy> zapsano = zmen_ridici_soubor_mzdy(
        m_stav->dir_mzdy(), m_stav->rid_mzdy, [&](VetaRidiciMzdy &veta) { nastav_parametry_mezd(veta, p); });
    if (!zapsano) {
        ui::error(zapsano.error());
        return false;
    }
    // Takes over the record as it was returned by the write, so the next opening of the dialog
    // shows the new values.
    m_stav->rid_mzdy = zapsano.value();

    // A reference, so the assignments below change the state of the open payroll at once, before
    // it is written.
    Legislativa &l = m_stav->legislativa;
    l.MinimalniMzda = cele(QStringLiteral("edMinimalniMzda"));
    l.SazbaOCR = desetinne(QStringLiteral("edSazbaOCR"));
    l.SazbaPPM = cele(QStringLiteral("edSazbaPPM"));
    l.BonusMaximalni_Mesicni = cele(QStringLiteral("edBonus"));
    l.max_vz_soc = cele(QStringLiteral("edMaxVzSoc"));
    l.max_vz_zdr = cele(QStringLiteral("edMaxVzZdr"));
    l.limit_prijmu_manzela_rocni = cele(QStringLiteral("edLimitManzela"));
    l.limit_vydelku_srazkova = cele(QStringLiteral("edLimitSrazkova"));
    l.SlevaNaDani_Mesicni_Zakladni = cele(QStringLiteral("edSlevaZakladni"));
    l.SlevaNaDani_Mesicni_Manzelka = cele(QStringLiteral("edSlevaManzelka"));
    l.SlevaNaDani_Mesicni_CastecneInvalidni = cele(QStringLiteral("edSlevaCastecne"));
    l.SlevaNaDani_Mesicni_PlneInvalidni = cele(QStringLiteral("edSlevaPlne"));
    l.SlevaNaDani_Mesicni_ZTPP = cele(QStringLiteral("edSlevaZtpp"));
    l.SlevaNaDani_Mesicni_Student = cele(QStringLiteral("edSlevaStudent"));
    l.proc_soc2 = desetinne(QStringLiteral("scProcSoc2"));
    // Starts from defaults and is not read back first: a setting added to NastaveniFirmy has to be
    // filled here as well, or its default is what gets handed over.
    NastaveniFirmy firma;
    firma.NahradaNemocSloupec = cele(QStringLiteral("edNahradaNemoc"));
    firma.NahradaKarantenaSloupec = cele(QStringLiteral("edNahradaKarantena"));
    firma.NahradaOCRSloupec = cele(QStringLiteral("edNahradaOCR"));
    firma.NahradaPPMSloupec = cele(QStringLiteral("edNahradaPPM"));
    firma.KodSazbyPojistneho = cbKodSazby->currentIndex() + 1;
    firma.tydnu_dovolene = cele(QStringLiteral("edTydnuDovolene"));
    firma.VstupDoUzavrenychMesicu = scVstupDoUzavrenychMesicu->isChecked();
    // A chosen line is cut to its first three characters, the code that loading later looks up by
    // prefix. A shorter typed text is kept whole.
    firma.cssz_okres = cbOkres->currentText().left(3);
    firma.cssz_vs = text(QStringLiteral("edCsszVs"));
    firma.EmailNotifikace = text(QStringLiteral("edEmail"));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 8; ++j)
            m_stav->nejde_do_pojisteni[std::size_t(i)][std::size_t(j)] = cele(QStringLiteral("nejde_%1_%2").arg(i + 1).arg(j + 1));
    // Must follow the loop above, as it takes the table of columns from m_stav.
    zapis_legislativu(m_stav->dir_mzdy(), l, firma, m_stav->nejde_do_pojisteni);
    accept();
    return true;
}

void registrujNastaveniMezd()
{
    // The dialog lives on the stack for one opening, so its pointer to stav ends with it. It is
    // filled before execDialog shows it.
    registrujOknoMezd(QStringLiteral("acNastaveniParametru"), [](QWidget *parent, StavMezd &stav) {
        TForm14 okno(parent);
        okno.zobraz_nastaveni(stav);
        ui::execDialog(okno);
    });
}

} // namespace payroll
