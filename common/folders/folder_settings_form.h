#pragma once
// "Nastavení složek": the data root and the outputs folder of the whole suite.
#include "common/folders/folder_settings.h"

#include <QDialog>

#include <functional>

class QAction;
class QLineEdit;

namespace common {

class TfrmNastaveniSlozek : public QDialog {
    Q_OBJECT
public:
    // A folder picker: caption and starting folder in, the chosen folder out (empty: none).
    using VyberSlozky = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;

    explicit TfrmNastaveniSlozek(QWidget *parent = nullptr);

    // Fills the inputs with the program's folders and shows the dialog modally; true when saved.
    bool ukaz();
    void load(const NastaveniSlozek &s);
    NastaveniSlozek collect() const;

    void acUlozitExecute();
    void btDirDataRootClick();
    void btDirVystupyClick();

    void setVyberSlozky(VyberSlozky vyber) { m_vyber = std::move(vyber); }

private:
    QLineEdit *EdDirDataRoot, *EdDirVystupy;
    QAction *acUlozit, *acStorno;
    VyberSlozky m_vyber;
};

} // namespace common
