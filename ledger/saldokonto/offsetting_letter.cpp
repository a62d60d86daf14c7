/*
 * Lays out a printed letter proposing to offset invoices and runs the form that supplies its
 * wording. The caller hands over the letter data through nastav, which also loads the ten stored
 * sentences when needed. Printing then merges those sentences and the place line into a copy of
 * the data, builds the report from it, previews it and writes the sentences back. The ten texts
 * are shared by position: the first five open the letter and the last five close it, in the form
 * and on paper alike.
 */
#include "ledger/saldokonto/offsetting_letter.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/saldokonto/letter_print.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace ledger::saldokonto {

namespace {
// The letter is placed in report pixels, 17 to a line.
double mm(double px)
{
    return px / report::kPxPerMm;
}
constexpr double kRadek = 17;
} // namespace

QString souborZapoctu()
{
    return QStringLiteral("zapocet.idx");
}

TForm89::TForm89(const DopisZapoctu &d) : m_report(std::make_unique<report::Report>(QStringLiteral("QuickRep1")))
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form89"));
    r.setTitle(QStringLiteral("zápočet"));
    const double w = r.page().printableWidth();
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    const int delsi = int(std::max(d.pohledavky.size(), d.zavazky.size()));
    // Height taken by the longer list in pixels: its rows plus the dashed line and the total. With
    // 3 and 1 invoices it is 17 * 5 = 85, so the longer total stands at 381 + 85 = 466 and the
    // difference line at 418 + 85 = 503. Whatever follows the lists must add it, or long lists
    // would run into it.
    const double posun = kRadek * (delsi + 2);
    report::Band &b = r.title(mm(620 + posun));
    // Takes x and width in millimetres but y in report pixels; mixing them up shifts the item
    // without any error.
    const auto text = [&](double x, double ypx, double sirka, const QString &t) -> report::Item & {
        return b.text(x, mm(ypx), sirka, mm(kRadek), t).family(mono).sized(9);
    };

    for (int s = 0; s < 2; ++s) {
        const double x = s == 0 ? 0 : w / 2 + 5;
        const AdresaDopisu &a = s == 0 ? d.odesilatel : d.adresat;
        b.box(x, mm(20), w / 2 - 5, mm(6 * kRadek));
        text(x + 2, 25, w / 2 - 9, s == 0 ? QStringLiteral("O D E S I L A T E L") : QStringLiteral("A D R E S Á T")).bold();
        for (int i = 0; i < 4; ++i)
            text(x + 2, 25 + kRadek * (i + 1), w / 2 - 9, a[size_t(i)]);
    }
    text(0, 200, w, QStringLiteral("Věc:  NÁVRH  ZÁPOČTU  ZÁVAZKŮ  A  POHLEDÁVEK")).bold();
    for (int i = 0; i < 5; ++i)
        text(0, 240 + kRadek * i, w, d.texty[size_t(i)]);

    for (int s = 0; s < 2; ++s) {
        const double x = s == 0 ? 0 : w / 2 + 5;
        const std::vector<FakturaZapoctu> &faktury = s == 0 ? d.pohledavky : d.zavazky;
        // Starts anew for each side, so the totals of unequal lists stand at different heights:
        // 466 and 432 for 3 and 1 invoices.
        double y = 381;
        text(x, y, w / 2 - 5, s == 0 ? QStringLiteral("NAŠE  POHLEDÁVKY  U  VÁS") : QStringLiteral("NAŠE  ZÁVAZKY  VŮČI  VÁM")).bold();
        for (const FakturaZapoctu &f : faktury)
            text(x, y += kRadek, w / 2 - 5, radek_dopisu(f)).named(QStringLiteral("Radek"));
        text(x, y += kRadek, w / 2 - 5, QString(39, QLatin1Char('-')));
        text(x, y += kRadek, w / 2 - 5, QStringLiteral("S o u č e t :") + QString(8, QLatin1Char(' '))
                                            + (s == 0 ? d.soucetPohledavek : d.soucetZavazku));
    }
    text(0, 418 + posun, w, rozdil_zapoctu(d.vlevo, d.vpravo)).center().bold();
    const double zaver[] = {444, 464, 484, 504, 524};
    for (int i = 0; i < 5; ++i)
        text(0, zaver[i] + posun, w, d.texty[size_t(5 + i)]);
    text(0, 571 + posun, w, d.misto);
}

