#include "payroll/employees/card_form.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/code_list_picker.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/forms/validation_window.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "payroll/app/company_opening.h"
#include "payroll/legislation/settings.h"
#include "payroll/overview/employee_overview_form.h"
#include "payroll/registers/calendar_list.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

const QString vyberteKlepnutim = QStringLiteral("vyberte klepnutím zde");
const QStringList slevySoc{QStringLiteral("nemá"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d"),    QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")};
const QString kodyStavu = QStringLiteral("1245");
const QString kodySpecifikace = QStringLiteral("PSN");

QString datumText(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
}

QDate zTextu(const QString &t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("d.M.yyyy"));
}

QString hodnotaText(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double: return framework::desetinny_text(v.toDouble());
    case QMetaType::QDate: return datumText(v);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return v.toString();
    }
}

QWidget *stranka(QTabWidget *tabs, const QString &titulek, const char *jmeno)
{
    auto *w = new QWidget(tabs);
    w->setObjectName(QString::fromLatin1(jmeno));
    tabs->addTab(w, titulek);
    return w;
}

QCheckBox *zaskrtavatko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *c = new QCheckBox(text, rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

QComboBox *seznam(QWidget *rodic, const char *jmeno, const QStringList &polozky = {})
{
    auto *c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItems(polozky);
    return c;
}

QLabel *popisek(QWidget *rodic, const char *jmeno, const QString &text = {})
{
    auto *l = new QLabel(text, rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

// A regime list: stored 1-5 as the item position + 1.
void nastavRezim(QComboBox *c, const QVariant &v)
{
    const int i = v.toInt() - 1;
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0);
}

} // namespace

framework::TklEdit *TForm7::vazany(QWidget *rodic, const QString &pole, int delka)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QStringLiteral("ed") + pole);
    if (delka > 0)
        e->setMaxLength(delka);
    m_edity.insert(pole.toLower(), e);
    return e;
}

framework::TklEdit *TForm7::cislo(QWidget *rodic, const QString &pole, int cislic)
{
    framework::TklEdit *e = vazany(rodic, pole);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

framework::TklEdit *TForm7::desetinne(QWidget *rodic, const QString &pole, int delka, int desetin)
{
    framework::TklEdit *e = vazany(rodic, pole);
    framework::filtrujDesetinna(e, desetin, delka);
    return e;
}

framework::TklEdit *TForm7::ciselnik(QWidget *rodic, const char *jmeno, const QString &nazev)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setReadOnly(true);
    m_ciselniky.emplace_back(e, nazev);
    auto *b = new QPushButton(QStringLiteral("..."), rodic);
    b->setObjectName(QStringLiteral("bt") + QString::fromLatin1(jmeno).mid(2));
    b->setFocusPolicy(Qt::NoFocus);
    b->setMaximumWidth(28);
    connect(b, &QPushButton::clicked, this, [e, nazev] {
        framework::guarded([&] { e->setText(framework::ciselnik_klic(nazev, e->text())); });
    });
    e->setProperty("tlacitko", QVariant::fromValue<QObject *>(b));
    return e;
}

framework::TklEdit *TForm7::edit(const QString &pole) const
{
    return m_edity.value(pole.toLower());
}

