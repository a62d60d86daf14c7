#pragma once
// Options and run of the cash book (Form189, "Pokladní kniha").
#include "framework/base/company_context.h"
#include "ledger/books/dialog_parts.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace ledger::books {

class TiskPokladny;

class TForm189 : public QDialog {
    Q_OBJECT
public:
    // The company the dialog works on; kept windows hear of another one.
    void nastavFirmu(const framework::Firma &firma) { m_firma = firma; }
    explicit TForm189(QWidget *parent = nullptr);
    ~TForm189() override;

    void hlavni_blok();

    int obdobi_zpracovani_cislem = 0;
    int obdobi_do_cislem = 0;
    int analytika = -1;

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override;

private:
    framework::Firma m_firma;
    void zmenaMesice(bool prvni);

    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *Button1;
    QWidget *Panel2;
    std::unique_ptr<PanelPrubehu> m_prubeh;
    bool m_ukazano = false;
    std::unique_ptr<TiskPokladny> m_tisk;
};

} // namespace ledger::books
