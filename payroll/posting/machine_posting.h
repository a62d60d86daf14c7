#pragma once
// The month's machine work charged inside the company: the hours of gross-wage rows that name a
// machine, at the machine's hourly rate, debited where the work was done and credited to the
// machine; posted as one batch of the differences to earlier runs, with the hours as natural units.
#include "payroll/posting/payroll_posting.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace payroll::zuctovani_mechanizace {

struct Zadani {
    int mesic = 0;
    int rok = 0;
    qint32 doklad = 0;
    QString dirMzdy;
    QString dirUcet;
    QString dirUcetnictvi;
};

// One row of the statement: account texts "SU/AU-st vyk".
struct RadekSestavy {
    int stroj = 0;
    double hodiny = 0, sazba = 0, kcs = 0;
    QString maDati, dal;
};

enum class Stav { Pripraveno, Uzavreno, ChybiListina, Nalezy, BezHodin, ChybiSoubory };

struct Sestava {
    Stav stav = Stav::Pripraveno;
    QString zprava;          // the refusal's message
    QStringList nalezy;      // with "NELZE  POKRAČOVAT !!!" last when there are any
    std::vector<RadekSestavy> radky; // in the statement's print order (machine, debit, credit)
};

// The statement: nothing is written. Only a statement in state Pripraveno may be posted.
io::Result<Sestava> sestav(const Zadani &z);

// Posts a statement: the read-back of earlier machine rows, the batch number, the closed-month
// test and every append in one journal transaction.
io::Result<zuctovani_mezd::Vysledek> zuctuj(const Zadani &z, const Sestava &s);

QString zprava_uzavreno(int mesic, int rok);

} // namespace payroll::zuctovani_mechanizace