TForm7::TForm7(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Pracovník"));
    setProperty("helpPage", QStringLiteral("mz_pracovnici_detail"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto radek = [](QWidget *a, QWidget *b = nullptr, QWidget *c = nullptr) {
        auto *h = new QHBoxLayout;
        for (QWidget *w : {a, b, c})
            if (w) {
                h->addWidget(w);
                if (QObject *t = w->property("tlacitko").value<QObject *>())
                    h->addWidget(static_cast<QWidget *>(t));
            }
        return h;
    };

    // ---- JMHZ údaje
    QWidget *s = stranka(PageControl1, QStringLiteral("JMHZ údaje"), "tsJmhz");
    auto *f = new QFormLayout(s);
    f->addRow(QStringLiteral("Jméno, Titul"), radek(vazany(s, QStringLiteral("Jmeno"), 20), vazany(s, QStringLiteral("Titul"), 10)));
    f->addRow(QStringLiteral("Příjmení"), vazany(s, QStringLiteral("Prijmeni")));
    f->addRow(QStringLiteral("Rodné příjmení"), vazany(s, QStringLiteral("Prijmeni_puvodni")));
    f->addRow(QStringLiteral("Rodné číslo"), vazany(s, QStringLiteral("rc")));
    dtNarozen = new QDateEdit(s);
    dtNarozen->setObjectName(QStringLiteral("dtNarozen"));
    dtNarozen->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    dtNarozen->setCalendarPopup(true);
    f->addRow(QStringLiteral("Narozen"), dtNarozen);
    f->addRow(QStringLiteral("Místo narození"), vazany(s, QStringLiteral("Misto_narozeni")));
    f->addRow(QStringLiteral("Ulice"), vazany(s, QStringLiteral("Ulice"), 100));
    f->addRow(QStringLiteral("Bydliště"), vazany(s, QStringLiteral("Bydliste"), 100));
    f->addRow(QStringLiteral("PSČ, Pošta"), radek(vazany(s, QStringLiteral("PSC")), vazany(s, QStringLiteral("Posta"), 100)));
    auto *btOverit = new QPushButton(s);
    auto *btWeb = new QPushButton(s);
    f->addRow(QString(), radek(btOverit, btWeb));
    f->addRow(QStringLiteral("Další předchozí"), vazany(s, QStringLiteral("CSSZ113")));
    edPomerOd = new framework::TklEdit(s);
    edPomerOd->setObjectName(QStringLiteral("edPomerOd"));
    edPomerDo = new framework::TklEdit(s);
    edPomerDo->setObjectName(QStringLiteral("edPomerDo"));
    f->addRow(QStringLiteral("Poměr od"), radek(edPomerOd, popisek(s, "lbDo", QStringLiteral("do")), edPomerDo));
    framework::TklEdit *edNastup = vazany(s, QStringLiteral("CSSZ114"), 6);
    edNastup->installEventFilter(this);
    f->addRow(QStringLiteral("Skutečný nástup (pro e-Podání)"), edNastup);
    edPohlavi = ciselnik(s, "edPohlavi", QStringLiteral("pohlavi"));
    f->addRow(QStringLiteral("Pohlaví"), radek(edPohlavi));
    edDruhCinnosti = ciselnik(s, "edDruhCinnosti", QStringLiteral("druh_cinnosti"));
    cbZamMalehoRozsahu = zaskrtavatko(s, "cbZamMalehoRozsahu", QStringLiteral("Zaměstnání malého rozsahu"));
    f->addRow(QStringLiteral("Druh činnosti"), radek(edDruhCinnosti, cbZamMalehoRozsahu));
    edStat = ciselnik(s, "edStat", QStringLiteral("stat"));
    f->addRow(QStringLiteral("Stát"), radek(edStat));
    edObcanstvi = ciselnik(s, "edObcanstvi", QStringLiteral("stat"));
    f->addRow(QStringLiteral("Státní občanství"), radek(edObcanstvi));
    edMistoVykonu = ciselnik(s, "edMistoVykonu", QStringLiteral("stat"));
    f->addRow(QStringLiteral("Místo výkonu činnosti"), radek(edMistoVykonu));
    edDruhDuchodu = ciselnik(s, "edDruhDuchodu", QStringLiteral("druh_duchodu"));
    f->addRow(QStringLiteral("Druh důchodu"), radek(edDruhDuchodu));
    f->addRow(QStringLiteral("Pobírán od"), vazany(s, QStringLiteral("CSSZ112"), 6));
    f->addRow(QStringLiteral("Interní číslo"), cislo(s, QStringLiteral("Cislo_zdrav_poj"), 2));

    // ---- Osobní
    s = stranka(PageControl1, QStringLiteral("Osobní"), "tsOsobni");
    f = new QFormLayout(s);
    f->addRow(QStringLiteral("Stálý plat"), cislo(s, QStringLiteral("Staly_plat"), 6));
    for (int i = 0; i < 5; ++i) {
        lbOsOh[i] = new QLabel(s);
        lbOsOh[i]->setObjectName(QStringLiteral("lbOsOh%1").arg(i + 1));
        f->addRow(lbOsOh[i], cislo(s, QStringLiteral("Os_oh_%1").arg(i + 1), 6));
    }
    f->addRow(QStringLiteral("Kmenové středisko"), cislo(s, QStringLiteral("Stredisko"), 2));
    f->addRow(QStringLiteral("Účtovat na výkon"), cislo(s, QStringLiteral("Vykon"), 3));
    f->addRow(QStringLiteral("Týdenní pracovní doba"), desetinne(s, QStringLiteral("tpd"), 5, 2));
    f->addRow(QStringLiteral("Osobní účet"), cislo(s, QStringLiteral("Osobni_ucet"), 3));
    f->addRow(QStringLiteral("Sazba za osobní třídu"), desetinne(s, QStringLiteral("Sazba_OT"), 8, 2));
    f->addRow(QStringLiteral("Celý plat spořit do sloupce"), cislo(s, QStringLiteral("Cely_plat_sporit"), 2));
    f->addRow(QStringLiteral("Nevyčerpáno loni"), radek(desetinne(s, QStringLiteral("Dovolena_nevycerpano"), 5, 2),
                                                       desetinne(s, QStringLiteral("DOVOLENA_NEVYCERPANO_HOD"), 5, 2)));
    auto *btPrepocet = new QPushButton(s);
    f->addRow(QStringLiteral("Nárok letos"), radek(desetinne(s, QStringLiteral("Dovolena_narok"), 5, 2), btPrepocet));
    lbRpd = popisek(s, "lbRpd", vyberteKlepnutim);
    lbRpdMin = popisek(s, "lbRpdMin", vyberteKlepnutim);
    auto *btRpdX = new QPushButton(QStringLiteral("X"), s);
    btRpdX->setObjectName(QStringLiteral("btRpdX"));
    auto *btRpdMinX = new QPushButton(QStringLiteral("X"), s);
    btRpdMinX->setObjectName(QStringLiteral("btRpdMinX"));
    for (QLabel *l : {lbRpd, lbRpdMin}) {
        l->setFocusPolicy(Qt::StrongFocus);
        l->installEventFilter(this);
    }
    f->addRow(popisek(s, "lbPracovniKalendar", QStringLiteral("Pracovní kalendář")));
    f->addRow(QStringLiteral("Aktuální rok"), radek(lbRpd, btRpdX));
    f->addRow(QStringLiteral("Minulý rok"), radek(lbRpdMin, btRpdMinX));
    cbKratitPlat = zaskrtavatko(s, "cbKratitPlat", QStringLiteral("Stálý plat a osob. ohodnocení krátit podle RPD vč. dnů a hod."));
    f->addRow(cbKratitPlat);
    f->addRow(QStringLiteral("Číslo pracovníka: Nyní"), cislo(s, QStringLiteral("Cislo"), 6));
    f->addRow(QStringLiteral("Minulý rok"), cislo(s, QStringLiteral("Cislo_min_rok"), 6));
    edKlice = new framework::TklEdit(s);
    edKlice->setObjectName(QStringLiteral("edKlice"));
    edKlice->setMaxLength(100);
    f->addRow(QStringLiteral("Rožlišovací klíče"), edKlice);

    // ---- Daňové
    s = stranka(PageControl1, QStringLiteral("Daňové"), "tsDanove");
    f = new QFormLayout(s);
    cbClenstviOS = zaskrtavatko(s, "cbClenstviOS", QStringLiteral("Člen odborového svazu"));
    cbZamestnanec = zaskrtavatko(s, "cbZamestnanec", QStringLiteral("Zaměstnanec (opak člena)"));
    cbDuchodce = zaskrtavatko(s, "cbDuchodce", QStringLiteral("Důchodce 1. 1."));
    cbStudent = zaskrtavatko(s, "cbStudent", QStringLiteral("Student"));
    cbOsamelaOsoba = zaskrtavatko(s, "cbOsamelaOsoba", QStringLiteral("Osamělá osoba"));
    cbProhlaseni = zaskrtavatko(s, "cbProhlaseni", QStringLiteral("Podepsal prohlášení na měsíce"));
    edProhlaseniMesice = new framework::TklEdit(s);
    edProhlaseniMesice->setObjectName(QStringLiteral("edProhlaseniMesice"));
    cbNerezident = zaskrtavatko(s, "cbNerezident", QStringLiteral("Nerezident"));
    cbRocniZuctovani = zaskrtavatko(s, "cbRocniZuctovani", QStringLiteral("Roční zúčtování"));
    f->addRow(radek(cbClenstviOS, cbZamestnanec));
    f->addRow(radek(cbDuchodce, cbStudent, cbOsamelaOsoba));
    f->addRow(radek(cbProhlaseni, edProhlaseniMesice));
    f->addRow(radek(cbNerezident, cbRocniZuctovani));
    f->addRow(QStringLiteral("Poplatník"), cislo(s, QStringLiteral("Odp_poplatnik"), 6));
    framework::TklEdit *edManzelka = vazany(s, QStringLiteral("Odp_manzelka"));
    edManzelka->setReadOnly(true);
    f->addRow(QStringLiteral("Manžel/ka"), edManzelka);
    cbInvalidita = seznam(s, "cbInvalidita");
    f->addRow(QStringLiteral("Invalidita"), radek(cislo(s, QStringLiteral("Odp_invalidita"), 6), cbInvalidita));
    f->addRow(QStringLiteral("Student"), cislo(s, QStringLiteral("Odp_ostatni"), 6));
    f->addRow(popisek(s, "lbSlevaNaDeti", QStringLiteral("Sleva na děti se zadává v údajích dětí")));
    framework::TklEdit *edPf = cislo(s, QStringLiteral("Cislo_penz_fondu"), 2);
    f->addRow(QStringLiteral("Číslo PF"), edPf);
    framework::TklEdit *edSazbaPf = vazany(s, QStringLiteral("penz_fond_podnik_sazba"), 4);
    edSazbaPf->setToolTip(QStringLiteral("Způsob zadávání v Nápovědě."));
    f->addRow(QStringLiteral("Sazba"), edSazbaPf);
    f->addRow(QStringLiteral("Smlouva"), vazany(s, QStringLiteral("penz_fond_podnik_smlouva"), 10));
    cbJakeSocialni = seznam(s, "cbJakeSocialni");
    cbJakeZdravotni = seznam(s, "cbJakeZdravotni");
    cbJakaDan = seznam(s, "cbJakaDan");
    f->addRow(QStringLiteral("Sociální pojištění"), cbJakeSocialni);
    f->addRow(QStringLiteral("Zdravotní pojištění"), cbJakeZdravotni);
    f->addRow(QStringLiteral("Daň"), cbJakaDan);
    lbPoznamkaDane = popisek(s, "lbPoznamkaDane",
                             QStringLiteral("pro itemindex1=15 % při výdělku do 10.000 Kč srážková, pokud neuplatňuje "
                                            "odpočty, jen u DPP, jinak 15 % zálohová."));
    f->addRow(lbPoznamkaDane);
    cbVzdySuperhruba = zaskrtavatko(s, "cbVzdySuperhruba", QStringLiteral("Vždy přepočítat superhrubou mzdu"));
    f->addRow(cbVzdySuperhruba);
    cbTypSlevySoc = seznam(s, "cbTypSlevySoc", slevySoc);
    cbTypSlevySoc->setToolTip(QStringLiteral("Jakou uplatňuje slevu na pojistném zaměstnavatele dle zák. 216/2022. "
                                             "Vyberte číslo odstavce dle zákona."));
    f->addRow(QStringLiteral("Typ slevy poj. zaměstnavatele"), cbTypSlevySoc);
    auto *btKdo = new QPushButton(QStringLiteral("..."), s);
    btKdo->setObjectName(QStringLiteral("btKdoPlatiDan"));
    f->addRow(QStringLiteral("Mzdu bude zdaňovat pracovník"), radek(cislo(s, QStringLiteral("Kdo_plati_dan"), 6), btKdo));

    // ---- Průměry
    s = stranka(PageControl1, QStringLiteral("Průměry"), "tsPrumery");
    auto *g = new QGridLayout(s);
    g->addWidget(popisek(s, "lbPrumeryNemoc", QStringLiteral("Průměry na nemoc")), 0, 0, 1, 2);
    static const char *const mesice[] = {"Prosinec", "Leden", "Únor", "Březen", "Duben", "Květen", "Červen",
                                         "Červenec", "Srpen", "Září", "Říjen", "Listopad", "Prosinec"};
    for (int i = 0; i <= 12; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(mesice[i]), s), i + 1, 0);
        g->addWidget(desetinne(s, QStringLiteral("Prum_nemoc_%1").arg(i), 8, 2), i + 1, 1);
    }
    lbPrumeryMinuly = popisek(s, "lbPrumeryMinuly");
    lbPrumeryAktualni = popisek(s, "lbPrumeryAktualni");
    g->addWidget(popisek(s, "lbPrumeryDovolena", QStringLiteral("Průměry na dovolenou")), 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Denní"), s), 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Hodinový"), s), 1, 4);
    g->addWidget(lbPrumeryMinuly, 2, 2);
    g->addWidget(lbPrumeryAktualni, 4, 2);
    static const char *const pdov[] = {"PdovD1akt", "PdovD2akt", "PdovD3akt", "PdovD4akt", "PdovH1akt",
                                       "PdovH2akt", "PdovH3akt", "PdovH4akt", "PdovD4min", "PdovH4min"};
    for (int i = 0; i < 10; ++i) {
        edPdov[i] = new framework::TklEdit(s);
        edPdov[i]->setObjectName(QStringLiteral("ed") + QString::fromLatin1(pdov[i]));
        edPdov[i]->setMaxLength(10);
    }
    g->addWidget(new QLabel(QStringLiteral("4. čtvrtletí"), s), 3, 2);
    g->addWidget(edPdov[8], 3, 3);
    g->addWidget(edPdov[9], 3, 4);
    for (int q = 0; q < 4; ++q) {
        g->addWidget(new QLabel(QStringLiteral("%1. čtvrtletí").arg(q + 1), s), 5 + q, 2);
        g->addWidget(edPdov[q], 5 + q, 3);
        g->addWidget(edPdov[4 + q], 5 + q, 4);
    }

    // ---- Volitelné
    s = stranka(PageControl1, QStringLiteral("Volitelné"), "tsVolitelne");
    g = new QGridLayout(s);
    for (int i = 0; i < 10; ++i) {
        lbVolit[i] = new QLabel(s);
        lbVolit[i]->setObjectName(QStringLiteral("lbVolit%1").arg(i + 1));
        g->addWidget(lbVolit[i], i, 0);
        g->addWidget(cislo(s, QStringLiteral("Volit_%1").arg(i + 1), 6), i, 1);
    }
    auto *skoly = new QGroupBox(QStringLiteral("Poznámky pro školská zařízení"), s);
    auto *sk = new QVBoxLayout(skoly);
    for (const char *t : {"1 učitel", "2 učitel odborného předmětu", "jiný znak nebo prázdné ostatní",
                          "Tento kód má vliv na výpočet přepočteného evidenčního stavu pracovníka."})
        sk->addWidget(new QLabel(QString::fromUtf8(t), skoly));
    g->addWidget(skoly, 10, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Benefity [Kč]"), s), 0, 2);
    for (int m = 1; m <= 12; ++m) {
        g->addWidget(new QLabel(QString::fromUtf8(mesice[m]), s), m, 2);
        g->addWidget(desetinne(s, QStringLiteral("Benefit%1").arg(m), 8, 2), m, 3);
    }

    // ---- Texty
    s = stranka(PageControl1, QStringLiteral("Texty"), "tsTexty");
    auto *v = new QVBoxLayout(s);
    v->addWidget(new QLabel(QStringLiteral("Text na mzdovém listu"), s));
    mmTextMl = new QPlainTextEdit(s);
    mmTextMl->setObjectName(QStringLiteral("mmTextMl"));
    v->addWidget(mmTextMl);

    // ---- ČSSZ
    s = stranka(PageControl1, QStringLiteral("ČSSZ"), "tsCssz");
    f = new QFormLayout(s);
    cbCSSZ103 = seznam(s, "cbCSSZ103", {QStringLiteral("Nezjištěn"), QStringLiteral("Svobodný / -á"),
                                        QStringLiteral("Ženatý / Vdaná"), QStringLiteral("Rozvedený / -á"),
                                        QStringLiteral("Ovdovělý / -á")});
    f->addRow(QStringLiteral("Rodinný stav"), cbCSSZ103);
    f->addRow(QStringLiteral("Předpokl. hrubý měsíční příjem"), desetinne(s, QStringLiteral("CSSZ108"), 8, 2));
    f->addRow(QStringLiteral("Druh činnosti (platný do roku 2008)"), vazany(s, QStringLiteral("CSSZ106")));
    f->addRow(QStringLiteral("Počet dětí (pouze ženy)"), cislo(s, QStringLiteral("CSSZ104"), 2));
    edCsszInso = new framework::TklEdit(s);
    edCsszInso->setObjectName(QStringLiteral("edCsszInso"));
    edCsszInso->setMaxLength(100);
    edCsszInsp = new framework::TklEdit(s);
    edCsszInsp->setObjectName(QStringLiteral("edCsszInsp"));
    edCsszInsp->setMaxLength(100);
    f->addRow(QStringLiteral("Název současného orgánu nem. pojištění (mimo ČSSZ)"), edCsszInso);
    f->addRow(QStringLiteral("Název předchozího orgánu nem. pojištění (mimo ČSSZ)"), edCsszInsp);

    // ---- Cizozemci
    s = stranka(PageControl1, QStringLiteral("Cizozemci"), "tsCizozemci");
    v = new QVBoxLayout(s);
    auto *nositel = new QGroupBox(QStringLiteral("Identifikace posledního cizozemského nositele pojištění"), s);
    f = new QFormLayout(nositel);
    f->addRow(QStringLiteral("Název"), vazany(nositel, QStringLiteral("CSSZ131")));
    f->addRow(QStringLiteral("Cizozemské číslo pojištěnce"), vazany(nositel, QStringLiteral("CSSZ137")));
    cbCnpSpecifikace = seznam(nositel, "cbCnpSpecifikace", {QStringLiteral("--- neurčeno ---"), QStringLiteral("Poslední"),
                                                            QStringLiteral("Současný"), QStringLiteral("Není")});
    f->addRow(QStringLiteral("Specifikace"), cbCnpSpecifikace);
    f->addRow(QStringLiteral("Ulice"), vazany(nositel, QStringLiteral("CSSZ132")));
    f->addRow(QStringLiteral("č.p."), vazany(nositel, QStringLiteral("CSSZ134")));
    f->addRow(QStringLiteral("Obec"), vazany(nositel, QStringLiteral("CSSZ133")));
    f->addRow(QStringLiteral("Post Code"), vazany(nositel, QStringLiteral("CSSZ135")));
    framework::TklEdit *edStatCiz = vazany(nositel, QStringLiteral("CSSZ136"));
    connect(edStatCiz, &QLineEdit::textEdited, edStatCiz, [edStatCiz](const QString &t) {
        const int kurzor = edStatCiz->cursorPosition();
        edStatCiz->setText(t.toUpper());
        edStatCiz->setCursorPosition(kurzor);
    });
    f->addRow(QStringLiteral("Stát"), edStatCiz);
    v->addWidget(nositel);
    auto *pobyt = new QGroupBox(QStringLiteral("Adresa pobytu v ČR je-li rvalý pobyt mimo ČR"), s);
    f = new QFormLayout(pobyt);
    f->addRow(QStringLiteral("Ulice, č.p."), radek(vazany(pobyt, QStringLiteral("CSSZ121")), vazany(pobyt, QStringLiteral("CSSZ123"))));
    f->addRow(QStringLiteral("PSČ, Obec"), radek(vazany(pobyt, QStringLiteral("CSSZ124")), vazany(pobyt, QStringLiteral("CSSZ122"))));
    v->addWidget(pobyt);
    v->addStretch();

    // ---- actions
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    acOveritAdresu = framework::pridejAkci(this, QStringLiteral("acOveritAdresu"), QStringLiteral("Ověřit adresu v  RÚIAN"));
    acOveritAdresu->setToolTip(QStringLiteral("Přímé ověření adresy."));
    acWebRuian = framework::pridejAkci(this, QStringLiteral("acWebRuian"), QStringLiteral("..."));
    acWebRuian->setToolTip(QStringLiteral("Webová stránka RÚIAN pro ruční dohledání údajů."));
    acPrepocet = framework::pridejAkci(this, QStringLiteral("acPrepocet"), QStringLiteral("Přepočet"));
    acPrepocet->setToolTip(QStringLiteral("Přepočítá stav nároku na dovolenou podle počtu týdnů dovolené nastavených v parametrech mezd."));
    acRpd = framework::pridejAkci(this, QStringLiteral("acRpd"), QString());
    acRpdMin = framework::pridejAkci(this, QStringLiteral("acRpdMin"), QString());
    acCiselniky = framework::pridejAkci(this, QStringLiteral("acCiselniky"), QString(), Qt::Key_Insert);
    for (auto [b, a] : {std::pair{btOverit, acOveritAdresu}, std::pair{btWeb, acWebRuian}, std::pair{btPrepocet, acPrepocet}}) {
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setText(a->text());
        b->setToolTip(a->toolTip());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));

    auto hlidane = [this](QAction *a, std::function<void()> f) {
        connect(a, &QAction::triggered, this, [f = std::move(f)] { framework::guarded(f); });
    };
    hlidane(acUlozit, [this] { acUlozitExecute(); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    hlidane(acOveritAdresu, [this] { acOveritAdresuExecute(); });
    hlidane(acWebRuian, [this] { acWebRuianExecute(); });
    hlidane(acPrepocet, [this] { acPrepocetExecute(); });
    hlidane(acRpd, [this] { acRpdExecute(false); });
    hlidane(acRpdMin, [this] { acRpdExecute(true); });
    hlidane(acCiselniky, [this] {
        if (lbRpd->hasFocus())
            acRpdExecute(false);
        else if (lbRpdMin->hasFocus())
            acRpdExecute(true);
    });
    connect(btRpdX, &QPushButton::clicked, this, [this] { zrusKalendar(false); });
    connect(btRpdMinX, &QPushButton::clicked, this, [this] { zrusKalendar(true); });
    connect(btKdo, &QPushButton::clicked, this, [this] {
        framework::guarded([this] {
            TForm114 okno(this);
            okno.Zobrazit_seznam_pracovniku(m_mzdy);
        });
    });
    connect(cbInvalidita, qOverload<int>(&QComboBox::activated), this, [this](int i) { invaliditaZmenena(i); });
    connect(cbProhlaseni, &QCheckBox::toggled, this, [this](bool on) { prohlaseniZmeneno(on); });
    connect(edit(QStringLiteral("rc")), &QLineEdit::editingFinished, this, [this] {
        const QDate d = framework::datum_z_rc(edit(QStringLiteral("rc"))->text());
        if (d.isValid())
            dtNarozen->setDate(d);
    });
    connect(edPf, &QLineEdit::editingFinished, this, [this, edPf, edSazbaPf] {
        if (edPf->text().trimmed().isEmpty()) {
            edSazbaPf->clear();
            edit(QStringLiteral("penz_fond_podnik_smlouva"))->clear();
        }
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        lbPrumeryMinuly->setText(QStringLiteral("Minulý rok %1").arg(m_rok - 1));
        lbPrumeryAktualni->setText(QStringLiteral("Aktuální rok %1").arg(m_rok));
        for (int i = 0; i < 10; ++i)
            lbVolit[i]->setText(m_rid.volitText(i + 1));
    });
    resize(760, 680);
}

bool TForm7::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == lbRpd || watched == lbRpdMin) && event->type() == QEvent::MouseButtonRelease) {
        (watched == lbRpd ? acRpd : acRpdMin)->trigger();
        return true;
    }
    // Entering an empty start of work offers the stored start of employment as DDMMRR.
    if (watched == edit(QStringLiteral("CSSZ114")) && event->type() == QEvent::FocusIn) {
        framework::TklEdit *e = edit(QStringLiteral("CSSZ114"));
        const QDate od = m_radek.value(QStringLiteral("pomer_od")).toDate();
        if (e->text().trimmed().isEmpty() && od.isValid())
            e->setText(od.toString(QStringLiteral("ddMMyy")));
    }
    return QDialog::eventFilter(watched, event);
}

