#pragma once
// The two journal text exports of the "Účetnictví" tab: the turnover file (TForm14) and the
// chosen postings (TForm16). Both write into the company's ledger folder.
#include "framework/base/company_context.h"
#include "service/textexports/journal_text_exports.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace service {

// "Vytvoření textového souboru se zůstatky účtu"
class TForm14 : public QDialog {
    Q_OBJECT
public:
    TForm14(const framework::Firma &firma, QWidget *parent = nullptr);

    void Button1Click(); // "Vytvořit"

private:
    framework::Firma m_firma;
    QPushButton *m_vytvorit;
    QProgressBar *m_prubeh;
};

// "Export účetních případů"
class TForm16 : public QDialog {
    Q_OBJECT
public:
    TForm16(const framework::Firma &firma, QWidget *parent = nullptr);

    void Button1Click(); // "Vytvořit"
    void Button2Click(); // "Vše": every bound empty

private:
    framework::Firma m_firma;
    std::array<QLineEdit *, kPocetMezi> m_od{};
    std::array<QLineEdit *, kPocetMezi> m_po{};
    QComboBox *m_zahrnout;
    QPushButton *m_vytvorit;
    QProgressBar *m_prubeh;
};

} // namespace service
