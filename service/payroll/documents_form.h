#pragma once
// "Tisk základních dokumentů": the employee picked from the payroll's cards fills the name,
// address, birth and start fields; the rest is typed; "Náhled" previews the active tab's document.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "service/payroll/documents_print.h"

#include <QDialog>

#include <map>
#include <memory>

class QComboBox;
class QLineEdit;
class QTabWidget;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace service {

class TForm62 : public QDialog {
    Q_OBJECT
public:
    explicit TForm62(QWidget *parent = nullptr);
    ~TForm62() override;

    // Points the list at the company's payroll folder, the first order, every employee; the
    // names of the personal evaluations come from the main form's copy of the control record.
    void otevri(const framework::Firma &firma, const NazvyHodnoceni &nazvy);

    void btFiltrovatClick();
    void btVseClick();
    void scTrideniChange();
    void btNahledClick();

    framework::TklEdit *pole(const QString &jmeno) const;
    HodnotyDokumentu hodnoty() const;
    std::vector<RadekVymeru> platovyVymer() const;
    // The document of the tab last previewed (tests read its page model).
    report::Report *tisk() const { return m_tisk.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Filtruj_osobni_karty();
    // Filters again and returns to the employee of the same Pocitadlo, else to the first.
    void filtrujNaMiste();
    void zKarty();
    QWidget *skupina(QWidget *parent, const std::vector<std::pair<const char *, const char *>> &pole,
                     std::initializer_list<const char *> cisla);

    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
    ui::DataGrid *m_grid;
    QLineEdit *m_filtr;
    QComboBox *m_trideni;
    QTabWidget *m_zalozky;
    std::map<QString, framework::TklEdit *> m_pole;
    NazvyHodnoceni m_nazvy;
    std::unique_ptr<report::Report> m_tisk;
};

} // namespace service
