// Small hosts standing in for the register of monthly reports. The first: a recomputed March
// report of FIRMA26 with three findings, and its generated file for a local test service that answers OK.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/employer_report/register_window.h"
#include "payroll/jmhz/employer_settings.h"
#include "payroll/employer_report/report_actions.h"
#include "payroll/employer_report/report_dialogs.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/golden_march.h"
#include "platform/io/inifile.h"
#include "platform/net/testing/testserver.h"
#include "report_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Prepares tables, report, service address and XML file first and the buttons last, so a click
// finds everything in place.
QWidget *hostitel()
{
    const QString mzdy = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26/Mzdy");
    QDir().mkpath(mzdy);
    db::Database d(mzdy);
    rt::zalozTabulky(d);
    // The three findings come from here: a symbol of nine characters instead of ten, relation 4
    // with a weekly time of -1, and primary relation 7 with two children and A419 false. Relation
    // 4 is secondary and has no Souhrny row, so it adds nothing more.
    const QString id = rt::zalozPodani(d, QStringLiteral("123456789"), {{4, -1, false, 0, {}}, {7, 40, true, 2, false}});

    auto *okno = new QWidget;
    okno->setObjectName(QStringLiteral("Volajici"));
    okno->setWindowTitle(QStringLiteral("Přehled Podání měsíčních hlášení"));
    auto *server = new nettest::HttpServer;
    // The window owns the server, which therefore goes on answering after this function returns
    // and goes away with the window.
    server->setParent(okno);
    server->serve(QStringLiteral("/ePodaniValidace.svc"),
                  "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ValidujPodaniOdpoved>"
                  "<VysledekKod>OK</VysledekKod></ValidujPodaniOdpoved></s:Body></s:Envelope>");
    // The port is known only from the running server, so the address is written to the settings
    // here, before any click can start the online check.
    io::IniFile(framework::zorvatIni())
        .writeString(QStringLiteral("Mzdy"), QStringLiteral("HostValidaceCssz"), QStringLiteral("http://127.0.0.1:%1").arg(server->port()));
    // The online check is handed only the window; the path of the file reaches it through this
    // global.
    framework::globals().FXmlSoubor =
        rt::zapisSoubor(mzdy, rt::xmlPodani({{QStringLiteral("A1B2C3D4-0000-4000-8000-000000000001"), QStringLiteral("123456"),
                                              QStringLiteral("1234567890")}}));

    auto *kontrola = new QPushButton(QStringLiteral("Přepočítat"), okno);
    kontrola->setObjectName(QStringLiteral("btKontrola"));
    auto *online = new QPushButton(QStringLiteral("Základní online kontrola"), okno);
    online->setObjectName(QStringLiteral("btOnline"));
    auto *l = new QVBoxLayout(okno);
    l->addWidget(kontrola);
    l->addWidget(online);
    new framework::TFUsrPrev(okno);
    // Captures by value and opens its own database: the one above is a local and is gone by the
    // time of a click.
    QObject::connect(kontrola, &QPushButton::clicked, okno, [okno, mzdy, id] {
        db::Database d(mzdy);
        payroll::hlaseni::kontrolaPoPrepoctu(okno, d, id);
    });
    QObject::connect(online, &QPushButton::clicked, okno, [okno] { payroll::hlaseni::zakladniOnlineKontrola(okno); });
    return okno;
}

// Only a lambda is handed over during static initialisation. Widgets must not be created before
// the application object exists.
const scenario::Registrar kontroly("payroll.KontrolyMH", [] { return hostitel(); });

// The report's dialogs, each on the first row of its table: a March report of FIRMA26 with one
// primary relation and one child, and the April pay computed for a new report.
QWidget *hostitelDialogu()
{
    const QString mzdy = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26/Mzdy");
    QDir().mkpath(mzdy);
    db::Database d(mzdy);
    rt::zalozTabulky(d);
    d.createTable(payroll::listinDef(4));
    // This one relation puts a row into each of the five tables the buttons edit. Without a child
    // PDeti would be empty, and without a value for A419 Souhrny would be, leaving those buttons
    // no row ID.
    rt::zalozPodani(d, QStringLiteral("1234567890"), {{4, 40, true, 1, true}});
    // The lowest rowid is the row inserted first. A table name cannot be bound as a parameter, so
    // it is joined into the text; the callers pass the table constants.
    const auto prvni = [&d](const QString &tabulka) {
        return d.scalar(QStringLiteral("SELECT ID FROM ") + tabulka + QStringLiteral(" ORDER BY rowid LIMIT 1")).toString();
    };
    namespace h = payroll::hlaseni;
    auto *okno = new QWidget;
    okno->setObjectName(QStringLiteral("Volajici"));
    okno->setWindowTitle(QStringLiteral("Přehled Podání měsíčních hlášení"));
    auto *l = new QVBoxLayout(okno);
    // Captures by reference, which holds because it is called only while this function runs. The
    // actions it connects live on with the window and so capture by value. The name serves as
    // caption and object name alike.
    const auto tlacitko = [&](const char *jmeno, std::function<void()> akce) {
        auto *b = new QPushButton(QString::fromLatin1(jmeno), okno);
        b->setObjectName(QString::fromLatin1(jmeno));
        l->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, okno, std::move(akce));
    };
    tlacitko("btPridat", [okno, mzdy] {
        // Passed only because the call asks for them; nothing reads them afterwards.
        QString id;
        int mesic = 0;
        h::pridejPodani(okno, mzdy, 2026, id, mesic);
    });
    // Paired by index with the table list below: entry 2, btSouhrn with upravSouhrn, takes its row
    // from Souhrny. Reorder both or neither.
    const std::vector<std::pair<const char *, bool (*)(QWidget *, const QString &, const QString &)>> upravy{
        {"btPodani", h::upravPodani}, {"btPomer", h::upravPomer}, {"btSouhrn", h::upravSouhrn},
        {"btEldp", h::upravEldp},     {"btDite", h::upravDite}};
    const QStringList tabulky{h::Podani, h::Pomery, h::Souhrny, h::PEldp, h::PDeti};
    for (size_t i = 0; i < upravy.size(); ++i) {
        // Looked up while the window is being built, so a button keeps to the same row even if
        // rows are added later.
        const QString id = prvni(tabulky[qsizetype(i)]);
        const auto uprav = upravy[i].second;
        tlacitko(upravy[i].first, [okno, mzdy, id, uprav] { uprav(okno, mzdy, id); });
    }
    return okno;
}

