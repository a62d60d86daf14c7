// "Zapiš hodnoty  F2" on the entry screen: the month question, the document written through
// Uloz_doklad, then the panel made ready for the next document of the same kind.
#include "livestock/movements/document_save_form.h"

#include "framework/ui/messages.h"
#include "livestock/data/movement_writer.h"
#include "livestock/movements/document_save.h"
#include "livestock/movements/entry_form.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace livestock {

namespace {

// The writer lives while the screen shows one month, so its write stamps run on from save to save.
class RelaceUlozeni : public QObject {
public:
    RelaceUlozeni(TForm14 &f, PredaniZvirat &p, PrijatyMesic &m)
        : QObject(&f), mesic(&m), ciselniky(&p.stav.ciselniky), dir(p.stav.dir_zvirata), cislo_mesice(m.zadavany_mesic),
          rok(p.stav.firma.rok), db(dir),
          zapis(db, p.stav.ciselniky, rok, m.zadavany_mesic, m.stavy, m.cisla,
                ZpravyZapisu{[](const QString &t) { ui::information(t); },
                             [](const QString &t) { return framework::dotaz(t); }})
    {
        // relace() finds the session by this name among the form's children. The form is also its
        // parent, so a session still alive goes down with the form.
        setObjectName(QStringLiteral("RelaceUlozeni"));
        f.installEventFilter(this);
    }
    // "Zpět" closes the tables: the next showing starts a new writer with its stamps from 001.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Deletion waits for the event loop because this object is still inside its own filter and
        // the line below uses it once more.
        if (watched == parent() && event->type() == QEvent::Hide)
            deleteLater();
        return QObject::eventFilter(watched, event);
    }
    // Addresses alone don't prove the month is the same, since one PrijatyMesic can be refilled.
    // When its zadavany_mesic goes from 3 to 4 the pointers still match, but the number doesn't,
    // and relace() starts a new writer.
    bool plati_pro(const PredaniZvirat &p, const PrijatyMesic &m) const
    {
        return mesic == &m && ciselniky == &p.stav.ciselniky && dir == p.stav.dir_zvirata
            && cislo_mesice == m.zadavany_mesic && rok == p.stav.firma.rok;
    }

    // Both pointers serve only for comparison in plati_pro. Members are built in the order
    // declared here: db needs dir, and zapis needs db and rok, so keep dir and rok above db and db
    // above zapis. Destruction runs backwards, so the writer goes before its database.
    const PrijatyMesic *mesic;
    const Ciselniky *ciselniky;
    QString dir;
    int cislo_mesice, rok;
    db::Database db;
    ZapisPohybu zapis;
};

RelaceUlozeni &relace(TForm14 &f, PredaniZvirat &p, PrijatyMesic &m)
{
    // The class has no Q_OBJECT, so it is looked up as a plain QObject and then narrowed with
    // dynamic_cast.
    auto *r = dynamic_cast<RelaceUlozeni *>(f.findChild<QObject *>(QStringLiteral("RelaceUlozeni"),
                                                                  Qt::FindDirectChildrenOnly));
    if (r && r->plati_pro(p, m))
        return *r;
    // The outdated session goes first, so two sessions never carry the same name under one form;
    // on null this does nothing.
    delete r;
    return *new RelaceUlozeni(f, p, m);
}

bool ponechat_datum(int panel)
{
    const QString otazka =
        QStringLiteral("Měsíc u data neodpovídá účtovanému měsíci.\r\nChcete zadané datum ponechat?");
    if (panel == 11)
        return framework::dotaz(otazka, QStringLiteral("Kontrola měsíce"));
    ui::BoxRequest r;
    r.kind = ui::BoxKind::Question;
    r.caption = QStringLiteral("Potvrzení");
    r.text = otazka;
    r.buttons = QMessageBox::Yes | QMessageBox::No;
    r.defaultButton = QMessageBox::Yes;
    return ui::showBox(r) == QMessageBox::Yes;
}

