#pragma once
// The monthly report's file for upload: its XML document with one person form per relation, the
// zip holding it and the envelope page embedding it. The writer checks every value against the
// authority's schema type as it writes; any refusal means no file is written.
#include "payroll/employer_report/data_checks.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace payroll::hlaseni {

inline const QString kZorvatChyba = QStringLiteral("Zorvat chyba");
inline const QString kSablonaObalky = QStringLiteral("jmhz_rero_obalka.html");
constexpr int kNejvicePomeru = 1500;

struct ZdrojPodani {
    QString dirVystupy;
    QString dirSablony;
    QString email; // a137 of the employer settings
    // After each relation; false stops the run ("Přerušit").
    std::function<bool(int hotovo, int celkem)> prubeh;
};

struct SestavaPodani {
    QByteArray xml; // CR LF, UTF-8 without BOM; empty when something was refused
    std::vector<NalezKontroly> nalezy;
    bool preruseno = false;
};

// Builds the document in memory; every refusal is a finding.
SestavaPodani sestavPodani(db::Database &mzdy, const QString &idPodani, const ZdrojPodani &z);
// The writer's findings alone.
std::vector<NalezKontroly> kontrolaZapisu(db::Database &mzdy, const QString &idPodani, const QString &email);

// "JMHZ_<rok>_<mesic>_Typ_<typ>.xml" in the outputs folder; empty for an unknown report.
QString souborPodani(db::Database &mzdy, const QString &idPodani, const QString &dirVystupy);

struct VysledekPodani {
    QString xml; // path of the written file; empty when refused or stopped
    std::vector<NalezKontroly> nalezy;
    bool preruseno = false;
};
// Checks, then writes the XML, its zip and its envelope; sets FXmlSoubor once the XML is in place.
// A missing template is an error naming it, the XML and the zip staying.
io::Result<VysledekPodani> GenerujPodani(db::Database &mzdy, const QString &AIDPodani, const ZdrojPodani &z);

// One deflated entry under the XML's bare file name, replacing any archive of that name.
io::Status ZazipujXmlSoubor(const QString &CestaKXml, const QString &CestaKZipu);

} // namespace payroll::hlaseni
