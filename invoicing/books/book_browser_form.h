#pragma once
// "Kniha došlých faktur": a filtered, sorted grid over one received-invoice book with its
// payments panel; adding, copying, correcting and deleting go through the editor TForm21.
#include "framework/base/company_context.h"
#include "invoicing/books/book_browser.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class DataGrid;
class TableModel;
}

namespace report {
class TemplateReport;
}

namespace invoicing {

class TForm21;

// Data set "FakturyPrijate" (the grid's rows as filtered and sorted) and the variable "kniha".
void pripravTiskKnihy(report::TemplateReport &r, db::Database &faktury, int kniha, const DotazKnihy &dotaz);

class TForm20 : public QDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);
    ~TForm20() override;

    // "Aktualizace": the book's rows in (Rok, Por_cislo, Pocitadlo) order on the last row, modally.
    void otevri(const framework::Firma &firma, const QString &dirFaktury, int kniha);
    TForm21 *editor();

    void Filtruj_knihu_faktur();
    void acVseExecute();
    void Zadej_novou_vetu(int rezim); // 1 Přidat, 2 Kopírovat
    void acUpravitExecute();
    void acSmazatExecute();
    void acTiskExecute();

    std::array<QLineEdit *, 4> edFiltr; // Pořadové číslo, Číslo faktury, Částka, Dodavatel
    QButtonGroup *rgZauctovani, *rgPlatba;
    QComboBox *scTridit;
    QLabel *lbPocet, *lbZaplaceno;
    std::array<QLabel *, kPocetPlateb> lbPlatbaDatum, lbPlatbaKcs;
    ui::DataGrid *DBGrid1;
    QAction *acFiltruj, *acVse, *acPridat, *acKopirovat, *acUpravit, *acSmazat, *acTisk, *acZpet;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FiltrKnihy filtr() const;
    void naRadek(qint64 pocitadlo);
    qint64 aktualni() const; // 0: none
    // The grid row as the book holds it now; a row deleted meanwhile is said and refiltered.
    std::optional<db::Record> radekKnihy();
    void radekZmenen();

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    int m_kniha = 0;
    DotazKnihy m_dotaz;
    ui::TableModel *m_model;
    QPointer<TForm21> m_editor;
};

} // namespace invoicing
