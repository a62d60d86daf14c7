/*
 * Turns the employee list into report previews, a CSV file, a job agreement and an overview of
 * free numbers. pripravVystupyPracovniku() builds the windows and gives them a ZdrojVystupu: fixed
 * company values plus functions that ask the list for its statement, current record or grid model.
 * The base class button leads to the virtual nahled(), where a window reads its data, fills a
 * TemplateReport and shows it, or does its own export or search. nastav() has to run before a
 * preview, because the dotaz and aktualni functions are called there without a check. The
 * agreement window also keeps its texts in an ini section between showings.
 */
#include "payroll/employees/employee_outputs.h"

#include "framework/base/globals.h"
#include "framework/forms/csv_export.h"
#include "framework/forms/date_box.h"
#include "framework/preview/report_groups_window.h"
#include "framework/preview/template_reports.h"
#include "payroll/app/company_opening.h"
#include "payroll/averages/usage_form.h"
#include "payroll/employees/ispv.h"
#include "payroll/employees/list_form.h"
#include "payroll/yearprints/year_prints_forms.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"
#include "platform/io/clock.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QDir>
#include <QFormLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

// The mark column has no data of its own: its field stays empty in the file.
class BezZnacky : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &i, int role) const override
    {
        // Only column 0 is changed, and only for roles other than display: those get an invalid
        // value. The display role and the other columns pass through to the source model.
        if (i.column() == 0 && role != Qt::DisplayRole)
            return {};
        return QIdentityProxyModel::data(i, role);
    }
};

QString mzdyZdroje(const ZdrojVystupu &z) { return z.mzdy; }

// Runs the list's own statement, so the report has the same filter and order as the list. The
// caller chooses the data set name because each template looks its rows up under its own; the two
// variables are the same for all callers.
void seznamDoSestavy(report::TemplateReport &r, const ZdrojVystupu &z, const QString &jmeno)
{
    db::Database mzdy(mzdyZdroje(z));
    // The statement is fetched at each preview and not stored, so a filter changed since the
    // window was opened is respected. The typed values travel separately in params and must be
    // bound before the query is read.
    const DotazPracovniku d = z.dotaz();
    db::Query q = mzdy.query(d.sql);
    q.bindAll(d.params);
    report::QuerySource zdroj(q);
    r.setDataSet(jmeno, zdroj);
    r.setVariable(QStringLiteral("roro"), z.rok);
    r.setVariable(QStringLiteral("firma"), z.popisFirmy);
}

QPushButton *tlacitko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

} // namespace

// The ascending order comes from the statement, not from sorting here. An empty table gives an
// empty vector.
std::vector<int> cisla_pracovniku(db::Database &mzdy)
{
    std::vector<int> c;
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT cislo FROM os_karty ORDER BY cislo")))
        c.push_back(r.value(0).toInt());
    return c;
}

// The button is created here but put in no layout: each derived constructor has to place btNahled
// itself. The lambda calls nahled() at the click, when the object is fully built, so the derived
// override runs.
VystupPracovniku::VystupPracovniku(const char *jmeno, const QString &titulek, QWidget *parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(jmeno));
    setWindowTitle(titulek);
    btNahled = tlacitko(this, "btNahled", QStringLiteral("Náhled"));
    connect(btNahled, &QPushButton::clicked, this, [this] { nahled(); });
}

TForm183::TForm183(QWidget *parent) : VystupPracovniku("Form183", QStringLiteral("Jmenný seznam pracovníků"), parent)
{
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Jmenný seznam pracovníků"), this));
    l->addWidget(btNahled);
    l->addStretch();
}

void TForm183::nahled()
{
    report::TemplateReport r;
    seznamDoSestavy(r, m_z, QStringLiteral("Form183"));
    framework::ZobrazSablonu(r, QStringLiteral("mz_jmenny_seznam_pracovniku"));
}

TForm184::TForm184(QWidget *parent) : VystupPracovniku("Form184", QStringLiteral("Podpisová listina"), parent)
{
    edNadpis = new QLineEdit(this);
    edNadpis->setObjectName(QStringLiteral("edNadpis"));
    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));
    auto *l = new QFormLayout(this);
    l->addRow(QStringLiteral("Nadpis"), edNadpis);
    l->addRow(QStringLiteral("Uvozující text"), edText);
    l->addRow(btNahled);
}

