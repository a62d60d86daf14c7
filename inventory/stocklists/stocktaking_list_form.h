#pragma once
// "Inventurní soupis" (TForm28): the selection, order and place-and-date line of the count sheet.
#include "framework/base/company_context.h"

#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

namespace framework {
class TklEdit;
}

namespace inventory {

class TForm28 : public QDialog {
    Q_OBJECT
public:
    explicit TForm28(QWidget *parent = nullptr);

    void otevri(const framework::Firma &firma);
    void NahledClick();

    framework::TklEdit *edSklad, *edMisto;
    std::array<framework::TklEdit *, 10> edSkupiny{};
    QRadioButton *rbNomenklatura, *rbNazev;
    QPushButton *btNahled;

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::Firma m_firma;
};

} // namespace inventory
