#pragma once
// The monthly posting of stock movements into the ledger's journal: one batch of the differences
// against what earlier runs posted for the month, so a rerun corrects and never doubles.
#include "inventory/data/control_record.h"
#include "ledger/journal/control.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace inventory::zuctovani_zasob {

struct Sumy {
    double md = 0, dal = 0, nj1 = 0, nj2 = 0;
};

// The posting lines by their 25-character key (document 8, SU 3, AU 3, centre 2, performance 3,
// calculation unit 6); each sum rounded to 2 or 3 decimals at every addition.
class SeznamRadku {
public:
    explicit SeznamRadku(ledger::RidUcet rid) : m_rid(std::move(rid)) {}
    // cast: SU, AU, centre and performance (11 digits); kalk: 6 digits.
    void pridej(std::string_view doklad, std::string_view cast, std::string_view kalk, double md, double dal,
                double nj1, double nj2, bool jenJednotky = false);
    const std::map<std::string, Sumy, std::less<>> &radky() const { return m_radky; }

private:
    ledger::RidUcet m_rid;
    std::map<std::string, Sumy, std::less<>> m_radky;
    std::string m_klic; // reused: a key is built for every movement
};

struct Zadani {
    int mesic = 0;
    int rok = 0;
    bool spolecnyDoklad = true;
    qint32 doklad = 0;
    QString dirZasoby;
    QString dirUcet;        // the program's own ledger folder, where the control record is copied
    QString dirUcetnictvi;  // the ledger folder posted into
    RidZas ridZas;
};

enum class Konec { Zapsano, Uzavreno, ChybiSoubory, ChybiKody, Pouzivano, Preruseno, NeoznacenoPoZapisu };

struct Vysledek {
    Konec konec = Konec::Zapsano;
    QString zprava;
    QStringList nenalezene;
    int davka = 0;
    QDate datum;
    qint64 posledniPred = 0;        // the journal's last counter before the run: the print starts after it
    std::vector<qint64> pocitadla;  // rows appended
    int oznaceno = 0;               // movements marked with the batch
    // A batch an earlier run wrote but did not mark, and its movements this run marked with it.
    int dokoncenaDavka = 0;
    int dokoncenoOznaceni = 0;
};

// What a run that finished an earlier run's marking says of it ("" when there was none).
QString zprava_dokonceni(const Vysledek &v);
// The common document a run of the month is offered: the one the month's stock rows already carry
// (a run again posts only the differences under it), else the one after the year's last stock
// document; nothing while the journal holds no stock rows of the year.
std::optional<int> navrh_spolecneho_dokladu(const QString &dirUcetnictvi, int rok, int mesic);

// What a written run tells the user: the rows, the batch and the document, the movements marked,
// followed by zprava_dokonceni.
QString zprava_zapsano(bool spolecnyDoklad, int doklad, const Vysledek &v);

struct Prubeh {
    std::function<void(const QString &text)> etapa;   // the step text of each pass
    std::function<bool(int hotovo, int celkem)> krok; // false interrupts a reading pass
    std::function<void()> poZapisu;                   // after the journal commit, before marking (tests)
};

// The month's run. A closed month, missing files or codes, a journal in use and an interruption
// end it before anything is written; the rows go in one transaction under an exclusive lock of the
// journal, the month's flag read again under it, and the movements are marked in a second one.
io::Result<Vysledek> zuctuj(const Zadani &z, const Prubeh &prubeh = {});

QString zprava_uzavreno(int mesic, int rok);
QString text_davky(bool spolecnyDoklad, int davka);

} // namespace inventory::zuctovani_zasob
