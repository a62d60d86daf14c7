// The stock invoice's pages and the two stock invoicing windows driven as a user would.
#include "framework/preview/preview_window.h"
#include "inventory/data/control_record.h"
#include "invoicing/data/provisional_journal.h"
#include "invoicing/posting/tests/postingfixture.h"
#include "invoicing/stock/cancellation_form.h"
#include "invoicing/stock/stock_invoice_print.h"
#include "invoicing/stock/stock_invoicing_form.h"
#include "ledger/adresar/address_book.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// The quantity is fixed at 1, which is why the total can equal the price; a different quantity
// would need its own total. The day must exist in March.
RadekSkladoveFaktury radek(int odberatel, int den, double cena, double dph = 21)
{
    RadekSkladoveFaktury r;
    r.odberatel = odberatel;
    r.datum = QDate(2024, 3, den);
    r.nazev = QStringLiteral("Šroub M8");
    r.mj = QStringLiteral("ks");
    r.mnozstvi = 1;
    r.cena = cena;
    r.celkem = cena;
    r.procento = dph;
    r.mat_sk = 1;
    return r;
}

// Returns the zero-based index of the first page holding the text, or -1. The text must equal a
// whole printed item, double spaces included; a part of one is not found.
int stranaS(const report::Document &d, const QString &text)
{
    for (int p = 0; p < d.pageCount(); ++p)
        if (d.texts(p).contains(text))
            return p;
    return -1;
}

// Answers the boxes (keeping their texts) and runs the previews: confirmed, or left by Storno.
struct Obsluha {
    QStringList hlasky;
    bool storno = false;
    int nahledu = 0;
    report::Document faktury;

    // Both handlers are global and capture this object, so it must stay in place and alive while a
    // window is being driven.
    Obsluha()
    {
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            hlasky << r.text;
            return QMessageBox::Yes;
        });
        // A dialog that is not a preview is rejected at once. The first preview has its document
        // copied while it is open; later ones are only counted. Setting nahledu back to 0 makes
        // the next run's preview count as the first again.
        ui::setDialogRunner([this](QDialog &d) {
            auto *p = qobject_cast<framework::TFUsrPrev *>(&d);
            if (!p)
                return int(QDialog::Rejected);
            if (++nahledu == 1) {
                faktury = p->document();
                if (storno)
                    p->findChild<QToolButton *>(QStringLiteral("btStorno"))->click();
            }
            // Accepted is returned after Storno too, so the run has to learn of the cancelling
            // from the button's click and not from the dialog's result.
            return int(QDialog::Accepted);
        });
    }
    // The handlers are cleared, not put back to earlier ones. Two of these objects must not
    // overlap: the end of the inner one would leave the outer one without answers.
    ~Obsluha()
    {
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
    }
};

// The order of construction matters: the base supplies stav, from which the inventory is opened,
// and the preview is declared before the form so that it exists before it and outlives it.
struct Okno : pf::Firma {
    db::Database zasoby{stav.dir_zasoby};
    framework::TFUsrPrev nahled;
    TForm15 f;

    Okno()
    {
        inventory::RidZas rid = inventory::RidZas::vychozi();
        rid.fakturace = {50, 99, 1, 9, 20, 29};
        (void)inventory::zapis_ridici_soubor_pro_zasoby(stav.dir_zasoby, rid);
        db::Database ucet(stav.dir_ucet);
        ledger::Adresa a;
        a.Cislo = 5;
        a.Radek1 = QStringLiteral("Odběratel a.s.");
        a.Psc = QStringLiteral("60200");
        a.Radek4 = QStringLiteral("Brno");
        ledger::pridej(ucet, a);
        // The first invoice of a run gets this number; the tests later read it, or its successor,
        // from Edit34.
        stav.rid_fa_s.cislo_faktury = QStringLiteral("100");
        stav.rid_fa_s.po_vystaveni_archivovat = 2;
        stav.rid_fa_s.skupiny_trzeb = {QStringLiteral("1"), QStringLiteral("9"), {}, {}, {}, {}};
        stav.rid_fa_s.ucty_trzeb = {QStringLiteral("604/001-00 000"), {}, {}, QStringLiteral("604/999-00 000"),
                                    QStringLiteral("548/001-00 000"), QStringLiteral("311/000-00")};
        stav.rid_fa_s.kod_banky = QStringLiteral("0800");
        stav.rid_fa_s.cislo_uctu = QStringLiteral("12-3456");
        stav.rid_fa_s.banka_slovy = QStringLiteral("Česká spořitelna");
        // The settings have to be complete in stav before the form is opened with it. The month
        // and the document number are typed afterwards, as a user would.
        f.otevri(stav);
        f.Edit1->setText(QStringLiteral("3"));
        f.Edit35->setText(QStringLiteral("41"));
    }

