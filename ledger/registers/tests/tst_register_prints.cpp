/*
 * Fills the register print templates from table rows and checks the resulting text. pripravSablonu
 * loads a template, lets the test's callback supply the data and prepares the document. The chart
 * then goes through a PDF file and the external pdftotext program, which must be installed; the
 * centre and text lists are read directly from the prepared document.
 */
#include "ledger/registers/register_prints.h"

#include "platform/report/render.h"
#include "platform/report/template.h"
#include "ucetfixture.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace ledger;

namespace {
// The callback has to run between loading and prepare(), which builds the document from the data
// supplied. Failures are recorded without stopping the test; a failed preparation gives an empty
// document, so the text checks after it fail too.
report::Document pripravSablonu(const char *jmeno, const std::function<void(report::TemplateReport &)> &data)
{
    report::TemplateReport r;
    const io::Status s = r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/%1.fr3").arg(QLatin1String(jmeno))));
    EXPECT_TRUE(s.ok()) << s.error().toStdString();
    data(r);
    auto doc = r.prepare();
    EXPECT_TRUE(doc.ok()) << doc.error().toStdString();
    return doc.ok() ? doc.value() : report::Document{};
}
} // namespace

using Tisky = UcetTest;

TEST_F(Tisky, ChartPdfListsTheAccounts)
{
    ucetOsnovy(311, 1, QStringLiteral("Odběratelé tuzemsko"));
    ucetOsnovy(211, 0, QStringLiteral("Pokladna"));
    ucetOsnovy(602, 100, QStringLiteral("Tržby z prodeje služeb"));
    const report::Document doc = pripravSablonu("uc_uctovy_osnova", [&](report::TemplateReport &r) {
        // The empty selection lets all three accounts through, which the printed count confirms.
        pripravTiskOsnovy(r, ucet, sestav_dotaz({}), 2024);
    });
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("osnova.pdf"));
    ASSERT_TRUE(report::writePdf(doc, pdf).ok());
    QProcess p;
    // The -layout option keeps the text arranged as on the page, and the final dash sends it to
    // standard output, where it is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("ÚČTOVÝ ROZVRH"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rok: 2024")));
    for (const char *t : {"Odběratelé tuzemsko", "Pokladna", "Tržby z prodeje služeb", "Počet účtů: 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    // 311 was inserted before 211, so this order cannot come from insertion.
    const qsizetype i211 = text.indexOf(QStringLiteral("Pokladna"));
    const qsizetype i311 = text.indexOf(QStringLiteral("Odběratelé"));
    EXPECT_LT(i211, i311) << "SU order";
}

TEST_F(Tisky, CostCentreAndTextTemplatesFillTheirData)
{
    vloz(QStringLiteral("Stredisk"), {{QStringLiteral("Stred"), 5}, {QStringLiteral("Text"), QStringLiteral("Dílna")},
                                      {QStringLiteral("Poc_osn"), 2}, {QStringLiteral("Poc_vyk"), 1}});
    const QString strediska = pripravSablonu("uc_strediska", [&](report::TemplateReport &r) {
                                  pripravTiskStredisek(r, ucet, 2024);
                              }).allText();
    EXPECT_TRUE(strediska.contains(QStringLiteral("Dílna")));
    EXPECT_TRUE(strediska.contains(QStringLiteral("Rok: 2024")));

    vloz(QStringLiteral("Texty"), {{QStringLiteral("Ucty"), QStringLiteral("311********602********")},
                                   {QStringLiteral("Text"), QStringLiteral("Úhrada faktury")}});
    const report::Document texty = pripravSablonu("uc_predsazovane_texty", [&](report::TemplateReport &r) {
        pripravTiskTextu(r, ucet, 2024);
    });
    const QStringList t = texty.texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("Úhrada faktury")));
    // A QStringList compares whole items, so 602 must be printed as a separate part of the key and
    // not merely occur inside a longer string.
    EXPECT_TRUE(t.contains(QStringLiteral("602")));
    EXPECT_TRUE(t.contains(QStringLiteral("**")));
}