void TForm7::otevri(const StavMezd &stav, qint64 pocitadlo)
{
    m_mzdy = stav.dir_mzdy();
    m_rok = stav.firma.rok;
    m_rid = stav.rid_mzdy;
    m_zakon = stav.legislativa;
    m_seznamy = stav.seznamy;
    m_ruian = ruianNastaveni();
    m_pocitadlo = pocitadlo;
    m_ulozeno = 0;
    setResult(QDialog::Rejected);
    framework::vzhled(this);
    // a code whose list is not delivered is typed, or the field could never be filled
    for (const auto &[e, nazev] : m_ciselniky)
        e->setReadOnly(framework::ciselnik_ma_polozky(nazev));

    db::Database mzdy(m_mzdy);
    m_def = mzdy.tableDef(QStringLiteral("Os_karty"));
    // Fields an older folder lacks stay hidden rather than fail the save.
    for (auto it = m_edity.cbegin(); it != m_edity.cend(); ++it)
        it.value()->setEnabled(m_def.field(it.key()) != nullptr);
    m_radek.clear();
    if (pocitadlo != 0) {
        const std::vector<db::Record> r = mzdy.select(QStringLiteral("SELECT * FROM Os_karty WHERE Pocitadlo = :p"),
                                                      {{QStringLiteral("p"), pocitadlo}});
        if (r.empty()) {
            m_pocitadlo = 0;
        } else {
            for (int i = 0; i < r.front().count(); ++i)
                m_radek.insert(r.front().names().at(i).toLower(), r.front().value(i));
        }
    }
    const bool nova = m_pocitadlo == 0;
    if (nova) {
        const QVariantMap v = nova_karta(m_zakon);
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            m_radek.insert(it.key().toLower(), it.value());
    }
    auto h = [this](const char *pole) { return m_radek.value(QString::fromLatin1(pole).toLower()); };

    for (auto it = m_edity.cbegin(); it != m_edity.cend(); ++it)
        it.value()->setText(hodnotaText(m_radek.value(it.key())));
    const QDate dnes = io::Clock::today();
    if (nova) {
        edPohlavi->clear();
        edDruhCinnosti->setText(QStringLiteral("1"));
        for (framework::TklEdit *e : {edStat, edObcanstvi, edMistoVykonu})
            e->setText(QStringLiteral("CZ"));
        dtNarozen->setDate(dnes);
        edPomerOd->setText(dnes.toString(QStringLiteral("d.M.yyyy")));
        edPomerDo->clear();
        edKlice->clear();
        cbCSSZ103->setCurrentIndex(0);
        edDruhDuchodu->setText(QStringLiteral("0"));
        cbZamMalehoRozsahu->setChecked(false);
        cbCnpSpecifikace->setCurrentIndex(0);
        edCsszInso->clear();
        edCsszInsp->clear();
        cbRocniZuctovani->setChecked(false);
        cbTypSlevySoc->setCurrentIndex(0);
        cbKratitPlat->setChecked(false);
        mmTextMl->clear();
        nastavKalendar(false, 0);
        nastavKalendar(true, 0);
    } else {
        edPohlavi->setText(h("CSSZ102").toString());
        edDruhCinnosti->setText(h("Cssz_druh_cinnosti").toString());
        edStat->setText(h("CSSZ101").toString());
        edObcanstvi->setText(h("CSSZ105").toString());
        edMistoVykonu->setText(h("CSSZ107").toString());
        dtNarozen->setDate(h("narozen").toDate().isValid() ? h("narozen").toDate() : dnes);
        edPomerOd->setText(datumText(h("pomer_od")));
        edPomerDo->setText(datumText(h("pomer_do")));
        mmTextMl->setPlainText(h("Text_ml").toString());
        edKlice->setText(h("klice").toString());
        cbKratitPlat->setChecked(h("KratitPlat").toBool());
        const QString stav103 = h("CSSZ103").toString().trimmed();
        const int i103 = stav103.size() == 1 ? kodyStavu.indexOf(stav103) : -1;
        cbCSSZ103->setCurrentIndex(i103 + 1);
        const QString duchod = h("CSSZ111").toString().trimmed();
        edDruhDuchodu->setText(duchod.isEmpty() ? QStringLiteral("0") : duchod);
        cbZamMalehoRozsahu->setChecked(h("Zam_maleho_rozsahu").toBool());
        const QString kodCnp = h("Cnp_specifikace").toString().trimmed();
        cbCnpSpecifikace->setCurrentIndex(kodCnp.size() == 1 ? kodySpecifikace.indexOf(kodCnp) + 1 : 0);
        edCsszInso->setText(h("Cssz_inso").toString());
        edCsszInsp->setText(h("Cssz_insp").toString());
        cbRocniZuctovani->setChecked(h("Rocni_zuctovani").toBool());
        const int sleva = slevySoc.indexOf(h("TYP_SLEVY_SOC").toString().trimmed());
        cbTypSlevySoc->setCurrentIndex(sleva > 0 ? sleva : 0);
        nastavKalendar(false, h("Id_rpd").toLongLong());
        nastavKalendar(true, h("Id_rpd_min").toLongLong());
    }

    // What every showing loads.
    cbProhlaseni->blockSignals(true);
    cbProhlaseni->setChecked(h("Podepsal_prohlaseni").toBool());
    cbProhlaseni->blockSignals(false);
    edProhlaseniMesice->setText(h("PROHLASENI_MESICE").toString());
    edProhlaseniMesice->setEnabled(cbProhlaseni->isChecked());
    cbNerezident->setChecked(h("NEREZIDENT").toBool());
    m_otevreni = nova ? IdentitaKarty{}
                      : IdentitaKarty{h("Cislo").toInt(), h("Jmeno").toString(), h("Prijmeni").toString(),
                                      h("Titul").toString()};
    prepisSeznamy();
    for (int i = 0; i < 5; ++i)
        lbOsOh[i]->setText(m_rid.osOhText(i + 1));
    cbClenstviOS->setChecked(h("Clenstvi_OS").toBool());
    cbZamestnanec->setChecked(h("Zamestnanec").toBool());
    cbOsamelaOsoba->setChecked(h("Osamela_osoba").toBool());
    cbDuchodce->setChecked(h("Duchodce").toBool());
    cbStudent->setChecked(h("Student").toBool());
    const int inv = h("Invalidita").toInt();
    cbInvalidita->setCurrentIndex(inv >= 0 && inv < cbInvalidita->count() ? inv : 0);
    nastavRezim(cbJakeSocialni, h("Jake_socialni"));
    nastavRezim(cbJakeZdravotni, h("Jake_zdravotni"));
    nastavRezim(cbJakaDan, h("Jaka_dan"));
    cbVzdySuperhruba->setChecked(h("Vzdy_superhruba").toBool());
    static const char *const pdov[] = {"PdovD1akt", "PdovD2akt", "PdovD3akt", "PdovD4akt", "PdovH1akt",
                                       "PdovH2akt", "PdovH3akt", "PdovH4akt", "PdovD4min", "PdovH4min"};
    for (int i = 0; i < 10; ++i)
        edPdov[i]->setText(framework::desetinny_text(h(pdov[i]).toDouble()));
    lbPoznamkaDane->setVisible(h("Jaka_dan").toInt() == 2);

    PageControl1->setCurrentIndex(0);
    edit(QStringLiteral("Jmeno"))->setFocus();
}

