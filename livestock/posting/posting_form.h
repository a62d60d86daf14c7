#pragma once
// "Zúčtování zvířat" (TForm30): the month, the document number and the two options of the monthly
// posting; "Proveď" checks the prescription, computes the lines, shows the basis, asks, posts the
// differences as one batch and shows its document.
#include "livestock/app/windows.h"
#include "livestock/posting/journal_posting.h"

#include <QDialog>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace framework {
class TklEdit;
}

namespace livestock {

class TForm30 : public QDialog {
    Q_OBJECT
public:
    explicit TForm30(QWidget *parent = nullptr);

    // Shows the window over the open company; the typed month and document stay between openings.
    void otevri(PredaniZvirat &predani);

    void Button3Click(); // Proveď
    void acZpetExecute();

    framework::TklEdit *Edit1, *Edit2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QListWidget *ListBox1;
    QLabel *Label6, *Label20, *lbNelze;
    QPushButton *Button3;

    // Runs after each appended journal row (tests fail the write with it).
    void setPoRadku(std::function<void(int)> fn) { m_poRadku = std::move(fn); }

private:
    void Edit1Change();
    void etapa(const QString &text);
    bool proved(); // true when the window may close

    PredaniZvirat *m_predani = nullptr;
    QAction *acZpet;
    std::function<void(int)> m_poRadku;
};

void registrujZuctovaniZvirat();

} // namespace livestock
