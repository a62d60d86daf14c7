#pragma once
// "Bankovní příkazy": the books taking part, the payment run into the item form, the cancelling
// of one day's payments and the recapitulation of what has been paid.
#include "framework/base/company_context.h"
#include "invoicing/bankorders/payment_run.h"
#include "invoicing/data/control_records.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace invoicing {

class TForm24;
class TForm30;

class TForm23 : public QDialog {
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);
    ~TForm23() override;

    // Shows the record's book flags; "Zpět" copies the boxes back into it, any other way of
    // closing leaves it as it was.
    void otevri(const framework::Firma &firma, const QString &dirFaktury, RidKni &rid);

    void Button2Click(); // "Pokračuj..."
    void Button3Click(); // "Zrušit platby"
    void Button4Click(); // "Přerušit"
    void Button5Click(); // "Rekapitulace dosud provedených plateb"
    void acZpetExecute();

    bool Je_neco_zadane() const;
    int drive_provedena_uhrada_cislem() const { return m_drivejsi; }
    TForm24 *itemForm() const { return m_form24; }

    std::array<QCheckBox *, kKnihPrikazu> kniha;
    QLineEdit *edDatumUhrady, *edZrusitDatum;
    QComboBox *scVybrat;
    QLabel *lbRok, *lbPrubeh, *lbKniha;
    QProgressBar *ProgressBar1;
    QPushButton *Button2, *Button3, *Button4, *Button5;
    QAction *acZpet;

    void reject() override; // ignored while a book is read

private:
    struct Test {
        bool chci_ten_soubor = false;
        bool soubor_existuje = false;
    };
    Test Testuj_zadani(int pck);
    void butonky(int stav);
    void Vrat_data_do_ridiciho_souboru();
    std::optional<int> datumZruseni() const;
    // Shows the reading of one book and lets the window breathe after each row.
    Prubeh prubeh(int kniha, qint64 radku);
    void konecCteni();

    framework::Firma m_firma;
    QString m_dirFaktury;
    RidKni *m_rid = nullptr;
    int m_drivejsi = -1;
    bool m_prerusit = false;
    TForm24 *m_form24 = nullptr;
    TForm30 *m_form30 = nullptr;
};

} // namespace invoicing
