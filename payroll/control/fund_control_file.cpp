/*
 * Loads and saves the strings of rid_fond.idx by walking one table of offsets and members in both
 * directions; a new record can be written without reading the old one because the table fills it
 * completely.
 */
#include "payroll/control/fund_control_file.h"

#include "platform/io/binrecord.h"
#include "platform/io/paths.h"

#include <QFileInfo>

namespace payroll {

namespace {
struct Text {
    int off, capacity;
    QString VetaPenzijniFond::*pole;
};
// An offset is the previous one plus its capacity plus a length byte: 22 + 50 + 1 = 73, and the
// last string ends at 142 + 10 + 1 = 153, the record size.
constexpr Text texty[] = {{0, 10, &VetaPenzijniFond::ico},          {11, 10, &VetaPenzijniFond::kod},
                          {22, 50, &VetaPenzijniFond::nazev},       {73, 4, &VetaPenzijniFond::ks},
                          {78, 10, &VetaPenzijniFond::vs},          {89, 10, &VetaPenzijniFond::ss},
                          {100, 30, &VetaPenzijniFond::soubor},     {131, 10, &VetaPenzijniFond::vsUcastnici},
                          {142, 10, &VetaPenzijniFond::vsOrganizace}};
} // namespace

QString souborRidFond(const QString &dirMzdy)
{
    return io::resolvePath(io::joinPath(dirMzdy, QStringLiteral("rid_fond.idx")));
}

io::Result<VetaPenzijniFond> cti_ridici_soubor_fondu(const QString &dirMzdy)
{
    const QString cesta = souborRidFond(dirMzdy);
    VetaPenzijniFond v;
    // Only a missing file gives empty fields; one that exists but cannot be loaded is an error, so
    // it is not taken for a blank form.
    if (!QFileInfo::exists(cesta))
        return v;
    const io::Result<io::BinRecord> r = io::BinRecord::load(cesta, VetaPenzijniFond::Velikost);
    if (!r)
        return io::Result<VetaPenzijniFond>::failure(r.error());
    for (const Text &t : texty)
        v.*t.pole = r->shortString(t.off, t.capacity);
    return v;
}

io::Status zapis_ridici_soubor_fondu(const QString &dirMzdy, const VetaPenzijniFond &v)
{
    io::BinRecord r(VetaPenzijniFond::Velikost);
    for (const Text &t : texty)
        r.setShortString(t.off, t.capacity, (v.*t.pole).left(t.capacity));
    return r.save(souborRidFond(dirMzdy));
}

} // namespace payroll
