#pragma once
#include <QMainWindow>

namespace payroll {

// Main window of the program.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
};

} // namespace payroll
