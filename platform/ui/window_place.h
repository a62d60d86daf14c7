#pragma once
// Where a window stood when it was last closed, kept for the run by its class and name, so it
// opens there again. What is kept and what is restored is the frame's corner: kept from the
// frame and handed back as the client's (or the other way round), a window comes down or up by
// its title bar at each opening under a window manager.
class QWidget;

namespace ui {

// Nothing is kept for a window never shown nor placed, or one maximised or full screen.
void zapamatujPolohu(const QWidget &okno);
// False when none is kept; the window is then placed as it would be without this.
bool obnovPolohu(QWidget &okno);

} // namespace ui
