// The earnings-statistics run over 1,000 employees with twelve months of 50 gross-wage and 50
// payslip rows each, then the XML batch of those employees with every value.
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "platform/db/db.h"
#include "service/ispv/batch.h"
#include "service/ispv/processing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary payroll folder, runs the statistics processing over it and then writes the XML
// batch, timing the two steps separately. The batch comes second because it works on the ISP table
// in the same database, after the processing has run. Both steps check their result, and a wrong
// row or line count ends the program with code 1, so a time is printed only for a complete step.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Declared after the temporary folder and so destroyed before it: the database is closed by
    // the time the folder is removed.
    db::Database mzdy(dir.path());
    mzdy.createTable(payroll::tabulky::os_karty());
    mzdy.createTable(payroll::tabulky::nahrady());
    const int zamestnancu = 1000;
    {
        // Covers the cards and all twelve months, 1.2 million monthly rows, in a single commit.
        db::Transaction t(mzdy);
        db::Query karta = mzdy.query(QStringLiteral(
            "INSERT INTO Os_karty (Cislo, Prijmeni, Jmeno, pomer_od, Udaj_pro_ISP) VALUES (?, ?, 'Jan', ?, '*5*CZ*1234*1*1**10*3*A*1*CZ0100*')"));
        for (int c = 1; c <= zamestnancu; ++c)
            karta.bindInteger(1, c).bindText(2, QStringLiteral("Pracovník %1").arg(c)).bindDate(3, QDate(2015, 1 + c % 12, 1)).exec();
        for (int m = 1; m <= 12; ++m) {
            payroll::zaloz_hrube_mzdy(mzdy, m);
            payroll::zaloz_vyplatni_listinu(mzdy, m, 1);
            // A table name cannot be a bound parameter, so it is put into the text and the
            // statement is prepared anew for each month.
            db::Query h = mzdy.query(QStringLiteral(
                "INSERT INTO %1 (Mesic, Cislo_pracovnika, Modul, Sloupec, Hod_neod, Dny_neod, Text) VALUES (?, ?, ?, ?, ?, 1, 'N')")
                                         .arg(payroll::hrube(m)));
            db::Query l = mzdy.query(QStringLiteral(
                "INSERT INTO %1 (Mesic, Cislo_pracovnika, Modul, Sloupec, Hodnota, Poznamka) VALUES (?, ?, ?, ?, ?, ?)")
                                         .arg(payroll::listina(m)));
            for (int c = 1; c <= zamestnancu; ++c)
                for (int i = 0; i < 50; ++i) {
                    h.bindInteger(1, m).bindInteger(2, c).bindInteger(3, i % 10).bindInteger(4, 1 + i).bindNumber(5, 1.5).exec();
                    // The first five rows take modules 52 to 56 and the rest i % 10, so i = 5
                    // gives module 5 and i = 10 gives module 0. Only row 0 has a note.
                    l.bindInteger(1, m).bindInteger(2, c).bindInteger(3, i < 5 ? 52 + i : i % 10).bindInteger(4, 1 + i)
                        .bindNumber(5, 100 + i).bindText(6, i == 0 ? QStringLiteral("ST PLAT *25000*") : QString()).exec();
                }
        }
        t.commit();
    }
    service::ispv::ParametryBehu p;
    p.slozka = dir.path();
    p.rok = 2024;
    // Each row first gets the same source, then four are replaced. The list counts from zero, so
    // index 15 is row 16 and index 23 is row 24.
    for (int r = 1; r <= service::ispv::kPocetRadku; ++r)
        p.zdroje << QStringLiteral("VL01+02-03");
    p.zdroje[0] = QStringLiteral("12");
    p.zdroje[1] = QStringLiteral("12345678/87654321");
    p.zdroje[15] = QStringLiteral("HR01+02");
    p.zdroje[23] = QStringLiteral("STALY");
    QElapsedTimer t;
    // Started after the commit, so the filling is not measured.
    t.start();
    const auto r = service::ispv::zpracuj(p, {});
    const double s = t.nsecsElapsed() / 1e9;
    if (!r.ok() || r->radku != zamestnancu) {
        std::fprintf(stderr, "run failed: %s\n", qPrintable(r.ok() ? QStringLiteral("rows") : r.error()));
        return 1;
    }
    std::printf("seconds %.3f\n", s);

    // Everyone with a leaving date: every element is written.
    mzdy.exec(QStringLiteral("UPDATE ISP SET AA0568 = '20241231'"));
    service::ispv::VstupDavky v;
    v.rok = p.rok;
    v.radek1 = p.zdroje[0];
    v.radek2 = p.zdroje[1];
    // The ampersand in one of the texts cannot stand raw in XML, so the batch also has to go
    // through escaping.
    v.zamestnavatel.radky = QStringList{QString(), QStringLiteral("112"), QStringLiteral("CZ0100"), QStringLiteral("1000"),
                                        QStringLiteral("9000000"), QStringLiteral("998,5"), QStringLiteral("1000"),
                                        QStringLiteral("9100000"), QStringLiteral("100000"), QStringLiteral("Mzdová účtárna & spol."),
                                        QStringLiteral("Autor"), QStringLiteral("602123456"), QStringLiteral("a@b.cz"),
                                        QStringLiteral("5 podniková kolektivní smlouva")};
    v.zamestnavatel.datumSberu = QStringLiteral("20250315");
    v.index = QStringLiteral("By_jmeno");
    v.slozka = dir.path();
    t.restart();
    const auto x = service::ispv::Vytvor_davku_XML(mzdy, v);
    const double sx = t.nsecsElapsed() / 1e9;
    QFile f(dir.path() + QStringLiteral("/12345678.xml"));
    // The file is named after the part of the second source before the slash. It must hold 25
    // lines plus 64 for each employee, 64,025 in all, so a change to the elements written needs a
    // new count here. Reading it back happens after the time is taken.
    if (!x.ok() || !f.open(QIODevice::ReadOnly) || f.readAll().count("\r\n") != 25 + 64 * zamestnancu) {
        std::fprintf(stderr, "batch failed: %s\n", qPrintable(x.ok() ? QStringLiteral("lines") : x.error()));
        return 1;
    }
    std::printf("seconds_xml %.3f\n", sx);
    return 0;
}
