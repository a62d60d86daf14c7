#pragma once
// The earnings-statistics survey: the catalogue of rows, saving a prescription and the
// half-yearly XML file evaluated from the prescriptions.
#include "payroll/employees/ispv.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace payroll::ispv {

struct RadekIspv {
    const char *kod;
    const char *popis;
    const char *prvek; // element written; row 1 of an employee writes none
    bool cislo;        // a number or a date: left out of the file when empty
};
const std::vector<RadekIspv> &radkyOrganizace(); // 21 rows
const std::vector<RadekIspv> &radkyPracovnika(); // 35 rows

// The survey's namespace; its schema is the namespace with ".xsd". The authority publishes no
// schema with the reference data, so the address is ours and only well-formedness is checked.
extern const char kJmennyProstor[];

QString souborIspvSum(const QString &dirMzdy); // Ispv_sum.ini
QString souborIspvInd(const QString &dirMzdy); // Ispv_ind.ini
QString sekce(int cislo);                      // "CISLO_<n>"

// Saves the rows as "RADEK_<n>" of the section in one rewrite: rows empty after trimming are not
// written, the others are written as typed; a section left without rows is erased.
io::Status uloz_predpis(const QString &souborIni, const QString &sekce, const QStringList &radky);

struct VstupIspv {
    QString dirMzdy;
    QString dirVystupy;
    QString pololeti;       // "1. pololetí" / "2. pololetí"
    std::vector<int> cisla; // the list's employees in its order
    VyhodnoceniFunkce funkce;
    // After each employee of the survey: position and count; false stops the run ("Přerušit").
    std::function<bool(int cislo, int pozice, int pocet)> prubeh;
};

// "ISPV_yyyy-mm-dd.xml" for today.
QString nazev_souboru_ispv();

// The file's text, CR LF lines; an empty message when stopped by `prubeh`.
io::Result<QString> text_ispv(const VstupIspv &v);
// Writes the file under a temporary name renamed when complete, so a failure or a stop leaves the
// earlier file of the day as it was. Returns the message "Soubor byl uložen do složky …", a
// failure with the evaluator's message, or a failure with an empty message when stopped.
io::Result<QString> vytvor_ispv(const VstupIspv &v);

} // namespace payroll::ispv
