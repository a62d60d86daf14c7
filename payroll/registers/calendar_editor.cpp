/*
 * Edits one work calendar, a month at a time. load() copies the calendar into p_fond, which holds
 * all twelve months while the window is open; the day edits are a view of the month given by rok
 * and mesic, redrawn by zobraz_mesic(). Leaving an edit writes its text back to p_fond, and Enter
 * may also copy the last changed value into the following day. Accepting the window only closes
 * it: nothing is stored here, and the caller takes the result from collect(). load() must
 * therefore come before each use.
 */
#include "payroll/registers/calendar_editor.h"

#include "framework/base/calendar.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/edittypes.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {
// Compared as text, so a day counts as unfilled only when its edit reads exactly this.
const QString kNula = QStringLiteral("0:00");
// Light blue for Saturday and Sunday, light red for public holidays.
const QColor kVikend{0x6F, 0xB1, 0xF4};
const QColor kSvatek{0xFF, 0x80, 0x80};

// Monday comes first because the index is QDate::dayOfWeek() - 1, which runs from 0 to 6 for a
// valid date.
const char *const kDny[] = {"Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota", "Neděle"};

// Works on a copy of the widget's palette, so the roles other than the given one keep their
// colours.
void obarvi(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}
} // namespace

TFRpdDet::TFRpdDet(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FRpdDet"));
    setWindowTitle(QStringLiteral("Pracovní kalendář"));
    edNazev = new framework::TklEdit(this);
    edNazev->setObjectName(QStringLiteral("edNazev"));
    edNazev->setMaxLength(50);
    edRok = new framework::TklEdit(this);
    edRok->setObjectName(QStringLiteral("edRok"));
    framework::filtrujCelaCisla(edRok, 4);
    lbMesice = new QListWidget(this);
    lbMesice->setObjectName(QStringLiteral("lbMesice"));
    for (int m = 1; m <= 12; ++m)
        lbMesice->addItem(mesic_slovy(m));

    auto *hlava = new QGridLayout;
    hlava->addWidget(new QLabel(QStringLiteral("Název"), this), 0, 0);
    hlava->addWidget(edNazev, 0, 1);
    hlava->addWidget(new QLabel(QStringLiteral("Rok"), this), 1, 0);
    hlava->addWidget(edRok, 1, 1, Qt::AlignLeft);

    auto *dny = new QGridLayout;
    dny->setVerticalSpacing(1);
    dny->addWidget(new QLabel(QStringLiteral("Denní fondy pracovní doby [hodin : minut]"), this), 0, 0, 1, 6);
    // The tab chain runs from the month list through the day edits in order. Enter follows the
    // same chain, since keyPressEvent() moves the focus to the next widget in it.
    QWidget *predchozi = lbMesice;
    for (int d = 1; d <= kDnuFondu; ++d) {
        const auto i = std::size_t(d - 1);
        auto *cislo = new QLabel(QStringLiteral("%1.").arg(d), this);
        lbDen[i] = new QLabel(this);
        lbDen[i]->setObjectName(QStringLiteral("lbDen%1").arg(d));
        lbDen[i]->setAutoFillBackground(true);
        lbDen[i]->setMinimumWidth(70);
        edFond[i] = new framework::TklEdit(this);
        edFond[i]->setObjectName(QStringLiteral("edFond%1").arg(d));
        edFond[i]->setEditType(framework::etPeriod);
        edFond[i]->setMaxLength(5);
        edFond[i]->setFixedWidth(50);
        // Lets eventFilter() see Enter before the edit handles it.
        edFond[i]->installEventFilter(this);
        // Two blocks of up to 16 days, three grid columns each, below the caption in row 0. Day 16
        // gives column 0, row 16; day 17 gives 16 / 16 * 3 = 3, row 1; day 31 gives column 3, row
        // 15.
        const int sloupec = (d - 1) / 16 * 3;
        const int radek = (d - 1) % 16 + 1;
        dny->addWidget(cislo, radek, sloupec);
        dny->addWidget(lbDen[i], radek, sloupec + 1);
        dny->addWidget(edFond[i], radek, sloupec + 2);
        setTabOrder(predchozi, edFond[i]);
        predchozi = edFond[i];
        // textChanged also follows setText(), so the red of a zero fund stays right when a month
        // is shown or a day is filled from the previous one.
        connect(edFond[i], &QLineEdit::textChanged, this, [this, i](const QString &t) {
            posledni_hodnota = t;
            obarvi(edFond[i], QPalette::Text, t == kNula ? QColor(Qt::red) : palette().color(QPalette::Text));
        });
        connect(edFond[i], &QLineEdit::editingFinished, this, [this, d] { uloz_den(d); });
    }

    lbRok = new QLabel(this);
    lbRok->setObjectName(QStringLiteral("lbRok"));
    lbMes = new QLabel(this);
    lbMes->setObjectName(QStringLiteral("lbMes"));
    auto *soucty = new QHBoxLayout;
    soucty->addWidget(new QLabel(QStringLiteral("Součet hodin:"), this));
    soucty->addWidget(new QLabel(QStringLiteral("Rok"), this));
    soucty->addWidget(lbRok);
    soucty->addWidget(new QLabel(QStringLiteral("Měs"), this));
    soucty->addWidget(lbMes);
    soucty->addStretch();

    cbVkladat = new QCheckBox(QStringLiteral("Po Enteru vkládat do následujícího dne naposledy upravovanou hodnotu fondu"), this);
    cbVkladat->setObjectName(QStringLiteral("cbVkladat"));
    cbVkladat->setChecked(true);
    cbSoboty = new QCheckBox(QStringLiteral("Přepisovat soboty, neděle a svátky"), this);
    cbSoboty->setObjectName(QStringLiteral("cbSoboty"));
    cbVyplnene = new QCheckBox(QStringLiteral("Přepisovat vyplněné pole"), this);
    cbVyplnene->setObjectName(QStringLiteral("cbVyplnene"));

    auto *stred = new QHBoxLayout;
    stred->addWidget(lbMesice);
    stred->addLayout(dny, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(hlava);
    layout->addLayout(stred);
    layout->addLayout(soucty);
    layout->addWidget(cbVkladat);
    layout->addWidget(cbSoboty);
    layout->addWidget(cbVyplnene);
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));
    setTabOrder(edNazev, edRok);
    setTabOrder(edRok, lbMesice);

    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(cbVkladat, &QCheckBox::toggled, this, [this](bool on) {
        cbSoboty->setVisible(on);
        cbVyplnene->setVisible(on);
    });
    connect(lbMesice, &QListWidget::currentRowChanged, this, [this](int r) {
        // Without a current row mesic would become 0 and p_fond would be indexed before its start.
        if (r < 0)
            return;
        mesic = r + 1;
        zobraz_mesic();
    });
    // An empty or unreadable year keeps the last valid one on display. While 2025 is being typed,
    // the month is redrawn for 2, 20, 202 and 2025 in turn; p_fond is not changed by that.
    connect(edRok, &QLineEdit::textChanged, this, [this](const QString &t) {
        bool ok = false;
        const int r = t.toInt(&ok);
        if (!ok)
            return;
        rok = r;
        zobraz_mesic();
    });
}

