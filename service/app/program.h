#pragma once
// The service program's windows as main() starts them: the main form and the program's one
// preview window, which every print of the program shows in.
#include <QString>
#include <QWidget>

#include <memory>

namespace service {

std::unique_ptr<QWidget> hlavniOkno(const QString &exeDir = {});

} // namespace service
