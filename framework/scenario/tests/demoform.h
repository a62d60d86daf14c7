#pragma once
// A small form for the runner's own tests: typed edits, a combo, a grid, a question, a modal
// detail window, tabs and an action that writes a file.
#include <QWidget>

class QLabel;
class QStandardItemModel;

namespace ui {
class DataGrid;
}

namespace demo {

class TFormDemo : public QWidget {
    Q_OBJECT
public:
    explicit TFormDemo(QWidget *parent = nullptr);

    void Button1Click();
    void Button2Click();
    void acZapisExecute();

private:
    QStandardItemModel *m_polozky;
    ui::DataGrid *m_grid;
    QLabel *m_poznamka;
};

} // namespace demo
