/*
 * Loads and saves the options record of rid_pom.idx through three tables that pair a byte offset
 * with a RidPom member. Reading and writing walk the same tables, so a field moved or added there
 * changes in both directions. Together the tables fill bytes 0 to 26, which is why writing can
 * start from a new record without reading the old file.
 */
#include "payroll/control/aux_control_file.h"

#include "platform/io/binrecord.h"
#include "platform/io/paths.h"

#include <QFileInfo>

namespace payroll {

namespace {
struct Text {
    int off, capacity;
    QString RidPom::*pole;
};
// A string takes one length byte more than its capacity: 8 + 1 + 5 = 14 is the offset of bez2000,
// and 24 + 1 + 2 = 27 is the end of the record.
constexpr Text texty[] = {{8, 5, &RidPom::bankovky5000},
                          {15, 2, &RidPom::sumarizovatPodle},
                          {18, 2, &RidPom::paska1},
                          {21, 2, &RidPom::paska2},
                          {24, 2, &RidPom::paska3}};
struct Bajt {
    int off;
    int RidPom::*pole;
};
constexpr Bajt bajty[] = {{4, &RidPom::startovniPanel},
                          {5, &RidPom::danovyProtokol},
                          {6, &RidPom::vyplatniListina},
                          {7, &RidPom::vyplatniPasky}};
struct Priznak {
    int off;
    bool RidPom::*pole;
};
constexpr Priznak priznaky[] = {{0, &RidPom::zKarty1},
                                {1, &RidPom::poF2Nech1},
                                {2, &RidPom::zKarty2},
                                {3, &RidPom::poF2Nech2},
                                {14, &RidPom::bez2000}};
} // namespace

QString souborRidPom(const QString &dirMzdy)
{
    return io::resolvePath(io::joinPath(dirMzdy, QStringLiteral("rid_pom.idx")));
}

io::Result<RidPom> cti_pomocny_ridici_soubor(const QString &dirMzdy)
{
    const QString cesta = souborRidPom(dirMzdy);
    RidPom rid;
    if (!QFileInfo::exists(cesta))
        return rid;
    const io::Result<io::BinRecord> r = io::BinRecord::load(cesta, RidPom::Velikost);
    if (!r)
        return io::Result<RidPom>::failure(r.error());
    for (const Priznak &p : priznaky)
        rid.*p.pole = r->boolean(p.off);
    for (const Bajt &b : bajty)
        rid.*b.pole = r->u8(b.off);
    for (const Text &t : texty)
        rid.*t.pole = r->shortString(t.off, t.capacity);
    return rid;
}

io::Status zapis_pomocny_ridici_soubor(const QString &dirMzdy, const RidPom &rid)
{
    io::BinRecord r(RidPom::Velikost);
    for (const Priznak &p : priznaky)
        r.setBoolean(p.off, rid.*p.pole);
    // One byte per number, so only 0 to 255 survive; 256 would be stored as 0.
    for (const Bajt &b : bajty)
        r.setU8(b.off, quint8(rid.*b.pole));
    for (const Text &t : texty)
        r.setShortString(t.off, t.capacity, (rid.*t.pole).left(t.capacity));
    return r.save(souborRidPom(dirMzdy));
}

} // namespace payroll
