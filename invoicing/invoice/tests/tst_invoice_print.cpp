/*
 * Prints whole invoices and looks for texts in them. Each test starts from the plain invoice of
 * faktura(), changes what it is about and hands it to vytiskni, which lays the report out over a
 * temporary database, writes it to a PDF and has pdftotext read that back. Tisk then searches the
 * page model and the PDF text together, so a text lost or added on the way to the PDF fails too.
 * The program pdftotext must be installed and on the path.
 */
#include "invoicing/invoice/invoice_print.h"

#include "invoicing/invoice/invoice_check.h"

#include "framework/base/numbers.h"

#include "platform/db/db.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// The base case is one line of 2 × 450 = 900 with 21 % VAT, 189, which makes 1089. It has no
// advance, discount or rounding, so a test sees the effect of its own change alone.
TiskovaFaktura faktura()
{
    TiskovaFaktura t;
    t.sazby = {21, 12, 0};
    t.zaokrouhleni = Zaokrouhleni::Nezaokrouhlovat;
    ZadaniFaktury &z = t.z;
    z.cislo = "42";
    z.mena = "Kč";
    // These parts make the IBAN by padding with zeros: bank 800 to 0800, prefix 12 to 000012 and
    // number 3456 to 0000003456, all behind CZ12.
    z.kod_statu = "CZ12";
    z.kod_banky = "800";
    z.cislo_uctu = "12-3456";
    z.polozky[0].bunky = {"Montáž", "hod", "2", "450", "900", "", "21", "189", "1089", ""};
    t.vlastni.Radek1 = "Fakturační s.r.o.";
    return t;
}

QString textPdf(const report::Document &doc)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("faktura.pdf"));
    // EXPECT and not ASSERT, because an ASSERT returns without a value and so does not compile in
    // a function that returns one.
    EXPECT_TRUE(report::writePdf(doc, pdf).ok());
    QProcess p;
    // The final dash sends the text to standard output. With -layout the lines keep their place on
    // the page, which the footer test needs to find the empty line.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started, so a machine without pdftotext fails here
    // and not just with an empty text.
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The laid-out print, its page model's text and the text pdftotext reads from its PDF.
struct Tisk {
    report::Document doc;
    QString model, pdf;
    // Whether both texts hold the text; pdftotext spaces items by their place, so runs of blanks
    // count as one there.
    bool obsahuji(const char *text) const
    {
        const QString t = QString::fromUtf8(text);
        const bool m = model.contains(t), p = pdf.simplified().contains(t.simplified());
        // Checked whatever the caller expects, so EXPECT_FALSE on the result passes cleanly when
        // neither text holds it; a text in one of them alone still fails here.
        EXPECT_EQ(m, p) << "page model and PDF disagree on " << text << "\n" << pdf.toStdString();
        return m && p;
    }
};

Tisk vytiskni(const TiskovaFaktura &t)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    report::Document doc;
    {
        // The work table lives as long as this object, hence the inner block: the table must be
        // there after the layout and gone once the object is destroyed. The document is kept
        // outside and used after that.
        TiskFaktury tisk(d, t);
        doc = tisk.report().layout();
        EXPECT_EQ(d.tables().size(), 1u); // the work table of the lines
    }
    EXPECT_TRUE(d.tables().isEmpty());
    // Both texts are taken before the document is moved into the result.
    const QString model = doc.allText(), pdf = textPdf(doc);
    return {std::move(doc), model, pdf};
}

} // namespace

TEST(InvoicePrint, PriceModeTotalsAndTaxSummary)
{
    TiskovaFaktura t = faktura();
    Tisk s = vytiskni(t);
    EXPECT_TRUE(s.obsahuji("DAŇOVÝ DOKLAD  č. 42"));
    EXPECT_TRUE(s.obsahuji("Součet:"));
    EXPECT_TRUE(s.obsahuji("DPH celkem:"));
    EXPECT_TRUE(s.obsahuji("FAKTUROVÁNO CELKEM"));
    // With nothing deducted and nothing rounded, the invoiced total is the amount to pay and gets
    // no line of its own.
    EXPECT_FALSE(s.obsahuji("CELKEM  K  ÚHRADĚ :"));
    EXPECT_TRUE(s.obsahuji("DAŇOVÁ  SUMARIZACE"));
    EXPECT_TRUE(s.obsahuji("IBAN: CZ12 0800 0000 1200 0000 3456"));

    // Prices that include VAT need no subtotal and no VAT added below it.
    t.rezim = RezimCen::VcetneDph;
    s = vytiskni(t);
    EXPECT_FALSE(s.obsahuji("Součet:"));
    EXPECT_FALSE(s.obsahuji("DPH celkem:"));
    EXPECT_TRUE(s.obsahuji("včetně  DPH"));

    t = faktura();
    // For a kind without VAT the line's rate is cleared too; the tax summary and the date of
    // supply then disappear.
    t.z.druh = int(DruhFaktury::Faktura);
    t.z.polozky[0].sloupec(7).clear();
    s = vytiskni(t);
    EXPECT_FALSE(s.obsahuji("DAŇOVÁ  SUMARIZACE"));
    EXPECT_FALSE(s.obsahuji("den uskutečnění zdanitelného plnění:"));
    EXPECT_TRUE(s.obsahuji("datum splatnosti:"));

    // Rates 2 and 3 make one group of the tax summary; rates 1 and 2 two, summed up at the end.
    t = faktura();
    t.sazby = {21, 12, 10};
    t.z.polozky[0].bunky = {"Montáž", "hod", "2", "450", "900", "", "12", "108", "1008", ""};
    t.z.polozky[1].bunky = {"Doprava", "km", "10", "10", "100", "", "10", "10", "110", ""};
    s = vytiskni(t);
    EXPECT_TRUE(s.obsahuji("FAKTURA - DPH 10 %:"));
    EXPECT_FALSE(s.obsahuji("VYÚČTOVÁNÍ CELKEM:"));
    // Index 6 is column 7, the rate. The line moves from rate 3 to rate 1, so the summary has two
    // groups and gains its total.
    t.z.polozky[1].bunky[6] = "21";
    s = vytiskni(t);
    EXPECT_TRUE(s.obsahuji("FAKTURA - DPH 21 %:"));
    EXPECT_TRUE(s.obsahuji("VYÚČTOVÁNÍ CELKEM:"));

    t = faktura();
    // The inverse layout heads the invoice without "č." and prints no IBAN.
    t.z.inverzni = true;
    s = vytiskni(t);
    EXPECT_TRUE(s.obsahuji("DAŇOVÝ DOKLAD  42"));
    EXPECT_FALSE(s.obsahuji("CZ12 0800"));
}

