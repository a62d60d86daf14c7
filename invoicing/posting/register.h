#pragma once

namespace invoicing {

// The invoice's posting dialog (TForm7) as the opener of its posting step.
void registerPostingWindows();

} // namespace invoicing