const scenario::Registrar dialogy("payroll.DialogyMH", [] { return hostitelDialogu(); });

} // namespace

namespace {

// The payroll program over the computed March of FIRMA26 with three cards: A primary with two
// children and a supporting person, B whose tax another employer pays, C gone in February.
QWidget *mesicniHlaseni()
{
    // Has to come first: the statements below change the cards this sets up.
    pt::zalozZlatyBrezen(framework::globals().DirDataRoot, framework::globals().DirSablony);
    db::Database d(framework::globals().DirDataRoot + QStringLiteral("/FIRMA26/Mzdy"));
    // The March data may already have brought some of these tables, so each is created only when
    // absent.
    if (!d.tableExists(payroll::hlaseni::Podani))
        rt::zalozTabulky(d);
    if (!d.tableExists(QStringLiteral("Vyzivuje")))
        d.createTable(payroll::tabulky::vyzivuje());
    // Brings every card to one common state; the exceptions for single cards come after it, as it
    // would overwrite them.
    d.exec(QStringLiteral("UPDATE Os_karty SET Kdo_plati_dan = 0, pomer_od = '2020-01-01', pomer_do = NULL"));
    d.exec(QStringLiteral("UPDATE Os_karty SET Kdo_plati_dan = 3 WHERE Cislo = 2"));
    // What the person forms of the file need from the cards, the personnel data and the employer settings.
    d.exec(QStringLiteral("UPDATE Os_karty SET Prijmeni = CASE Cislo WHEN 1 THEN 'Nováková' WHEN 2 THEN 'Dvořák' ELSE 'Malý' END, "
                          "narozen = '1985-01-01', Cssz_druh_cinnosti = '1', CSSZ107 = 'CZ'"));
    d.exec(QStringLiteral("UPDATE Os_karty SET podepsal_prohlaseni = 1, prohlaseni_mesice = '1-12' WHERE Cislo = 1"));
    if (!d.tableExists(QStringLiteral("karty")))
        d.createTable(payroll::tabulky::karty());
    // Leaves the rows inserted next as the table's only ones.
    d.exec(QStringLiteral("DELETE FROM karty"));
    // Cards 1 and 2 get two rows each; the parameter is bound once and used in both.
    for (int cislo : {1, 2})
        d.exec(QStringLiteral("INSERT INTO karty (cislo, id, hodnota) VALUES (:c, '10528', 'Praha'), (:c, '10529', '554782')"),
               {{QStringLiteral("c"), cislo}});
    payroll::jmhz::NastaveniZamestnavatele n;
    n.a004 = QStringLiteral("200");
    n.a221 = QStringLiteral("1234567890");
    n.a137 = QStringLiteral("mzdy@firma.cz");
    n.a411 = QStringLiteral("451");
    n.a412 = QStringLiteral("2001");
    // These settings are kept in an INI file under the company's folder, not in the database.
    payroll::jmhz::zapisNastaveni(payroll::jmhz::dataIni(framework::globals().DirDataRoot + QStringLiteral("/FIRMA26")), n);
    // Must follow the update that clears pomer_do on every card. Ending on 28 February, these
    // relations are over before March starts.
    d.exec(QStringLiteral("UPDATE Os_karty SET pomer_do = '2026-02-28' WHERE Cislo IN (3, 4)"));
    // Removes the children that came with the March data, so that card 1's two are the only ones.
    // The second has order 5, above the 3 that the file test expects in the XML.
    d.exec(QStringLiteral("DELETE FROM Deti"));
    d.exec(QStringLiteral("INSERT INTO Deti (Cislo_pracovnika, Prijmeni, Jmeno, rc, Poradi) "
                          "VALUES (1, 'Dítě', 'Adam', '1401010006', 1), (1, 'Dítě', 'Eva', '1501010006', 5)"));
    d.exec(QStringLiteral("INSERT INTO Vyzivuje (ID, CisloPracovnika, Jmeno, Prijmeni, RodneCislo, MesiceVyzivovani) "
                          "VALUES ('{00000000-0000-0000-0000-000000000001}', 1, 'Eva', 'Dítě', '8551011234', '1-12')"));
    // Registered before the main form is constructed, so the registration is in place while the
    // form builds itself.
    payroll::registrujMesicniHlaseni();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar mh("mzdy_mh", "Wagix8", [] { return mesicniHlaseni(); });

} // namespace
