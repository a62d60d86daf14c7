#pragma once
// The journal written as fixed-width text for other programs: the monthly turnovers of every
// account and centre (Obraty<yy>.txt) and the rows passing a set of bounds (Uc_pol.txt). Both
// files go to the ledger folder through a temporary file renamed when complete.
#include "ledger/journal/journal.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

namespace service {

// Called every 25 rows with (done, total); never asked to stop.
using PrubehExportu = std::function<void(qint64 hotovo, qint64 celkem)>;

QString nazevSouboruObratu(int rok); // "Obraty" + two year digits + ".txt"
// Month slot 0 takes earlier years and the opening month.
int ucetni_mesic(int rokZaznamu, int mesic, int rokFirmy);
// The two-line closing message with its doubled blanks.
QString zpravaObratu(int rok, const QString &slozka);
// Writes the turnover file; the path on success.
io::Result<QString> zapisObraty(db::Database &ucet, int rok, const QString &slozka,
                                const PrubehExportu &prubeh = {});

// The rows of the bounds window, top to bottom.
enum class Mez { Mesic, Doklad, Datum, Kcs, Su, Au, St, Vykon, KalkJed, Nj1, Nj2, Cfa, Pocet };
inline constexpr int kPocetMezi = int(Mez::Pocet);
QString popisMeze(Mez m); // the row's label
enum class Zahrnout { Vse, MD, Dal };

struct MezeUcPol {
    std::array<double, kPocetMezi> od{};
    std::array<double, kPocetMezi> po{};
    Zahrnout zahrnout = Zahrnout::Vse;
    static MezeUcPol vychozi();
};
// The typed "Od"/"Do" texts; an empty one takes the default. A date bound is padded with "0"
// to ddmmyyyy and must then be a real date; a bound that is no number names its row.
io::Result<MezeUcPol> nastav_meze(const std::array<QString, kPocetMezi> &od,
                                  const std::array<QString, kPocetMezi> &po, Zahrnout zahrnout);
bool chci_tu_vetu(const ledger::UcetniZaznam &z, const MezeUcPol &m, int rokFirmy);
// The two lines of one row (125 and 132 characters), each ending in CR LF.
QByteArray vetaUcPol(const ledger::UcetniZaznam &z);
QString zpravaUcPol(const QString &slozka, int pocet);

struct VysledekUcPol {
    QString cesta;
    int pocet = 0;
};
io::Result<VysledekUcPol> zapisUcPol(db::Database &ucet, int rok, const QString &slozka, const MezeUcPol &meze,
                                     const PrubehExportu &prubeh = {});

} // namespace service
