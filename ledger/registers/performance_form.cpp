/*
 * Edits one performance in a dialog. The caller fills the boxes with load, runs the dialog and,
 * once it is accepted, reads the values with collect; nothing is written to the database here.
 * Saving checks the interval first, then sorts the centres in the boxes themselves, so collect
 * already sees them in stored order. Escape and the Storno button share one action that rejects
 * the dialog.
 */
#include "ledger/registers/performance_form.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace ledger {

namespace {
// Centres are zero or higher, and everything else becomes -1, the empty slot: " 7 " gives 7, while
// an empty box, a lone "-" and "-5" give -1. The ok flag is needed because toInt returns 0 on
// failure, which would read as centre 0.
int strediskoZTextu(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok && v >= 0 ? v : -1;
}
} // namespace

TForm6::TForm6(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Povolený výkon"));

    const QString cislice = QStringLiteral("[0-9]*");
    // The minus sign is allowed because load shows an empty slot as -1, and the width of two
    // characters just fits it.
    const QString stredisko = QStringLiteral("-?[0-9]*");
    scVykon = cisloveEdit(QStringLiteral("scVykon"), 3, cislice);
    scText = new framework::TklEdit(this);
    scText->setObjectName(QStringLiteral("scText"));
    scText->setMaxLength(30);
    for (int i = 0; i < 10; ++i)
        scSt[size_t(i)] = cisloveEdit(QStringLiteral("scSt%1").arg(i + 1), 2, stredisko);
    scStOd = cisloveEdit(QStringLiteral("scStOd"), 2, stredisko);
    scStDo = cisloveEdit(QStringLiteral("scStDo"), 2, stredisko);
    auto *ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    ulozit->setObjectName(QStringLiteral("btUlozit"));
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("btStorno"));

    auto *hlava = new QGridLayout;
    hlava->addWidget(new QLabel(QStringLiteral("Výkon"), this), 0, 0);
    hlava->addWidget(scVykon, 0, 1, Qt::AlignLeft);
    hlava->addWidget(new QLabel(QStringLiteral("Název"), this), 1, 0);
    hlava->addWidget(scText, 1, 1);
    auto *strediska = new QGroupBox(QStringLiteral("Povoleb pro střediska"), this);
    auto *stLayout = new QHBoxLayout(strediska);
    for (auto *e : scSt)
        stLayout->addWidget(e);
    auto *interval = new QGroupBox(QStringLiteral("nebo intervalem od-do"), this);
    auto *intLayout = new QHBoxLayout(interval);
    intLayout->addWidget(scStOd);
    intLayout->addWidget(scStDo);
    intLayout->addStretch();
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ulozit);
    tlacitka->addWidget(storno);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(hlava);
    layout->addWidget(strediska);
    layout->addWidget(interval);
    layout->addLayout(tlacitka);

    auto *acStorno = new QAction(QStringLiteral("Storno"), this);
    acStorno->setObjectName(QStringLiteral("acStorno"));
    acStorno->setShortcut(Qt::Key_Escape);
    addAction(acStorno);
    connect(ulozit, &QPushButton::clicked, this, [this] { btUlozitClick(); });
    connect(storno, &QPushButton::clicked, acStorno, &QAction::trigger);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
}

framework::TklEdit *TForm6::cisloveEdit(const QString &name, int delka, const QString &vzor)
{
    auto *e = new framework::TklEdit(this);
    e->setObjectName(name);
    e->setMaxLength(delka);
    // Both patterns also match an empty text, so a box may be cleared while typing. The validator
    // belongs to its edit and is deleted with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
    e->setMaximumWidth(delka * 14 + 12);
    return e;
}

void TForm6::load(const PovolenyVykon &v)
{
    framework::vzhled(this);
    scVykon->setText(QString::number(v.vykon));
    scText->setText(v.text);
    for (int i = 0; i < 10; ++i)
        scSt[size_t(i)]->setText(QString::number(v.st[size_t(i)]));
    scStOd->setText(QString::number(v.stod));
    scStDo->setText(QString::number(v.stdo));
    // The number is focused and selected, so the first key typed replaces it.
    scVykon->setFocus();
    scVykon->selectAll();
}

// The record key is not filled in, since no box holds it. A caller changing an existing
// performance must set pocitadlo itself before zapis_vykon. An empty number box gives performance
// 0.
PovolenyVykon TForm6::collect() const
{
    PovolenyVykon v;
    v.vykon = scVykon->text().trimmed().toInt();
    v.text = scText->text();
    for (int i = 0; i < 10; ++i)
        v.st[size_t(i)] = strediskoZTextu(scSt[size_t(i)]->text());
    v.stod = strediskoZTextu(scStOd->text());
    v.stdo = strediskoZTextu(scStDo->text());
    return v;
}

// Works on the boxes, not on a record: the texts are read, sorted and written back. Boxes holding
// 7, nothing, 3 and 7 with the rest empty end up as 3, 7 and then -1 in the other eight.
void TForm6::tridit()
{
    Sloty st;
    for (int i = 0; i < 10; ++i)
        st[size_t(i)] = strediskoZTextu(scSt[size_t(i)]->text());
    st = serad_strediska(st);
    for (int i = 0; i < 10; ++i)
        scSt[size_t(i)]->setText(QString::number(st[size_t(i)]));
}

void TForm6::btUlozitClick()
{
    // On failure the dialog stays open with the texts as typed and the focus on the start of the
    // interval. Sorting waits until the check has passed.
    const io::Status s = kontrola_intervalu(scStOd->text(), scStDo->text());
    if (!s) {
        ui::information(s.error());
        scStOd->setFocus();
        return;
    }
    tridit();
    accept();
}

} // namespace ledger
