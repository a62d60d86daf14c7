#pragma once
// "Prohlížení inventárních karet a pohybů" (TForm17): the selection window that fills a work table
// of movements or of animal cards and shows it in the movement browser or the card viewer.
#include "livestock/app/windows.h"
#include "livestock/browse/browse_data.h"
#include "livestock/browse/card_browser.h"
#include "livestock/browse/movement_browser.h"

#include <QDialog>

#include <functional>

class QProgressBar;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace livestock {

// The corrections plug in here: the row of the work table (its table and key) in the open folder.
// `ucetni` tells the card's accounting data from its tax data. Without an opener the window says
// the function is not available yet.
using OtevriOpravuPohybu = std::function<void(QWidget *parent, db::Database &zvirata, const QString &tabulka, qint64 radek)>;
using OtevriOpravuKarty =
    std::function<void(QWidget *parent, db::Database &zvirata, const QString &tabulka, qint64 radek, bool ucetni)>;
void registrujOpravuPohybu(OtevriOpravuPohybu otevri);
void registrujOpravuKarty(OtevriOpravuKarty otevri);

// Registers the selection window under the main window's action "acPohybyProhlizeni".
void registrujProhlizeni();

class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget *parent = nullptr);
    ~TForm17() override;

    // Shows the window modally over the open company, the focus in the card panel's first box.
    void otevri(const StavZvirat &stav);

    prohlizeni::BoxyPohybu boxyPohybu() const;
    prohlizeni::BoxyKaret boxyKaret() const;

    void Button3Click(); // "Zobrazit pohyby"
    void Button4Click(); // "Zobrazit inventární karty"
    void Button2Click(); // "Přerušit"
    TForm18 *prohlizeniPohybu() const { return m_form18; }
    TForm19 *prohlizeniKaret() const { return m_form19; }

private:
    void Butonky(int stav);
    prohlizeni::Prubeh prubeh();
    void konecPlneni();

    const StavZvirat *m_stav = nullptr;
    bool m_stop = false;
    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    framework::TklEdit *Edit21, *Edit22, *Edit23, *Edit24, *Edit25, *Edit26, *Edit27, *Edit28, *Edit29, *Edit30,
        *Edit31, *Edit32;
    QPushButton *Button2, *Button3, *Button4;
    QProgressBar *ProgressBar1;
    TForm18 *m_form18 = nullptr;
    TForm19 *m_form19 = nullptr;
};

} // namespace livestock
