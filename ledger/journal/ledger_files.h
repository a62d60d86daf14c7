#pragma once
// Whether a company's ledger files are there for an agenda program that opens the company or
// posts into it, and the copy of rid_ucet.idx from a ledger kept on another computer.
#include "ledger/journal/control.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

namespace ledger {

// The ledger's files missing in the folder, as the message lists them: RID_UCET.IDX, UCTOVANO.DB
// and, for the local folder, VYKONY.DB and ADRESY.DB.
QStringList chybejici_soubory_uctu(const QString &ucetFolder, bool mistni);
// "V adresáři "…" nebyly nalezeny soubory pro účetnictví:", an empty line, one line per file,
// then "Ve zpracování nelze pokračovat." after an empty line.
QString zprava_chybi_ucetnictvi(const QString &slozka, const QStringList &chybejici);

// Before a posting into dirUcetnictvi from a program whose own ledger folder is dirUcet: when the
// two are different places, the remote files are checked and its rid_ucet.idx is copied over the
// local one. Gives the posting window's line with the local record as it now is, or the message
// naming the missing files.
struct PripravaZuctovani {
    QString informace;
    RidUcet rid_ucet;
};
io::Result<PripravaZuctovani> priprav_ucetnictvi_pro_zuctovani(const QString &dirUcet, const QString &dirUcetnictvi);

} // namespace ledger