void TForm7::prepisSeznamy()
{
    const TextySeznamu t = texty_seznamu(m_rid, m_zakon);
    const std::pair<QComboBox *, const QStringList *> seznamy[] = {{cbInvalidita, &t.invalidita},
                                                                   {cbJakeSocialni, &t.socialni},
                                                                   {cbJakeZdravotni, &t.zdravotni},
                                                                   {cbJakaDan, &t.dan}};
    for (const auto &[c, polozky] : seznamy) {
        const int i = c->currentIndex();
        c->clear();
        c->addItems(*polozky);
        c->setCurrentIndex(std::max(i, 0));
    }
}

void TForm7::nastavKalendar(bool minulyRok, qint64 id)
{
    QLabel *l = minulyRok ? lbRpdMin : lbRpd;
    m_kalendar[minulyRok ? 1 : 0] = 0;
    if (id == 0) {
        l->setText(vyberteKlepnutim);
        return;
    }
    db::Database mzdy(m_mzdy);
    const std::vector<db::Record> r =
        mzdy.tableExists(QStringLiteral("Rpd"))
            ? mzdy.select(QStringLiteral("SELECT Rok, Nazev FROM Rpd WHERE Pocitadlo = :p"), {{QStringLiteral("p"), id}})
            : std::vector<db::Record>{};
    if (r.empty()) {
        l->setText(QStringLiteral("smazáno"));
        return;
    }
    l->setText(QStringLiteral("%1  (%2)").arg(r.front().value(0).toInt()).arg(r.front().value(1).toString()));
    m_kalendar[minulyRok ? 1 : 0] = id;
}