void TFRpdDet::load(const QString &titulek, const Kalendar &k, int m)
{
    setResult(QDialog::Rejected); // a window kept for the run starts each use undecided
    framework::vzhled(this);
    setWindowTitle(titulek);
    m_kalendar = k;
    p_fond = k.fondy;
    rok = k.rok;
    mesic = std::clamp(m, 1, 12);
    edNazev->setText(k.nazev);
    {
        // Unblocked, the year and month handlers would each redraw the month; the single
        // zobraz_mesic() below does it once both are set.
        const QSignalBlocker b(edRok);
        edRok->setText(QString::number(k.rok));
    }
    {
        const QSignalBlocker b(lbMesice);
        lbMesice->setCurrentRow(mesic - 1);
    }
    zobraz_mesic();
    edNazev->setFocus();
}

bool TFRpdDet::existuje(int den) const
{
    return QDate(rok, mesic, den).isValid();
}

bool TFRpdDet::je_volno(int den) const
{
    const QDate datum(rok, mesic, den);
    return datum.isValid() && (datum.dayOfWeek() >= 6 || framework::je_svatek(datum));
}

// Days the month lacks show 0:00 in a disabled edit, but their entries in p_fond stay as they
// were. If the year goes from 2024 to 2023 and back, 29 February shows its former fund again.
void TFRpdDet::zobraz_mesic()
{
    for (int d = 1; d <= kDnuFondu; ++d) {
        const auto i = std::size_t(d - 1);
        const QDate datum(rok, mesic, d);
        QColor pozadi = palette().color(QPalette::Window);
        if (!datum.isValid()) {
            lbDen[i]->setText(QStringLiteral("======"));
            obarvi(lbDen[i], QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
            edFond[i]->setEnabled(false);
            edFond[i]->setText(kNula);
        } else {
            lbDen[i]->setText(QString::fromUtf8(kDny[datum.dayOfWeek() - 1]));
            obarvi(lbDen[i], QPalette::WindowText, palette().color(QPalette::WindowText));
            if (datum.dayOfWeek() >= 6)
                pozadi = kVikend;
            // Tested after the weekend, so a holiday that falls on a Saturday or Sunday gets the
            // holiday colour.
            if (framework::je_svatek(datum))
                pozadi = kSvatek;
            edFond[i]->setEnabled(true);
            edFond[i]->setText(p_fond[std::size_t(mesic - 1)][i]);
        }
        obarvi(lbDen[i], QPalette::Window, pozadi);
    }
    prepocitej_soucty();
}

void TFRpdDet::prepocitej_soucty()
{
    int rokMinut = 0;
    for (const DnyFondu &m : p_fond)
        for (const QString &d : m)
            rokMinut += minuty_dne(d);
    int mesicMinut = 0;
    for (const QString &d : p_fond[std::size_t(mesic - 1)])
        mesicMinut += minuty_dne(d);
    lbRok->setText(hodiny_minuty(rokMinut));
    lbMes->setText(hodiny_minuty(mesicMinut));
}

// A disabled edit holds only the 0:00 displayed for a missing day, which must not replace the
// entry in p_fond.
void TFRpdDet::uloz_den(int den)
{
    const auto i = std::size_t(den - 1);
    if (!edFond[i]->isEnabled())
        return;
    p_fond[std::size_t(mesic - 1)][i] = edFond[i]->text();
    prepocitej_soucty();
}

// den is 1-based, so index den is already the next day: from day 5, edFond[5] is day 6. It stops
// after day 31 and at a disabled edit, such as 29 February 2023. A free day is left alone unless
// cbSoboty is checked, a day other than 0:00 unless cbVyplnene is. A value refused there is not
// lost: 8:00 typed on Friday survives Enter on Saturday and Sunday and reaches an unfilled working
// Monday, if no day edit changes in between.
void TFRpdDet::vloz_do_dalsiho(int den)
{
    if (den >= kDnuFondu || !edFond[std::size_t(den)]->isEnabled())
        return;
    const int dalsi = den + 1;
    if (je_volno(dalsi) && !cbSoboty->isChecked())
        return;
    if (edFond[std::size_t(den)]->text() != kNula && !cbVyplnene->isChecked())
        return;
    // Copied first because setText() fires textChanged, whose handler assigns posledni_hodnota
    // while it would still be the argument.
    const QString hodnota = posledni_hodnota;
    edFond[std::size_t(den)]->setText(hodnota);
    // setText() does not emit editingFinished, so uloz_den() will not store this day.
    p_fond[std::size_t(mesic - 1)][std::size_t(den)] = hodnota;
    prepocitej_soucty();
}

// The event goes on to the base class, which does not swallow the key, so the edit still receives
// Enter after the next day has been filled.
bool TFRpdDet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && framework::jeEnter(event) && cbVkladat->isChecked()) {
        for (int d = 1; d <= kDnuFondu; ++d)
            if (watched == edFond[std::size_t(d - 1)])
                vloz_do_dalsiho(d);
    }
    return QDialog::eventFilter(watched, event);
}

