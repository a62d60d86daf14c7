/*
 * Builds a small dialog with one name field, where saving and cancelling merely close it as
 * accepted or rejected. Nothing is stored here: the caller has to read scNazev after acceptance.
 */
#include "ledger/registers/tfstrdet.h"

#include "framework/forms/tkledit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

TFStrDet::TFStrDet(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FStrDet"));
    setWindowTitle(QStringLiteral("Středisko"));
    scNazev = new framework::TklEdit(this);
    scNazev->setObjectName(QStringLiteral("scNazev"));
    scNazev->setMaxLength(20);
    auto *ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    ulozit->setObjectName(QStringLiteral("btUlozit"));
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("btStorno"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Název"), this));
    layout->addWidget(scNazev);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ulozit);
    tlacitka->addWidget(storno);
    layout->addLayout(tlacitka);

    auto *acUlozit = new QAction(QStringLiteral("Uložit"), this);
    acUlozit->setObjectName(QStringLiteral("acUlozit"));
    acUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The action is in no menu and on no button, so adding it to the dialog is what makes Ctrl+S
    // work. It ends in the same accept as the button.
    addAction(acUlozit);
    connect(acUlozit, &QAction::triggered, this, &QDialog::accept);
    connect(ulozit, &QPushButton::clicked, this, &QDialog::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace ledger