    // Two pieces at 50, so one issue makes 100 before VAT and 121 at 21 %. The returned counter is
    // the key by which cis_fa finds the movement again.
    qint64 vydej(int odberatel, double dph = 21)
    {
        inventory::Pohyb p;
        p.ucetni_obdobi = 3;
        p.pohyb = 60;
        p.datum = QDate(2024, 3, 10);
        p.mat_sk = 1;
        p.Nazev = QStringLiteral("Šroub M8");
        p.mnozstvi = -2;
        p.odberatel = odberatel;
        p.prodejni_cena_bez_DPH = 50;
        p.procento_DPH = dph;
        return inventory::pohyby().insert(zasoby, p);
    }
    double cis_fa(qint64 k)
    {
        return zasoby.scalar(QStringLiteral("SELECT cis_fa FROM Pohyby WHERE Pocitadlo = :p"), {{QStringLiteral("p"), k}})
            .toDouble();
    }
    // The journal table may not exist before the first posting; that counts as no rows instead of
    // failing the query.
    qint64 provizornich()
    {
        db::Database d(faktury());
        return d.tableExists(QStringLiteral("Uctovano")) ? d.rowCount(QStringLiteral("Uctovano")) : 0;
    }
};

} // namespace

TEST(StockInvoicePrint, LongInvoiceContinuesOnItsOwnPages)
{
    std::vector<RadekSkladoveFaktury> radky;
    // Seventy lines are enough to overflow the first page. The remainder by 28 keeps the days
    // within 1 to 28, so the dates stay valid.
    for (int i = 0; i < 70; ++i)
        radky.push_back(radek(5, 1 + i % 28, 10));
    // A second customer gives a second invoice, 101, whose first page marks where invoice 100 has
    // ended.
    radky.push_back(radek(7, 3, 20));
    NastaveniBehu n;
    n.cislovat_od = QStringLiteral("100");
    n.zaokrouhlit = Zaokrouhlit::NaKoruny;
    const BehFakturace beh = spocitej_faktury(radky, n, {});
    ZahlaviSkladoveFaktury z;
    z.texty_paty = {QStringLiteral("Děkujeme"), {}, QStringLiteral("Zapsáno v OR"), {}, {}};
    const report::Document d = faktura_skladova(beh, z)->layout();

    // Page indexes start at 0, so the page printed as "strana 2" is index 1.
    const int druha = stranaS(d, QStringLiteral("POKRAČOVÁNÍ  FAKTURY č. 100  -  strana  2"));
    ASSERT_EQ(1, druha);
    EXPECT_TRUE(d.texts(0).contains(QStringLiteral("Konec stránky 1 - pokračování na straně 2 .")));
    EXPECT_TRUE(d.texts(0).contains(QStringLiteral("FAKTURA - DAŇOVÝ  DOKLAD  č. 100")));
    EXPECT_FALSE(d.texts(1).contains(QStringLiteral("FAKTURA - DAŇOVÝ  DOKLAD  č. 100")));
    const int posledni = stranaS(d, QStringLiteral("FAKTURA - DAŇOVÝ  DOKLAD  č. 101"));
    ASSERT_GT(posledni, druha);
    // The notice of continuation belongs to page 0 alone: invoice 100 ends on its second page, and
    // invoice 101 fits on its own.
    for (int p = druha; p < d.pageCount(); ++p)
        for (const QString &t : d.texts(p))
            EXPECT_FALSE(t.startsWith(QStringLiteral("Konec stránky"))) << p;
    // 70 × 10 + 21 % = 847; invoice 101: 20 + 4,20 = 24,20 to 24 with a rounding difference.
    EXPECT_TRUE(d.texts(posledni - 1).contains(QStringLiteral("FAKTUROVÁNO  CELKEM :")));
    EXPECT_TRUE(d.texts(posledni).contains(QStringLiteral("CELKEM  K  ÚHRADĚ :")));
    EXPECT_TRUE(d.texts(posledni).contains(QStringLiteral("Zaokrouhlovací rozdíl:")));
    EXPECT_TRUE(d.texts(posledni).contains(QStringLiteral("Zapsáno v OR")));
    // The date of customer 7's only line, 3 March, printed as day and month without the year.
    EXPECT_TRUE(d.texts(posledni).contains(QStringLiteral("3.3.")));
    for (int p = 0; p < d.pageCount(); ++p)
        EXPECT_EQ(QStringList{}, report::overprints(d, p)) << p;
}

