/*
 * Prepares the turnover print from three accounts and compares its texts with a stored page. The
 * data goes into the report before the template is loaded and prepared.
 */
#include "ledger/postings_export/export_form.h"

#include "framework/testing/fixture.h"
#include "platform/report/template.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ledger::postings_export;

namespace {

// Takes the texts page by page, trimmed and one to a line, with a final line feed. Position and
// font therefore do not affect the comparison.
QString texty(const report::Document &doc)
{
    QStringList t;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const QString &s : doc.texts(p))
            t << s.trimmed();
    return t.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TEST(KontrolniObraty, TemplateTextsMatchTheGoldenPage)
{
    report::TemplateReport r;
    pripravObraty(r, {{211, 0, 5100, 0}, {221, 0, 0, -7}, {311, 15, 1234.5, 0}});
    ASSERT_TRUE(r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/uc_gordic_obraty.fr3"))).ok());
    const auto doc = r.prepare();
    ASSERT_TRUE(doc) << doc.error().toStdString();
    QFile f(zt::sourcePath(QStringLiteral("ledger/postings_export/tests/uc_gordic_obraty.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(texty(*doc).toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

} // namespace
