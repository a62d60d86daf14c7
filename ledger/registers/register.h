#pragma once
// Puts the performances and correspondences registers under the main form's actions
// "acPovoleneVykony" and "acSouvztaznosti".

namespace ledger {

void registerRegisterWindows();

} // namespace ledger
