// Fuzz harness of the code-list loader: any .cis file a user leaves in the templates folder loads
// into the picker's table without a crash.
#include "framework/forms/code_lists.h"
#include "platform/io/testing/fuzz.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FuzzCodeLists, DamagedFilesLoadIntoThePickersTable)
{
    const std::vector<QByteArray> seeds{
        "\xEF\xBB\xBF" "1;Pracovní poměr\n\n   \nbez stredniku\n2;Dohoda;navíc\n\"3;a\";\"Člen \"\"družstva\"\"\"\r\n",
        "\"neukoncene;uvozovky\n\"\";\"\"\"\n;;;;\n",
        "k\xE8;popis v k\xF3" "dov\xE9 str\xE1nce 1250\r\n",
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ciselnik.cis"));
    fuzz::runOnFile(seeds, path, [&] {
        for (const QChar delimiter : {QChar(u';'), QChar(u',')}) {
            std::vector<framework::PolozkaCiselniku> rows = framework::nacti_ciselnik(path, delimiter);
            framework::TCiselnikTable table;
            table.naplnit(std::move(rows), path);
            framework::TCSVLoader::FilterLogic(&table, QStringLiteral("A"), QString());
            table.first();
            table.next();
            table.locate(QStringLiteral("1"));
        }
    });
}