void TForm7::zrusKalendar(bool minulyRok)
{
    (minulyRok ? lbRpdMin : lbRpd)->setText(vyberteKlepnutim);
    m_kalendar[minulyRok ? 1 : 0] = 0;
}

void TForm7::acRpdExecute(bool minulyRok)
{
    if (!m_rpd)
        m_rpd = new TFRpd(this);
    m_rpd->otevri(m_mzdy, m_rok, true, m_kalendar[minulyRok ? 1 : 0]);
    if (ui::execDialog(*m_rpd) != QDialog::Accepted)
        return;
    const db::Record r = m_rpd->vybrany();
    if (r.count() == 0)
        return;
    const int rok = r.value(QStringLiteral("Rok")).toInt();
    if (rok != (minulyRok ? m_rok - 1 : m_rok)) {
        ui::information(minulyRok ? QStringLiteral("Musíte vybrat kalendář minulého roku.")
                                  : QStringLiteral("Musíte vybrat kalendář aktuálního roku."));
        return;
    }
    nastavKalendar(minulyRok, r.value(QStringLiteral("Pocitadlo")).toLongLong());
}

void TForm7::invaliditaZmenena(int druh)
{
    edit(QStringLiteral("Odp_invalidita"))->setText(QString::number(sleva_invalidity(druh, m_zakon)));
}