void priprav_dalsi(TForm14 &f, const PoUlozeni &po)
{
    for (const QString &n : po.vyprazdnit)
        if (auto *e = f.findChild<QLineEdit *>(n))
            e->clear();
    if (po.memo)
        if (auto *m = f.findChild<QPlainTextEdit *>(QStringLiteral("Memo1")))
            m->clear();
    // A box with a single line keeps its choice, as there is nothing else to pick for the next
    // document.
    for (const QString &n : po.kombo_vice)
        if (auto *k = f.findChild<QComboBox *>(n); k && k->count() > 1)
            k->setCurrentIndex(-1);
    for (const QString &n : po.kombo)
        if (auto *k = f.findChild<QComboBox *>(n))
            k->setCurrentIndex(-1);
    if (po.mrizka)
        if (auto *g = f.findChild<QTableWidget *>(QStringLiteral("StringGrid1"))) {
            g->clearContents();
            g->setCurrentCell(0, 0);
        }
}

void uloz(TForm14 &f)
{
    PredaniZvirat *predani = f.predani();
    PrijatyMesic *mesic = f.mesic();
    if (!predani || !mesic)
        return;
    DokladKUlozeni d;
    d.panel = f.panel();
    d.radek_pohybu = f.radek_pohybu();
    d.radek_kategorie = f.radek_kategorie();
    d.staj = f.Vybrana_staj();
    d.zadavany_mesic = f.zadavany_mesic();
    d.kc_pohybu = f.kc_pohybu();
    d.vstup = f.vstup();
    d.kontrola = f.kontrola();
    d.hlaska = [](const QString &t) { ui::information(t); };
    d.seznam = f.seznam_zvirat(d.panel);
    if (d.panel == 26)
        if (auto *s = f.findChild<QListView *>(QStringLiteral("ListBox8")); s && s->currentIndex().isValid())
            d.vybrany_radek = s->currentIndex().data().toString();

    // Answering No puts the focus into the date field and ends here, before the writer is touched.
    if (mesic_k_dotazu(d) && !ponechat_datum(d.panel)) {
        if (auto *e = f.findChild<QLineEdit *>(QString::fromLatin1(datove_pole(d.panel))))
            e->setFocus();
        return;
    }
    auto *cekejte = f.findChild<QLabel *>(QStringLiteral("lbCekejte"));
    // Uloz_doklad blocks the event loop, so the label is painted now. User input is held back,
    // otherwise a second F2 could start another save inside this one.
    if (cekejte && d.panel >= 21) {
        cekejte->show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    RelaceUlozeni &r = relace(f, *predani, *mesic);
    const io::Status s = Uloz_doklad(r.zapis, r.db, predani->stav.ciselniky, d);
    if (cekejte)
        cekejte->hide();
    f.Zobrazit_vychozi_hodnoty();
    if (!s) {
        // Nothing of the document stays: the fields are kept for a correction.
        ui::warning(s.error());
        f.obnov_seznam();
        return;
    }
    const PoUlozeni po = po_ulozeni(d.panel);
    // Only a successful save gets here, so the reread numbers include the animals just written and
    // the next check can report them as already existing.
    if (po.cisla)
        obnov_cisla_v_pouziti(r.db, mesic->cisla);
    priprav_dalsi(f, po);
    f.obnov_seznam();
    // Without a named field the focus goes to the panel's animal list. Panels to 26 subtract 18
    // (22 gives ListBox4, 26 gives ListBox8), 27 to 29 subtract 17 (27 gives ListBox10) and 30
    // takes ListBox13. ListBox9 is left out because it shows the findings.
    if (!po.fokus.isEmpty()) {
        if (auto *e = f.findChild<QLineEdit *>(po.fokus))
            e->setFocus();
    } else if (auto *s = f.findChild<QListView *>(
                   QStringLiteral("ListBox%1").arg(d.panel <= 26 ? d.panel - 18 : d.panel == 30 ? 13 : d.panel - 17))) {
        if (d.panel == 26 && s->model())
            s->setCurrentIndex(s->model()->index(0, 0));
        s->setFocus();
    }
}

} // namespace

void registrujUlozeniDokladu()
{
    registrujZapisPohybu(uloz);
}

} // namespace livestock
