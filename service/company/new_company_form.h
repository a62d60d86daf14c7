/*
 * Declares a dialog built around its member kontrola_zadani: typing calls it to refresh the
 * messages, saving calls it as the last gate, and its result decides whether m_ulozit is enabled.
 */
#pragma once
// "Založit novou firmu": company data and the folder name, checked while typing.
#include "service/company/new_company.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QPlainTextEdit;

namespace framework {
class TklEdit;
}

namespace service {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    void FormShow();
    void scAdr1Change();
    bool kontrola_zadani();
    void acUlozitExecute();
    void acStornoExecute();
    NovaFirma zadani() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::TklEdit *edit(const QString &name, int maxLength);

    // The fields are created by edit() as children of the dialog, which deletes them; no
    // destructor is needed.
    framework::TklEdit *m_adr1;
    framework::TklEdit *m_adr2;
    framework::TklEdit *m_adr3;
    framework::TklEdit *m_ico;
    framework::TklEdit *m_dic;
    framework::TklEdit *m_dataRoot;
    framework::TklEdit *m_firma;
    QPlainTextEdit *m_chyby;
    QAction *m_storno;
    QAction *m_ulozit;
};

} // namespace service
