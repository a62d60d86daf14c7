/*
 * Runs two dialogs that collect the choices for a stable register, fetch its rows through the
 * stajove functions and show them in a report template. An action registered at the end creates
 * its window on first use, hands it the current state through FormShow and then runs it modally.
 * FormShow must come first, because it sets m_stav and fills the lists the print methods work
 * from. The cattle window reads its settings at each FormShow and writes them in done; the pig
 * window reads its dates in the constructor and writes them in the destructor.
 */
#include "livestock/stable/stable_forms.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "platform/io/paths.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace livestock {

namespace {
// The name serves twice: with .fr3 added it is the file looked for in DirSablony, and as it stands
// it goes to ZobrazSablonu.
const QString kSablonaSkotu = QStringLiteral("zv_Stájový registr skotu");
const QString kSablonaPrasat = QStringLiteral("zv_stajovy_registr_prasat");

// Builds a titled box of radio buttons whose ids are their positions in texty, so that checkedId()
// can be cast to an enum. The lists run in parallel: jmena needs at least as many entries as
// texty, and texty at least one, since button 0 is checked at the end.
QButtonGroup *volby(QWidget *parent, QBoxLayout *layout, const QString &jmeno, const QString &nadpis,
                    const QStringList &texty, const QStringList &jmena)
{
    auto *box = new QGroupBox(nadpis, parent);
    box->setObjectName(jmeno);
    auto *l = new QVBoxLayout(box);
    auto *skupina = new QButtonGroup(box);
    skupina->setObjectName(jmeno);
    for (int i = 0; i < texty.size(); ++i) {
        auto *b = new QRadioButton(texty.at(i), box);
        b->setObjectName(jmena.at(i));
        // The parent is the dialog, so its eventFilter sees the keys of the button first and can
        // turn Enter into a step to the next field.
        b->installEventFilter(parent);
        skupina->addButton(b, i);
        l->addWidget(b);
    }
    // A group with nothing checked reports the id -1, and acNahledExecute casts the id without
    // testing it.
    skupina->button(0)->setChecked(true);
    layout->addWidget(box);
    return skupina;
}

framework::TklEdit *pole(QWidget *parent, const QString &jmeno)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    return e;
}

// The template's data set: the rows as read, under their field names.
void dataSablony(report::TemplateReport &r, const std::vector<db::Record> &radky, const QStringList &pole)
{
    // Here pole is the list of field names, not the function above. Each row is flattened in the
    // order of that list, so a value belongs to its field by position.
    report::ListSource zdroj(pole);
    for (const db::Record &radek : radky) {
        QVariantList v;
        for (const QString &p : pole)
            v << radek.value(p);
        zdroj.add(v);
    }
    r.setDataSet(QStringLiteral("frxDBDataset1"), zdroj);
}

// Turns an empty folder into the program's own. The constructors keep the result in m_slozka, so
// settings are read from and written to the same place.
QString slozkaNeboProgram(const QString &slozka)
{
    return slozka.isEmpty() ? framework::DirAplikace() : slozka;
}
} // namespace

