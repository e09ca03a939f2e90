// Module2's state; the icon and the window procedure come with the notification-area work.
#include "tray/Module2.h"

std::string AlertSeconds;
WNDPROC OldWindowProc = nullptr;

void ShellTrayRemove() {}
void Unhook() {}
