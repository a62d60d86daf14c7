/*
 * Holds the byte layout of the RidHim settings record and the functions that load and save it. One
 * field list serves both directions, so reading and writing cannot disagree on an offset. The
 * drive takes bytes 0 and 1, the two flags bytes 2 and 3.
 */
#include "assets/tables/control_record.h"

#include "framework/base/drives.h"
#include "ledger/journal/record_layout.h"
#include "platform/io/paths.h"

#include <QFile>

namespace assets {

namespace {
using namespace ledger::rozlozeni;

// An empty drive clears only the length byte: the letter behind it stays as it was.
constexpr Pole<RidHim> kDisk{
    0, 2, [](const io::BinRecord &r, int off, RidHim &t) { t.disk_ucetnictvi = r.shortString(off, 1); },
    [](io::BinRecord &r, int off, const RidHim &t) {
        if (t.disk_ucetnictvi.isEmpty())
            r.setU8(off, 0);
        else
            r.setShortString(off, 1, t.disk_ucetnictvi.left(1));
    }};

constexpr std::array<Pole<RidHim>, 3> kPole{
    kDisk,
    logicka<&RidHim::danove_hodnoty>(2),
    logicka<&RidHim::stroj_do_kalkulaci>(3),
};
// Checked while compiling, so a field moved or added without a matching record size is caught
// there.
static_assert(souvisle(kPole, RidHim::kVelikost));
} // namespace

RidHim RidHim::vychozi()
{
    RidHim r;
    // Only the drive is set here; both flags keep the values from their member initialisers.
    r.disk_ucetnictvi = framework::mistni_jednotka();
    return r;
}

RidHim RidHim::zeZaznamu(const io::BinRecord &r)
{
    return cti(r, kPole);
}

io::BinRecord RidHim::doZaznamu() const
{
    return zapis(*this, kPole);
}

QString cesta_rid_him(const QString &invMajFolder)
{
    // The reading and the writing function both take their path from here, so they work on the
    // same file.
    return io::resolvePath(io::joinPath(invMajFolder, RidHim::soubor()));
}

io::Result<RidHim> precti_ridici_soubor_pro_HIM(const QString &invMajFolder)
{
    return ctiNeboZaloz<RidHim>(cesta_rid_him(invMajFolder));
}

io::Status zapis_ridici_soubor_pro_HIM(const QString &invMajFolder, const RidHim &rid)
{
    return rid.doZaznamu().save(cesta_rid_him(invMajFolder));
}

QString dir_ucetnictvi(const RidHim &rid, const QString &firma)
{
    return framework::ucetnictvi_na_jednotce(rid.disk_ucetnictvi, firma);
}

} // namespace assets