TEST(StockInvoicePrint, FooterLinesLeaveOutOnlyTheTrailingEmptyOnes)
{
    using A = std::array<QString, 5>;
    // The marker replaces an empty line only after the last filled one. In a, empty, c, empty,
    // empty the second line stays blank to hold its place and the last two become markers; with
    // only the fifth filled, nothing is replaced.
    const QString at = QStringLiteral("@");
    EXPECT_EQ((A{"a", "b", "c", "d", at}), texty_paty({"a", "b", "c", "d", ""}));
    EXPECT_EQ((A{"a", "", "c", at, at}), texty_paty({"a", "", "c", "", ""}));
    EXPECT_EQ((A{at, at, at, at, at}), texty_paty({}));
    EXPECT_EQ((A{"", "", "", "", "e"}), texty_paty({"", "", "", "", "e"}));
}

TEST(StockInvoicingForm, ConfirmedRunPostsNumbersAndKeepsTheStart)
{
    Okno o;
    // One issue for each of two customers, so the run makes two invoices and takes two numbers,
    // 100 and 101.
    const qint64 a = o.vydej(5), b = o.vydej(7);
    Obsluha obsluha;
    ASSERT_TRUE(o.f.Button2->isEnabled());
    o.f.hlavni_blok();
    EXPECT_EQ(QStringList{}, obsluha.hlasky);
    EXPECT_EQ(1, obsluha.nahledu);
    // After the run the preview window holds the posting print, so the invoices are checked on the
    // copy the runner took while they were shown.
    EXPECT_TRUE(o.nahled.document().texts(0).contains(QStringLiteral("Zúčtováno  v  měsíci  3/2024")));
    EXPECT_TRUE(obsluha.faktury.texts(0).contains(QStringLiteral("Odběratel a.s.")));
    EXPECT_EQ(100.0, o.cis_fa(a));
    EXPECT_EQ(101.0, o.cis_fa(b));
    EXPECT_EQ(6, o.provizornich()); // revenue, VAT and receivable of each invoice
    // The next start, 102, must reach both the window and the control file, or a reopened program
    // would offer used numbers again.
    EXPECT_EQ(QStringLiteral("102"), o.f.Edit34->text());
    EXPECT_EQ(QStringLiteral("102"), cti_ridici_soubor_pro_skladove_faktury(o.faktury()).value().cislo_faktury);

    // A second run finds nothing and writes nothing.
    obsluha.nahledu = 0;
    // The movements now carry their numbers, so they are no longer offered for billing. The
    // message comes instead of a preview, and the six journal rows stay as they were.
    o.f.hlavni_blok();
    EXPECT_EQ(QStringList{QStringLiteral("V souboru skladové evidence není žádná položka k fakturaci.")}, obsluha.hlasky);
    EXPECT_EQ(0, obsluha.nahledu);
    EXPECT_EQ(6, o.provizornich());
}

TEST(StockInvoicingForm, StornoAndRefusalsLeaveNothingBehind)
{
    Okno o;
    const qint64 a = o.vydej(5);
    {
        // The inner block ends this handler before the loop below installs its own.
        Obsluha obsluha;
        obsluha.storno = true;
        o.f.hlavni_blok();
        EXPECT_EQ(1, obsluha.nahledu);
    }
    // Cancelling in the preview must leave three things untouched: the movement's number, the
    // journal and the numbering start.
    EXPECT_EQ(0.0, o.cis_fa(a));
    EXPECT_EQ(0, o.provizornich());
    EXPECT_EQ(QStringLiteral("100"), o.f.Edit34->text());

    struct Pripad {
        const char *nazev;
        std::function<void(Okno &)> nastav;
        const char *zacatek;
    };
    for (const Pripad &p : std::vector<Pripad>{
             {"a line at the second reduced rate", [](Okno &o) { o.vydej(5, 10); },
              "Skladovou fakturaci nelze spustit"},
             {"a posting row without its range", [](Okno &o) { o.f.edUcet[1]->setText(QStringLiteral("604/002-00 000")); },
              "ZPRACOVÁNÍ NELZA SPUSTIT:\n\nChybné zadání na řádku 2."},
             {"no bank code", [](Okno &o) { o.f.Edit14->clear(); }, "Není zadaný kód banky."}}) {
        SCOPED_TRACE(p.nazev);
        // Each case gets a fresh company with one billable issue, so the single change made by
        // nastav is the sole cause of the refusal.
        Okno o2;
        o2.vydej(5);
        p.nastav(o2);
        Obsluha obsluha;
        o2.f.hlavni_blok();
        // No preview means the checks come before the invoices are shown. Only the beginning of
        // the message is compared, since the first case goes on to name the offending line.
        EXPECT_EQ(0, obsluha.nahledu);
        ASSERT_EQ(1, obsluha.hlasky.size());
        EXPECT_TRUE(obsluha.hlasky[0].startsWith(QString::fromUtf8(p.zacatek))) << obsluha.hlasky[0].toStdString();
        EXPECT_EQ(0, o2.provizornich());
    }
}