// Builds the widgets and connections only; the stables and the saved settings arrive with
// FormShow. Until then m_stav is null and acNahledExecute returns at once.
TForm61::TForm61(QWidget *parent, const QString &slozkaProgramu) : QDialog(parent), m_slozka(slozkaNeboProgram(slozkaProgramu))
{
    setObjectName(QStringLiteral("TForm61"));
    setWindowTitle(QStringLiteral("Stájový registr skotu"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    auto *horni = new QHBoxLayout;
    horni->addWidget(framework::tlacitkoAkce(acNahled, this, QStringLiteral("btNahled")));
    horni->addStretch();
    horni->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    layout->addLayout(horni);
    layout->addWidget(new QLabel(QStringLiteral("Tisknout pro stáj"), this));
    scStaje = new framework::TklComboBox(this);
    scStaje->setObjectName(QStringLiteral("scStaje"));
    layout->addWidget(scStaje);
    connect(scStaje, &QComboBox::currentIndexChanged, this, [this] { scStajeChange(); });
    auto *radky = new QHBoxLayout;
    // The ids 0, 1 and 2 are cast to VyberZaznamu in acNahledExecute, so the order of these texts
    // must follow that enum.
    RadioGroup1 = volby(this, radky, QStringLiteral("RadioGroup1"), QStringLiteral("Výběr záznamů"),
                        {QStringLiteral("Všechny záznamy"), QStringLiteral("Jen ve stavu"), QStringLiteral("Jen vyřazené")},
                        {QStringLiteral("rbVsechnyZaznamy"), QStringLiteral("rbJenVeStavu"), QStringLiteral("rbJenVyrazene")});
    // The ids 0 and 1 are cast to TrideniSkotu in the same way.
    RadioGroup2 = volby(this, radky, QStringLiteral("RadioGroup2"), QStringLiteral("Třídit podle"),
                        {QStringLiteral("Datumu zařazení"), QStringLiteral("Inventárního čísla")},
                        {QStringLiteral("rbDatumuZarazeni"), QStringLiteral("rbInventarnihoCisla")});
    layout->addLayout(radky);
    auto *form = new QFormLayout;
    scPohlaviJalovice = pole(this, QStringLiteral("scPohlaviJalovice"));
    scPohlaviByk = pole(this, QStringLiteral("scPohlaviByk"));
    scPrichovky = pole(this, QStringLiteral("scPrichovky"));
    form->addRow(QStringLiteral("Kodex jalovic"), scPohlaviJalovice);
    form->addRow(QStringLiteral("Kodex býků"), scPohlaviByk);
    form->addRow(QStringLiteral("Pohyby narození - příchovky"), scPrichovky);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Kodexy a pohyby oddělujte čárkou"), this));
    resize(460, 330);
}

bool TForm61::eventFilter(QObject *o, QEvent *e)
{
    // Enter on a choice moves on, as in the boxes.
    if (e->type() == QEvent::KeyPress && qobject_cast<QRadioButton *>(o)) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild();
            // Reporting the key as handled keeps it from travelling on to the dialog, where Enter
            // can press the default button.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Prepares the window for one showing: reads the settings afresh, refills the stables and selects
// the saved one. Only the address of stav is kept, so the object must live as long as the window
// is in use.
void TForm61::FormShow(const StavZvirat &stav)
{
    m_stav = &stav;
    framework::vzhled(this);
    m_nastaveni = stajove::cti_nastaveni_skotu(m_slozka);
    scPohlaviJalovice->setText(m_nastaveni.PohlaviJalovice);
    scPohlaviByk->setText(m_nastaveni.PohlaviByk);
    scPrichovky->setText(m_nastaveni.Prichovky);
    // Adding the first item to an empty combo box selects it. Without the blocker scStajeChange
    // would then replace the saved CisloStaje by the first stable before vybrana_staj gets to look
    // for it.
    const QSignalBlocker ticho(scStaje);
    scStaje->clear();
    db::Database z(stav.dir_zvirata);
    m_staje = stajove::staje_k_vyberu(z);
    if (m_staje.empty()) {
        ui::information(QStringLiteral("Není založena žádná stáj"));
        // The window is reused, so this has to be undone below once a stable exists. CisloStaje
        // keeps the value read from the settings on this path, and done writes it back unchanged.
        acNahled->setEnabled(false);
        return;
    }
    acNahled->setEnabled(true);
    for (const stajove::StajVyberu &s : m_staje)
        scStaje->addItem(s.polozka());
    // The list is not empty here, so the index is valid. If the saved stable 7 no longer exists,
    // the result is 0.
    const int i = stajove::vybrana_staj(m_staje, m_nastaveni.CisloStaje);
    scStaje->setCurrentIndex(i);
    // Signals are still blocked, so the number is taken over by hand; otherwise the preview would
    // use the saved stable while the box shows another.
    m_nastaveni.CisloStaje = m_staje[size_t(i)].staj;
}

// Reads the number back from the item's text, which relies on the layout made by
// StajVyberu::polozka. An index of -1 means an empty list and leaves the setting alone.
void TForm61::scStajeChange()
{
    if (scStaje->currentIndex() >= 0)
        m_nastaveni.CisloStaje = stajove::staj_z_polozky(scStaje->currentText());
}

// Checks what can fail cheaply first: a chosen stable, the template file and the category limits.
// The database is opened after that, and each failed check leaves the window open, the last two
// with a message.
void TForm61::acNahledExecute()
{
    if (!m_stav || scStaje->currentIndex() < 0)
        return;
    const QString soubor = io::joinPath(framework::globals().DirSablony, kSablonaSkotu + QStringLiteral(".fr3"));
    if (!QFileInfo::exists(io::resolvePath(soubor))) {
        ui::information(QStringLiteral("Soubor se sestavou \"") + soubor + QStringLiteral("\" neexistuje."));
        return;
    }
    stajove::ParametrySkotu p;
    QString chyba;
    if (!stajove::meze_kategorii_skotu(m_stav->rid_zvir, p.kategorieOd, p.kategorieDo, chyba)) {
        ui::information(chyba);
        return;
    }
    // The stable comes from the setting, which FormShow and scStajeChange keep equal to the
    // selected item.
    p.staj = m_nastaveni.CisloStaje;
    p.vyber = stajove::VyberZaznamu(RadioGroup1->checkedId());
    p.trideni = stajove::TrideniSkotu(RadioGroup2->checkedId());
    p.jalovice = scPohlaviJalovice->text();
    p.byci = scPohlaviByk->text();
    db::Database z(m_stav->dir_zvirata);
    const std::vector<db::Record> radky = stajove::registr_skotu(z, p);

    report::TemplateReport r;
    // The names are those of the work table in registr_skotu, which returns all its columns; a
    // column renamed there has to be renamed here.
    dataSablony(r, radky,
                {QStringLiteral("ID"), QStringLiteral("Pocitadlo"), QStringLiteral("KodZemeOdkud"),
                 QStringLiteral("IdentCislo"), QStringLiteral("JeNarozen"), QStringLiteral("Datum_zarazeni"),
                 QStringLiteral("Datum_narozeni"), QStringLiteral("PoradiDatum"), QStringLiteral("RegCisloOdkud"),
                 QStringLiteral("StajOdkud"), QStringLiteral("Pohlavi"), QStringLiteral("Plemeno"),
                 QStringLiteral("PoznOdkud"), QStringLiteral("Datum_vyrazeni"), QStringLiteral("RegCisloKam"),
                 QStringLiteral("StajKam"), QStringLiteral("KodZemeKam"), QStringLiteral("ZnamkaMatky"),
                 QStringLiteral("PoznKam"), QStringLiteral("StatniRegOtce")});
    r.setObjectText(QStringLiteral("Memo5"), stajove::tisknuto_pro_staj(m_staje, p.staj));
    r.setObjectText(QStringLiteral("Memo40"), m_stav->firma.udaje.Adr1);
    r.setObjectText(QStringLiteral("Memo41"), QString());
    framework::ZobrazSablonu(r, kSablonaSkotu);
}

// Closing, Zpět and Escape end here through reject, so the settings are saved however the window
// is left. The stable number is already current in m_nastaveni and just the three texts need
// copying.
void TForm61::done(int r)
{
    m_nastaveni.PohlaviJalovice = scPohlaviJalovice->text();
    m_nastaveni.PohlaviByk = scPohlaviByk->text();
    m_nastaveni.Prichovky = scPrichovky->text();
    stajove::zapis_nastaveni_skotu(m_slozka, m_nastaveni);
    QDialog::done(r);
}

// Builds the widgets and, as its last step, loads the two dates. As they are not read again in
// FormShow, dates typed by the user stay while the window is kept for reuse.
TForm72::TForm72(QWidget *parent, const QString &slozkaProgramu) : QDialog(parent), m_slozka(slozkaNeboProgram(slozkaProgramu))
{
    setObjectName(QStringLiteral("TForm72"));
    setWindowTitle(QStringLiteral("Stájový registr prasat"));
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskExecute(); }); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    auto *horni = new QHBoxLayout;
    horni->addWidget(framework::tlacitkoAkce(acTisk, this, QStringLiteral("btTisk")));
    horni->addStretch();
    horni->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    layout->addLayout(horni);
    layout->addWidget(new QLabel(QStringLiteral("Datum pohybu"), this));
    auto *datumy = new QHBoxLayout;
    scDatumOd = pole(this, QStringLiteral("scDatumOd"));
    scDatumDo = pole(this, QStringLiteral("scDatumDo"));
    for (framework::TklEdit *e : {scDatumOd, scDatumDo}) {
        e->setEditType(framework::etDate);
        e->setSwitchAmong(framework::saBoth);
        // The constructor's own setText calls at the end fire this too, so acTisk and
        // scTetovaciZnaky must exist before the dates are filled in.
        connect(e, &QLineEdit::textChanged, this, [this] { povolTisk(); });
    }
    datumy->addWidget(new QLabel(QStringLiteral("Od"), this));
    datumy->addWidget(scDatumOd);
    datumy->addWidget(new QLabel(QStringLiteral("Do"), this));
    datumy->addWidget(scDatumDo);
    layout->addLayout(datumy);
    layout->addWidget(new QLabel(QStringLiteral("Tetovací znak"), this));
    scTetovaciZnaky = new framework::TklComboBox(this);
    scTetovaciZnaky->setObjectName(QStringLiteral("scTetovaciZnaky"));
    connect(scTetovaciZnaky, &QComboBox::currentIndexChanged, this,
            [this] { framework::guarded([this] { scTetovaciZnakyChange(); }); });
    layout->addWidget(scTetovaciZnaky);
    layout->addWidget(new QLabel(QStringLiteral("Odpovídající stáje"), this));
    scStaje = new QPlainTextEdit(this);
    scStaje->setObjectName(QStringLiteral("scStaje"));
    scStaje->setReadOnly(true);
    scStaje->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(scStaje, 1);
    resize(420, 360);

    QDate od, do_;
    stajove::cti_obdobi_prasat(m_slozka, od, do_);
    scDatumOd->setText(od.isValid() ? od.toString(QStringLiteral("d.M.yyyy")) : QString());
    scDatumDo->setText(do_.isValid() ? do_.toString(QStringLiteral("d.M.yyyy")) : QString());
}

// The date fields are child widgets and are still alive in this body, since QWidget deletes its
// children later. Text that is no date, such as 31.2.2024, becomes an invalid QDate and is stored
// as empty.
TForm72::~TForm72()
{
    const auto datum = [](const QString &t) { return QDate::fromString(t.trimmed(), QStringLiteral("d.M.yyyy")); };
    stajove::zapis_obdobi_prasat(m_slozka, datum(scDatumOd->text()), datum(scDatumDo->text()));
}

void TForm72::FormShow(const StavZvirat &stav)
{
    m_stav = &stav;
    framework::vzhled(this);
    db::Database z(stav.dir_zvirata);
    // Clearing and filling would otherwise run scTetovaciZnakyChange, with its database query, in
    // the middle of the refill. It is called once by hand at the end, also for an empty list, to
    // clear the stables and set the print action.
    const QSignalBlocker ticho(scTetovaciZnaky);
    scTetovaciZnaky->clear();
    scTetovaciZnaky->addItems(stajove::tetovaci_znaky(z));
    scTetovaciZnaky->setCurrentIndex(scTetovaciZnaky->count() > 0 ? 0 : -1);
    scTetovaciZnakyChange();
}

void TForm72::scTetovaciZnakyChange()
{
    scStaje->clear();
    if (m_stav && scTetovaciZnaky->currentIndex() >= 0) {
        db::Database z(m_stav->dir_zvirata);
        scStaje->setPlainText(stajove::text_staji(stajove::staje_znaku(z, scTetovaciZnaky->currentText())));
    }
    povolTisk();
}

// Looks only at whether the dates are filled in, as it runs on each keystroke; whether they are
// real dates is decided in acTiskExecute.
void TForm72::povolTisk()
{
    // Without a mark there is nothing to print.
    acTisk->setEnabled(!scDatumOd->text().trimmed().isEmpty() && !scDatumDo->text().trimmed().isEmpty()
                       && scTetovaciZnaky->currentIndex() >= 0);
}

void TForm72::acTiskExecute()
{
    if (!m_stav || !acTisk->isEnabled())
        return;
    const QDate od = QDate::fromString(scDatumOd->text().trimmed(), QStringLiteral("d.M.yyyy"));
    const QDate do_ = QDate::fromString(scDatumDo->text().trimmed(), QStringLiteral("d.M.yyyy"));
    if (!od.isValid() || !do_.isValid()) {
        ui::information(QStringLiteral("Zadejte platné datum od a do."));
        return;
    }
    const QString znak = scTetovaciZnaky->currentText();
    db::Database z(m_stav->dir_zvirata);
    const std::vector<db::Record> radky = stajove::registr_prasat(z, znak, od, do_);
    report::TemplateReport r;
    dataSablony(r, radky,
                {QStringLiteral("ID"), QStringLiteral("SYS_TYP"), QStringLiteral("STAJ"), QStringLiteral("DATUM"),
                 QStringLiteral("KOD_UDALOSTI"), QStringLiteral("POCET"), QStringLiteral("ODKUD_KAM"),
                 QStringLiteral("KOD_ZEME"), QStringLiteral("KONECNY_STAV")});
    const framework::FiremniUdaje &f = m_stav->firma.udaje;
    // The stables are looked up again by mark, in the same way as registr_prasat does it, so the
    // heading names the stables whose rows are printed.
    r.setVariable(QStringLiteral("staje"), stajove::promenna_staje(stajove::staje_znaku(z, znak)));
    r.setVariable(QStringLiteral("nazev_hospodarstvi"), f.Adr1);
    r.setVariable(QStringLiteral("adresa_hospodarstvi"), stajove::adresa_hospodarstvi(f.Adr2, f.Adr3));
    framework::ZobrazSablonu(r, kSablonaPrasat);
}

void registrujStajoveRegistry()
{
    // Each created on first use and kept for the run.
    registrujOknoZvirat(QStringLiteral("acStajovyRegistrSkotu"), [](QWidget *parent, PredaniZvirat &predani) {
        // QPointer becomes null when the parent deletes the window, so a dead window is never
        // reused. Another parent gets a new window, while the earlier one stays with its owner.
        static QPointer<TForm61> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm61(parent);
        okno->FormShow(predani.stav);
        ui::execDialog(*okno);
    });
    registrujOknoZvirat(QStringLiteral("acStajovyRegistrPrasat"), [](QWidget *parent, PredaniZvirat &predani) {
        static QPointer<TForm72> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm72(parent);
        // The state may differ between two openings, so it is handed over each time before the
        // window runs.
        okno->FormShow(predani.stav);
        ui::execDialog(*okno);
    });
}

} // namespace livestock
