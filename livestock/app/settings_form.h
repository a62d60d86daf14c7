#pragma once
// "Nastavení": the two posting movement kinds and the ledger's drive of rid_zvir.idx.
#include <QDialog>

class QAction;

namespace framework {
class TklEdit;
}

namespace livestock {

struct StavZvirat;

class TForm33 : public QDialog {
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);

    // Shows the dialog over the open company's record; true when the record was rewritten.
    bool otevri(StavZvirat &stav);

    void FormShow();
    void acUlozitExecute();
    void acZpetExecute();

private:
    StavZvirat *m_stav = nullptr;
    framework::TklEdit *Edit1, *Edit2, *Edit3;
};

} // namespace livestock
