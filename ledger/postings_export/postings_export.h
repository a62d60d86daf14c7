#pragma once
// The fixed-width export of postings read by the receiving authority's accounting system: a file
// header, a header per document and month, an item per journal row, in code page 1250 with CR LF.
// Its control turnovers per account are kept for the print "uc_gordic_obraty".
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace ledger::postings_export {

// The settings the form keeps in Zorvat.ini.
struct NastaveniExportu {
    QString slozka;
    QString icoZpracovatele, icoUctujici;
    QString adresa; // the authority's address, empty until the installation fills it
};
// Read from the ini file; empty company numbers fall back to the company's own.
NastaveniExportu cti_nastaveni(const QString &ini, const QString &icoFirmy);
void zapis_nastaveni(const QString &ini, const NastaveniExportu &n);
QString vychozi_slozka(); // "ZorvatExport" under the home folder

struct ZadaniExportu {
    QString icoZpracovatele, icoUctujici;
    int identifikator = 0; // 0-7
    int mesicOd = 1, mesicDo = 12;
    bool pocatecniStavy = true;
};

struct Obrat {
    int su = 0, au = 0;
    double md = 0, dal = 0;
};

struct Export56 {
    QStringList radky;
    std::vector<Obrat> obraty; // by SU and AU
};

// 19 characters: hundredths of the absolute value in 18 digits and the sign ("-" or a blank).
QString castka56(double castka);
// "56Gg_yyyyMMdd_HHmmss.txt".
QString nazev_souboru(const QDateTime &cas);
// "WinUCR21 MM/yyyy d.M.yyyy H:mm:ss 0000ICO".
QString predmet_zpravy(int mesicOd, int rok, const QDateTime &cas, const QString &icoFirmy);

// The records of the chosen rows. A value too long for its field refuses the export with the
// rows it occurs in, as it would shift every later field of the record.
io::Result<Export56> sestav_export(db::Database &ucet, int rok, const ZadaniExportu &z, const QDate &dnes);

// Writes the lines into the folder (made when missing) under nazev_souboru(cas): the file appears
// only when complete. Returns its path.
io::Result<QString> zapis_soubor(const Export56 &e, const QString &slozka, const QDateTime &cas);

} // namespace ledger::postings_export
