#pragma once
// "Krmné dny": one month box and the three prints of the feeding days.
#include "livestock/app/windows.h"
#include "livestock/herd/feeding_days.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace livestock {

// Registers the window under the main window's action "acSestavyKrmneDny".
void registrujKrmneDny();

class TForm37 : public QDialog {
    Q_OBJECT
public:
    explicit TForm37(QWidget *parent = nullptr);
    ~TForm37() override;

    // Shows the window modally over the open company, the focus in the month box.
    void otevri(StavZvirat &stav);
    // Runs one print (the buttons' work): fills the work table, counts and previews.
    void spust(stado::TiskKrmnychDni tisk);

    QLineEdit *Edit1 = nullptr;
    QPushButton *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr;

private:
    StavZvirat *m_stav = nullptr;
    std::unique_ptr<db::Database> m_db;
};

} // namespace livestock
