#pragma once
// "Vyber výkon": a performance chosen by searching its name.
#include "common/registers/performances.h"
#include "framework/base/company_context.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace common {

class TfrmVykonyVyber : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVykonyVyber(db::Database ucet, QWidget *parent = nullptr);

    // The chosen number as text (empty below 1); the input unchanged on cancel or an empty list.
    static QString VyberVykon(const framework::Firma &firma, const QString &APuvodniHodnota, QWidget *parent = nullptr);

    void edHledejChange();
    void najdi(int vykon); // moves to the performance, stays put when it is not listed
    QString vysledek(const QString &puvodni) const; // of the current row; the input without one
    ui::DataGrid *grid() const { return grVykony; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    db::Database m_ucet;
    ui::TableModel *m_model;
    ui::DataGrid *grVykony;
    QLineEdit *edHledej;
};

} // namespace common