// Enter walks through the fields instead of reaching QDialog, which would click the default button
// if there is one.
void TFRpdDet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextPrevChild(true);
        return;
    }
    QDialog::keyPressEvent(event);
}

Kalendar TFRpdDet::collect() const
{
    // Pocitadlo and Typ are not editable here and come through from load(), so an edited calendar
    // keeps its identity.
    Kalendar k = m_kalendar;
    k.nazev = edNazev->text().trimmed();
    k.rok = edRok->text().trimmed().toInt();
    k.fondy = p_fond;
    // The edit being typed in may not have been left yet.
    for (int d = 1; d <= kDnuFondu; ++d) {
        const auto i = std::size_t(d - 1);
        if (edFond[i]->isEnabled())
            k.fondy[std::size_t(mesic - 1)][i] = framework::edit::checkOnExit(framework::etPeriod, edFond[i]->text(),
                                                                              io::Clock::now()).text;
    }
    // Judged by the year being saved: a calendar moved from 2024 to 2023 loses its 29 February
    // fund here, although p_fond still has it.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kDnuFondu; ++d)
            if (!QDate(k.rok, m, d).isValid())
                k.fondy[std::size_t(m - 1)][std::size_t(d - 1)] = kNula;
    return k;
}

// kontrola_kalendare() tests the name before the year and the focus follows the same order, so it
// lands on the field named in the message. The window stays open until both are filled.
void TFRpdDet::acUlozitExecute()
{
    const QString chyba = kontrola_kalendare(edNazev->text(), edRok->text());
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        (edNazev->text().trimmed().isEmpty() ? edNazev : edRok)->setFocus();
        return;
    }
    accept();
}

} // namespace payroll
