#include "livestock/movements/state_views_form.h"

#include "framework/forms/look.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace livestock {

namespace {

// Header texts over the columns, a fixed-pitch list and "Zpět" on Esc.
QListWidget *sestav(QDialog *okno, const QStringList &hlavicka)
{
    auto *pnHlavicka = new QWidget(okno);
    pnHlavicka->setObjectName(QStringLiteral("Panel1"));
    auto *h = new QHBoxLayout(pnHlavicka);
    for (const QString &t : hlavicka)
        h->addWidget(new QLabel(t, pnHlavicka));
    auto *seznam = new QListWidget(okno);
    seznam->setObjectName(QStringLiteral("ListBox1"));
    seznam->setFocusPolicy(Qt::NoFocus);
    QFont pismo(QStringLiteral("Courier New"));
    pismo.setStyleHint(QFont::Monospace);
    seznam->setFont(pismo);
    auto *l = new QVBoxLayout(okno);
    l->addWidget(pnHlavicka);
    l->addWidget(seznam, 1);
    okno->resize(760, 420);
    return seznam;
}

QAction *zpet(QDialog *okno)
{
    auto *a = new QAction(QStringLiteral("Zpět"), okno);
    a->setObjectName(QStringLiteral("acZpet"));
    a->setShortcut(QKeySequence(Qt::Key_Escape));
    okno->addAction(a);
    return a;
}

} // namespace

TForm15::TForm15(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Zobrazení stavů podle skupin zvířat"));
    ListBox1 = sestav(this, {QStringLiteral("Skupina zvířat"), QStringLiteral("Kusy"), QStringLiteral("Kilogramy"),
                             QStringLiteral("Kč")});
    connect(zpet(this), &QAction::triggered, this, &TForm15::acZpetExecute);
}

void TForm15::zobraz(const QStringList &radky)
{
    ListBox1->clear();
    ListBox1->addItems(radky);
    FormShow();
    ui::execDialog(*this);
}

void TForm15::FormShow()
{
    framework::vzhled(this);
}

TForm16::TForm16(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Zobrazení stavů podle kategorií zvířat"));
    ListBox1 = sestav(this, {QStringLiteral("kategorie zvířat"), QStringLiteral("stáj"), QStringLiteral("kusy"),
                             QStringLiteral("kilogramy"), QStringLiteral("Kč")});
    connect(zpet(this), &QAction::triggered, this, &TForm16::acZpetExecute);
}

void TForm16::zobraz(const QStringList &radky)
{
    ListBox1->clear();
    ListBox1->addItems(radky);
    FormShow();
    ui::execDialog(*this);
}

void TForm16::FormShow()
{
    framework::vzhled(this);
}

} // namespace livestock