void TForm7::prohlaseniZmeneno(bool zaskrtnuto)
{
    if (zaskrtnuto && edProhlaseniMesice->text().isEmpty())
        edProhlaseniMesice->setText(QStringLiteral("1-12"));
    if (!zaskrtnuto)
        edProhlaseniMesice->clear();
    edProhlaseniMesice->setEnabled(zaskrtnuto);
}

void TForm7::acPrepocetExecute()
{
    const double tpd = framework::na_realne_cislo(edit(QStringLiteral("tpd"))->text().trimmed());
    const int tydnu = cti_nastaveni_firmy(m_mzdy).tydnu_dovolene;
    const double narok = narok_dovolene(tpd, zTextu(edPomerOd->text()), zTextu(edPomerDo->text()), m_rok, tydnu);
    edit(QStringLiteral("Dovolena_narok"))->setText(framework::desetinny_text(narok));
}

ZadaniKarty TForm7::zadani() const
{
    auto t = [this](const char *pole) { return edit(QString::fromLatin1(pole))->text(); };
    ZadaniKarty z;
    z.rc = t("rc");
    z.pohlavi = edPohlavi->text();
    z.cislo = t("Cislo");
    z.prijmeni = t("Prijmeni");
    z.jmeno = t("Jmeno");
    z.prijmeniPuvodni = t("Prijmeni_puvodni");
    z.poplatnik = t("Odp_poplatnik");
    z.narozen = dtNarozen->date();
    z.jakaDan = cbJakaDan->currentIndex() + 1;
    z.stalyPlat = t("Staly_plat");
    for (int i = 0; i < 5; ++i)
        z.osOh[i] = edit(QStringLiteral("Os_oh_%1").arg(i + 1))->text();
    z.vykon = t("Vykon");
    z.stredisko = t("Stredisko");
    z.tpd = t("tpd");
    z.celyPlatSporit = t("Cely_plat_sporit");
    z.pomerOd = zTextu(edPomerOd->text());
    z.pomerDo = zTextu(edPomerDo->text());
    z.zdrPoj = t("Cislo_zdrav_poj");
    z.penzFond = t("Cislo_penz_fondu");
    z.penzSazba = t("penz_fond_podnik_sazba");
    z.penzSmlouva = t("penz_fond_podnik_smlouva");
    z.pobiranOd = t("CSSZ112");
    z.prohlaseni = cbProhlaseni->isChecked();
    z.prohlaseniMesice = edProhlaseniMesice->text();
    z.skutecnyNastup = t("CSSZ114");
    return z;
}

