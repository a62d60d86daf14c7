#pragma once
// Sections of the VAT control statement: the one a document's codes suggest, and the checks
// of the data typed for it.
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace ledger {

struct RadekDph {
    QString kod;    // whole number as text; anything else counts as 0
    QString zaklad; // decimal comma; anything else counts as 0
    QString dan;
};

struct UdajeKh {
    QString dic;
    QString dokladDph;
    bool par44 = false;     // correction of tax on an uncollectable claim
    bool pomer = false;
    int rezim = 0;          // 0 ordinary supply
    int predmet = 0;        // 0 none chosen
    QString sekce;          // "A.1." ... "B.3." or empty
    QDate datumPlneni;      // taken, no rule reads it
    std::array<RadekDph, 3> radky;
};

QString doporucena_sekce_kh(const QString &kod1, const QString &kod2, const QString &kod3, bool par44,
                            double castka);

// Findings in their fixed order, each at most once.
QStringList kontrola_sekce_kh(const UdajeKh &udaje);

} // namespace ledger
