#pragma once
// "Kontrola došlých faktur na účetnictví": one month of books 1 to 9 against the supplier account
// of the journal, shown in three lists.
#include "invoicing/books/book_reconciliation.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QRadioButton;
class QTabWidget;

namespace invoicing {

struct KontrolaFirmy {
    QString dirFaktury, dirUcet;
    int rok = 0;
    int ucetDodavatelu = 0;
};

class TForm33 : public QDialog {
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);
    ~TForm33() override;

    void otevri(const KontrolaFirmy &firma);

    void acZkontrolujExecute();
    void acPrerusitExecute();

    QLineEdit *scMesic;
    QRadioButton *rbSkutecne, *rbPoradove;
    QTabWidget *PageControl1;
    std::array<QListWidget *, 3> ListBox{};
    QProgressBar *ProgressBar1;
    QAction *acZkontroluj, *acPrerusit, *acZpet;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void nastavZkontroluj();
    void zobraz(const VysledekKontroly &v);

    KontrolaFirmy m_firma;
    bool m_preruseno = false;
    bool m_bezi = false;
};

} // namespace invoicing
