#pragma once
// Picker over one code list: two search boxes over the key and the description, a grid,
// "Vybrat", "Prázdná hodnota" and "Zpět".
#include "framework/forms/code_lists.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace framework {

class TFCiselnik : public QDialog {
    Q_OBJECT
public:
    enum Vysledek { Zpet = QDialog::Rejected, Vybrat = QDialog::Accepted, Prazdna = 2 };

    explicit TFCiselnik(QWidget *parent = nullptr);

    QString GKlic;
    QString GPopis;
    TCiselnikTable *tbCiselnik;
    ui::DataGrid *grCiselnik;
    QLineEdit *scKlic;
    QLineEdit *scPopis;

    void pripravit();              // what showing the picker does: clear search, position, focus
    void btnVybratClick();
    void btnPrazdnaClick();
    void acZpetExecute();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hledat();
};

TFCiselnik *FCiselnik();          // nullptr before the first use

// Shows the picker; returns the chosen key (the current key when cancelled) and sets the description.
QString ciselnik_vyber(const QString &nazev, const QString &aktualniKlic, QString &popis);
QString ciselnik_klic(const QString &nazev, const QString &aktualniKlic);

} // namespace framework
