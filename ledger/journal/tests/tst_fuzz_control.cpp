// Fuzz harness of the ledger's control-file readers: a damaged record is refused or read, never a crash.
#include "ledger/journal/control.h"

#include "framework/testing/fixture.h"
#include "platform/io/testing/fuzz.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One control file with its reader. A size of 0 marks the text file, which has no fixed record
// length.
struct Reader {
    QString file;
    int size;
    std::function<void(const QString &ucet)> read;
};

} // namespace

TEST(FuzzControlFiles, DamagedRecordsAreRefusedOrRead)
{
    const std::vector<Reader> readers{
        {ledger::RidUcet::soubor(), ledger::RidUcet::kVelikost, [](const QString &ucet) {
             const auto r = ledger::cti_ridici_soubor(ucet);
             if (r.ok()) {
                 // An accepted record is also serialised again, so damage that only shows when
                 // writing is caught too.
                 r->doZaznamu();
                 // The range goes one step past both ends of the valid 0 to 12, since a month
                 // outside it must not index beyond the flags.
                 for (int m = -1; m <= 13; ++m)
                     r->jeUzavreno(m);
             }
         }},
        {ledger::RidDph::soubor(), ledger::RidDph::kVelikost, [](const QString &ucet) {
             if (const auto r = ledger::zaloz_ridici_soubor_pro_DPH(ucet); r.ok())
                 r->doZaznamu();
         }},
        {ledger::RidRez1::soubor(), ledger::RidRez1::kVelikost, [](const QString &ucet) {
             if (const auto r = ledger::precti_ridici_soubor_pro_rezie_1(ucet); r.ok())
                 r->doZaznamu();
         }},
        {ledger::RidNv::soubor(), ledger::RidNv::kVelikost, [](const QString &ucet) {
             if (const auto r = ledger::precti_ridici_soubor_pro_nedokoncenou_vyrobu(ucet); r.ok())
                 r->doZaznamu();
         }},
        {ledger::souborRez2(), 0, [](const QString &ucet) { ledger::precti_ridici_soubor_pro_rezie_2(ucet); }},
    };
    for (const Reader &reader : readers) {
        SCOPED_TRACE(reader.file.toStdString());
        // A new folder for each reader, so a damaged file of one cannot influence the next.
        QTemporaryDir dir;
        std::vector<QByteArray> seeds;
        if (reader.size) {
            // The golden file gives the fuzzer a valid record to start from, so its variants can
            // get past the size check.
            seeds.push_back(zt::readFile(zt::sourcePath(QStringLiteral("ledger/journal/tests/golden/") + reader.file)));
            seeds.push_back(QByteArray(reader.size, '\xFF')); // every length byte past its field
        } else {
            // Ordinary CR LF lines with Czech letters serve as the seed here.
            seeds.push_back("1;Strojírna;50\r\n2;Doprava;25,5\r\n");
        }
        fuzz::Options o;
        o.seconds = 1;
        // The callback gets no bytes. The reader finds the input in the folder under its real file
        // name, as it would in a company, and the option limits the run to one second for each
        // reader.
        fuzz::runOnFile(seeds, dir.filePath(reader.file), [&] { reader.read(dir.path()); }, o);
    }
}
