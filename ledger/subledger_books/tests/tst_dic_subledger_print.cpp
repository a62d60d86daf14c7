/*
 * Compares the texts of the printed saldo report with a stored golden file. A few journal rows go
 * into a test database, saldo_podle_dic works out the result for 2024, pripravSaldo hands it to
 * the report, and the template is loaded before prepare lays out the pages.
 */
#include "ledger/subledger_books/dic_subledger_form.h"

#include "framework/testing/fixture.h"
#include "ledger/subledger_books/tests/journal_rows.h"
#include "platform/report/render.h"
#include "platform/report/template.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ledger::subledger_books;

namespace {

// Every text of the document, one a line, page after page.
QString texty(const report::Document &doc)
{
    QStringList t;
    // A carriage return inside a text is written out as a visible \r, so it shows in a failed
    // comparison.
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const QString &s : doc.texts(p))
            t << s.trimmed().replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return t.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString golden(const QString &name)
{
    QFile f(zt::sourcePath(QStringLiteral("ledger/subledger_books/tests/") + name));
    // An unreadable file gives an empty string. That still fails the comparison, because texty
    // ends its result with a newline even when the document has no texts.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(SaldoPodleDicPrint, TemplateTextsMatchTheGoldenPage)
{
    subledger_test::Ucet u;
    u.adresa(QStringLiteral("CZ111"), QStringLiteral("111"));
    u.radek(311, 1234.5, 0, QStringLiteral("CZ111"), QStringLiteral("Alfa s.r.o."))
        .radek(311, 300, 0, QString(), QStringLiteral("Hotovost"));
    ZadaniDic z;
    z.strana = Strana::Odberatele;
    z.ucty = QStringLiteral("311");
    z.trideni = TrideniDic::SoucetSestupne;
    const auto s = saldo_podle_dic(u.db(), 2024, z);
    ASSERT_TRUE(s) << s.error().toStdString();

    report::TemplateReport r;
    pripravSaldo(r, *s, 2024);
    ASSERT_TRUE(r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/saldokonto_podle_dic.fr3"))).ok());
    const auto doc = r.prepare();
    ASSERT_TRUE(doc) << doc.error().toStdString();
    EXPECT_EQ(texty(*doc).toStdString(), golden(QStringLiteral("saldokonto_podle_dic.txt")).toStdString());
}

} // namespace