QVariantMap TForm7::hodnoty() const
{
    QVariantMap p;
    for (auto it = m_edity.cbegin(); it != m_edity.cend(); ++it) {
        const db::FieldDef *pole = m_def.field(it.key());
        if (!pole || it.value()->isReadOnly())
            continue;
        const QString t = it.value()->text().trimmed();
        QVariant v;
        switch (pole->type) {
        case db::FieldType::Short:
        case db::FieldType::Long:
            v = t.isEmpty() ? QVariant() : QVariant(framework::na_cele_cislo(t));
            break;
        case db::FieldType::Number:
        case db::FieldType::Money:
            v = t.isEmpty() ? QVariant() : QVariant(framework::na_realne_cislo(t));
            break;
        default:
            v = it.value()->text();
        }
        p.insert(pole->name, v);
    }
    auto dej = [&](const char *pole, const QVariant &v) {
        if (const db::FieldDef *f = m_def.field(QString::fromLatin1(pole)))
            p.insert(f->name, v);
    };
    dej("CSSZ102", edPohlavi->text());
    dej("Cssz_druh_cinnosti", edDruhCinnosti->text());
    dej("CSSZ101", edStat->text());
    dej("CSSZ105", edObcanstvi->text());
    dej("CSSZ107", edMistoVykonu->text());
    dej("narozen", dtNarozen->date());
    dej("Text_ml", mmTextMl->toPlainText());
    dej("pomer_od", zTextu(edPomerOd->text()));
    dej("pomer_do", zTextu(edPomerDo->text()));
    dej("klice", edKlice->text());
    dej("TYP_SLEVY_SOC", cbTypSlevySoc->currentIndex() == 0 ? QString() : cbTypSlevySoc->currentText());
    dej("Rocni_zuctovani", cbRocniZuctovani->isChecked());
    dej("Podepsal_prohlaseni", cbProhlaseni->isChecked());
    dej("PROHLASENI_MESICE", edProhlaseniMesice->text());
    dej("NEREZIDENT", cbNerezident->isChecked());
    dej("KratitPlat", cbKratitPlat->isChecked());
    dej("Clenstvi_OS", cbClenstviOS->isChecked());
    dej("Zamestnanec", cbZamestnanec->isChecked());
    dej("Osamela_osoba", cbOsamelaOsoba->isChecked());
    dej("Vzdy_superhruba", cbVzdySuperhruba->isChecked());
    dej("Duchodce", cbDuchodce->isChecked());
    dej("Student", cbStudent->isChecked());
    dej("Invalidita", cbInvalidita->currentIndex());
    dej("Jake_socialni", cbJakeSocialni->currentIndex() + 1);
    dej("Jake_zdravotni", cbJakeZdravotni->currentIndex() + 1);
    dej("Jaka_dan", cbJakaDan->currentIndex() + 1);
    dej("CSSZ103", cbCSSZ103->currentIndex() == 0 ? QString() : QString(kodyStavu.at(cbCSSZ103->currentIndex() - 1)));
    static const char *const pdov[] = {"PdovD1akt", "PdovD2akt", "PdovD3akt", "PdovD4akt", "PdovH1akt",
                                       "PdovH2akt", "PdovH3akt", "PdovH4akt", "PdovD4min", "PdovH4min"};
    for (int i = 0; i < 10; ++i)
        dej(pdov[i], framework::na_realne_cislo(edPdov[i]->text().trimmed()));
    dej("Zam_maleho_rozsahu", cbZamMalehoRozsahu->isChecked());
    dej("Cnp_specifikace", cbCnpSpecifikace->currentIndex() == 0 ? QString() : cbCnpSpecifikace->currentText().left(1));
    dej("CSSZ111", edDruhDuchodu->text());
    dej("Cssz_inso", edCsszInso->text());
    dej("Cssz_insp", edCsszInsp->text());
    dej("Id_rpd", m_kalendar[0]);
    dej("Id_rpd_min", m_kalendar[1]);
    if (m_pocitadlo == 0)
        for (const char *pole : {"Vyplatni_misto"})
            dej(pole, m_radek.value(QString::fromLatin1(pole).toLower()));
    return p;
}