void TForm184::nahled()
{
    report::TemplateReport r;
    seznamDoSestavy(r, m_z, QStringLiteral("Form184"));
    // An empty title falls back to the default heading, so the sheet is not printed without one.
    // The intro text has no fallback and may be empty.
    r.setVariable(QStringLiteral("nadpis"), edNadpis->text().isEmpty() ? QStringLiteral("Podpisová listina") : edNadpis->text());
    r.setVariable(QStringLiteral("text"), edText->text());
    framework::ZobrazSablonu(r, QStringLiteral("mz_podpisova_listina"));
}

TForm179::TForm179(QWidget *parent) : VystupPracovniku("Form179", QStringLiteral("Karta pracovníka"), parent)
{
    cbVse = new QCheckBox(QStringLiteral("Všechny záznamy"), this);
    cbVse->setObjectName(QStringLiteral("cbVse"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(cbVse);
    l->addWidget(btNahled);
    l->addStretch();
}

// Both branches supply the data set karty_pracovniku and the variables roro and firma, since one
// template prints either result. A variable added to one branch is needed in the other too; the
// first branch gets its variables from seznamDoSestavy().
void TForm179::nahled()
{
    report::TemplateReport r;
    if (cbVse->isChecked()) {
        seznamDoSestavy(r, m_z, QStringLiteral("karty_pracovniku"));
    } else {
        db::Database mzdy(m_z.mzdy);
        const db::Record a = m_z.aktualni();
        db::Query q = mzdy.query(QStringLiteral("SELECT * FROM OS_KARTY WHERE CISLO = :c"));
        // With no current record the query asks for number -1. The preview then still opens with a
        // data set under the expected name instead of stopping here.
        q.bind(QStringLiteral("c"), a.count() ? a.value(QStringLiteral("Cislo")).toInt() : -1);
        report::QuerySource zdroj(q);
        r.setDataSet(QStringLiteral("karty_pracovniku"), zdroj);
        r.setVariable(QStringLiteral("roro"), m_z.rok);
        r.setVariable(QStringLiteral("firma"), m_z.popisFirmy);
    }
    framework::ZobrazSablonu(r, QStringLiteral("mz_karta_pracovnika"));
}

TForm180::TForm180(QWidget *parent) : VystupPracovniku("Form180", QStringLiteral("Potvrzení o zaměstnání"), parent)
{
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Potvrzení o zaměstnání"), this));
    l->addWidget(btNahled);
    l->addStretch();
}

// Works like the single-card branch of TForm179::nahled(), including the -1 for no current record,
// but with its own template. The marks and the filter of the list play no part.
void TForm180::nahled()
{
    report::TemplateReport r;
    db::Database mzdy(m_z.mzdy);
    const db::Record a = m_z.aktualni();
    db::Query q = mzdy.query(QStringLiteral("SELECT * FROM OS_KARTY WHERE CISLO = :c"));
    q.bind(QStringLiteral("c"), a.count() ? a.value(QStringLiteral("Cislo")).toInt() : -1);
    report::QuerySource zdroj(q);
    r.setDataSet(QStringLiteral("karty_pracovniku"), zdroj);
    r.setVariable(QStringLiteral("roro"), m_z.rok);
    r.setVariable(QStringLiteral("firma"), m_z.popisFirmy);
    framework::ZobrazSablonu(r, QStringLiteral("mz_potvrzeni_01"));
}

// Collects every failure instead of stopping at the first, so the user sees the whole list at
// once. A default ZadaniDohody gives six messages: four empty texts, hours 0 and reward 0. The
// place, the further arrangements and the account are optional and are not checked.
QStringList kontrola_dohody(const ZadaniDohody &d)
{
    QStringList chyby;
    if (d.zastoupeny.isEmpty())
        chyby << QStringLiteral("Zastoupený musí být vyplněn.");
    if (d.prace.isEmpty())
        chyby << QStringLiteral("Práce musí být vyplněna.");
    // Both limits are allowed: 1 and 300 pass, 0 and 301 are refused.
    if (d.rozsah <= 0 || d.rozsah > 300)
        chyby << QStringLiteral("Rozsah práce musí být v rozmezí 1-300 hodin.");
    if (d.delka.isEmpty())
        chyby << QStringLiteral("Délka trvání dohody musí být vyplněno.");
    if (d.odmena <= 0)
        chyby << QStringLiteral("Odměna musí být > 0 Kč.");
    if (d.podepsano.isEmpty())
        chyby << QStringLiteral("Podepsáno kde musí být vyplněno.");
    return chyby;
}

// The blank between first name and surname is put in even when one of them is empty. Three empty
// texts therefore give a single blank, which is what the agreement gets when no card was found.
QString jmeno_prijmeni(const QString &titul, const QString &jmeno, const QString &prijmeni)
{
    const QString j = jmeno + QLatin1Char(' ') + prijmeni;
    return titul.isEmpty() ? j : titul + QLatin1Char(' ') + j;
}

namespace {

// The section is read in TForm135::showEvent() and written in TForm135::nahled(). Both must use
// the same section and keys, and the same kind of ini function for each key, or the remembered
// texts do not come back.
const QString kSekceDohody = QStringLiteral("mz_pracovnici_dpp");

QString textUjednani()
{
    return QStringLiteral("V případě nezbytné potřeby vykonat pracovní cestu budou zaměstnanci poskytnuty cestovní "
                          "náhrady. Pro tento účel se sjednává jako místo pravidelného pracoviště bydliště zaměstnance.");
}

// The wording leaves gaps after "od" and "do" for the user to type the dates. The bold tags are
// meant for the printed agreement; the memo shows them as plain characters.
QString textDelky()
{
    return QStringLiteral("Dohoda se uzavírá na dobu určitou <b>od  do </b> nebo do splnění úkolu. Zaměstnanec bude "
                          "vykonávat sjednanou práci dle zadání s nepravidelnou pracovní dobou.");
}

// The height limit keeps the memos of the agreement window to a few lines each, so that the long
// form stays usable.
QPlainTextEdit *memo(QWidget *rodic, const char *jmeno)
{
    auto *m = new QPlainTextEdit(rodic);
    m->setObjectName(QString::fromLatin1(jmeno));
    m->setMaximumHeight(70);
    return m;
}

QLineEdit *radek(QWidget *rodic, const char *jmeno)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

} // namespace

TForm135::TForm135(QWidget *parent) : VystupPracovniku("Form135", QStringLiteral("Dohoda o provedení práce"), parent)
{
    btNahled->setToolTip(QStringLiteral("Zapamatování údajů a náhled na sestavu"));
    edZastoupeny = radek(this, "edZastoupeny");
    mmPrace = memo(this, "mmPrace");
    edMisto = radek(this, "edMisto");
    mmDelka = memo(this, "mmDelka");
    btPredvyplnitDelka = tlacitko(this, "btPredvyplnitDelka", QStringLiteral("Předvyplnit"));
    seRozsah = new QSpinBox(this);
    seRozsah->setObjectName(QStringLiteral("seRozsah"));
    // The range is wider than the 300 hours allowed. A typed 301 therefore stays in the box and
    // kontrola() explains the refusal, where a tighter range would not accept the number at all.
    seRozsah->setRange(0, 9999);
    seRozsah->setSuffix(QStringLiteral(" hodin(y)"));
    seOdmena = new QSpinBox(this);
    seOdmena->setObjectName(QStringLiteral("seOdmena"));
    seOdmena->setRange(0, 9999999);
    seOdmena->setSuffix(QStringLiteral(" Kč/hod"));
    mmUjednani = memo(this, "mmUjednani");
    btPredvyplnitUjednani = tlacitko(this, "btPredvyplnitUjednani", QStringLiteral("Předvyplnit"));
    edUcet = radek(this, "edUcet");
    edPodepsano = radek(this, "edPodepsano");
    // The date is preset once, when the window is built. showEvent() does not set it again and
    // nahled() does not store it in the ini.
    deDne = new framework::DatumBox(io::Clock::today(), this);
    deDne->setObjectName(QStringLiteral("deDne"));
    deDne->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    mmChyby = memo(this, "mmChyby");
    mmChyby->setReadOnly(true);

    auto *l = new QFormLayout(this);
    l->addRow(new QLabel(QStringLiteral("Dohoda o provedení práce se automaticky předvyplní osobními údaji vybraného "
                                        "zaměstnance a fixních položek."), this));
    l->addRow(QStringLiteral("Zastoupený"), edZastoupeny);
    l->addRow(QStringLiteral("Práce"), mmPrace);
    l->addRow(QStringLiteral("Místo výkonu práce"), edMisto);
    l->addRow(QStringLiteral("Délka trvání dohody"), mmDelka);
    l->addRow(QString(), btPredvyplnitDelka);
    l->addRow(QStringLiteral("Rozsah práce"), seRozsah);
    l->addRow(new QLabel(QStringLiteral("Pokud rozsah práce v daném roce nepřevýší 300 hodin, lze uzavřít Dohodu o "
                                        "provedení práce (DPP)."), this));
    l->addRow(QStringLiteral("Výše odměny"), seOdmena);
    l->addRow(QStringLiteral("Další ujednání"), mmUjednani);
    l->addRow(QString(), btPredvyplnitUjednani);
    l->addRow(QStringLiteral("Poslat na účet"), edUcet);
    l->addRow(QStringLiteral("Podepsáno v"), edPodepsano);
    l->addRow(QStringLiteral("Dne"), deDne);
    l->addRow(new QLabel(QStringLiteral("Pole umožňuje html příkazy, např. <b>zde bude tučné písmo</b>."), this));
    l->addRow(mmChyby);
    l->addRow(btNahled);
    // Labels guess their format by default, so the hint about html would show bold text instead of
    // the tags it explains. Plain text makes the tags visible. The loop has to follow the addRow()
    // calls, as it finds only labels that already belong to the window.
    for (QLabel *popis : findChildren<QLabel *>())
        if (popis->text().contains(QLatin1Char('<')))
            popis->setTextFormat(Qt::PlainText);

    // Every field that kontrola_dohody() looks at triggers a new check when it changes. mmChyby is
    // left out on purpose of the loops: kontrola() writes to it, and a connection would make the
    // check call itself.
    for (QLineEdit *e : {edZastoupeny, edMisto, edUcet, edPodepsano})
        connect(e, &QLineEdit::textChanged, this, [this] { kontrola(); });
    for (QPlainTextEdit *m : {mmPrace, mmDelka, mmUjednani})
        connect(m, &QPlainTextEdit::textChanged, this, [this] { kontrola(); });
    for (QSpinBox *s : {seRozsah, seOdmena})
        connect(s, &QSpinBox::valueChanged, this, [this] { kontrola(); });
    // Filling the memo raises textChanged, so kontrola() runs by itself afterwards and hides the
    // button that was just pressed.
    connect(btPredvyplnitDelka, &QPushButton::clicked, this, [this] { mmDelka->setPlainText(textDelky()); });
    connect(btPredvyplnitUjednani, &QPushButton::clicked, this, [this] { mmUjednani->setPlainText(textUjednani()); });
}

// A snapshot of the fields, shared by the check and the preview so that both judge the same
// values. The date is not part of it; nahled() reads it directly from deDne.
ZadaniDohody TForm135::zadani() const
{
    ZadaniDohody d;
    d.zastoupeny = edZastoupeny->text();
    d.prace = mmPrace->toPlainText();
    d.misto = edMisto->text();
    d.delka = mmDelka->toPlainText();
    d.ujednani = mmUjednani->toPlainText();
    d.ucet = edUcet->text();
    d.podepsano = edPodepsano->text();
    d.rozsah = seRozsah->value();
    d.odmena = seOdmena->value();
    return d;
}

// The preview button is enabled only while there are no messages, which is why nahled() does not
// repeat the check. Each prefill button shows only while its memo is empty, so a click cannot
// overwrite text the user has typed.
void TForm135::kontrola()
{
    const QStringList chyby = kontrola_dohody(zadani());
    mmChyby->setPlainText(chyby.join(QLatin1Char('\n')));
    mmChyby->setVisible(!chyby.isEmpty());
    btNahled->setEnabled(chyby.isEmpty());
    btPredvyplnitDelka->setVisible(mmDelka->toPlainText().isEmpty());
    btPredvyplnitUjednani->setVisible(mmUjednani->toPlainText().isEmpty());
}

// Each showing loads the texts saved by the last preview, so changes typed since then without a
// preview are replaced. The reward and the account are not in the ini; they come from the fixed
// item selected in the list.
void TForm135::showEvent(QShowEvent *e)
{
    VystupPracovniku::showEvent(e);
    const QString ini = framework::globals().data_ini;
    edZastoupeny->setText(framework::cti_ini_text(ini, kSekceDohody, QStringLiteral("zastoupeny"), {}));
    mmPrace->setPlainText(framework::nacti_memo_ini(ini, kSekceDohody, QStringLiteral("prace")));
    edMisto->setText(framework::cti_ini_text(ini, kSekceDohody, QStringLiteral("misto_vykonu_prace"), {}));
    mmDelka->setPlainText(framework::nacti_memo_ini(ini, kSekceDohody, QStringLiteral("delka_trvani_dohody")));
    seRozsah->setValue(framework::cti_ini_cislo(ini, kSekceDohody, QStringLiteral("rozsah_prace"), 0));
    mmUjednani->setPlainText(framework::nacti_memo_ini(ini, kSekceDohody, QStringLiteral("dalsi_ujednani")));
    edPodepsano->setText(framework::cti_ini_text(ini, kSekceDohody, QStringLiteral("podepsano_kde"), {}));
    // The function is unset until nastav() has been called, and calling it then would fail. An
    // empty record takes its place and the block below is skipped.
    const db::Record f = m_z.fixni ? m_z.fixni() : db::Record();
    if (f.count()) {
        // The amount is cut to whole crowns, not rounded: 150.75 becomes 150.
        seOdmena->setValue(int(f.value(QStringLiteral("Kcs")).toDouble()));
        // The bank code is stored as a number and loses its leading zeros, so it is padded to four
        // digits: account 123 with code 100 gives "123/0100".
        edUcet->setText(f.value(QStringLiteral("Ucet")).toString() + QLatin1Char('/') +
                        QString::number(f.value(QStringLiteral("Kod_banky")).toInt()).rightJustified(4, QLatin1Char('0')));
    }
    // Line edits and spin boxes send no signal when the new value equals the old one. On a first
    // showing with nothing saved their setters may stay silent, so the messages and buttons are
    // brought up to date explicitly.
    kontrola();
}

// Saves the texts first, then looks up the employee's card and health insurer, and last hands
// everything to the template as single variables; there is no data set here. The texts are
// therefore remembered even when no employee is current.
void TForm135::nahled()
{
    const QString ini = framework::globals().data_ini;
    const ZadaniDohody d = zadani();
    framework::zapis_ini_text(ini, kSekceDohody, QStringLiteral("zastoupeny"), d.zastoupeny);
    framework::uloz_memo_ini(ini, kSekceDohody, QStringLiteral("prace"), d.prace);
    framework::zapis_ini_text(ini, kSekceDohody, QStringLiteral("misto_vykonu_prace"), d.misto);
    framework::uloz_memo_ini(ini, kSekceDohody, QStringLiteral("delka_trvani_dohody"), d.delka);
    framework::zapis_ini_cislo(ini, kSekceDohody, QStringLiteral("rozsah_prace"), d.rozsah);
    framework::uloz_memo_ini(ini, kSekceDohody, QStringLiteral("dalsi_ujednani"), d.ujednani);
    framework::zapis_ini_text(ini, kSekceDohody, QStringLiteral("podepsano_kde"), d.podepsano);

    const db::Record a = m_z.aktualni();
    db::Database mzdy(m_z.mzdy);
    db::Record k;
    if (a.count()) {
        // Should several cards share the number, the one with the lowest Pocitadlo is used.
        // Without a match k stays empty and the personal fields print blank.
        const auto karty = mzdy.select(QStringLiteral("SELECT * FROM Os_karty WHERE Cislo = :c ORDER BY Pocitadlo LIMIT 1"),
                                       {{QStringLiteral("c"), a.value(QStringLiteral("Cislo")).toInt()}});
        if (!karty.empty())
            k = karty.front();
    }
    // Yields an empty text for a column the record does not have. This also covers the empty
    // record, so the variables below need no check of their own.
    const auto pole = [&](const char *jmeno) {
        return k.contains(QString::fromLatin1(jmeno)) ? k.value(QString::fromLatin1(jmeno)).toString() : QString();
    };
    QString pojistovna;
    if (k.count()) {
        const auto zp = mzdy.select(QStringLiteral("SELECT * FROM Zdr_poj WHERE Cislo = :c"),
                                    {{QStringLiteral("c"), k.value(QStringLiteral("Cislo_zdrav_poj")).toInt()}});
        if (!zp.empty()) {
            const db::Record &z = zp.front();
            // The code column is optional: without it the text is a blank followed by the name.
            // When no insurer matches, the whole text stays empty.
            const QString kod = z.contains(QStringLiteral("Kod_zp")) ? z.value(QStringLiteral("Kod_zp")).toString() : QString();
            pojistovna = kod + QLatin1Char(' ') + z.value(QStringLiteral("Nazev")).toString();
        }
    }
    report::TemplateReport r;
    const auto v = [&r](const char *jmeno, const QVariant &hodnota) { r.setVariable(QString::fromLatin1(jmeno), hodnota); };
    v("firma", m_z.popisFirmy);
    v("zastoupeny", d.zastoupeny);
    v("jmeno_prijmeni", jmeno_prijmeni(pole("Titul"), pole("Jmeno"), pole("Prijmeni")));
    v("bytem", pole("PSC") + QLatin1Char(' ') + pole("Posta") + QStringLiteral(", ") + pole("Bydliste") + QLatin1Char(' ') +
                   pole("Ulice"));
    // Only the hyphens are removed; the rest of the stored text is printed as it is.
    v("rc", pole("rc").remove(QLatin1Char('-')));
    v("rodne_prijmeni", pole("Prijmeni_puvodni"));
    v("misto_narozeni", pole("Misto_narozeni"));
    v("zdravotni_pojistovna", pojistovna);
    v("prace", d.prace);
    v("misto_vykonu_prace", d.misto);
    v("delka_trvani_dohody", d.delka);
    v("dalsi_ujednani", d.ujednani);
    v("rozsah_prace", d.rozsah);
    v("odmena", d.odmena);
    v("ucet_banka", d.ucet);
    v("podepsano_kde", d.podepsano);
    v("podepsano_dne", deDne->date().toString(QStringLiteral("d.M.yyyy")));
    framework::ZobrazSablonu(r, QStringLiteral("mz_dohoda_provedeni_prace"));
}

TForm181::TForm181(QWidget *parent) : VystupPracovniku("Form181", QStringLiteral("Pracovníci - Export"), parent)
{
    btNahled->setText(QStringLiteral("Export"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Export seznamu pracovníků do souboru CSV"), this));
    l->addWidget(btNahled);
    l->addStretch();
}

// Returns false without writing when there is no model, either because nastav() was not called or
// because the list window is gone. Otherwise the result is that of export_csv().
bool TForm181::exportuj(const QString &soubor, bool dialog)
{
    const QAbstractItemModel *m = m_z.mrizka ? m_z.mrizka() : nullptr;
    if (!m)
        return false;
    // The proxy lives only for this call, so the export has to be finished when it returns. The
    // const_cast is needed because setSourceModel() takes a non-const model while the source hands
    // out a const one.
    BezZnacky proxy;
    proxy.setSourceModel(const_cast<QAbstractItemModel *>(m));
    return framework::export_csv(proxy, soubor, QLatin1Char(';'),
                                 QStringLiteral("Export seznamu pracovníků proběhl v pořádku."), dialog,
                                 QLatin1Char('"'), this);
}

// The button's way: a fixed file name in the output folder, with the dialog switched on.
void TForm181::nahled()
{
    exportuj(QDir(framework::globals().DirVystupy).filePath(QStringLiteral("Seznam pracovníků.csv")), true);
}

Tfmz001::Tfmz001(QWidget *parent) : VystupPracovniku("fmz001", QStringLiteral("Přehled volných čísel"), parent)
{
    btNahled->setText(QStringLiteral("Zjisti"));
    mmCisla = new QPlainTextEdit(this);
    mmCisla->setObjectName(QStringLiteral("mmCisla"));
    mmCisla->setReadOnly(true);
    lbCelkem = new QLabel(this);
    lbCelkem->setObjectName(QStringLiteral("lbCelkem"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(mmCisla);
    l->addWidget(lbCelkem);
    l->addWidget(btNahled);
}

// Reads the numbers from the database again at each call, so cards added or deleted in the
// meantime are counted. The title is set before the folder is tested; with no payroll folder
// known, no database is opened.
void Tfmz001::nahled()
{
    setWindowTitle(m_z.popisFirmy.isEmpty() ? QStringLiteral("Přehled volných čísel") : m_z.popisFirmy);
    if (m_z.mzdy.isEmpty())
        return;
    db::Database mzdy(m_z.mzdy);
    const VolnaCisla v = volna_cisla(cisla_pracovniku(mzdy));
    mmCisla->setPlainText(v.radky.join(QLatin1Char('\n')));
    lbCelkem->setText(celkem_volnych(v.pocet));
}

// Fills the overview without a click; the button only repeats the search while the window stays
// open.
void Tfmz001::showEvent(QShowEvent *e)
{
    VystupPracovniku::showEvent(e);
    nahled();
}

// The company values are copied now, while the functions ask the list when they are called. After
// a change of company a new source must be built and handed out, or the windows keep reading the
// old folder.
ZdrojVystupu zdrojVystupu(TForm6 *seznam, const StavMezd &stav)
{
    ZdrojVystupu z;
    z.mzdy = stav.dir_mzdy();
    z.rok = stav.firma.rok;
    z.popisFirmy = stav.firma.hlavicka;
    z.slozkaFirmy = stav.firma.slozka;
    z.udaje = stav.firma.udaje;
    // The functions hold a guarded pointer, which turns null when the list window is destroyed.
    // They then return an empty statement, record, vector or a null model instead of reaching into
    // a deleted window.
    QPointer<TForm6> s(seznam);
    z.dotaz = [s] { return s ? s->dotaz() : DotazPracovniku{}; };
    z.aktualni = [s] { return s ? s->aktualni() : db::Record(); };
    z.oznaceni = [s] { return s ? s->oznaceno() : std::vector<int>{}; };
    z.mrizka = [s]() -> const QAbstractItemModel * { return s ? s->DBGrid1->model() : nullptr; };
    z.fixni = [s] {
        // The record is empty when the list is gone, when the grid's model is not a ui::TableModel
        // or when no row is current. A non-null m implies that s is alive, so the next line can
        // use the grid without testing s again.
        const auto *m = s ? qobject_cast<const ui::TableModel *>(s->gridFixni->model()) : nullptr;
        return m && s->gridFixni->currentRow() >= 0 ? m->recordAt(s->gridFixni->currentRow()) : db::Record();
    };
    return z;
}

// May be called repeatedly: the windows persist in static pointers, and each call only gives them
// the new source. They have no parent, so closing the list does not delete them.
void pripravVystupyPracovniku(TForm6 *seznam, const StavMezd &stav)
{
    static QPointer<TForm183> f183;
    static QPointer<TForm184> f184;
    static QPointer<TForm179> f179;
    static QPointer<TForm180> f180;
    static QPointer<TForm181> f181;
    static QPointer<Tfmz001> f001;
    static QPointer<TForm135> f135;
    // Creates and registers a window only while its pointer is null, so a second call does not
    // register it twice. A window deleted in the meantime is built anew, because QPointer has
    // reset itself. The type to create is taken from the pointer.
    const auto jednou = [](auto &f) {
        using T = std::remove_pointer_t<decltype(f.data())>;
        if (!f) {
            f = new T();
            framework::registerPrintForm(f);
        }
    };
    jednou(f183);
    jednou(f184);
    jednou(f179);
    jednou(f180);
    jednou(f181);
    jednou(f001);
    jednou(f135);

    const ZdrojVystupu z = zdrojVystupu(seznam, stav);
    // Runs for windows that already existed as well, otherwise they would keep the company and
    // list of the previous call.
    for (VystupPracovniku *f : std::initializer_list<VystupPracovniku *>{f183, f184, f179, f180, f181, f001, f135})
        f->nastav(z);

    static QPointer<TForm192> f192;
    // This form takes the state in its constructor and in nastav(), not a ZdrojVystupu, so neither
    // jednou() nor the loop above can handle it.
    if (!f192) {
        f192 = new TForm192(nullptr, stav);
        framework::registerPrintForm(f192);
    }
    f192->nastav(stav);

    // The yearly outputs get the same source, plus values taken from the state at this moment;
    // they too need this call again when the state changes.
    pripravRocniVystupy(z, PodkladyRoku{stav.legislativa, stav.rid_mzdy.procZdrav(1), stav.dir_ucet()});
}

} // namespace payroll