TEST(InvoicePrint, RoundingAdvancesAndFooterLines)
{
    TiskovaFaktura t = faktura();
    t.zaokrouhleni = Zaokrouhleni::NaKorunyNahoru;
    // An amount without quantity, price or rate. Rounded up to whole crowns, 1000,01 becomes 1001,
    // and the difference 0,99 is printed.
    t.z.polozky[0].bunky = {"Montáž", "", "", "", "1000,01", "", "", "", "", ""};
    Tisk s = vytiskni(t);
    EXPECT_TRUE(s.obsahuji("Fakturováno s DPH celkem:"));
    EXPECT_TRUE(s.obsahuji("Zaokrouhlovací rozdíl:"));
    EXPECT_TRUE(s.obsahuji("0,99"));
    EXPECT_TRUE(s.obsahuji("CELKEM  K  ÚHRADĚ :"));
    EXPECT_FALSE(s.obsahuji("FAKTUROVÁNO CELKEM"));

    t = faktura();
    // 1089 less the advance of 500 leaves 589,00 to pay.
    t.z.zalohy[0].bunky = {"5", "", "500", "", "500,00"};
    s = vytiskni(t);
    EXPECT_TRUE(s.obsahuji("údaje o odečítané zálohové platbě:"));
    EXPECT_TRUE(s.obsahuji("CELKEM  K  ÚHRADĚ :"));
    EXPECT_TRUE(s.obsahuji("589,00"));

    t = faktura();
    t.z.texty_paty = {"První", "", "Třetí", "", ""};
    s = vytiskni(t);
    // Stays at -1 when the text is not found, which the checks below turn into a failure.
    double y1 = -1, y3 = -1;
    for (const report::PageItem &i : s.doc.pages.back().items) {
        if (i.text == "První")
            y1 = i.rect.top();
        if (i.text == "Třetí")
            y3 = i.rect.top();
    }
    ASSERT_GE(y1, 0);
    EXPECT_NEAR(y3 - y1, 10, 0.01); // an empty band between
    // In the PDF text too, at least one blank line must separate the two.
    EXPECT_TRUE(s.pdf.contains(QRegularExpression(QStringLiteral("První *\n *\n\\s*Třetí")))) << s.pdf.toStdString();
}

// Every amount of the print as the prices are written: the decimal comma and grouped thousands,
// in the lines, the discount, the totals, the tax summary and "Sleva celkem"; no amount with a
// decimal point anywhere on the page.
TEST(InvoicePrint, AmountsWithTheDecimalCommaThroughout)
{
    // Puts the program's own thousands separator in place of the blank. A match uses up its
    // digits, so the second blank of a number in the millions would stay; the amounts below are
    // smaller.
    const auto cesky = [](const char *text) {
        return QString::fromUtf8(text).replace(QRegularExpression(QStringLiteral("(\\d) (\\d{3})")),
                                               QStringLiteral("\\1") + framework::oddelovac_tisicu() + QStringLiteral("\\2"));
    };
    TiskovaFaktura t = faktura();
    // 10 × 1500 = 15000 less the discount of 0,1, that is 1500, gives 13500. VAT of 2835 makes
    // 16335, and the advance of 1210 leaves 15125. The VAT and total cells are empty, so these
    // figures have to be computed.
    t.z.polozky[0].bunky = {"Prkna", "m3", "10", "1500", "15000", "0,1", "21", "", "", ""};
    t.z.zalohy[0].bunky = {"5", "21", "1000", "210", "1210,00"};
    const Tisk s = vytiskni(t);
    const QStringList ocekavane = {
        cesky("1 500,00"),                                 // the price
        cesky("13 500,00"),                                // the line after its discount
        cesky("(Poskytnuta sleva ve výši 1 500,00 Kč)"),
        cesky("2 835,00"),                                 // DPH celkem
        cesky("16 335,00"),                                // invoiced with VAT
        cesky("15 125,00"),                                // to pay after the advance
        cesky("1 000,00"), cesky("1 210,00"),              // the advance's columns
        cesky("Sleva celkem:  1 500,00  Kč"),
    };
    for (const QString &o : ocekavane)
        EXPECT_TRUE(s.obsahuji(o.toUtf8().constData())) << o.toStdString() << "\n" << s.model.toStdString();
    // Two digits after a point, followed by neither a digit nor a point, so a date such as
    // 30.06.2024 does not count as an amount.
    const QRegularExpression tecka(QStringLiteral("\\d\\.\\d{2}(?![\\d.])"));
    for (const report::Page &p : s.doc.pages)
        for (const report::PageItem &i : p.items)
            EXPECT_FALSE(tecka.match(i.text).hasMatch()) << i.text.toStdString();
}