TForm88::TForm88(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form88"));
    auto *l = new QGridLayout(this);
    int r = 0;
    l->addWidget(new QLabel(QStringLiteral("Uvozující text"), this), r++, 0, 1, 2);
    for (int i = 0; i < 10; ++i) {
        if (i == 5)
            l->addWidget(new QLabel(QStringLiteral("Ukončující text"), this), r++, 0, 1, 2);
        m_texty[i] = new framework::TklEdit(this);
        m_texty[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        m_texty[i]->setMaxLength(70);
        l->addWidget(m_texty[i], r++, 0, 1, 2);
    }
    Edit11 = new framework::TklEdit(this);
    Edit11->setObjectName(QStringLiteral("Edit11"));
    Edit11->setMaxLength(30);
    l->addWidget(new QLabel(QStringLiteral("V ... dne ..."), this), r, 0);
    l->addWidget(Edit11, r++, 1);
    btTisk = new QPushButton(QStringLiteral("Tisk"), this);
    btTisk->setObjectName(QStringLiteral("btTisk"));
    btZpet = new QPushButton(QStringLiteral("Zpět"), this);
    btZpet->setObjectName(QStringLiteral("btZpet"));
    // An auto-default button in a dialog would be pressed by Enter, which here has to move to the
    // next field.
    btTisk->setAutoDefault(false);
    btZpet->setAutoDefault(false);
    l->addWidget(btTisk, r, 0);
    l->addWidget(btZpet, r, 1);

    // Has to come after Edit11 is created, because only the edits that exist by now are found.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(btTisk, &QPushButton::clicked, this, [this] { framework::guarded([this] { btTiskClick(); }); });
}

TForm88::~TForm88() = default;

void TForm88::nastav(const framework::Firma &firma, const DopisZapoctu &dopis)
{
    // Replaced even when the texts are kept, so a second letter for the same company prints its
    // own invoices under the wording already in the fields.
    m_dopis = dopis;
    if (firma == m_firma && m_textyPlatne)
        return;
    m_firma = firma;
    const io::Result<TextyDopisu> t = cti_texty(firma.ucet(), souborZapoctu(), vychoziTexty());
    // Remembers whether the read succeeded. After a failure the next call reads again even for the
    // same company, and printing leaves the file alone.
    m_textyPlatne = t.ok();
    textyDoPoli(m_texty, t);
}

void TForm88::btTiskClick()
{
    if (Edit11->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Nezadali jste udaj \"V Praze dne ...\""));
        Edit11->setFocus();
        return;
    }
    // Works on a copy, so m_dopis stays as nastav received it.
    DopisZapoctu d = m_dopis;
    d.texty = textyZPoli(m_texty);
    d.misto = Edit11->text();
    auto tisk = std::make_unique<TForm89>(d);
    tisk->report().preview();
    // Stored only after the preview call returns; the letter held until then is released here.
    m_tisk = std::move(tisk);
    if (m_textyPlatne)
        if (const io::Status s = zapis_texty(m_firma.ucet(), souborZapoctu(), d.texty); !s)
            ui::error(s.error());
    // Closes the form even if saving the texts failed, since the letter has been previewed by
    // then.
    accept();
}

void TForm88::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Text dopisu pro zápočet - ") + m_firma.hlavicka);
    QDialog::showEvent(e);
    Edit11->setFocus();
}

} // namespace ledger::saldokonto
