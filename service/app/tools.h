#pragma once
// The service program's tools open through the window registry (framework/ui/window_registry.h)
// under action names; a button whose action has no window says "Tento nástroj zatím není k
// dispozici.". A new capability registers its openers in its own register.cpp, adds the call to
// registrujNastroje() (tools.cpp) and its forms library to service_app's DEPS.
//
// Action names by tab (the opener gets the tab's company, an empty one on "Společné"):
//   Společné:      acExportDat, acExportTabulky, acKonsolidace
//   Účetnictví:    acOpravitAdresu, acHromadnaOprava, acSmazatBlok, acAdresyBezPohybu,
//                  acUctyBezObratu, acVykonyBezObratu, acTextovySouborObratu,
//                  acExportUcetnichPripadu, acZmenitMesic, acRezortniVykazy
//   Majetek:       acSpojitDilciSoubory, acTextovySouborDM, acZrusitDanoveHodnoty
//   Zásoby:        acZrusitPohyby
//   Mzdy:          acVolitelnaHlediska, acTiskZakladnichDokumentu, acDohraniUctu, acRidiciMzdy,
//                  acInformacniSystemOPlatech
//   Česká pošta:   acPostovniPoukazky ("Upravit", after the money-order table exists),
//                  acSpojitPostovniSoubory ("Spojit dílčí soubory")
namespace service {

void registrujNastroje();

} // namespace service