void TForm7::acUlozitExecute()
{
    // Texts that are no date or number stop the save before the checks.
    for (framework::TklEdit *e : {edPomerOd, edPomerDo})
        if (!e->text().trimmed().isEmpty() && !zTextu(e->text()).isValid()) {
            ui::error(QStringLiteral("'%1' není platné datum.").arg(e->text().trimmed()));
            e->setFocus();
            return;
        }
    for (framework::TklEdit *e : edPdov)
        if (!e->text().trimmed().isEmpty() && !framework::platne_cislo(e->text().trimmed())) {
            ui::error(QStringLiteral("'%1' není platné číslo.").arg(e->text().trimmed()));
            PageControl1->setCurrentWidget(PageControl1->widget(3));
            e->setFocus();
            return;
        }
    const VysledekKontroly k = kontrola_karty(zadani(), m_seznamy, m_rid, io::Clock::today());
    if (!framework::TfrmValidaceDat::ZobrazVysledek(k.propustne, k.nepropustne))
        return;

    db::Database mzdy(m_mzdy);
    const int noveCislo = framework::na_cele_cislo(edit(QStringLiteral("Cislo"))->text().trimmed());
    if (noveCislo != m_otevreni.cislo && cislo_obsazeno(mzdy, noveCislo, m_pocitadlo)) {
        ui::information(zprava_cislo_obsazeno(noveCislo));
        PageControl1->setCurrentIndex(1);
        edit(QStringLiteral("Cislo"))->setFocus();
        return;
    }
    const io::Result<qint64> r = uloz_kartu(mzdy, m_pocitadlo, hodnoty(), m_otevreni);
    if (!r) {
        ui::error(r.error());
        return;
    }
    m_ulozeno = r.value();
    accept();
}

void TForm7::acOveritAdresuExecute()
{
    const AdresaKarty karta{edit(QStringLiteral("Ulice"))->text(), edit(QStringLiteral("Bydliste"))->text(),
                            edit(QStringLiteral("PSC"))->text(), edit(QStringLiteral("Posta"))->text()};
    framework::cekej(QStringLiteral("Ověřuji adresu v RÚIAN..."));
    const TRuianAddress r = NajdiAdresuRuian(text_adresy(karta), m_ruian);
    framework::necekej();
    if (!r.Found) {
        if (ui::showBox({ui::BoxKind::Question, QStringLiteral("Spuštění portálu RÚIAN"),
                         QStringLiteral("Adresa nebyla v registru RÚIAN nalezena.\nChcete otevřít webovou stránku pro "
                                        "ruční vyhledání?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes})
            == QMessageBox::Yes)
            acWebRuianExecute();
        return;
    }
    const AdresaKarty registr = adresa_z_registru(r);
    if (adresa_souhlasi(karta, registr)) {
        ui::information(QStringLiteral("Údaje jsou v pořádku a odpovídají RÚIAN."));
        return;
    }
    if (ui::showBox({ui::BoxKind::Question, QStringLiteral("Potvrzení úpravy"), otazka_prevzeti(registr),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes})
        == QMessageBox::Yes) {
        edit(QStringLiteral("Ulice"))->setText(registr.ulice);
        edit(QStringLiteral("Bydliste"))->setText(registr.obec);
        edit(QStringLiteral("PSC"))->setText(registr.psc);
        edit(QStringLiteral("Posta"))->setText(registr.posta);
    }
}

void TForm7::acWebRuianExecute()
{
    framework::otevri_dokument(ruianStranka(m_ruian).toString());
}

} // namespace payroll
