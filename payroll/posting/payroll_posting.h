#pragma once
// The month's payroll posted into the ledger's journal: every payslip amount becomes debit and
// credit lines by its column's prescription, the employer's insurance is spread over the cost
// lines, and only the difference to what earlier runs posted is appended as one new batch.
#include "payroll/control/payroll_control_file.h"
#include "payroll/legislation/settings.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace payroll::zuctovani_mezd {

struct Strany {
    double md = 0, dal = 0;
};

// Posting lines keyed by origin code (3), SU (3), AU (3), centre (2) and performance (3), in
// ascending key order; each sum is kept in hundredths at every addition.
class PolozkyZuctovani {
public:
    void pridej(int kod, int su, int au, int st, int vykon, double md, double dal);
    const std::map<std::string, Strany> &radky() const { return m_radky; }
    static std::string klic(int kod, int su, int au, int st, int vykon);

private:
    std::map<std::string, Strany> m_radky;
};

// The row text of an origin code for the codes whose text does not come from a register.
QString text_kodu(int kod);

struct Zadani {
    int mesic = 0;
    int rok = 0;
    qint32 doklad = 0;
    QString dirMzdy;
    QString dirUcet;        // the program's own ledger folder (its copy of rid_ucet.idx)
    QString dirUcetnictvi;  // the ledger folder posted into
    VetaRidiciMzdy ridici;
    double procSoc2 = 0;    // the employer's social-insurance rate
    NastaveniFirmy nastaveni;
};

// JizZauctovano: the month's payroll is in the journal as it is now, so the run has nothing to add.
enum class Konec { Zapsano, ChybiTabulky, Uzavreno, ChybiSoubory, Pouzivano, Nevyvazeno, JizZauctovano };

struct Vysledek {
    Konec konec = Konec::Zapsano;
    QString zprava;          // the refusal's message
    QStringList nalezy;      // findings of the run; they never stop it
    int davka = 0;
    std::vector<int> davkyMesice; // the batches holding the month's payroll rows before the run
    qint64 posledniPred = 0; // the journal's last counter before the run: the document starts after it
    std::vector<qint64> pocitadla; // rows appended, in the order written
    QDate datumZuctovani;    // last day of the month
    VetaRidiciMzdy ridici;   // the control record with the month's posting date
};

struct Prubeh {
    std::function<void(const QString &text)> etapa; // the step's progress text; empty hides it
    std::function<void(int radek)> poRadku;         // after each appended row (tests fail a write with it)
};

// The run. A missing month table, a closed month, missing ledger files, a journal in use, a month
// whose posted rows already match the payroll and an unbalanced batch end it with nothing written; the read-back, the batch number, the closed-month
// test and every append run in one transaction, and the posting date is recorded after the commit.
io::Result<Vysledek> zuctuj(const Zadani &z, const Prubeh &prubeh = {});

QString zprava_uzavreno(int mesic, int rok);
QString zprava_jiz_zauctovano(int mesic, int rok, const std::vector<int> &davky);

} // namespace payroll::zuctovani_mezd
