#pragma once
// Payroll control record rid_mzdy.idx: one 676-byte record in the company's Mzdy folder.
// Only the fields other programs read have accessors; every other byte is kept as read.
#include "platform/io/binrecord.h"
#include "platform/io/result.h"

#include <QString>

#include <functional>

namespace payroll {

// Where each field of rid_mzdy.idx lies: the one declaration every reader and writer of a field uses.
namespace veta_ridici_mzdy {
constexpr int modul = 0;                      // 18 signed bytes
constexpr int staly_plat_sl = 18;             // signed byte
constexpr int os_oh_sl = 19;                  // 5 signed bytes
constexpr int os_oh_text = 24;                // 5 x string[20]
constexpr int min_mzda = 132;                 // 32-bit, not read
constexpr int duchodce_neplati = 136;         // 32-bit
constexpr int sledovany_sloupec = 140;        // 3 x 16-bit
constexpr int prescasy = 146;                 // 2 x 16-bit: column, position of the hours
constexpr int nocni_prace = 150;              // 3 x 16-bit, the third not used
constexpr int proc_soc = 156;                 // 2 x double: employee, employer
constexpr int proc_zdrav = 172;               // 2 x double
constexpr int os1_od = 188, os1_do = 192, os2_od = 196, os2_do = 200; // 32-bit each
constexpr int sazba_OS1 = 204, sazba_OS2 = 212; // double each
constexpr int proplacime_soc_davky = 220;     // Boolean
constexpr int proc_nem = 224;                 // 24 bytes, not read
constexpr int redukcni_hranice = 248;         // 4 bytes, not read
constexpr int odpoc = 252;                    // 5 x 16-bit
constexpr int nejde_do_poj = 262;             // 3 x 5 x 16-bit
constexpr int volit_text = 292;               // 10 x string[20]
constexpr int nakl_u_podle_st = 502, rozvah_u_podle_st = 503, au_zdrav_poj_modifikovat = 504,
              srazkova_dan_oddelene = 505;    // Booleans
constexpr int soc_prac = 506, soc_pod = 514, zdrav_prac = 522, zdrav_pod = 530; // 4 x 16-bit each
constexpr int PF_podnik = 538;                // 2 x 16-bit: module-5 column, module-10 column
constexpr int datum_zuctovani = 542;          // 12 x string[10]
constexpr int kde_je_ucetnictvi = 674;        // string[1]
} // namespace veta_ridici_mzdy

class VetaRidiciMzdy {
public:
    static constexpr int Velikost = 676;
    static constexpr int PocetOsOh = 5;  // personal evaluations
    static constexpr int PocetVolit = 10; // optional dimensions

    VetaRidiciMzdy() : m_rec(Velikost) {}

    // The record of a company without the file; `disk` is the drive of the ledger's computer.
    static VetaRidiciMzdy vychozi(const QString &disk);

    // Reads the whole record; a missing, short or unreadable file is a failure.
    io::Status nacti(const QString &path);
    io::Status uloz(const QString &path) const;

    // Column bounds of the payslip modules, 18 signed bytes (index 0-17).
    int modul(int i) const;
    void setModul(int i, int value);

    // True when the column lies within the module's bounds (modules 1-14; 1, 3, 5 and 10 are ranges).
    bool sloupecVModulu(int sloupec, int modul) const;

    // Columns inside module 1: fixed salary (staly_plat_sl), personal evaluations 1-5 (os_oh_sl).
    int stalyPlatSl() const;
    int osOhSl(int n) const;

    // Gross-wage columns kept out of social insurance (list 1), health insurance (2), tax (3), 1-5 each.
    int nejdeDoPoj(int seznam, int n) const;
    void setNejdeDoPoj(int seznam, int n, int sloupec);

    // Employer's pension-fund contribution: its module-5 column (0) and module-10 column (1).
    int pfPodnik(int i) const;

    // Names of the personal evaluations 1-5 (os_oh_text).
    QString osOhText(int n) const;
    void setOsOhText(int n, const QString &text);

    // Names of the optional dimensions 1-10 (volit_text).
    QString volitText(int n) const;
    void setVolitText(int n, const QString &text);

    // Posting date of month 1-12 (datum_zuctovani), blank when the month is not posted.
    QString datumZuctovani(int mesic) const;
    void setDatumZuctovani(int mesic, const QString &datum);

    // Insurance rates in per cent: 0 the employee's, 1 the employer's (proc_soc, proc_zdrav).
    double procSoc(int i) const;
    void setProcSoc(int i, double sazba);
    double procZdrav(int i) const;
    void setProcZdrav(int i, double sazba);

    QString kdeJeUcetnictvi() const;

    const io::BinRecord &zaznam() const { return m_rec; }
    io::BinRecord &zaznam() { return m_rec; }

private:
    io::BinRecord m_rec;
};

// The first month not posted yet: one above the highest month with a posting date, 1 when none,
// 13 when December is posted.
int prvni_nezuctovany_mesic(const VetaRidiciMzdy &veta);

// The one way to write rid_mzdy.idx: under a lock file in the payroll folder the record is read
// again from disk (novy when there is no file yet), only the writer's change is applied and the
// record replaces the file atomically, so what another process wrote meanwhile survives. Returns
// the record as written.
io::Result<VetaRidiciMzdy> zmen_ridici_soubor_mzdy(const QString &dirMzdy, const VetaRidiciMzdy &novy,
                                                   const std::function<void(VetaRidiciMzdy &veta)> &zmena);

// Path of the control file in a payroll folder (letter case of an existing file kept).
QString souborRidiciMzdy(const QString &dirMzdy);

} // namespace payroll
