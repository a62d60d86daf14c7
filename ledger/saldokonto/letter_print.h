#pragma once
// What the letters to each partner share (confirmation of receivables, reminders): one group per
// partner on a new page with the sender and addressee, the subject, the opening lines and the
// column heading; a detail line per row; the sum line, the closing lines and the place. Also the
// ten text fields of the letter forms.
#include "ledger/saldokonto/letters.h"
#include "platform/report/report.h"

#include <QStringList>

#include <functional>

class QLineEdit;

namespace ledger::saldokonto {

struct VzorDopisu {
    QStringList vec;      // subject lines; the first in bold
    QString cara;         // the rule around the heading and the sum line
    QStringList hlavicka; // the column heading
    TextyDopisu texty;
    QString misto;
    bool ramecky = false; // frames around the sender and the addressee
    // The addressee of the group's first row; empty lines when there is none.
    std::function<AdresaDopisu(const report::Context &, const std::map<int, AdresaDopisu> &)> adresat;
    std::function<QString(const report::Context &)> radek; // the detail line
    int sirkaSouctu = 37; // "Součet:" and blanks before the sums of Fakturovano and Zbyva
};

// Builds the letter into `r` over the rows of `tabulka` (the OZ layout) in the order given.
void postavDopis(report::Report &r, db::Database &ucet, const VzorDopisu &v, const QString &tabulka, const QString &poradi);

// The texts into the fields with their trailing blanks removed; a file that could not be read
// leaves them empty and is reported.
void textyDoPoli(QLineEdit *const (&pole)[10], const io::Result<TextyDopisu> &texty);
TextyDopisu textyZPoli(QLineEdit *const (&pole)[10]);

} // namespace ledger::saldokonto
