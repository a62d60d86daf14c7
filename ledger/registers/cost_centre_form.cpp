/*
 * A dialog with one field for a cost centre's name, at most 20 characters; it neither loads nor
 * saves, so the code that opens it fills scNazev and reads it back.
 */
#include "ledger/registers/cost_centre_form.h"

#include "framework/forms/list_window.h"
#include "framework/forms/tkledit.h"

#include <QLabel>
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

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Název"), this));
    layout->addWidget(scNazev);
    layout->addLayout(framework::radekUlozitStorno(this, {QKeySequence(Qt::CTRL | Qt::Key_S)}));
}

} // namespace ledger