TEST(StockInvoicingForm, TheRefusalSaysWhatEachRowLacks)
{
    // The chart's accounts typed as a user reads them off it: "604", "604/000", "548", "311".
    Okno o;
    o.vydej(5);
    // The range is emptied while the account stays filled, so row 1 lacks both bounds and, with
    // "604", also has a malformed account; its message must list all three.
    o.f.edOd[0]->clear();
    o.f.edDo[0]->clear();
    o.f.edUcet[0]->setText(QStringLiteral("604"));
    o.f.Edit30->setText(QStringLiteral("604/000"));
    o.f.Edit31->setText(QStringLiteral("548"));
    o.f.Edit32->setText(QStringLiteral("311"));
    // Rows 2 and 3 are wholly empty, which is allowed, so they are not expected here. The marks
    // must appear while typing, before the run is started. isHidden reads the label's own state,
    // whereas isVisible would also depend on the window being shown.
    for (const char *znacka : {"lbZnacka1", "lbZnacka4", "lbZnacka5", "lbZnacka6"})
        EXPECT_FALSE(o.f.findChild<QLabel *>(QString::fromLatin1(znacka))->isHidden()) << znacka;
    Obsluha obsluha;
    o.f.hlavni_blok();
    EXPECT_EQ(0, obsluha.nahledu);
    // The whole text is compared, so the order of the rows counts too. The receivable in row 6 has
    // a shorter form, 10 characters, than the 14 of the other accounts.
    EXPECT_EQ(QStringList{QStringLiteral(
                  "ZPRACOVÁNÍ NELZA SPUSTIT:\n\n"
                  "Chybné zadání na řádku 1. Chybí mat. skupina od, mat. skupina do; účet \"604\" nemá tvar "
                  "SSS/AAA-st výk (14 znaků, např. 604/000-00 000).\n"
                  "Chybné zadání na řádku 4. Účet \"604/000\" nemá tvar SSS/AAA-st výk (14 znaků, např. 604/000-00 000).\n"
                  "Chybné zadání na řádku 5. Účet \"548\" nemá tvar SSS/AAA-st výk (14 znaků, např. 604/000-00 000).\n"
                  "Chybné zadání na řádku 6. Účet \"311\" nemá tvar SSS/AAA-st (10 znaků, např. 311/000-00).")},
              obsluha.hlasky);
    EXPECT_EQ(0, o.provizornich());

    // Typed in full, the same accounts start the run.
    o.f.edOd[0]->setText(QStringLiteral("1"));
    o.f.edDo[0]->setText(QStringLiteral("9"));
    o.f.edUcet[0]->setText(QStringLiteral("604/000-00 000"));
    o.f.Edit30->setText(QStringLiteral("604/000-00 000"));
    o.f.Edit31->setText(QStringLiteral("548/000-00 000"));
    o.f.Edit32->setText(QStringLiteral("311/000-00"));
    // Messages accumulate in the list, so the refusal has to be removed before the second attempt
    // is judged.
    obsluha.hlasky.clear();
    o.f.hlavni_blok();
    EXPECT_EQ(QStringList{}, obsluha.hlasky);
    EXPECT_EQ(1, obsluha.nahledu);
    // One invoice at one rate gives three rows: revenue, VAT and receivable.
    EXPECT_EQ(3, o.provizornich());
}

