// The service program as scenario scripts start it: its main form runs from the program's own folder.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "service/app/main_form.h"

namespace {
const scenario::Registrar program("service", "Firma",
                                  [] { return static_cast<QWidget *>(new service::TForm1(framework::DirAplikace())); });
}
