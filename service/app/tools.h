#pragma once
// The service program's tools that open through the window registry. A new capability adds its
// register call in tools.cpp and its forms library to service_app; its buttons name the action.
namespace service {

void registrujNastroje();

} // namespace service
