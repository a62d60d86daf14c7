#pragma once
// "Hromadná oprava účetních záznamů": the filter and the new values of the journal's columns.
#include "framework/base/company_context.h"
#include "service/journaltools/bulk_correction.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace service {

class TForm5 : public QDialog {
    Q_OBJECT
public:
    TForm5(const framework::Firma &firma, QWidget *parent = nullptr);

    ZadaniOpravy collect() const;
    void Kontrola_zadani();
    void Button2Click(); // "Sputit"
    void FormShow();
    void acZpetExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *pole(const QString &name, int cislic);

    framework::Firma m_firma;
    QLineEdit *m_mesic;
    std::array<QLineEdit *, size_t(SloupecOpravy::Pocet)> m_puvodni{};
    std::array<QLineEdit *, size_t(SloupecOpravy::Pocet)> m_nove{};
    QLineEdit *m_datum;
    QPushButton *m_sputit;
};

} // namespace service
