#pragma once
// Options and run of the general-ledger book and the trial balance (Form26).
#include "framework/base/company_context.h"
#include "ledger/books/dialog_parts.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace ledger::books {

class TiskKnihy;
class TiskPredvahy;

class TForm26 : public QDialog {
    Q_OBJECT
public:
    // The company the dialog works on; kept windows hear of another one.
    void nastavFirmu(const framework::Firma &firma) { m_firma = firma; }
    explicit TForm26(QWidget *parent = nullptr);
    ~TForm26() override;

    // The main menu's "Obratová předvaha": the trial-balance panel only, its first month focused.
    void ukazPredvahu();

    // Runs the variant (1, 2 book; 3 to 6 trial balance) with the panel's fields.
    void hlavni_blok(int verze);

    int verze() const { return m_verze; }
    int obdobi_zpracovani_cislem = 0;
    int obdobi_do_cislem = 0;
    int ucet = 1;
    int ucet_do = 999;

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override;

private:
    framework::Firma m_firma;
    void zmenaMesice(QLineEdit *od, QLineEdit *do_, bool prvni);
    void kniha(const framework::Firma &f);
    void predvaha(const framework::Firma &f);

    QWidget *Panel1, *Panel4, *Panel9, *Panel2;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
    std::unique_ptr<PanelPrubehu> m_prubeh;
    int m_verze = 1;
    bool m_ukazano = false;
    std::unique_ptr<TiskKnihy> m_kniha;
    std::unique_ptr<TiskPredvahy> m_predvaha;
};

} // namespace ledger::books
