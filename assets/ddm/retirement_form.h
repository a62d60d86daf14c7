#pragma once
// Retiring pieces of a small asset (TForm26), the retired rows of the year (TForm27) and the
// editor of one retired row (TForm28), which never touches the item.
#include "assets/ddm/item_editor.h"
#include "assets/ddm/small_assets.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace assets {

class TForm26 : public QDialog {
    Q_OBJECT
public:
    explicit TForm26(QWidget *parent = nullptr);
    // Shown modally for the item; true when pieces were retired.
    bool otevri(db::Database &invMaj, const PolozkaDdm &p);
    void Dosad_hodnoty_do_panelu(db::Database &invMaj, const PolozkaDdm &p);
    void zobrazit_konecne_stavy();
    void Button2Click(); // Vyřaď

private:
    std::optional<db::Database> m_db;
    PolozkaDdm m_p;
    QHash<QString, QLabel *> m_popisky;
    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QPushButton *Button2;
};

class TForm28 : public EditorPolozky {
    Q_OBJECT
public:
    explicit TForm28(QWidget *parent = nullptr);
    void nacti(const VyrazenaDdm &v, bool nova);
    VyrazenaDdm radek() const;

private:
    VyrazenaDdm m_v;
};

class TForm27 : public QDialog {
    Q_OBJECT
public:
    explicit TForm27(QWidget *parent = nullptr);
    void otevri(db::Database &invMaj);
    void Button2Click(); // Přidat
    void Button3Click(); // Opravit
    void Button4Click(); // Smazat

private:
    void nacti(qint64 naRadek = 0);
    std::optional<db::Database> m_db;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QPushButton *Button3, *Button4;
    QPointer<TForm28> m_editor;
};

} // namespace assets
