#pragma once
// "Rekapitulace dosud provedených plateb": one line per payment date of the open year.
#include <QDialog>

class QLabel;
class QListWidget;

namespace invoicing {

class TForm30 : public QDialog {
    Q_OBJECT
public:
    explicit TForm30(QWidget *parent = nullptr);

    // Shows the lines with the last one selected.
    void ukaz(const QStringList &radky, int rok);

    QListWidget *ListBox1;
    QLabel *lbPoznamka;
};

} // namespace invoicing
