#pragma once
// Picking a correspondence template by number (or from the register) and copying it into the
// lines of the document being entered.
#include "framework/base/company_context.h"
#include "ledger/posting/document.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ledger {

class TForm110;

class TForm83 : public QDialog {
    Q_OBJECT
public:
    explicit TForm83(QWidget *parent = nullptr);

    // The document the template goes into; the dialog is accepted once a template was copied.
    void otevri(const framework::Firma &firma, Doklad *doklad);
    void btDosaditClick();
    void btProhlizetClick();
    TForm110 *registr();

    QLineEdit *Edit1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void dosad(int cislo);

    framework::Firma m_firma;
    Doklad *m_doklad = nullptr;
    QPushButton *btDosadit, *btProhlizet, *btZpet;
    TForm110 *m_registr = nullptr;
};

} // namespace ledger