TEST(StockCancellationForm, MonthEnablesAndTheCountIsReported)
{
    Okno o;
    const qint64 a = o.vydej(5);
    // The number is set directly, without an invoicing run. No range is typed in the window, so
    // 100 has to be caught by the default bounds.
    o.zasoby.exec(QStringLiteral("UPDATE Pohyby SET cis_fa = 100"));
    TForm17 z;
    z.otevri(o.stav.dir_zasoby);
    EXPECT_FALSE(z.Button2->isEnabled());
    // Month 13 must keep the button disabled just as an empty month does.
    z.Edit1->setText(QStringLiteral("13"));
    EXPECT_FALSE(z.Button2->isEnabled());
    z.Edit1->setText(QStringLiteral("3"));
    ASSERT_TRUE(z.Button2->isEnabled());
    // The handler must be installed before the click, because the count is reported in a message
    // box.
    Obsluha obsluha;
    z.Button2->click();
    EXPECT_EQ(QStringList{QStringLiteral("Byla stornována 1 položka.")}, obsluha.hlasky);
    EXPECT_EQ(0.0, o.cis_fa(a));
}

TEST(StockInvoicePrint, LogosMoveTheTitleAndPlacesHeadTheirLines)
{
    NastaveniBehu n;
    n.cislovat_od = QStringLiteral("7");
    std::vector<RadekSkladoveFaktury> radky{radek(5, 2, 10), radek(5, 3, 10)};
    // The first line keeps place 0 and the second gets place 2, so one invoice holds a line
    // without a place and a line with one.
    radky[1].odb_misto = 2;
    const BehFakturace beh = spocitej_faktury(radky, n, {});
    struct Pripad {
        const char *nazev;
        bool sir, vys;
        double pismo;
        int obrazku;
    };
    // Only the wide logo shrinks the title, from 22 to 14. The tall one adds a picture and leaves
    // the size alone, so both together give 14 and two pictures.
    for (const Pripad &p : std::vector<Pripad>{{"no logo", false, false, 22, 0},
                                               {"wide logo", true, false, 14, 1},
                                               {"tall logo", false, true, 22, 1},
                                               {"both", true, true, 14, 2}}) {
        SCOPED_TRACE(p.nazev);
        ZahlaviSkladoveFaktury z;
        QImage obraz(40, 20, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        obraz.fill(Qt::white);
        if (p.sir)
            z.logo_sir = obraz;
        if (p.vys)
            z.logo_vys = obraz;
        // The key is the customer and the place. Place 0 has no entry and must not print a heading
        // of its own.
        z.mista.insert({5, 2}, QStringLiteral("Sklad Brno"));
        const report::Document d = faktura_skladova(beh, z)->layout();
        int obrazku = 0;
        double pismo = 0;
        for (const report::PageItem &it : d.pages.at(0).items) {
            if (it.kind == report::ItemKind::Picture)
                ++obrazku;
            // If the title is not found, pismo stays 0 and the size check below fails.
            if (it.text == QStringLiteral("FAKTURA - DAŇOVÝ  DOKLAD  č. 7"))
                pismo = it.font.size;
        }
        EXPECT_EQ(p.obrazku, obrazku);
        EXPECT_EQ(p.pismo, pismo);
        const QStringList t = d.texts(0);
        EXPECT_TRUE(t.contains(QStringLiteral("Odběrní místo 2 : Sklad Brno")));
        EXPECT_FALSE(t.contains(QStringLiteral("Odběrní místo 0 : ")));
        EXPECT_EQ(QStringList{}, report::overprints(d, 0));
    }
}

TEST(StockInvoicingForm, NumberingStartThatCannotBeKeptStopsTheRunBeforeAnyPosting)
{
    Okno o;
    const qint64 a = o.vydej(5);
    // The control file cannot be replaced: a folder stands in its place.
    const QString rid = cesta_ridiciho_souboru(o.faktury(), RidFaS::soubor());
    // The file has to go first, since mkpath cannot make a folder where a file of that name
    // stands. The result of the removal is not needed: the assertion on mkpath covers it.
    QFile::remove(rid);
    ASSERT_TRUE(QDir().mkpath(rid));
    Obsluha obsluha;
    o.f.hlavni_blok();
    // The preview was shown and confirmed, so the failure comes after it. The new start is saved
    // before the postings are written; otherwise this error would leave rows in the journal while
    // the next run began at 100 again.
    EXPECT_EQ(1, obsluha.nahledu);
    EXPECT_EQ(1, obsluha.hlasky.size());
    EXPECT_EQ(0, o.provizornich());
    EXPECT_EQ(0.0, o.cis_fa(a));
    EXPECT_EQ(QStringLiteral("100"), o.f.Edit34->text());
}
